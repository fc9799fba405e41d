// Typing of operations: each operand token is reduced to a class (a type name, "int_num",
// "float_num", or "?" for a nested operation not rewritten yet), and the pair of classes
// gives the type code of the operation, or "Type mismatch". Reads Code and the symbol
// tables; records errors 104, 120, 123.
#include <array>
#include <string_view>

#include "compiler/translator.h"

namespace zuv {

namespace {

constexpr std::string_view kMismatchCode = "_";

bool isMismatch(const std::string& c) { return c.size() == 1 && c[0] == '_'; }

// Left class, the right classes it accepts, the resulting type code.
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

// The operand classes the tables name; a class's place in this list is its index in the
// code tables below.
constexpr std::array<std::string_view, 10> kClasses{
    "?", "int_num", "float_num", "int", "lint", "float", "dfloat", "lfloat", "char", "point"};

constexpr int classIndexOf(std::string_view c) {
  for (size_t i = 0; i < kClasses.size(); ++i) {
    if (kClasses[i] == c) return static_cast<int>(i);
  }
  return -1;
}

// The index of the class, or -1 for a class no table names (an unknown type, "none", ...):
// the length and the first character pick the one name of kClasses it can be.
constexpr int classIndex(std::string_view c) {
  // Constants, so that the searches of the list are made when compiling.
  constexpr int kQuery = classIndexOf("?"), kInt = classIndexOf("int");
  constexpr int kLint = classIndexOf("lint"), kCharType = classIndexOf("char");
  constexpr int kFloat = classIndexOf("float"), kPointType = classIndexOf("point");
  constexpr int kDfloat = classIndexOf("dfloat"), kLfloat = classIndexOf("lfloat");
  constexpr int kIntLiteral = classIndexOf("int_num"), kFloatLiteral = classIndexOf("float_num");
  // Within a case the length is known: each comparison is one of fixed size.
  auto is = [&](std::string_view name, int at) { return c == name ? at : -1; };
  switch (c.size()) {
    case 1: return is("?", kQuery);
    case 3: return is("int", kInt);
    case 4: return c[0] == 'l' ? is("lint", kLint) : is("char", kCharType);
    case 5: return c[0] == 'f' ? is("float", kFloat) : is("point", kPointType);
    case 6: return c[0] == 'd' ? is("dfloat", kDfloat) : is("lfloat", kLfloat);
    case 7: return is("int_num", kIntLiteral);
    case 9: return is("float_num", kFloatLiteral);
    default: return -1;
  }
}

// The pick above finds every class of the list, and nothing for texts next to them.
constexpr bool classIndexAgrees() {
  for (size_t i = 0; i < kClasses.size(); ++i) {
    if (classIndex(kClasses[i]) != static_cast<int>(i)) return false;
  }
  for (std::string_view other : {"", "_", "none", "inta", "lnt", "lfloa", "dfloat_", "xfloat",
                                 "float_nu", "int_nux", "Float", "pointer"}) {
    if (classIndex(other) != classIndexOf(other)) return false;
  }
  return true;
}
static_assert(classIndexAgrees());

// A table of rows as a lookup by class indices: the code of the first row that matches
// each pair, empty where none does.
using CodeTable = std::array<std::array<std::string_view, kClasses.size()>, kClasses.size()>;

template <size_t N>
constexpr CodeTable codeTable(const std::array<CombineRow, N>& table) {
  CodeTable codes{};
  for (const CombineRow& row : table) {
    const int l = classIndexOf(row.left);
    for (std::string_view r : row.rights) {
      if (r.empty()) continue;
      std::string_view& code = codes[l][classIndexOf(r)];
      if (code.empty()) code = row.code;
    }
  }
  return codes;
}

constexpr CodeTable kArithmeticCodes = codeTable(kCombine);
constexpr CodeTable kCompareExtraCodes = codeTable(kCompareExtra);

// Class indices besides those of kClasses: the class "_" (an operand whose error is
// recorded) and any class no table names.
constexpr int kMismatchClass = -2;
constexpr int kNested = classIndexOf("?");
constexpr int kIntNum = classIndexOf("int_num");
constexpr int kFloatNum = classIndexOf("float_num");
constexpr int kIntClass = classIndexOf("int");
constexpr int kLintClass = classIndexOf("lint");
constexpr int kFloatClass = classIndexOf("float");
constexpr int kDfloatClass = classIndexOf("dfloat");
constexpr int kLfloatClass = classIndexOf("lfloat");
constexpr int kChar = classIndexOf("char");
constexpr int kPoint = classIndexOf("point");

int classOf(const std::string& c) { return isMismatch(c) ? kMismatchClass : classIndex(c); }

// The code of two class indices; empty when no row pairs them.
std::string_view codeOf(int l, int r, bool comparison) {
  if (l < 0 || r < 0) return {};
  if (!kArithmeticCodes[l][r].empty()) return kArithmeticCodes[l][r];
  return comparison ? kCompareExtraCodes[l][r] : std::string_view{};
}

// classOf for a type other than int, out of line.
[[gnu::noinline]] int typeClass(const std::string& type) { return classOf(type); }

// The class of a variable's visible entry: that of its type, "int" for a constant. Inline
// where an entry is at hand: an int, the commonest type, is told by one fixed comparison.
[[gnu::always_inline]] inline int variableClass(const Translator::definevar& v) {
  if (textIs(v._decltype, "const")) return kIntClass;
  const std::string& type = v._type;
  return textIs(type, "int") ? kIntClass : typeClass(type);
}

// The class of an operation's name, what its type code gives (as operationtype reads it),
// read in place: -1 for a token that is no such name.
int operationClass(const std::string& name) {
  const size_t n = name.size();
  if (n < 2 || n > 4) return -1;
  const char op = name[0];
  if (op != '+' && op != '-' && op != '*' && op != '/' && op != '%') return -1;
  const char last = name[n - 1];
  // The code is "i" or "f" behind as many "x" as the length allows: none, one, two.
  for (size_t k = 1; k + 1 < n; ++k) {
    if (name[k] != 'x') return -1;
  }
  if (last == 'i') return n == 2 ? kIntClass : n == 3 ? kLintClass : -1;
  if (last != 'f' || op == '%') return -1;
  return n == 2 ? kFloatClass : n == 3 ? kDfloatClass : kLfloatClass;
}

// The position of the first c of the token, or npos (tokens are short: no library call).
size_t charIn(const std::string& token, char c) {
  for (size_t i = 0; i < token.size(); ++i) {
    if (token[i] == c) return i;
  }
  return std::string::npos;
}

}  // namespace

// The steps after the variable's, shared by both classifications once the literal tests
// are done: pointer read `name.type`, function or operation, nested "<". False when none
// applies; the class index -2 ("_") after recording error 104.
bool Translator::classifyOther(const std::string& token, int& cls) {
  // Without a visible entry (the callers have looked for it), isvar may still find the name
  // at program level, the class then that of the empty type.
  if (isvar(token, nullptr)) {
    cls = classOf(std::string());
    return true;
  }
  const size_t dot = charIn(token, '.');
  if (dot != std::string::npos) {
    const std::string type = token.substr(dot + 1);
    if (istype(type)) {
      cls = classOf(type);
    } else {
      SetError(msg::kUnknownType + quoted(type), kErrUnknownType);
      cls = kMismatchClass;
    }
    return true;
  }
  // A function's class is its return type, an operation's or conversion's the type it
  // yields (what getfuncreturn answers for a name that is no variable), each asked once.
  if (const definefunc* f = FuncList.firstNamed(token)) {
    cls = classOf(f->_return);
    return true;
  }
  // A nested operation's name, the common case here, is read by operationtype, which gives
  // builtintype's answer for every name that starts with an operator character.
  const char c0 = token.c_str()[0];
  if (c0 == '+' || c0 == '-' || c0 == '*' || c0 == '/' || c0 == '%') {
    if (const std::string_view type = operationtype(token); !type.empty()) {
      cls = classIndex(type);
      return true;
    }
  } else if (const std::string& type = builtintype(token); !type.empty()) {
    cls = classOf(type);
    return true;
  }
  if (textIs(token, "<")) {
    cls = kNested;
    return true;
  }
  return false;
}

int Translator::arithmeticClass(const std::string& token, const std::string& first,
                                const std::string& second, const std::string& third) {
  if (isnum(token)) return kIntNum;
  if (isfloat(token)) return kFloatNum;
  // A variable, the common operand, is classified here; the other steps out of line.
  if (const definevar* v = VarList.firstVisible(token, in_func)) return variableClass(*v);
  return otherArithmeticClass(token, first, second, third);
}

int Translator::otherArithmeticClass(const std::string& token, const std::string& first,
                                     const std::string& second, const std::string& third) {
  // A nested operation's name, the common token here, is typed by its code at once when no
  // variable and no function has a name that starts with its operator character: then none
  // of the steps before the operation's own can take it.
  if (!VarList.mayName(token) && !FuncList.mayName(token)) {
    if (const int nested = operationClass(token); nested >= 0) return nested;
  }
  int cls = 0;
  if (classifyOther(token, cls)) return cls;
  // The loop variable given in a `for` header reads as its declared type.
  if (textIs(first, "for") && token == third) return classOf(second);
  SetError(msg::kUnknownSymbol + quoted(token), kErrUnknownSymbol);
  return kMismatchClass;
}

int Translator::comparisonClass(int n) {
  // A name, the common operand, is one that starts as no literal, string or pointer constant
  // can: its entry, when visible, gives its class here.
  const std::string& token = Codeat(n);
  const char c0 = token.c_str()[0];
  const bool name = c0 != '\0' && c0 != '"' && c0 != '.' && !numberStart(c0) &&
                    charIn(token, ':') == std::string::npos;
  if (name) {
    if (const definevar* v = VarList.firstVisible(token, in_func)) return variableClass(*v);
  }
  return otherComparisonClass(n, name);
}

int Translator::otherComparisonClass(int n, bool name) {
  const std::string& token = Codeat(n);
  if (name) return otherNameClass(token);
  if (textIs(token, "\"")) {
    // A one-character string literal compares as a char.
    if (Codeat(n + 1).size() == 1 && textIs(Codeat(n + 2), "\"")) return kChar;
    SetError(msg::kTypeMismatch, kErrTypeMismatch);
    return kMismatchClass;
  }
  if (isnum(token)) return kIntNum;
  if (isfloat(token)) return kFloatNum;
  const size_t colon = charIn(token, ':');
  if (colon != std::string::npos) {
    // A pointer constant segment:offset.
    std::string joined = token;
    joined.erase(colon, 1);
    if (ishex(joined)) return kPoint;
    SetError(msg::kUnknownSymbol + quoted(joined), kErrUnknownSymbol);
    return kMismatchClass;
  }
  // A name that starts as a literal can (an empty token too).
  if (const definevar* v = VarList.firstVisible(token, in_func)) return variableClass(*v);
  return otherNameClass(token);
}

int Translator::otherNameClass(const std::string& token) {
  int cls = 0;
  if (classifyOther(token, cls)) return cls;
  SetError(msg::kUnknownSymbol + quoted(token), kErrUnknownSymbol);
  return kMismatchClass;
}

std::string Translator::get_the_type(int left, int right) {
  return std::string(
      arithmeticCode(Codeat(left), Codeat(right), Codeat(0), Codeat(2), Codeat(3)));
}

std::string Translator::xget_the_type(int left, int right) {
  return std::string(comparisonCode(left, right));
}

std::string_view Translator::comparisonCode(int left, int right) {
  const int l = comparisonClass(left);
  if (l == kMismatchClass) return kMismatchCode;
  const int r = comparisonClass(right);
  if (r == kMismatchClass || Error()) return kMismatchCode;
  return combinedCode(l, r, true);
}

std::string Translator::typeArithmeticTokens(const std::string& left, const std::string& right,
                                             const std::string& first,
                                             const std::string& second,
                                             const std::string& third) {
  return std::string(arithmeticCode(left, right, first, second, third));
}

std::string_view Translator::arithmeticCode(const std::string& left, const std::string& right,
                                            const std::string& first,
                                            const std::string& second,
                                            const std::string& third) {
  const int l = arithmeticClass(left, first, second, third);
  if (l == kMismatchClass) return kMismatchCode;
  const int r = arithmeticClass(right, first, second, third);
  if (r == kMismatchClass || Error()) return kMismatchCode;
  // The common case, two classes an arithmetic row pairs, read from the table here.
  if (l >= 0 && r >= 0 && !kArithmeticCodes[l][r].empty()) return kArithmeticCodes[l][r];
  return combinedCode(l, r, false);
}

std::string_view Translator::combinedCode(int l, int r, bool comparison) {
  if (const std::string_view code = codeOf(l, r, comparison); !code.empty()) return code;
  SetError(msg::kTypeMismatch, kErrTypeMismatch);
  return kMismatchCode;
}

}  // namespace zuv
