// The characters of the classic PC text screen (code page 437) as the Unicode characters
// that show them, for views that display character codes 0..255.
#pragma once

#include <cstdint>

namespace zuv::tui {

char32_t cp437ToUnicode(std::uint8_t code);

}  // namespace zuv::tui
