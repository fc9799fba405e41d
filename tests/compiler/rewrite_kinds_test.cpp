// The kinds of one-character tokens the tokenizer tells the rewriting pass, and the pass's
// short ways for statements without an operator, an angle bracket or a quote: for every
// statement of the table the kinds are as written, and the pass given them leaves the
// statement, the flags and the error as the full scan does.
#include <gtest/gtest.h>

#include "compiler/translator.h"
#include "support.h"

namespace zuv::test {
namespace {

constexpr unsigned kE = Translator::kEqualKind;
constexpr unsigned kB = Translator::kBracketKind;
constexpr unsigned kS = Translator::kSpotKind;
constexpr unsigned kQ = Translator::kQuoteKind;

struct KindCase {
  const char* text;  // one statement, after the declarations below
  unsigned kinds;
};

const KindCase kCases[] = {
    {"}", 0},
    {"int z ;", 0},
    {"asm {", 0},
    {"x = 5 ;", kE},
    {"x\t=\t5 ;", kE},
    {"x =\r\n  5 ;", kE},
    {"x = y ;", kE},
    {"x = -5 ;", kE},         // the sign is part of the number
    {"x = - 5 ;", kE | kS},   // a lone "-" token
    {"x = -- y ;", kE | kS},  // a sign no word byte follows: set, though the token is "--"
    {"x = y - 5 ;", kE | kS},
    {"x -= 5 ;", kE | kS},    // "-" "=", merged by the pass
    {"x += 5 ;", kE | kS},
    {"x = < a + b > ;", kE | kS},
    {"x = < < a * b > - y > ;", kE | kS},
    {"x = < a / b > ;", kE | kS},
    {"x = < a % b > ;", kE | kS},
    {"x = a < b ;", kE | kS},
    {"x = a > b ;", kE | kS},
    {"f ( x ) ;", kB},
    {"x = ( int ) y ;", kE | kB},
    {"x = ( y ) ;", kE | kB},
    {"a [ 1 ] = 2 ;", kE | kB},
    {"x = a [ 1 ] ;", kE | kB},
    {"x = ( y ;", kE | kB},   // unbalanced: the check's error
    {"x = y ] ;", kE | kB},
    {"x = y ) ;", kE | kB},
    {"x = [ y ;", kE | kB},
    {"x = ( ( y ) ;", kE | kB},
    {"x = ( y ] ;", kE | kB},     // two errors: the first is kept
    {"x = ( float ) y ;", kE | kB},
    {"f ( int ) ;", kB},          // a cast as the scan finds one, before ";"
    {"x = ( inta ) ;", kE | kB},   // no type name between the brackets
    {"x = ( in ) ;", kE | kB},
    {"x = f ( ) ;", kE | kB},
    {"a [ b [ 1 ] ] = c [ 2 ] ;", kE | kB},
    {"int f ( int p ) {", kB},
    {"s = \"a+b\" ;", kE | kQ},
    {"s = \"\" ;", kE | kQ},
    // Punctuation the pass does not look at, and operators inside a comment.
    {"x = a , b ;", kE},
    {"x = ! y ;", kE},
    {"x = a & b | y ;", kE},
    {"x = a ? b ~ y ^ z # w ;", kE},
    {"x = a.b ;", kE},
    {"x = 1 ' a + ( b ) ' ;", kE},
};

// The state the pass leaves: the tokens joined by "·", the four flags and the error number.
std::string passResult(const Translator& t, const ErrorState& err) {
  std::string r;
  for (const Item_& i : t.Code) r += i._Item + "·";
  r += t.flag_define ? " define" : "";
  r += t.flag_equal ? " equal" : "";
  r += t.flag_vect ? " vect" : "";
  r += t.flag_func ? " func" : "";
  return r + " error " + std::to_string(err.ErrorCode);
}

TEST(RewriteKinds, ShortWayAgreesWithTheFullScan) {
  for (const KindCase& c : kCases) {
    SCOPED_TRACE(c.text);
    ScratchDir dir;
    const std::string src =
        dir.write("k.z", std::string("int a ; int b ; int x ; int y ; char s [ ] = \"q\" ;\r\n") +
                             c.text + "\r\n");
    ErrorState err;
    FakeProgress progress;
    File_List files(err, src);
    files.OpenNewFile(kEditorName);
    AsmWriter out;
    out.openString();
    Translator t(Settings{}, err, progress, files, out, "K");
    for (int declarations = 0; declarations < 5; ++declarations) {
      t.xScanCode();
      t.CodeIndex = static_cast<int>(t.Code.size());
      t._Translate_();
      // _Translate_ takes the kinds: a statement put into Code otherwise is scanned.
      EXPECT_EQ(t.scannedKinds, Translator::kAnyCodeKind);
    }
    ASSERT_FALSE(err.Error) << err.ErrorCode;
    t.xScanCode();
    t.CodeIndex = static_cast<int>(t.Code.size());
    ASSERT_FALSE(err.Error) << err.ErrorCode;
    EXPECT_EQ(t.scannedKinds, c.kinds);

    const SavedStatement saved(t);
    // Flags that neither way would leave as they are.
    t.flag_define = t.flag_equal = t.flag_vect = t.flag_func = true;
    t.CheckAndSetCodeFlags(t.scannedKinds);
    const std::string shortWay = passResult(t, err);
    saved.restore(t);
    err.clear();
    t.flag_define = t.flag_equal = t.flag_vect = t.flag_func = true;
    t.CheckAndSetCodeFlags();
    EXPECT_EQ(shortWay, passResult(t, err));
    files.done();
  }
}

// A statement in Code with its "=" and no other kind, where the flags of the short way are
// known from the rules: a declaration starts with a type name, "=" sets only flag_equal.
TEST(RewriteKinds, ShortWayFlags) {
  ErrorState err;
  FakeProgress progress;
  File_List files(err, "/nonexistent");
  AsmWriter out;
  out.openString();
  Translator t(Settings{}, err, progress, files, out, "K");
  for (const char* token : {"int", "v", "=", "4", ";"}) t.addCode(token);
  t.CheckAndSetCodeFlags(Translator::kEqualKind);
  EXPECT_TRUE(t.flag_define);
  EXPECT_TRUE(t.flag_equal);
  EXPECT_FALSE(t.flag_vect);
  EXPECT_FALSE(t.flag_func);
  EXPECT_EQ(t.Code.size(), 5u);
  // With brackets: "[" after "=" is a vector's element, "(" a call's.
  t.clearCode();
  for (const char* token : {"v", "=", "w", "[", "1", "]", ";"}) t.addCode(token);
  t.CheckAndSetCodeFlags(Translator::kEqualKind | Translator::kBracketKind);
  EXPECT_FALSE(t.flag_define);
  EXPECT_TRUE(t.flag_equal);
  EXPECT_TRUE(t.flag_vect);
  EXPECT_FALSE(t.flag_func);
  t.clearCode();
  for (const char* token : {"w", "[", "1", "]", "=", "f", "(", ")", ";"}) t.addCode(token);
  t.CheckAndSetCodeFlags(Translator::kEqualKind | Translator::kBracketKind);
  EXPECT_TRUE(t.flag_equal);
  EXPECT_FALSE(t.flag_vect);
  EXPECT_TRUE(t.flag_func);
  EXPECT_FALSE(err.Error);
  // An unclosed bracket is the check's error 132.
  t.clearCode();
  for (const char* token : {"f", "(", "v", ";"}) t.addCode(token);
  t.CheckAndSetCodeFlags(Translator::kBracketKind);
  EXPECT_EQ(err.ErrorCode, kErrParenExpected);
  // An error recorded before the pass ends it before the flags.
  t.clearCode();
  for (const char* token : {"v", ";"}) t.addCode(token);
  err.Error = true;
  t.CheckAndSetCodeFlags(0);
  EXPECT_TRUE(t.flag_equal);
}

}  // namespace
}  // namespace zuv::test
