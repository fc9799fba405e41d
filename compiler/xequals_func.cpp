// Function prototypes and definitions. A prototype enters the function in FuncList and its
// parameters in VarList and writes nothing; a definition checks its header against the
// prototype, opens the code segment, writes the procedure's head and leaves a marker on
// Hake_List whose action at the body's closing brace writes the epilogue. START needs no
// prototype. The comparison functions every translation starts with are entered here too,
// as their prototypes would enter them.
// Reads Code and the tables; writes FuncList, VarList, Hake_List, in_func, sp, main_decl,
// ready.
#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>

#include "compiler/translator.h"

namespace zuv {

namespace {

// The registers an interrupt function saves, in push order; the epilogue pops them in
// reverse. AX comes first and is left out when the function returns its value in AX/EAX.
constexpr std::array<const char*, 9> kIsrRegisters{"ax", "bx", "cx", "dx", "si",
                                                   "di", "ds", "ss", "es"};

// Return types whose values come back in AX or EAX.
constexpr std::array<std::string_view, 4> kAxReturns{"char", "int", "lint", "point"};

struct ParamRow {
  std::string_view type;
  std::string_view head;  // the operand up to the offset: KEYWORD " ptr [bp+"
  int stackBytes;
};

// How a parameter is addressed and how much stack it takes: whole words only.
constexpr std::array<ParamRow, 7> kParams{{
    {"char", "word ptr [bp+", 2},
    {"int", "word ptr [bp+", 2},
    {"lint", "dword ptr [bp+", 4},
    {"float", "dword ptr [bp+", 4},
    {"dfloat", "qword ptr [bp+", 8},
    {"lfloat", "tbyte ptr [bp+", 10},
    {"point", "dword ptr [bp+", 4},
}};

// The row of a parameter's type, or none: the rows go in the order of the seven types, so
// the type's length and first character tell the only row it can be.
const ParamRow* paramRow(std::string_view type) {
  size_t at = 0;
  switch (type.size()) {
    case 3: at = 1; break;                             // int
    case 4: at = type[0] == 'c' ? 0 : 2; break;        // char, lint
    case 5: at = type[0] == 'f' ? 3 : 6; break;        // float, point
    case 6: at = type[0] == 'd' ? 4 : 5; break;        // dfloat, lfloat
    default: return nullptr;
  }
  const std::string_view row = kParams[at].type;
  return row.size() == type.size() && symtab_detail::sameText(row.data(), type.data(), row.size())
             ? &kParams[at]
             : nullptr;
}

// The empty text, for the kind and the size of entries that have none.
const std::string kNoText;

// The frame's fixed lines, indent included: written or kept as they stand.
constexpr std::string_view kPushBpLine = "        push bp";
constexpr std::string_view kMovBpLine = "        mov bp,sp";
constexpr std::string_view kLeaveLine = "        leave";
constexpr std::string_view kRetLine = "        ret";
constexpr std::string_view kIretLine = "        iret";
// The heads of an interrupt function's epilogue lines, completed by a number or a register.
constexpr std::string_view kLeaSpLine = "        lea sp,[bp-";
constexpr std::string_view kPopLine = "        pop ";
static_assert(kIndent == "        ");

// The kinds isnameallowed tells apart, made once rather than per question.
const std::string kVarKind = "var";
const std::string kFuncKind = "func";
// A function's qualifier text: "import", " interrupt", " nopax" in that order, as present,
// by the three as bits 1, 2, 4.
const std::array<std::string, 8> kQualifiers{"",
                                             "import",
                                             " interrupt",
                                             "import interrupt",
                                             " nopax",
                                             "import nopax",
                                             " interrupt nopax",
                                             "import interrupt nopax"};
// The same as shared texts, made once: an entry takes one without searching for it.
const std::array<SharedText, 8>& sharedQualifiers() {
  static const std::array<SharedText, 8> shared = [] {
    std::array<SharedText, 8> made;
    for (size_t k = 0; k < made.size(); ++k) made[k] = SharedText(kQualifiers[k]);
    return made;
  }();
  return shared;
}

// "_" and the name, made in one copy when it is short.
std::string underscored(const std::string& name) {
  const size_t n = name.size();
  if (n >= 15) return "_" + name;
  char text[32];  // 16 are used; the warnings cannot tell that the name fits in 15
  text[0] = '_';
  copyShort(text + 1, name.data(), n);
  return std::string(text, n + 1);
}

// A scope no function has: an entry visible there belongs to no function.
const std::string kOutsideScope = "___";

// The seven comparison types with their codes, and the six relations, in declaration order.
struct CodeRow {
  const char* type;
  const char* code;
};
constexpr std::array<CodeRow, 7> kCompareTypes{{
    {"char", "c"},
    {"int", "i"},
    {"lint", "xi"},
    {"float", "f"},
    {"dfloat", "xf"},
    {"lfloat", "xxf"},
    {"point", "p"},
}};
constexpr std::array<const char*, 6> kRelations{"==", "!=", ">>", "<<", "<=", ">="};

std::string functionMessage(const std::string& name, const char* tail) {
  return msg::kFunction + quoted(name) + tail;
}

}  // namespace

// TYPE NAME ( ... ) ;   or   TYPE NAME ( ... ) {
void Translator::Define_Func() {
  if ((if_list.getlistcount() > 0 || Hake_List.getlistcount() > 0 || !in_func.empty()) &&
      !textIs(in_func, "=cond=")) {
    SetError(std::string(msg::kBraceExpected), kErrBraceExpected);
    return;
  }
  // The list is read into a buffer kept from statement to statement (its room stays); a
  // prototype's entry shares a stored copy of the list, a definition only reads it.
  std::vector<Item_>& args = funcArgs_;
  args.clear();
  // The last two tokens, as CodeLast(0) and CodeLast(1) give them.
  const size_t count = Code.size();
  const std::string& last = count > 0 ? Code[count - 1]._Item : codeOutside(0);
  const bool paren = count > 1 && textIs(Code[count - 2]._Item, ")");
  if (paren && textIs(last, ";")) {
    prototypeSteps(args);
    return;
  }
  if (!istype(Codeat(0)) && !codeIs(0, "none")) {
    SetError(std::string(msg::kInvalidFuncDecl), kErrInvalidFuncDecl);
    return;
  }
  // Anything but a header closed by ") {" is left untranslated (error 101 follows).
  if (paren && textIs(last, "{")) definitionSteps(args);
}

// [QUALIFIERS] TYPE NAME ( PARAMETERS ) ;
void Translator::prototypeSteps(std::vector<Item_>& args) {
  int i = 0;
  bool import = false, interrupt = false, clean = false;
  int nears = 0, fars = 0;
  for (int round = 0; round < 5; ++round) {
    // Every qualifier starts with "_": a round that finds none leaves the rest with none.
    if (Codeat(i).empty() || Codeat(i)[0] != '_') break;
    if (codeIs(i, "_import")) {
      import = true;
      ++i;
    }
    if (codeIs(i, "_interrupt")) {
      interrupt = true;
      ++i;
    }
    if (codeIs(i, "_clean")) {
      clean = true;
      ++i;
    }
    if (codeIs(i, "_near")) {
      ++nears;
      ++i;
    }
    if (codeIs(i, "_far")) {
      ++fars;
      ++i;
    }
  }
  int dist = 0;
  if (fars == 0 && nears <= 1) dist = 1;
  if (fars == 1 && nears == 0) dist = 2;
  if (dist == 0) {
    SetError(std::string(msg::kInvalidFuncDecl), kErrInvalidFuncDecl);
    return;
  }
  const std::string& ret = Codeat(i);
  const definetype* const retType = typeEntry(ret);
  if (!retType && !textIs(ret, "none")) {
    SetError(msg::kUnknowType + quoted(ret), kErrUnknownType);
    return;
  }
  const bool nopax = std::any_of(kAxReturns.begin(), kAxReturns.end(),
                                 [&](std::string_view t) { return ret == t; });
  // Code does not change while the prototype is entered.
  const std::string& name = Codeat(i + 1);
  if (textIs(name, "START")) {
    SetError(std::string(msg::kStartNoPrototype), kErrStartPrototype);
    return;
  }
  if (!isnameallowed(name, kFuncKind)) {
    SetError(msg::kInvalidFunctionName + quoted(name), kErrInvalidFuncName);
    return;
  }
  if (!codeIs(i + 2, "(")) {
    SetError(std::string(msg::kGeneral), kErrGeneral);
    return;
  }
  // An error in the list does not stop the steps; the first error recorded is reported.
  parseargs(i + 3, args, 'h');
  declareargs(args, name, dist);
  std::string label = clean ? name : underscored(name);
  if (isfunc(name, label) || isvar(name) || isvar(label)) {
    SetError(msg::kDuplicate + quoted(name), kErrDuplicate);
    return;
  }
  const SharedText qualifiers =
      sharedQualifiers()[(import ? 1 : 0) | (interrupt ? 2 : 0) | (nopax ? 4 : 0)];
  FuncList.emplace_back(std::string_view(name), std::move(label), dist, qualifiers,
                        retType ? retType->_shared : SharedText(ret), std::move(args));
  ready = true;
}

void Translator::parseargs(int first, std::vector<Item_>& args, char mode) {
  const int last = static_cast<int>(Code.size()) - 1;
  for (int j = first - 1;;) {
    const bool closed = j + 1 == last - 1 && j + 2 == last && codeIs(j + 1, ")") &&
                        (codeIs(j + 2, ";") || codeIs(j + 2, "{"));
    if (closed) {
      if (args.empty()) args.push_back(Item_{"_none"});
      break;
    }
    const std::string& type = Codeat(j + 1);
    const std::string& param = Codeat(j + 2);
    if (!istype(type) || !isnameallowed(param, kVarKind)) {
      SetError(std::string(msg::kGeneral), kErrGeneral);
      return;
    }
    // The item is made in its place in the list, in one copy when it is short.
    std::string& item = args.emplace_back()._Item;
    const size_t size = type.size() + 1 + param.size();
    if (size <= 15) {
      char text[32];  // 15 are used; the warnings cannot tell that the pieces fit in 16
      copyShort(text, type.data(), type.size());
      copyShort(text + type.size() + 1, param.data(), param.size());
      text[type.size()] = ' ';
      item.assign(text, size);
    } else {
      item.reserve(size);
      item.append(type).append(1, ' ').append(param);
    }
    if (!stepOverParameter(j)) return;
  }
  if (mode != 'h') return;
  // A parameter may share its name neither with another parameter of the function nor with
  // anything declared at program level: what isvar sees in a scope no function has (the
  // entries of no function). The list arrives empty, so its items are the parameters the
  // walk read, each in three tokens from `first` on (TYPE NAME and "," or ")"): the names
  // are read as those tokens. An empty list's one item "_none" is asked about as a name.
  const bool none = args.size() == 1 && textIs(args[0]._Item, "_none");
  const int count = none ? 1 : static_cast<int>(args.size());
  const Item_* const code = Code.data();
  for (int k = 0; k < count; ++k) {
    const std::string& name = none ? args[0]._Item : code[first + 1 + 3 * k]._Item;
    bool twice = false;
    for (int m = 0; m < count && !twice; ++m) {
      twice = m != k && code[first + 1 + 3 * m]._Item == name;
    }
    // Asked without the kept answers, which stay those of the current scope.
    const bool taken = VarList.firstVisibleOnce(name, kOutsideScope) != nullptr;
    if (twice || taken) {
      SetError(msg::kDuplicate + quoted(name), kErrDuplicate);
      return;
    }
  }
}

bool Translator::stepOverParameter(int& j) {
  if (codeIs(j + 3, ")")) {
    j += 2;
  } else if (codeIs(j + 3, ",") && !codeIs(j + 4, ")")) {
    j += 3;
  } else {
    SetError(std::string(msg::kGeneral), kErrGeneral);
    return false;
  }
  return true;
}

bool Translator::parametersAre(int first, const std::vector<Item_>& prototype) {
  // The walk of parseargs, item by item; each item is compared in place with the
  // prototype's "TYPE NAME" instead of being made. A fault anywhere in the list is recorded
  // as parseargs records it, also after a difference was found.
  const int last = static_cast<int>(Code.size()) - 1;
  bool same = true;
  size_t k = 0;
  for (int j = first - 1;;) {
    const bool closed = j + 1 == last - 1 && j + 2 == last && codeIs(j + 1, ")") &&
                        (codeIs(j + 2, ";") || codeIs(j + 2, "{"));
    if (closed) {
      // An empty list reads as the single item "_none".
      if (k == 0) return prototype.size() == 1 && textIs(prototype[0]._Item, "_none");
      break;
    }
    if (!istype(Codeat(j + 1)) || !isnameallowed(Codeat(j + 2), kVarKind)) {
      SetError(std::string(msg::kGeneral), kErrGeneral);
      return false;
    }
    const std::string& type = Codeat(j + 1);
    const std::string& param = Codeat(j + 2);
    if (same) {
      const std::string_view item =
          k < prototype.size() ? std::string_view(prototype[k]._Item) : std::string_view();
      // Compared inline: both texts are short.
      same = item.size() == type.size() + 1 + param.size() && item[type.size()] == ' ' &&
             symtab_detail::sameText(item.data(), type.data(), type.size()) &&
             symtab_detail::sameText(item.data() + type.size() + 1, param.data(), param.size());
    }
    ++k;
    if (!stepOverParameter(j)) return false;
  }
  return same && k == prototype.size();
}

void Translator::declareargs(const std::vector<Item_>& args, const std::string& name, int dist) {
  // The saved BP and a near or far return address lie between BP and the first parameter.
  int offset = dist == 1 ? 4 : 6;
  for (const Item_& a : args) {
    if (textIs(a._Item, "_none")) continue;
    const size_t blank = a._Item.find(' ');
    const std::string_view typeText = std::string_view(a._Item).substr(0, blank);
    const ParamRow* const row = paramRow(typeText);
    if (!row) continue;
    const std::string_view param = blank == std::string::npos
                                       ? std::string_view()
                                       : std::string_view(a._Item).substr(blank + 1);
    // KEYWORD ptr [bp+OFFSET], put together in a buffer and made at once; the row's keyword
    // is sizekeyword's.
    char text[32];
    const std::string_view head = row->head;
    copyShort(text, head.data(), head.size());
    char* end = std::to_chars(text + head.size(), text + sizeof text - 1, offset).ptr;
    *end++ = ']';
    const std::string_view operand(text, static_cast<size_t>(end - text));
    offset += row->stackBytes;
    // The size as at program level, where prototypes stand: "1" for a char. The entry's
    // type is the type's own text when there is one (the same text).
    const auto t = std::find_if(TypeList.begin(), TypeList.end(), [&](const definetype& d) {
      return d._name.size() == typeText.size() &&
             symtab_detail::sameText(d._name.data(), typeText.data(), typeText.size());
    });
    if (t == TypeList.end()) {
      VarList.emplace_back(SharedText(), SharedText(std::string(typeText)), param, operand,
                           std::string_view(name), SharedText());
    } else {
      // Each piece is copied once, into its place in the entry.
      VarList.emplace_back(SharedText(), t->_shared, param, operand, std::string_view(name),
                           t->_bytes);
    }
  }
}

// int NAME ( TYPE __c1 , TYPE __c2 ) ;   for every type and relation: the entries that
// prototype makes, made directly (the two parameters of the function, then its entry, near,
// returning in AX, defined), with what the prototype path leaves behind. Once per
// translation, so cold: it does not weigh in how the hot functions here are compiled.
[[gnu::cold]] void Translator::initconditions() {
  for (const CodeRow& c : kCompareTypes) {
    for (const char* rel : kRelations) {
      std::string name = std::string(c.code) + rel;
      std::vector<Item_> args;
      args.reserve(2);
      args.push_back(Item_{std::string(c.type) + " __c1"});
      args.push_back(Item_{std::string(c.type) + " __c2"});
      declareargs(args, name, 1);
      std::string label = "_" + name;
      FuncList.emplace_back(name, std::move(label), 1, " nopax", "int", std::move(args));
      setfuncdefined(name);
    }
  }
  ready = true;
}

// The same entries through Define_Func's prototype path, one statement each, as a program
// declaring them would make them.
[[gnu::cold]] void Translator::initconditionsByPrototypes() {
  in_func = "=cond=";
  for (const CodeRow& c : kCompareTypes) {
    for (const char* rel : kRelations) {
      const std::string name = std::string(c.code) + rel;
      for (const char* tok :
           {"int", name.c_str(), "(", c.type, "__c1", ",", c.type, "__c2", ")", ";"})
        addCode(tok);
      CodeIndex = static_cast<int>(Code.size());
      Define_Func();
      setfuncdefined(name);
      clearCode();
      CodeIndex = 0;
    }
  }
  in_func.clear();
}

// TYPE NAME ( PARAMETERS ) {
void Translator::definitionSteps(std::vector<Item_>& args) {
  // Read in place: nothing below changes the statement.
  const std::string& name = Codeat(1);
  const bool start = textIs(name, "START");
  if (start) {
    const std::string& ret = Codeat(0);
    if (!codeIs(2, "(") || !codeIs(3, ")") || !codeIs(4, "{") ||
        (!textIs(ret, "char") && !textIs(ret, "int") && !textIs(ret, "none"))) {
      SetError(std::string(msg::kInvalidStart), kErrInvalidStart);
      return;
    }
    parseargs(3, args, 'b');
    FuncList.emplace_back("START", "_START", 2, "", ret, args);
    main_decl = true;
  }
  // The function's entry, looked up once for the questions below (START's is entered above).
  const definefunc* const f = FuncList.firstNamed(name);
  const bool interrupt = isfuncinterrupt(f);
  const bool keepAx = getisr_push_ax(f) != 1;
  const std::string_view distance = isfunc_near_or_far(f);
  if (!start) {
    if (isfuncimport(f)) {
      SetError(functionMessage(name, msg::kIsDefinedAsImported), kErrFuncImported);
      return;
    }
    // A function of the name makes isfunc_eo true: only without one is it asked.
    if (!f && !isfunc_eo(name)) {
      SetError(functionMessage(name, msg::kMustHavePrototype), kErrFuncNeedsPrototype);
      return;
    }
    if (!symtab_detail::sameString(getfuncreturn(name), Codeat(0))) {
      SetError(functionMessage(name, msg::kDoesNotMach), kErrFuncMismatch);
      return;
    }
  }
  if (isfuncdefined(f)) {
    SetError(functionMessage(name, msg::kIsAllreadyDefined), kErrFuncAlreadyDefined);
    return;
  }
  if (!start) {
    // With a prototype the header's list is compared with it in place; without one it is
    // read (for its faults) and differs.
    const std::vector<Item_>* prototype = getfuncargs(f);
    bool same = false;
    if (prototype) {
      same = parametersAre(3, *prototype);
    } else {
      parseargs(3, args, 'b');
    }
    if (Error()) return;
    if (!same) {
      SetError(functionMessage(name, msg::kDoesNotMach), kErrFuncMismatch);
      return;
    }
  }
  if (textIs(seg, "DATA") || seg.empty()) TEXT_();
  in_func = name;
  sp = 0;

  const std::string_view label = getfuncoperat(f);
  asmwriteline("public ", label);
  asmwriteline(label, " proc ", distance);
  asmwriteln(kPushBpLine);
  asmwriteln(kMovBpLine);
  isr_saved = 0;
  isr_reset = false;
  if (interrupt) {
    for (const char* r : kIsrRegisters) {
      if (std::string_view(r) == "ax" && !keepAx) continue;
      asmwriteline(kIndent, "push ", r);
      isr_saved += 2;
    }
    sp = isr_saved;
  }
  // The body's block holds only the marker: the epilogue is written when it acts.
  in_func_entry_ = f;
  Hake_List.newhake();
  Hake_List.inserthaketext(kMarkFuncEnd);
  setfuncdefined(name);
  ready = true;
}

void Translator::writeEpilogue() {
  const definefunc* const f = in_func_entry_;
  const bool interrupt = isfuncinterrupt(f);
  asmwriteline("@@_", in_func, "$ret:");
  if (interrupt) {
    if (isr_reset) asmwriteline(kLeaSpLine, Decimal(isr_saved).view(), "]");
    const bool keepAx = getisr_push_ax(f) != 1;
    for (auto r = kIsrRegisters.rbegin(); r != kIsrRegisters.rend(); ++r) {
      if (std::string_view(*r) == "ax" && !keepAx) continue;
      asmwriteline(kPopLine, *r);
    }
  }
  asmwriteln(kLeaveLine);
  asmwriteln(interrupt ? kIretLine : kRetLine);
  asmwriteline(f ? std::string_view(f->_operator) : std::string_view(), " endp");
}

void Translator::isrLocalsCheck() {
  // Locals are declared only at the body's outermost level, so the body's own block is the
  // only one on the stack whenever a local may have been added; they lie below the saved
  // registers, and the pops need SP back at those: the epilogue puts it there first.
  if (isr_saved == 0 || isr_reset || in_func.empty() || seg != "CODE") return;
  if (Hake_List.getlistcount() != 1 || sp <= isr_saved || !isfuncinterrupt(in_func)) return;
  isr_reset = true;
}

}  // namespace zuv
