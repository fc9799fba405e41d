/*
 * Decodes UTF-8 into code points and encodes them again, and measures texts on that basis, one
 * column to each code point. Decoding never fails: what cannot be read is replaced and the scan
 * goes on.
 */
#include "tui/utf8.h"

#include <cctype>

namespace zuv::tui {

std::u32string fromUtf8(std::string_view s) {
  std::u32string out;
  out.reserve(s.size());
  size_t i = 0;
  while (i < s.size()) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    // The lead byte's top bits tell how many bytes follow: 0xE2 shifted right by 4 is 14, so two.
    // A stray continuation byte matches nothing and gives -1.
    int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
    if (extra == 0) {
      out.push_back(c);
      ++i;
      continue;
    }
    // A sequence cut off by the end of the text is rejected before its missing bytes are read.
    bool ok = extra > 0 && i + static_cast<size_t>(extra) < s.size();
    // The mask keeps the lead byte's payload bits, 0x0F for two extra bytes. E2 82 AC thus gives
    // 2, then 0x82, then 0x20AC.
    char32_t cp = ok ? (c & (0x3F >> extra)) : 0;
    for (int k = 1; ok && k <= extra; ++k) {
      unsigned char cc = static_cast<unsigned char>(s[i + k]);
      if ((cc >> 6) != 2)
        ok = false;
      else
        cp = (cp << 6) | (cc & 0x3F);
    }
    if (!ok) {
      out.push_back(U'\uFFFD');
      // Only one byte is skipped, so a valid character right after a broken one is still found.
      ++i;
      continue;
    }
    out.push_back(cp);
    i += extra + 1;
  }
  return out;
}

void appendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    // The lead byte takes the bits above the low six: U+00E9 becomes C3 A9.
    out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (c >> 12)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (c >> 18)));
    out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

std::string toUtf8(std::u32string_view s) {
  std::string out;
  out.reserve(s.size());
  for (char32_t c : s) appendUtf8(out, c);
  return out;
}

int textWidth(std::string_view s) {
  return static_cast<int>(fromUtf8(s).size());
}

int cstrLen(std::string_view s) {
  int n = 0;
  for (char32_t c : fromUtf8(s))
    if (c != U'~') ++n;
  return n;
}

char hotKey(std::string_view s) {
  // Searching bytes is enough, as "~" is ASCII and cannot occur inside a longer UTF-8 sequence.
  auto p = s.find('~');
  if (p == std::string_view::npos || p + 1 >= s.size()) return 0;
  // The cast matters because toupper() is undefined for negative char values.
  return static_cast<char>(std::toupper(static_cast<unsigned char>(s[p + 1])));
}

}  // namespace zuv::tui
