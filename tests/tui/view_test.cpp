// Views and groups: event routing, focus, z-order, drawing with occlusion and shadows, and
// colours mapped through the owners' palettes.
#include <gtest/gtest.h>

#include "fixture.h"
#include "tui/dialog.h"
#include "tui/program.h"

namespace zuv::tui {
namespace {

// Logs which views saw an event; can take (clear) the events it sees.
class Recorder : public TView {
 public:
  Recorder(const TRect& r, std::vector<std::string>* log, std::string name, bool eat = false)
      : TView(r), log_(log), name_(std::move(name)), eat_(eat) {
    eventMask = 0xFFFF;
  }
  void handleEvent(TEvent& e) override {
    TView::handleEvent(e);
    if (e.what == evNothing) return;
    log_->push_back(name_);
    if (eat_) clearEvent(e);
  }

 private:
  std::vector<std::string>* log_;
  std::string name_;
  bool eat_;
};

TEST(GroupRouting, KeysGoToPreProcessThenFocusedThenPostProcess) {
  std::vector<std::string> log;
  TGroup g(TRect(0, 0, 40, 10));
  auto* post = new Recorder(TRect(0, 0, 5, 1), &log, "post");
  post->options |= ofPostProcess;
  auto* focused = new Recorder(TRect(0, 1, 5, 2), &log, "focused");
  focused->options |= ofSelectable;
  auto* pre = new Recorder(TRect(0, 2, 5, 3), &log, "pre");
  pre->options |= ofPreProcess;
  auto* other = new Recorder(TRect(0, 3, 5, 4), &log, "other");
  g.insert(post);
  g.insert(focused);
  g.insert(pre);
  g.insert(other);
  EXPECT_EQ(g.current, focused);
  TEvent e = TEvent::key(kbF9);
  g.handleEvent(e);
  EXPECT_EQ(log, (std::vector<std::string>{"pre", "focused", "post"}));

  // Taken in the first phase, it goes no further.
  log.clear();
  auto* eater = new Recorder(TRect(0, 4, 5, 5), &log, "eater", true);
  eater->options |= ofPreProcess;
  g.insertBefore(eater, post);
  e = TEvent::command(evCommand, cmOK);
  g.handleEvent(e);
  EXPECT_EQ(log, (std::vector<std::string>{"eater"}));
  EXPECT_EQ(e.what, evNothing);
}

TEST(GroupRouting, MouseGoesToTheTopmostViewUnderIt) {
  std::vector<std::string> log;
  TGroup g(TRect(0, 0, 40, 10));
  g.state |= sfSelected;  // (a first click on an unselected group only selects it)
  g.insert(new Recorder(TRect(0, 0, 10, 5), &log, "bottom"));
  g.insert(new Recorder(TRect(5, 0, 15, 5), &log, "top"));
  TEvent e = TEvent::mouseEvent(evMouseDown, {7, 2});
  g.handleEvent(e);
  e = TEvent::mouseEvent(evMouseDown, {2, 2});
  g.handleEvent(e);
  e = TEvent::mouseEvent(evMouseDown, {30, 2});
  g.handleEvent(e);
  EXPECT_EQ(log, (std::vector<std::string>{"top", "bottom"}));
}

TEST(GroupRouting, BroadcastsReachEverySubviewAndMessageReportsTheTaker) {
  std::vector<std::string> log;
  TGroup g(TRect(0, 0, 40, 10));
  g.insert(new Recorder(TRect(0, 0, 1, 1), &log, "a"));
  auto* b = new Recorder(TRect(0, 0, 1, 1), &log, "b");
  g.insert(b);
  b->hide();
  EXPECT_EQ(message(&g, evBroadcast, cmCommandSetChanged, nullptr), nullptr);
  EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
  auto* taker = new Recorder(TRect(0, 0, 1, 1), &log, "taker", true);
  g.insert(taker);
  EXPECT_EQ(message(&g, evBroadcast, cmSelectWindowNum, nullptr, 3), taker);
}

TEST(GroupFocus, SelectingMovesSelectionAndFocusAndTellsTheOwner) {
  std::vector<std::string> log;
  TGroup g(TRect(0, 0, 40, 10));
  g.state |= sfFocused | sfSelected;
  auto* a = new TView(TRect(0, 0, 5, 1));
  auto* b = new TView(TRect(0, 1, 5, 2));
  a->options |= ofSelectable;
  b->options |= ofSelectable;
  g.insert(a);
  g.insert(b);
  g.insert(new Recorder(TRect(0, 2, 1, 3), &log, "watcher"));
  EXPECT_EQ(g.current, a);
  EXPECT_TRUE(a->getState(sfFocused));
  b->select();
  EXPECT_EQ(g.current, b);
  EXPECT_FALSE(a->getState(sfSelected | sfFocused));
  EXPECT_TRUE(b->getState(sfSelected | sfFocused));
  EXPECT_EQ(log.size(), 2u);  // released by a, received by b
  g.selectNext(true);
  EXPECT_EQ(g.current, a);
  b->hide();
  g.selectNext(true);
  EXPECT_EQ(g.current, a);  // hidden views are skipped
}

using DrawTest = testing::AppTest;

TEST_F(DrawTest, RedrawingALowerWindowLeavesTheUpperOneOnTop) {
  auto* low = new TWindow(TRect(0, 0, 30, 10), "Low", 1);
  auto* high = new TWindow(TRect(10, 3, 40, 12), "High", 2);
  app->insertWindow(low);
  app->insertWindow(high);
  low->drawView();
  // The upper window's top-left corner (desktop line 3 is screen line 4) is still there.
  EXPECT_EQ(textAt(10, 4, 1), "╔");
  EXPECT_TRUE(shows("Low"));
  // Its shadow darkens two columns to the right and one line below, characters kept.
  EXPECT_EQ(attrAt(40, 5), kShadowAttr);
  EXPECT_EQ(attrAt(41, 13), kShadowAttr);
  EXPECT_EQ(textAt(40, 5, 1), "░");
  EXPECT_NE(attrAt(40, 4), kShadowAttr);  // the first line casts none
}

TEST_F(DrawTest, HidingAViewRedrawsWhatWasUnderIt) {
  auto* w = new TWindow(TRect(5, 5, 30, 12), "Gone", 1);
  app->insertWindow(w);
  EXPECT_TRUE(shows("Gone"));
  w->hide();
  EXPECT_FALSE(shows("Gone"));
  EXPECT_EQ(textAt(5, 6, 3), "░░░");
  EXPECT_EQ(attrAt(31, 8), 0x71);  // the shadow went too
}

TEST_F(DrawTest, ColourNumbersMapThroughTheOwnersPalettes) {
  auto* blue = new TWindow(TRect(0, 0, 20, 8), "b", 1);
  auto* cyan = new TWindow(TRect(0, 0, 20, 8), "c", 2);
  cyan->palette = wpCyanWindow;
  auto* gray = new TWindow(TRect(0, 0, 20, 8), "g", 3);
  gray->palette = wpGrayWindow;
  auto* dialog = new TDialog(TRect(0, 0, 20, 8), "d");
  TView* in[4];
  TWindow* owners[4] = {blue, cyan, gray, dialog};
  for (int i = 0; i < 4; ++i) {
    in[i] = new TView(TRect(1, 1, 2, 2));
    owners[i]->insert(in[i]);
    app->insertWindow(owners[i]);
  }
  // Colour 6 of a window is its scroller text; a dialog's colour 1 its passive frame.
  EXPECT_EQ(in[0]->getColor(6), 0x1E);
  EXPECT_EQ(in[1]->getColor(6), 0x3E);
  EXPECT_EQ(in[2]->getColor(6), 0x70);
  EXPECT_EQ(in[3]->getColor(1), 0x70);
  EXPECT_EQ(in[0]->getColor(2), 0x1F);  // active blue frame
  EXPECT_EQ(in[0]->getColor(40), kErrorAttr);
}

TEST_F(DrawTest, ViewsDestroyedInAHandlerAreDeletedAtTheNextFetch) {
  struct Watched : TWindow {
    Watched(bool* gone) : TWindow(TRect(0, 0, 20, 8), "w", 1), gone_(gone) {}
    ~Watched() override { *gone_ = true; }
    bool* gone_;
  };
  bool gone = false;
  auto* w = new Watched(&gone);
  app->insertWindow(w);
  w->close();
  EXPECT_EQ(w->owner, nullptr);
  EXPECT_FALSE(gone);
  TEvent e;
  backend.keys("x");
  app->getEvent(e);
  EXPECT_TRUE(gone);
}

}  // namespace
}  // namespace zuv::tui
