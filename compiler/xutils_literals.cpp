// Numeric literals and the floating constants of the data segment. The recognisers decide
// from a token's text alone whether it is a number; a floating literal gets a label formed
// from its text and one entry in FloatList per label, found again through the pool's hash
// index of the labels. Reads and writes FloatList only.
#include <algorithm>
#include <array>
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
  // One pass: every character one of "-", ".", a digit, "E", and one "." at least. A single
  // character never is one ("." alone is not), and the text does not start with "E". Each
  // character is classed by a table: 0 not allowed, 1 allowed, 3 the ".".
  static constexpr std::array<unsigned char, 256> kClass = [] {
    std::array<unsigned char, 256> c{};
    for (char d = '0'; d <= '9'; ++d) c[static_cast<unsigned char>(d)] = 1;
    c['-'] = 1;
    c['E'] = 1;
    c['.'] = 3;
    return c;
  }();
  if (s.size() < 2 || s.front() == 'E') return false;
  unsigned seen = 0;
  for (const char c : s) {
    const unsigned k = kClass[static_cast<unsigned char>(c)];
    if (k == 0) return false;
    seen |= k;
  }
  return seen == 3;
}

namespace {

// The label of a floating literal, as ConvFloat makes it, is written to a buffer with room
// for labelRoom bytes. "_@", the directive, the text without a leading "-" and with its
// first "." as "_$", then "M" for the "-".
size_t labelRoom(std::string_view text, std::string_view directive) {
  return 2 + directive.size() + text.size() + 1;
}

// Writes the label to `out`; gives its end. The text, a few characters, is copied in one
// pass a character at a time: no library call, and no vector code to set up.
char* writeLabel(char* out, std::string_view text, std::string_view directive) {
  const bool negative = !text.empty() && text.front() == '-';
  if (negative) text.remove_prefix(1);
  out[0] = '_';
  out[1] = '@';
  out += 2;
  copyShort(out, directive.data(), directive.size());
  out += directive.size();
  bool dot = false;
  for (const char c : text) {
    if (c == '.' && !dot) {
      dot = true;
      out[0] = '_';
      out[1] = '$';
      out += 2;
    } else {
      *out++ = c;
    }
  }
  if (negative) *out++ = 'M';
  return out;
}

// Labels are short: most are made in a buffer on the stack.
constexpr size_t kLabelBuffer = 64;

}  // namespace

std::string Translator::ConvFloat(const std::string& text, const std::string& directive) {
  if (labelRoom(text, directive) <= kLabelBuffer) {
    char buffer[kLabelBuffer];
    return std::string(buffer, writeLabel(buffer, text, directive));
  }
  std::string label(labelRoom(text, directive), '\0');
  label.resize(static_cast<size_t>(writeLabel(label.data(), text, directive) - label.data()));
  return label;
}

void Translator::FloatPool::push_back(FloatItem_&& item) {
  const std::uint64_t h = symtab_detail::textHash(item._name);
  // A label that occurs twice keeps its first position.
  const bool known = slotOf(h, item._name) != nullptr;
  items_.push_back(std::move(item));
  if (!known) {
    const auto at = static_cast<std::uint32_t>(items_.size() - 1);
    index_.add(h, symtab_detail::NumberSlot{0, at});
    if (!items_[at]._name.empty()) recent_[recentKey(items_[at]._name)] = at + 1;
  }
}

void Translator::FloatPool::clear() {
  items_.clear();
  index_.clear();
  recent_.fill(0);
  literals_.fill(0);
}

size_t Translator::FloatPool::find(std::string_view label) const {
  if (label.empty()) {
    const symtab_detail::NumberSlot* const slot = slotOf(symtab_detail::textHash(label.data(), 0), label);
    return slot ? slot->at : items_.size();
  }
  // Only first positions go into recent_ and the pool is emptied only with it, so an entry
  // there under the label is the answer.
  std::uint32_t& recent = recent_[recentKey(label)];
  if (recent != 0 && labelled(recent - 1, label)) return recent - 1;
  const symtab_detail::NumberSlot* const slot =
      slotOf(symtab_detail::textHash(label.data(), label.size()), label);
  if (!slot) return items_.size();
  recent = slot->at + 1;
  return slot->at;
}

const symtab_detail::NumberSlot* Translator::FloatPool::slotOf(std::uint64_t h,
                                                               std::string_view label) const {
  return index_.find(h, [&](const symtab_detail::NumberSlot& s) { return labelled(s.at, label); });
}

void Translator::Definefloat(const std::string& directive, const std::string& text) {
  // The label is looked up from a buffer: a string is made only for a new entry.
  if (labelRoom(text, directive) > kLabelBuffer) {
    Definefloat(directive, text, ConvFloat(text, directive));
    return;
  }
  char buffer[kLabelBuffer];
  const char* const end = writeLabel(buffer, text, directive);
  const std::string_view label(buffer, static_cast<size_t>(end - buffer));
  if (FloatList.find(label) != FloatList.size()) return;
  FloatList.push_back(FloatItem_{std::string(label), directive, text});
}

std::string_view Translator::pooledFloat(const std::string& directive, const std::string& text) {
  // A program uses few literals again and again: one met lately is found by its text,
  // without making its label.
  if (const size_t at = FloatList.recentLiteral(directive, text); at != FloatList.size()) {
    return FloatList[at]._name;
  }
  // As Definefloat: the label is made in a buffer, and the answer is the entry's own copy.
  size_t at;
  if (labelRoom(text, directive) > kLabelBuffer) {
    const std::string label = ConvFloat(text, directive);
    Definefloat(directive, text, label);
    at = FloatList.find(label);
  } else {
    char buffer[kLabelBuffer];
    const char* const end = writeLabel(buffer, text, directive);
    const std::string_view label(buffer, static_cast<size_t>(end - buffer));
    at = FloatList.find(label);
    if (at == FloatList.size()) {
      FloatList.push_back(FloatItem_{std::string(label), directive, text});
    }
  }
  FloatList.keepLiteral(directive, text, at);
  return FloatList[at]._name;
}

void Translator::Definefloat(const std::string& directive, const std::string& text,
                             const std::string& label) {
  // One hash lookup instead of a scan of the pool: linear time in the number of constants.
  if (FloatList.find(label) != FloatList.size()) return;
  FloatList.push_back(FloatItem_{label, directive, text});
}

}  // namespace zuv
