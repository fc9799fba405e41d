/*
 * Checks where an Editor puts its cursor, selection and line look-ups as movement calls are made.
 * The first test is a table of marked texts in which | is the cursor and ^ is the other end of a
 * selection; the marked helpers load such a text into an editor and show its state in the same
 * form. The later tests use plain byte offsets and cover clamping, CR LF pairs, look-ups by line
 * number and the place of the buffer's gap.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "marked_text.h"
#include "text/editor.h"

namespace zuv::text {
namespace {

using marked::load;
using marked::show;

TEST(EditorMovement, KeysMoveTheCursor) {
  // A row holds a label, the marked text to start from, the calls to make and the marked text
  // expected afterwards. A line end is a stop of its own for word moves: from inside "foo"
  // wordRight halts before it, and a call that starts there crosses the whole CR LF pair.
  const std::vector<marked::KeyCase> cases = {
      {"char right", "|ab", [](Editor& e) { e.charRight(); }, "a|b"},
      {"char right at end", "ab|", [](Editor& e) { e.charRight(); }, "ab|"},
      {"char left at start", "|ab", [](Editor& e) { e.charLeft(); }, "|ab"},
      {"char right over CR LF", "a|\r\nb", [](Editor& e) { e.charRight(); }, "a\r\n|b"},
      {"char left over CR LF", "a\r\n|b", [](Editor& e) { e.charLeft(); }, "a|\r\nb"},
      {"char right over LF", "a|\nb", [](Editor& e) { e.charRight(); }, "a\n|b"},
      {"word right skips word and blanks", "|foo  bar", [](Editor& e) { e.wordRight(); },
       "foo  |bar"},
      {"word right from blanks", "foo| bar", [](Editor& e) { e.wordRight(); }, "foo |bar"},
      {"word right over punctuation", "|:= x", [](Editor& e) { e.wordRight(); }, ":= |x"},
      {"word right stops at line end", "fo|o\nbar", [](Editor& e) { e.wordRight(); }, "foo|\nbar"},
      {"word right crosses a line end", "foo|\r\nbar", [](Editor& e) { e.wordRight(); },
       "foo\r\n|bar"},
      {"word left", "foo bar|", [](Editor& e) { e.wordLeft(); }, "foo |bar"},
      {"word left over blanks", "foo   |bar", [](Editor& e) { e.wordLeft(); }, "|foo   bar"},
      {"word left at line start", "foo\n|bar", [](Editor& e) { e.wordLeft(); }, "foo|\nbar"},
      {"word left over punctuation", "a <<|", [](Editor& e) { e.wordLeft(); }, "a |<<"},
      {"line end", "a|bc\r\nd", [](Editor& e) { e.toLineEnd(); }, "abc|\r\nd"},
      {"line home", "ab\ncd|e", [](Editor& e) { e.toLineStart(); }, "ab\n|cde"},
      {"text start", "ab\ncd|e", [](Editor& e) { e.toTextStart(); }, "|ab\ncde"},
      {"text end", "a|b\ncde", [](Editor& e) { e.toTextEnd(); }, "ab\ncde|"},
      {"line down keeps column", "ab|cd\nefgh", [](Editor& e) { e.lineDown(); }, "abcd\nef|gh"},
      {"line down to a shorter line", "abc|d\nx\nefgh", [](Editor& e) { e.lineDown(); },
       "abcd\nx|\nefgh"},
      {"line down on last line", "ab|c", [](Editor& e) { e.lineDown(); }, "ab|c"},
      {"line up", "abcd\r\nef|gh", [](Editor& e) { e.lineUp(); }, "ab|cd\r\nefgh"},
      {"line up on first line", "ab|c\nd", [](Editor& e) { e.lineUp(); }, "ab|c\nd"},
      {"vertical moves remember the column", "abc|d\nx\nefgh",
       [](Editor& e) {
         // The wanted column, 3, outlives the stop on "x", which has room for column 1 at most, so
         // the second move lands after "efg" and not after "e".
         e.lineDown();
         e.lineDown();
       },
       "abcd\nx\nefg|h"},
      {"tabs count as display columns", "\tx|\n12345678yz", [](Editor& e) { e.lineDown(); },
       "\tx\n12345678y|z"},
      {"page down by the page height", "a|\nb\nc\nd\ne", [](Editor& e) { e.pageDown(3); },
       "a\nb\nc\nd|\ne"},
      {"page down stops at the last line", "a|b\nc", [](Editor& e) { e.pageDown(10); }, "ab\nc|"},
      {"page up", "a\nb\nc\nd|", [](Editor& e) { e.pageUp(2); }, "a\nb|\nc\nd"},
      {"moving drops the selection", "a^bc|d", [](Editor& e) { e.charRight(); }, "abcd|"},
      {"shift extends the selection", "a|bcd",
       [](Editor& e) {
         // The first extending move fixes the anchor at offset 1 and the second keeps it, while
         // the cursor goes from 1 to 2 and then to 4.
         e.charRight(true);
         e.wordRight(true);
       },
       "a^bcd|"},
      {"shift-left past the anchor", "ab|cd",
       [](Editor& e) {
         // The anchor stays at 2 while the cursor goes 3, 2, 1. The selection shrinks to nothing
         // on the way and then grows on the other side, so it ends with the cursor in front of the
         // anchor.
         e.charRight(true);
         e.charLeft(true);
         e.charLeft(true);
       },
       "a|b^cd"},
      {"shift with line down", "a|b\ncd", [](Editor& e) { e.lineDown(true); }, "a^b\nc|d"},
      {"shift with text end", "a|b\ncd", [](Editor& e) { e.toTextEnd(true); }, "a^b\ncd|"},
  };
  marked::runKeyCases(cases);
}

TEST(EditorMovement, TheMarkerNotationRoundTrips) {
  Editor e;
  // the test helpers themselves: a selection keeps its direction
  load(e, "a|bc^d");
  EXPECT_EQ(e.cursor(), 1u);
  EXPECT_EQ(e.anchor(), 3u);
  EXPECT_EQ(show(e), "a|bc^d");
}

TEST(EditorMovement, SetCursorGivesAnEmptySelectionAndTheCursorsLine) {
  Editor e(1, 1);
  e.setText("line 0\nline 1\r\nline 2");
  e.select(0, 3);
  e.setCursor(16);
  EXPECT_FALSE(e.hasSelection());
  EXPECT_EQ(e.cursor(), 16u);
  EXPECT_EQ(e.cursorLine(), 2u);
  EXPECT_EQ(e.cursorColumn(), 1u);
  e.setCursor(13);  // between CR and LF: the cursor stands before the line end
  EXPECT_EQ(e.cursor(), 13u);
  e.setCursor(14);
  EXPECT_EQ(e.cursor(), 13u);
  EXPECT_EQ(e.cursorLine(), 1u);
  // An offset past the text is clamped to its size instead of being refused.
  e.setCursor(1000);
  EXPECT_EQ(e.cursor(), e.size());
  EXPECT_EQ(e.cursorLine(), 2u);
}

TEST(EditorMovement, SelectByOffsetsAsTheMouseDoes) {
  Editor e;
  e.setText("hello world");
  // The first argument is the anchor and the second the cursor. They may come in either order:
  // selStart and selEnd sort them, while the cursor stays at 2.
  e.select(8, 2);
  EXPECT_EQ(e.selStart(), 2u);
  EXPECT_EQ(e.selEnd(), 8u);
  EXPECT_EQ(e.cursor(), 2u);
  EXPECT_EQ(e.selectedText(), "llo wo");
  e.select(3, 99);
  EXPECT_EQ(e.selectedText(), "lo world");
  e.selectAll();
  EXPECT_EQ(e.selectedText(), "hello world");
}

TEST(EditorMovement, LinesAreCountedAndReadWithEitherLineEnd) {
  Editor e(1, 1);
  e.setText("first\r\nsecond\n\nlast");
  EXPECT_EQ(e.lineCount(), 4u);
  EXPECT_EQ(e.lineText(0), "first");
  EXPECT_EQ(e.lineText(1), "second");
  EXPECT_EQ(e.lineText(2), "");
  EXPECT_EQ(e.lineText(3), "last");
  // A line number past the last one is answered, not an error: the text is empty, and the start
  // offset further down is the size of the text.
  EXPECT_EQ(e.lineText(4), "");
  EXPECT_EQ(e.lineStartOffset(1), 7u);
  EXPECT_EQ(e.lineStartOffset(3), 15u);
  EXPECT_EQ(e.lineStartOffset(9), e.size());
  EXPECT_EQ(e.lineOf(0), 0u);
  EXPECT_EQ(e.lineOf(7), 1u);
  EXPECT_EQ(e.lineOf(19), 3u);
  // The answers do not depend on where the cursor is.
  e.setCursor(16);
  EXPECT_EQ(e.lineText(0), "first");
  EXPECT_EQ(e.lineStartOffset(1), 7u);
  EXPECT_EQ(e.lineOf(3), 0u);
  Editor empty;
  EXPECT_EQ(empty.lineCount(), 1u);
  EXPECT_EQ(empty.lineText(0), "");
}

TEST(EditorMovement, LinesFarFromTheCursorAreFoundAndClicksMapToOffsets) {
  Editor e(1, 1);
  std::string text;
  for (int i = 0; i < 300; ++i) text += std::to_string(i) + "\t.\n";
  e.setText(text);
  // A view scrolled far from the cursor reads its lines top to bottom, and back up.
  for (std::size_t line : {250u, 251u, 252u, 100u, 99u, 251u}) {
    SCOPED_TRACE(line);
    EXPECT_EQ(e.lineText(line), std::to_string(line) + "\t.");
    EXPECT_EQ(e.lineOf(e.lineStartOffset(line)), line);
  }
  // An edit between two look-ups must not leave a stale answer.
  e.lineStartOffset(250);
  e.setCursor(e.lineStartOffset(10));
  e.insertText("new\n");
  EXPECT_EQ(e.lineText(251), "250\t.");
  // Display column 8 is after the tab; a click inside the tab lands before it.
  const std::size_t start = e.lineStartOffset(251);
  // In "250\t." the digits take columns 0 to 2, the tab columns 3 to 7 and the dot column 8.
  // Column 8 is thus offset 4, column 5 falls back to the tab at offset 3, and column 99 stops at
  // the line's end, offset 5.
  EXPECT_EQ(e.offsetOf(251, 8), start + 4);
  EXPECT_EQ(e.offsetOf(251, 5), start + 3);
  EXPECT_EQ(e.offsetOf(251, 99), start + 5);
}

TEST(EditorMovement, TheGapStaysAtTheCursor) {
  Editor e(1, 1);
  e.setText("abc\ndef");
  e.lineDown();
  // The gap has to follow a plain move as well as an edit: lineDown takes both from 0 to 4, and
  // typing takes both to 5.
  EXPECT_EQ(e.buffer().gapPosition(), e.cursor());
  e.typeChar('x');
  EXPECT_EQ(e.buffer().gapPosition(), e.cursor());
  EXPECT_EQ(std::string(e.buffer().beforeGap()) + std::string(e.buffer().afterGap()), "abc\nxdef");
}

}  // namespace
}  // namespace zuv::text
