// Numeric literals and the floating constants of the data segment. The recognisers decide
// from a token's text alone whether it is a number; a floating literal gets a label formed
// from its text and one entry in FloatList per label, found again through a hash index of
// the labels. Reads and writes FloatList and its index only.
#include <algorithm>
#include <cstdint>

#include "compiler/translator.h"

namespace zuv {

namespace {

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

bool isHexDigit(char c) {
  return isDigit(c) || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

}  // namespace

bool Translator::ishex(std::string_view s) {
  if (s.size() < 2 || !isDigit(s.front()) || s.back() != 'h') return false;
  const std::string_view digits = s.substr(0, s.size() - 1);
  if (!std::all_of(digits.begin(), digits.end(), isHexDigit)) return false;
  // Leading zeros do not count against the 32-bit limit.
  const size_t first = digits.find_first_not_of('0');
  return first == std::string_view::npos || digits.size() - first <= 8;
}

bool Translator::isbin(std::string_view s) {
  if (!s.empty() && s.front() == '-') s.remove_prefix(1);
  if (s.size() < 2 || s.back() != 'b') return false;
  return std::all_of(s.begin(), s.end() - 1, [](char c) { return c == '0' || c == '1'; });
}

bool Translator::numberText(std::string_view s) {
  if (isdec(s)) return true;  // also the empty text: s has a last character below
  // A hexadecimal literal ends in "h", a binary one in "b": the last character leaves one
  // candidate at most.
  switch (s.back()) {
    case 'h': return ishex(s);
    case 'b': return isbin(s);
    default: return false;
  }
}

bool Translator::floatText(std::string_view s) {
  // One pass: every character one of "-", ".", a digit, "E" (a bit each in a mask over the
  // range "-".."E"), and one "." at least. A single character never is one ("." alone is
  // not), and the text does not start with "E".
  if (s.size() < 2 || s.front() == 'E') return false;
  constexpr std::uint32_t kAllowed = 1u << ('-' - '-') | 1u << ('.' - '-') |
                                     0x3FFu << ('0' - '-') | 1u << ('E' - '-');
  bool dot = false;
  for (const char c : s) {
    const unsigned at = static_cast<unsigned char>(c) - unsigned{'-'};
    if (at > unsigned{'E' - '-'} || !(kAllowed >> at & 1u)) return false;
    dot |= c == '.';
  }
  return dot;
}

std::string Translator::ConvFloat(const std::string& text, const std::string& directive) {
  // "_@", the directive, the text without a leading "-" and with its first "." as "_$",
  // then "M" for the "-": put together in a buffer on the stack, then made a string at once
  // (labels are short; a longer one is built in the string itself).
  const bool negative = !text.empty() && text.front() == '-';
  const std::string_view digits = std::string_view(text).substr(negative ? 1 : 0);
  const auto dotAt = std::find(digits.begin(), digits.end(), '.');
  const bool dot = dotAt != digits.end();
  const size_t length = 2 + directive.size() + digits.size() + (dot ? 1 : 0) + (negative ? 1 : 0);
  auto fill = [&](char* out) {
    *out++ = '_';
    *out++ = '@';
    out = std::copy(directive.begin(), directive.end(), out);
    out = std::copy(digits.begin(), dotAt, out);
    if (dot) {
      *out++ = '_';
      *out++ = '$';
      out = std::copy(dotAt + 1, digits.end(), out);
    }
    if (negative) *out++ = 'M';
  };
  char buffer[64];
  if (length <= sizeof buffer) {
    fill(buffer);
    return std::string(buffer, length);
  }
  std::string label(length, '\0');
  fill(label.data());
  return label;
}

void Translator::indexFloats() {
  // The pool only grows; should it ever have been emptied, the index starts over.
  if (floatIndexed_ > FloatList.size()) {
    floatIndex_.clear();
    floatIndexed_ = 0;
  }
  // try_emplace keeps the first position of a label that occurs twice.
  for (; floatIndexed_ < FloatList.size(); ++floatIndexed_) {
    floatIndex_.try_emplace(FloatList[floatIndexed_]._name, floatIndexed_);
  }
}

size_t Translator::floatEntry(const std::string& label) {
  if (floatIndexed_ != FloatList.size()) indexFloats();  // only when the pool changed
  const auto found = floatIndex_.find(label);
  return found == floatIndex_.end() ? FloatList.size() : found->second;
}

void Translator::Definefloat(const std::string& directive, const std::string& text) {
  Definefloat(directive, text, ConvFloat(text, directive));
}

void Translator::Definefloat(const std::string& directive, const std::string& text,
                             const std::string& label) {
  // One hash lookup instead of a scan of the pool: linear time in the number of constants.
  // The index is complete after indexFloats, so a label it does not hold yet is new.
  if (floatIndexed_ != FloatList.size()) indexFloats();  // only when the pool changed
  if (!floatIndex_.try_emplace(label, FloatList.size()).second) return;
  FloatList.push_back(FloatItem_{label, directive, text});
  ++floatIndexed_;
}

}  // namespace zuv
