// The two dispatchers. MainLeader tries the statement forms of kMainForms in their order (only
// those the statement's first token allows); the first form that takes the statement
// translates it or records its error. It translates the
// directives (conditional translation, constants, interface files, assembler includes,
// libraries, the code segment name, the stack size, inline assembler), block ends, labels,
// jumps, return, break and continue itself, and hands the rest to CodeLeader, which
// translates increments and dispatches by the statement flags. A statement that nobody
// translated is error 101.
//
// Reads Code, the statement flags, seg, in_func and the symbol tables; writes if_def,
// TEXT_seg, stack_seg, the constants and labels of VarList, the block stacks and the output.
#include <array>
#include <cstdint>
#include <iterator>

#include "compiler/translator.h"

namespace zuv {

constexpr Translator::MainFormEntry Translator::kMainForms[] = {
    {&Translator::conditionalElse, Leader::kQuestion},
    {&Translator::conditionalEndif, Leader::kQuestion},
    {&Translator::conditionalSkip, Leader::kAny},
    {&Translator::constFlag, Leader::kConst},
    {&Translator::constValue, Leader::kConst},
    {&Translator::conditionalIfdef, Leader::kQuestion},
    {&Translator::conditionalIfndef, Leader::kQuestion},
    {&Translator::useFile, Leader::kUse},
    {&Translator::includeFile, Leader::kInclude},
    {&Translator::linkLibrary, Leader::kLink},
    {&Translator::codesegName, Leader::kBang},
    {&Translator::stackSize, Leader::kBang},
    {&Translator::asmStatement, Leader::kAsm},
    {&Translator::blockEnd, Leader::kBlockEnd},
    {&Translator::ifStatement, Leader::kIf},
    {&Translator::ifBranch, Leader::kOpen},
    {&Translator::loopStatement, Leader::kLoop},
    {&Translator::returnStatement, Leader::kReturn},
    {&Translator::jumpStatement, Leader::kJump},
    {&Translator::labelStatement, Leader::kLabel},
    {&Translator::breakStatement, Leader::kBreak},
    {&Translator::continueStatement, Leader::kContinue},
    {&Translator::otherStatement, Leader::kAny},
};

inline Translator::Leader Translator::leaderOf(const std::string& first) {
  switch (first.size()) {
    case 1:
      switch (first[0]) {
        case '?': return Leader::kQuestion;
        case '!': return Leader::kBang;
        case '}': return Leader::kBlockEnd;
        case '(': return Leader::kOpen;
        default: return Leader::kAny;
      }
    case 2:
      return textIs(first, "if") ? Leader::kIf : Leader::kAny;
    case 3:
      if (textIs(first, "use")) return Leader::kUse;
      if (textIs(first, "asm")) return Leader::kAsm;
      return textIs(first, "for") ? Leader::kLoop : Leader::kAny;
    case 4:
      if (textIs(first, "link")) return Leader::kLink;
      return textIs(first, "jump") ? Leader::kJump : Leader::kAny;
    case 5:
      if (textIs(first, "const")) return Leader::kConst;
      if (textIs(first, "while")) return Leader::kLoop;
      if (textIs(first, "label")) return Leader::kLabel;
      return textIs(first, "break") ? Leader::kBreak : Leader::kAny;
    case 6:
      return textIs(first, "return") ? Leader::kReturn : Leader::kAny;
    case 7:
      if (textIs(first, "include")) return Leader::kInclude;
      return textIs(first, "dowhile") ? Leader::kLoop : Leader::kAny;
    case 8:
      return textIs(first, "continue") ? Leader::kContinue : Leader::kAny;
    default:
      return Leader::kAny;
  }
}

const std::int8_t* Translator::formsFor(Leader leader) {
  constexpr int kFormCount = static_cast<int>(std::size(kMainForms));
  constexpr int kLeaderCount = static_cast<int>(Leader::kCount);
  // For every leader, the indices into kMainForms of the forms a statement with that first
  // token can meet (its own and those that take any statement), in the table's order,
  // ended by -1. Built from the table when the translator is compiled. conditionalSkip is
  // left out of the lists but kQuestion's: MainLeader asks it before the others' forms.
  using FormLists = std::array<std::array<std::int8_t, kFormCount + 1>, kLeaderCount>;
  static constexpr FormLists kLists = [] {
    FormLists lists{};
    for (int l = 0; l < kLeaderCount; ++l) {
      int n = 0;
      bool skipSeen = false;
      for (int f = 0; f < kFormCount; ++f) {
        const Leader need = kMainForms[f].leader;
        // conditionalSkip is the first form of leader kAny (anyFormsAreSkipThenOther): it
        // is told by its place, since not every build can compare two different member
        // pointers in a constant expression.
        const bool skip = need == Leader::kAny && !skipSeen;
        skipSeen = skipSeen || skip;
        if (skip && l != static_cast<int>(Leader::kQuestion)) continue;
        if (need == Leader::kAny || static_cast<int>(need) == l) {
          lists[l][n++] = static_cast<std::int8_t>(f);
        }
      }
      lists[l][n] = -1;
    }
    return lists;
  }();
  return kLists[static_cast<int>(leader)].data();
}

namespace {

// The extension use and link add to a name without one.
constexpr const char* kInterfaceExt = ".i";
constexpr const char* kLibraryExt = ".lib";

// The increment statements and the instruction each writes.
struct IncrementForm {
  std::string_view token;
  std::string_view instruction;
};
constexpr std::array<IncrementForm, 2> kIncrements{{
    {"+=", "        inc "},
    {"-=", "        dec "},
}};
static_assert(kIncrements[0].token.size() == 2 && kIncrements[1].token.size() == 2);

// The numbers these statements share with the bracket checks and the for statement.
constexpr int kErrMisplacedIf = kErrIllegalFor;         // 128
constexpr int kErrIlegalBreak = kErrParenExpected;      // 132
constexpr int kErrIlegalContinue = kErrOpenParenExpected;  // 133

// The types an increment accepts.
bool isIncrementType(const std::string& type) { return textIs(type, "int") || textIs(type, "lint"); }

// The kinds of if_statment, made once rather than per statement.
const std::string kIfKind = "if";
const std::string kBranchKind = "if_else";

}  // namespace

constexpr bool Translator::skipComesFirstButForQuestions() {
  // The first form of leader kAny is conditionalSkip (anyFormsAreSkipThenOther).
  for (const MainFormEntry& entry : kMainForms) {
    if (entry.leader == Leader::kAny) return anyFormsAreSkipThenOther();
    if (entry.leader != Leader::kQuestion) return false;
  }
  return false;
}

constexpr bool Translator::anyFormsAreSkipThenOther() {
  int n = 0;
  bool ordered = true;
  for (const MainFormEntry& entry : kMainForms) {
    if (entry.leader != Leader::kAny) continue;
    if (n == 0) ordered = ordered && entry.form == &Translator::conditionalSkip;
    if (n == 1) ordered = ordered && entry.form == &Translator::otherStatement;
    ++n;
  }
  return ordered && n == 2;
}

void Translator::MainLeader() {
  ready = false;
  const std::int64_t depth = sp;
  const std::string& first = Codeat(0);
  const Leader leader = leaderOf(first);
  // A for statement's INIT may declare the loop variable, which keeps its slot.
  const bool declaration = flag_define || (leader == Leader::kLoop && textIs(first, "for"));
  if (leader == Leader::kAny) {
    // Most statements: only the two forms that take any statement can meet them.
    static_assert(anyFormsAreSkipThenOther());
    if (!conditionalSkip()) otherStatement();
  } else if (leader != Leader::kQuestion && conditionalSkip()) {
    // Skipped: conditionalSkip comes before every form of this first token.
    static_assert(skipComesFirstButForQuestions());
  } else {
    // Every other form needs its own first token, so only the forms of this first token
    // are tried (with those that take any statement and are not yet asked); they keep their
    // order in kMainForms.
    const std::int8_t* forms = formsFor(leader);
    for (int i = 0; forms[i] >= 0; ++i) {
      if ((this->*kMainForms[forms[i]].form)()) break;
    }
  }
  checkdepth(depth, declaration);
  if (!ready && !err.Error && CodeIndex > 0) SetError(msg::kGeneral, kErrGeneral);
}

bool Translator::codeMatches(std::initializer_list<std::string_view> pattern) const {
  int n = 0;
  for (std::string_view p : pattern) {
    if (!p.empty() && Codeat(n) != p) return false;
    ++n;
  }
  return true;
}

// ? else ;
bool Translator::conditionalElse() {
  if (!codeMatches({"?", "else", ";"})) return false;
  if_def = 1 - if_def;
  ready = true;
  return true;
}

// ? endif ;
bool Translator::conditionalEndif() {
  if (!codeMatches({"?", "endif", ";"})) return false;
  if_def = 0;
  ready = true;
  return true;
}

// Any statement while conditional translation skips: ignored, counted as translated.
bool Translator::conditionalSkip() {
  if (if_def != 1) return false;
  ready = true;
  return true;
}

void Translator::enterProgramSymbol(const std::string& kind, const std::string& name,
                                    const std::string& operand) {
  VarList.emplace_back(kind, "", name, operand, "", "");
}

bool Translator::declareConst(const std::string& operand, const std::string& value) {
  const std::string& name = Codeat(1);
  if (isvar(name)) {
    SetError(msg::kDuplicate + quoted(name), kErrDuplicate);
    return true;
  }
  enterProgramSymbol("const", name, operand);
  asmwriteln((inCode() ? std::string(kIndent) : std::string()) + operand + " equ " + value);
  ready = true;
  return true;
}

// const NAME ;
bool Translator::constFlag() {
  if (!codeIs(0, "const") || !codeIs(2, ";") || !isnameallowed(Codeat(1), "var")) return false;
  return declareConst("_" + Codeat(1) + "@1", "1");
}

// const NAME = NUMBER ;
bool Translator::constValue() {
  if (!codeMatches({"const", "", "=", "", ";"}) || !isnum(Codeat(3)) ||
      !isnameallowed(Codeat(1), "var")) {
    return false;
  }
  std::string value = Codeat(3);
  if (value[0] == '-') value[0] = 'M';
  return declareConst("_" + Codeat(1) + "@" + value, Codeat(3));
}

// ? ifdef NAME ;
bool Translator::conditionalIfdef() {
  if (!codeMatches({"?", "ifdef", "", ";"}) || issymbol(Codeat(2))) return false;
  if (!isvar(Codeat(2))) if_def = 1;
  ready = true;
  return true;
}

// ? ifndef NAME ;
bool Translator::conditionalIfndef() {
  if (!codeMatches({"?", "ifndef", "", ";"}) || issymbol(Codeat(2))) return false;
  if (isvar(Codeat(2))) if_def = 1;
  ready = true;
  return true;
}

std::string Translator::directivePath(const std::string& dir, const std::string& ext,
                                      bool hostSeparators) const {
  int first = 1;
  int end = CodeIndex - 1;  // the ";"
  std::string path;
  if (codeIs(1, "<")) {
    path = dir;
    first = 2;
    if (codeIs(end - 1, ">")) --end;
  }
  std::string name;
  for (int i = first; i < end; ++i) name += Codeat(i);
  // Only the name the statement gives decides: a "." in a configured directory (./inc,
  // ../lib) must not suppress the default extension.
  const size_t slash = name.find_last_of("\\/");
  const size_t dot = name.find('.', slash == std::string::npos ? 0 : slash + 1);
  if (dot == std::string::npos) name += ext;
  if (hostSeparators) {
    for (char& c : name) {
      if (c == '\\') c = '/';
    }
  }
  return path + name;
}

// use FILE ;   use < FILE > ;
bool Translator::useFile() {
  if (inCode() || !codeIs(0, "use") || CodeLast(0) != ";") return false;
  const std::string path = directivePath(settings.Incdir, kInterfaceExt, true);
  FileList.OpenNewFile(path);
  ++FileList._TotalLines;
  ready = !err.Error;
  return true;
}

// include " NAME " ;
bool Translator::includeFile() {
  if (!codeMatches({"include", "\"", "", "\"", ";"})) return false;
  asmwriteln("include " + Codeat(2));
  ready = true;
  return true;
}

// link FILE ;   link < FILE > ;
bool Translator::linkLibrary() {
  if (inCode() || !codeIs(0, "link") || CodeLast(0) != ";") return false;
  const std::string path = directivePath(settings.Libdir, kLibraryExt, false);
  CurSegEnd();
  asmwriteln("includelib " + path);
  ready = true;
  return true;
}

// ! CODESEG = NAME ;
bool Translator::codesegName() {
  if (inCode() || !codeMatches({"!", "CODESEG", "="})) return false;
  if (isnameallowed(Codeat(3), "var") && codeIs(4, ";")) {
    TEXT_seg = Codeat(3);
    ready = true;
  } else {
    SetError(msg::kGeneral, kErrGeneral);
  }
  return true;
}

// ! STACK = NUMBER ;
bool Translator::stackSize() {
  if (!codeMatches({"!", "STACK", "="})) return false;
  if (isnum(Codeat(3)) && codeIs(4, ";")) {
    stack_seg = Codeat(3);
    ready = true;
  } else {
    SetError(msg::kGeneral, kErrGeneral);
  }
  return true;
}

// asm { raw text }   asm TOKENS ;
bool Translator::asmStatement() {
  if (!codeIs(0, "asm")) return false;
  if (codeIs(1, "{")) {
    asmBlock();
  } else {
    asmTokens();
  }
  return true;
}

// }
bool Translator::blockEnd() {
  if (!inCode() || !codeIs(0, "}")) return false;
  Hake_List.writelasthake(*this);
  Hake_List.deletelasthake();
  ready = true;
  return true;
}

// if ( CONDITION ) {   if {
bool Translator::ifStatement() {
  if (!inCode() || !codeIs(0, "if")) return false;
  if (codeIs(1, "(")) {
    if_statment(kIfKind);
    return true;
  }
  if (!codeIs(1, "{")) {
    SetError(msg::kIllegalIf, kErrMisplacedIf);
    return true;
  }
  ifChainStart();
  return true;
}

// if {
void Translator::ifChainStart() {
  // The chain's end label waits on Hake_List; each branch jumps to it through if_list.
  std::string label = getnewlabel();
  Hake_List.newhake();
  Hake_List.inserthaketext(label);
  Hake_List.inserthaketext(kMarkIfEnd);
  label.pop_back();
  if_list.newhake();
  if_list.inserthaketext(kJmpHead, label);
  ready = true;
}

// ( CONDITION ) {   a branch of the innermost if chain
bool Translator::ifBranch() {
  if (!inCode() || !codeIs(0, "(")) return false;
  if (if_list.getlistcount() == 0) {
    SetError(msg::kIllegalIf, kErrMisplacedIf);
  } else {
    if_statment(kBranchKind);
  }
  return true;
}

// while ...   dowhile ...   for ...
bool Translator::loopStatement() {
  if (!inCode()) return false;
  if (codeIs(0, "while")) {
    while_statement();
  } else if (codeIs(0, "dowhile")) {
    dowhile_statement();
  } else if (codeIs(0, "for")) {
    for_statement();
  } else {
    return false;
  }
  return true;
}

// return ;   return EXPRESSION ;
bool Translator::returnStatement() {
  if (!inCode() || in_func.empty() || !codeIs(0, "return") || !textIs(CodeLast(0), ";")) {
    return false;
  }
  if (codeIs(1, ";")) {
    if (!textIs(getfuncreturn(in_func), "none")) {
      SetError(msg::kTypeMismatch, kErrTypeMismatch);
      return true;
    }
    writeReturnJump();
    ready = true;
    return true;
  }
  // The value is left in the result register by the assignment.
  flag_equal = true;
  equal();
  if (!Error()) writeReturnJump();
  return true;
}

void Translator::writeReturnJump() { asmwriteline(kJmpHead, "@@_", in_func, "$ret"); }

// jump NAME ;
bool Translator::jumpStatement() {
  if (!inCode() || !codeIs(0, "jump") || !codeIs(2, ";")) return false;
  const std::string& name = Codeat(1);
  if (!islabel(name)) {
    SetError(msg::kUnknownSymbol + quoted(name), kErrUnknownSymbol);
    return true;
  }
  asmwriteline(kJmpHead, name);
  ready = true;
  return true;
}

// label NAME ;
bool Translator::labelStatement() {
  if (!inCode() || !codeIs(0, "label") || !codeIs(2, ";")) return false;
  const std::string& name = Codeat(1);
  if (!isnameallowed(name, "var")) {
    SetError(msg::kInvalidSymbolName + quoted(name), kErrInvalidSymbol);
    return true;
  }
  if (isvar(name) || isfunc_eo(name)) {
    SetError(msg::kDuplicate + quoted(name), kErrDuplicate);
    return true;
  }
  enterProgramSymbol("label", name, "_" + name);
  asmwriteline(name, ":");
  ready = true;
  return true;
}

bool Translator::loopJump(const char* keyword, hakeList& list, const char* message, int number) {
  if (!inCode() || !codeIs(0, keyword)) return false;
  if (!codeIs(1, ";") || list.getlistcount() == 0) {
    SetError(message, number);
    return true;
  }
  list.writeiflasthake(*this);
  ready = true;
  return true;
}

// break ;
bool Translator::breakStatement() {
  return loopJump("break", break_list, msg::kIlegalBreak, kErrIlegalBreak);
}

// continue ;
bool Translator::continueStatement() {
  return loopJump("continue", continue_list, msg::kIlegalContinue, kErrIlegalContinue);
}

// Anything else.
bool Translator::otherStatement() {
  CodeLeader();
  return true;
}

void Translator::CodeLeader() {
  // Only a statement led by a two-character token can be an increment.
  if (Codeat(0).size() == 2 && incrementStatement()) return;
  if (flag_define) {
    if (flag_func && !flag_equal) {
      Define_Func();
    } else if (textIs(seg, "DATA") || seg.empty()) {
      Static_vars();
    } else if (inCode() && !in_func.empty()) {
      Local_vars();
    }
    return;
  }
  if (!inCode() || in_func.empty()) return;
  if (flag_equal) {
    equal();
  } else if (flag_func && textIs(CodeLast(0), ";")) {
    // NAME ( ARGUMENTS ) ;   a call statement
    const std::string& name = Codeat(0);
    if (!isfunc_eo(name)) {
      statementFault(StatementFault::kUnknownFunction, name);
      return;
    }
    caller(0, CodeIndex - 2);
    // A floating result would stay on the x87 stack.
    if (!Error() && isfloattype(getfuncreturn(name))) asmwriteline(kIndent, "ffree st(0)");
  }
}

bool Translator::isVisibleConst(const std::string& name) const {
  // Only a constant's operand is its name followed by "@" and its value; a parameter of
  // another function may share the name of a constant without being one.
  if (!isdeclasdefine(name)) return false;
  // The operand starts with "_" NAME "@", read in place.
  const std::string o = getvaroperat(name);
  const std::string_view v(o);
  return v.size() >= name.size() + 2 && v[0] == '_' && v.substr(1, name.size()) == name &&
         v[name.size() + 1] == '@';
}

// += NAME ;   -= NAME ;
bool Translator::incrementStatement() {
  if (flag_func || !inCode()) return false;
  // Both forms lead with a two-character token: any other first token is no increment.
  const std::string& first = Codeat(0);
  if (first.size() != 2) return false;
  const IncrementForm* form = nullptr;
  for (const IncrementForm& f : kIncrements) {
    if (first[0] == f.token[0] && first[1] == f.token[1]) form = &f;
  }
  if (!form) return false;
  const std::string& name = Codeat(1);
  const definevar* const entry = visiblevar(name);
  if (!isvar(name, entry)) {
    statementFault(StatementFault::kUnknownSymbol, name);
  } else if (isVisibleConst(name)) {
    // A constant reads as "int" but is an equate, and "inc" of an equate is no instruction.
    statementFault(StatementFault::kIsConst, name);
  } else if (!isIncrementType(vartypeOf(entry))) {
    statementFault(StatementFault::kTypeMismatch, name);
  } else if (!codeIs(2, ";")) {
    statementFault(StatementFault::kInvalidVarRef, name);
  } else {
    asmwriteline(form->instruction, varoperatOf(entry));
    ready = true;
  }
  return true;
}

void Translator::statementFault(StatementFault fault, const std::string& name) {
  switch (fault) {
    case StatementFault::kUnknownSymbol:
      SetError(msg::kUnknownSymbol + quoted(name), kErrUnknownSymbol);
      break;
    case StatementFault::kIsConst:
      SetError(quoted(name) + msg::kIsDeclaredWithConst, kErrIsConst);
      break;
    case StatementFault::kTypeMismatch:
      SetError(msg::kTypeMismatch, kErrTypeMismatch);
      break;
    case StatementFault::kInvalidVarRef:
      SetError(msg::kInvalidVarRef, kErrInvalidVarRef);
      break;
    case StatementFault::kUnknownFunction:
      SetError(msg::kUnknownFunction + quoted(name), kErrUnknownFunc);
      break;
  }
}

// Copies the source text after "{" up to the next "}" into the output unchanged, keeping
// its line structure; the reader's counters advance as the tokenizer's would.
void Translator::asmBlock() {
  fileobj& f = *CurrentFile();
  std::string line;
  for (;;) {
    if (f._text.atFileEnd()) {
      SetError(msg::kUnexpectedEof, kErrUnexpectedEof);
      return;
    }
    if (f._text.atLineEnd()) {
      f.countLineEnd();
      ++FileList._TotalLines;
      asmwriteln(line);
      line.clear();
      continue;
    }
    const char c = f._text.read();
    ++f._bufferpoint;
    if (c == '}') break;
    line.push_back(c);
  }
  asmwriteln(line);
  ready = true;
}

// Writes the tokens after "asm", each after a blank. A string literal arrives as three
// tokens (quote, text, quote) and is written as one unit, so its text stays the same.
void Translator::asmTokens() {
  if (CodeLast(0) != ";") {
    SetError(msg::kInvalidAsm, kErrInvalidAsm);
    return;
  }
  std::string line;
  const int end = CodeIndex - 1;
  for (int i = 1; i < end; ++i) {
    line += ' ';
    if (Codeat(i) == "\"" && i + 2 < end && Codeat(i + 2) == "\"") {
      line += "\"" + Codeat(i + 1) + "\"";
      i += 2;
    } else {
      line += Codeat(i);
    }
  }
  asmwriteln(line);
  ready = true;
}

}  // namespace zuv
