/*
 * Converts key codes to readable names and back, with the named keys looked up in the same table
 * both ways. keyName tells the kinds of code apart by their numeric ranges; keyFromName strips
 * modifier prefixes and builds the code again with the helpers from the header.
 */
#include "tui/keys.h"

#include <cctype>

namespace zuv::tui {

namespace {

struct NamedKey {
  const char* name;
  TKeyCode key;
};

// Named keys without modifiers; modifiers are spelled as "Shift+", "Ctrl+" and "Alt+".
constexpr NamedKey kNames[] = {
    {"Enter", skEnter}, {"Tab", skTab},   {"Esc", skEsc},   {"Backspace", skBack}, {"Ins", skIns},
    {"Del", skDel},     {"Home", skHome}, {"End", skEnd},   {"PgUp", skPgUp},      {"PgDn", skPgDn},
    {"Up", skUp},       {"Down", skDown}, {"Left", skLeft}, {"Right", skRight},    {"F1", skF1},
    {"F2", skF2},       {"F3", skF3},     {"F4", skF4},     {"F5", skF5},          {"F6", skF6},
    {"F7", skF7},       {"F8", skF8},     {"F9", skF9},     {"F10", skF10},        {"F11", skF11},
    {"F12", skF12},
};

}  // namespace

// altKey keeps letters in lower case, so 0x0878 gives 'X' here; the range test turns away named
// keys and kbOtherChar.
char getAltChar(TKeyCode key) {
  if (key < kbAltBase || key >= kbAltBase + 0x80) return 0;
  return static_cast<char>(std::toupper(static_cast<int>(key - kbAltBase)));
}

TKeyCode getAltCode(char c) {
  return altKey(c);
}

std::string keyName(TKeyCode key) {
  // The span of 0x800 covers all three modifier bits plus the key number. 0x1225 has kbCtrlMod and
  // number 0x25, which is skF5, so it reads "Ctrl+F5".
  if (key >= kbSpecial && key < kbSpecial + 0x800) {
    std::string s;
    if (key & kbCtrlMod) s += "Ctrl+";
    if (key & kbAltMod) s += "Alt+";
    if (key & kbShiftMod) s += "Shift+";
    for (const auto& n : kNames)
      if (n.key == (key & 0xFF)) return s + n.name;
    return s + "?";
  }
  if (char c = getAltChar(key)) return std::string("Alt+") + c;
  if (key >= 1 && key <= 26) return std::string("Ctrl+") + static_cast<char>('A' + key - 1);
  if (key >= 32 && key < 127) return std::string(1, static_cast<char>(key));
  return "";
}

TKeyCode keyFromName(const std::string& name) {
  TKeyCode mods = 0;
  std::string rest = name;
  // Prefixes are accepted in any order, whereas keyName writes them as Ctrl, Alt, Shift.
  for (;;) {
    if (rest.rfind("Shift+", 0) == 0)
      mods |= kbShiftMod, rest = rest.substr(6);
    else if (rest.rfind("Ctrl+", 0) == 0)
      mods |= kbCtrlMod, rest = rest.substr(5);
    else if (rest.rfind("Alt+", 0) == 0)
      mods |= kbAltMod, rest = rest.substr(4);
    else
      break;
  }
  for (const auto& n : kNames)
    if (rest == n.name) return special(n.key, mods);
  if (rest.size() == 1) {
    char c = rest[0];
    // A single character takes Alt alone, Ctrl alone or nothing, so "Shift+A" and "Ctrl+Alt+A" end
    // as kbNoKey.
    if (mods == kbAltMod) return altKey(c);
    if (mods == kbCtrlMod && std::isalpha(static_cast<unsigned char>(c))) return ctrlKey(c);
    if (mods == 0) return static_cast<TKeyCode>(static_cast<unsigned char>(c));
  }
  return kbNoKey;
}

}  // namespace zuv::tui
