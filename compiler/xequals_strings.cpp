// String data: the text of a string literal as the operand of a "db" directive. "|" starts
// an escape: "|0" a zero byte, "|n" a line feed, "||" one "|"; the bytes close the quoted run,
// stand as numbers and open a new run. Used by global and local declarations and by string
// constants.
//
// Reads nothing but its argument; records error 121 for a malformed escape.
#include <array>

#include "compiler/translator.h"

namespace zuv {

namespace {

struct Escape {
  char letter;                 // the character after "|"
  std::string_view replacement;  // what stands for the pair in the operand
};
constexpr std::array<Escape, 3> kEscapes{{
    {'0', "\",0,\""},
    {'n', "\",10,\""},
    {'|', "|"},
}};

// "|0" as formatstring writes it: the zero byte that ends string data.
constexpr std::string_view kZeroByte = "\",0,\"";

}  // namespace

bool Translator::formatEscapes(const std::string& text, std::string& data) {
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '|') {
      data += text[i];
      continue;
    }
    const Escape* escape = nullptr;
    if (i + 1 < text.size()) {
      for (const Escape& e : kEscapes) {
        if (e.letter == text[i + 1]) escape = &e;
      }
    }
    if (!escape) {
      SetError(msg::kInvalidVectorDecl, kErrInvalidVectorDecl);
      return false;
    }
    data += escape->replacement;
    ++i;
  }
  return true;
}

std::string Translator::formatstring(const std::string& text) {
  std::string data;
  formatEscapes(text, data);
  return data;
}

std::string Translator::formatstringz(const std::string& text) {
  // The text is checked on its own, so that a lone "|" at its end cannot pair with the "|"
  // of the appended zero byte and swallow it.
  std::string data;
  if (formatEscapes(text, data)) data += kZeroByte;
  return data;
}

}  // namespace zuv
