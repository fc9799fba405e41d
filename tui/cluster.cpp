/*
 * Draws a column of marked items and moves or marks them by mouse and keyboard. The base class
 * tracks the current row in `sel`, while subclasses give `value` its meaning through mark(),
 * press() and movedTo(). Input goes through moveSel() before press(), so the row is current when
 * its mark changes.
 */
#include "tui/cluster.h"

#include <cctype>

#include "tui/group.h"
#include "tui/utf8.h"

namespace zuv::tui {

TCluster::TCluster(const TRect& bounds, std::vector<std::string> items)
    : TView(bounds), strings(std::move(items)) {
  options |= ofSelectable | ofFirstClick | ofPreProcess | ofPostProcess;
  state |= sfCursorVis;
}

void TCluster::draw() {
  bool focused = (state & sfFocused) != 0;
  for (int y = 0; y < size.y; ++y) {
    TDrawBuffer b(size.x);
    TAttr normal = getColor((state & sfDisabled) ? 5 : (focused && y == sel) ? 2 : 1);
    TAttr hot = (state & sfDisabled) ? normal : getColor(focused && y == sel ? 4 : 3);
    b.moveChar(0, U' ', getColor(1), size.x);
    if (y < count()) {
      b.moveChar(0, U' ', normal, size.x);
      b.moveStr(1, icon(mark(y)), normal);
      b.moveCStr(5, strings[y], normal, static_cast<TAttr>((normal & 0xF0) | (hot & 0x0F)));
    }
    writeLine(0, y, size.x, 1, b);
  }
  // Column 2 is the mark itself, inside the brackets drawn from column 1.
  setCursor(2, sel);
}

void TCluster::setState(std::uint16_t aState, bool enable) {
  TView::setState(aState, enable);
  if (aState & (sfSelected | sfFocused | sfDisabled)) drawView();
}

void TCluster::moveSel(int item) {
  // Out-of-range moves are ignored, so Up on the first item stays there instead of wrapping.
  if (item < 0 || item >= count()) return;
  sel = item;
  // Radio buttons mark the item here, so moving alone changes their value; check boxes keep the
  // empty default.
  movedTo(item);
  drawView();
}

void TCluster::handleEvent(TEvent& event) {
  TView::handleEvent(event);
  if (state & sfDisabled) return;
  if (event.what == evMouseDown) {
    TPoint m = makeLocal(event.mouse.where);
    // Waits for the release. The click counts if it ends on the row where it began.
    while (mouseEvent(event, evMouseMove | evMouseAuto)) {
    }
    TPoint up = makeLocal(event.mouse.where);
    if (up.y == m.y && m.y >= 0 && m.y < count() && getExtent().contains(up)) {
      moveSel(m.y);
      press(sel);
      drawView();
    }
    clearEvent(event);
  } else if (event.what == evKeyDown) {
    TKeyCode k = event.keyDown.keyCode;
    bool focused = (state & sfFocused) != 0;
    if (focused && owner && owner->phase == TGroup::phFocused) {
      if (k == kbUp) return moveSel(sel - 1), clearEvent(event);
      if (k == kbDown) return moveSel(sel + 1), clearEvent(event);
      if (k == ' ') {
        press(sel);
        drawView();
        return clearEvent(event);
      }
    }
    for (int i = 0; i < count(); ++i) {
      char hot = hotKey(strings[i]);
      if (!hot) continue;
      // A bare letter also works while the cluster itself has the focus, since its items take no
      // text.
      bool plain = owner && (owner->phase == TGroup::phPostProcess || focused) && k < 0x80 &&
                   std::toupper(static_cast<int>(k)) == hot;
      if (k == getAltCode(hot) || plain) {
        // If the focus cannot be taken, nothing is marked, but the key is still consumed.
        if (focus()) {
          moveSel(i);
          press(i);
          drawView();
        }
        return clearEvent(event);
      }
    }
  }
}

}  // namespace zuv::tui
