// Dialogs: gray windows without number that are usually run modally. Esc cancels, Enter
// presses the default button, and cmOK, cmCancel, cmYes and cmNo end the modal run.
#pragma once

#include "tui/window.h"

namespace zuv::tui {

class TDialog : public TWindow {
 public:
  TDialog(const TRect& bounds, const std::string& title);
  void handleEvent(TEvent& event) override;
  TPalette getPalette() const override;
  bool valid(std::uint16_t command) override;
  const char* streamableName() const override { return "TDialog"; }
  static TView* build() { return new TDialog(TRect(), "", NoFrame{}); }

 protected:
  TDialog(const TRect& bounds, const std::string& title, NoFrame);
};

}  // namespace zuv::tui
