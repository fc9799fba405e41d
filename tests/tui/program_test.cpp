// The program object: menu bar, pull-down menus, status line, commands enabled as a set,
// window selection by number, modal execution, memory validation and suspend/resume.
#include "tui/program.h"

#include <gtest/gtest.h>

#include "fixture.h"
#include "platform/memory.h"
#include "tui/dialog.h"

namespace zuv::tui {
namespace {

using testing::repeat;

enum : std::uint16_t { cmAsm = 300, cmLinkIt = 301, cmDebugInfo = 302, cmSaveCfg = 303 };

// An application with a known menu and status line that records the commands reaching it, so tests
// can compare what a key or click produced.
class TestApp : public TApplication {
 public:
  // While this constructor runs, virtual calls reach TestApp's own overrides but not those of a
  // class derived from it.
  TestApp() { initScreenViews(); }
  // The lower bound is exclusive, so a.y + 1 leaves a bar one line high. The item with key 9999
  // shows "No" at the right and is there to be looked up by that number.
  TMenuBar* initMenuBar(TRect r) override {
    r.b.y = r.a.y + 1;
    return new TMenuBar(
        r,
        TMenu{subMenu("~F~ile",
                      TMenu{menuItem("~N~ew", cmNew), menuItem("~O~pen...", cmOpen, kbF3, "F3"),
                            menuItem("~S~ave", cmSave, kbF2, "F2"), menuLine(),
                            menuItem("E~x~it", cmQuit, kbAltX, "Alt+X")}),
              subMenu("~O~ptions",
                      TMenu{subMenu("~A~ssembler", TMenu{menuItem("~A~ssembler...", cmAsm)}),
                            subMenu("~L~inker", TMenu{menuItem("~L~inker...", cmLinkIt)}),
                            menuLine(), menuItem("~S~ave configuration", cmSaveCfg)}),
              subMenu("~D~ebug", TMenu{menuItem("Debug ~i~nfo...    ", cmDebugInfo, 9999, "No")})});
  }
  TStatusLine* initStatusLine(TRect r) override {
    r.a.y = r.b.y - 1;
    std::vector<TStatusItem> items{{"~F2~ Save", kbF2, cmSave}, {"~F3~ Open", kbF3, cmOpen}};
    for (const auto& k : stdStatusKeys()) items.push_back(k);
    return new TStatusLine(r, {TStatusDef{0, 0xFFFF, items}});
  }
  // The base class goes first and clears what it handles, so commands such as quit are not
  // recorded. Clearing the event afterwards marks the recorded ones as handled too.
  void handleEvent(TEvent& e) override {
    TApplication::handleEvent(e);
    if (e.what == evCommand) {
      commands.push_back(e.message.command);
      clearEvent(e);
    }
  }
  void outOfMemory() override { ++outOfMemoryCalls; }
  std::vector<std::uint16_t> commands;
  int outOfMemoryCalls = 0;
};

class ProgramTest : public testing::AppTestOf<TestApp> {
 protected:
  // The memory provider is global, so it is put back here lest a low figure from one test reach
  // the next.
  void TearDown() override {
    platform::setAvailableMemoryProvider(nullptr);
    AppTestOf::TearDown();
  }
};

TEST_F(ProgramTest, MenuBarOnTopStatusLineAtTheBottom) {
  EXPECT_EQ(textAt(0, 0, 24), "  File  Options  Debug  ");
  EXPECT_EQ(attrAt(2, 0), 0x74);  // the hot letter
  EXPECT_EQ(attrAt(3, 0), 0x70);
  EXPECT_EQ(textAt(0, 24, 18), " F2 Save  F3 Open ");
  EXPECT_EQ(attrAt(1, 24), 0x74);
  EXPECT_EQ(textAt(0, 1, 3), "░░░");
  EXPECT_EQ(TProgram::deskTop->getBounds(), TRect(0, 1, 80, 24));
}

// The checkpoint runs after Alt+F and before the keys that run() adds, so it sees the box open
// with "New" highlighted. Down then moves to "Open..." for Enter to choose.
TEST_F(ProgramTest, AltLetterOpensAMenuAndEnterChoosesTheItem) {
  backend.keys("<Alt+F>");
  backend.checkpoint([&] {
    EXPECT_TRUE(shows("│ Open...     F3 │")) << screen().text();
    EXPECT_TRUE(shows("├" + repeat("─", 16) + "┤"));
    // The first item is highlighted.
    TPoint p = where("New");
    EXPECT_EQ(attrAt(p.x, p.y), 0x24);  // hot letter
    EXPECT_EQ(attrAt(p.x + 1, p.y), 0x20);
  });
  run("<Down><Enter>");
  EXPECT_EQ(app->commands, (std::vector<std::uint16_t>{cmOpen}));
  EXPECT_FALSE(shows("Open..."));  // the box is gone
}

// In the first run Enter opens the Options box, "l" opens the Linker submenu, and Enter takes its
// first item. The second run gets to the same item with arrows alone, so the command is recorded
// twice.
TEST_F(ProgramTest, F10ThenArrowsAndHotLettersReachSubmenus) {
  run("<F10><Right><Enter>l<Enter>");
  // Down opens the box, Right opens the highlighted item's submenu.
  run("<F10><Right><Down><Down><Right><Enter>");
  EXPECT_EQ(app->commands, (std::vector<std::uint16_t>{cmLinkIt, cmLinkIt}));
}

// The first "a" opens the Assembler submenu, the second picks the item inside it.
TEST_F(ProgramTest, NestedSubmenuChoosesByHotLetters) {
  run("<Alt+O>aa");
  EXPECT_EQ(app->commands, (std::vector<std::uint16_t>{cmAsm}));
}

TEST_F(ProgramTest, EscClosesOneLevelAtATime) {
  backend.keys("<Alt+O>a");
  backend.checkpoint([&] { EXPECT_TRUE(shows("Assembler...")); });
  backend.keys("<Esc>");
  backend.checkpoint([&] {
    EXPECT_FALSE(shows("Assembler..."));
    EXPECT_TRUE(shows("Save configuration"));
  });
  backend.keys("<Esc><Esc>");
  run("");
  EXPECT_TRUE(app->commands.empty());
}

// Disabling a command silences its F2 key, its menu letter and its status item together. The "s"
// typed in the open menu therefore gives nothing and Esc has to close the box. F3 still works,
// which leaves cmOpen alone in the list until cmSave is enabled again.
TEST_F(ProgramTest, HotKeysWorkAnywhereAndFollowTheCommandSet) {
  TView::disableCommand(cmSave);
  backend.keys("<F2><F3>");
  backend.keys("<Alt+F>");
  backend.checkpoint([&] {
    TPoint p = where("Save");
    EXPECT_EQ(attrAt(p.x, p.y), 0x78);  // disabled item
    // The status line shows the disabled key too.
    EXPECT_EQ(attrAt(1, 24), 0x78);
  });
  run("s<Esc>");
  EXPECT_EQ(app->commands, (std::vector<std::uint16_t>{cmOpen}));
  TView::enableCommand(cmSave);
  run("<F2>");
  EXPECT_EQ(app->commands, (std::vector<std::uint16_t>{cmOpen, cmSave}));
}

// findItem returns the item held by the menu itself and not a copy, so the new text shows the next
// time the box is drawn. The name has trailing blanks and is compared with them.
TEST_F(ProgramTest, ItemsFoundByPseudoKeyCanChangeTheirRightHandText) {
  TMenuItem* item = TProgram::menuBar->findItem(9999);
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->name, "Debug ~i~nfo...    ");
  item->param = "Yes";
  EXPECT_EQ(TProgram::menuBar->findItem(9998), nullptr);
  backend.keys("<Alt+D>");
  backend.checkpoint([&] {
    TPoint name = where("Debug info...");
    ASSERT_GE(name.y, 0);
    EXPECT_EQ(where("Yes").y, name.y);
  });
  run("<Esc>");
  // Nothing typed reaches the pseudo code.
  EXPECT_TRUE(app->commands.empty());
}

TEST_F(ProgramTest, MenusByMouse) {
  // Press on "Options" in the bar, release, then click an item of its box.
  backend.click(10, 0);
  // The box opens under the item: its fourth entry is on screen line 5.
  backend.checkpoint([&] { EXPECT_EQ(where("Save configuration").y, 5); });
  backend.click(9, 5);
  run("");
  EXPECT_EQ(app->commands, (std::vector<std::uint16_t>{cmSaveCfg}));
}

TEST_F(ProgramTest, ClickOutsideAMenuClosesIt) {
  backend.click(3, 0);
  backend.checkpoint([&] { EXPECT_TRUE(shows("Open...")); });
  backend.click(60, 15);
  backend.checkpoint([&] { EXPECT_FALSE(shows("Open...")); });
  run("");
  EXPECT_TRUE(app->commands.empty());
}

TEST_F(ProgramTest, StatusItemsAreClickable) {
  TPoint open = where("F3 Open");
  backend.click(open.x, open.y);
  run("");
  EXPECT_EQ(app->commands, (std::vector<std::uint16_t>{cmOpen}));
}

// A program that lets only left-button presses reach its views.
class LeftButtonApp : public TestApp {
 public:
  // The event is fetched first and then blanked, so a press of another button is gone before a
  // view can see it. Releases and moves pass through.
  void getEvent(TEvent& e) override {
    TestApp::getEvent(e);
    if (e.what == evMouseDown && e.mouse.buttons != mbLeftButton) e.what = evNothing;
  }
};

using FilteredProgramTest = testing::AppTestOf<LeftButtonApp>;

TEST_F(FilteredProgramTest, AnOverriddenGetEventFiltersWhatTheViewsSee) {
  TPoint open = where("F3 Open");
  backend.click(open.x, open.y, mbRightButton);
  backend.click(3, 0, mbRightButton);  // on the menu bar
  backend.checkpoint([&] { EXPECT_FALSE(shows("Open...")); });
  run("");
  EXPECT_TRUE(app->commands.empty());
  // A left click on the same spot works, which shows that the button and not the position stopped
  // the earlier one.
  backend.click(open.x, open.y);
  run("");
  EXPECT_EQ(app->commands, (std::vector<std::uint16_t>{cmOpen}));
}

// The window inserted last becomes current. Alt+1 must move both the current pointer and the
// active state, and a number no window has must leave both alone.
TEST_F(ProgramTest, AltDigitSelectsTheWindowWithThatNumber) {
  auto* one = app->insertWindow(new TWindow(TRect(0, 0, 30, 10), "One", 1));
  auto* two = app->insertWindow(new TWindow(TRect(5, 5, 35, 15), "Two", 2));
  EXPECT_EQ(TProgram::deskTop->current, two);
  run("<Alt+1>");
  EXPECT_EQ(TProgram::deskTop->current, one);
  EXPECT_TRUE(one->getState(sfActive));
  EXPECT_FALSE(two->getState(sfActive));
  run("<Alt+7>");  // no such window: nothing happens
  EXPECT_EQ(TProgram::deskTop->current, one);
}

// The view refuses cmQuit until the checkpoint between the two Alt+X keys lets it go. app->run()
// is called directly because the helper would add a third Alt+X. Had the first one ended the
// program, the second would still be waiting in the queue.
TEST_F(ProgramTest, QuitIsRefusedWhileAViewIsNotValid) {
  struct Stubborn : TWindow {
    Stubborn() : TWindow(TRect(0, 0, 20, 8), "s", 1) {}
    bool valid(std::uint16_t c) override { return c != cmQuit || allow; }
    bool allow = false;
  };
  auto* s = new Stubborn;
  app->insertWindow(s);
  backend.keys("<Alt+X>");
  backend.checkpoint([&] { s->allow = true; });
  backend.keys("<Alt+X>");
  app->run();  // ends only at the second Alt+X
  EXPECT_FALSE(backend.inputLeft());
}

// Both ways out are tried: Esc, which becomes cmCancel, and a command event placed straight in the
// queue. Afterwards neither dialog may be left on the desktop.
TEST_F(ProgramTest, ExecViewReturnsTheCommandThatEndedTheDialog) {
  backend.keys("<Esc>");
  EXPECT_EQ(app->executeDialog(new TDialog(TRect(0, 0, 30, 8), "D")), cmCancel);
  backend.push(TEvent::command(evCommand, cmYes));
  EXPECT_EQ(app->executeDialog(new TDialog(TRect(0, 0, 30, 8), "D")), cmYes);
  EXPECT_EQ(TProgram::deskTop->subviews().size(), 1u);  // only the background
}

// With 1000 bytes reported, insertWindow returns null and outOfMemory is called once for each
// refusal, a null view included. Callers have to check the result before using it.
TEST_F(ProgramTest, NewViewsAreRefusedWhenMemoryIsLow) {
  platform::setAvailableMemoryProvider([] { return std::int64_t{1000}; });
  EXPECT_EQ(app->insertWindow(new TWindow(TRect(0, 0, 20, 8), "w", 1)), nullptr);
  EXPECT_EQ(app->outOfMemoryCalls, 1);
  EXPECT_EQ(app->validView(nullptr), nullptr);
  EXPECT_EQ(app->outOfMemoryCalls, 2);
  platform::setAvailableMemoryProvider(nullptr);
  EXPECT_NE(app->insertWindow(new TWindow(TRect(0, 0, 20, 8), "w", 1)), nullptr);
}

// Text written while suspended replaces cells of the frame, so resume has to draw everything again
// and not just what the views changed.
TEST_F(ProgramTest, ResumeRedrawsTheWholeScreen) {
  app->suspend();
  EXPECT_TRUE(backend.suspended());
  TextScreen::clrScr();
  TextScreen::write("child output");
  app->resume();
  EXPECT_FALSE(backend.suspended());
  EXPECT_FALSE(shows("child output"));
  EXPECT_EQ(textAt(0, 0, 6), "  File");
}

TEST_F(ProgramTest, ScreenSizeChangesAreFollowed) {
  backend.setSize(100, 30);
  run("");
  EXPECT_EQ(screen().width(), 100);
  EXPECT_EQ(TProgram::statusLine->getBounds(), TRect(0, 29, 100, 30));
  EXPECT_EQ(TProgram::deskTop->getBounds(), TRect(0, 1, 100, 29));
  EXPECT_EQ(textAt(0, 29, 8), " F2 Save");
}

}  // namespace
}  // namespace zuv::tui
