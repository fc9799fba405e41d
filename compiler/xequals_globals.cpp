// Global variables: a declaration outside every function body becomes a public label in the
// data segment with exactly one data line, initialised by the assembler. Imported globals
// (`_import TYPE NAME ;`) are only entered: the end checks declare them external.
//
// Reads Code and the symbol tables; appends to VarList, opens the data segment and writes
// the public and data lines.
#include <cstdint>

#include "compiler/translator.h"

namespace zuv {

namespace {

// The data directive for a size in bytes: db, dw, dd, dq, dt for 1, 2, 4, 8, 10; none for
// any other size.
std::string_view directiveFor(const std::string& bytes) {
  // The type table's sizes are told by their length and first character.
  if (bytes.size() == 1) {
    switch (bytes[0]) {
      case '1':
        return "db";
      case '2':
        return "dw";
      case '4':
        return "dd";
      case '8':
        return "dq";
      default:
        break;
    }
  } else if (textIs(bytes, "10")) {
    return "dt";
  }
  return "";
}

// The empty text, for the kind of a plain global.
const std::string kNoText;

// The kind isnameallowed is asked about, made once rather than per declaration.
const std::string kVarKind = "var";

// The operand of a global: its name after "_". A short name's is made in place, for the
// entry to copy once; a longer one's in a string.
class GlobalOperand {
 public:
  explicit GlobalOperand(const std::string& name) {
    if (name.size() < sizeof short_) {
      short_[0] = '_';
      copyShort(short_ + 1, name.data(), name.size());
      text_ = std::string_view(short_, name.size() + 1);
    } else {
      long_.reserve(name.size() + 1);
      long_.push_back('_');
      long_.append(name);
      text_ = long_;
    }
  }
  GlobalOperand(const GlobalOperand&) = delete;
  GlobalOperand& operator=(const GlobalOperand&) = delete;
  operator std::string_view() const { return text_; }

 private:
  char short_[16];
  std::string long_;
  std::string_view text_;
};

// The largest array count a 16-bit signed count can hold.
constexpr std::int64_t kMaxCount = 32767;

// Reads the digits of an integer literal in its radix; values beyond the 16-bit range stop
// growing at kMaxCount + 1 so that no count ever wraps.
std::int64_t literalValue(const std::string& text, int radix) {
  size_t i = 0;
  bool negative = false;
  if (!text.empty() && text[0] == '-') {
    negative = true;
    i = 1;
  }
  const size_t end = radix == 10 ? text.size() : text.size() - 1;  // the "h" or "b"
  std::int64_t value = 0;
  for (; i < end; ++i) {
    const char c = text[i];
    const int digit = c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10;
    value = value * radix + digit;
    if (value > kMaxCount) value = kMaxCount + 1;
  }
  return negative ? -value : value;
}

}  // namespace

std::int64_t Translator::arrayCount(int n) {
  const std::string& count = Codeat(n);
  // A constant's value is its operand's text after the last "@" (a name may contain one),
  // "M" standing for "-".
  std::string text = count;
  const definevar* const entry = visiblevar(count);
  const bool constant = isvar(count, entry) && isdeclasdefine(count);
  if (constant) {
    text = varoperatOf(entry);
    text.erase(0, text.rfind('@') + 1);
    if (!text.empty() && text[0] == 'M') text[0] = '-';
  }
  if (!(constant ? isnum(text) : isdec(text))) {
    SetError(msg::kUnknownSymbol + quoted(count), kErrUnknownSymbol);
    return 0;
  }
  const std::int64_t value = integerValue(text);
  if (value < 1) {
    SetError(msg::kValueBigger, kErrValueNotPositive);
    return 0;
  }
  if (value > kMaxCount) {
    SetError(msg::kInvalidVectorDecl, kErrInvalidVectorDecl);
    return 0;
  }
  return value;
}

std::int64_t Translator::integerValue(const std::string& text) const {
  if (isdec(text)) return literalValue(text, 10);
  if (ishex(text)) return literalValue(text, 16);
  return literalValue(text, 2);
}

bool Translator::globalNameFree(const std::string& name) {
  if (!isnameallowed(name, kVarKind)) {
    SetError(msg::kInvalidSymbolName + quoted(name), kErrInvalidSymbol);
    return false;
  }
  // At program level isvar sees every entry so far, the locals and parameters of all
  // functions included.
  if (isvar(name) || isfunc_eo(name)) {
    SetError(msg::kDuplicate + quoted(name), kErrDuplicate);
    return false;
  }
  return true;
}

// TYPE NAME ... ;   outside every function body
void Translator::Static_vars() {
  const std::string& type = Codeat(0);
  if (textIs(type, "_import")) {
    importedGlobal();
    return;
  }
  // "none" and the function qualifiers have no size: no global can be declared with them.
  const definetype* const t = typeEntry(type);
  if (!t) {
    SetError(msg::kUnknownType + quoted(type), kErrUnknownType);
    return;
  }
  DATA_();
  const std::string& bytes = typebyteOf(*t);
  const std::string& name = Codeat(1);
  if (!globalNameFree(name)) return;
  // The directive is a fixed text: the size text itself goes to the entry, and the type's
  // shared name (the same text), so the entry finds neither again.
  const std::string_view directive = directiveFor(bytes);
  VarList.emplace_back(SharedText(), t->_shared, std::string_view(name),
                       std::string_view(GlobalOperand(name)), std::string_view(),
                       SharedText(bytes));
  // public _NAME   and   _NAME DIRECTIVE VALUE, whose value the initialisation writes
  asmwriteline("public _", name);
  asmwriteparts("_", name, " ", directive, " ");
  if (!flag_equal) {
    globalUninitialised();
  } else if (textIs(type, "int") || textIs(type, "lint")) {
    globalInteger();
  } else if (textIs(type, "float") || textIs(type, "dfloat") || textIs(type, "lfloat")) {
    globalFloating();
  } else if (textIs(type, "point")) {
    globalPointer();
  } else if (textIs(type, "char")) {
    globalChar();
  }
}

// _import TYPE NAME ;
void Translator::importedGlobal() {
  const std::string& type = Codeat(1);
  const std::string& name = Codeat(2);
  const definetype* const t = typeEntry(type);
  if (!t) {
    SetError(msg::kUnknownType + quoted(type), kErrUnknownType);
    return;
  }
  if (!codeIs(3, ";") || !globalNameFree(name)) return;
  VarList.emplace_back("_import", t->_shared, name, std::string(GlobalOperand(name)), "",
                       typebyteOf(*t));
  ready = true;
}

// TYPE NAME ;   TYPE NAME [ COUNT ] ;
void Translator::globalUninitialised() {
  if (codeIs(2, ";")) {
    asmwriteln("0");
    ready = true;
    return;
  }
  if (!codeMatches({"", "", "[", "", "]", ";"})) return;
  const std::int64_t value = arrayCount(3);
  if (value == 0) return;
  asmwriteln(std::to_string(value) + " dup(0)");
  ready = true;
}

// An initialiser of an int or lint: an integer literal, or a constant of the same type.
bool Translator::integerInitialiser(const std::string& value, std::string& text) {
  if (isnum(value)) {
    text += value;
    return true;
  }
  const definevar* const entry = visiblevar(value);
  if (!isvar(value, entry) || !isdeclasdefine(value)) {
    SetError(msg::kGeneral, kErrGeneral);
    return false;
  }
  if (vartypeOf(entry) != Codeat(0)) {
    SetError(msg::kTypeMismatch, kErrTypeMismatch);
    return false;
  }
  text += varoperatOf(entry);
  return true;
}

// TYPE NAME [ ] = VALUE , VALUE , ... ;   from token 5, each element through `element`
void Translator::globalElements(bool (Translator::*element)(const std::string&, std::string&)) {
  std::string text;
  for (int i = 5;; i += 2) {
    if (i >= CodeIndex) {
      SetError(msg::kGeneral, kErrGeneral);
      return;
    }
    if (!(this->*element)(Codeat(i), text)) return;
    if (codeIs(i + 1, ";")) break;
    if (!codeIs(i + 1, ",")) {
      SetError(msg::kGeneral, kErrGeneral);
      return;
    }
    text += ",";
  }
  asmwriteln(text);
  ready = true;
}

// The array shape: TYPE NAME [ ] = ...
bool Translator::isGlobalArray() const { return codeMatches({"", "", "[", "]", "="}); }

// int NAME = VALUE ;   int NAME [ ] = VALUE , ... ;   (also lint)
void Translator::globalInteger() {
  // TYPE NAME = VALUE ;   (tokens 0, 1 and 3 may be anything here)
  if (codeIs(2, "=") && codeIs(4, ";")) {
    const std::string& value = Codeat(3);
    if (isnum(value)) {
      // A literal is its own data (integerInitialiser's first case).
      asmwriteln(value);
      ready = true;
      return;
    }
    if (!isvar(value)) return;
    std::string text;
    if (!integerInitialiser(value, text)) return;
    asmwriteln(text);
    ready = true;
  } else if (isGlobalArray()) {
    globalElements(&Translator::integerInitialiser);
  }
}

// A floating initialiser: a floating literal, written as it stands.
bool Translator::floatingInitialiser(const std::string& value, std::string& text) {
  if (!isfloat(value)) {
    SetError(msg::kGeneral, kErrGeneral);
    return false;
  }
  text += value;
  return true;
}

// float NAME = LITERAL ;   float NAME [ ] = LITERAL , ... ;   (also dfloat, lfloat)
void Translator::globalFloating() {
  if (codeMatches({"", "", "=", "", ";"})) {
    if (!isfloat(Codeat(3))) return;
    asmwriteln(Codeat(3));
    ready = true;
  } else if (isGlobalArray()) {
    globalElements(&Translator::floatingInitialiser);
  }
}

// A pointer initialiser SEGMENT:OFFSET in hexadecimal, stored as one double word with the
// segment in the high word.
bool Translator::pointerInitialiser(const std::string& value, std::string& text) {
  const size_t colon = value.find(':');
  if (colon == std::string::npos && value != "," && value != ";") {
    SetError(msg::kInvalidPointerDecl, kErrInvalidPointerDecl);
    return false;
  }
  std::string hex = value;
  if (colon != std::string::npos) hex.erase(colon, 1);
  if (colon == std::string::npos || !ishex(hex)) {
    SetError(msg::kGeneral, kErrGeneral);
    return false;
  }
  text += "0" + hex;
  return true;
}

// point NAME = SEG:OFF ;   point NAME [ ] = SEG:OFF , ... ;
void Translator::globalPointer() {
  if (codeIs(2, "=")) {
    std::string hex = Codeat(3);
    const size_t colon = hex.find(':');
    if (colon == std::string::npos) {
      SetError(msg::kInvalidPointerDecl, kErrInvalidPointerDecl);
      return;
    }
    hex.erase(colon, 1);
    if (!ishex(hex) || !codeIs(4, ";")) return;
    asmwriteln("0" + hex);
    ready = true;
  } else if (isGlobalArray()) {
    globalElements(&Translator::pointerInitialiser);
  }
}

// char NAME = NUMBER ;   char NAME = " C " ;   char NAME [ ] = " TEXT " ;
void Translator::globalChar() {
  if (codeMatches({"", "", "=", "", ";"}) && isnum(Codeat(3))) {
    asmwriteln(Codeat(3));
    ready = true;
  } else if (codeMatches({"", "", "=", "\"", "", "\"", ";"}) && Codeat(4).size() == 1) {
    asmwriteln("\"" + Codeat(4) + "\"");
    ready = true;
  } else if (codeMatches({"", "", "[", "]", "=", "\"", "", "\"", ";"})) {
    const std::string text = formatstringz(Codeat(6));
    if (Error()) return;
    asmwriteln("\"" + text + "\"");
    ready = true;
  }
}

}  // namespace zuv
