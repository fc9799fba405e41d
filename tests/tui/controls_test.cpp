// Controls: static texts, labels, input lines with history, list boxes and scroll bars.
#include <gtest/gtest.h>

#include "fixture.h"
#include "tui/cluster.h"
#include "tui/dialog.h"
#include "tui/history.h"
#include "tui/inputline.h"
#include "tui/listviewer.h"
#include "tui/program.h"
#include "tui/scrollbar.h"
#include "tui/scroller.h"
#include "tui/statictext.h"

namespace zuv::tui {
namespace {

TEST(StaticTextWrap, WordsWrapAndCentredLinesKeepTheirMark) {
  EXPECT_EQ(TStaticText::wrap("one two three", 8), (std::vector<std::string>{"one two", "three"}));
  // The literal is split after \x03 because a hex escape takes in every hex digit that follows:
  // "\x03a" would be a single character. The mark stays on its own line, and the empty line
  // survives.
  EXPECT_EQ(TStaticText::wrap("\x03"
                              "a\n\nb",
                              5),
            (std::vector<std::string>{"\x03"
                                      "a",
                                      "", "b"}));
  // A word longer than the width is cut at the width.
  EXPECT_EQ(TStaticText::wrap("abcdefghij", 4), (std::vector<std::string>{"abcd", "efgh", "ij"}));
}

// Gives each test an empty dialog at the desktop's top left corner. The dialog outlives execView,
// so a test can run it more than once and read its controls afterwards, and has to delete it at
// the end.
class ControlsTest : public testing::AppTest {
 protected:
  void SetUp() override {
    testing::AppTest::SetUp();
    dialog = new TDialog(TRect(0, 0, 60, 20), "Controls");
  }
  // Runs the dialog until the script's end, where Esc closes it.
  std::uint16_t run(const std::string& script) {
    // Keys, clicks and checkpoints are queued in the order of the calls and played while execView
    // runs. A checkpoint therefore sees the screen as the input queued before it left it, and one
    // queued after a run needs another run.
    backend.keys(script + "<Esc>");
    return TProgram::deskTop->execView(dialog);
  }
  TDialog* dialog;
};

TEST_F(ControlsTest, StaticTextCentresLinesStartingWithCtrlC) {
  dialog->insert(new TStaticText(TRect(2, 2, 22, 6), "\x03Release 1\nleft"));
  backend.checkpoint([&] {
    // Dialog at desktop (0,0): interior (2,2) is screen (2,3).
    EXPECT_EQ(textAt(2, 3, 20), "     Release 1      ");
    EXPECT_EQ(textAt(2, 4, 4), "left");
    EXPECT_EQ(attrAt(2, 3), 0x70);
  });
  run("");
  delete dialog;
}

TEST_F(ControlsTest, LabelsFocusTheirLinkAndLightUp) {
  auto* a = new TInputLine(TRect(10, 2, 30, 3), 10);
  auto* b = new TInputLine(TRect(10, 4, 30, 5), 10);
  dialog->insert(a);
  dialog->insert(new TLabel(TRect(2, 2, 9, 3), "~F~irst", a));
  dialog->insert(b);
  dialog->insert(new TLabel(TRect(2, 4, 9, 5), "~S~econd", b));
  backend.checkpoint([&] {
    EXPECT_EQ(textAt(3, 3, 5), "First");
    EXPECT_EQ(attrAt(4, 3), 0x7F);  // lit: its line has the focus
    EXPECT_EQ(attrAt(3, 3), 0x7E);  // the hot letter
    EXPECT_EQ(attrAt(4, 5), 0x70);
  });
  backend.keys("<Alt+S>");
  backend.checkpoint([&] {
    EXPECT_EQ(dialog->current, b);
    EXPECT_EQ(attrAt(4, 5), 0x7F);
  });
  // Row 3 is the label of the first line, not the line itself, so the click has to pass the focus
  // on to the link.
  backend.click(4, 3);
  backend.checkpoint([&] { EXPECT_EQ(dialog->current, a); });
  run("");
  delete dialog;
}

TEST_F(ControlsTest, InputLineEditsScrollsAndKeepsItsLimit) {
  auto* line = new TInputLine(TRect(2, 2, 12, 3), 15);
  dialog->insert(line);
  line->setData("hello");
  // "hello" becomes "hello world", then "Hello world" once Del and H replace the first letter, and
  // "Hello worlD" after the same at the end.
  run("<End> world<Home><Del>H<End><Backspace>D");
  EXPECT_EQ(line->data(), "Hello worlD");
  // Ctrl+Y empties the line first. Of the 20 characters typed, the limit of 15 keeps those up to
  // "e".
  backend.keys("<Ctrl+Y>0123456789abcdefghij");
  // Ten columns show eight characters between the arrows; the start scrolled away.
  backend.checkpoint([&] {
    EXPECT_EQ(line->data(), "0123456789abcde");
    EXPECT_EQ(textAt(2, 3, 1), "◄");
    // The cursor stands behind the 15th character and needs a column too, so the view starts at
    // index 8: seven characters in columns 3 to 9 and the cursor on the blank in column 10.
    EXPECT_EQ(textAt(3, 3, 8), "89abcde ");
    EXPECT_EQ(attrAt(3, 3), 0x1F);
    EXPECT_TRUE(screen().cursorVisible);
    EXPECT_EQ(screen().cursor, (TPoint{10, 3}));
  });
  backend.keys("<Home>");
  backend.checkpoint([&] {
    EXPECT_EQ(textAt(3, 3, 8), "01234567");
    EXPECT_EQ(textAt(11, 3, 1), "►");
  });
  run("");
  delete dialog;
}

TEST_F(ControlsTest, InputLineSelectsAllOnFocusSoTypingReplaces) {
  auto* a = new TInputLine(TRect(2, 2, 20, 3), 30);
  auto* b = new TInputLine(TRect(2, 4, 20, 5), 30);
  dialog->insert(a);
  dialog->insert(b);
  b->setData("keep");
  a->setData("replace me");
  a->selectAll(true);
  backend.checkpoint([&] { EXPECT_EQ(attrAt(3, 3), 0x2F); });  // selected text
  // Tab selects all of "keep", so a "!" typed at once would replace it. Right drops the selection
  // first, and the "!" is added at the end.
  run("new<Tab><Right>!");
  EXPECT_EQ(a->data(), "new");
  EXPECT_EQ(b->data(), "keep!");
  delete dialog;
}

TEST_F(ControlsTest, HistoryListsRecordedEntriesByNumber) {
  historyAdd(7, "first");
  historyAdd(7, "second");
  historyAdd(8, "other list");
  historyAdd(7, "first");  // moves to the front again
  EXPECT_EQ(historyCount(7), 2);
  EXPECT_EQ(historyStr(7, 0), "first");
  EXPECT_EQ(historyStr(7, 1), "second");
  EXPECT_EQ(historyStr(9, 0), "");

  auto* line = new TInputLine(TRect(2, 2, 30, 3), 30);
  dialog->insert(line);
  dialog->insert(new THistory(TRect(30, 2, 33, 3), line, 7));
  backend.checkpoint([&] { EXPECT_EQ(textAt(30, 3, 3), "▐↓▌"); });
  // Down opens the list; the second entry is taken.
  backend.keys("<Down>");
  backend.checkpoint([&] {
    EXPECT_TRUE(shows("second"));
    EXPECT_FALSE(shows("other list"));
  });
  // The list opens on "first", the newest entry, so one Down reaches "second". Enter closes just
  // the list; the Esc that run() adds closes the dialog.
  run("<Down><Enter>");
  EXPECT_EQ(line->data(), "second");
  delete dialog;
}

TEST_F(ControlsTest, AcceptedDialogsRecordTheirInputLines) {
  auto* line = new TInputLine(TRect(2, 2, 30, 3), 30);
  dialog->insert(line);
  dialog->insert(new THistory(TRect(30, 2, 33, 3), line, 12));
  backend.keys("typed<Enter>");
  // The dialog has no OK button, so the command is pushed directly. run() would not do here, as
  // its Esc cancels the dialog instead of accepting it.
  backend.push(TEvent::command(evCommand, cmOK));
  TProgram::deskTop->execView(dialog);
  EXPECT_EQ(historyCount(12), 1);
  EXPECT_EQ(historyStr(12, 0), "typed");
  delete dialog;
}

TEST_F(ControlsTest, ListBoxFocusesByKeysMouseAndScrollBar) {
  auto* sb = new TScrollBar(TRect(22, 2, 23, 7));
  dialog->insert(sb);
  auto* list = new TListBox(TRect(2, 2, 22, 7), sb);
  dialog->insert(list);
  std::vector<std::string> items;
  for (int i = 0; i < 20; ++i) items.push_back("item " + std::to_string(i));
  list->newList(items);
  list->select();
  // Two Downs focus item 2, and PgDn moves on by 4, one less than the 5 visible lines, to item 6.
  // Items 2 to 6 then fill the list, so the top item is 2.
  run("<Down><Down><PgDn>");
  EXPECT_EQ(list->focused, 6);
  EXPECT_EQ(list->topItem, 2);
  EXPECT_EQ(sb->value, 6);
  backend.checkpoint([&] {
    EXPECT_EQ(textAt(3, 3, 6), "item 2");
    EXPECT_EQ(attrAt(3, 7), 0x2F);  // focused item, on the list's last line
    EXPECT_EQ(textAt(22, 3, 1), "▲");
    EXPECT_EQ(textAt(22, 7, 1), "▼");
  });
  run("");
  // A click on the lower arrow moves one item on; a click on a line focuses it.
  backend.click(22, 7);
  // The arrow has moved the focus to item 7 and scrolled the list to items 3 to 7, so its first
  // line, screen row 3, is now item 3.
  backend.click(5, 3);
  run("");
  EXPECT_EQ(list->focused, 3);
  EXPECT_EQ(sb->value, 3);
  delete dialog;
}

TEST_F(ControlsTest, AHeldButtonRepeatsWhileNothingElseHappens) {
  auto* sb = new TScrollBar(TRect(40, 2, 41, 12));
  dialog->insert(sb);
  sb->setParams(0, 0, 20, 5, 1);
  // Down on the lower arrow (screen (40,12)), three quiet moments, then the release.
  backend.push(TEvent::mouseEvent(evMouseDown, {40, 12}));
  // An empty event stands for a moment without input, in which the held button repeats its step of
  // 1.
  for (int i = 0; i < 3; ++i) backend.push(TEvent{});
  backend.push(TEvent::mouseEvent(evMouseUp, {40, 12}, 0));
  run("");
  EXPECT_EQ(sb->value, 4);  // the press and three repeats
  delete dialog;
}

TEST_F(ControlsTest, DoubleClickSelectsAListItem) {
  struct Catcher : TView {
    // The view has no area, so it shows nothing and takes no clicks. It is there to count
    // broadcasts, which it asks for in its event mask.
    Catcher() : TView(TRect(0, 0, 0, 0)) { eventMask |= evBroadcast; }
    void handleEvent(TEvent& e) override {
      if (e.what == evBroadcast && e.message.command == cmListItemSelected) ++selected;
    }
    int selected = 0;
  };
  auto* c = new Catcher;
  dialog->insert(c);
  auto* list = new TListBox(TRect(2, 2, 22, 7), nullptr);
  dialog->insert(list);
  list->newList({"a", "b", "c"});
  backend.click(3, 4);
  // The last argument marks the press as a double click. The plain click before it focuses item 1,
  // on screen row 4, without selecting it, so the count ends at 1 and not 2.
  backend.push(TEvent::mouseEvent(evMouseDown, {3, 4}, mbLeftButton, true));
  backend.push(TEvent::mouseEvent(evMouseUp, {3, 4}, 0));
  run("");
  EXPECT_EQ(list->focused, 1);
  EXPECT_EQ(c->selected, 1);
  delete dialog;
}

TEST_F(ControlsTest, ScrollBarValueStaysInRangeAndTellsItsOwner) {
  auto* sb = new TScrollBar(TRect(2, 2, 22, 3));
  dialog->insert(sb);
  sb->setParams(5, 0, 10, 4, 1);
  sb->setValue(50);
  EXPECT_EQ(sb->value, 10);
  // Narrowing the range pulls the value along, from 10 to 3.
  sb->setRange(0, 3);
  EXPECT_EQ(sb->value, 3);
  backend.checkpoint([&] {
    EXPECT_EQ(textAt(2, 3, 1), "◄");
    EXPECT_EQ(textAt(21, 3, 1), "►");
    EXPECT_EQ(textAt(20, 3, 1), "■");  // at the end
  });
  backend.click(2, 3);
  run("");
  EXPECT_EQ(sb->value, 2);
  delete dialog;
}

}  // namespace
}  // namespace zuv::tui

namespace zuv::tui {
namespace {

using ClusterTest = testing::AppTest;

TEST_F(ClusterTest, CheckBoxesAndRadioButtonsMarkByKeysAndMouse) {
  auto* d = new TDialog(TRect(0, 0, 50, 12), "Find");
  auto* boxes = new TCheckBoxes(TRect(2, 2, 30, 4), {"~C~ase sensitive", "~W~hole words only"});
  auto* radios = new TRadioButtons(TRect(2, 5, 30, 8), {"~F~orward", "~B~ackward", "~G~lobal"});
  d->insert(boxes);
  d->insert(radios);
  backend.checkpoint([&] {
    EXPECT_EQ(textAt(3, 3, 20), "[ ] Case sensitive  ");
    EXPECT_EQ(textAt(3, 6, 3), "(•)");
    EXPECT_EQ(attrAt(3, 3), 0x3F);  // the focused item
    EXPECT_EQ(attrAt(3, 4), 0x30);
  });
  // Space marks the focused box; Alt+W the other; a radio button by its letter.
  backend.keys(" <Alt+W><Alt+B>");
  backend.checkpoint([&] {
    EXPECT_EQ(textAt(3, 3, 3), "[X]");
    EXPECT_EQ(textAt(3, 7, 3), "(•)");
  });
  backend.keys("<Esc>");
  // The test neither uses nor deletes d after executeDialog, unlike the dialogs run with execView.
  EXPECT_EQ(app->executeDialog(d), cmCancel);
}

TEST_F(ClusterTest, ValuesFollowThePresses) {
  // The dialog lives on the stack because the values of its controls are read after it has closed.
  TDialog d(TRect(0, 0, 50, 12), "Find");
  auto* boxes = new TCheckBoxes(TRect(2, 2, 30, 4), {"~C~ase sensitive", "~W~hole words only"});
  auto* radios = new TRadioButtons(TRect(2, 5, 30, 8), {"~F~orward", "~B~ackward", "~G~lobal"});
  d.insert(boxes);
  d.insert(radios);
  // In the radio buttons Down moves the mark; a click on the first box unmarks it.
  backend.keys(" <Alt+W><Alt+B><Down>");
  backend.click(5, 3);
  backend.push(TEvent::command(evCommand, cmOK));
  EXPECT_EQ(TProgram::deskTop->execView(&d), cmOK);
  // Check boxes keep one bit per box: Space sets 1, Alt+W adds 2, and the click takes the 1 away
  // again, leaving 2. Radio buttons keep the index of the marked one: Alt+B gives 1 and Down moves
  // it to 2.
  EXPECT_EQ(boxes->value, 2u);
  EXPECT_EQ(radios->value, 2u);
}

}  // namespace
}  // namespace zuv::tui

namespace zuv::tui {
namespace {

// Shows "line N" for content lines 0..99, from the scroll position on.
class Lines : public TScroller {
 public:
  using TScroller::TScroller;
  void draw() override {
    for (int y = 0; y < size.y; ++y) {
      TDrawBuffer b(size.x);
      // The whole row is blanked first, so that no old characters remain behind the short text.
      b.moveChar(0, U' ', getColor(1), size.x);
      b.moveStr(0, "line " + std::to_string(delta.y + y), getColor(1));
      writeLine(0, y, size.x, 1, b);
    }
  }
};

using ScrollerTest = testing::AppTest;

TEST_F(ScrollerTest, ScrollBarsAndScrollToMoveTheContent) {
  auto* w = new TWindow(TRect(0, 0, 30, 12), "Text", 1);
  TScrollBar* v = w->standardScrollBar(sbVertical);
  TRect r = w->getExtent();
  r.grow(-1, -1);
  auto* lines = new Lines(r, nullptr, v);
  w->insert(lines);
  lines->setLimit(30, 100);
  app->insertWindow(w);
  EXPECT_EQ(v->getBounds(), TRect(29, 1, 30, 11));
  EXPECT_EQ(v->maxVal, 90);
  EXPECT_EQ(textAt(1, 2, 6), "line 0");
  lines->scrollTo(0, 500);  // kept within the content
  EXPECT_EQ(lines->delta.y, 90);
  EXPECT_EQ(textAt(1, 2, 7), "line 90");
  EXPECT_EQ(v->value, 90);
  // A click on the scroll bar's up arrow (screen (29,2)) moves the content one line.
  backend.click(29, 2);
  // This run() is the fixture's own; there is no dialog here that an Esc would have to close.
  run("");
  EXPECT_EQ(lines->delta.y, 89);
  EXPECT_EQ(textAt(1, 2, 7), "line 89");
  EXPECT_EQ(attrAt(1, 2), 0x1E);  // window colour 6: scroller text
}

}  // namespace
}  // namespace zuv::tui
