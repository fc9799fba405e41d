// Loops: while, dowhile and for. Each writes its head at once and leaves the rest to its
// "}": the back jump and the exit label wait on Hake_List, and one block each on break_list
// and continue_list gives break and continue their targets until the marker "del c/b"
// removes them. Labels come from getnewlabel in a fixed order per loop (while and dowhile:
// top, body, exit; for: step, test, body, exit). The for statement translates its INIT and
// STEP pieces as statements of their own through SetCodeFlags and CodeLeader, with the
// whole statement saved and restored around them. Reads and rewrites Code; writes the
// output, the three block stacks and ready.
#include <string>
#include <vector>

#include "compiler/translator.h"

namespace zuv {

namespace {

// Positions a scan of a for head may reach.
constexpr int kScanLimit = 1000;

std::string jmpline(const std::string& label) {
  return std::string(kIndent) + "jmp " + Translator::labeltarget(label);
}

}  // namespace

void Translator::pushloopblocks(const std::string& next, const std::string& exitLabel) {
  break_list.newhake();
  break_list.inserthaketext(jmpline(exitLabel));
  continue_list.newhake();
  continue_list.inserthaketext(jmpline(next));
  Hake_List.newhake();
  Hake_List.inserthaketext(jmpline(next));
  Hake_List.inserthaketext(exitLabel);
  Hake_List.inserthaketext(kMarkDelCB);
}

// while ( CONDITION ) {
void Translator::while_statement() {
  const std::string top = getnewlabel();
  const std::string body = getnewlabel();
  const std::string exitLabel = getnewlabel();
  asmwriteln(top);
  bool orSeen = false;
  conditionchain(1, kErrIllegalWhile, "while", exitLabel, body, orSeen);
  if (Error()) return;
  if (orSeen) asmwriteln(body);
  pushloopblocks(top, exitLabel);
  ready = true;
}

// dowhile ( CONDITION ) {
void Translator::dowhile_statement() {
  const std::string top = getnewlabel();
  const std::string body = getnewlabel();
  const std::string exitLabel = getnewlabel();
  // On entry the test is jumped over: the body runs once before the first test.
  asmwriteln(jmpline(body));
  asmwriteln(top);
  bool orSeen = false;
  conditionchain(1, kErrIllegalDowhile, "dowhile", exitLabel, body, orSeen);
  if (Error()) return;
  asmwriteln(body);
  pushloopblocks(top, exitLabel);
  ready = true;
}

bool Translator::forhead(int& first, int& second) const {
  if (Codeat(1) != "(" || CodeLast(0) != "{" || CodeLast(1) != ")") return false;
  const std::vector<bool> text = stringTextMask();
  int depth = 0;
  int commas = 0;
  for (int i = 1; Codeat(i) != "{"; ++i) {
    if (i > kScanLimit || i >= static_cast<int>(Code.size())) return false;
    if (text[i]) continue;
    const std::string& t = Codeat(i);
    if (t == "(") {
      ++depth;
    } else if (t == ")") {
      --depth;
    } else if (t == "," && depth == 1) {
      // A comma inside an argument list or a nested condition does not separate.
      if (++commas <= 2) (commas == 1 ? first : second) = i;
    }
  }
  return depth == 0 && commas == 2;
}

bool Translator::forpiece(const std::vector<Item_>& whole, int first, int last, bool step) {
  // A piece in its own parentheses loses them.
  if (first < last && whole[first]._Item == "(") {
    int depth = 0;
    int close = first;
    for (; close <= last; ++close) {
      if (whole[close]._Item == "(") ++depth;
      if (whole[close]._Item == ")" && --depth == 0) break;
    }
    if (close == last) {
      ++first;
      --last;
    }
  }
  Code.clear();
  if (first <= last) Code.assign(whole.begin() + first, whole.begin() + last + 1);
  CodeIndex = static_cast<int>(Code.size());
  // inscodeat cannot append: ";" goes before the last token, a copy of that token before
  // the ";", and the original last token is dropped.
  if (CodeIndex > 0) {
    const std::string lastToken = CodeLast(0);
    inscodeat(CodeIndex - 1, ";");
    inscodeat(CodeIndex - 2, lastToken);
    DelCodeat(CodeIndex - 1);
  }
  SetCodeFlags();
  if (Error()) return false;
  if (step && flag_define) {
    SetError(msg::kVarPlace, kErrVarPlace);
    return false;
  }
  ready = false;
  CodeLeader();
  if (Error()) return false;
  if (!ready) {
    SetError(msg::kGeneral, kErrGeneral);
    return false;
  }
  return true;
}

// for ( INIT , CONDITION , STEP ) {
void Translator::for_statement() {
  std::vector<Item_> whole;
  copycollection(Code, whole);
  int comma1 = 0;
  int comma2 = 0;
  if (!forhead(comma1, comma2)) {
    SetError(msg::kIlegalFor, kErrIllegalFor);
    return;
  }
  const std::string step = getnewlabel();
  const std::string test = getnewlabel();
  const std::string body = getnewlabel();
  const std::string exitLabel = getnewlabel();
  if (Codeat(comma1 + 1) != "(") {
    // A condition without its own parentheses gets them.
    inscodeat(comma1 + 1, "(");
    inscodeat(comma2 + 1, ")");
    whole.clear();
    copycollection(Code, whole);
    if (!forhead(comma1, comma2)) {
      SetError(msg::kIlegalFor, kErrIllegalFor);
      return;
    }
  }
  const int close = static_cast<int>(whole.size()) - 2;  // the ")" before the "{"

  if (!forpiece(whole, 2, comma1 - 1, false)) return;
  asmwriteln(jmpline(test));
  asmwriteln(step);
  if (!forpiece(whole, comma2 + 1, close - 1, true)) return;
  asmwriteln(test);

  Code.clear();
  copycollection(whole, Code);
  CodeIndex = static_cast<int>(Code.size());
  replacecodeat(comma2, "{");
  bool orSeen = false;
  conditionchain(comma1 + 1, kErrIllegalFor, "for", exitLabel, body, orSeen);
  if (Error()) return;
  if (orSeen) asmwriteln(body);
  // continue and the end of the body go to the step.
  pushloopblocks(step, exitLabel);
  ready = true;
}

}  // namespace zuv
