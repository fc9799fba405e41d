// The rewriting of casts: `( type ) operand` becomes `conv@type ( operand )`, so that the code
// generator treats a conversion like a call of one argument. Runs inside SetCodeFlags before
// the arithmetic is rewritten; reads and rewrites Code only.
#include <algorithm>
#include <array>
#include <string_view>

#include "compiler/translator.h"

namespace zuv {

namespace {

// Views: the comparisons test the length first.
constexpr std::array<std::string_view, 7> kCastTypes{"char",   "int",    "lint", "float",
                                                     "dfloat", "lfloat", "point"};

bool isOne(const std::string& t, char c) { return t.size() == 1 && t[0] == c; }

bool opens(const std::string& t) {
  return t.size() == 1 && (t[0] == '(' || t[0] == '<' || t[0] == '[');
}
bool closes(const std::string& t) {
  return t.size() == 1 && (t[0] == ')' || t[0] == '>' || t[0] == ']');
}

}  // namespace

bool Translator::isCastTypeName(const std::string& t) {
  return std::any_of(kCastTypes.begin(), kCastTypes.end(),
                     [&](std::string_view type) { return t == type; });
}

bool Translator::castAt(int i) const {
  return isOne(Codeat(i), '(') && isOne(Codeat(i + 2), ')') && isCastType(Codeat(i + 1));
}

// ( TYPE ) OPERAND
void Translator::checkconv() {
  const int last = static_cast<int>(Code.size());
  for (int i = 0; i < last; ++i) {
    if (!castAt(i)) continue;
    replacecodeat(i + 1, "conv@" + Codeat(i + 1));
    replacecodeat(i + 2, "(");

    // The operand starts at i + 3. A string literal is one operand of three tokens. An
    // operation `< ... >` is closed by the ">" that matches its "<"; a call `f ( ... )` or
    // a vector element `v [ ... ]` by the bracket that matches the one at i + 4. Anything
    // else is the single token at i + 3.
    int from = -1;
    int level = 0;
    if (isOne(Codeat(i + 3), '"') && isOne(Codeat(i + 5), '"')) {
      inscodeat(i + 6, ")");
    } else if (isOne(Codeat(i + 3), '<')) {
      from = i + 4;
      level = 1;
    } else if (isOne(Codeat(i + 4), '(') || isOne(Codeat(i + 4), '[')) {
      from = i + 4;
    } else {
      inscodeat(i + 4, ")");
    }
    if (from >= 0) {
      const std::vector<bool> text = stringTextMask();
      for (int k = from; k < static_cast<int>(Code.size()); ++k) {
        if (text[k]) continue;
        if (opens(Code[k]._Item)) ++level;
        if (closes(Code[k]._Item) && --level == 0) {
          inscodeat(k + 1, ")");
          break;
        }
      }
    }
    DelCodeat(i);
  }
}

}  // namespace zuv
