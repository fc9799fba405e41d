// The screen the framework draws on: one cell buffer and the backend that shows it. Views
// and the plain text routines write into the buffer; flush() sends a composed frame at once.
#pragma once

#include "tui/backend.h"
#include "tui/screenbuffer.h"

namespace zuv::tui {

class TScreen {
 public:
  // Installs the backend (not owned) and sizes the buffer to it.
  static void init(ScreenBackend* backend);
  static void done();
  static bool active() { return backend_ != nullptr; }

  static ScreenBackend* backend() { return backend_; }
  static ScreenBuffer& buffer() { return buffer_; }
  static int width() { return buffer_.width(); }
  static int height() { return buffer_.height(); }

  static void flush();
  // True (and the buffer resized) when the backend's size differs from the buffer's.
  static bool checkResize();

  static void suspend();
  static void resume();
  static bool suspended() { return suspended_; }

 private:
  static ScreenBackend* backend_;
  static ScreenBuffer buffer_;
  static bool suspended_;
};

}  // namespace zuv::tui
