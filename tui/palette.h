// Palettes: a view draws with colour numbers; each owner's palette maps the number to an
// entry of its own owner's palette, and the application's palette gives the attribute.
// The layouts below are what the views of this framework agree on.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "tui/colors.h"

namespace zuv::tui {

class TPalette {
 public:
  TPalette() = default;
  TPalette(std::initializer_list<std::uint8_t> entries) : data_(entries) {}
  explicit TPalette(std::vector<std::uint8_t> entries) : data_(std::move(entries)) {}
  int size() const { return static_cast<int>(data_.size()); }
  bool empty() const { return data_.empty(); }
  // Colour numbers are 1-based.
  std::uint8_t operator[](int index) const { return data_[index - 1]; }
  std::uint8_t& at(int index) { return data_[index - 1]; }

 private:
  std::vector<std::uint8_t> data_;
};

// Entries of the application palette:
//   1        desktop background
//   2..7     menus and status line: normal, disabled, shortcut, selected, selected disabled,
//            selected shortcut
//   8..15    blue windows, 16..23 cyan windows, 24..31 gray windows (8 each, see below)
//   32..63   dialogs (32 entries, see below)
// Window palette (8): 1 frame passive, 2 frame active, 3 frame icons, 4 scroll bar page,
//   5 scroll bar controls, 6 scroller normal text, 7 scroller selected text, 8 reserved.
// Dialog palette (32): 1 frame passive, 2 frame active, 3 frame icons, 4 scroll bar page,
//   5 scroll bar controls, 6 static text, 7 label normal, 8 label selected, 9 label shortcut,
//   10 button normal, 11 button default, 12 button selected, 13 button disabled,
//   14 button shortcut, 15 button shadow, 16 cluster normal, 17 cluster selected,
//   18 cluster shortcut, 19 input line normal, 20 input line selected, 21 input line arrows,
//   22 history button, 23 history sides, 24 history bar page, 25 history bar icons,
//   26 list normal, 27 list focused, 28 list selected, 29 list divider, 30 information pane,
//   31 cluster disabled, 32 reserved.
enum : int { kAppBlueWindow = 8, kAppCyanWindow = 16, kAppGrayWindow = 24, kAppDialog = 32 };

const TPalette& appColorPalette();
// The attribute shown for a colour number no palette can map.
constexpr TAttr kErrorAttr = 0xCF;

}  // namespace zuv::tui
