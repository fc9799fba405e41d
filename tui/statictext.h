// Static texts (wrapped at word boundaries; a line that starts with Ctrl+C, "\x03", is
// centred) and labels, which name another view: clicking a label or pressing its hot key
// focuses that view, and the label lights up while the view has the focus.
#pragma once

#include <string>
#include <vector>

#include "tui/view.h"

namespace zuv::tui {

class TStaticText : public TView {
 public:
  TStaticText(const TRect& bounds, const std::string& text);
  void draw() override;
  TPalette getPalette() const override { return {6}; }
  virtual std::string getText() const { return text; }
  // The lines the text takes in a width, after wrapping; centred lines keep their "\x03".
  static std::vector<std::string> wrap(const std::string& text, int width);

  void write(opstream& os) const override;
  void read(ipstream& is) override;
  const char* streamableName() const override { return "TStaticText"; }
  static TView* build() { return new TStaticText(TRect(), ""); }

  std::string text;
};

class TLabel : public TStaticText {
 public:
  TLabel(const TRect& bounds, const std::string& text, TView* link);
  void draw() override;
  void handleEvent(TEvent& event) override;
  TPalette getPalette() const override { return {7, 8, 9, 9}; }
  const char* streamableName() const override { return "TLabel"; }

  TView* link;
  bool light = false;

 private:
  void focusLink(TEvent& event);
};

}  // namespace zuv::tui
