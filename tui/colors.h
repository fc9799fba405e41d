// The sixteen colours of the classic text screen and attribute bytes made of them: the low
// four bits are the foreground, the next three the background, and the top bit blinking.
#pragma once

#include <cstdint>

namespace zuv::tui {

enum TColor : std::uint8_t {
  Black = 0,
  Blue,
  Green,
  Cyan,
  Red,
  Magenta,
  Brown,
  LightGray,
  DarkGray,
  LightBlue,
  LightGreen,
  LightCyan,
  LightRed,
  LightMagenta,
  Yellow,
  White,
};

// Added to a foreground colour (or set in an attribute) to make the text blink.
constexpr std::uint8_t Blink = 0x80;

using TAttr = std::uint8_t;

constexpr TAttr makeAttr(std::uint8_t fg, std::uint8_t bg) {
  return static_cast<TAttr>(((bg & 0x07) << 4) | (fg & 0x0F) | (fg & Blink));
}
constexpr std::uint8_t attrFg(TAttr a) {
  return a & 0x0F;
}
constexpr std::uint8_t attrBg(TAttr a) {
  return (a >> 4) & 0x07;
}
constexpr bool attrBlink(TAttr a) {
  return (a & Blink) != 0;
}

}  // namespace zuv::tui
