/*
 * Shows size.y rows of a list of range items and moves a focused item through it. Keys, mouse and
 * scroll bar all end in focusItem, which clamps the index, scrolls topItem and updates the bar;
 * the bar's broadcasts come back through handleEvent. TListBox supplies the text from its own
 * vector, which newList replaces.
 */
#include "tui/listviewer.h"

#include "tui/group.h"
#include "tui/scrollbar.h"
#include "tui/utf8.h"

namespace zuv::tui {

TListViewer::TListViewer(const TRect& bounds, TScrollBar* aVScrollBar)
    : TView(bounds), vScrollBar(aVScrollBar) {
  options |= ofSelectable | ofFirstClick;
  eventMask |= evBroadcast;
  if (vScrollBar) vScrollBar->setParams(0, 0, 0, std::max(size.y - 1, 1), 1);
}

std::string TListViewer::getText(int, int) {
  return "";
}

void TListViewer::draw() {
  // The focused item is shown as such while the list has the focus.
  bool active = (state & sfFocused) != 0;
  TAttr normal = getColor(1), focusedAttr = getColor(2), selected = getColor(3);
  for (int y = 0; y < size.y; ++y) {
    int item = topItem + y;
    TAttr a = normal;
    // Without the focus the focused item falls to isSelected, which by default is true for it, so
    // it still stands out in the selected colour.
    if (item < range) {
      if (item == focused && active)
        a = focusedAttr;
      else if (isSelected(item))
        a = selected;
    }
    TDrawBuffer b(size.x);
    b.moveChar(0, U' ', a, size.x);
    if (item < range) b.moveStr(1, getText(item, size.x - 1), a, size.x - 1);
    writeLine(0, y, size.x, 1, b);
  }
  setCursor(1, focused - topItem);
}

void TListViewer::setRange(int aRange) {
  range = std::max(aRange, 0);
  // An empty list leaves focused at 0, not -1, so code that uses the item must test range first.
  if (focused >= range) focused = std::max(range - 1, 0);
  if (topItem > focused) topItem = focused;
  if (vScrollBar)
    vScrollBar->setParams(focused, 0, std::max(range - 1, 0), std::max(size.y - 1, 1), 1);
  drawView();
}

void TListViewer::focusItem(int item) {
  if (range == 0) return;
  item = std::clamp(item, 0, range - 1);
  focused = item;
  // The view scrolls only as far as needed: with 5 rows from topItem 0, item 7 gives topItem 3 and
  // shows items 3 to 7.
  if (item < topItem)
    topItem = item;
  else if (item >= topItem + size.y)
    topItem = item - size.y + 1;
  // focused is already set here, so a cmScrollBarChanged sent for this change finds the same value
  // in handleEvent and does not call focusItem again.
  if (vScrollBar && vScrollBar->value != item) vScrollBar->setValue(item);
  drawView();
}

void TListViewer::selectItem(int) {
  message(owner, evBroadcast, cmListItemSelected, this);
}

void TListViewer::changeBounds(const TRect& bounds) {
  TView::changeBounds(bounds);
  if (vScrollBar) vScrollBar->setStep(std::max(size.y - 1, 1), 1);
}

void TListViewer::setState(std::uint16_t aState, bool enable) {
  TView::setState(aState, enable);
  if (aState & (sfSelected | sfActive | sfFocused)) drawView();
}

void TListViewer::handleEvent(TEvent& event) {
  TView::handleEvent(event);
  if (event.what == evMouseDown) {
    // Saved now because the tracking loop below reuses event for later mouse events.
    bool dbl = event.mouse.doubleClick;
    do {
      TPoint m = makeLocal(event.mouse.where);
      if (getExtent().contains(m)) {
        int item = topItem + m.y;
        if (item < range) focusItem(item);
      } else if (m.y < 0) {
        // Above or below the list each further event moves the focus by one, so holding the button
        // there scrolls.
        focusItem(focused - 1);
      } else if (m.y >= size.y) {
        focusItem(focused + 1);
      }
    } while (mouseEvent(event, evMouseMove | evMouseAuto));
    if (dbl && range > 0) selectItem(focused);
    clearEvent(event);
  } else if (event.what == evKeyDown) {
    // Home and End stay within the visible rows; Ctrl with PgUp or PgDn reaches the ends of the
    // list.
    TKeyCode k = event.keyDown.keyCode;
    int page = std::max(size.y - 1, 1);
    if (k == ' ' && range > 0)
      selectItem(focused);
    else if (k == kbUp)
      focusItem(focused - 1);
    else if (k == kbDown)
      focusItem(focused + 1);
    else if (k == kbPgUp)
      focusItem(focused - page);
    else if (k == kbPgDn)
      focusItem(focused + page);
    else if (k == kbHome)
      focusItem(topItem);
    else if (k == kbEnd)
      focusItem(topItem + size.y - 1);
    else if (k == special(skPgUp, kbCtrlMod))
      focusItem(0);
    else if (k == special(skPgDn, kbCtrlMod))
      focusItem(range - 1);
    else
      return;
    clearEvent(event);
  } else if (event.what == evBroadcast) {
    if ((options & ofSelectable) && event.message.command == cmScrollBarClicked &&
        event.message.infoPtr == vScrollBar && vScrollBar) {
      select();
    } else if (event.message.command == cmScrollBarChanged && vScrollBar &&
               event.message.infoPtr == vScrollBar && vScrollBar->value != focused) {
      focusItem(vScrollBar->value);
    }
  }
}

TListBox::TListBox(const TRect& bounds, TScrollBar* aVScrollBar)
    : TListViewer(bounds, aVScrollBar) {}

void TListBox::newList(std::vector<std::string> items) {
  items_ = std::move(items);
  focused = 0;
  topItem = 0;
  setRange(static_cast<int>(items_.size()));
  // focusItem is virtual, so an override hears of the new list's first item.
  if (range > 0) focusItem(0);
}

std::string TListBox::getText(int item, int) {
  return item >= 0 && item < static_cast<int>(items_.size()) ? items_[item] : "";
}

}  // namespace zuv::tui
