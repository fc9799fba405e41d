// The demo program: a menu bar, a status line and two windows, with the file, window and
// dialog commands, to try the framework by hand and to drive it from tests.
#pragma once

#include <string>

#include "tui/program.h"

namespace zuv::tui::demo {

enum : std::uint16_t { cmDemoMessage = 200, cmDemoInput = 201 };

class DemoApp : public TApplication {
 public:
  // Builds the screen's views and the two start windows; a file name opens that file too.
  explicit DemoApp(const std::string& file = "");
  TMenuBar* initMenuBar(TRect r) override;
  TStatusLine* initStatusLine(TRect r) override;
  void handleEvent(TEvent& event) override;

  // Opens a window that shows the first lines of a file.
  TWindow* openFileWindow(const std::string& path);
  // The text typed in the last input box, and the answer of the last message box.
  std::string lastInput;
  std::uint16_t lastAnswer = 0;

 private:
  void fileOpen();
  void changeDir();
  void showMessage();
  void showInput();
  short nextNumber_ = 1;
};

}  // namespace zuv::tui::demo
