// What a screen backend does: show the cell buffer, deliver input events, and hand the
// terminal over to a child program and take it back. The curses backend serves a real
// terminal; the headless one serves tests.
#pragma once

#include <string>

#include "tui/event.h"
#include "tui/screenbuffer.h"

namespace zuv::tui {

class ScreenBackend {
 public:
  virtual ~ScreenBackend() = default;

  // Size of the screen in cells; the framework follows changes of it.
  virtual TPoint size() = 0;
  // Shows the buffer (only what changed needs to be sent).
  virtual void flush(const ScreenBuffer& buffer) = 0;
  // Next input event; evNothing when none arrived within timeoutMs (0: do not wait).
  virtual TEvent poll(int timeoutMs) = 0;

  // Leaves full-screen mode and gives the terminal back in its ordinary state.
  virtual void suspend() = 0;
  // Takes the terminal again; the next flush must send the whole buffer.
  virtual void resume() = 0;

  // Plain output while suspended: the terminal is a teletype then, so text goes where its
  // cursor stands, after whatever a child program wrote.
  virtual void plainClear(TAttr attr) = 0;
  virtual void plainWrite(const std::string& utf8, TAttr attr) = 0;
  virtual void plainGoto(int x, int y) = 0;

  // Waits the given time (headless: only counts it).
  virtual void sleepMs(int ms) = 0;
};

}  // namespace zuv::tui
