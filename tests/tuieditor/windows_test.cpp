// Several edit windows and the clipboard window: the commands follow the window with the
// focus, the clipboard window hides instead of closing, a resized window keeps the cursor.
#include <string>

#include "tuieditor/editor_fixture.h"

namespace zuv::tui::testing {
namespace {

TEST_F(EditorTest, TheCommandsFollowTheWindowWithTheFocus) {
  TEditWindow* first = open("a.z", "abc");
  TEditWindow* second = open("b.z", "def");
  backend.keys("<Shift+Right>");
  backend.checkpoint([&] {
    EXPECT_TRUE(second->getState(sfActive));
    EXPECT_TRUE(TView::commandEnabled(cmCut));
  });
  backend.keys("<F6>");
  backend.checkpoint([&] {
    EXPECT_TRUE(first->getState(sfActive));
    EXPECT_FALSE(TView::commandEnabled(cmCut));  // nothing selected here
    EXPECT_TRUE(TView::commandEnabled(cmFind));
  });
  backend.keys("<F6>");
  backend.checkpoint([&] { EXPECT_TRUE(TView::commandEnabled(cmCut)); });
  run("");
}

TEST_F(EditorTest, ClosingTheShownClipboardHidesIt) {
  TEditWindow* w = open("a.z", "abc");
  backend.keys("<Shift+Right><Ctrl+Ins><Alt+E>s");
  backend.checkpoint([&] { EXPECT_TRUE(app->clipWindow->getState(sfVisible)); });
  backend.keys("<Alt+F3>");
  backend.checkpoint([&] {
    EXPECT_FALSE(app->clipWindow->getState(sfVisible));
    EXPECT_GE(app->deskTop->indexOf(app->clipWindow), 0);
  });
  // Pasting still takes the clipboard's text.
  run("<End><Shift+Ins>");
  EXPECT_EQ(textOf(w), "abca");
}

TEST_F(EditorTest, AWindowMadeSmallerKeepsTheCursorInSight) {
  std::string text;
  for (int i = 0; i < 40; ++i) text += "row " + std::to_string(i) + "\n";
  TEditWindow* w = open("a.z", text);
  backend.keys(repeat("<Down>", 15));
  backend.checkpoint([&] {
    w->locate(TRect(0, 0, 40, 10));  // 8 lines inside
    EXPECT_EQ(w->editor->size.y, 8);
    EXPECT_EQ(w->editor->delta.y, 15 - 8 + 1);
    EXPECT_EQ(textAt(kLeft, kTop + 7, 7), "row 15 ");
    // At the smallest size the text still shows beside the scroll bar.
    w->locate(TRect(0, 0, kMinWinSize.x, kMinWinSize.y));
    EXPECT_EQ(w->editor->size, (TPoint{kMinWinSize.x - 2, kMinWinSize.y - 2}));
    EXPECT_EQ(textAt(kLeft, kTop + 3, 6), "row 15");
  });
  run("");
}

}  // namespace
}  // namespace zuv::tui::testing
