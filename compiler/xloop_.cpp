// Loops: while, dowhile and for. Each writes its head at once and leaves the rest to its
// "}": one block each on break_list and continue_list gives break and continue their
// targets, and the loop's block on Hake_List holds the marker "loop-end", which writes the
// back jump (continue's jump) and removes those two blocks, then the exit label. Labels come from getnewlabel in a fixed order per loop (while and dowhile:
// top, body, exit; for: step, test, body, exit). The for statement translates its INIT and
// STEP pieces as statements of their own through SetCodeFlags and CodeLeader, with the
// whole statement saved and restored around them. Reads and rewrites Code; writes the
// output, the three block stacks and ready.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "compiler/translator.h"

namespace zuv {

namespace {

// Positions a scan of a for head may reach.
constexpr int kScanLimit = 1000;

// The loops' keywords as their faults name them, made once rather than per statement.
const std::string kWhileKeyword = "while";
const std::string kDowhileKeyword = "dowhile";
const std::string kForKeyword = "for";

// The target a label made by getnewlabel names: the label without its colon.
std::string_view jmpTarget(const std::string& label) {
  return std::string_view(label).substr(0, label.empty() ? 0 : label.size() - 1);
}

}  // namespace

void Translator::writejmpline(const std::string& label) {
  // The line pushloopblocks puts on a block, written from its pieces: no text is made for it.
  asmwriteline(kJmpHead, jmpTarget(label));
}

void Translator::pushloopblocks(const std::string& next, std::string&& exitLabel) {
  // The jump lines are made in the blocks' own strings. The "}" writes the back jump, which
  // is continue's jump, from the continue block (its marker also removes both blocks), then
  // the exit label.
  pushjmpblock(break_list, exitLabel);
  pushjmpblock(continue_list, next);
  Hake_List.newhake();
  Hake_List.inserthaketext(kMarkLoopEnd);
  Hake_List.inserthaketext(std::move(exitLabel));
}

void Translator::pushjmpblock(hakeList& list, const std::string& label) {
  list.newhake();
  list.inserthaketext(kJmpHead, jmpTarget(label));
}

// while ( CONDITION ) {
void Translator::while_statement() {
  const std::string top = getnewlabel();
  const std::int64_t body = reservelabel();
  std::string exitLabel = getnewlabel();
  asmwriteln(top);
  std::string bodyLabel;
  conditionchain(1, kErrIllegalWhile, kWhileKeyword, exitLabel, body, bodyLabel);
  if (Error()) return;
  if (!bodyLabel.empty()) asmwriteln(bodyLabel);
  pushloopblocks(top, std::move(exitLabel));
  ready = true;
}

// dowhile ( CONDITION ) {
void Translator::dowhile_statement() {
  const std::string top = getnewlabel();
  std::string body = getnewlabel();
  const std::int64_t bodyNumber = labelnum;
  std::string exitLabel = getnewlabel();
  // On entry the test is jumped over: the body runs once before the first test.
  writejmpline(body);
  asmwriteln(top);
  conditionchain(1, kErrIllegalDowhile, kDowhileKeyword, exitLabel, bodyNumber, body);
  if (Error()) return;
  asmwriteln(body);
  pushloopblocks(top, std::move(exitLabel));
  ready = true;
}

bool Translator::forhead(int& first, int& second, ForHeadShape& shape) const {
  shape.brace = -1;
  shape.nested = true;
  if (!codeIs(1, "(") || !textIs(CodeLast(0), "{") || !textIs(CodeLast(1), ")")) return false;
  std::vector<bool> text;
  int depth = 0;
  int commas = 0;
  const int size = static_cast<int>(Code.size());
  for (int i = 1;; ++i) {
    if (i > kScanLimit || i >= size) return false;
    const std::string& t = Code[i]._Item;
    if (t.size() != 1) continue;
    const char c = t[0];
    if (c != '{' && c != '(' && c != ')' && c != ',') continue;
    // A string's text, "{" or "," as a character, is not punctuation.
    if (stringTextAt(i, text)) continue;
    if (t[0] == '{') {
      shape.brace = i;
      break;
    }
    if (t[0] == '(') {
      ++depth;
    } else if (t[0] == ')') {
      --depth;
      // Between the two commas the head's own parentheses stay open.
      if (commas == 1 && depth < 1) shape.nested = false;
    } else if (t[0] == ',' && depth == 1) {
      // A comma inside an argument list or a nested condition does not separate.
      if (++commas <= 2) (commas == 1 ? first : second) = i;
    }
  }
  return depth == 0 && commas == 2;
}

bool Translator::forpiece(const std::vector<Item_>& whole, int first, int last, bool step) {
  Code.clear();
  if (first <= last) Code.assign(whole.begin() + first, whole.begin() + last + 1);
  CodeIndex = static_cast<int>(Code.size());
  // A piece in its own parentheses loses them.
  if (codeIs(0, "(")) {
    std::vector<bool> text;
    int depth = 0;
    int close = 0;
    for (; close < CodeIndex; ++close) {
      const std::string& t = Code[close]._Item;
      if (!textIs(t, "(") && !textIs(t, ")")) continue;
      if (stringTextAt(close, text)) continue;
      if (textIs(t, "(")) ++depth;
      if (textIs(t, ")") && --depth == 0) break;
    }
    if (close > 0 && close == CodeIndex - 1) {
      DelCodeat(close);
      DelCodeat(0);
    }
  }
  // The piece ends in ";" like a statement of its own.
  if (CodeIndex > 0) {
    addCode(";");
    CodeIndex = static_cast<int>(Code.size());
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
  int comma1 = 0;
  int comma2 = 0;
  ForHeadShape shape;
  if (!forhead(comma1, comma2, shape)) {
    SetError(msg::kIlegalFor, kErrIllegalFor);
    return;
  }
  const std::string step = getnewlabel();
  const std::string test = getnewlabel();
  const std::int64_t body = reservelabel();
  std::string exitLabel = getnewlabel();
  // A condition without its own parentheses gets them. Where the new pair encloses only
  // tokens inside the head's parentheses (and the scan limit is not near), the head keeps
  // its form with the pair in it: the pair is then made in place once the pieces are
  // translated (below). Else it is inserted now and the head read again.
  const bool wrap = !codeIs(comma1 + 1, "(");
  const bool inPlace = wrap && shape.nested && shape.brace + 2 <= kScanLimit;
  if (wrap && !inPlace) {
    inscodeat(comma1 + 1, "(");
    inscodeat(comma2 + 1, ")");
    if (!forhead(comma1, comma2, shape)) {
      SetError(msg::kIlegalFor, kErrIllegalFor);
      return;
    }
  }
  // The pieces are translated in Code, in the buffer kept from the last for statement; the
  // whole statement waits in forWhole_ meanwhile.
  forWhole_.swap(Code);
  const std::vector<Item_>& whole = forWhole_;
  const int close = static_cast<int>(whole.size()) - 2;  // the ")" before the "{"

  if (!forpiece(whole, 2, comma1 - 1, false)) return;
  writejmpline(test);
  asmwriteln(step);
  if (!forpiece(whole, comma2 + 1, close - 1, true)) return;
  asmwriteln(test);

  Code.swap(forWhole_);
  CodeIndex = static_cast<int>(Code.size());
  int first = comma1 + 1;
  if (inPlace) {
    // `for ( INIT , COND , STEP ) {` becomes `( INIT , ( COND ) { ...`: the tokens before
    // the condition move down over "for" (which is no quote: what is string text stays so)
    // and leave the place of the first comma to "(". From the condition's "(" to the "{"
    // after it the tokens are those the inserted pair gives, and nothing after that "{" is
    // read.
    for (int i = 0; i < comma1; ++i) Code[i]._Item = std::move(Code[i + 1]._Item);
    Code[comma1]._Item = "(";
    Code[comma2]._Item = ")";
    Code[comma2 + 1]._Item = "{";
    first = comma1;
  } else {
    replacecodeat(comma2, "{");
  }
  std::string bodyLabel;
  conditionchain(first, kErrIllegalFor, kForKeyword, exitLabel, body, bodyLabel);
  if (Error()) return;
  if (!bodyLabel.empty()) asmwriteln(bodyLabel);
  // continue and the end of the body go to the step.
  pushloopblocks(step, std::move(exitLabel));
  ready = true;
}

}  // namespace zuv
