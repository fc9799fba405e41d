// A view onto content larger than itself: `delta` is the content position shown at the
// view's top-left corner, `limit` the content's size; the scroll bars (either may be null)
// follow and move it. Derived views draw the content from `delta` on.
#pragma once

#include "tui/view.h"

namespace zuv::tui {

class TScrollBar;

class TScroller : public TView {
 public:
  TScroller(const TRect& bounds, TScrollBar* hScrollBar, TScrollBar* vScrollBar);
  void handleEvent(TEvent& event) override;
  void changeBounds(const TRect& bounds) override;
  TPalette getPalette() const override { return {6, 7}; }

  // Moves the view over the content, kept within the content's limits.
  void scrollTo(int x, int y);
  void setLimit(int x, int y);
  // Called when delta changed: redraws (derived views may do more).
  virtual void scrollDraw();

  TPoint delta{0, 0};
  TPoint limit{0, 0};
  TScrollBar* hScrollBar;
  TScrollBar* vScrollBar;

 private:
  void updateBars();
  bool updating_ = false;
};

}  // namespace zuv::tui
