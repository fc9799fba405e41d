// Events: keyboard, mouse, commands and broadcasts. A handled event is cleared to evNothing.
#pragma once

#include <cstdint>

#include "tui/geometry.h"
#include "tui/keys.h"

namespace zuv::tui {

enum EventKind : std::uint16_t {
  evNothing = 0x0000,
  evMouseDown = 0x0001,
  evMouseUp = 0x0002,
  evMouseMove = 0x0004,
  evMouseAuto = 0x0008,
  evKeyDown = 0x0010,
  evCommand = 0x0100,
  evBroadcast = 0x0200,
  evMouse = 0x000F,
  evKeyboard = 0x0010,
  evMessage = 0xFF00,
};

enum MouseButton : std::uint8_t { mbLeftButton = 1, mbRightButton = 2, mbMiddleButton = 4 };

struct MouseEventType {
  TPoint where;  // screen position
  std::uint8_t buttons = 0;
  bool doubleClick = false;
};

struct KeyDownEvent {
  TKeyCode keyCode = kbNoKey;
  char32_t charCode = 0;  // the character typed, 0 for named keys and Ctrl/Alt combinations
};

struct MessageEvent {
  std::uint16_t command = 0;
  void* infoPtr = nullptr;  // for broadcasts about a view: the view
  long infoLong = 0;        // a number carried with the message
};

struct TEvent {
  std::uint16_t what = evNothing;
  MouseEventType mouse;
  KeyDownEvent keyDown;
  MessageEvent message;

  static TEvent key(TKeyCode code, char32_t ch = 0) {
    TEvent e;
    e.what = evKeyDown;
    e.keyDown = {code, ch};
    return e;
  }
  // A typed character: its key code is itself when it is ASCII.
  static TEvent character(char32_t ch) {
    return key(ch < 0x80 ? static_cast<TKeyCode>(ch) : kbOtherChar, ch);
  }
  static TEvent mouseEvent(std::uint16_t what, TPoint where, std::uint8_t buttons = mbLeftButton,
                           bool dbl = false) {
    TEvent e;
    e.what = what;
    e.mouse = {where, buttons, dbl};
    return e;
  }
  static TEvent command(std::uint16_t what, std::uint16_t cmd, void* ptr = nullptr, long info = 0) {
    TEvent e;
    e.what = what;
    e.message = {cmd, ptr, info};
    return e;
  }
};

}  // namespace zuv::tui
