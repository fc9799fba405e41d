/*
 * Draws a window's border and turns mouse presses, keys and commands into moving, resizing,
 * zooming and closing. The frame is a subview that reads flags, title, number and state from its
 * owning window when it draws. On a press it either posts a command addressed to that window or
 * starts a drag directly. The window lets its subviews see an event first, then acts on what is
 * left. Saved windows get their frame back from the stream with the other subviews.
 */
#include "tui/window.h"

#include "tui/scrollbar.h"
#include "tui/stream.h"
#include "tui/utf8.h"

namespace zuv::tui {

// ---- TFrame ----

TFrame::TFrame(const TRect& bounds) : TView(bounds) {
  growMode = gfGrowHiX | gfGrowHiY;
  eventMask |= evBroadcast;
}

namespace {

struct FrameChars {
  char32_t tl, tr, bl, br, h, v;
};
constexpr FrameChars kDouble{U'╔', U'╗', U'╚', U'╝', U'═', U'║'};
constexpr FrameChars kSingle{U'┌', U'┐', U'└', U'┘', U'─', U'│'};

}  // namespace

void TFrame::draw() {
  auto* w = dynamic_cast<TWindow*>(owner);
  bool active = owner && (owner->state & sfActive);
  bool dragging = owner && (owner->state & sfDragging);
  TAttr frameAttr = getColor(active || dragging ? 2 : 1);
  TAttr iconAttr = getColor(3);
  // While dragging, the frame keeps the active colour but switches to single lines.
  const FrameChars& f = active && !dragging ? kDouble : kSingle;
  int width = size.x;
  TDrawBuffer b(width);

  // Top line: corners, close icon, title, number, zoom icon.
  b.moveChar(0, f.h, frameAttr, width);
  b.putChar(0, f.tl);
  b.putChar(width - 1, f.tr);
  std::uint8_t flags = w ? w->flags : 0;
  // Free columns for the title run from left up to, but not including, right; each icon or digit
  // drawn narrows them. At width 40 with both icons and a number, left is 5, the digit sits at 33
  // and right ends at 32.
  int left = 1, right = width - 1;
  if (active && (flags & wfClose) && width >= 8) {
    b.moveStr(2, "[■]", iconAttr);
    left = 5;
  }
  if (active && (flags & wfZoom) && width >= 12) {
    b.moveStr(width - 5, w->isZoomed() ? "[↕]" : "[↑]", iconAttr);
    right = width - 5;
  }
  // One cell is reserved, so numbers from 10 up are not drawn.
  if (w && w->number != wnNoNumber && w->number < 10) {
    int x = right - 2;
    if (x > left) {
      b.putChar(x, static_cast<char32_t>(U'0' + w->number));
      right = x - 1;
    }
  }
  if (w) {
    // getTitle may ignore the width it is given, as TWindow's does, so the cut is made here, on
    // code points so that no UTF-8 sequence is split.
    std::u32string t = fromUtf8(w->getTitle(width - 10));
    int room = right - left - 2;
    if (room > 0 && !t.empty()) {
      if (static_cast<int>(t.size()) > room) t = t.substr(0, room);
      int x = (width - static_cast<int>(t.size())) / 2 - 1;
      // Centring can run into the icons. With left 5, right 32 and width 40, a 30-character title
      // is cut to 25, centres at 6 and is pulled back to 5.
      x = std::clamp(x, left, std::max(left, right - static_cast<int>(t.size()) - 2));
      b.moveStr(x, " " + toUtf8(t) + " ", frameAttr);
    }
  }
  writeLine(0, 0, width, 1, b);

  // Sides and interior.
  // The interior takes the passive colour, which is what texts inside are drawn in.
  TDrawBuffer mid(width);
  mid.moveChar(0, U' ', getColor(1), width);
  mid.moveChar(0, f.v, frameAttr, 1);
  mid.moveChar(width - 1, f.v, frameAttr, 1);
  writeLine(0, 1, width, std::max(size.y - 2, 0), mid);

  // Bottom line with the resize corner.
  if (size.y > 1) {
    // Skipped at height 1, where it would overwrite the title line.
    TDrawBuffer bot(width);
    bot.moveChar(0, f.h, frameAttr, width);
    bot.putChar(0, f.bl);
    bot.putChar(width - 1, f.br);
    if (active && (flags & wfGrow) && width > 2) {
      bot.moveChar(width - 2, U'─', iconAttr, 1);
      bot.moveChar(width - 1, U'┘', iconAttr, 1);
    }
    writeLine(0, size.y - 1, width, 1, bot);
  }
}

void TFrame::handleEvent(TEvent& event) {
  TView::handleEvent(event);
  auto* w = dynamic_cast<TWindow*>(owner);
  if (!w || event.what != evMouseDown) return;
  TPoint m = makeLocal(event.mouse.where);
  bool active = w->state & sfActive;
  // mouseEvent overwrites event while it waits, so afterwards event holds the release position;
  // the press position must already be in m.
  auto clickOn = [&](int from, int to) {
    // The icon acts when the button is released over it.
    while (mouseEvent(event, evMouseMove | evMouseAuto)) {
    }
    TPoint r = makeLocal(event.mouse.where);
    return r.y == 0 && r.x >= from && r.x <= to;
  };
  if (m.y == 0) {
    // These columns match where draw() puts the icons; change both together.
    if (active && (w->flags & wfClose) && m.x >= 2 && m.x <= 4) {
      // Posted rather than called, because close() leads to destroyView while this handler still
      // has work to do.
      if (clickOn(2, 4)) putEvent(TEvent::command(evCommand, cmClose, w));
      clearEvent(event);
    } else if (active && (w->flags & wfZoom) && m.x >= size.x - 5 && m.x <= size.x - 3) {
      if (clickOn(size.x - 5, size.x - 3)) putEvent(TEvent::command(evCommand, cmZoom, w));
      clearEvent(event);
    } else if (event.mouse.doubleClick && (w->flags & wfZoom)) {
      // Tested before wfMove, otherwise the second press would start a drag.
      putEvent(TEvent::command(evCommand, cmZoom, w));
      clearEvent(event);
    } else if (w->flags & wfMove) {
      w->dragWindow(&event, dmDragMove);
      clearEvent(event);
    }
  } else if (active && (w->flags & wfGrow) && m.y == size.y - 1 && m.x >= size.x - 2) {
    w->dragWindow(&event, dmDragGrow);
    clearEvent(event);
  }
}

void TFrame::setState(std::uint16_t aState, bool enable) {
  TView::setState(aState, enable);
  if (aState & (sfActive | sfDragging)) drawView();
}

// ---- TWindow ----

TWindow::TWindow(const TRect& bounds, const std::string& aTitle, short aNumber)
    : TWindow(bounds, aTitle, aNumber, NoFrame{}) {
  // Subview bounds are relative to the window, hence getExtent() and not bounds. The group owns
  // the frame once inserted.
  frame = new TFrame(getExtent());
  insert(frame);
}

TWindow::TWindow(const TRect& bounds, const std::string& aTitle, short aNumber, NoFrame)
    : TGroup(bounds), zoomRect(bounds), number(aNumber), title(aTitle) {
  state |= sfShadow;
  options |= ofSelectable | ofTopSelect | ofTileable;
  growMode = 0;
}

std::string TWindow::getTitle(int) const {
  return title;
}

bool TWindow::isZoomed() const {
  // Position is not compared, so a full-size window moved off the corner still counts as zoomed.
  return owner && size == owner->size;
}

void TWindow::close() {
  // valid() can refuse. After destroyView no member may be touched.
  if (valid(cmClose)) destroyView(this);
}

void TWindow::zoom() {
  TPoint min, max;
  sizeLimits(min, max);
  // A 40x12 window at (5,3) with a maximum of 80x23 saves (5,3)-(45,15) and fills (0,0)-(80,23);
  // the next call finds the sizes equal and goes back.
  if (!(size == max)) {
    zoomRect = getBounds();
    locate(TRect(0, 0, max.x, max.y));
  } else {
    locate(zoomRect);
  }
}

TScrollBar* TWindow::standardScrollBar(std::uint16_t aOptions) {
  TRect r = getExtent();
  // Both bars lie on the border and leave the corners free. In a 40x12 window the vertical one
  // covers rows 1 to 10 of column 39, the horizontal one columns 2 to 37 of row 11, clear of the
  // resize corner.
  TRect b = (aOptions & sbVertical) ? TRect(r.b.x - 1, r.a.y + 1, r.b.x, r.b.y - 1)
                                    : TRect(r.a.x + 2, r.b.y - 1, r.b.x - 2, r.b.y);
  auto* s = new TScrollBar(b);
  insert(s);
  if (aOptions & sbHandleKeyboard) s->options |= ofPostProcess;
  return s;
}

void TWindow::dragWindow(TEvent* event, std::uint8_t mode) {
  if (!owner) return;
  TPoint min, max;
  sizeLimits(min, max);
  // dragMode contributes the limit bits, mode the move or grow bits.
  dragView(event, static_cast<std::uint8_t>(dragMode | mode), owner->getExtent(), min, max);
}

void TWindow::handleEvent(TEvent& event) {
  TGroup::handleEvent(event);
  if (event.what == evCommand) {
    void* target = event.message.infoPtr;
    switch (event.message.command) {
      case cmResize:
        if (flags & (wfMove | wfGrow)) {
          clearEvent(event);
          std::uint8_t mode = 0;
          if (flags & wfMove) mode |= dmDragMove;
          if (flags & wfGrow) mode |= dmDragGrow;
          dragWindow(nullptr, mode);
        }
        break;
      case cmClose:
        // A null target means whichever window receives the command; the frame's icons name their
        // own window.
        if ((flags & wfClose) && (!target || target == this)) {
          // Cleared first, since the window may be gone once close() returns.
          clearEvent(event);
          if (state & sfModal) {
            // A modal window is still running its execute(), so it is asked to cancel instead of
            // being destroyed under that call.
            TEvent e = TEvent::command(evCommand, cmCancel, this);
            putEvent(e);
          } else {
            close();
          }
        }
        break;
      case cmZoom:
        if ((flags & wfZoom) && (!target || target == this)) {
          clearEvent(event);
          zoom();
        }
        break;
      default:
        break;
    }
  } else if (event.what == evKeyDown) {
    if (event.keyDown.keyCode == kbTab) {
      focusNext(true);
      clearEvent(event);
    } else if (event.keyDown.keyCode == kbShiftTab) {
      focusNext(false);
      clearEvent(event);
    }
  } else if (event.what == evBroadcast && event.message.command == cmSelectWindowNum &&
             event.message.infoLong == number && number != wnNoNumber && (options & ofSelectable)) {
    // Excluding wnNoNumber keeps a broadcast carrying 0 from selecting an unnumbered window.
    select();
    clearEvent(event);
  }
}

TPalette TWindow::getPalette() const {
  int base = palette == wpCyanWindow   ? kAppCyanWindow
             : palette == wpGrayWindow ? kAppGrayWindow
                                       : kAppBlueWindow;
  std::vector<std::uint8_t> p;
  // Each scheme takes eight consecutive entries from its base; unknown palette values fall back to
  // blue.
  for (int i = 0; i < 8; ++i) p.push_back(static_cast<std::uint8_t>(base + i));
  return TPalette(p);
}

void TWindow::setState(std::uint16_t aState, bool enable) {
  TGroup::setState(aState, enable);
  // The nested call carries sfActive alone, so the recursion stops after one level.
  if (aState & sfSelected) setState(sfActive, enable);
}

void TWindow::sizeLimits(TPoint& min, TPoint& max) {
  TView::sizeLimits(min, max);
  min = kMinWinSize;
}

void TWindow::write(opstream& os) const {
  TGroup::write(os);
  // read() must take these fields in the same order and widths.
  os.writeByte(flags);
  os.writeWord(static_cast<std::uint16_t>(number));
  os.writeWord(static_cast<std::uint16_t>(palette));
  os.writeString(title);
}

void TWindow::read(ipstream& is) {
  TGroup::read(is);
  flags = is.readByte();
  number = static_cast<short>(is.readWord());
  palette = static_cast<short>(is.readWord());
  title = is.readString();
  // The zoom rectangle is not stored, so a window saved while zoomed has no smaller size to return
  // to.
  zoomRect = getBounds();
  // The group has already recreated the subviews; frame just points at the one found, or stays
  // null.
  frame = nullptr;
  for (TView* v : views_)
    if (auto* f = dynamic_cast<TFrame*>(v)) frame = f;
}

}  // namespace zuv::tui
