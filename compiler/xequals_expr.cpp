// Expression evaluation: `caller` walks a rewritten expression (a tree of prefix
// applications `name ( argument , ... )`) from its last token to its first, pushing every
// operand when it is met; at each "(" the name before it consumes its arguments. Reads the
// token buffer and the symbol tables; writes code lines, `sp` (kept exact by the push and pop
// writers below), `convarg` and `ready`.
#include <algorithm>
#include <array>
#include <cassert>
#include <charconv>
#include <string_view>

#include "compiler/translator.h"

namespace zuv {

namespace {

struct TypeRow {
  std::string_view name;  // the type's name
  std::string_view code;  // its code in operator and comparison names
  int stack;              // bytes on the machine stack
  int element;            // bytes of one element of a vector
};

constexpr std::array<TypeRow, 7> kTypes{{
    {"char", "c", 2, 1},
    {"int", "i", 2, 2},
    {"lint", "xi", 4, 4},
    {"float", "f", 4, 4},
    {"dfloat", "xf", 8, 8},
    {"lfloat", "xxf", 10, 10},
    {"point", "p", 4, 4},
}};

// The type names as texts that live as long as the program, in the order of kTypes.
const std::string kTypeNames[] = {"char", "int", "lint", "float", "dfloat", "lfloat", "point"};

// The row at `at` when the type, of that row's length, is its name: compared as a text of
// known length, without a library call.
template <size_t N>
const TypeRow* rowNamed(std::string_view type, size_t at, const char (&name)[N]) {
  return std::memcmp(type.data(), name, N - 1) == 0 ? &kTypes[at] : nullptr;
}

// The text before ITEM's first blank (all of it without one) when that text is as long as a
// type name, 3 to 6 characters; else a text typeRow knows no row of. A blank behind fewer
// characters leaves a longer text that holds it, which no type name does.
std::string_view parameterTypeName(const std::string& item) {
  const size_t n = item.size();
  const char* d = item.data();
  size_t end = 3;
  while (end < n && end <= 6 && d[end] != ' ') ++end;
  return std::string_view(d, end <= n ? end : 0);
}

const TypeRow* typeRow(std::string_view type) {
  // The length and the first character tell the one row the type can be; it is compared.
  switch (type.size()) {
    case 3: return rowNamed(type, 1, "int");
    case 4: return type[0] == 'c' ? rowNamed(type, 0, "char") : rowNamed(type, 2, "lint");
    case 5: return type[0] == 'f' ? rowNamed(type, 3, "float") : rowNamed(type, 6, "point");
    case 6: return type[0] == 'd' ? rowNamed(type, 4, "dfloat") : rowNamed(type, 5, "lfloat");
    default: return nullptr;
  }
}

// The names typeRow compares are those of the rows it gives.
static_assert(kTypes[0].name == "char" && kTypes[1].name == "int" && kTypes[2].name == "lint" &&
              kTypes[3].name == "float" && kTypes[4].name == "dfloat" &&
              kTypes[5].name == "lfloat" && kTypes[6].name == "point");

constexpr std::array<std::string_view, 6> kRelations{"==", "!=", "<<", ">>", "<=", ">="};

// The indent every instruction line starts with, as the writers below put it.
static_assert(kIndent == "        ");

// The two pops of the operands of an integer operation or comparison.
constexpr std::string_view kPopWords = "        pop ax\r\n        pop bx\r\n";
constexpr std::string_view kPopDwords = "        pop eax\r\n        pop ebx\r\n";

// The lines of an integer operation, its two pops first, by operator character, each block
// complete with indents and line ends: written at once.
struct IntegerOp {
  char op;
  std::string_view word;   // "i": ax op bx
  std::string_view dword;  // "xi": eax op ebx
};

constexpr std::array<IntegerOp, 5> kIntegerOps{{
    {'+',
     "        pop ax\r\n        pop bx\r\n        add ax,bx\r\n",
     "        pop eax\r\n        pop ebx\r\n        add eax,ebx\r\n"},
    {'-',
     "        pop ax\r\n        pop bx\r\n        sub ax,bx\r\n",
     "        pop eax\r\n        pop ebx\r\n        sub eax,ebx\r\n"},
    {'*',
     "        pop ax\r\n        pop bx\r\n        mul bx\r\n",
     "        pop eax\r\n        pop ebx\r\n        mul ebx\r\n"},
    {'/',
     "        pop ax\r\n        pop bx\r\n        cwd\r\n        idiv bx\r\n",
     "        pop eax\r\n        pop ebx\r\n        cdq\r\n        idiv ebx\r\n"},
    {'%',
     "        pop ax\r\n        pop bx\r\n        cwd\r\n        idiv bx\r\n"
     "        mov ax,dx\r\n",
     "        pop eax\r\n        pop ebx\r\n        cdq\r\n        idiv ebx\r\n"
     "        mov eax,edx\r\n"},
}};

// Each block starts with the pops.
constexpr bool startsWithPops() {
  for (const IntegerOp& row : kIntegerOps) {
    if (!row.word.starts_with(kPopWords) || !row.dword.starts_with(kPopDwords)) return false;
  }
  return true;
}
static_assert(startsWithPops());

// Writes row K of kIntegerOps: a constant of known size, copied without a library call.
template <size_t K>
void writeIntegerRow(AsmWriter& out, bool wide) {
  if (wide) {
    out.asmwrite(kIntegerOps[K].dword);
  } else {
    out.asmwrite(kIntegerOps[K].word);
  }
}

// The floating codes and the size of one operand.
struct FloatCode {
  std::string_view code;
  int bytes;
};

constexpr std::array<FloatCode, 3> kFloatCodes{{
    {"f", 4},
    {"xf", 8},
    {"xxf", 10},
}};

const FloatCode* floatCode(std::string_view code) {
  for (const FloatCode& f : kFloatCodes) {
    if (f.code == code) return &f;
  }
  return nullptr;
}

// The lines of a floating operation after the pushes of its operands, by operator and code
// (in the order of kFloatCodes), each block complete with indents and line ends: written at
// once. The second operand lies above the first ("ss:[bx+N]", N the size of one); both are
// removed. A ten-byte operand cannot be a memory operand of the arithmetic: both are loaded
// and the operand-less form computes st(1) op st(0), the first operand op the second.
struct FloatOp {
  char op;
  std::array<std::string_view, 3> lines;  // by code
};

constexpr std::array<FloatOp, 4> kFloatOps{{
    {'+',
     {"        mov bx,sp\r\n"  // f
      "        fld dword ptr ss:[bx]\r\n"
      "        fadd dword ptr ss:[bx+4]\r\n"
      "        add sp,8\r\n",
      "        mov bx,sp\r\n"  // xf
      "        fld qword ptr ss:[bx]\r\n"
      "        fadd qword ptr ss:[bx+8]\r\n"
      "        add sp,16\r\n",
      "        mov bx,sp\r\n"  // xxf
      "        fld tbyte ptr ss:[bx]\r\n"
      "        fld tbyte ptr ss:[bx+10]\r\n"
      "        fadd\r\n"
      "        add sp,20\r\n"}},
    {'-',
     {"        mov bx,sp\r\n"  // f
      "        fld dword ptr ss:[bx]\r\n"
      "        fsub dword ptr ss:[bx+4]\r\n"
      "        add sp,8\r\n",
      "        mov bx,sp\r\n"  // xf
      "        fld qword ptr ss:[bx]\r\n"
      "        fsub qword ptr ss:[bx+8]\r\n"
      "        add sp,16\r\n",
      "        mov bx,sp\r\n"  // xxf
      "        fld tbyte ptr ss:[bx]\r\n"
      "        fld tbyte ptr ss:[bx+10]\r\n"
      "        fsub\r\n"
      "        add sp,20\r\n"}},
    {'*',
     {"        mov bx,sp\r\n"  // f
      "        fld dword ptr ss:[bx]\r\n"
      "        fmul dword ptr ss:[bx+4]\r\n"
      "        add sp,8\r\n",
      "        mov bx,sp\r\n"  // xf
      "        fld qword ptr ss:[bx]\r\n"
      "        fmul qword ptr ss:[bx+8]\r\n"
      "        add sp,16\r\n",
      "        mov bx,sp\r\n"  // xxf
      "        fld tbyte ptr ss:[bx]\r\n"
      "        fld tbyte ptr ss:[bx+10]\r\n"
      "        fmul\r\n"
      "        add sp,20\r\n"}},
    {'/',
     {"        mov bx,sp\r\n"  // f
      "        fld dword ptr ss:[bx]\r\n"
      "        fdiv dword ptr ss:[bx+4]\r\n"
      "        add sp,8\r\n",
      "        mov bx,sp\r\n"  // xf
      "        fld qword ptr ss:[bx]\r\n"
      "        fdiv qword ptr ss:[bx+8]\r\n"
      "        add sp,16\r\n",
      "        mov bx,sp\r\n"  // xxf
      "        fld tbyte ptr ss:[bx]\r\n"
      "        fld tbyte ptr ss:[bx+10]\r\n"
      "        fdiv\r\n"
      "        add sp,20\r\n"}},
}};

// The lines of a floating comparison after the pushes of its operands, by code, as those of
// an operation; the coprocessor's flags are then moved to the processor's.
constexpr std::array<std::string_view, 3> kFloatComparisons{
    "        mov bx,sp\r\n"  // f
    "        fld dword ptr ss:[bx]\r\n"
    "        fcomp dword ptr ss:[bx+4]\r\n"
    "        add sp,8\r\n"
    "        fstsw ax\r\n"
    "        sahf\r\n",
    "        mov bx,sp\r\n"  // xf
    "        fld qword ptr ss:[bx]\r\n"
    "        fcomp qword ptr ss:[bx+8]\r\n"
    "        add sp,16\r\n"
    "        fstsw ax\r\n"
    "        sahf\r\n",
    "        mov bx,sp\r\n"  // xxf
    "        fld tbyte ptr ss:[bx+10]\r\n"
    "        fld tbyte ptr ss:[bx]\r\n"
    "        fcompp\r\n"
    "        add sp,20\r\n"
    "        fstsw ax\r\n"
    "        sahf\r\n",
};

// The operand registers that the register pseudo-variables stand for.
constexpr std::array<std::string_view, 30> kRegisters{
    "al",  "bl",  "cl",  "dl",  "ah",  "bh",  "ch",  "dh",  "ax",  "bx",
    "cx",  "dx",  "si",  "di",  "eax", "ebx", "ecx", "edx", "esi", "edi",
    "eax", "ebx", "ecx", "edx", "esi", "edi", "ds",  "ss",  "cs",  "es"};

// The characters the argument scans look at: brackets of both kinds and the comma.
bool isseparator(char c) {
  return c == '(' || c == ')' || c == '[' || c == ']' || c == ',';
}

bool contains(const std::string& s, char c) {
  return s.find(c) != std::string::npos;
}

// textIs for a type text given as a view.
template <std::size_t N>
bool typeIs(std::string_view s, const char (&lit)[N]) {
  return s.size() == N - 1 && std::memcmp(s.data(), lit, N - 1) == 0;
}

}  // namespace

// ----- sizes and writers -------------------------------------------------------------

int Translator::stackbytes(std::string_view type) {
  const TypeRow* t = typeRow(type);
  return t ? t->stack : 0;
}

int Translator::elementbytes(std::string_view type) {
  const TypeRow* t = typeRow(type);
  return t ? t->element : 0;
}

long Translator::argbytes(const definefunc* f) const {
  if (!f) return 0;
  // The parameters' sizes as gettypebyte gives them (a char takes a word inside a function),
  // of the type before each item's blank; an item of no type ("_none") counts nothing.
  long total = 0;
  for (const Item_& a : f->_Args) {
    const TypeRow* t = typeRow(parameterTypeName(a._Item));
    if (!t) continue;
    total += t->element == 1 && !in_func.empty() ? 2 : t->element;
  }
  return total;
}

std::string Translator::typeofcode(const std::string& code) {
  for (const TypeRow& t : kTypes) {
    if (t.code == code) return std::string(t.name);
  }
  return "";
}

namespace {
const std::string kFloatDirectives[] = {"dd", "dq", "dt"};
}  // namespace

const std::string* Translator::floatdirective(std::string_view type) {
  if (typeIs(type, "float")) return &kFloatDirectives[0];
  if (typeIs(type, "dfloat")) return &kFloatDirectives[1];
  if (typeIs(type, "lfloat")) return &kFloatDirectives[2];
  return nullptr;
}

bool Translator::isfloattype(const std::string& type) {
  return textIs(type, "float") || textIs(type, "dfloat") || textIs(type, "lfloat");
}

void Translator::Decimal::convert(std::int64_t value) {
  const auto r = std::to_chars(text, text + sizeof text, value);
  size = static_cast<size_t>(r.ptr - text);
}

void Translator::emitslot(std::string_view instruction, std::int64_t depth) {
  // "INSTRUCTION[bp-N]"
  asmwriteline(kIndent, instruction, "[bp-", Decimal(depth).view(), "]");
}

void Translator::subsp(int bytes) {
  emit("sub sp,", Decimal(bytes).view());
  sp += bytes;
}

void Translator::addsp(int bytes) {
  emit("add sp,", Decimal(bytes).view());
  sp -= bytes;
}

std::string Translator::bpslot(std::int64_t depth) {
  return "[bp-" + std::to_string(depth) + "]";
}

// There is no push of eight bytes: the high dword goes first, so that the low dword ends at
// the lower address, as the value lies in memory.
void Translator::pushqword(std::string_view mem) {
  asmwriteline(kIndent, "push dword ptr ", mem, "+4");
  sp += 4;
  pushop("dword ptr ", mem, 4);
}

bool Translator::pushmemory(const std::string& type, std::string_view mem, bool reserved) {
  if (textIs(type, "char") || textIs(type, "int")) {
    pushop("word ptr ", mem, 2);
  } else if (textIs(type, "lint") || textIs(type, "float") || textIs(type, "point")) {
    pushop("dword ptr ", mem, 4);
  } else if (textIs(type, "dfloat")) {
    pushqword(mem);
  } else if (textIs(type, "lfloat")) {
    if (!reserved) subsp(10);
    emit("fld tbyte ptr ", mem);
    emitslot("fstp tbyte ptr ", sp);
  } else {
    return false;
  }
  return true;
}

bool Translator::pushresult(const std::string& type) {
  if (textIs(type, "char") || textIs(type, "int")) {
    pushop("ax", 2);
  } else if (textIs(type, "lint") || textIs(type, "point")) {
    pushop("eax", 4);
  } else if (textIs(type, "float")) {
    subsp(4);
    emitslot("fstp dword ptr ", sp);
  } else if (textIs(type, "dfloat")) {
    subsp(8);
    emitslot("fstp qword ptr ", sp);
  } else if (textIs(type, "lfloat")) {
    subsp(10);
    emitslot("fstp tbyte ptr ", sp);
  } else {
    return false;
  }
  return true;
}

// ----- queries of this module -----------------------------------------------------------

std::string Translator::getvar_S_or_L(const std::string& name) {
  return isframeoperand(getvaroperat(name)) ? "L" : "S";
}

bool Translator::isframeoperand(std::string_view o) {
  return o.find("[bp") != std::string_view::npos;
}

bool Translator::isregisteroperand(std::string_view o) {
  for (std::string_view r : kRegisters) {
    if (r == o) return true;
  }
  return false;
}

bool Translator::isregister(const std::string& name) {
  return isregisteroperand(getvaroperat(name));
}

std::string_view Translator::operationtype(std::string_view name) {
  // An operator character and a type code: "+", "-", "*", "/" with i, xi, f, xf, xxf, and
  // "%" with the integer codes only (no remainder of floating values).
  const size_t n = name.size();
  if (n < 2 || n > 4) return {};
  const char op = name[0];
  if (op != '+' && op != '-' && op != '*' && op != '/' && op != '%') return {};
  const char last = name[n - 1];
  // The code is "i" or "f" behind as many "x" as the length allows: none, one, two.
  for (size_t k = 1; k + 1 < n; ++k) {
    if (name[k] != 'x') return {};
  }
  if (last == 'i') return n == 2 ? "int" : n == 3 ? "lint" : std::string_view();
  if (last != 'f' || op == '%') return {};
  return n == 2 ? "float" : n == 3 ? "dfloat" : "lfloat";
}

const std::string& Translator::resultType(const std::string& name) const {
  const char c = name.c_str()[0];
  if ((c == '+' || c == '-' || c == '*' || c == '/' || c == '%') &&
      !isvar(name, visiblevar(name)) && !FuncList.firstNamed(name)) {
    if (const TypeRow* t = typeRow(operationtype(name))) {
      return kTypeNames[static_cast<size_t>(t - kTypes.data())];
    }
  }
  return getfuncreturn(name);
}

bool Translator::isnumriccount(const std::string& name) const {
  return !operationtype(name).empty();
}

int Translator::comparisonIndex(std::string_view name) {
  // Read in place: the relation is the last two characters, the type code the one to three
  // before them.
  const size_t n = name.size();
  if (n < 3 || n > 5) return -1;
  int relation = -1;
  for (size_t r = 0; r < kRelations.size(); ++r) {
    if (kRelations[r][0] == name[n - 2] && kRelations[r][1] == name[n - 1]) {
      relation = static_cast<int>(r);
    }
  }
  if (relation < 0) return -1;
  const std::string_view code = name.substr(0, n - 2);
  for (size_t t = 0; t < kTypes.size(); ++t) {
    if (kTypes[t].code == code) return static_cast<int>(t * kRelations.size()) + relation;
  }
  return -1;
}

bool Translator::checkvectorref(int i) {
  int paren = 0;
  int commas = 0;
  std::vector<bool> text;  // string text is no bracket or comma (built when needed)
  for (int j = i + 2; j < CodeIndex && !textIs(Codeat(j), "]"); ++j) {
    if (stringTextAt(j, text)) continue;
    const std::string& t = Codeat(j);
    if (textIs(t, "(")) {
      ++paren;
    } else if (textIs(t, ")")) {
      --paren;
    } else if (textIs(t, ",") && paren == 0) {
      ++commas;
    }
  }
  return commas == 0;
}

// ----- the bracket table -----------------------------------------------------------------

void Translator::indexBrackets() { indexBrackets(0, static_cast<int>(Code.size()) - 1); }

void Translator::indexBrackets(int from, int to) {
  // One pass with a stack of the open brackets. "(" and "[" are one kind here, as for the
  // backward scan; a closer with nothing open hides every comma before it from the scans of
  // later tokens, so the commas of the outermost level start again after it. The innermost
  // open bracket and open parenthesis are kept in locals, the outer ones on the stacks.
  // String text is found on the way as stringTextMask finds it: quote, text, quote, the
  // triples taken from the left (before `from` only the quotes are looked at). The pass runs
  // at the start of every walk: it works on plain arrays (the stacks never hold more
  // entries than the statement has tokens).
  //
  // From `from` on the pass cannot tell what was open before: a token whose argument belongs
  // to no bracket opened in the range, and a parenthesis not closed in it, are left to the
  // scans (outer level kOutside, count -1). The scan of any other token stops at a bracket
  // opened in the range, and the pass gives its answer.
  BracketTable& b = argPlaces;
  const int n = static_cast<int>(Code.size());
  from = std::max(from, 0);
  to = std::min(to, n - 1);
  if (static_cast<int>(b.places.size()) < n) b.places.resize(n);
  if (static_cast<int>(b.open.size()) < n) b.open.resize(n);
  if (static_cast<int>(b.openParens.size()) < n) b.openParens.resize(n);
  const Item_* code = Code.data();
  BracketTable::Place* places = b.places.data();
  BracketTable::Open* open = b.open.data();
  int* openParens = b.openParens.data();
  int textAt = -1;     // the token of string text met last
  int tripleFrom = 0;  // the first token that may open a string literal
  for (int j = 0; j < from; ++j) {
    if (j >= tripleFrom && textIs(code[j]._Item, "\"") && j + 2 < n &&
        textIs(code[j + 2]._Item, "\"")) {
      textAt = j + 1;
      tripleFrom = j + 3;
    }
  }
  // The outer level: none before any bracket of the whole statement, unknown in a range.
  const int outer = from == 0 ? -1 : BracketTable::kOutside;
  int opens = 0;                       // entries on the stack of open brackets
  int parens = 0;                      // entries on the stack of open parentheses
  BracketTable::Open inner{outer, 0};  // the innermost open bracket; `outer`: none
  int paren = -1;                      // the innermost open parenthesis; -1: none
  for (int j = from; j <= to; ++j) {
    const std::string& t = code[j]._Item;
    int commas = -1;
    // One switch on the character of a one-character token; string text is no bracket.
    switch (t.size() == 1 ? t[0] : '\0') {
      case '"':
        if (j >= tripleFrom && j + 2 < n && textIs(code[j + 2]._Item, "\"")) {
          textAt = j + 1;
          tripleFrom = j + 3;
        }
        break;
      case '(':
        if (j == textAt) break;
        open[opens++] = inner;
        inner = {j, 0};
        openParens[parens++] = paren;
        paren = j;
        commas = 0;
        break;
      case '[':
        if (j == textAt) break;
        open[opens++] = inner;
        inner = {j, 0};
        break;
      case ',':
        if (j == textAt) break;
        ++inner.commas;
        if (paren >= 0) ++places[paren].commas;
        break;
      case ')':
      case ']':
        if (j == textAt) break;
        if (inner.at < 0) {
          inner.commas = 0;
        } else {
          inner = open[--opens];
        }
        if (t[0] == ')' && paren >= 0) paren = openParens[--parens];
        break;
      default:
        break;
    }
    places[j] = {inner.at, inner.commas, commas};
  }
  // A parenthesis still open may be closed after the range, or not at all: only the scan of
  // the whole statement counts its arguments (the pass of the whole statement did count).
  if (to < n - 1) {
    if (paren >= 0) places[paren].commas = -1;
    for (int p = 0; p < parens; ++p) {
      if (openParens[p] >= 0) places[openParens[p]].commas = -1;
    }
  }
  b.from = from;
  b.to = to;
  b.count = n;
  b.valid = true;
}

void Translator::scanArgumentPlace(int k, int& opener, int& argument) {
  // The backward scan: to the first "(" or "[" not closed on the way.
  opener = -1;
  argument = 0;
  int nest = 0;
  std::vector<bool> text;  // string text is no bracket or comma (built when needed)
  // Tokens past the end read as "": none of them is a bracket or a comma.
  int j = std::min(k, static_cast<int>(Code.size()) - 1);
  for (; j >= 0; --j) {
    const std::string& t = Code[j]._Item;
    // Brackets and commas are one character; only such a token may be string text.
    if (t.size() != 1 || !isseparator(t[0]) || stringTextAt(j, text)) continue;
    const char c = t[0];
    if (c == ',' && nest == 0) {
      ++argument;
    } else if (c == ')' || c == ']') {
      ++nest;
    } else if (c == '(' || c == '[') {
      if (nest == 0) {
        opener = j;
        break;
      }
      --nest;
    }
  }
}

int Translator::scanArgumentCount(int i) {
  if (codeIs(i + 2, ")")) return 0;
  // The forward scan: the commas directly inside the parentheses from i + 1 on.
  int level = 1;
  int commas = 0;
  std::vector<bool> text;  // string text is no bracket or comma (built when needed)
  // Tokens outside Code read as "" or "___": none of them is a bracket or a comma.
  int j = std::max(i + 2, 0);
  const int end = std::min(CodeIndex, static_cast<int>(Code.size()));
  for (; j < end && level > 0; ++j) {
    const std::string& t = Code[j]._Item;
    // Brackets and commas are one character; only such a token may be string text.
    if (t.size() != 1 || !isseparator(t[0]) || stringTextAt(j, text)) continue;
    if (t[0] == '(') {
      ++level;
    } else if (t[0] == ')') {
      --level;
    } else if (t[0] == ',' && level == 1) {
      ++commas;
    }
  }
  return commas + 1;
}

std::string_view Translator::getfuncargtype(int k) {
  int opener = -1;
  int argument = 0;
  argumentPlace(k, opener, argument);
  // The operands of one application ask about the same owner in a row: during a walk its
  // kind is kept (the symbol tables do not change within a walk).
  BracketTable& b = argPlaces;
  const bool known = b.walk && opener >= 0 && opener == b.ownerAt;
  if (!known) {
    static const std::string kNone;
    const std::string& owner = opener >= 0 ? Codeat(opener - 1) : kNone;
    const bool vector = opener >= 0 && codeIs(opener, "[");
    OwnerKind kind;
    // An undeclared name before "[" is the unknown vector itself.
    if (vector && !isvar(owner) && !isfunc_eo(owner)) {
      SetError(msg::kUnknownSymbol + quoted(owner), kErrUnknownSymbol);
      return "_";
    }
    // A conversion's name starts with "c", an operation's with its operator character: the
    // first character tells which of the two tests can hold.
    const char c0 = owner.c_str()[0];
    const bool operatorChar = c0 == '+' || c0 == '-' || c0 == '*' || c0 == '/' || c0 == '%';
    if (maybeconv(owner)) {
      kind = OwnerKind::Conversion;
    } else if (const std::string_view type = operatorChar ? operationtype(owner) : std::string_view();
               !type.empty()) {
      kind = OwnerKind::Operation;
      b.ownerType = type;
    } else if (const definefunc* const f = FuncList.firstNamed(owner);
               !f && !isfunc_eo(owner)) {
      if (!isvar(owner)) {
        SetError(msg::kUnknownFunction + quoted(owner), kErrUnknownFunc);
        return "_";
      }
      kind = OwnerKind::Index;  // the index of a vector
    } else {
      kind = OwnerKind::Function;
      // The function's own list, read in place: no copy per operand.
      b.ownerArgs = getfuncargs(f);
      b.ownerFunc = f;
    }
    b.ownerKind = kind;
    b.ownerAt = b.walk ? opener : -1;
  }
  switch (b.ownerKind) {
    case OwnerKind::Conversion:
      return convarg;
    case OwnerKind::Operation:
      return b.ownerType;
    case OwnerKind::Index:
      return "int";
    case OwnerKind::Function:
      break;
  }
  const std::vector<Item_>* args = b.ownerArgs;
  if (!args || argument >= static_cast<int>(args->size())) {
    SetError(msg::kArgumentMismatch, kErrArgMismatch);
    return "_";
  }
  // The type before the item's blank; type names are short: the blank is found in place.
  const std::string& item = (*args)[argument]._Item;
  size_t end = 0;
  while (end < item.size() && item[end] != ' ') ++end;
  return std::string_view(item.data(), end);
}

// ----- operators and comparisons ------------------------------------------------------------

void Translator::writenumriccount(const std::string& name) {
  const char op = name[0];
  const std::string_view code = std::string_view(name).substr(1);
  if (code == "i" || code == "xi") {
    const bool wide = code.size() == 2;
    sp -= wide ? 8 : 4;
    // The rows in the order of kIntegerOps.
    static_assert(kIntegerOps[0].op == '+' && kIntegerOps[1].op == '-' &&
                  kIntegerOps[2].op == '*' && kIntegerOps[3].op == '/' &&
                  kIntegerOps[4].op == '%');
    switch (op) {
      case '+': writeIntegerRow<0>(out, wide); break;
      case '-': writeIntegerRow<1>(out, wide); break;
      case '*': writeIntegerRow<2>(out, wide); break;
      case '/': writeIntegerRow<3>(out, wide); break;
      case '%': writeIntegerRow<4>(out, wide); break;
      default: asmwrite(wide ? kPopDwords : kPopWords); break;
    }
    return;
  }
  const FloatCode* f = floatCode(code);
  if (!f) return;
  // The rows in the order of kFloatOps; any other operator character divides.
  static_assert(kFloatOps[0].op == '+' && kFloatOps[1].op == '-' && kFloatOps[2].op == '*' &&
                kFloatOps[3].op == '/');
  const size_t row = op == '+' ? 0 : op == '-' ? 1 : op == '*' ? 2 : 3;
  asmwrite(kFloatOps[row].lines[static_cast<size_t>(f - kFloatCodes.data())]);
  sp -= 2 * f->bytes;
}

void Translator::writecond(const std::string& name) {
  const std::string_view code = std::string_view(name).substr(0, name.size() - 2);
  if (code == "c" || code == "i") {
    asmwrite(kPopWords);
    sp -= 4;
    asmwrite(code == "c" ? std::string_view("        cmp al,bl\r\n") : "        cmp ax,bx\r\n");
    return;
  }
  if (code == "xi" || code == "p") {
    asmwrite(kPopDwords);
    sp -= 8;
    asmwrite("        cmp eax,ebx\r\n");
    return;
  }
  const FloatCode* f = floatCode(code);
  if (!f) return;
  asmwrite(kFloatComparisons[static_cast<size_t>(f - kFloatCodes.data())]);
  sp -= 2 * f->bytes;
}

// ----- the walk -------------------------------------------------------------------------

namespace {

// The first characters singleOperand looks further at: those of the refused one-character
// tokens, and the "c" of a conversion's name.
constexpr std::array<bool, 256> kOperandFirst = [] {
  std::array<bool, 256> first{};
  for (const char c : {'(', ')', '[', ']', ',', '"', '&', 'c'}) {
    first[static_cast<unsigned char>(c)] = true;
  }
  return first;
}();

// A token the short way takes as one operand: no bracket, comma, quote or "&" (those make
// other forms or string text), and no conversion name (whose argument the next operand
// would be).
bool singleOperand(const std::string& t) {
  // Names and numbers mostly start otherwise: one test of the first character takes them.
  const char c = t.c_str()[0];
  if (!kOperandFirst[static_cast<unsigned char>(c)]) return true;
  if (c == 'c') return !(t.size() >= 5 && std::memcmp(t.data(), "conv@", 5) == 0);
  return t.size() != 1;
}

// The character of a one-character token; '\0' for any other (brackets and commas are one
// character).
char oneCharacter(const std::string& t) { return t.size() == 1 ? t[0] : '\0'; }

// Function calls of more arguments than this are left to the walk.
constexpr int kTreeArguments = Translator::TreeNode::kArguments;

// The type of a parameter item "type name": the text before its blank (found in place,
// type names are short).
std::string_view parameterType(const std::string& item) {
  size_t end = 0;
  while (end < item.size() && item[end] != ' ') ++end;
  return std::string_view(item.data(), end);
}

// The name ends as a relation does ("==", "<<", ">=", ...): a function's name mostly does not,
// and comparisonIndex is not asked.
bool endsAsRelation(const std::string& name) {
  const char c = name.empty() ? '\0' : name.back();
  return c == '=' || c == '<' || c == '>';
}

// Operation trees nested deeper than this are left to the walk (which needs no recursion).
constexpr int kTreeDepth = 16;

}  // namespace

// Flattened: the tests of the name (operator, relation, function entry) and of the operands
// are made in place for every node, without a call each.
[[gnu::flatten]] int Translator::operationTreeEnd(int at, int last, int depth) {
  if (depth > kTreeDepth || at + 2 > last) return -1;
  const Item_* const code = Code.data();
  const std::string& name = code[at]._Item;
  if (!textIs(code[at + 1]._Item, "(")) return -1;
  // An operation takes two arguments, and so does a comparison standing outermost (its
  // flags end the walk); a declared function any number (counted later, as the walk does).
  // A nested comparison, a conversion and anything else are left to the walk, and so is a
  // comparison of another count (which the walk refuses).
  int arguments = -1;
  // Kept for the writing: it asks the same two questions of the same name.
  TreeNode& node = treeNodes[at];
  node.operation = operationtype(name);
  node.func = nullptr;
  node.compared = {};
  if (!node.operation.empty()) {
    arguments = 2;
  } else if (const int k = endsAsRelation(name) ? comparisonIndex(name) : -1; k >= 0) {
    // No conversion's name. Its built-in function, the first of the name, takes two
    // arguments of the type the code names: nothing to look up.
    if (depth > 0) return -1;
    node.compared = kTypes[static_cast<size_t>(k) / kRelations.size()].name;
    arguments = 2;
    treeComparison = true;
  } else if (maybeconv(name) || !(node.func = FuncList.firstNamed(name))) {
    return -1;
  }
  int k = at + 2;
  // Where the arguments stand, kept for the writing.
  node.count = 0;
  node.nested = 0;
  if (arguments < 0 && textIs(code[k]._Item, ")")) return node.end = k;  // NAME ( )
  // Exactly two arguments, or a function's at most kTreeArguments.
  const bool exact = arguments > 0;
  const int most = exact ? arguments : kTreeArguments;
  for (int argument = 1;; ++argument) {
    node.starts[argument - 1] = k;
    if (k + 1 > last) return -1;
    // The token after a single operand is its "," or ")", read once; after a nested tree's
    // name it is that tree's "(".
    char after = oneCharacter(code[k + 1]._Item);
    if (after == '(') {
      node.nested |= 1u << (argument - 1);
      k = operationTreeEnd(k, last, depth + 1);
      if (k < 0 || ++k > last) return -1;
      after = oneCharacter(code[k]._Item);
    } else if (!singleOperand(code[k]._Item)) {
      return -1;
    } else {
      ++k;
    }
    // k stands at the "," after an argument or the ")" after the last.
    if (after == ')') {
      if (exact && argument != most) return -1;
      node.count = argument;
      return node.end = k;
    }
    if (after != ',' || argument == most || ++k > last) return -1;
  }
}

[[gnu::always_inline]] inline std::string_view Translator::treeArgumentType(const definefunc* f,
                                                                        int argument) {
  // As getfuncargtype for a function's argument.
  if (argument >= static_cast<int>(f->_Args.size())) {
    SetError(msg::kArgumentMismatch, kErrArgMismatch);
    return "_";
  }
  return parameterType(f->_Args[argument]._Item);
}

const std::string& Translator::treeResultType(const std::string& name, const TreeNode& node) const {
  // An operation's type was read from its name; resultType reads it there too when neither
  // table can hold the name (the two cheap tests of the name's first character).
  if (node.operation.empty() || VarList.mayName(name) || FuncList.mayName(name)) {
    return resultType(name);
  }
  return kTypeNames[static_cast<size_t>(typeRow(node.operation) - kTypes.data())];
}

void Translator::writeOperationTree(int at, int last, bool comparison) {
  const Item_* const code = Code.data();
  const std::string& name = code[at]._Item;
  // What operationTreeEnd found: operationtype(name), a comparison's operand type,
  // FuncList.firstNamed(name) for a function (nothing declares a function in between) and
  // the arguments' places.
  const TreeNode& node = treeNodes[at];
  const std::string_view operation = node.operation;
  // The type of every argument of an operation or a comparison; empty for a function.
  const std::string_view each = operation.empty() ? node.compared : operation;
  const definefunc* const f = node.func;
  // As the walk goes: the arguments from the last to the first, then the name at its "(".
  for (int a = node.count - 1; a >= 0; --a) {
    const int k = node.starts[a];
    if (node.nested & (1u << a)) {
      // A nested tree: its code, then its result pushed as the argument.
      writeOperationTree(k, last, false);
      if (Error()) break;
      const std::string& r = treeResultType(code[k]._Item, treeNodes[k]);
      convarg = r;
      const std::string_view expected = each.empty() ? treeArgumentType(f, a) : each;
      if (Error()) break;
      if (!sameType(expected, r)) {
        SetError(msg::kArgumentMismatch, kErrArgMismatch);
      } else if (!pushresult(r)) {
        SetError(msg::kInvalidFunctionRef, kErrInvalidFuncRef);
      }
    } else {
      const std::string_view expected = each.empty() ? treeArgumentType(f, a) : each;
      if (Error()) break;
      // A single operand is neither string text nor an address (see singleOperand).
      Walk w;
      w.first = k;
      w.i = k;
      operandToken(w, expected);
    }
    if (Error()) break;
  }
  if (Error()) return;
  if (!operation.empty()) {
    writenumriccount(name);
    return;
  }
  if (comparison) {
    writecond(name);  // the flags for the jump, as the walk leaves them
    return;
  }
  callstep(at, f);
  if (Error()) return;
  if (!checkcount(node.count, f)) SetError(msg::kArgumantMismatch, kErrArgMismatch);
}

void Translator::growTreeNodes() { treeNodes.resize(static_cast<size_t>(CodeIndex)); }

bool Translator::simpleOperation(int first, int last) {
  // A tree of operations over single operands: no string text, no call, no vector, no
  // conversion.
  if (first < 0 || CodeIndex != static_cast<int>(Code.size()) || last >= CodeIndex) {
    return false;
  }
  if (static_cast<int>(treeNodes.size()) < CodeIndex) growTreeNodes();
  treeComparison = false;
  if (operationTreeEnd(first, last, 0) != last) return false;
  // A conversion enclosing the result converts it: left to the walk.
  if (maybeconv(Codeat(first - 2))) return false;
  // An outermost comparison leaves the flags and, as in the walk, not `ready`.
  const bool comparison = treeComparison;
  writeOperationTree(first, last, comparison);
  if (!Error() && !comparison) ready = true;
  return true;
}

void Translator::walkExpression(int first, int last) {
  // The walk reads the statement without changing it: the bracket table built at its start
  // answers every argument place and count it asks for (one pass over the statement instead
  // of a scan per question), and the owner getfuncargtype last resolved holds until its end.
  struct WalkScope {
    BracketTable& table;
    const bool walk;
    const bool valid;
    ~WalkScope() {
      table.walk = walk;
      table.valid = valid;
    }
  } scope{argPlaces, argPlaces.walk, argPlaces.valid};
  argPlaces.walk = true;
  argPlaces.ownerAt = -1;
  indexBrackets(first, last);
  Walk w;
  w.first = first;
  w.i = last;
  // The statement does not change during the walk: its tokens are read from the buffer.
  const Item_* const code = Code.data();
  const int count = static_cast<int>(Code.size());
  while (w.i >= first) {
    // Brackets and commas are one character: the token is told by its character.
    const std::string& t =
        static_cast<unsigned>(w.i) < static_cast<unsigned>(count) ? code[w.i]._Item : Codeat(w.i);
    const char c = t.size() == 1 ? t[0] : '\0';
    if (c == ')' || c == ']') {
      if (w.valueSeen) {
        SetError(msg::kSemicolonExpected, kErrSemicolonExpected);
        return;
      }
      ++(c == ')' ? w.paren : w.bracket);
      --w.i;
      w.argPending = true;
    } else if (c == ',') {
      w.valueSeen = false;
      if (w.argPending) {
        SetError(msg::kArgumentMismatch, kErrArgMismatch);
        return;
      }
      --w.i;
      w.argPending = true;
    } else if (c == '(') {
      w.valueSeen = true;
      if (w.argPending && !textIs(Codeat(w.i + 1), ")")) {
        SetError(msg::kArgumentMismatch, kErrArgMismatch);
        return;
      }
      w.argPending = false;
      --w.i;
      --w.paren;
      // A comparison standing outermost leaves the flags for the jump and ends the walk.
      if (w.paren == 0 && w.bracket == 0 && iscond(Codeat(w.i))) {
        writecond(Codeat(w.i));
        return;
      }
      application(w);
    } else if (c == '[') {
      vectorElement(w);
    } else {
      // An operand right before a value of the same argument: two values side by side,
      // which no application would consume (its pushes would stay on the stack).
      const bool sideBySide = w.valueSeen;
      w.valueSeen = true;
      w.argPending = false;
      operand(w);
      if (sideBySide && !Error()) {
        SetError(msg::kSemicolonExpected, kErrSemicolonExpected);
        return;
      }
    }
    if (Error()) return;
  }
  if (w.paren != 0 || w.bracket != 0) {
    SetError(msg::kGeneral, kErrGeneral);
    return;
  }
  ready = true;
}

// NAME ( ... )   at the name, its arguments on the stack
void Translator::application(Walk& w) {
  const std::string& name = Codeat(w.i);
  // What the name is, asked once. getfuncargtype mostly resolved it already, as the owner of
  // the first argument: an operation, or a function with its entry.
  const BracketTable& b = argPlaces;
  const bool resolved = b.walk && b.ownerAt == w.i + 1;
  bool operation = false;  // a built-in function of two arguments
  bool conversion = false;
  const definefunc* f = nullptr;
  if (resolved && b.ownerKind == OwnerKind::Operation) {
    operation = true;
  } else if (resolved && b.ownerKind == OwnerKind::Function && b.ownerFunc) {
    f = b.ownerFunc;
  } else {
    operation = isnumriccount(name);
    if (!operation && !isfunc_eo(name)) {
      SetError(msg::kUnknownFunction + quoted(name), kErrUnknownFunc);
      return;
    }
    conversion = !operation && maybeconv(name);
    if (!operation && !conversion) f = FuncList.firstNamed(name);
  }
  if (operation) {
    writenumriccount(name);
  } else if (!conversion) {
    // A conversion writes nothing here: its argument was converted right after it was made.
    callstep(w.i, f);
    if (Error()) return;
  }
  // A conversion takes its one argument as it is: nothing to count.
  if (operation ? callArgumentCount(w.i) != 2 : !conversion && !checkcall(w.i, f)) {
    SetError(msg::kArgumantMismatch, kErrArgMismatch);
    return;
  }
  const std::string& enclosing = Codeat(w.i - 2);
  if (maybeconv(enclosing)) {
    convret(resultType(name), enclosing);
  } else if (w.paren > 0 || w.bracket > 0) {
    // The result is an argument of an enclosing application.
    const std::string& r = resultType(name);
    convarg = r;
    const std::string_view expected = getfuncargtype(w.i);
    if (Error()) return;
    if (!sameType(expected, r)) {
      SetError(msg::kArgumentMismatch, kErrArgMismatch);
      return;
    }
    if (!pushresult(r)) SetError(msg::kInvalidFunctionRef, kErrInvalidFuncRef);
  }
  --w.i;
}

// V [ INDEX ]   at the "[", the index on the stack
void Translator::vectorElement(Walk& w) {
  w.valueSeen = true;
  if (w.argPending) {
    SetError(msg::kArgumentMismatch, kErrArgMismatch);
    return;
  }
  --w.i;
  --w.bracket;
  const std::string& v = Codeat(w.i);
  const definevar* const entry = visiblevar(v);
  if (!isvar(v, entry)) {
    SetError(msg::kUnknownSymbol + quoted(v), kErrUnknownSymbol);
    return;
  }
  // The name is looked up once: its operand tells a register and a BP-addressed variable.
  const std::string& o = varoperatOf(entry);
  // A register has no elements: "ax+di" is no memory operand.
  if (!checkvectorref(w.i) || isregisteroperand(o)) {
    SetError(msg::kInvalidVectorRef, kErrInvalidVectorRef);
    return;
  }
  const std::string& type = vartypeOf(entry);
  popop("bx", 2);
  emit("mov ax,", Decimal(elementbytes(type)).view());
  emit("mul bx");
  emit("mov di,ax");
  std::string elem = isframeoperand(o) ? o.substr(o.find('[')) : o;
  elem += "+di";
  const std::string& enclosing = Codeat(w.i - 2);
  const bool conv = maybeconv(enclosing);
  if (conv || (w.paren <= 0 && w.bracket <= 0)) {
    if (textIs(type, "char") || textIs(type, "int")) {
      emit("mov ax,word ptr ", elem);
    } else if (textIs(type, "lint") || textIs(type, "point")) {
      emit("mov eax,dword ptr ", elem);
    } else if (textIs(type, "float")) {
      emit("fld dword ptr ", elem);
    } else if (textIs(type, "dfloat")) {
      emit("fld qword ptr ", elem);
    } else if (textIs(type, "lfloat")) {
      emit("fld tbyte ptr ", elem);
    } else {
      SetError(msg::kInvalidVectorRef, kErrInvalidVectorRef);
      return;
    }
    if (conv) convret(type, enclosing);
  } else {
    const std::string_view expected = getfuncargtype(w.i);
    if (Error()) return;
    if (!sameType(expected, type)) {
      SetError(msg::kArgumentMismatch, kErrArgMismatch);
      return;
    }
    if (!pushmemory(type, elem, false)) {
      SetError(msg::kInvalidVectorRef, kErrInvalidVectorRef);
      return;
    }
  }
  --w.i;
}

// One operand, tried in a fixed order of forms.
void Translator::operand(Walk& w) {
  // The walk does not change the statement: its tokens are read in place.
  const std::string& before2 = Codeat(w.i - 2);
  if (before2.starts_with("conv@")) {
    // conv@T ( x ): the single argument of a conversion is loaded converted.
    --w.paren;
    const std::string type = before2.substr(5);
    converttype(type, w.i, w.paren + w.bracket);
    if (Error()) return;
    w.i -= 3;
    if (w.paren > 0 || w.bracket > 0) {
      const std::string_view expected = getfuncargtype(w.i);
      if (Error()) return;
      if (!sameType(expected, type)) SetError(msg::kArgumentMismatch, kErrArgMismatch);
    }
    return;
  }
  // The expected type may be `convarg` itself, which no operand form assigns.
  const std::string_view expected = getfuncargtype(w.i);
  if (Error()) return;
  operandForm(w, expected);
}

void Translator::operandForm(Walk& w, std::string_view expected) {
  const std::string& t = Codeat(w.i);
  if (textIs(t, "\"") && textIs(Codeat(w.i - 2), "\"")) {
    operandString(w, expected);
  } else if (textIs(t, "&")) {
    operandAddress(w, expected);
  } else {
    operandToken(w, expected);
  }
}

// NUMBER and FLOATING NUMBER; a token that only starts as one goes on as a name.
void Translator::operandLiteral(Walk& w, std::string_view expected, const std::string& t) {
  if (isnum(t)) {
    // NUMBER: written unchanged behind a zero, so that "-3" and "0FFh" stay numbers.
    if (typeIs(expected, "int")) {
      pushop("0", t, 2);
    } else if (typeIs(expected, "lint")) {
      pushop("large 0", t, 4);
    } else {
      SetError(msg::kArgumentMismatch, kErrArgMismatch);
      return;
    }
    --w.i;
  } else if (isfloat(t)) {
    // FLOATING NUMBER: from the constant pool.
    const std::string* const directive = floatdirective(expected);
    if (!directive) {
      SetError(msg::kArgumentMismatch, kErrArgMismatch);
      return;
    }
    const std::string& dir = *directive;
    // The entry's label, read in place: the pool does not change before the push.
    const std::string_view label = pooledFloat(dir, t);
    if (textIs(dir, "dd")) {
      pushop("dword ptr ", label, 4);
    } else if (textIs(dir, "dq")) {
      pushqword(label);
    } else {
      subsp(10);
      emit("fld tbyte ptr ", label);
      emitslot("fstp tbyte ptr ", sp);
    }
    --w.i;
  } else {
    operandName(w, expected, t, visiblevar(t));
  }
}

// VARIABLE (other than an int one where an int is expected), SEGMENT:OFFSET, POINTER.TYPE;
// `entry` is the token's visible entry.
void Translator::operandName(Walk& w, std::string_view expected, const std::string& t,
                             const definevar* entry) {
  if (isvar(t, entry)) {
    operandVariable(w, expected, entry);
  } else if (contains(t, ':')) {
    // SEGMENT:OFFSET
    std::string hex = t;
    hex.erase(hex.find(':'), 1);
    if (!ishex(hex)) {
      SetError(msg::kUnknownSymbol + quoted(t), kErrUnknownSymbol);
      return;
    }
    if (!typeIs(expected, "point")) {
      SetError(msg::kArgumentMismatch, kErrArgMismatch);
      return;
    }
    pushop("large 0", hex, 4);
    --w.i;
  } else if (contains(t, '.')) {
    operandPointerRead(w, expected);
  } else {
    SetError(msg::kUnknownSymbol + quoted(t), kErrUnknownSymbol);
  }
}

// NAME&
void Translator::operandAddress(Walk& w, std::string_view expected) {
  if (!typeIs(expected, "point")) {
    SetError(msg::kArgumentMismatch, kErrArgMismatch);
    return;
  }
  const std::string& name = Codeat(w.i - 1);
  const definevar* const entry = visiblevar(name);
  if (isvar(name, entry)) {
    if (isdeclasdefine(name)) {
      SetError(quoted(name) + msg::kIsDeclaredWithConst, kErrIsConst);
      return;
    }
    const std::string& o = varoperatOf(entry);
    // A register has no address.
    if (isregisteroperand(o)) {
      SetError(msg::kInvalidVarRef, kErrInvalidVarRef);
      return;
    }
    if (isframeoperand(o)) {
      pushop("ss", 2);
    } else {
      pushop("seg ", o, 2);
    }
    emit("lea ax,", o);
    pushop("ax", 2);
  } else if (isfunc_eo(name)) {
    const std::string label = getfuncoperat(name);
    pushop("seg ", label, 2);
    pushop("offset ", label, 2);
  } else {
    SetError(msg::kUnknownSymbol + quoted(name), kErrUnknownSymbol);
    return;
  }
  w.i -= 2;
}

// VARIABLE   `entry` is the name's visible entry (none for a name of another scope)
void Translator::operandVariable(Walk& w, std::string_view expected, const definevar* entry) {
  // The entry's texts live as long as the translator: read in place.
  const std::string& type = vartypeOf(entry);
  // The operand also tells a register and a BP-addressed variable.
  const std::string& o = varoperatOf(entry);
  // The type picks the push; the expected type must be the same text, compared with the
  // fixed text of the branch. Any other pair, and a type of no push, is a mismatch.
  bool fits;
  if (textIs(type, "int")) {
    fits = typeIs(expected, "int");
    if (fits) pushop(o, 2);
  } else if (textIs(type, "char")) {
    fits = typeIs(expected, "char");
    if (fits) {
      if (isregisteroperand(o)) {
        // A byte register is pushed through its word register; a high byte is then moved
        // into the low byte of the new slot. No other register changes.
        const char word[2] = {o[0], 'x'};
        pushop(std::string_view(word, 2), 2);
        if (o[1] == 'h') emit("mov byte ptr ", bpslot(sp), ",", o);
      } else if (isframeoperand(o)) {
        pushop(o, 2);
      } else {
        pushop("word ptr ", o, 2);
      }
    }
  } else if (textIs(type, "lint") || textIs(type, "float") || textIs(type, "point")) {
    // Each compared as the fixed text it is.
    fits = type.size() == 4 ? typeIs(expected, "lint")
                            : type[0] == 'f' ? typeIs(expected, "float") : typeIs(expected, "point");
    if (fits) pushop(o, 4);
  } else if (textIs(type, "dfloat")) {
    fits = typeIs(expected, "dfloat");
    if (fits) {
      const size_t ptr = o.find(" ptr ");
      pushqword(ptr == std::string::npos ? std::string_view(o)
                                         : std::string_view(o).substr(ptr + 5));
    }
  } else if (textIs(type, "lfloat")) {
    fits = typeIs(expected, "lfloat");
    if (fits) {
      subsp(10);
      emit("fld ", o);
      emitslot("fstp tbyte ptr ", sp);
    }
  } else {
    fits = false;
  }
  if (!fits) {
    SetError(msg::kArgumentMismatch, kErrArgMismatch);
    return;
  }
  --w.i;
}

// POINTER.TYPE   a read through a far pointer
void Translator::operandPointerRead(Walk& w, std::string_view expected) {
  const std::string& t = Codeat(w.i);
  const std::string name = t.substr(0, t.find('.'));
  const std::string type = t.substr(t.find('.') + 1);
  if (!isvar(name)) {
    SetError(msg::kUnknownSymbol + quoted(name), kErrUnknownSymbol);
    return;
  }
  if (isdeclasdefine(name)) {
    SetError(quoted(name) + msg::kIsDeclaredWithConst, kErrIsConst);
    return;
  }
  if (!textIs(getvartype(name), "point")) {
    SetError(msg::kSymbol + quoted(name) + msg::kIsNotPointer, kErrNotPointer);
    return;
  }
  if (!sameType(type, expected)) {
    SetError(msg::kArgumentMismatch, kErrArgMismatch);
    return;
  }
  if (textIs(type, "lfloat")) subsp(10);
  emit("mov eax,", getvaroperat(name));
  emit("mov bx,ax");
  emit("shr eax,16");
  emit("mov es,ax");
  if (!pushmemory(type, "es:[bx]", true)) {
    SetError(msg::kInvalidTypeRef + quoted(type), kErrInvalidTypeRef);
    return;
  }
  --w.i;
}

}  // namespace zuv
