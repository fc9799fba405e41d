// The editor demo: edit windows with the File, Edit, Search and Window menus, the hidden
// clipboard window and the standard editor questions, to try the editor by hand and to
// drive it from tests.
#pragma once

#include <string>

#include "tui/editor/editwindow.h"
#include "tui/program.h"

namespace zuv::tui::editdemo {

enum : std::uint16_t { cmShowClip = 153 };

class EditDemoApp : public TApplication {
 public:
  // Builds the screen's views and the clipboard window; a file name opens that file.
  explicit EditDemoApp(const std::string& file = "");
  TMenuBar* initMenuBar(TRect r) override;
  TStatusLine* initStatusLine(TRect r) override;
  void handleEvent(TEvent& event) override;

  // A window for the file (empty: untitled) over the whole desktop; null when it could not
  // be made (the file could not be read).
  TEditWindow* openEditor(const std::string& fileName, bool visible);

  TEditWindow* clipWindow = nullptr;

 private:
  void fileOpen();
  short nextNumber_ = 1;
};

}  // namespace zuv::tui::editdemo
