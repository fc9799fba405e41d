/*
 * Runs copy, cut and paste between two Editor objects, then undo and redo within one. The
 * clipboard is itself an Editor, marked by setClipboard(true), and its selection is what passes
 * between the two: copy and cut leave the new text selected there, and paste inserts just the
 * selected part. In the marked strings, "|" is the cursor and "^" the other end of the selection,
 * so comparing with show checks the cursor and selection as well as the text.
 */
#include <gtest/gtest.h>

#include <string>

#include "marked_text.h"
#include "text/editor.h"

namespace zuv::text {
namespace {

using marked::load;
using marked::show;

struct ClipboardFixture : ::testing::Test {
  ClipboardFixture() { clip.setClipboard(true); }
  Editor ed{1, 1};
  Editor clip{1, 1};
};

TEST_F(ClipboardFixture, CopyPutsTheSelectionIntoTheClipboardSelected) {
  load(ed, "a^bc|d");
  EXPECT_TRUE(ed.copy(clip));
  EXPECT_EQ(show(ed), "a^bc|d");  // the source is unchanged
  EXPECT_EQ(clip.text(), "bc");
  // The copied text has to end up selected, because paste takes the clipboard's selection and not
  // its whole text.
  EXPECT_TRUE(clip.hasSelection());
  EXPECT_EQ(clip.selectedText(), "bc");
  EXPECT_FALSE(ed.modified());
}

TEST_F(ClipboardFixture, CutRemovesTheSelectionAndPasteInsertsIt) {
  load(ed, "one ^two |three");
  EXPECT_TRUE(ed.cut(clip));
  EXPECT_EQ(show(ed), "one |three");
  // Moves away from the place of the cut, so that the paste shows it inserts at the cursor.
  ed.toTextEnd();
  EXPECT_TRUE(ed.paste(clip));
  EXPECT_EQ(show(ed), "one threetwo |");
  EXPECT_TRUE(ed.paste(clip));  // the clipboard keeps its text
  EXPECT_EQ(show(ed), "one threetwo two |");
}

TEST_F(ClipboardFixture, PasteReplacesTheSelection) {
  // The second argument leaves "NEW" selected; without a selection there would be nothing to
  // paste.
  clip.insertText("NEW", true);
  load(ed, "a^old|b");
  EXPECT_TRUE(ed.paste(clip));
  EXPECT_EQ(show(ed), "aNEW|b");
}

TEST_F(ClipboardFixture, ACopyReplacesTheClipboardsSelectionOnly) {
  // Text typed into the shown clipboard stays; each copy replaces the previous one.
  clip.insertText("note: ");
  load(ed, "^first| second");
  ed.copy(clip);
  EXPECT_EQ(clip.text(), "note: first");
  // Offsets 6 to 12 hold "second". Its copy replaces "first", still selected in the clipboard,
  // while "note: " lies outside that selection and survives.
  ed.select(6, 12);
  ed.copy(clip);
  EXPECT_EQ(clip.text(), "note: second");
  EXPECT_EQ(clip.selectedText(), "second");
  Editor other;
  other.paste(clip);
  EXPECT_EQ(other.text(), "second");
}

TEST_F(ClipboardFixture, NothingSelectedMeansNothingToCutCopyOrClear) {
  load(ed, "ab|c");
  EXPECT_FALSE(ed.copy(clip));
  EXPECT_FALSE(ed.cut(clip));
  EXPECT_FALSE(ed.clear());
  EXPECT_FALSE(ed.paste(clip));  // empty clipboard
  EXPECT_EQ(show(ed), "ab|c");
  EXPECT_FALSE(ed.modified());
}

TEST_F(ClipboardFixture, ClearDeletesWithoutTouchingTheClipboard) {
  clip.insertText("keep", true);
  load(ed, "a^bc|d");
  EXPECT_TRUE(ed.clear());
  EXPECT_EQ(show(ed), "a|d");
  EXPECT_EQ(clip.selectedText(), "keep");
}

// Line ends are converted on insertion: the clipboard holds "1\n2", but the target took CR LF from
// its own text, so the pasted break becomes "\r\n".
TEST_F(ClipboardFixture, PastedLineEndsBecomeTheTargetsOwn) {
  Editor crlf;
  crlf.setText("x\r\ny");
  load(ed, "^1\n2|");
  ed.copy(clip);
  crlf.toTextEnd();
  crlf.paste(clip);
  EXPECT_EQ(crlf.text(), "x\r\ny1\r\n2");
}

TEST_F(ClipboardFixture, CommandStateFollowsSelectionClipboardAndHistory) {
  ed.setText("abc");
  // With no selection, an empty clipboard and no history, just the search commands are enabled.
  EditorCommandState s = ed.commandState(&clip);
  EXPECT_FALSE(s.cut);
  EXPECT_FALSE(s.copy);
  EXPECT_FALSE(s.paste);
  EXPECT_FALSE(s.clear);
  EXPECT_FALSE(s.undo);
  EXPECT_FALSE(s.redo);
  EXPECT_TRUE(s.find);
  EXPECT_TRUE(s.replace);
  EXPECT_TRUE(s.searchAgain);
  ed.select(0, 2);
  s = ed.commandState(&clip);
  EXPECT_TRUE(s.cut);
  EXPECT_TRUE(s.copy);
  EXPECT_TRUE(s.clear);
  EXPECT_FALSE(s.paste);
  // One cut changes three answers: the clipboard now has a selection to paste, the history has a
  // step to undo, and the editor's own selection is gone.
  ed.cut(clip);
  s = ed.commandState(&clip);
  EXPECT_TRUE(s.paste);
  EXPECT_TRUE(s.undo);
  EXPECT_FALSE(s.cut);
  ed.undo();
  EXPECT_TRUE(ed.commandState(&clip).redo);
  // No clipboard: nothing to cut to or paste from.
  EXPECT_FALSE(ed.commandState(nullptr).copy);
  // The clipboard's own editor does not cut or paste into itself.
  EXPECT_FALSE(clip.commandState(&clip).paste);
}

TEST_F(ClipboardFixture, TheClipboardKeepsNoUndo) {
  load(ed, "^ab|");
  ed.copy(clip);
  EXPECT_FALSE(clip.canUndo());
  EXPECT_FALSE(clip.undo());
  EXPECT_EQ(clip.text(), "ab");
}

// --- Undo and redo through the editor ---

TEST(EditorUndo, UndoTakesBackWordsAndRedoMakesThemAgain) {
  Editor e(1, 1);
  e.setText("");
  // Typed characters are grouped into steps by word: "int " with its blank is one step and "x" the
  // next, so two undos empty the text.
  for (char c : std::string("int x")) e.typeChar(c);
  EXPECT_TRUE(e.canUndo());
  EXPECT_TRUE(e.undo());
  EXPECT_EQ(show(e), "int |");
  EXPECT_TRUE(e.undo());
  EXPECT_EQ(show(e), "|");
  EXPECT_FALSE(e.canUndo());
  EXPECT_TRUE(e.redo());
  EXPECT_TRUE(e.redo());
  EXPECT_EQ(show(e), "int x|");
  EXPECT_FALSE(e.canRedo());
}

TEST(EditorUndo, UndoRestoresTheSelectionThatWasReplaced) {
  Editor e(1, 1);
  load(e, "a^bc|d");
  e.typeChar('X');
  // The second character joins the step begun by the first, which also replaced the selection. A
  // single undo therefore removes both and brings back "bc", selected as before.
  e.typeChar('Y');
  EXPECT_EQ(show(e), "aXY|d");
  e.undo();
  EXPECT_EQ(show(e), "a^bc|d");
  e.redo();
  EXPECT_EQ(show(e), "aXY|d");
}

TEST(EditorUndo, MixedSequenceUndoesStepByStepAndKeepsLinesRight) {
  Editor e(1, 1);
  load(e, "  first|");
  e.newLine();                                    // step 1: "\n  "
  for (char c : std::string("x")) e.typeChar(c);  // step 2
  e.backspace();                                  // step 3
  // Consecutive backspaces form one step: the first removes "x", the second one blank of the
  // indentation, leaving "  first\n ". The cursor movement that follows adds no step of its own.
  e.backspace();
  e.lineUp();
  e.deleteLine();  // step 4
  EXPECT_EQ(show(e), "| ");
  EXPECT_EQ(e.lineCount(), 1u);
  // From here the four steps are taken back in reverse order, and the line count must follow:
  // deleting the first line left one line, and restoring it makes two again.
  e.undo();
  EXPECT_EQ(e.text(), "  first\n ");
  EXPECT_EQ(e.lineCount(), 2u);
  e.undo();
  EXPECT_EQ(e.text(), "  first\n  x");
  e.undo();
  EXPECT_EQ(e.text(), "  first\n  ");
  e.undo();
  EXPECT_EQ(show(e), "  first|");
  EXPECT_EQ(e.lineCount(), 1u);
  EXPECT_EQ(e.cursorLine(), 0u);
  // Undoing every step returns to the loaded text, which counts as unmodified although edits were
  // made.
  EXPECT_FALSE(e.modified());
}

TEST(EditorUndo, ModifiedFollowsTheSavedState) {
  Editor e;
  e.setText("abc");
  e.toTextEnd();
  e.typeChar('d');
  EXPECT_TRUE(e.modified());
  e.undo();
  EXPECT_FALSE(e.modified());
  e.redo();
  EXPECT_TRUE(e.modified());
  e.markSaved();
  EXPECT_FALSE(e.modified());
  // The saved state is now "abcd", so going back to "abc" is a change, although the same text was
  // unmodified before markSaved.
  e.undo();
  EXPECT_TRUE(e.modified());
}

TEST(EditorUndo, CutIsOneStepAndPasteAnother) {
  Editor clip;
  clip.setClipboard(true);
  Editor e(1, 1);
  load(e, "^abc| def");
  e.cut(clip);
  e.toTextEnd();
  e.paste(clip);
  EXPECT_EQ(e.text(), " defabc");
  e.undo();
  EXPECT_EQ(e.text(), " def");
  e.undo();
  // Undoing the cut restores the selection along with the text, so the same command could be
  // repeated at once.
  EXPECT_EQ(show(e), "^abc| def");
}

TEST(EditorUndo, LoadingANewTextForgetsTheHistory) {
  Editor e;
  e.setText("a");
  e.typeChar('b');
  e.setText("fresh");
  EXPECT_FALSE(e.canUndo());
  EXPECT_FALSE(e.modified());
}

}  // namespace
}  // namespace zuv::text
