// UTF-8 conversion for the screen: the framework keeps texts as UTF-8 strings and cells as
// code points. Malformed bytes become U+FFFD, so nothing a file holds can stop a draw.
#pragma once

#include <string>
#include <string_view>

namespace zuv::tui {

std::u32string fromUtf8(std::string_view s);
std::string toUtf8(std::u32string_view s);
void appendUtf8(std::string& out, char32_t c);
// Number of code points (screen columns) a UTF-8 text takes.
int textWidth(std::string_view s);

// Width of a text with "~" markers, which are not shown.
int cstrLen(std::string_view s);
// The character after the first "~", upper-cased; 0 when there is none.
char hotKey(std::string_view s);

}  // namespace zuv::tui
