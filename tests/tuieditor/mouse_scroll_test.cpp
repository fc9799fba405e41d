// The mouse, scrolling and the operations the environment uses: placing the cursor
// centred, the cursor's line, a line painted over the window and the redraw that removes it.
#include <string>

#include "tui/scrollbar.h"
#include "tuieditor/editor_fixture.h"

namespace zuv::tui::testing {
namespace {

std::string numberedLines(int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += "line " + std::to_string(i) + "\n";
  return s;
}

// Where line `line` of numberedLines starts.
std::size_t startOf(int line) {
  return numberedLines(line).size();
}

TEST_F(EditorTest, AClickPlacesTheCursor) {
  TEditWindow* w = open("a.z", "abc\ndefgh\n");
  backend.click(kLeft + 3, kTop + 1);
  backend.checkpoint([&] { EXPECT_EQ(w->editor->editor().cursor(), 7u); });
  backend.click(kLeft + 20, kTop);  // beyond the line's end: the end
  backend.checkpoint([&] { EXPECT_EQ(w->editor->editor().cursor(), 3u); });
  backend.click(kLeft + 1, kTop + 10);  // below the text: the last line
  backend.checkpoint([&] { EXPECT_EQ(w->editor->editor().cursorLine(), 2u); });
  run("");
}

TEST_F(EditorTest, ADragSelectsFromWhereItStarted) {
  TEditWindow* w = open("a.z", "abc\ndefgh\n");
  backend.drag({kLeft + 1, kTop}, {kLeft + 2, kTop + 1});
  backend.checkpoint([&] {
    EXPECT_EQ(w->editor->editor().anchor(), 1u);
    EXPECT_EQ(w->editor->editor().cursor(), 6u);
    EXPECT_EQ(attrAt(kLeft, kTop), 0x1E);
    EXPECT_EQ(attrAt(kLeft + 1, kTop), 0x71);
    EXPECT_EQ(attrAt(kLeft + 1, kTop + 1), 0x71);
    EXPECT_EQ(attrAt(kLeft + 2, kTop + 1), 0x1E);
  });
  run("X");
  EXPECT_EQ(textOf(w), "aXfgh\n");
}

TEST_F(EditorTest, PageDownTurnsThePage) {
  TEditWindow* w = open("a.z", numberedLines(100));
  run("<PgDn>");
  // 21 lines fit into the window: the cursor and the view move by that many.
  EXPECT_EQ(w->cursorLine(), 21u);
  EXPECT_EQ(w->editor->delta.y, 21);
  EXPECT_EQ(textAt(kLeft, kTop, 8), "line 21 ");
  EXPECT_EQ(w->editor->vScrollBar->value, 21);
}

TEST_F(EditorTest, TheScrollBarMovesTheViewAndTypingBringsTheCursorBack) {
  TEditWindow* w = open("a.z", numberedLines(100));
  backend.click(79, 22);  // the vertical bar's down arrow
  backend.checkpoint([&] {
    EXPECT_EQ(w->editor->delta.y, 1);
    EXPECT_EQ(textAt(kLeft, kTop, 7), "line 1 ");
    EXPECT_EQ(w->cursorLine(), 0u);
  });
  run("X");
  EXPECT_EQ(w->editor->delta.y, 0);
  EXPECT_EQ(textAt(kLeft, kTop, 8), "Xline 0 ");
}

TEST_F(EditorTest, TheCursorSetToAnOffsetIsShownCentred) {
  TEditWindow* w = open("a.z", numberedLines(100));
  backend.keys("<Shift+Down>");
  backend.checkpoint([&] {
    w->setCursorCentred(startOf(60) + 3);
    EXPECT_EQ(w->cursorLine(), 60u);
    EXPECT_FALSE(w->editor->editor().hasSelection());
    // 21 lines: line 60 is the 11th, 10 above it.
    EXPECT_EQ(w->editor->delta.y, 50);
    EXPECT_EQ(textAt(kLeft, kTop + 10, 8), "line 60 ");
    EXPECT_EQ(w->editor->cursorScreenPosition(), (TPoint{kLeft + 3, kTop + 10}));
    // Near the text's start the view cannot go further up.
    w->setCursorCentred(startOf(2));
    EXPECT_EQ(w->editor->delta.y, 0);
    EXPECT_EQ(w->cursorLine(), 2u);
  });
  run("");
}

TEST_F(EditorTest, APaintedLineCoversTheInteriorUntilTheRedraw) {
  TEditWindow* w = open("a.z", numberedLines(30));
  backend.checkpoint([&] {
    w->paintLine(0, " Error (101): bad", 0x4E);
    EXPECT_EQ(textAt(kLeft, kTop, 18), " Error (101): bad ");
    for (int x = kLeft; x < kLeft + 78; ++x) ASSERT_EQ(attrAt(x, kTop), 0x4E) << x;
    EXPECT_EQ(textAt(0, kTop, 1), "║");   // the frame stays
    EXPECT_EQ(textAt(79, kTop, 1), "▲");  // and the scroll bar
    w->paintLine(-1, "last", 0x4E);
    EXPECT_EQ(textAt(kLeft, 22, 5), "last ");
    w->redraw();
    EXPECT_EQ(textAt(kLeft, kTop, 7), "line 0 ");
    EXPECT_EQ(attrAt(kLeft + 40, kTop), 0x1E);
    EXPECT_EQ(textAt(kLeft, 22, 8), "line 20 ");
  });
  run("");
}

TEST_F(EditorTest, TheTwoGapBlocksAreTheWholeText) {
  TEditWindow* w = open("a.z", "first\r\nsecond\r\n");
  run("<Down><End> line");
  EXPECT_FALSE(w->textAfterGap().empty());
  EXPECT_EQ(textOf(w), "first\r\nsecond line\r\n");
  EXPECT_EQ(textOf(w), w->editor->editor().text());
}

}  // namespace
}  // namespace zuv::tui::testing
