// Lists: TListViewer shows a range of items one per line, with a focused item moved by the
// keys, the mouse and a vertical scroll bar; double click (or Space) selects the focused
// item, which is broadcast to the owner as cmListItemSelected. TListBox lists strings.
#pragma once

#include <string>
#include <vector>

#include "tui/view.h"

namespace zuv::tui {

class TScrollBar;

class TListViewer : public TView {
 public:
  TListViewer(const TRect& bounds, TScrollBar* vScrollBar);
  void draw() override;
  void handleEvent(TEvent& event) override;
  void setState(std::uint16_t aState, bool enable) override;
  TPalette getPalette() const override { return {26, 27, 28, 29}; }
  void changeBounds(const TRect& bounds) override;

  virtual std::string getText(int item, int maxLen);
  virtual bool isSelected(int item) const { return item == focused; }
  virtual void focusItem(int item);
  virtual void selectItem(int item);
  void setRange(int aRange);

  int range = 0;
  int focused = 0;
  int topItem = 0;
  TScrollBar* vScrollBar;
};

class TListBox : public TListViewer {
 public:
  TListBox(const TRect& bounds, TScrollBar* vScrollBar);
  void newList(std::vector<std::string> items);
  const std::vector<std::string>& list() const { return items_; }
  std::string getText(int item, int maxLen) override;

 private:
  std::vector<std::string> items_;
};

}  // namespace zuv::tui
