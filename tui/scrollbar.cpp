/*
 * Shows a value as an indicator between two arrows and changes it by mouse or keyboard. Changes
 * run through setParams, which clamps the value, redraws the bar and tells the owner only when the
 * value is new. indicatorPos and the drag code convert between value and cell in opposite
 * directions.
 */
#include "tui/scrollbar.h"

#include "tui/group.h"

namespace zuv::tui {

TScrollBar::TScrollBar(const TRect& bounds) : TView(bounds) {
  // A vertical bar moves with the owner's right edge and stretches with its height; a horizontal
  // one keeps to the bottom edge and stretches with the width.
  growMode = vertical() ? (gfGrowLoX | gfGrowHiX | gfGrowHiY) : (gfGrowLoY | gfGrowHiX | gfGrowHiY);
}

TPalette TScrollBar::getPalette() const {
  return {4, 5, 5};
}

int TScrollBar::indicatorPos() const {
  // The two arrows and the indicator itself take three cells. With length 20, range 0 to 100 and
  // value 50 the result is 1 + 50 * 17 / 100 = 9.
  int room = length() - 3;
  if (room < 0 || maxVal <= minVal) return 1;
  return 1 + static_cast<int>(static_cast<long>(value - minVal) * room / (maxVal - minVal));
}

void TScrollBar::draw() {
  TAttr page = getColor(1), ctrl = getColor(2), ind = getColor(3);
  int len = length();
  TDrawBuffer b(len);
  b.moveChar(0, U'░', page, len);
  b.moveChar(0, vertical() ? U'▲' : U'◄', ctrl, 1);
  b.moveChar(len - 1, vertical() ? U'▼' : U'►', ctrl, 1);
  if (len > 2) b.moveChar(indicatorPos(), U'■', ind, 1);
  if (vertical()) {
    for (int y = 0; y < len; ++y) {
      TDrawBuffer c(1);
      c.moveChar(0, b[y].ch, b[y].attr, 1);
      writeLine(0, y, 1, 1, c);
    }
  } else {
    writeLine(0, 0, len, 1, b);
  }
}

void TScrollBar::setParams(int aValue, int aMin, int aMax, int aPgStep, int aArStep) {
  if (aMax < aMin) aMax = aMin;
  aValue = std::clamp(aValue, aMin, aMax);
  bool changed = aValue != value;
  value = aValue, minVal = aMin, maxVal = aMax, pgStep = aPgStep, arStep = aArStep;
  drawView();
  if (changed && owner) message(owner, evBroadcast, cmScrollBarChanged, this);
}

void TScrollBar::setValue(int aValue) {
  setParams(aValue, minVal, maxVal, pgStep, arStep);
}
void TScrollBar::setRange(int aMin, int aMax) {
  setParams(value, aMin, aMax, pgStep, arStep);
}
void TScrollBar::setStep(int aPgStep, int aArStep) {
  setParams(value, minVal, maxVal, aPgStep, aArStep);
}

void TScrollBar::handleEvent(TEvent& event) {
  TView::handleEvent(event);
  if (event.what == evMouseDown) {
    if (owner) message(owner, evBroadcast, cmScrollBarClicked, this);
    TPoint m = makeLocal(event.mouse.where);
    int pos = vertical() ? m.y : m.x;
    int ind = indicatorPos();
    if (pos == ind && length() > 2) {
      // Drag the indicator.
      while (mouseEvent(event, evMouseMove | evMouseAuto)) {
        TPoint p = makeLocal(event.mouse.where);
        // Kept off the arrows. On a bar longer than three cells, cell 1 gives minVal and cell
        // length() - 2 gives maxVal.
        int at = std::clamp(vertical() ? p.y : p.x, 1, std::max(1, length() - 2));
        int room = std::max(1, length() - 3);
        setValue(minVal + (at - 1) * (maxVal - minVal) / room);
      }
    } else {
      // The step is fixed at the press and repeats while the button is held, even as the indicator
      // moves; setParams stops it at the limits.
      int delta = pos == 0 ? -arStep : pos == length() - 1 ? arStep : pos < ind ? -pgStep : pgStep;
      setValue(value + delta);
      while (mouseEvent(event, evMouseAuto)) setValue(value + delta);
    }
    clearEvent(event);
  } else if (event.what == evKeyDown && (state & sfVisible)) {
    // Keys the bar does not use return uncleared, so other views can still get them.
    TKeyCode k = event.keyDown.keyCode;
    int v = value;
    if (vertical()) {
      if (k == kbUp)
        v -= arStep;
      else if (k == kbDown)
        v += arStep;
      else if (k == kbPgUp)
        v -= pgStep;
      else if (k == kbPgDn)
        v += pgStep;
      else
        return;
    } else {
      if (k == kbLeft)
        v -= arStep;
      else if (k == kbRight)
        v += arStep;
      else if (k == kbHome)
        v = minVal;
      else if (k == kbEnd)
        v = maxVal;
      else
        return;
    }
    setValue(v);
    clearEvent(event);
  }
}

}  // namespace zuv::tui
