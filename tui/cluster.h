// Clusters: a column of labelled items with a mark each — check boxes (any number marked,
// a bit of `value` per item) and radio buttons (exactly one marked, `value` is its index).
// Up and Down move between items, Space or a click marks, an item's "~" letter (with Alt,
// or alone when the focused view does not take letters) goes to it and marks it.
#pragma once

#include <string>
#include <vector>

#include "tui/view.h"

namespace zuv::tui {

class TCluster : public TView {
 public:
  TCluster(const TRect& bounds, std::vector<std::string> items);
  void draw() override;
  void handleEvent(TEvent& event) override;
  void setState(std::uint16_t aState, bool enable) override;
  TPalette getPalette() const override { return {16, 17, 18, 18, 31}; }

  virtual bool mark(int item) const = 0;
  virtual void press(int item) = 0;
  virtual void movedTo(int) {}
  int count() const { return static_cast<int>(strings.size()); }

  std::uint32_t value = 0;
  int sel = 0;
  std::vector<std::string> strings;

 protected:
  // The marker drawn before each item: "[ ]" and "[X]", or "( )" and "(•)".
  virtual std::string icon(bool marked) const = 0;

 private:
  void moveSel(int item);
};

class TCheckBoxes : public TCluster {
 public:
  using TCluster::TCluster;
  bool mark(int item) const override { return (value >> item) & 1u; }
  void press(int item) override { value ^= (1u << item); }

 protected:
  std::string icon(bool marked) const override { return marked ? "[X]" : "[ ]"; }
};

class TRadioButtons : public TCluster {
 public:
  using TCluster::TCluster;
  bool mark(int item) const override { return value == static_cast<std::uint32_t>(item); }
  void press(int item) override { value = static_cast<std::uint32_t>(item); }
  void movedTo(int item) override { value = static_cast<std::uint32_t>(item); }

 protected:
  std::string icon(bool marked) const override { return marked ? "(•)" : "( )"; }
};

}  // namespace zuv::tui
