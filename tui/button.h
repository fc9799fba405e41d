// Push buttons: a title with a "~" hot key, a shadow, and a command given when the button is
// clicked, its hot key is pressed, Space is pressed while it has the focus, or Enter is
// pressed in its dialog while it is the default button.
#pragma once

#include <string>

#include "tui/view.h"

namespace zuv::tui {

enum : std::uint8_t {
  bfNormal = 0x00,
  bfDefault = 0x01,
  bfLeftJust = 0x02,
  bfBroadcast = 0x04,  // the command is broadcast to the owner instead of put in the queue
};

class TButton : public TView {
 public:
  TButton(const TRect& bounds, const std::string& title, std::uint16_t command, std::uint8_t flags);
  void draw() override;
  void handleEvent(TEvent& event) override;
  void setState(std::uint16_t aState, bool enable) override;
  TPalette getPalette() const override { return {10, 11, 12, 13, 14, 15}; }
  virtual void press();
  bool isDefault() const { return amDefault_; }

  void write(opstream& os) const override;
  void read(ipstream& is) override;
  const char* streamableName() const override { return "TButton"; }
  static TView* build() { return new TButton(TRect(), "", 0, 0); }

  std::string title;
  std::uint16_t command;
  std::uint8_t flags;

 private:
  void drawState(bool down);
  void makeDefault(bool enable);
  bool amDefault_;
};

}  // namespace zuv::tui
