// If statements and the conditions they share with the loops. A condition `( L op R )` is
// rewritten in Code into a call of a comparison function, `T op ( L , R )`, evaluated by
// caller (which leaves the processor flags) and followed by one conditional jump. Conditions
// joined by "&" and "|" are taken strictly from left to right. Reads and rewrites Code;
// writes eq and condcode, the output, Hake_List and ready.
#include <cassert>
#include <string_view>
#include <vector>

#include "compiler/translator.h"

namespace zuv {

namespace {

// Positions past its "(" a condition may take before it counts as unclosed.
constexpr int kScanLimit = 1000;
// More joined conditions than this counter allows are a general fault.
constexpr int kChainLimit = 1000;

// The operators in the order of their eq values 1 to 6, as the joined text of their two
// tokens and the "(" after them.
constexpr std::string_view kConditionOps[] = {"==(", "!=(", ">>(", "<<(", "<=(", ">=("};

// Jumps after an integer, character or pointer comparison ("cmp" flags): by eq 1..6 the jump
// taken when the condition is false, by eq 11..16 the one taken when it is true.
constexpr const char* kSignedFalse[] = {"jne", "je", "jle", "jge", "jg", "jl"};
constexpr const char* kSignedTrue[] = {"je", "jne", "jg", "jl", "jle", "jge"};

// After a floating comparison the x87 condition codes stand in CF (below), ZF (equal) and PF
// (unordered: an operand is a NaN, which then sets all three). The ordering needs the
// unsigned jumps; the parity flag makes every comparison with a NaN false except "!=".
enum class Parity {
  kNone,  // the jump alone already treats the unordered case right
  kAlso,  // "jp L" after the jump: unordered also goes to L
  kSkip,  // "jp" over the jump: unordered never goes to L
};
struct FloatJump {
  const char* mnemonic;
  Parity parity;
};
constexpr FloatJump kFloatFalse[] = {{"jne", Parity::kAlso}, {"je", Parity::kSkip},
                                     {"jbe", Parity::kNone}, {"jae", Parity::kAlso},
                                     {"ja", Parity::kAlso},  {"jb", Parity::kNone}};
constexpr FloatJump kFloatTrue[] = {{"je", Parity::kSkip},  {"jne", Parity::kAlso},
                                    {"ja", Parity::kNone},  {"jb", Parity::kSkip},
                                    {"jbe", Parity::kSkip}, {"jae", Parity::kNone}};

// The type codes a comparison can be typed with.
bool isComparisonCode(const std::string& t) {
  return t == "c" || t == "i" || t == "xi" || t == "f" || t == "xf" || t == "xxf" || t == "p";
}

bool isFloatCode(const std::string& t) {
  return t == "f" || t == "xf" || t == "xxf";
}

}  // namespace

std::string Translator::labeltarget(const std::string& label) {
  return label.empty() ? label : label.substr(0, label.size() - 1);
}

void Translator::setifcmd(int a, int errNo, const std::string& keyword) {
  // The message is joined only when it is recorded: this runs for every condition.
  auto fault = [&] { return msg::kIllegal + keyword + msg::kStatement; };
  if (Codeat(a) != "(") {
    SetError(fault(), errNo);
    return;
  }
  // The condition's closing ")" and its first operator character, at any depth; the text of
  // a string literal ("=" as a character) is neither.
  const std::vector<bool> text = stringTextMask();
  int q = -1;
  int depth = 1;
  for (int i = a + 1; depth > 0; ++i) {
    if (i - a > kScanLimit || i >= static_cast<int>(Code.size())) {
      SetError(fault(), errNo);
      return;
    }
    if (text[i]) continue;
    const std::string& t = Codeat(i);
    if (t == "(") {
      ++depth;
    } else if (t == ")") {
      --depth;
    } else if (q < 0 && (t == "=" || t == "!" || t == ">" || t == "<")) {
      q = i;
    }
  }
  if (q < 0) {
    SetError(fault(), errNo);
    return;
  }
  const std::string type = xget_the_type(a + 1, q + 2);
  if (Error() || !isComparisonCode(type)) {
    SetError(fault(), errNo);  // a fault the typing recorded itself stands
    return;
  }
  const std::string o1 = Codeat(q);
  const std::string o2 = Codeat(q + 1);
  DelCodeat(q);
  replacecodeat(q, ",");
  inscodeat(a, o2);
  inscodeat(a, o1);
  inscodeat(a, type);
}

int Translator::getnextcondend(int a, int errNo, const std::string& keyword) {
  setifcmd(a, errNo, keyword);
  if (Error()) return -1;
  auto fault = [&] { return msg::kIllegal + keyword + msg::kStatement; };
  const std::string joined = Codeat(a + 1) + Codeat(a + 2) + Codeat(a + 3);
  eq = 0;
  for (int k = 0; k < 6; ++k) {
    if (joined == kConditionOps[k]) eq = k + 1;
  }
  if (eq == 0) {
    SetError(fault(), errNo);
    return -1;
  }
  condcode = Codeat(a);
  const std::string name = condcode + Codeat(a + 1) + Codeat(a + 2);
  DelCodeat(a + 1);
  DelCodeat(a + 1);
  replacecodeat(a, name);
  const std::vector<bool> text = stringTextMask();
  int depth = 1;
  for (int i = a + 2;; ++i) {
    if (i - a > kScanLimit || i >= static_cast<int>(Code.size())) break;
    if (text[i]) continue;
    const std::string& t = Codeat(i);
    if (t == "(") ++depth;
    if (t == ")" && --depth == 0) return i;
  }
  SetError(fault(), errNo);
  return -1;
}

void Translator::writejmp(const std::string& label) {
  const bool onTrue = eq > 10;
  const int k = (onTrue ? eq - 10 : eq) - 1;
  assert(k >= 0 && k < 6);
  if (k < 0 || k >= 6) return;
  const std::string to = " " + labeltarget(label);
  if (!isFloatCode(condcode)) {
    emit((onTrue ? kSignedTrue : kSignedFalse)[k] + to);
    return;
  }
  const FloatJump& j = (onTrue ? kFloatTrue : kFloatFalse)[k];
  switch (j.parity) {
    case Parity::kNone:
      emit(j.mnemonic + to);
      break;
    case Parity::kAlso:
      emit(j.mnemonic + to);
      emit("jp" + to);
      break;
    case Parity::kSkip: {
      const std::string skip = getnewlabel();
      emit("jp " + labeltarget(skip));
      emit(j.mnemonic + to);
      asmwriteln(skip);
      break;
    }
  }
}

int Translator::conditionchain(int first, int errNo, const std::string& keyword,
                               const std::string& falseLabel, const std::string& bodyLabel,
                               bool& orSeen) {
  orSeen = false;
  int end = first - 2;
  for (int counter = 2;; ++counter) {
    const int a = end + 2;
    end = getnextcondend(a, errNo, keyword);
    if (Error()) return -1;
    caller(a, end);
    if (Error()) return -1;
    const std::string& next = Codeat(end + 1);
    if (next == "{") {
      writejmp(falseLabel);
      return end + 1;
    }
    if (next == "&") {
      writejmp(falseLabel);
    } else if (next == "|") {
      orSeen = true;
      eq += 10;
      writejmp(bodyLabel);
    } else {
      SetError(msg::kUnknownSymbol + quoted(next), kErrUnknownSymbol);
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
  const bool branch = kind == "if_else";
  if (branch) inscodeat(0, "if");
  if (Codeat(1) == "(" && Codeat(2) == "none" && Codeat(3) == ")" && Codeat(4) == "{") {
    // A plain block; in a chain the branch without condition, with no jump to the chain's end.
    Hake_List.newhake();
    ready = true;
    return;
  }
  const std::string falseLabel = getnewlabel();
  const std::string bodyLabel = getnewlabel();
  bool orSeen = false;
  conditionchain(1, kErrIllegalIf, "if", falseLabel, bodyLabel, orSeen);
  if (Error()) return;
  if (orSeen) asmwriteln(bodyLabel);
  // At the "}": the jump to the chain's end (for a branch), then the false label.
  Hake_List.newhake();
  if (branch) Hake_List.inserthaketext(kMarkElse);
  Hake_List.inserthaketext(falseLabel);
  ready = true;
}

}  // namespace zuv
