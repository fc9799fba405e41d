// If statements and the conditions they share with the loops. A condition `( L op R )` is
// rewritten in Code into a call of a comparison function, `T op ( L , R )`, evaluated by
// caller (which leaves the processor flags) and followed by one conditional jump. Conditions
// joined by "&" and "|" are taken strictly from left to right. Reads and rewrites Code;
// writes eq and condcode, the output, Hake_List and ready.
#include <cassert>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "compiler/translator.h"

namespace zuv {

namespace {

// Positions past its "(" a condition may take before it counts as unclosed.
constexpr int kScanLimit = 1000;
// More joined conditions than this counter allows are a general fault.
constexpr int kChainLimit = 1000;

// The statement's keyword, made once rather than per statement.
const std::string kIfKeyword = "if";

// Jumps after an integer, character or pointer comparison ("cmp" flags): by eq 1..6 the jump
// taken when the condition is false, by eq 11..16 the one taken when it is true.
constexpr std::string_view kSignedFalse[] = {"jne", "je", "jle", "jge", "jg", "jl"};
constexpr std::string_view kSignedTrue[] = {"je", "jne", "jg", "jl", "jle", "jge"};

// After a floating comparison the x87 condition codes stand in CF (below), ZF (equal) and PF
// (unordered: an operand is a NaN, which then sets all three). The ordering needs the
// unsigned jumps; the parity flag makes every comparison with a NaN false except "!=".
enum class Parity {
  kNone,  // the jump alone already treats the unordered case right
  kAlso,  // "jp L" after the jump: unordered also goes to L
  kSkip,  // "jp" over the jump: unordered never goes to L
};
struct FloatJump {
  std::string_view mnemonic;
  Parity parity;
};
constexpr FloatJump kFloatFalse[] = {{"jne", Parity::kAlso}, {"je", Parity::kSkip},
                                     {"jbe", Parity::kNone}, {"jae", Parity::kAlso},
                                     {"ja", Parity::kAlso},  {"jb", Parity::kNone}};
constexpr FloatJump kFloatTrue[] = {{"je", Parity::kSkip},  {"jne", Parity::kAlso},
                                    {"ja", Parity::kNone},  {"jb", Parity::kSkip},
                                    {"jbe", Parity::kSkip}, {"jae", Parity::kNone}};

// The type codes a comparison can be typed with.
bool isComparisonCode(std::string_view t) {
  return t == "c" || t == "i" || t == "xi" || t == "f" || t == "xf" || t == "xxf" || t == "p";
}

bool isFloatCode(const std::string& t) {
  return textIs(t, "f") || textIs(t, "xf") || textIs(t, "xxf");
}

// A token the condition scan treats as the start of the operator.
bool isOperatorStart(const std::string& t) {
  return t.size() == 1 && (t[0] == '=' || t[0] == '!' || t[0] == '>' || t[0] == '<');
}

// The two characters of an operator as one switch key.
constexpr int operatorKey(char o1, char o2) {
  return (static_cast<unsigned char>(o1) << 8) | static_cast<unsigned char>(o2);
}

// The eq value (1..6) of the operator whose first token is o1 (an operator start) and whose
// second is o2: "==" 1, "!=" 2, ">>" 3, "<<" 4, "<=" 5, ">=" 6; 0 for none.
int operatorNumber(const std::string& o1, const std::string& o2) {
  if (o1.size() != 1 || o2.size() != 1) return 0;
  switch (operatorKey(o1[0], o2[0])) {
    case operatorKey('=', '='):
      return 1;
    case operatorKey('!', '='):
      return 2;
    case operatorKey('>', '>'):
      return 3;
    case operatorKey('<', '<'):
      return 4;
    case operatorKey('<', '='):
      return 5;
    case operatorKey('>', '='):
      return 6;
    default:
      return 0;
  }
}

}  // namespace

std::string Translator::labeltarget(const std::string& label) {
  return label.empty() ? label : label.substr(0, label.size() - 1);
}

bool Translator::conditionOperator(int a, int errNo, const std::string& keyword, int& q,
                                   std::string& type, ConditionEnd& end) {
  if (!codeIs(a, "(")) {
    conditionFault(errNo, keyword);
    return false;
  }
  // The condition's closing ")" and its first operator character, at any depth; the text of
  // a string literal ("=" as a character) is neither.
  std::vector<bool> text;
  q = -1;
  end.close = -1;
  end.quote = false;
  // The scan keeps the operator's position and the quote in locals, and reads Code through
  // its buffer (nothing here changes Code); both are handed back on every way out.
  int op = -1;
  bool quote = false;
  int depth = 1;
  const Item_* const items = Code.data();
  const int size = static_cast<int>(Code.size());
  // The scan fails at the end of Code or past kScanLimit tokens after the "(".
  const int stop = size < a + kScanLimit + 1 ? size : a + kScanLimit + 1;
  int i = a + 1;
  for (; depth > 0; ++i) {
    if (i >= stop) {
      q = op;
      end.quote = quote;
      conditionFault(errNo, keyword);
      return false;
    }
    // Only a one-character token can matter; whether it is string text is asked last.
    const std::string& t = items[i]._Item;
    if (t.size() != 1) continue;
    const char c = t[0];
    if (c == '"') quote = true;
    const bool open = c == '(';
    const bool close = c == ')';
    if (!open && !close && !(op < 0 && isOperatorStart(t))) continue;
    if (stringTextAt(i, text)) continue;
    if (open) {
      ++depth;
    } else if (close) {
      --depth;
    } else {
      op = i;
    }
  }
  q = op;
  end.quote = quote;
  end.close = i - 1;
  if (q < 0) {
    conditionFault(errNo, keyword);
    return false;
  }
  // The code is a view of a fixed text: copied once, into `type`.
  const std::string_view code = comparisonCode(a + 1, q + 2);
  type.assign(code);
  if (Error() || !isComparisonCode(code)) {
    conditionFault(errNo, keyword);  // a fault the typing recorded itself stands
    return false;
  }
  return true;
}

void Translator::conditionFault(int errNo, const std::string& keyword) {
  SetError(msg::kIllegal + keyword + msg::kStatement, errNo);
}

void Translator::reorderCondition(int a, int q, const std::string& type) {
  const std::string o1 = Codeat(q);
  const std::string o2 = Codeat(q + 1);
  DelCodeat(q);
  replacecodeat(q, ",");
  inscodeat(a, o2);
  inscodeat(a, o1);
  inscodeat(a, type);
}

void Translator::setifcmd(int a, int errNo, const std::string& keyword) {
  int q = -1;
  std::string type;
  ConditionEnd end;
  if (conditionOperator(a, errNo, keyword, q, type, end)) reorderCondition(a, q, type);
}

int Translator::getnextcondend(int a, int errNo, const std::string& keyword) {
  int q = -1;
  ConditionEnd end;
  // The comparison's type code is read into condcode at once: only the jump of a condition
  // translated without error reads it.
  std::string& type = condcode;
  if (!conditionOperator(a, errNo, keyword, q, type, end)) return -1;
  eq = operatorNumber(Codeat(q), Codeat(q + 1));
  if (eq == 0) {
    reorderCondition(a, q, type);
    conditionFault(errNo, keyword);
    return -1;
  }
  // `( L o1 o2 R )` becomes `T o1 o2 ( L , R )` (setifcmd) and then `To1o2 ( L , R )`: as
  // long as the original, so L moves up by one in place, the joined name takes the "("'s
  // place and "," the second operator token's; R stays where it is.
  // Both operator tokens are one character long (operatorNumber found them).
  const char o1 = Code[q]._Item[0];
  const char o2 = Code[q + 1]._Item[0];
  // L moves up over the first operator token, whose text goes into the name.
  for (int i = q; i > a; --i) Code[i]._Item = std::move(Code[i - 1]._Item);
  std::string& name = Code[a]._Item;
  name.assign(type);
  name.push_back(o1);
  name.push_back(o2);
  Code[q + 1]._Item[0] = ',';
  CodeIndex = static_cast<int>(Code.size());
  // The ")" is where conditionOperator found it: the rewrite moved only tokens before it
  // and kept every bracket. Only a quote in the condition could make a token string text
  // now that was none before, or the other way round: then the ")" is looked for again.
  if (!end.quote) return end.close;
  const int close = rewrittenCondEnd(a);
  if (close < 0) conditionFault(errNo, keyword);
  return close;
}

int Translator::rewrittenCondEnd(int a) const {
  std::vector<bool> text;
  const int size = static_cast<int>(Code.size());
  int depth = 1;
  for (int i = a + 2;; ++i) {
    if (i - a > kScanLimit || i >= size) break;
    const std::string& t = Code[i]._Item;
    if (t.size() != 1 || (t[0] != '(' && t[0] != ')')) continue;
    if (stringTextAt(i, text)) continue;
    if (t[0] == '(') ++depth;
    if (t[0] == ')' && --depth == 0) return i;
  }
  return -1;
}

void Translator::writejmp(const std::string& label) {
  const bool onTrue = eq > 10;
  const int k = (onTrue ? eq - 10 : eq) - 1;
  assert(k >= 0 && k < 6);
  if (k < 0 || k >= 6) return;
  // Each line is written by writejmpto from its pieces at once: the indent, the mnemonic, a
  // blank, the label's target.
  const std::string_view to =
      std::string_view(label).substr(0, label.empty() ? 0 : label.size() - 1);
  if (!isFloatCode(condcode)) {
    writejmpto((onTrue ? kSignedTrue : kSignedFalse)[k], to);
    return;
  }
  const FloatJump& j = (onTrue ? kFloatTrue : kFloatFalse)[k];
  switch (j.parity) {
    case Parity::kNone:
      writejmpto(j.mnemonic, to);
      break;
    case Parity::kAlso:
      writejmpto(j.mnemonic, to);
      writejmpto("jp", to);
      break;
    case Parity::kSkip: {
      const std::string skip = getnewlabel();
      writejmpto("jp", std::string_view(skip).substr(0, skip.size() - 1));
      writejmpto(j.mnemonic, to);
      asmwriteln(skip);
      break;
    }
  }
}

void Translator::writejmpto(std::string_view mnemonic, std::string_view target) {
  asmwriteline(kIndent, mnemonic, " ", target);
}

int Translator::conditionchain(int first, int errNo, const std::string& keyword,
                               const std::string& falseLabel, std::int64_t bodyNumber,
                               std::string& bodyLabel) {
  int end = first - 2;
  for (int counter = 2;; ++counter) {
    const int a = end + 2;
    end = getnextcondend(a, errNo, keyword);
    if (Error()) return -1;
    caller(a, end);
    if (Error()) return -1;
    const std::string& next = Codeat(end + 1);
    if (textIs(next, "{")) {
      writejmp(falseLabel);
      return end + 1;
    }
    if (textIs(next, "&")) {
      writejmp(falseLabel);
    } else if (textIs(next, "|")) {
      if (bodyLabel.empty()) bodyLabel = labelOf(bodyNumber);
      eq += 10;
      writejmp(bodyLabel);
    } else {
      statementFault(StatementFault::kUnknownSymbol, next);
      return -1;
    }
    if (counter + 1 > kChainLimit) {
      SetError(msg::kGeneral, kErrGeneral);
      return -1;
    }
  }
}

// if ( CONDITION ) {      if ( none ) {      and in an if chain:  ( CONDITION ) {   ( none ) {
void Translator::if_statment(const std::string& kind) {
  const bool branch = textIs(kind, "if_else");
  // The condition's "(" is token 1 after "if", token 0 in a branch. Everything from there
  // reads the tokens relative to it and nothing before it: the branch is not shifted to
  // stand where an if statement's condition stands.
  const int start = branch ? 0 : 1;
  if (codeIs(start, "(") && codeIs(start + 1, "none") && codeIs(start + 2, ")") &&
      codeIs(start + 3, "{")) {
    // A plain block; in a chain the branch without condition, with no jump to the chain's end.
    Hake_List.newhake();
    ready = true;
    return;
  }
  std::string falseLabel = getnewlabel();
  const std::int64_t body = reservelabel();
  std::string bodyLabel;
  conditionchain(start, kErrIllegalIf, kIfKeyword, falseLabel, body, bodyLabel);
  if (Error()) return;
  if (!bodyLabel.empty()) asmwriteln(bodyLabel);
  // At the "}": the jump to the chain's end (for a branch), then the false label.
  Hake_List.newhake();
  if (branch) Hake_List.inserthaketext(kMarkElse);
  Hake_List.inserthaketext(std::move(falseLabel));  // its last use: the text moves there
  ready = true;
}

}  // namespace zuv
