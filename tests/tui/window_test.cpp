// Windows: frame, title, number and icons; moving and resizing by mouse and keyboard; zoom;
// next and previous; tile and cascade; the grow and zoom flags.
#include <gtest/gtest.h>

#include "fixture.h"
#include "tui/program.h"

namespace zuv::tui {
namespace {

using testing::repeat;

class WindowTest : public testing::AppTest {
 protected:
  TWindow* open(const TRect& r, const std::string& title, short number) {
    return app->insertWindow(new TWindow(r, title, number));
  }
  // Screen line of desktop line y.
  static int line(int y) { return y + 1; }
};

TEST_F(WindowTest, ActiveFrameHasIconsTitleAndNumber) {
  open(TRect(0, 0, 30, 10), "Notes", 3);
  std::string top = textAt(0, line(0), 30);
  // Close icon at 2, title centred, number and zoom icon at the right.
  EXPECT_EQ(top, "╔═[■]" + repeat("═", 6) + " Notes " + repeat("═", 5) + "3═[↑]═╗");
  EXPECT_EQ(textAt(0, line(9), 30), "╚" + repeat("═", 27) + "─┘");
  EXPECT_EQ(textAt(0, line(1), 1), "║");
  EXPECT_EQ(attrAt(0, line(0)), 0x1F);  // active blue frame
  EXPECT_EQ(attrAt(3, line(0)), 0x1A);  // icon colour
  EXPECT_EQ(attrAt(5, line(5)), 0x17);  // interior blank in the passive colour
}

TEST_F(WindowTest, PassiveFrameIsSingleWithoutIcons) {
  open(TRect(0, 0, 30, 10), "Back", 1);
  open(TRect(40, 0, 70, 10), "Front", 2);
  EXPECT_EQ(textAt(0, line(0), 30), "┌" + repeat("─", 11) + " Back " + repeat("─", 9) + "1─┐");
  EXPECT_EQ(attrAt(0, line(0)), 0x17);
  EXPECT_EQ(textAt(29, line(9), 1), "┘");
}

TEST_F(WindowTest, FlagsDecideTheIcons) {
  auto* w = new TWindow(TRect(0, 0, 30, 10), "Fixed", wnNoNumber);
  w->flags = wfMove | wfClose;
  w->palette = wpGrayWindow;
  app->insertWindow(w);
  EXPECT_EQ(textAt(0, line(0), 30), "╔═[■]" + repeat("═", 6) + " Fixed " + repeat("═", 11) + "╗");
  EXPECT_EQ(textAt(28, line(9), 2), "═╝");
  EXPECT_EQ(attrAt(0, line(0)), 0x7F);  // gray, active
  run("<F5><Ctrl+F5><Right><Enter>");
  EXPECT_EQ(w->getBounds(), TRect(1, 0, 31, 10));  // moved but neither zoomed nor resized
}

TEST_F(WindowTest, CloseIconClosesTheWindow) {
  auto* w = open(TRect(0, 0, 30, 10), "Bye", 1);
  backend.click(3, line(0));
  run("");
  EXPECT_EQ(TProgram::deskTop->indexOf(w), -1);
  EXPECT_FALSE(shows("Bye"));
}

TEST_F(WindowTest, ZoomFillsTheDesktopAndRestores) {
  auto* w = open(TRect(5, 5, 35, 15), "Z", 1);
  backend.keys("<F5>");
  backend.checkpoint([&] {
    EXPECT_EQ(w->getBounds(), TRect(0, 0, 80, 23));
    EXPECT_EQ(textAt(75, line(0), 3), "[↕]");
  });
  backend.click(76, line(0));  // the zoom icon restores it
  run("");
  EXPECT_EQ(w->getBounds(), TRect(5, 5, 35, 15));
}

TEST_F(WindowTest, DraggingTheTitleLineMovesTheWindow) {
  auto* w = open(TRect(5, 5, 35, 15), "Drag", 1);
  backend.drag({15, line(5)}, {25, line(8)});
  run("");
  EXPECT_EQ(w->getBounds(), TRect(15, 8, 45, 18));
  EXPECT_EQ(where("Drag").y, line(8));
  EXPECT_EQ(textAt(5, line(6), 3), "░░░");  // the old place is desktop again
}

TEST_F(WindowTest, DraggingTheCornerResizesWithinTheLimits) {
  auto* w = open(TRect(5, 5, 35, 15), "Grow", 1);
  backend.drag({34, line(14)}, {44, line(16)});
  backend.drag({44, line(16)}, {0, line(0)});
  run("");
  EXPECT_EQ(w->getBounds(), TRect(5, 5, 5 + kMinWinSize.x, 5 + kMinWinSize.y));
}

TEST_F(WindowTest, KeyboardMoveAndResizeWithCtrlF5) {
  auto* w = open(TRect(5, 5, 35, 15), "Keys", 1);
  run("<Ctrl+F5><Left><Left><Up><Shift+Right><Shift+Down><Enter>");
  EXPECT_EQ(w->getBounds(), TRect(3, 4, 34, 15));
  // Esc puts it back where it was.
  run("<Ctrl+F5><Right><Right><Esc>");
  EXPECT_EQ(w->getBounds(), TRect(3, 4, 34, 15));
  // The window cannot go above the desktop.
  run("<Ctrl+F5><Up><Up><Up><Up><Up><Up><Enter>");
  EXPECT_EQ(w->origin.y, 0);
}

TEST_F(WindowTest, NextAndPreviousCycleThroughTheWindows) {
  auto* a = open(TRect(0, 0, 30, 10), "A", 1);
  auto* b = open(TRect(2, 2, 32, 12), "B", 2);
  auto* c = open(TRect(4, 4, 34, 14), "C", 3);
  EXPECT_EQ(TProgram::deskTop->current, c);
  run("<F6>");
  EXPECT_EQ(TProgram::deskTop->current, b);
  run("<F6>");
  EXPECT_EQ(TProgram::deskTop->current, a);
  run("<F6>");
  EXPECT_EQ(TProgram::deskTop->current, c);
  run("<Shift+F6>");
  EXPECT_EQ(TProgram::deskTop->current, a);
  EXPECT_EQ(where("A").y, line(0));
  EXPECT_EQ(textAt(0, line(0), 1), "╔");
}

TEST_F(WindowTest, TileSharesTheDesktop) {
  auto* a = open(TRect(0, 0, 30, 10), "A", 1);
  auto* b = open(TRect(2, 2, 32, 12), "B", 2);
  auto* c = open(TRect(4, 4, 34, 14), "C", 3);
  TEvent e = TEvent::command(evCommand, cmTile);
  app->handleEvent(e);
  // Three windows share one column, the current window first.
  EXPECT_EQ(c->getBounds(), TRect(0, 0, 80, 7));
  EXPECT_EQ(b->getBounds(), TRect(0, 7, 80, 15));
  EXPECT_EQ(a->getBounds(), TRect(0, 15, 80, 23));
}

TEST_F(WindowTest, TileFourInTwoColumnsAndCascade) {
  TWindow* w[4];
  for (int i = 0; i < 4; ++i) w[i] = open(TRect(i, i, 30 + i, 10 + i), "W", i + 1);
  TEvent e = TEvent::command(evCommand, cmTile);
  app->handleEvent(e);
  EXPECT_EQ(w[3]->getBounds(), TRect(0, 0, 40, 11));
  EXPECT_EQ(w[2]->getBounds(), TRect(0, 11, 40, 23));
  EXPECT_EQ(w[1]->getBounds(), TRect(40, 0, 80, 11));
  EXPECT_EQ(w[0]->getBounds(), TRect(40, 11, 80, 23));
  e = TEvent::command(evCommand, cmCascade);
  app->handleEvent(e);
  EXPECT_EQ(w[0]->getBounds(), TRect(0, 0, 80, 23));
  EXPECT_EQ(w[1]->getBounds(), TRect(1, 1, 80, 23));
  EXPECT_EQ(w[3]->getBounds(), TRect(3, 3, 80, 23));
  EXPECT_EQ(TProgram::deskTop->current, w[3]);
}

}  // namespace
}  // namespace zuv::tui
