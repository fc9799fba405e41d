// The arithmetic rewriting works in one sweep over the statement. These tests hold it against
// the straightforward form it replaced (kept here as the reference: rewrite the leftmost
// operator, find its brackets by counting depth, insert the name into the statement, start
// again) on every statement of the golden sources, on a table of random statements, and, when
// ZUV_REWRITE_CORPUS names a folder, on every file in it. Compared: the tokens afterwards,
// the token count, the four flags and the error recorded.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "compiler/translator.h"
#include "compiler/xScanObj.h"
#include "support.h"
#include "translator_fixture.h"

namespace zuv::test {
namespace {

namespace fs = std::filesystem;

// ---- the reference: the rewriting as it was before the one-sweep form --------------------

bool refIsOperator(const std::string& t) {
  return t.size() == 1 && (t[0] == '+' || t[0] == '-' || t[0] == '*' || t[0] == '/' || t[0] == '%');
}

int refFindUnpaired(const Translator& t, int from, int step, const std::string& bracket,
                    const std::string& partner, const std::vector<bool>& text) {
  int depth = 0;
  for (int i = from; i >= 0 && i < static_cast<int>(t.Code.size()); i += step) {
    if (text[i]) continue;
    const std::string& s = t.Code[i]._Item;
    if (s == partner) {
      ++depth;
    } else if (s == bracket) {
      if (depth == 0) return i;
      --depth;
    }
  }
  return -1;
}

void refRewriteOperation(Translator& t, int p, char c, const std::vector<bool>& text) {
  t.replacecodeat(p, ",");
  const int close = refFindUnpaired(t, p, 1, ">", "<", text);
  if (close < 0) {
    t.SetError(std::string(msg::kGtExpected), kErrGtExpected);
    return;
  }
  t.replacecodeat(close, ")");
  const int open = refFindUnpaired(t, close, -1, "<", ">", text);
  const int start = open < 0 ? 0 : open;
  if (open >= 0) t.replacecodeat(open, "(");
  const std::string code = t.get_the_type(start + 1, p + 1);
  if (t.Error()) return;
  t.inscodeat(start, std::string(1, c) + code);
  if (open < 0) t.SetError(std::string(msg::kLtExpected), kErrLtExpected);
}

void refSetCodeFlags(Translator& t) {
  if (t.Codeat(0) == "asm") return;
  std::vector<bool> text;
  auto refresh = [&] { text = t.stringTextMask(); };
  refresh();
  for (int i = 0; i + 1 < static_cast<int>(t.Code.size()); ++i) {
    const std::string& s = t.Code[i]._Item;
    if (s.size() != 1 || (s[0] != '+' && s[0] != '-') || text[i]) continue;
    if (t.Code[i + 1]._Item != "=" || text[i + 1]) continue;
    t.replacecodeat(i, s + "=");
    t.DelCodeat(i + 1);
    refresh();
  }
  t.checkconv();
  if (t.Code.size() > 4) {
    refresh();
    for (int i = 0; i < static_cast<int>(t.Code.size()); ++i) {
      if (text[i] || !refIsOperator(t.Code[i]._Item)) continue;
      refRewriteOperation(t, i, t.Code[i]._Item[0], text);
      if (t.Error()) return;
      refresh();
    }
  }
  t.flag_func = t.flag_equal = t.flag_define = t.flag_vect = false;
  const std::string& first = t.Codeat(0);
  static const std::array<const char*, 6> kWords{"none",  "_interrupt", "_near",
                                                 "_far",  "_clean",     "_import"};
  t.flag_define = t.istype(first) || std::any_of(kWords.begin(), kWords.end(),
                                                 [&](const char* w) { return first == w; });
  refresh();
  for (size_t i = 0; i < t.Code.size(); ++i) {
    const std::string& s = t.Code[i]._Item;
    if (s.size() != 1 || text[i]) continue;
    if (s[0] == '=') t.flag_equal = true;
    if (s[0] == '[' && t.flag_equal) t.flag_vect = true;
    if (s[0] == '(') t.flag_func = true;
  }
}

// ---- comparing the two ----------------------------------------------------------------

// What a rewriting leaves behind.
std::string outcome(const Translator& t, const ErrorState& err) {
  std::ostringstream os;
  for (const Item_& i : t.Code) os << i._Item << '\x1f';
  os << "| count " << t.CodeIndex << " flags " << t.flag_define << t.flag_equal << t.flag_vect
     << t.flag_func << " error " << err.Error << ' ' << err.ErrorCode << ' ' << err.ErrorMsg;
  return os.str();
}

// Runs the reference and the translator's own pass on the statement now in t.Code, from the
// same state, and tells whether they agree (the translator's result stays in t).
::testing::AssertionResult sameRewriting(Translator& t, ErrorState& err) {
  const SavedStatement saved(t);
  const ErrorState before = err;
  std::string statement;
  for (const Item_& i : saved.code) statement += i._Item + " ";

  refSetCodeFlags(t);
  const std::string want = outcome(t, err);
  saved.restore(t);
  err = before;
  t.SetCodeFlags();
  const std::string got = outcome(t, err);
  if (want == got) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "statement: " << statement << "\nreference: " << want
                                       << "\ngot:       " << got;
}

// Compares the rewriting of every statement of the file, on a copy of the state; the number of
// statements compared.
int compareOverFile(const fs::path& file) {
  SCOPED_TRACE(file.string());
  return replayStatements(file, [](Translator& t, ErrorState& err) {
    t.checkexpression();
    if (err.Error) return false;
    EXPECT_TRUE(sameRewriting(t, err));
    return true;
  });
}

std::vector<fs::path> sourcesIn(const fs::path& dir, bool onlyZ) {
  std::vector<fs::path> found;
  if (!fs::is_directory(dir)) return found;
  for (const auto& e : fs::recursive_directory_iterator(dir)) {
    if (!e.is_regular_file()) continue;
    if (onlyZ && e.path().extension() != ".z") continue;
    found.push_back(e.path());
  }
  std::sort(found.begin(), found.end());
  return found;
}

TEST(OneSweepRewriting, AgreesWithTheReferenceOnEveryGoldenStatement) {
  int statements = 0;
  const std::vector<fs::path> files = sourcesIn(ZUV_GOLDEN_DIR, true);
  ASSERT_GT(files.size(), 50u);
  for (const fs::path& f : files) statements += compareOverFile(f);
  EXPECT_GT(statements, 500);
}

TEST(OneSweepRewriting, AgreesWithTheReferenceOnTheFilesOfAFolderWhenOneIsGiven) {
  const char* dir = std::getenv("ZUV_REWRITE_CORPUS");
  if (dir == nullptr || *dir == 0) GTEST_SKIP() << "ZUV_REWRITE_CORPUS is not set";
  const std::vector<fs::path> files = sourcesIn(dir, false);
  ASSERT_FALSE(files.empty()) << dir;
  int statements = 0;
  for (const fs::path& f : files) statements += compareOverFile(f);
  std::cout << files.size() << " files, " << statements << " statements compared\n";
}

// Random statements from a small alphabet: brackets of every kind, balanced or not, the
// operators, "+" "=" pairs, casts, strings (also lone quotes), names of every type, numbers.
TEST(OneSweepRewriting, AgreesWithTheReferenceOnRandomStatements) {
  TranslatorSession s;
  for (const char* decl : {"int a ;", "lint b ;", "float f ;", "dfloat d ;", "lfloat e ;",
                           "char c ;", "int g ( int x ) ;"}) {
    s.translate(decl);
    ASSERT_FALSE(s.err.Error) << decl << ": " << s.err.ErrorMsg;
  }
  static const std::array<const char*, 30> kAlphabet{
      "<", "<", "<", ">", ">", ">", "+", "-", "*", "/", "%", "=", "(", ")", "[", "]",
      "\"", ",", "a", "a", "b", "f", "d", "e", "c", "1", "2.5", "int", "g", "x"};
  static const std::array<const char*, 6> kStarts{"a", "x", "for", "int", "<", "\""};
  TestRandom next(0x9e3779b97f4a7c15u);
  int errors = 0, clean = 0;
  for (int round = 0; round < 20000; ++round) {
    std::string statement = kStarts[next(kStarts.size())];
    const int length = 2 + static_cast<int>(next(24));
    for (int k = 0; k < length; ++k) statement += std::string(" ") + kAlphabet[next(kAlphabet.size())];
    statement += next(4) == 0 ? " {" : " ;";
    s.load(statement);
    s.err.clear();
    ASSERT_TRUE(sameRewriting(s.t, s.err));
    (s.err.Error ? errors : clean) += 1;
  }
  // The table reaches both outcomes often.
  EXPECT_GT(errors, 1000);
  EXPECT_GT(clean, 1000);
}

// The token-by-token question gives the mask's answer at every position, also past the end,
// on statements full of quotes.
TEST(OneSweepRewriting, StringTextAskedTokenByTokenIsTheMask) {
  TranslatorSession s;
  static const std::array<const char*, 4> kAlphabet{"\"", "\"", "(", "x"};
  TestRandom next(2463534242u);
  int texts = 0;
  for (int round = 0; round < 2000; ++round) {
    std::string statement;
    const int length = static_cast<int>(next(12));
    for (int k = 0; k < length; ++k) statement += std::string(kAlphabet[next(4)]) + " ";
    s.load(statement);
    const std::vector<bool> mask = s.t.stringTextMask();
    std::vector<bool> lazy;
    for (int j = -1; j <= length + 1; ++j) {
      const bool want = j >= 0 && j < length && mask[j];
      ASSERT_EQ(s.t.stringTextAt(j, lazy), want) << statement << " at " << j;
      texts += want;
    }
  }
  EXPECT_GT(texts, 500);
}

// The bracket check skips string literals as the mask finds them: on statements full of
// quotes and brackets it reports what a count over the tokens outside the mask gives.
TEST(OneSweepRewriting, BracketCheckSkipsTheStringTextOfTheMask) {
  TranslatorSession s;
  static const std::array<const char*, 7> kAlphabet{"\"", "\"", "(", ")", "[", "]", "x"};
  TestRandom next(1181783497276652981u);
  int balanced = 0, skipped = 0;
  for (int round = 0; round < 3000; ++round) {
    std::string statement = "f";
    const int length = static_cast<int>(next(10));
    for (int k = 0; k < length; ++k) statement += std::string(" ") + kAlphabet[next(7)];
    s.load(statement);
    const std::vector<bool> mask = s.t.stringTextMask();
    int parens = 0, brackets = 0;
    for (size_t i = 0; i < s.t.Code.size(); ++i) {
      if (mask[i]) {
        skipped += s.t.Code[i]._Item != "x" && s.t.Code[i]._Item != "\"";
        continue;
      }
      const std::string& t = s.t.Code[i]._Item;
      parens += t == "(" ? 1 : t == ")" ? -1 : 0;
      brackets += t == "[" ? 1 : t == "]" ? -1 : 0;
    }
    const int want = parens > 0     ? kErrParenExpected
                     : parens < 0   ? kErrOpenParenExpected
                     : brackets > 0 ? kErrBracketExpected
                     : brackets < 0 ? kErrOpenBracketExpected
                                    : 0;
    s.err.clear();
    s.t.checkexpression();
    ASSERT_EQ(s.err.ErrorCode, want) << statement;
    balanced += want == 0;
  }
  // Brackets inside strings and balanced statements both come up often.
  EXPECT_GT(skipped, 100);
  EXPECT_GT(balanced, 300);
}

// The bracket check made in the rewriting pass's own scan: on random statements full of
// brackets, quotes (lone ones, and strings whose text is a bracket or a quote), operators,
// merges and casts, it leaves the tokens, the flags and the error exactly as the check followed
// by the pass (only when the check found nothing) leaves them.
TEST(OneSweepRewriting, BracketCheckInThePassAgreesWithTheCheckBeforeIt) {
  TranslatorSession s;
  for (const char* decl : {"int a ;", "float f ;", "int g ( int x ) ;"}) {
    s.translate(decl);
    ASSERT_FALSE(s.err.Error) << decl << ": " << s.err.ErrorMsg;
  }
  static const std::array<const char*, 22> kAlphabet{
      "(", ")", "[", "]", "(", ")", "\"", "\"", "\"", "<", ">", "+", "-", "=",
      "*", "a", "f", "int", "g", "1", ",", "asm"};
  static const std::array<const char*, 5> kStarts{"a", "asm", "int", "\"", "("};
  TestRandom next(0x2545f4914f6cdd1du);
  std::array<int, 4> seen{};  // how often each of the four check errors came up
  int passErrors = 0, clean = 0;
  for (int round = 0; round < 20000; ++round) {
    std::string statement = kStarts[next(kStarts.size())];
    const int length = 1 + static_cast<int>(next(14));
    for (int k = 0; k < length; ++k) statement += std::string(" ") + kAlphabet[next(kAlphabet.size())];
    statement += " ;";
    // The same state for both: flags a step does not set stay as they were.
    auto start = [&] {
      s.load(statement);
      s.err.clear();
      s.t.flag_define = s.t.flag_equal = s.t.flag_vect = s.t.flag_func = true;
    };
    start();
    s.t.checkexpression();
    const int checkError = s.err.ErrorCode;
    if (!s.err.Error) s.t.SetCodeFlags();
    const std::string want = outcome(s.t, s.err);

    start();
    s.t.CheckAndSetCodeFlags();
    ASSERT_EQ(outcome(s.t, s.err), want) << statement;

    if (checkError >= kErrParenExpected && checkError <= kErrOpenBracketExpected) {
      ++seen[checkError - kErrParenExpected];
    } else if (s.err.Error) {
      ++passErrors;
    } else {
      ++clean;
    }
  }
  // Every check error, errors of the pass and clean statements all come up often.
  for (const int n : seen) EXPECT_GT(n, 200);
  EXPECT_GT(passErrors, 200);
  EXPECT_GT(clean, 1000);
}

// The operands the short ways' tables use: one of each type, a vector, a function and a
// name longer than a short string.
const std::string kLongInt = "an_integer_with_a_rather_long_name";
void declareOperands(TranslatorSession& s) {
  for (const std::string& decl :
       {std::string("int a ;"), std::string("lint b ;"), std::string("float f ;"),
        std::string("dfloat d ;"), std::string("char c ;"), std::string("int v [ 4 ] ;"),
        std::string("int g ( int x ) ;"), "int " + kLongInt + " ;"}) {
    s.translate(decl);
    ASSERT_FALSE(s.err.Error) << decl << ": " << s.err.ErrorMsg;
  }
}

// Each statement rewritten as the reference rewrites it (a failure names the statement); gives
// how many of them rewrote without an error.
int cleanAgreeingRewrites(TranslatorSession& s, const std::vector<std::string>& statements) {
  int clean = 0;
  for (const std::string& statement : statements) {
    s.load(statement);
    s.err.clear();
    EXPECT_TRUE(sameRewriting(s.t, s.err)) << statement;
    clean += !s.err.Error;
  }
  return clean;
}

// A statement whose only angle brackets and operator are one `<` op `>` is rewritten by a
// shorter way than the sweep: on such statements of every kind (operands of one token or
// more, missing, long, of other types, unknown; the pair at the start, in a call, a vector
// element or a loop header; with string text; typing errors) and on near misses that take
// the sweep, the result is the reference's.
TEST(OneSweepRewriting, SingleOperationsAgreeWithTheReference) {
  TranslatorSession s;
  const std::string& longInt = kLongInt;
  declareOperands(s);
  if (::testing::Test::HasFatalFailure()) return;
  const std::vector<std::string> kStatements{
      "a = < a + 1 > ;",
      "a = < 1 - a > ;",
      "a = < a * a > ;",
      "a = < a / 3 > ;",
      "a = < a % 2 > ;",
      "b = < b + 70000 > ;",
      "f = < f * 2.5 > ;",
      "d = < d - 0.25 > ;",
      "f = < f % 2.5 > ;",
      "a = < a + x > ;",
      "a = < zz + 1 > ;",
      "< a + 1 > ;",
      "< a + 1 > = a ;",
      "a = < a + > ;",
      "a = < + a > ;",
      "a = < a b + 1 > ;",
      "a = < a + 1 2 > ;",
      "a = < a , 1 + 1 > ;",
      "a = < ( a ) + 1 > ;",
      "a = < g ( a ) + 1 > ;",
      "g ( < a + 1 > ) ;",
      "v [ 1 ] = < a + 1 > ;",
      "a = v [ < a + 1 > ] ;",
      "for ( a = < a + 1 > , a << 3 , += a ) {",
      "for ( a = 0 , a << < a * 2 > , += a ) {",
      // The loop variable a header declares reads as its type.
      "for ( lint z = < z + 1 > , z << 3 , += z ) {",
      "for ( float q = < q * 2.5 > , q << 3 , += q ) {",
      "if ( a == < a + 1 > ) {",
      "c = < \" x \" + 1 > ;",
      "c = < c + \" > \" > ;",
      longInt + " = < " + longInt + " + 123456789012345678 > ;",
      "a = < a + 1 > ( ;",
      // Near misses: other spots, or the three in another order.
      "a = > a + 1 < ;",
      "a = < a + 1 < ;",
      "a = < a + 1 > > ;",
      "a = < < a + 1 > ;",
      "a = < a + - 1 > ;",
      "a + = < a + 1 > ;",
      "a = ( int ) < a + 1 > ;",
  };
  const int clean = cleanAgreeingRewrites(s, kStatements);
  // Most of the table rewrites without an error.
  EXPECT_GT(clean, 20);
}

// A statement whose only angle brackets and operators are `<` `<` op `>` op `>` is rewritten
// by a shorter way than the sweep too: on such statements (operands of one token or more,
// missing, of other types, unknown; the inner pair right after the outer "<" or not; the
// outer pair at the start, in a call, a vector element, a condition; string text; typing
// errors of either operation) and on near misses that take the sweep (a loop header, other
// orders of the six), the result is the reference's.
TEST(OneSweepRewriting, NestedOperationsAgreeWithTheReference) {
  TranslatorSession s;
  const std::string& longInt = kLongInt;
  declareOperands(s);
  if (::testing::Test::HasFatalFailure()) return;
  const std::vector<std::string> kStatements{
      "a = < < a + 1 > * a > ;",
      "a = < < 1 - a > / 3 > ;",
      "a = < < a % 2 > - < a > > ;",
      "b = < < b * 70000 > + b > ;",
      "f = < < f * 2.5 > - 1.5 > ;",
      "d = < < d + 0.25 > * d > ;",
      "a = < < a + 1 > * f > ;",
      "a = < < a + f > * a > ;",
      "a = < < zz + 1 > * a > ;",
      "a = < < a + 1 > * zz > ;",
      "a = < < a + > * a > ;",
      "a = < < + a > * a > ;",
      "a = < < a + 1 > * > ;",
      "a = < x < a + 1 > * a > ;",
      "a = < < a b + 1 > * a 2 > ;",
      "a = < < g ( a ) + 1 > * v [ 1 ] > ;",
      "< < a + 1 > * a > ;",
      "< < a + 1 > * a > = a ;",
      "g ( < < a + 1 > * a > ) ;",
      "v [ < < a + 1 > * a > ] = a ;",
      "if ( a == < < a + 1 > * a > ) {",
      "c = < < \" x \" + 1 > * a > ;",
      "c = < < c + \" > \" > * a > ;",
      longInt + " = < < " + longInt + " + 123456789012345678 > - " + longInt + " > ;",
      "a = < < a + 1 > * a > ( ;",
      // Near misses: a loop header, other orders, other counts.
      "for ( a = < < a + 1 > * a > , a << 3 , += a ) {",
      "for ( a = 0 , a << < < a * 2 > + 1 > , += a ) {",
      "a = < a * < a + 1 > > ;",
      "a = < < a + 1 > > * a > ;",
      "a = < < a + 1 > * a < ;",
      "a = < < a + 1 * a > > ;",
      "a = < < a + 1 > * a > > ;",
      "a = < < < a + 1 > * a > ;",
  };
  const int clean = cleanAgreeingRewrites(s, kStatements);
  // Many of the table rewrite without an error, many end on one.
  EXPECT_GT(clean, 12);
  EXPECT_GT(static_cast<int>(kStatements.size()) - clean, 8);
}

// Random well-formed nestings, where most rewrites succeed and the typing sees operations
// rewritten before it.
TEST(OneSweepRewriting, AgreesWithTheReferenceOnRandomNestings) {
  TranslatorSession s;
  for (const char* decl : {"int a ;", "float f ;"}) s.translate(decl);
  TestRandom next(88172645463325252u);
  auto operand = [&](auto& self, int depth) -> std::string {
    if (depth == 0 || next(3) == 0) return next(2) ? "a" : "1";
    static const char kOps[] = "+-*/%";
    return "< " + self(self, depth - 1) + " " + kOps[next(5)] + " " + self(self, depth - 1) + " >";
  };
  int clean = 0;
  for (int round = 0; round < 3000; ++round) {
    s.load("a = " + operand(operand, 1 + static_cast<int>(next(6))) + " ;");
    s.err.clear();
    ASSERT_TRUE(sameRewriting(s.t, s.err));
    if (!s.err.Error) ++clean;
  }
  EXPECT_GT(clean, 2000);
}

// Tokens longer than a short string's own room (names, numbers, string text) move to their
// new places as the short ones do, among short ones, also when the rewrite ends on an error.
TEST(OneSweepRewriting, AgreesWithTheReferenceWithLongTokens) {
  TranslatorSession s;
  const std::string longInt = "an_integer_with_a_rather_long_name";
  const std::string longFloat = "a_float_whose_name_is_longer_than_sixteen";
  for (const std::string& decl : {"int " + longInt + " ;", "float " + longFloat + " ;",
                                  std::string("int a ;"), std::string("float f ;")}) {
    s.translate(decl);
    ASSERT_FALSE(s.err.Error) << decl << ": " << s.err.ErrorMsg;
  }
  const std::array<std::string, 10> kOperands{
      "a", longInt, "1", "123456789012345678", "f", longFloat, "2.5", "1234567.1234567890",
      "\" a string text of some length \"", "zz_an_unknown_name_of_length_30"};
  TestRandom next(0x853c49e6748fea9bu);
  auto operand = [&](auto& self, int depth) -> std::string {
    if (depth == 0 || next(3) == 0) return kOperands[next(kOperands.size())];
    static const char kOps[] = "+-*/%";
    return "< " + self(self, depth - 1) + " " + kOps[next(5)] + " " + self(self, depth - 1) + " >";
  };
  int clean = 0, errors = 0;
  for (int round = 0; round < 3000; ++round) {
    const std::string target = next(2) ? longInt : longFloat;
    std::string statement = target + " = " + operand(operand, 1 + static_cast<int>(next(5)));
    // Now and then a bracket too many or too few, or a long token after the operation.
    switch (next(6)) {
      case 0: statement += " >"; break;
      case 1: statement = "< " + statement; break;
      case 2: statement += " , " + longInt; break;
      default: break;
    }
    s.load(statement + " ;");
    s.err.clear();
    ASSERT_TRUE(sameRewriting(s.t, s.err));
    (s.err.Error ? errors : clean) += 1;
  }
  EXPECT_GT(clean, 300);
  EXPECT_GT(errors, 300);
}

// The fuzzing input with 5000 nested `< a + 1 >`: each level pushes its right operand, the
// innermost left operand comes last, then every level adds its two operands and pushes the sum,
// and the outermost sum is stored.
TEST(OneSweepRewriting, CompilesFiveThousandNestedOperations) {
  const fs::path file = fs::path(ZUV_GOLDEN_DIR) / ".." / ".." / "fuzz" / "regressions" /
                        "nested_angle_brackets_5000_deep_is_slow.z";
  const CompileResult r = compileText(slurp(file), "deep.z");
  ASSERT_TRUE(r.ok) << r.err.ErrorCode << " " << r.err.ErrorMsg;
  const std::vector<std::string> lines = asmLines(r.asmText);
  const auto from = std::find(lines.begin(), lines.end(), "        sub sp,2");
  const auto to = std::find(lines.begin(), lines.end(), "@@_START$ret:");
  ASSERT_TRUE(from != lines.end() && to != lines.end() && from < to);
  std::vector<std::string> want(5000, "        push 01");
  want.push_back("        push word ptr [bp-2]");
  for (int level = 0; level < 5000; ++level) {
    for (const char* line : {"        pop ax", "        pop bx", "        add ax,bx"}) {
      want.push_back(line);
    }
    want.push_back(level + 1 < 5000 ? "        push ax" : "        mov word ptr [bp-2],ax");
  }
  EXPECT_EQ(std::vector<std::string>(from + 1, to), want);
}

}  // namespace
}  // namespace zuv::test
