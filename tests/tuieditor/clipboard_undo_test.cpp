// The clipboard keys, undo and redo, and the commands the editor enables as its state
// changes.
#include <string>

#include "tuieditor/editor_fixture.h"

namespace zuv::tui::testing {
namespace {

TEST_F(EditorTest, CutMovesTheSelectionIntoTheClipboardAndPasteBringsItBack) {
  TEditWindow* w = open("a.z", "hello world");
  // Cutting leaves " world"; End then puts the cursor after it, so the paste lands at the end.
  run(repeat("<Shift+Right>", 5) + "<Shift+Del><End><Shift+Ins>");
  EXPECT_EQ(textOf(w), " worldhello");
  ASSERT_NE(app->clipWindow, nullptr);
  EXPECT_EQ(app->clipWindow->editor->editor().text(), "hello");
}

TEST_F(EditorTest, CopyKeepsTheTextAndPasteReplacesTheSelection) {
  TEditWindow* w = open("a.z", "abc");
  // Copies "a", then selects "c" backwards from the end, so the paste puts "a" in its place.
  run("<Shift+Right><Ctrl+Ins><End><Shift+Left><Shift+Ins>");
  EXPECT_EQ(textOf(w), "aba");
}

TEST_F(EditorTest, ClearDeletesTheSelectionWithoutTouchingTheClipboard) {
  TEditWindow* w = open("a.z", "abc");
  run("<Shift+Right><Ctrl+Ins><End><Shift+Left><Ctrl+Del>");
  EXPECT_EQ(textOf(w), "ab");
  // The copied "a" is still there, and still selected in the clipboard's own editor; the cleared
  // "c" never reached it.
  EXPECT_EQ(app->clipWindow->editor->editor().selectedText(), "a");
}

TEST_F(EditorTest, TheClipboardWindowIsHiddenUntilShown) {
  open("a.z", "abc");
  backend.checkpoint([&] {
    EXPECT_FALSE(app->clipWindow->getState(sfVisible));
    EXPECT_FALSE(shows("Clipboard"));
  });
  // Alt+E opens the Edit menu and s picks the item that shows the clipboard window.
  backend.keys("<Shift+End><Ctrl+Ins><Alt+E>s");
  backend.checkpoint([&] {
    EXPECT_TRUE(app->clipWindow->getState(sfVisible));
    EXPECT_TRUE(shows(" Clipboard "));
    EXPECT_EQ(textAt(kLeft, kTop, 4), "abc ");
  });
  run("");
  // Text copied into the clipboard leaves no undo step in its editor.
  EXPECT_FALSE(app->clipWindow->editor->editor().undoEnabled());
}

TEST_F(EditorTest, UndoTakesBackSeveralStepsAndRedoRepeatsThem) {
  TEditWindow* w = open("a.z", "");
  // Eight of these keys change the text, yet seven undos empty it, so one step can cover several
  // typed characters.
  backend.keys("one<Enter>two<Home><Del>");
  backend.checkpoint([&] { EXPECT_EQ(textOf(w), "one\nwo"); });
  backend.keys("<Alt+Backspace>");
  backend.checkpoint([&] { EXPECT_EQ(textOf(w), "one\ntwo"); });
  backend.keys(repeat("<Alt+Backspace>", 6));
  backend.checkpoint([&] {
    EXPECT_EQ(textOf(w), "");
    // Undoing back to the text as opened also clears the modified flag, not just the characters.
    EXPECT_FALSE(w->editor->editor().modified());
    EXPECT_EQ(textAt(2, 23, 1), "═");  // the modified mark is gone again
  });
  backend.keys(repeat("<Ctrl+Y>", 7));
  run("");
  EXPECT_EQ(textOf(w), "one\nwo");
}

TEST_F(EditorTest, TheEditingCommandsFollowTheEditorsState) {
  open("a.z", "abc");
  // Checks only the commands listed; one in neither list is left open. The trace names the stage
  // in a failure, as the same lines serve all of them.
  auto expectEnabled = [](std::initializer_list<std::uint16_t> on,
                          std::initializer_list<std::uint16_t> off, const char* when) {
    SCOPED_TRACE(when);
    for (auto c : on) EXPECT_TRUE(TView::commandEnabled(c)) << c;
    for (auto c : off) EXPECT_FALSE(TView::commandEnabled(c)) << c;
  };
  backend.checkpoint([&] {
    expectEnabled({cmFind, cmReplace, cmSearchAgain},
                  {cmUndo, cmRedo, cmCut, cmCopy, cmPaste, cmClear}, "fresh");
  });
  // A selection enables cut, copy and clear, but paste stays off while the clipboard is empty.
  backend.keys("<Shift+Right>");
  backend.checkpoint([&] {
    expectEnabled({cmCut, cmCopy, cmClear}, {cmPaste, cmUndo}, "with a selection");
  });
  backend.keys("<Ctrl+Ins>");
  backend.checkpoint([&] { expectEnabled({cmPaste}, {cmUndo}, "with clipboard text"); });
  // The typed character replaces the selection, so the commands that need one go off again while
  // undo comes on.
  backend.keys("x");
  backend.checkpoint([&] {
    expectEnabled({cmUndo, cmPaste}, {cmRedo, cmCut, cmCopy, cmClear}, "after typing");
  });
  // The typed x was the only change, so a single undo leaves nothing more to take back.
  backend.keys("<Alt+Backspace>");
  backend.checkpoint([&] { expectEnabled({cmRedo}, {cmUndo}, "after undo"); });
  // The menu shows a disabled item in the disabled colour.
  backend.keys("<Right><Alt+E>");
  backend.checkpoint([&] {
    const TPoint cut = where("Cut");
    // A negative x would mean that "Cut" is not on the screen, and there would be no cell to read.
    ASSERT_GE(cut.x, 0);
    EXPECT_EQ(attrAt(cut.x, cut.y), 0x78);
  });
  // Closing the window turns off even the search commands, which were on for a fresh, unselected
  // text.
  backend.keys("<Esc><Alt+F3>");
  backend.checkpoint([&] {
    expectEnabled({}, {cmRedo, cmCut, cmCopy, cmPaste, cmClear, cmFind, cmReplace, cmSearchAgain},
                  "without an edit window");
  });
  run("");
}

}  // namespace
}  // namespace zuv::tui::testing
