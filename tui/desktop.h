// The desktop: the area between the menu bar and the status line, with a patterned
// background, that holds the windows and arranges them (tile, cascade, next, previous).
#pragma once

#include "tui/group.h"

namespace zuv::tui {

class TBackground : public TView {
 public:
  TBackground(const TRect& bounds, char32_t pattern);
  void draw() override;
  TPalette getPalette() const override { return {1}; }
  char32_t pattern;
};

class TDeskTop : public TGroup {
 public:
  explicit TDeskTop(const TRect& bounds);
  void handleEvent(TEvent& event) override;
  void tile(const TRect& r);
  void cascade(const TRect& r);
  // The windows that tile and cascade arrange, from the top down.
  std::vector<TView*> tileableViews() const;
  TBackground* background = nullptr;
};

}  // namespace zuv::tui
