// The status line on the bottom line: labelled keys that can also be clicked, and unlabelled
// keys that only act, each giving a command. The definitions apply by help context.
#pragma once

#include <string>
#include <vector>

#include "tui/view.h"

namespace zuv::tui {

struct TStatusItem {
  std::string text;  // "~F3~ Open"; empty for a key that is not shown
  TKeyCode keyCode = kbNoKey;
  std::uint16_t command = 0;
};

struct TStatusDef {
  std::uint16_t min = 0, max = 0xFFFF;  // help contexts this definition applies to
  std::vector<TStatusItem> items;
};

// The unlabelled keys every program has: Alt+X, F10, Alt+F3, F5, Ctrl+F5, F6, Shift+F6.
std::vector<TStatusItem> stdStatusKeys();

class TStatusLine : public TView {
 public:
  TStatusLine(const TRect& bounds, std::vector<TStatusDef> defs);
  void draw() override;
  void handleEvent(TEvent& event) override;
  TPalette getPalette() const override { return {2, 3, 4, 5, 6, 7}; }
  // Text shown at the right for a help context (none by default).
  virtual std::string hint(std::uint16_t helpCtx);
  // Follows the help context of the focused view.
  void update();
  const std::vector<TStatusItem>& items() const;
  // Item under a screen point, or null.
  const TStatusItem* itemAt(TPoint screen) const;

  std::vector<TStatusDef> defs;

 private:
  std::uint16_t ctx_ = hcNoContext;
};

}  // namespace zuv::tui
