// The demo program driven on the headless screen as a user would.
#include <gtest/gtest.h>

#include "fixture.h"
#include "tui/demo/demoapp.h"

namespace zuv::tui {
namespace {

using DemoTest = testing::AppTestOf<demo::DemoApp>;

TEST_F(DemoTest, StartsWithMenusStatusLineAndTwoWindows) {
  EXPECT_EQ(textAt(0, 0, 24), "  File  Window  Dialogs ");
  EXPECT_EQ(textAt(0, 24, 30), " Alt+X Exit  F3 Open  F10 Menu");
  EXPECT_TRUE(shows(" Window 1 "));
  EXPECT_TRUE(shows(" Window 2 "));
  // The window inserted last is on top and current.
  EXPECT_EQ(dynamic_cast<TWindow*>(TProgram::deskTop->current)->title, "Window 2");
}

TEST_F(DemoTest, MessageBoxAnswerComesBack) {
  backend.keys("<Alt+D>m");
  backend.checkpoint([&] {
    EXPECT_TRUE(shows(" Information "));
    EXPECT_TRUE(shows("This is an information box."));
  });
  run("n");
  // The box is gone by now, so its answer is read from the program, which keeps it.
  EXPECT_EQ(app->lastAnswer, cmNo);
}

TEST_F(DemoTest, InputBoxResultIsShownInAMessageBox) {
  backend.keys("<Alt+D>i");
  backend.checkpoint([&] { EXPECT_TRUE(shows(" Input ")); });
  // This Enter accepts the input box, and the message box opens from its result. The Enter passed
  // to run() below closes that second box.
  backend.keys("hello<Enter>");
  backend.checkpoint([&] {
    EXPECT_TRUE(shows("You typed:"));
    EXPECT_TRUE(shows("hello"));
  });
  run("<Enter>");
  EXPECT_EQ(app->lastInput, "hello");
}

TEST_F(DemoTest, WindowMenuTilesAndClosesAndNumbersSelect) {
  run("<Alt+W>t");
  auto* current = TProgram::deskTop->current;
  // The current window gets the upper part of the desktop, 11 of its 23 rows at full width.
  EXPECT_EQ(current->getBounds(), TRect(0, 0, 80, 11));
  run("<Alt+1>");
  EXPECT_EQ(dynamic_cast<TWindow*>(TProgram::deskTop->current)->title, "Window 1");
  // Closes the current window, which is Window 1 only because Alt+1 selected it just before.
  run("<Alt+F3>");
  EXPECT_FALSE(shows(" Window 1 "));
  EXPECT_TRUE(shows(" Window 2 "));
}

TEST_F(DemoTest, F3RunsTheOpenDialog) {
  backend.keys("<F3>");
  backend.checkpoint([&] { EXPECT_TRUE(shows(" Open a file ")); });
  run("<Esc>");
  EXPECT_FALSE(shows(" Open a file "));
}

}  // namespace
}  // namespace zuv::tui

namespace zuv::tui {
namespace {

// A screen too small for the program's windows and dialogs still works: everything is
// clipped to it.
TEST(TinyScreen, DrawingAndDialogsAreClippedToIt) {
  // The screen has rows 0 to 3, far less than a message box needs. The backend is declared first
  // because TScreen keeps using it until done().
  HeadlessBackend backend(12, 4);
  TScreen::init(&backend);
  {
    // The inner block destroys the program while the screen still exists; TScreen::done() must
    // come after it.
    demo::DemoApp app;
    backend.keys("<Alt+D>m");
    backend.checkpoint([&] { EXPECT_EQ(TScreen::buffer().rowText(3).size(), 12u); });
    backend.keys("<Esc><F3><Esc><Alt+W>t<Alt+X>");
    app.run();
    // The first Esc answered the message box. The later keys open and cancel the file dialog, tile
    // the windows and leave run() with Alt+X.
    EXPECT_EQ(app.lastAnswer, cmCancel);
  }
  TScreen::done();
}

}  // namespace
}  // namespace zuv::tui
