/*
 * Draws a push button and turns clicks, keys and broadcasts into its command. The triggers in
 * handleEvent end in press(), which either broadcasts the command to the owner or queues it as an
 * event. amDefault_ ties buttons of one group together: a plain button that gains the focus
 * broadcasts cmGrabDefault, the bfDefault button then gives up the default role, and
 * cmReleaseDefault hands it back. The same field picks the face colour and decides whether
 * cmDefault presses the button.
 */
#include "tui/button.h"

#include <cctype>

#include "tui/group.h"
#include "tui/stream.h"
#include "tui/utf8.h"

namespace zuv::tui {

TButton::TButton(const TRect& bounds, const std::string& aTitle, std::uint16_t aCommand,
                 std::uint8_t aFlags)
    : TView(bounds),
      title(aTitle),
      command(aCommand),
      flags(aFlags),
      amDefault_((aFlags & bfDefault) != 0) {
  options |= ofSelectable | ofFirstClick | ofPreProcess | ofPostProcess;
  eventMask |= evBroadcast;
  // A button whose command is disabled starts disabled; later changes arrive through
  // cmCommandSetChanged.
  if (!commandEnabled(aCommand)) state |= sfDisabled;
}

void TButton::draw() {
  drawState(false);
}

void TButton::drawState(bool down) {
  TAttr body = (state & sfDisabled)  ? getColor(4)
               : (state & sfFocused) ? getColor(3)
               : amDefault_          ? getColor(2)
                                     : getColor(1);
  // The hot letter keeps the face's background and borrows the foreground of colour 5: face 0x20
  // with colour 5 = 0x1E gives 0x2E.
  TAttr hot =
      (state & sfDisabled) ? body : static_cast<TAttr>((body & 0xF0) | (getColor(5) & 0x0F));
  TAttr shadow = getColor(6);
  // The last column belongs to the shadow, so the face is s wide and can move one column right
  // when pressed. With two or more rows the bottom one is shadow too, so heights 2 and 3 put the
  // title in row 0 and height 4 in row 1.
  int s = size.x - 1;
  int titleRow = size.y > 1 ? (size.y - 2) / 2 : 0;
  for (int y = 0; y < size.y; ++y) {
    TDrawBuffer b(size.x);
    bool last = y == size.y - 1 && size.y > 1;
    if (last) {
      b.moveChar(0, U' ', shadow, size.x);
      if (!down) b.moveChar(1, U'▀', shadow, s);
    } else {
      int x0 = down ? 1 : 0;
      b.moveChar(0, U' ', shadow, size.x);
      b.moveChar(x0, U' ', body, s);
      if (!down) b.moveChar(s, y == 0 ? U'▄' : U'█', shadow, 1);
      if (y == titleRow) {
        int len = cstrLen(title);
        // On a button 12 wide, "Cancel" gets x = (11 - 6) / 2 = 2. A title wider than the face
        // gives a negative x, which is raised to 0 below.
        int x = (flags & bfLeftJust) ? 1 : (s - len) / 2;
        b.moveCStr(x0 + std::max(x, 0), title, body, hot);
      }
    }
    writeLine(0, y, size.x, 1, b);
  }
}

void TButton::press() {
  if (flags & bfBroadcast)
    message(owner, evBroadcast, command, this);
  else
    putEvent(TEvent::command(evCommand, command, this));
}

void TButton::makeDefault(bool enable) {
  // The bfDefault button is the one that answers these broadcasts, so it does not send them
  // itself.
  if (flags & bfDefault) return;
  message(owner, evBroadcast, enable ? cmGrabDefault : cmReleaseDefault, this);
  amDefault_ = enable;
  drawView();
}

void TButton::setState(std::uint16_t aState, bool enable) {
  TView::setState(aState, enable);
  if (aState & (sfSelected | sfActive | sfDisabled)) drawView();
  if (aState & sfFocused) makeDefault(enable);
}

void TButton::handleEvent(TEvent& event) {
  if (event.what == evMouseDown) {
    // Taken before the base class sees the click, so a disabled button does not react to it at
    // all.
    if (state & sfDisabled) {
      clearEvent(event);
      return;
    }
  }
  TView::handleEvent(event);
  char hot = hotKey(title);
  switch (event.what) {
    case evMouseDown: {
      bool down = true;
      drawState(true);
      // Tracks the mouse and redraws just when it crosses the button's edge. Where it is when the
      // loop ends decides: dragging off before letting go cancels the press.
      while (mouseEvent(event, evMouseMove | evMouseAuto)) {
        bool in = mouseInView(event.mouse.where);
        if (in != down) drawState(down = in);
      }
      drawState(false);
      if (mouseInView(event.mouse.where)) press();
      clearEvent(event);
      break;
    }
    case evKeyDown: {
      TKeyCode k = event.keyDown.keyCode;
      // The bare letter counts in the post-process phase alone, after the focused view had its
      // chance; otherwise typing in an input line would press buttons.
      bool plainHot = hot && owner && owner->phase == TGroup::phPostProcess && k < 0x80 &&
                      std::toupper(static_cast<int>(k)) == hot;
      if ((hot && k == getAltCode(hot)) || plainHot ||
          (owner && owner->phase == TGroup::phFocused && k == ' ' && (state & sfFocused))) {
        // A disabled button still consumes its hot key, but does not press.
        if (!(state & sfDisabled)) press();
        clearEvent(event);
      }
      break;
    }
    case evBroadcast:
      switch (event.message.command) {
        case cmDefault:
          if (amDefault_ && !(state & sfDisabled)) {
            press();
            clearEvent(event);
          }
          break;
        case cmGrabDefault:
        case cmReleaseDefault:
          if (flags & bfDefault) {
            amDefault_ = event.message.command == cmReleaseDefault;
            drawView();
          }
          break;
        case cmCommandSetChanged:
          // Equality means a mismatch here: command enabled (true) while sfDisabled is set (true),
          // or both false. In either case the state is brought into line.
          if (commandEnabled(command) == ((state & sfDisabled) != 0))
            setState(sfDisabled, !commandEnabled(command));
          break;
        default:
          break;
      }
      break;
    default:
      break;
  }
}

void TButton::write(opstream& os) const {
  TView::write(os);
  os.writeString(title);
  os.writeWord(command);
  os.writeByte(flags);
}

void TButton::read(ipstream& is) {
  TView::read(is);
  title = is.readString();
  command = is.readWord();
  flags = is.readByte();
  // The default role is not in the stream; it is derived from the flags again, as in the
  // constructor. The reads above must keep the order of write().
  amDefault_ = (flags & bfDefault) != 0;
}

}  // namespace zuv::tui
