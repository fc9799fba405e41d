// Dialogs, message boxes and input boxes.
#include "tui/dialog.h"

#include <gtest/gtest.h>

#include "fixture.h"
#include "tui/button.h"
#include "tui/inputline.h"
#include "tui/msgbox.h"
#include "tui/program.h"
#include "tui/statictext.h"

namespace zuv::tui {
namespace {

class DialogTest : public testing::AppTest {
 protected:
  // A dialog with a default OK button, a Cancel button and an input line.
  TDialog* twoButtons() {
    auto* d = new TDialog(TRect(10, 5, 50, 15), "Ask");
    line = new TInputLine(TRect(3, 2, 30, 3), 20);
    d->insert(line);
    d->insert(new TButton(TRect(5, 6, 15, 8), "O~K~", cmOK, bfDefault));
    d->insert(new TButton(TRect(17, 6, 27, 8), "~C~ancel", cmCancel, bfNormal));
    return d;
  }
  TInputLine* line = nullptr;
};

TEST_F(DialogTest, EscCancelsAndEnterTakesTheDefaultButton) {
  backend.keys("<Esc>");
  EXPECT_EQ(app->executeDialog(twoButtons()), cmCancel);
  backend.keys("<Enter>");
  EXPECT_EQ(app->executeDialog(twoButtons()), cmOK);
}

TEST_F(DialogTest, DialogsAreGrayWithTheirTitle) {
  auto* d = twoButtons();
  backend.checkpoint([&] {
    // Desktop (10,5) is screen (10,6).
    EXPECT_EQ(textAt(10, 6, 3), "╔═[");
    EXPECT_EQ(attrAt(10, 6), 0x7F);
    EXPECT_TRUE(shows(" Ask "));
    EXPECT_EQ(attrAt(12, 8), 0x70);  // interior
  });
  backend.keys("<Esc>");
  app->executeDialog(d);
}

TEST_F(DialogTest, HotKeysAndTabReachTheButtons) {
  // In the input line a plain letter is typed; Alt+letter presses the button.
  backend.keys("c<Alt+C>");
  EXPECT_EQ(app->executeDialog(twoButtons()), cmCancel);
  // Tab moves to the OK button; Enter then presses the focused (now default) button.
  backend.keys("<Tab><Tab><Enter>");
  EXPECT_EQ(app->executeDialog(twoButtons()), cmCancel);
  // With the focus on a button, plain hot letters work.
  backend.keys("<Tab>c");
  EXPECT_EQ(app->executeDialog(twoButtons()), cmCancel);
  backend.keys("<Tab> ");
  EXPECT_EQ(app->executeDialog(twoButtons()), cmOK);
}

TEST_F(DialogTest, ButtonsAreClickedByMouse) {
  // Cancel is at dialog (17,6): screen (27, 12).
  backend.click(28, 12);
  EXPECT_EQ(app->executeDialog(twoButtons()), cmCancel);
  // A press that leaves the button before release does nothing.
  backend.push(TEvent::mouseEvent(evMouseDown, {28, 12}));
  backend.push(TEvent::mouseEvent(evMouseMove, {60, 20}));
  backend.push(TEvent::mouseEvent(evMouseUp, {60, 20}, 0));
  backend.checkpoint([&] { EXPECT_TRUE(shows(" Ask ")); });
  backend.push(TEvent::command(evCommand, cmYes));
  EXPECT_EQ(app->executeDialog(twoButtons()), cmYes);
}

TEST_F(DialogTest, ButtonDrawingShowsDefaultFocusAndShadow) {
  auto* d = twoButtons();
  backend.checkpoint([&] {
    TPoint ok = where(" OK ");
    ASSERT_GE(ok.x, 0);
    EXPECT_EQ(attrAt(ok.x + 1, ok.y), 0x2B);    // default button
    EXPECT_EQ(attrAt(ok.x + 2, ok.y), 0x2E);    // its hot letter K
    EXPECT_EQ(textAt(15 + 9, 12, 1), "▄");      // shadow on the right
    EXPECT_EQ(textAt(16, 13, 9), "▀▀▀▀▀▀▀▀▀");  // and below
    TPoint cancel = where("Cancel");
    EXPECT_EQ(attrAt(cancel.x + 1, cancel.y), 0x20);
  });
  backend.keys("<Tab><Tab>");
  backend.checkpoint([&] {
    TPoint cancel = where("Cancel");
    EXPECT_EQ(attrAt(cancel.x + 1, cancel.y), 0x2F);  // focused
    TPoint ok = where(" OK ");
    EXPECT_EQ(attrAt(ok.x + 1, ok.y), 0x20);  // gave the default up
  });
  backend.keys("<Esc>");
  app->executeDialog(d);
}

TEST_F(DialogTest, DisabledCommandsDisableTheirButtons) {
  TView::disableCommand(cmOK);
  auto* d = twoButtons();
  backend.keys("<Enter><Alt+K>");
  backend.checkpoint([&] {
    TPoint ok = where(" OK ");
    EXPECT_EQ(attrAt(ok.x + 1, ok.y), 0x78);
  });
  backend.keys("<Esc>");
  EXPECT_EQ(app->executeDialog(d), cmCancel);
  TView::enableCommand(cmOK);
}

TEST_F(DialogTest, InformationBoxWithYesNoCancel) {
  backend.checkpoint([&] {
    // 40 x 9, centred on the 80 x 23 desktop: desktop (20,7), screen (20,8).
    EXPECT_EQ(textAt(20, 8, 1), "╔");
    EXPECT_EQ(textAt(59, 16, 1), "╝");
    EXPECT_TRUE(shows(" Information "));
    EXPECT_TRUE(shows("Save?"));
    EXPECT_TRUE(shows(" Yes "));
    EXPECT_TRUE(shows(" No "));
    EXPECT_TRUE(shows(" Cancel "));
  });
  backend.keys("n");
  EXPECT_EQ(messageBox("%s has been modified. Save?", mfInformation | mfYesNoCancel), cmNo);
  backend.keys("<Enter>");
  EXPECT_EQ(messageBox("Save untitled file?", mfInformation | mfYesNoCancel), cmYes);
  backend.keys("<Esc>");
  EXPECT_EQ(messageBox("Save untitled file?", mfInformation | mfYesNoCancel), cmCancel);
}

TEST_F(DialogTest, KindsGiveTheTitles) {
  const std::pair<std::uint16_t, const char*> kinds[] = {{mfError, " Error "},
                                                         {mfWarning, " Warning "},
                                                         {mfInformation, " Information "},
                                                         {mfConfirmation, " Confirm "}};
  for (auto [kind, title] : kinds) {
    backend.checkpoint([&, t = title] { EXPECT_TRUE(shows(t)) << t; });
    backend.keys("<Enter>");
    EXPECT_EQ(messageBox("Search string not found.", kind | mfOKButton), cmOK);
  }
}

TEST_F(DialogTest, MessageBoxInAGivenRectangle) {
  backend.checkpoint([&] {
    EXPECT_EQ(textAt(20, 2, 1), "╔");  // desktop (20,1)
    EXPECT_EQ(textAt(59, 8, 1), "╝");
    EXPECT_TRUE(shows("Replace this occurence?"));
  });
  backend.keys("y");
  EXPECT_EQ(
      messageBoxRect(TRect(20, 1, 60, 8), "Replace this occurence?", mfInformation | mfYesNoCancel),
      cmYes);
}

TEST_F(DialogTest, CentredLinesOfTheText) {
  backend.checkpoint([&] {
    // Text area is dialog columns 3..37 (35 wide): "ZUV" centred starts 16 in.
    TPoint p = where("ZUV");
    EXPECT_EQ(p.x, 20 + 3 + 16);
  });
  backend.keys("<Enter>");
  messageBox("\x03ZUV", mfInformation | mfOKButton);
}

TEST_F(DialogTest, InputBoxEditsTheStringOnlyOnOk) {
  std::string s = "old";
  backend.checkpoint([&] {
    EXPECT_TRUE(shows(" Program Arguments "));
    EXPECT_TRUE(shows("Arguments"));
    EXPECT_TRUE(shows("old"));
  });
  backend.keys("new text<Enter>");
  EXPECT_EQ(inputBox("Program Arguments", "Arguments ", s, 255), cmOK);
  EXPECT_EQ(s, "new text");  // typing replaced the selected old text
  backend.keys("other<Esc>");
  EXPECT_EQ(inputBox("Program Arguments", "Arguments ", s, 255), cmCancel);
  EXPECT_EQ(s, "new text");
}

TEST_F(DialogTest, InputBoxHonoursTheLengthLimit) {
  std::string s;
  backend.keys("abcdefgh<Enter>");
  EXPECT_EQ(inputBox("Limit", "~T~ext", s, 5), cmOK);
  EXPECT_EQ(s, "abcde");
}

}  // namespace
}  // namespace zuv::tui
