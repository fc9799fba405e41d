/*
 * Keeps a scroll position and two optional scroll bars in agreement. scrollTo clamps the position,
 * writes it to the bars and redraws if it moved; a bar changed by the user reports back as a
 * broadcast, which goes through scrollTo too.
 */
#include "tui/scroller.h"

#include "tui/scrollbar.h"

namespace zuv::tui {

TScroller::TScroller(const TRect& bounds, TScrollBar* h, TScrollBar* v)
    : TView(bounds), hScrollBar(h), vScrollBar(v) {
  options |= ofSelectable;
  eventMask |= evBroadcast;
}

void TScroller::updateBars() {
  // setParams broadcasts while it runs, and the flag makes handleEvent ignore that. With limit.y
  // 100 and size.y 20 the vertical bar runs from 0 to 80 and pages by 19.
  updating_ = true;
  if (hScrollBar)
    hScrollBar->setParams(delta.x, 0, std::max(limit.x - size.x, 0), std::max(size.x - 1, 1), 1);
  if (vScrollBar)
    vScrollBar->setParams(delta.y, 0, std::max(limit.y - size.y, 0), std::max(size.y - 1, 1), 1);
  updating_ = false;
}

void TScroller::scrollTo(int x, int y) {
  TPoint d{std::clamp(x, 0, std::max(limit.x - size.x, 0)),
           std::clamp(y, 0, std::max(limit.y - size.y, 0))};
  bool moved = !(d == delta);
  delta = d;
  updateBars();
  if (moved) scrollDraw();
}

void TScroller::setLimit(int x, int y) {
  limit = {std::max(x, 0), std::max(y, 0)};
  // A smaller limit may leave the position out of range; this pulls it back.
  scrollTo(delta.x, delta.y);
  updateBars();
}

void TScroller::scrollDraw() {
  drawView();
}

void TScroller::changeBounds(const TRect& bounds) {
  setBounds(bounds);
  scrollTo(delta.x, delta.y);
  updateBars();
  drawView();
}

void TScroller::handleEvent(TEvent& event) {
  TView::handleEvent(event);
  if (event.what == evBroadcast && event.message.command == cmScrollBarChanged && !updating_) {
    if (event.message.infoPtr == hScrollBar && hScrollBar)
      scrollTo(hScrollBar->value, delta.y);
    else if (event.message.infoPtr == vScrollBar && vScrollBar)
      scrollTo(delta.x, vScrollBar->value);
  }
}

}  // namespace zuv::tui
