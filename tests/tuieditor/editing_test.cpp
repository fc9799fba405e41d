// Typing, deleting and moving in an edit window, as the keys do it and as the screen shows it.
#include <string>

#include "tuieditor/editor_fixture.h"

namespace zuv::tui::testing {
namespace {

// One row of the table: the script is run on the text before, then both the text and the cursor
// are compared. The cursor is a byte offset in which CR and LF count separately: in
// "ab\r\nx\r\ncd" the place after x is 5.
struct EditCase {
  const char* name;
  const char* before;
  const char* script;
  const char* after;
  std::size_t cursor;
};

// Scripts start with the cursor at offset 0. In the first row, "abc\n" is 4 bytes and "  def\n" 6,
// and the repeated indent with x adds 3, which gives 13.
const EditCase kEditCases[] = {
    {"AutoIndentRepeatsTheLeadingBlanks", "", "abc<Enter>  def<Enter>x", "abc\n  def\n  x", 13},
    {"OverwriteReplacesTheCharacterUnderTheCursor", "abc", "<Ins>X", "Xbc", 1},
    {"InsertModeInserts", "abc", "X", "Xabc", 1},
    {"BackspaceDeletesBeforeTheCursor", "abc", "<End><Left><Backspace>", "ac", 1},
    {"DelDeletesAtTheCursor", "abc", "<Del><Del>", "c", 0},
    {"TabTypesATab", "", "<Tab>x", "\tx", 2},
    {"TypingReplacesAShiftSelection", "abc", "<Shift+Right><Shift+Right>X", "Xc", 1},
    {"ShiftHomeSelectsToTheLineStart", "ab\ncd", "<Down><End><Shift+Home>X", "ab\nX", 4},
    {"DownAndEndReachTheNextLinesEnd", "ab\ncd", "<Down><End>X", "ab\ncdX", 6},
    {"CtrlEndAndCtrlHomeReachTheTextsEnds", "a\nb\nc", "<Ctrl+End>Z<Ctrl+Home>A", "Aa\nb\ncZ", 1},
    {"EnterKeepsCrLfLineEnds", "ab\r\ncd", "<End><Enter>x", "ab\r\nx\r\ncd", 5},
    {"BackspaceAtALineStartJoinsTheLines", "ab\r\ncd", "<Down><Backspace>", "abcd", 2},
    {"CtrlRightMovesByWords", "one two", "<Ctrl+Right>X", "one Xtwo", 5},
    {"BackspaceDeletesAShiftSelection", "abcd", "<End><Shift+Left><Shift+Left><Backspace>", "ab",
     2},
};

// Joins the editor fixture with the table's parameter, so each row runs in a freshly set up
// application.
class EditingCase : public EditorTest, public ::testing::WithParamInterface<EditCase> {};

TEST_P(EditingCase, GivesTheText) {
  const EditCase& c = GetParam();
  TEditWindow* w = open("edit.z", c.before);
  run(c.script);
  EXPECT_EQ(textOf(w), c.after);
  EXPECT_EQ(w->editor->editor().cursor(), c.cursor);
}

// The row's name becomes part of the test's name, so names must be unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Keys, EditingCase, ::testing::ValuesIn(kEditCases),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(EditorTest, TypedLinesShowInTheWindowWithTheCursorPosition) {
  TEditWindow* w = open("a.z", "");
  backend.keys("abc<Enter>  def<Enter>x");
  backend.checkpoint([&] {
    EXPECT_EQ(textAt(kLeft, kTop, 5), "abc  ");
    EXPECT_EQ(textAt(kLeft, kTop + 1, 6), "  def ");
    EXPECT_EQ(textAt(kLeft, kTop + 2, 4), "  x ");
    // The indicator: modified, line 3, column 4; the screen cursor stands there too.
    EXPECT_EQ(textAt(2, 23, 1), "*");
    // The indicator counts from 1 and the view's cursor from 0, so 3:4 on screen is y 2 and x 3
    // below.
    EXPECT_NE(row(23).find(" 3:4 "), std::string::npos) << row(23);
    EXPECT_EQ(w->editor->cursor.x, 3);
    EXPECT_EQ(w->editor->cursor.y, 2);
  });
  run("");
}

TEST_F(EditorTest, ATabShowsAsBlanksToTheNextTabStop) {
  open("a.z", "\tx\nab\ty");
  // Tab stops are eight columns apart: the tab at column 0 fills eight blanks, the one after "ab"
  // only six, and both lines go on at column 8.
  backend.checkpoint([&] {
    EXPECT_EQ(textAt(kLeft, kTop, 10), "        x ");
    EXPECT_EQ(textAt(kLeft, kTop + 1, 10), "ab      y ");
  });
  run("");
}

TEST_F(EditorTest, InsertSwitchesToABlockCursorForOverwriting) {
  TEditWindow* w = open("a.z", "abc");
  backend.checkpoint([&] { EXPECT_FALSE(w->editor->getState(sfCursorIns)); });
  backend.keys("<Ins>");
  backend.checkpoint([&] {
    // The flag is set while overwriting, not while inserting, despite its name.
    EXPECT_TRUE(w->editor->getState(sfCursorIns));
    EXPECT_TRUE(w->editor->editor().overwrite());
  });
  run("");
}

TEST_F(EditorTest, ALongLineScrollsSidewaysToShowTheCursor) {
  // With 103 characters, End puts the cursor at column 103, one past the last. To show it in the
  // 78 columns inside the frame, the view must start at 103 - 78 + 1 = 26.
  TEditWindow* w = open("a.z", std::string(100, 'a') + "END");
  run("<End>");
  // Column 103 is the last of the 78 shown: the view starts at column 26.
  EXPECT_EQ(w->editor->delta.x, 26);
  EXPECT_EQ(textAt(kLeft + 100 - 26, kTop, 3), "END");
}

TEST_F(EditorTest, SelectionAndSyntaxHaveTheirColours) {
  TEditWindow* w = open("a.z", "int x 'note' \"s\" 12 y");
  // Columns in this line: int 0 to 2, x 4, the comment 6 to 11, the string 13 to 15, the number 17
  // and 18, y 20.
  backend.checkpoint([&] {
    EXPECT_EQ(attrAt(kLeft, kTop), 0x1F);       // keyword: white on blue
    EXPECT_EQ(attrAt(kLeft + 4, kTop), 0x1E);   // plain text: the window's yellow on blue
    EXPECT_EQ(attrAt(kLeft + 7, kTop), 0x17);   // comment: light grey on blue
    EXPECT_EQ(attrAt(kLeft + 14, kTop), 0x1B);  // string: light cyan on blue
    EXPECT_EQ(attrAt(kLeft + 17, kTop), 0x1A);  // number: light green on blue
    // The colours are read right after the call, so switching must redraw the view by itself,
    // without waiting for another event.
    w->editor->setSyntaxColouring(false);
    for (int x = 0; x < 21; ++x) EXPECT_EQ(attrAt(kLeft + x, kTop), 0x1E) << x;
  });
  backend.keys("<Shift+Right><Shift+Right>");
  backend.checkpoint([&] {
    // The selection runs from 0 up to but not including 2, so column 2 keeps the plain colour. It
    // belongs to a keyword, but syntax colouring is still off.
    EXPECT_EQ(attrAt(kLeft, kTop), 0x71);  // selected: the window's selected-text colour
    EXPECT_EQ(attrAt(kLeft + 1, kTop), 0x71);
    EXPECT_EQ(attrAt(kLeft + 2, kTop), 0x1E);
    EXPECT_EQ(w->editor->editor().selStart(), 0u);
    EXPECT_EQ(w->editor->editor().selEnd(), 2u);
  });
  run("");
}

TEST_F(EditorTest, CodePageCharactersShowAsTheirUnicodeForms) {
  TEditWindow* w = open("a.z", "\xC9\xCD");
  backend.checkpoint([&] { EXPECT_EQ(textAt(kLeft, kTop, 2), "╔═"); });
  // Typing converts the other way: the Unicode character is stored as its single code page byte,
  // 0xBB.
  run("<End>╗");
  EXPECT_EQ(textOf(w), "\xC9\xCD\xBB");
}

}  // namespace
}  // namespace zuv::tui::testing
