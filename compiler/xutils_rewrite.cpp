// The pass every statement goes through before it is dispatched: the bracket check, then the
// rewriting of "+" "=" into "+=", of casts, and of each `< left op right >` into the prefix
// form `opT ( left , right )`, then the four statement flags. Reads and rewrites Code;
// writes flag_define, flag_equal, flag_vect, flag_func; records errors 132 to 137 and those
// of the typing. The text of a string literal is never taken for an operator or a bracket.
#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "compiler/translator.h"

namespace zuv {

namespace {


// The token is a lone double quote (a cheap test: it runs for every token of every statement).
bool isQuote(const std::string& t) { return t.size() == 1 && t[0] == '"'; }

// Statement starts that declare something besides the type names (views: the comparisons
// test the length first).
constexpr std::array<std::string_view, 6> kDefineWords{"none", "_interrupt", "_near",
                                                       "_far", "_clean",     "_import"};

bool isAddOrSubtract(const std::string& t) { return t.size() == 1 && (t[0] == '+' || t[0] == '-'); }

bool isArithmeticOperator(const std::string& t) {
  return t.size() == 1 && (t[0] == '+' || t[0] == '-' || t[0] == '*' || t[0] == '/' || t[0] == '%');
}

// An angle bracket or an arithmetic operator: a token the arithmetic rewriting looks at.
bool isArithmeticSpot(const std::string& t) {
  return t.size() == 1 && (t[0] == '<' || t[0] == '>' || isArithmeticOperator(t));
}

// Moves a token one or more slots up while a statement is rebuilt; the slot it leaves is
// written again later. A token that fits the room of its new slot is copied there (cheaper
// than a move), a longer one moved. Most tokens are one character, as most slots still are:
// such a copy is one character. Inline everywhere: it runs for every token a shift moves.
[[gnu::always_inline]] inline void moveToken(std::string& token, std::string& slot) {
  if (token.size() == 1 && slot.size() == 1) {
    slot[0] = token[0];
  } else if (token.size() <= slot.capacity()) {
    slot = token;
  } else {
    slot = std::move(token);
  }
}

// What a one-character token adds to the depth of parentheses and of square brackets.
constexpr std::array<signed char, 256> bracketSteps(char open, char close) {
  std::array<signed char, 256> steps{};
  steps[static_cast<unsigned char>(open)] = 1;
  steps[static_cast<unsigned char>(close)] = -1;
  return steps;
}
constexpr std::array<signed char, 256> kParenStep = bracketSteps('(', ')');
constexpr std::array<signed char, 256> kBracketStep = bracketSteps('[', ']');

// What the first scan of the rewriting pass looks for in a one-character token; most such
// tokens ("," ";", names, digits) are none of these.
enum TokenKind : unsigned char {
  kOtherToken,
  kQuoteToken,        // '"'
  kEqualToken,        // "="
  kSquareToken,       // "["
  kOpenAngleToken,    // "<"
  kCloseAngleToken,   // ">"
  kAddToken,          // "+" "-": an operator, also one a following "=" merges with
  kMultiplyToken,     // "*" "/" "%"
  kParenToken,        // "("
  kCloseParenToken,   // ")"
  kCloseSquareToken,  // "]"
  kLastTokenKind = kCloseSquareToken,
};

constexpr std::array<TokenKind, 256> makeTokenKinds() {
  std::array<TokenKind, 256> kinds{};
  auto set = [&](const char* chars, TokenKind kind) {
    for (const char* c = chars; *c; ++c) kinds[static_cast<unsigned char>(*c)] = kind;
  };
  set("\"", kQuoteToken);
  set("=", kEqualToken);
  set("[", kSquareToken);
  set("<", kOpenAngleToken);
  set(">", kCloseAngleToken);
  set("+-", kAddToken);
  set("*/%", kMultiplyToken);
  set("(", kParenToken);
  set(")", kCloseParenToken);
  set("]", kCloseSquareToken);
  return kinds;
}
constexpr std::array<TokenKind, 256> kTokenKinds = makeTokenKinds();

constexpr bool tokenKindsInRange() {
  for (const TokenKind kind : kTokenKinds) {
    if (kind > kLastTokenKind) return false;
  }
  return true;
}
static_assert(tokenKindsInRange());
// The scan of rewriteStatement has a case for each of the eleven kinds: a new kind needs one.
static_assert(kLastTokenKind == 10);

// The kinds of the spots of a statement, two bits each, the last one lowest: what
// rewriteOperations tells its short ways by.
enum SpotKind : unsigned { kOpenSpot = 1, kCloseSpot = 2, kOperatorSpot = 3 };
constexpr unsigned spotShape(std::initializer_list<SpotKind> kinds) {
  unsigned shape = 0;
  for (const SpotKind kind : kinds) shape = shape << 2 | kind;
  return shape;
}
// `<` op `>` and `<` `<` op `>` op `>`.
constexpr unsigned kSingleShape = spotShape({kOpenSpot, kOperatorSpot, kCloseSpot});
constexpr unsigned kNestedShape = spotShape(
    {kOpenSpot, kOpenSpot, kOperatorSpot, kCloseSpot, kOperatorSpot, kCloseSpot});

unsigned spotKind(char c) {
  return c == '<' ? kOpenSpot : c == '>' ? kCloseSpot : kOperatorSpot;
}

}  // namespace

std::vector<bool> Translator::stringTextMask() const {
  // A string literal is always three tokens: quote, text, quote. Its text never is a lone
  // quote (a quote inside a string is doubled), so the triples are found from the left.
  const int n = static_cast<int>(Code.size());
  std::vector<bool> mask(n, false);
  for (int i = 0; i < n; ++i) {
    if (isQuote(Code[i]._Item) && i + 2 < n && isQuote(Code[i + 2]._Item)) {
      mask[i + 1] = true;
      i += 2;
    }
  }
  return mask;
}

void Translator::markStringText(std::vector<char>& mask) const {
  // The triples as stringTextMask finds them, into a buffer that keeps its room.
  const int n = static_cast<int>(Code.size());
  mask.assign(n, 0);
  for (int i = 0; i < n; ++i) {
    if (isQuote(Code[i]._Item) && i + 2 < n && isQuote(Code[i + 2]._Item)) {
      mask[i + 1] = 1;
      i += 2;
    }
  }
}

bool Translator::isStringText(int n) const {
  if (n < 0 || n >= static_cast<int>(Code.size())) return false;
  return stringTextMask()[n];
}

void Translator::checkexpression() {
  if (textIs(Codeat(0), "asm")) return;
  int parens = 0;
  int brackets = 0;
  const Item_* const end = Code.data() + Code.size();
  for (const Item_* p = Code.data(); p < end; ++p) {
    const std::string& t = p->_Item;
    if (t.size() != 1) continue;  // every bracket is one character
    const unsigned char c = static_cast<unsigned char>(t[0]);
    if (c == '"') {
      // A string literal, found as stringTextMask finds it: its text is no bracket.
      if (end - p > 2 && isQuote(p[2]._Item)) p += 2;
      continue;
    }
    parens += kParenStep[c];
    brackets += kBracketStep[c];
  }
  if (parens != 0 || brackets != 0) bracketFaults(parens, brackets);
}

void Translator::SetCodeFlags() { rewriteStatement(false); }

void Translator::CheckAndSetCodeFlags() { rewriteStatement(true); }

void Translator::setPlainFlags(bool equal) {
  // What rewriteStatement does where its scan finds none of the tokens it looks for but "=".
  if (!Code.empty() && textIs(Code[0]._Item, "asm")) return;
  if (Error()) return;
  flag_define = isDefineStart(Code.empty() ? Codeat(0) : Code[0]._Item);
  flag_equal = equal;
  flag_vect = false;
  flag_func = false;
}

void Translator::bracketFaults(int parens, int brackets) {
  if (parens > 0) SetError(std::string(msg::kParenExpected), kErrParenExpected);
  if (parens < 0) SetError(std::string(msg::kOpenParenExpected), kErrOpenParenExpected);
  if (brackets > 0) SetError(std::string(msg::kBracketExpected), kErrBracketExpected);
  if (brackets < 0) SetError(std::string(msg::kOpenBracketExpected), kErrOpenBracketExpected);
}

void Translator::setBracketFlags() {
  const int count = static_cast<int>(Code.size());
  if (count > 0 && textIs(Code[0]._Item, "asm")) return;
  // Without a "+" or "-" no "=" is merged, and without a quote there is no string text.
  bool equal = false;
  bool vect = false;  // a "[" after an "="
  bool paren = false;
  int parens = 0;
  int brackets = 0;
  const Item_* const base = Code.data();
  // The first scan of rewriteStatement with the cases of brackets and "=" alone: most
  // one-character tokens, "," and ";", are told apart by the table before the switch.
  for (int i = 0; i < count; ++i) {
    const std::string& t = base[i]._Item;
    if (t.size() != 1) continue;
    const TokenKind kind = kTokenKinds[static_cast<unsigned char>(t[0])];
    if (kind == kOtherToken) continue;
    switch (kind) {
      case kEqualToken: equal = true; break;
      case kSquareToken:
        ++brackets;
        vect = vect || equal;
        break;
      case kCloseSquareToken: --brackets; break;
      case kCloseParenToken: --parens; break;
      case kParenToken:
        ++parens;
        paren = true;
        if (count - i > 2 && textIs(base[i + 2]._Item, ")") && isCastType(base[i + 1]._Item)) {
          // Nothing is changed yet: the whole pass takes the statement from the start.
          rewriteStatement(true);
          return;
        }
        break;
      default: break;  // a quote or an operator: none here, the kinds told so
    }
  }
  if ((parens | brackets) != 0) bracketFaults(parens, brackets);
  if (Error()) return;
  flag_define = isDefineStart(Code.empty() ? Codeat(0) : Code[0]._Item);
  flag_equal = equal;
  flag_vect = vect;
  flag_func = paren;
}

void Translator::rewriteStatement(bool checkBrackets) {
  const int count = static_cast<int>(Code.size());
  if (count > 0 && textIs(Code[0]._Item, "asm")) return;

  // One look at the one-character tokens tells which steps have anything to do; most
  // statements have no cast, no merge and no operation. Each answer may be "yes" where the
  // step then finds nothing (string text is not told apart here), never "no" where it would
  // find something: no step makes a lone quote or an operator, and a merge makes no cast (a
  // three-token window across it holds the merged "+=" or "-="). Without a lone quote the
  // answers are exact, and they are those for the statement after its merges: an "=" right
  // after a one-character "+" or "-" is the one merged into it (such a "+" or "-" takes no
  // other, and a merged token is never the "+" or "-" of another merge).
  //
  // What the scan saw, as bits: a lone quote (string text may stand anywhere), a cast, and
  // the flags "=", "[" after it and "(" as the statement stands after its merges (right
  // when no other step runs and there is no string text).
  enum : unsigned { kSawQuote = 1, kSawCast = 2, kSawEqual = 4, kSawVect = 8, kSawParen = 16 };
  static_assert(kSawVect == kSawEqual << 1);
  unsigned saw = 0;
  int merges = 0;     // "=" tokens right after a "+" or "-"
  int operators = 0;  // arithmetic operators, those merged with an "=" not counted
  // The bracket depths as checkexpression counts them, string text aside (a statement with
  // a lone quote is counted again by checkexpression itself).
  int parens = 0;
  int brackets = 0;
  // The positions of the angle brackets and operators after the merges, for the arithmetic
  // rewriting: at most one per token.
  if (count > rewriteSpotRoom) {
    rewriteSpots.resize(count);
    rewriteSpotRoom = count;
  }
  int* spotEnd = rewriteSpots.data();
  // Their kinds, as spotShape makes them: a merge takes the last one out again. It keeps
  // the last sixteen; a statement of three or six spots never had more than seven, as a
  // merge only follows the spot it takes out.
  unsigned shape = 0;
  const Item_* const base = Code.data();
  for (int i = 0; i < count; ++i) {
    const std::string& t = base[i]._Item;
    if (t.size() != 1) continue;
    const TokenKind kind = kTokenKinds[static_cast<unsigned char>(t[0])];
    if (kind == kOtherToken) continue;
    switch (kind) {
      case kQuoteToken: saw |= kSawQuote; break;
      case kEqualToken:
        if (i > 0 && isAddOrSubtract(base[i - 1]._Item)) {
          // Merged into the "+" or "-": that one is no operator any more.
          ++merges;
          --operators;
          --spotEnd;
          shape >>= 2;
        } else {
          saw |= kSawEqual;
        }
        break;
      case kSquareToken:
        ++brackets;
        saw |= (saw & kSawEqual) << 1;  // kSawVect once an "=" was seen
        break;
      case kCloseSquareToken: --brackets; break;
      case kCloseParenToken: --parens; break;
      case kOpenAngleToken:
        *spotEnd++ = i - merges;
        shape = shape << 2 | kOpenSpot;
        break;
      case kCloseAngleToken:
        *spotEnd++ = i - merges;
        shape = shape << 2 | kCloseSpot;
        break;
      case kAddToken:
      case kMultiplyToken:
        ++operators;
        *spotEnd++ = i - merges;
        shape = shape << 2 | kOperatorSpot;
        break;
      case kParenToken:
        ++parens;
        saw |= kSawParen;
        // `( type )`: the brackets are known here, only the type is asked.
        if (count - i > 2 && textIs(base[i + 2]._Item, ")") && isCastType(base[i + 1]._Item)) {
          saw |= kSawCast;
        }
        break;
      case kOtherToken: break;
      // Every kind has its case and the table holds no other (both checked when compiling):
      // the switch needs no range test.
      default: __builtin_unreachable();
    }
  }
  const bool strings = (saw & kSawQuote) != 0;
  const bool casts = (saw & kSawCast) != 0;
  if (checkBrackets) {
    if (strings) {
      // The text of a string literal is no bracket: the check finds the literals itself.
      checkexpression();
    } else if (parens != 0 || brackets != 0) {
      bracketFaults(parens, brackets);  // before any rewriting
    }
    // An error recorded before the pass, or one of the check, ends it.
    if (Error()) return;
  }

  bool rewritten = false;  // an operation was rewritten (each leaves a "(" behind)
  if (!strings && !casts) {
    // The first scan's answers hold for the statement after its merges: no step after them
    // changes an "=" or a "[" or turns a "(" into anything else, and the names the
    // operations insert are longer than one character.
    if (merges > 0) mergeAssignments();
    if (operators > 0 && Code.size() > 4) {
      const size_t before = Code.size();
      if (!rewriteOperations(static_cast<int>(spotEnd - rewriteSpots.data()), shape)) return;
      rewritten = Code.size() != before;
    }
    flag_define = isDefineStart(Code.empty() ? Codeat(0) : Code[0]._Item);
    flag_equal = (saw & kSawEqual) != 0;
    flag_vect = (saw & kSawVect) != 0;
    flag_func = (saw & kSawParen) != 0 || rewritten;
    return;
  }

  // The string-text mask of Code as it stands, made before each step that reads it. A
  // statement without a lone quote has no string text at any step: its mask is all false
  // (the buffer is cleared only when an earlier statement marked something in it).
  std::vector<char>& text = rewriteText;
  auto refresh = [&] {
    if (strings) {
      markStringText(text);
      rewriteTextClear = false;
      return;
    }
    if (!rewriteTextClear) {
      std::fill(text.begin(), text.end(), 0);
      rewriteTextClear = true;
    }
    if (text.size() < Code.size()) text.resize(Code.size(), 0);
  };

  // "+" "=" and "-" "=" become "+=" and "-=". A merge changes nothing before its position,
  // so the scan goes on from there with the same result as a restart from the start.
  if (merges > 0) {
    refresh();
    for (int i = 0; i + 1 < static_cast<int>(Code.size()); ++i) {
      std::string& t = Code[i]._Item;
      if (t.size() != 1 || (t[0] != '+' && t[0] != '-') || text[i]) continue;
      if (!textIs(Code[i + 1]._Item, "=") || text[i + 1]) continue;
      t.push_back('=');
      DelCodeat(i + 1);
      refresh();
    }
  }

  if (casts) checkconv();

  // Each operation, leftmost operator first. The first scan's positions told no string
  // text apart and may have been moved by a cast: they are found again.
  if (operators > 0 && Code.size() > 4) {
    refresh();
    const int size = static_cast<int>(Code.size());
    if (size > rewriteSpotRoom) {
      rewriteSpots.resize(size);
      rewriteSpotRoom = size;
    }
    spotEnd = rewriteSpots.data();
    shape = 0;
    for (int i = 0; i < size; ++i) {
      if (text[i] || !isArithmeticSpot(Code[i]._Item)) continue;
      *spotEnd++ = i;
      shape = shape << 2 | spotKind(Code[i]._Item[0]);
    }
    if (!rewriteOperations(static_cast<int>(spotEnd - rewriteSpots.data()), shape)) return;
  }

  flag_func = flag_equal = flag_vect = false;
  flag_define = isDefineStart(Codeat(0));
  refresh();
  for (size_t i = 0; i < Code.size(); ++i) {
    const std::string& t = Code[i]._Item;
    if (t.size() != 1 || text[i]) continue;  // "=", "[" and "(" are one character
    if (t[0] == '=') flag_equal = true;
    if (t[0] == '[' && flag_equal) flag_vect = true;
    if (t[0] == '(') flag_func = true;
  }
}

void Translator::mergeAssignments() {
  // Each "=" right after a one-character "+" or "-" joins it; the tokens after it move
  // down, each once.
  const int n = static_cast<int>(Code.size());
  Item_* const items = Code.data();
  int kept = 0;
  for (int i = 0; i < n; ++i) {
    std::string& t = items[i]._Item;
    if (kept > 0 && textIs(t, "=")) {
      std::string& before = items[kept - 1]._Item;
      if (before.size() == 1 && (before[0] == '+' || before[0] == '-')) {
        before.push_back('=');
        continue;
      }
    }
    if (kept != i) moveToken(t, items[kept]._Item);
    ++kept;
  }
  CodeIndex -= n - kept;
  Code.resize(kept);
}

// Inline in rewriteStatement: it only tells the short ways apart.
[[gnu::always_inline]] inline bool Translator::rewriteOperations(int spotCount, unsigned shape) {
  // The most frequent statement with an operation has just one, and no other angle
  // bracket: it takes the short way.
  const int* const spot = rewriteSpots.data();
  if (spotCount == 3 && shape == kSingleShape) {
    return rewriteSingleOperation(spot[0], spot[1], spot[2]);
  }
  // The next most frequent has an operation as the left operand of another, outside a loop
  // header (where the typing reads tokens 2 and 3 as they stand with the names inserted).
  if (spotCount == 6 && shape == kNestedShape && !textIs(Code[0]._Item, "for")) {
    return rewriteNestedOperation(spot);
  }
  return rewriteArithmetic(spotCount);
}

bool Translator::isDefineWord(const std::string& t) {
  if (t.empty() || (t[0] != 'n' && t[0] != '_')) return false;
  return std::any_of(kDefineWords.begin(), kDefineWords.end(),
                     [&](std::string_view w) { return t == w; });
}

void Translator::makeTypeFilter() {
  typePairs_ = typeSharedPairs_ = 0;
  for (const definetype& t : TypeList) {
    if (t._name.empty()) continue;
    const size_t index = pairIndex(t._name);
    const std::uint64_t bit = std::uint64_t{1} << index;
    std::string& owner = typeBitNames_[index];
    // A second name of the bit makes it shared (the same name twice does not).
    if ((typePairs_ & bit) != 0 && owner != t._name) typeSharedPairs_ |= bit;
    if ((typePairs_ & bit) == 0) owner = t._name;
    typePairs_ |= bit;
  }
  definePairs_ = typePairs_;
  for (std::string_view w : kDefineWords) definePairs_ |= pairBit(w);
  typeFilterChanges_ = TypeList.changes();
}

bool Translator::rewriteArithmetic(int m) {
  // Tokens keep their positions in Code while the operations are rewritten. Only the spots
  // can hold an angle bracket or an operator at any time: the sweep writes nothing but "(",
  // ")" and "," (each over a one-character spot, in place), so the pairs, the searches and
  // the names below are kept per spot, by its index in rewriteSpots. The name of an
  // operation is inserted before its opening bracket (a bracket opens one operation), and
  // `front` before everything (only when an operation has no opening bracket, which is an
  // error and ends the pass).
  Item_* const items = Code.data();
  const int* const spots = rewriteSpots.data();

  // Pair the angle brackets as the depth-counting scans do: a ">" closes the nearest
  // unclosed "<" before it. Rewriting a pair turns it into "(" ")", which leaves the other
  // pairs as they were, so the pairing is made once. partner[k] is the index of the spot
  // paired with spot k, -1 for none. No spot has a name yet.
  if (rewritePartner.size() < static_cast<size_t>(m)) rewritePartner.resize(m);
  if (rewriteStack.size() < static_cast<size_t>(m)) rewriteStack.resize(m);
  // Every name is empty between runs: rebuild empties each one it inserts.
  if (rewriteSpotNames.size() < static_cast<size_t>(m)) rewriteSpotNames.resize(m);
  int* const partner = rewritePartner.data();
  int* const stack = rewriteStack.data();
  std::string* const names = rewriteSpotNames.data();
  int unclosed = 0;  // entries of `stack`
  for (int k = 0; k < m; ++k) {
    const char c = items[spots[k]]._Item[0];
    partner[k] = -1;
    if (c == '<') {
      stack[unclosed++] = k;
    } else if (c == '>' && unclosed > 0) {
      const int o = stack[--unclosed];
      partner[k] = o;
      partner[o] = k;
    }
  }

  std::string front;
  int inserted = 0;  // names to insert, `front` included
  // The statement as it stands with the names inserted (`front` is still empty while the
  // sweep goes on).
  auto at = [&](int i) -> const std::string& { return tokenWithNames(i, m); };
  auto rebuild = [&] {
    if (inserted > 0) insertOperationNames(m, inserted, front);
  };

  // Pairs open around the sweep position and not rewritten yet, innermost last, by the
  // index of their "<" spot; the innermost of them is the one an operator at the sweep
  // position belongs to. (The pairing's stack, free again.)
  int open = 0;      // entries of `stack`
  int nextLone = 0;  // search index for the next ">" spot that closes nothing
  // Each spot is read as it stands when the sweep reaches it.
  for (int k = 0; k < m; ++k) {
    const int p = spots[k];
    std::string& t = items[p]._Item;
    const char c = t[0];
    if (partner[k] >= 0) {
      // A "<" opens its pair; a ">" still standing closes the innermost (its pair was not
      // rewritten); a ")" is the close of a pair already rewritten.
      if (c == '<') stack[open++] = k;
      if (c == '>') --open;
      continue;
    }
    if (!isArithmeticOperator(t)) continue;
    t[0] = ',';  // p, the brackets and the lone ">" below are positions inside Code
    int opener = -1;  // the spot index of the operation's "<"
    if (open > 0) {
      opener = stack[--open];
      items[spots[partner[opener]]]._Item[0] = ')';
      items[spots[opener]]._Item[0] = '(';
    } else {
      // No pair around the operator: the first ">" after it that closes nothing is taken.
      if (nextLone <= k) nextLone = k + 1;
      while (nextLone < m &&
             !(items[spots[nextLone]]._Item[0] == '>' && partner[nextLone] < 0)) {
        ++nextLone;
      }
      if (nextLone >= m) {
        SetError(std::string(msg::kGtExpected), kErrGtExpected);
        rebuild();
        return false;
      }
      items[spots[nextLone]]._Item[0] = ')';
    }

    // The left operand is the token after the "<" (the name of an operation rewritten
    // there, when the next spot is right there and has one), or token 1 of the statement.
    // The right operand is the token after the operator: no name is there yet, as the
    // operations after it are rewritten later. Tokens 2 and 3 matter to the typing only in
    // a `for` header; elsewhere token 0 stands in for them unread.
    const std::string* left;
    if (opener >= 0) {
      const int s = spots[opener];
      left = opener + 1 < m && spots[opener + 1] == s + 1 && !names[opener + 1].empty()
                 ? &names[opener + 1]
                 : &items[s + 1]._Item;
    } else {
      left = &at(1);
    }
    const std::string& first = spots[0] == 0 && !names[0].empty() ? names[0] : items[0]._Item;
    const bool header = textIs(first, "for");
    const std::string_view code = arithmeticCode(*left, items[p + 1]._Item, first,
                                                 header ? at(2) : first,
                                                 header ? at(3) : first);
    if (Error()) {
      rebuild();
      return false;
    }
    ++inserted;
    if (opener < 0) {
      front.push_back(c);
      front.append(code);
      SetError(std::string(msg::kLtExpected), kErrLtExpected);
      rebuild();
      return false;
    }
    // Every name is empty here (a "<" opens one operation): no assignment is needed.
    std::string& name = names[opener];
    name.push_back(c);
    for (const char letter : code) name.push_back(letter);  // at most three characters
  }
  rebuild();
  return true;
}

const std::string& Translator::tokenWithNames(int i, int spotCount) const {
  static const std::string kNone;
  const int n = static_cast<int>(Code.size());
  const int* const spots = rewriteSpots.data();
  const std::string* const names = rewriteSpotNames.data();
  int s = 0;
  for (int j = 0; j < n; ++j) {
    while (s < spotCount && spots[s] < j) ++s;
    if (s < spotCount && spots[s] == j && !names[s].empty()) {
      if (i == 0) return names[s];
      --i;
    }
    if (i == 0) return Code[j]._Item;
    --i;
  }
  return kNone;
}

void Translator::insertOperationNames(int spotCount, int inserted, std::string& front) {
  // From the back: every token moves at most once, to a slot that is new or already moved
  // out, and stops moving once every name is placed.
  const int n = static_cast<int>(Code.size());
  for (int k = 0; k < inserted; ++k) Code.emplace_back();  // one or a few: cheaper than resize
  Item_* const all = Code.data();
  const int* const spots = rewriteSpots.data();
  std::string* const names = rewriteSpotNames.data();
  int shift = inserted;  // names still to be placed at or before the tokens left
  int src = n;           // the tokens from here on are in their new places
  for (int k = spotCount - 1; k >= 0 && shift > 0; --k) {
    if (names[k].empty()) continue;
    const int from = spots[k];
    for (int j = src - 1; j >= from; --j) moveToken(all[j]._Item, all[j + shift]._Item);
    src = from;
    --shift;
    all[src + shift]._Item = std::move(names[k]);
    names[k].clear();
  }
  if (shift > 0) {
    for (int j = src - 1; j >= 0; --j) moveToken(all[j]._Item, all[j + shift]._Item);
    all[0]._Item = std::move(front);
  }
  CodeIndex = static_cast<int>(Code.size());
}

// Inline in rewriteStatement, the only caller of the most frequent way.
[[gnu::always_inline]] inline bool Translator::rewriteSingleOperation(int open, int op, int close) {
  // What the sweep of rewriteArithmetic does with the three spots `<` op `>`: the ">"
  // closes the "<", the operator stands inside the pair. The brackets and the comma are
  // written before the typing reads the statement, as there; no name is inserted yet, so the
  // statement the typing sees is Code itself.
  const int n = static_cast<int>(Code.size());
  Item_* const items = Code.data();
  const char c = items[op]._Item[0];
  items[op]._Item[0] = ',';
  items[close]._Item[0] = ')';
  items[open]._Item[0] = '(';
  const std::string& first = items[0]._Item;
  const bool header = textIs(first, "for");
  // Tokens 2 and 3 exist: only a statement of more than four tokens is rewritten.
  const std::string_view code =
      arithmeticCode(items[open + 1]._Item, items[op + 1]._Item, first,
                     header ? items[2]._Item : first, header ? items[3]._Item : first);
  if (Error()) return false;
  // The name goes before the "(": the tokens from there move up by one.
  Code.emplace_back();
  Item_* const all = Code.data();
  for (int j = n; j > open; --j) moveToken(all[j - 1]._Item, all[j]._Item);
  // The slot still holds the "(" it was copied from: one character, as the name's first.
  std::string& name = all[open]._Item;
  name[0] = c;
  for (const char letter : code) name.push_back(letter);  // at most three characters
  CodeIndex = static_cast<int>(Code.size());
  return true;
}

bool Translator::rewriteNestedOperation(const int* spot) {
  // What the sweep of rewriteArithmetic does with the six spots `<` `<` op `>` op `>`: the
  // inner pair is rewritten at its operator, the outer one at the second. Once the inner
  // typing has passed, the tokens are moved to their final places and the inner name is
  // written into its slot there, so that the outer typing reads it where it stands right
  // after the outer "(". An error of the outer typing leaves the inner name inserted, as
  // the sweep's rebuild does: the slot made for the outer name is taken out again.
  const int n = static_cast<int>(Code.size());
  Item_* const items = Code.data();
  const int outer = spot[0];
  const int inner = spot[1];
  const char innerOp = items[spot[2]]._Item[0];
  const char outerOp = items[spot[4]]._Item[0];
  items[spot[2]]._Item[0] = ',';
  items[spot[3]]._Item[0] = ')';
  items[inner]._Item[0] = '(';
  // Not a loop header: tokens 2 and 3 go unread.
  const std::string_view innerCode = arithmeticCode(items[inner + 1]._Item,
                                                    items[spot[2] + 1]._Item, items[0]._Item,
                                                    items[0]._Item, items[0]._Item);
  if (Error()) return false;
  items[spot[4]]._Item[0] = ',';
  items[spot[5]]._Item[0] = ')';
  items[outer]._Item[0] = '(';
  // The tokens from the inner "(" move up by two, those from the outer one by one; each
  // name goes before its "(".
  Code.emplace_back();
  Code.emplace_back();
  Item_* const all = Code.data();
  for (int j = n - 1; j >= inner; --j) moveToken(all[j]._Item, all[j + 2]._Item);
  for (int j = inner - 1; j >= outer; --j) moveToken(all[j]._Item, all[j + 1]._Item);
  // The inner name's slot still holds a copy of the token it was moved from (or nothing).
  std::string& innerName = all[inner + 1]._Item;
  innerName.clear();
  innerName.push_back(innerOp);
  for (const char letter : innerCode) innerName.push_back(letter);  // at most three characters
  // The first token of the statement moved when it is the outer "(".
  const std::string& first = all[outer == 0 ? 1 : 0]._Item;
  const std::string& left = inner == outer + 1 ? innerName : all[outer + 2]._Item;
  const std::string_view outerCode =
      arithmeticCode(left, all[spot[4] + 3]._Item, first, first, first);
  if (Error()) {
    Code.erase(Code.begin() + outer);
    CodeIndex = static_cast<int>(Code.size());
    return false;
  }
  // The outer slot still holds the "(" it was copied from: one character, as the name's
  // first.
  std::string& name = all[outer]._Item;
  name[0] = outerOp;
  for (const char letter : outerCode) name.push_back(letter);  // at most three characters
  CodeIndex = static_cast<int>(Code.size());
  return true;
}

int Translator::findUnpaired(int from, int step, const std::string& bracket,
                             const std::string& partner, const std::vector<bool>& text) const {
  int depth = 0;
  for (int i = from; i >= 0 && i < static_cast<int>(Code.size()); i += step) {
    if (text[i]) continue;
    const std::string& t = Code[i]._Item;
    if (t == partner) {
      ++depth;
    } else if (t == bracket) {
      if (depth == 0) return i;
      --depth;
    }
  }
  return -1;
}

// < left c right >   at operator position p
void Translator::rewriteoperation(int p, char c) { rewriteoperation(p, c, stringTextMask()); }

void Translator::rewriteoperation(int p, char c, const std::vector<bool>& text) {
  replacecodeat(p, ",");

  const int close = findUnpaired(p, 1, ">", "<", text);
  if (close < 0) {
    SetError(std::string(msg::kGtExpected), kErrGtExpected);
    return;
  }
  replacecodeat(close, ")");
  const int open = findUnpaired(close, -1, "<", ">", text);
  // Without an opening bracket the statement's start stands in for it.
  const int start = open < 0 ? 0 : open;
  if (open >= 0) replacecodeat(open, "(");

  const std::string code = get_the_type(start + 1, p + 1);
  if (Error()) return;
  inscodeat(start, std::string(1, c) + code);
  if (open < 0) SetError(std::string(msg::kLtExpected), kErrLtExpected);
}

}  // namespace zuv
