// Typing of operations: each operand token is reduced to a class (a type name, "int_num",
// "float_num", or "?" for a nested operation not rewritten yet), and the pair of classes
// gives the type code of the operation, or "Type mismatch". Reads Code and the symbol
// tables; records errors 104, 120, 123.
#include <array>
#include <string_view>

#include "compiler/translator.h"

namespace zuv {

namespace {

constexpr const char* kMismatch = "_";

// Left class, the right classes it accepts (blank-separated), the resulting type code.
struct CombineRow {
  std::string_view left;                 // views: the comparisons test the length first
  std::array<std::string_view, 3> rights;  // an empty view ends the list
  const char* code;
};

// The arithmetic combinations; a row matches when the right class is one of its list.
constexpr std::array<CombineRow, 12> kCombine{{
    {"int_num", {"?", "int_num", ""}, "xi"},
    {"int_num", {"int", "", ""}, "i"},
    {"int_num", {"lint", "", ""}, "xi"},
    {"float_num", {"?", "float_num", ""}, "xf"},
    {"float_num", {"float", "", ""}, "f"},
    {"float_num", {"dfloat", "", ""}, "xf"},
    {"float_num", {"lfloat", "", ""}, "xxf"},
    {"int", {"?", "int_num", "int"}, "i"},
    {"lint", {"?", "int_num", "lint"}, "xi"},
    {"float", {"?", "float_num", "float"}, "f"},
    {"dfloat", {"?", "float_num", "dfloat"}, "xf"},
    {"lfloat", {"?", "float_num", "lfloat"}, "xxf"},
}};

// What comparisons add: characters and pointer constants compare only with their own kind.
constexpr std::array<CombineRow, 2> kCompareExtra{{
    {"char", {"char", "", ""}, "c"},
    {"point", {"point", "", ""}, "p"},
}};

template <size_t N>
const char* combine(const std::array<CombineRow, N>& table, const std::string& left,
                    const std::string& right) {
  for (const CombineRow& row : table) {
    if (left != row.left) continue;
    for (std::string_view r : row.rights) {
      if (!r.empty() && right == r) return row.code;
    }
  }
  return nullptr;
}

}  // namespace

// Steps shared by both classifications once the literal tests are done: variable, pointer
// read `name.type`, function or operation, nested "<". False when none applies; the class
// "_" after recording error 104.
bool Translator::classifyName(const std::string& token, std::string& cls) {
  if (isvar(token)) {
    cls = getvartype(token);
    return true;
  }
  const size_t dot = token.find('.');
  if (dot != std::string::npos) {
    const std::string type = token.substr(dot + 1);
    if (istype(type)) {
      cls = type;
    } else {
      SetError(msg::kUnknownType + quoted(type), kErrUnknownType);
      cls = kMismatch;
    }
    return true;
  }
  if (isfunc_eo(token)) {
    cls = getfuncreturn(token);
    return true;
  }
  if (token == "<") {
    cls = "?";
    return true;
  }
  return false;
}

std::string Translator::classifyArithmetic(int n) {
  return classifyArithmeticToken(Codeat(n), Codeat(0), Codeat(2), Codeat(3));
}

std::string Translator::classifyArithmeticToken(const std::string& token,
                                                const std::string& first,
                                                const std::string& second,
                                                const std::string& third) {
  if (isnum(token)) return "int_num";
  if (isfloat(token)) return "float_num";
  std::string cls;
  if (classifyName(token, cls)) return cls;
  // The loop variable given in a `for` header reads as its declared type.
  if (first == "for" && token == third) return second;
  SetError(msg::kUnknownSymbol + quoted(token), kErrUnknownSymbol);
  return kMismatch;
}

std::string Translator::classifyComparison(int n) {
  const std::string& token = Codeat(n);
  if (token == "\"") {
    // A one-character string literal compares as a char.
    if (Codeat(n + 1).size() == 1 && Codeat(n + 2) == "\"") return "char";
    SetError(msg::kTypeMismatch, kErrTypeMismatch);
    return kMismatch;
  }
  if (isnum(token)) return "int_num";
  if (isfloat(token)) return "float_num";
  const size_t colon = token.find(':');
  if (colon != std::string::npos) {
    // A pointer constant segment:offset.
    std::string joined = token;
    joined.erase(colon, 1);
    if (ishex(joined)) return "point";
    SetError(msg::kUnknownSymbol + quoted(joined), kErrUnknownSymbol);
    return kMismatch;
  }
  std::string cls;
  if (classifyName(token, cls)) return cls;
  SetError(msg::kUnknownSymbol + quoted(token), kErrUnknownSymbol);
  return kMismatch;
}

std::string Translator::get_the_type(int left, int right) {
  return typeOperands(left, right, false);
}

std::string Translator::xget_the_type(int left, int right) {
  return typeOperands(left, right, true);
}

std::string Translator::typeOperands(int left, int right, bool comparison) {
  auto classify = [&](int n) { return comparison ? classifyComparison(n) : classifyArithmetic(n); };
  const std::string l = classify(left);
  if (l == kMismatch) return kMismatch;
  const std::string r = classify(right);
  if (r == kMismatch || Error()) return kMismatch;
  return combineClasses(l, r, comparison);
}

std::string Translator::typeArithmeticTokens(const std::string& left, const std::string& right,
                                             const std::string& first,
                                             const std::string& second,
                                             const std::string& third) {
  const std::string l = classifyArithmeticToken(left, first, second, third);
  if (l == kMismatch) return kMismatch;
  const std::string r = classifyArithmeticToken(right, first, second, third);
  if (r == kMismatch || Error()) return kMismatch;
  return combineClasses(l, r, false);
}

std::string Translator::combineClasses(const std::string& l, const std::string& r,
                                       bool comparison) {
  if (const char* code = combine(kCombine, l, r)) return code;
  if (comparison) {
    if (const char* code = combine(kCompareExtra, l, r)) return code;
  }
  SetError(msg::kTypeMismatch, kErrTypeMismatch);
  return kMismatch;
}

}  // namespace zuv
