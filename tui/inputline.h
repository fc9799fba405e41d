// One-line text input with a maximum length (in characters), horizontal scrolling, a
// selection (all of the text is selected when the line gets the focus, so typing replaces
// it), and insert or overwrite mode.
#pragma once

#include <string>

#include "tui/view.h"

namespace zuv::tui {

class TInputLine : public TView {
 public:
  TInputLine(const TRect& bounds, int maxLen);
  void draw() override;
  void handleEvent(TEvent& event) override;
  void setState(std::uint16_t aState, bool enable) override;
  TPalette getPalette() const override { return {19, 19, 20, 21}; }

  std::string data() const;
  // Sets the text, cut to the maximum length; the cursor goes to its end.
  void setData(const std::string& s);
  void selectAll(bool enable);

  void write(opstream& os) const override;
  void read(ipstream& is) override;
  const char* streamableName() const override { return "TInputLine"; }
  static TView* build() { return new TInputLine(TRect(), 0); }

  int maxLen;
  int curPos = 0;
  int firstPos = 0;
  int selStart = 0;
  int selEnd = 0;

 private:
  void deleteSelection();
  void adjustFirst();
  std::u32string text_;
};

}  // namespace zuv::tui
