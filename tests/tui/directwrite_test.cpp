// Writing into views outside their draw (the way a progress dialog shows its values while
// it works), plain text-screen writes beside the views, and hidden windows.
#include <gtest/gtest.h>

#include "fixture.h"
#include "tui/dialog.h"
#include "tui/editordialog.h"
#include "tui/statictext.h"

namespace zuv::tui {
namespace {

// A dialog that does its whole work in its first event, writing progress as it goes.
class WorkDialog : public TDialog {
 public:
  WorkDialog(HeadlessBackend* backend) : TDialog(TRect(15, 4, 65, 15), "Compiling..."), b(backend) {
    insert(new TStaticText(TRect(3, 5, 15, 6), "Line Number:"));
    selectNext(false);
  }
  void handleEvent(TEvent& e) override {
    TDialog::handleEvent(e);
    if (done || !(state & sfModal)) return;  // (focus broadcasts arrive before the run)
    done = true;
    flushesBefore = b->flushes();
    writeStr(16, 5, "--", getColor(1));
    flushesAfter = b->flushes();
    TextScreen::writeAt(17, 15, "  Standby...", makeAttr(White, Blue));
    // What the screen shows while the work goes on.
    const ScreenBuffer& sb = TScreen::buffer();
    value = sb.textAt(31, 10, 2);
    valueAttr = sb.at(31, 10).attr;
    status = sb.textAt(16, 14, 12);
    statusAttr = sb.at(16, 14).attr;
    endModal(1);
  }
  HeadlessBackend* b;
  bool done = false;
  int flushesBefore = 0, flushesAfter = 0;
  std::string value, status;
  TAttr valueAttr = 0, statusAttr = 0;
};

using DirectWriteTest = testing::AppTest;

TEST_F(DirectWriteTest, WritesOutsideDrawShowAtOnceInTheViewsColours) {
  WorkDialog d(&backend);
  EXPECT_EQ(d.current, nullptr);  // nothing in it can have the focus
  EXPECT_EQ(TProgram::deskTop->execView(&d), 1);
  EXPECT_GT(d.flushesAfter, d.flushesBefore);  // shown at once
  // Dialog (15,4) on the desktop is screen (15,5): its (16,5) is screen (31,10).
  EXPECT_EQ(d.value, "--");
  EXPECT_EQ(d.valueAttr, 0x70);
  // Screen column 17, row 15 counted from 1.
  EXPECT_EQ(d.status, "  Standby...");
  EXPECT_EQ(d.statusAttr, 0x1F);
}

TEST_F(DirectWriteTest, DirectWritesFlushAndSkipCoveredCells) {
  auto* low = new TWindow(TRect(0, 0, 40, 10), "Low", 1);
  auto* high = new TWindow(TRect(10, 2, 50, 12), "High", 2);
  app->insertWindow(low);
  app->insertWindow(high);
  int before = backend.flushes();
  // A line painted across the lower window's first interior line (screen line 2).
  low->writeStr(1, 1, std::string(38, '#'), 0x4E);
  EXPECT_GT(backend.flushes(), before);
  EXPECT_EQ(textAt(1, 2, 9), "#########");
  EXPECT_EQ(attrAt(1, 2), 0x4E);
  // Line 3 of the lower window lies partly under the upper one.
  low->writeStr(1, 2, std::string(38, '#'), 0x4E);
  EXPECT_EQ(textAt(9, 3, 1), "#");
  EXPECT_EQ(textAt(10, 3, 1), "╔");
  // A redraw of the window takes the painted line away.
  low->drawView();
  EXPECT_EQ(textAt(1, 2, 3), "   ");
}

TEST_F(DirectWriteTest, HiddenWindowsAreNeitherDrawnNorSelected) {
  auto* shown = app->insertWindow(new TWindow(TRect(0, 0, 40, 10), "Shown", 1));
  auto* hidden = new TWindow(TRect(5, 5, 45, 15), "Hidden", 2);
  hidden->hide();
  app->insertWindow(hidden);
  EXPECT_FALSE(shows("Hidden"));
  EXPECT_EQ(TProgram::deskTop->current, shown);
  hidden->select();
  hidden->show();
  EXPECT_TRUE(shows("Hidden"));
  EXPECT_EQ(TProgram::deskTop->current, hidden);
}

TEST(EditorDialogHook, AnswersThroughTheInstalledFunction) {
  editorDialog() = nullptr;
  EXPECT_EQ(callEditorDialog(edSaveUntitled, nullptr), cmCancel);
  std::string asked;
  editorDialog() = [&](int code, void* info) -> std::uint16_t {
    asked = std::to_string(code) + ":" + static_cast<const char*>(info);
    return cmYes;
  };
  char name[] = "hello.z";
  EXPECT_EQ(callEditorDialog(edSaveModify, name), cmYes);
  EXPECT_EQ(asked, "4:hello.z");
  editorDialog() = nullptr;
}

}  // namespace
}  // namespace zuv::tui
