/*
 * Checks how editing commands change the text, the cursor, the line counts and the modified flag.
 * Most commands are rows of one table: a marked text is loaded, the action runs, and the result is
 * compared in the same notation, with "|" for the cursor and "^" for the other end of the
 * selection. The remaining tests call an Editor directly, where line ends, counts or sizes matter
 * that a marked string does not show.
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

// Sends the characters one at a time, as keystrokes, so overwrite mode and selection replacement
// apply to each; insertText would put them in as one piece.
void type(Editor& e, const std::string& s) {
  for (char c : s) e.typeChar(c);
}

TEST(EditorEditing, KeysChangeTheText) {
  const std::vector<marked::KeyCase> cases = {
      {"typing inserts", "a|d", [](Editor& e) { type(e, "bc"); }, "abc|d"},
      {"typing replaces the selection", "a^bc|d", [](Editor& e) { type(e, "X"); }, "aX|d"},
      {"typing replaces a backward selection", "a|bc^d", [](Editor& e) { type(e, "XY"); }, "aXY|d"},
      {"overwrite replaces the character under the cursor", "a|bcd",
       [](Editor& e) {
         e.setOverwrite(true);
         type(e, "XY");
       },
       "aXY|d"},
      {"overwrite never eats a line end", "a|b\r\nc",
       [](Editor& e) {
         // "X" overwrites "b"; the cursor then stands before CR LF, so "Y" and "Z" are inserted
         // and the line end stays whole.
         e.setOverwrite(true);
         type(e, "XYZ");
       },
       "aXYZ|\r\nc"},
      {"overwrite with a selection replaces the selection", "^ab|cd",
       [](Editor& e) {
         // The selection takes precedence over overwriting: "X" replaces "ab" and must not also
         // take the "c" behind it.
         e.setOverwrite(true);
         type(e, "X");
       },
       "X|cd"},
      {"tab inserts a tab", "a|b", [](Editor& e) { e.tab(); }, "a\t|b"},
      {"enter splits the line", "ab|cd", [](Editor& e) { e.newLine(); }, "ab\n|cd"},
      {"enter keeps the indentation", "  \tif x|y", [](Editor& e) { e.newLine(); },
       "  \tif x\n  \t|y"},
      {"enter inside the indentation indents only that far", "  |  x",
       [](Editor& e) { e.newLine(); }, "  \n  |  x"},
      {"enter without auto-indent", "    x|",
       [](Editor& e) {
         // With auto-indent off, the four leading blanks are not copied to the new line.
         e.setAutoIndent(false);
         e.newLine();
       },
       "    x\n|"},
      {"enter replaces the selection", "  a^bc|d", [](Editor& e) { e.newLine(); }, "  a\n  |d"},
      {"typed CR acts as enter", "a|b", [](Editor& e) { e.typeChar('\r'); }, "a\n|b"},
      {"backspace", "ab|c", [](Editor& e) { e.backspace(); }, "a|c"},
      {"backspace at the start does nothing", "|abc", [](Editor& e) { e.backspace(); }, "|abc"},
      {"backspace joins lines over CR LF", "a\r\n|b", [](Editor& e) { e.backspace(); }, "a|b"},
      {"backspace deletes the selection", "a^bc|d", [](Editor& e) { e.backspace(); }, "a|d"},
      {"delete", "a|bc", [](Editor& e) { e.deleteChar(); }, "a|c"},
      {"delete at the end does nothing", "abc|", [](Editor& e) { e.deleteChar(); }, "abc|"},
      {"delete joins lines over CR LF", "a|\r\nb", [](Editor& e) { e.deleteChar(); }, "a|b"},
      {"delete the selection", "a|bc^d", [](Editor& e) { e.deleteChar(); }, "a|d"},
      {"delete word right", "x = |foo  bar", [](Editor& e) { e.deleteWordRight(); }, "x = |bar"},
      {"delete word left", "foo bar|", [](Editor& e) { e.deleteWordLeft(); }, "foo |"},
      {"delete line", "one\nt|wo\nthree", [](Editor& e) { e.deleteLine(); }, "one\n|three"},
      {"delete line with CR LF", "one\r\nt|wo\r\nthree", [](Editor& e) { e.deleteLine(); },
       "one\r\n|three"},
      {"delete the last line empties it", "one\ntw|o", [](Editor& e) { e.deleteLine(); }, "one\n|"},
      {"delete to line end", "ab|cd\nef", [](Editor& e) { e.deleteToLineEnd(); }, "ab|\nef"},
      {"insert text takes this editor's line ends", "a\r\nb|",
       [](Editor& e) { e.insertText("x\ny\r\nz"); }, "a\r\nbx\r\ny\r\nz|"},
      {"insert text can select what it inserted", "a|b",
       [](Editor& e) { e.insertText("XY", true); }, "a^XY|b"},
  };
  marked::runKeyCases(cases);
}

TEST(EditorEditing, EnterUsesTheLineEndTheTextHad) {
  Editor crlf;
  crlf.setText("a\r\nb");
  // The line end is detected from the loaded text, and newLine then inserts the same kind, so a CR
  // LF file does not become mixed.
  EXPECT_EQ(crlf.lineEnd(), LineEnd::CRLF);
  crlf.toTextEnd();
  crlf.newLine();
  EXPECT_EQ(crlf.text(), "a\r\nb\r\n");

  Editor lf;
  lf.setText("a\nb");
  EXPECT_EQ(lf.lineEnd(), LineEnd::LF);
  Editor none;
  // A text without a line end gives nothing to detect; LF is the default.
  none.setText("no line end");
  EXPECT_EQ(none.lineEnd(), LineEnd::LF);
}

TEST(EditorEditing, LineCountAndCursorLineFollowEdits) {
  Editor e(1, 1);
  e.setText("a\nb\nc");
  e.toTextEnd();
  EXPECT_EQ(e.cursorLine(), 2u);
  e.newLine();
  e.newLine();
  EXPECT_EQ(e.lineCount(), 5u);
  EXPECT_EQ(e.cursorLine(), 4u);
  e.select(1, 4);  // "\nb\n"
  e.deleteSelection();
  EXPECT_EQ(e.text(), "ac\n\n");
  EXPECT_EQ(e.lineCount(), 3u);
  EXPECT_EQ(e.cursorLine(), 0u);
  e.insertText("1\n2\n3");
  EXPECT_EQ(e.lineCount(), 5u);
  EXPECT_EQ(e.cursorLine(), 2u);
  EXPECT_EQ(e.lineText(2), "3c");
}

TEST(EditorEditing, EditsMarkTheTextModified) {
  Editor e;
  e.setText("abc");
  EXPECT_FALSE(e.modified());
  // Moving the cursor is not an edit, so the flag must stay clear; it also puts a character before
  // the cursor for the backspace below.
  e.charRight();
  EXPECT_FALSE(e.modified());
  EXPECT_TRUE(e.backspace());
  EXPECT_TRUE(e.modified());
  e.markSaved();
  EXPECT_FALSE(e.modified());
  EXPECT_FALSE(e.deleteSelection());  // nothing selected: no change
  EXPECT_FALSE(e.modified());
}

TEST(EditorEditing, ALargeTextHasNoSixteenBitLimits) {
  Editor e;
  std::string big;
  for (int i = 0; i < 20000; ++i) big += "line " + std::to_string(i) + "\n";
  ASSERT_GT(big.size(), 100000u);
  e.setText(big);
  // The 20000 lines all end in a line feed, and the empty line behind the last one counts too.
  EXPECT_EQ(e.lineCount(), 20001u);
  e.setCursor(e.lineStartOffset(15000));
  EXPECT_EQ(e.cursorLine(), 15000u);
  type(e, "X");
  EXPECT_EQ(e.lineText(15000), "Xline 15000");
  e.pageDown(1000);
  EXPECT_EQ(e.cursorLine(), 16000u);
}

}  // namespace
}  // namespace zuv::text
