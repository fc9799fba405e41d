// Key codes of keyboard events. A printable ASCII character is its own code; Ctrl+letter is
// the control character (Ctrl+L is 12); Alt+character is kbAltBase plus the lower-case
// character; named keys (function keys, arrows, editing keys) are kbSpecial plus the key's
// number plus modifier bits. No key produces codes from 0x2000 up, so items may carry such
// codes (9998, 9999) as pseudo keys that only a lookup finds.
#pragma once

#include <cstdint>
#include <string>

namespace zuv::tui {

using TKeyCode = std::uint32_t;

constexpr TKeyCode kbNoKey = 0;
constexpr TKeyCode kbAltBase = 0x0800;
constexpr TKeyCode kbSpecial = 0x1000;
constexpr TKeyCode kbShiftMod = 0x0100;
constexpr TKeyCode kbCtrlMod = 0x0200;
constexpr TKeyCode kbAltMod = 0x0400;
// A non-ASCII character: the code point is in the event's charCode.
constexpr TKeyCode kbOtherChar = 0x0F00;

enum SpecialKey : TKeyCode {
  skEnter = 1,
  skTab,
  skEsc,
  skBack,
  skIns,
  skDel,
  skHome,
  skEnd,
  skPgUp,
  skPgDn,
  skUp,
  skDown,
  skLeft,
  skRight,
  skF1 = 0x21,
  skF2,
  skF3,
  skF4,
  skF5,
  skF6,
  skF7,
  skF8,
  skF9,
  skF10,
  skF11,
  skF12,
};

constexpr TKeyCode special(TKeyCode key, TKeyCode mods = 0) {
  return kbSpecial | mods | key;
}
constexpr TKeyCode altKey(char c) {
  return kbAltBase | static_cast<TKeyCode>((c >= 'A' && c <= 'Z') ? c - 'A' + 'a' : c);
}
constexpr TKeyCode ctrlKey(char c) {
  return static_cast<TKeyCode>((c >= 'a' && c <= 'z') ? c - 'a' + 1 : c - 'A' + 1);
}
constexpr TKeyCode fKey(int n, TKeyCode mods = 0) {
  return special(skF1 + n - 1, mods);
}

constexpr TKeyCode kbEnter = special(skEnter), kbTab = special(skTab), kbEsc = special(skEsc),
                   kbBack = special(skBack), kbIns = special(skIns), kbDel = special(skDel),
                   kbHome = special(skHome), kbEnd = special(skEnd), kbPgUp = special(skPgUp),
                   kbPgDn = special(skPgDn), kbUp = special(skUp), kbDown = special(skDown),
                   kbLeft = special(skLeft), kbRight = special(skRight);
constexpr TKeyCode kbShiftTab = special(skTab, kbShiftMod);
constexpr TKeyCode kbF1 = fKey(1), kbF2 = fKey(2), kbF3 = fKey(3), kbF4 = fKey(4), kbF5 = fKey(5),
                   kbF6 = fKey(6), kbF7 = fKey(7), kbF8 = fKey(8), kbF9 = fKey(9), kbF10 = fKey(10);
constexpr TKeyCode kbShiftF6 = fKey(6, kbShiftMod), kbCtrlF5 = fKey(5, kbCtrlMod),
                   kbCtrlF8 = fKey(8, kbCtrlMod), kbCtrlF9 = fKey(9, kbCtrlMod),
                   kbCtrlF10 = fKey(10, kbCtrlMod), kbAltF3 = fKey(3, kbAltMod),
                   kbAltF9 = fKey(9, kbAltMod);
constexpr TKeyCode kbAltBack = special(skBack, kbAltMod), kbShiftDel = special(skDel, kbShiftMod),
                   kbShiftIns = special(skIns, kbShiftMod), kbCtrlIns = special(skIns, kbCtrlMod),
                   kbCtrlDel = special(skDel, kbCtrlMod);
constexpr TKeyCode kbAltX = altKey('x'), kbCtrlL = ctrlKey('L'), kbCtrlY = ctrlKey('Y');

// The character of an Alt+character code, upper-cased; 0 for other codes.
char getAltChar(TKeyCode key);
// The code of Alt+character for a hot-key letter.
TKeyCode getAltCode(char c);

// Names as key scripts and menus write them: "F9", "Alt+X", "Ctrl+F5", "Shift+Del", "Enter".
std::string keyName(TKeyCode key);
// The inverse of keyName; kbNoKey for an unknown name.
TKeyCode keyFromName(const std::string& name);

}  // namespace zuv::tui
