// Scroll bars: a value between a minimum and a maximum shown by an indicator, changed by
// the arrows (one step), the page areas (one page) and by dragging the indicator. Every
// change is broadcast to the owner as cmScrollBarChanged with the scroll bar as infoPtr.
#pragma once

#include "tui/view.h"

namespace zuv::tui {

enum : std::uint16_t { sbHorizontal = 0x0000, sbVertical = 0x0001, sbHandleKeyboard = 0x0002 };

class TScrollBar : public TView {
 public:
  explicit TScrollBar(const TRect& bounds);  // vertical when one column wide

  void draw() override;
  void handleEvent(TEvent& event) override;
  TPalette getPalette() const override;

  void setParams(int aValue, int aMin, int aMax, int aPgStep, int aArStep);
  void setValue(int aValue);
  void setRange(int aMin, int aMax);
  void setStep(int aPgStep, int aArStep);
  bool vertical() const { return size.x == 1; }

  int value = 0, minVal = 0, maxVal = 0, pgStep = 1, arStep = 1;

 private:
  int indicatorPos() const;  // cell of the indicator along the bar
  int length() const { return vertical() ? size.y : size.x; }
};

}  // namespace zuv::tui
