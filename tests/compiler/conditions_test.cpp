// The conditional jump after a comparison: chosen by the operator, by whether it is taken on
// a false or a true condition, and by the comparison's type (the x87 leaves its result in
// the unsigned flags, with the parity flag for an unordered result).
#include <gtest/gtest.h>

#include <algorithm>

#include "translator_fixture.h"

namespace zuv::test {
namespace {

using Jumps = TranslatorTest;

struct JumpCase {
  const char* code;                // the comparison's type code
  int eq;                          // operator 1..6, +10 for a jump on a true condition
  std::vector<std::string> lines;  // the lines for a jump to @@__7 (skip labels from 1 on)
};

const JumpCase kJumpCases[] = {
    // integers, characters and pointers: the signed jumps of "cmp"
    {"i", 1, {"        jne @@__7"}},
    {"i", 2, {"        je @@__7"}},
    {"i", 3, {"        jle @@__7"}},
    {"i", 4, {"        jge @@__7"}},
    {"i", 5, {"        jg @@__7"}},
    {"i", 6, {"        jl @@__7"}},
    {"xi", 11, {"        je @@__7"}},
    {"c", 12, {"        jne @@__7"}},
    {"p", 13, {"        jg @@__7"}},
    {"i", 14, {"        jl @@__7"}},
    {"xi", 15, {"        jle @@__7"}},
    {"c", 16, {"        jge @@__7"}},
    // floating, jump when false: unordered (a NaN) makes every condition false but "!="
    {"f", 1, {"        jne @@__7", "        jp @@__7"}},
    {"xf", 2, {"        jp @@__1", "        je @@__7", "@@__1:"}},
    {"xxf", 3, {"        jbe @@__7"}},
    {"f", 4, {"        jae @@__7", "        jp @@__7"}},
    {"xf", 5, {"        ja @@__7", "        jp @@__7"}},
    {"xxf", 6, {"        jb @@__7"}},
    // floating, jump when true: an unordered result never takes it, except for "!="
    {"f", 11, {"        jp @@__1", "        je @@__7", "@@__1:"}},
    {"xf", 12, {"        jne @@__7", "        jp @@__7"}},
    {"xxf", 13, {"        ja @@__7"}},
    {"f", 14, {"        jp @@__1", "        jb @@__7", "@@__1:"}},
    {"xf", 15, {"        jp @@__1", "        jbe @@__7", "@@__1:"}},
    {"xxf", 16, {"        jae @@__7"}},
};

TEST_F(Jumps, ChosenByOperatorDirectionAndType) {
  for (const JumpCase& c : kJumpCases) {
    SCOPED_TRACE(std::string(c.code) + " eq " + std::to_string(c.eq));
    out.openString();
    t.labelnum = 0;
    t.eq = c.eq;
    t.condcode = c.code;
    t.writejmp("@@__7:");
    EXPECT_EQ(lines(), c.lines);
  }
}

TEST_F(Jumps, SkipLabelsAreFreshEachTime) {
  t.labelnum = 4;
  t.condcode = "f";
  t.eq = 2;
  t.writejmp("@@__1:");
  t.eq = 14;
  t.writejmp("@@__2:");
  EXPECT_EQ(lines(), (std::vector<std::string>{"        jp @@__5", "        je @@__1", "@@__5:",
                                               "        jp @@__6", "        jb @@__2", "@@__6:"}));
  EXPECT_EQ(t.labelnum, 6);
}

// A condition `( L o1 o2 R )` becomes the comparison call `To1o2 ( L , R )`, T the type code
// of its operands; the position of its ")" is returned. Globals: int x, y; lint l; char c.
using Conditions = TranslatorTest;

TEST_F(Conditions, BecomeComparisonCallsInTheStatement) {
  struct Row {
    const char* statement;
    int first;           // the condition's "("
    const char* after;   // the statement afterwards
    int end;             // the condition's ")" afterwards
    int eq;
    const char* code;
  };
  // The tokenizer gives every operator character as a token of its own.
  const Row rows[] = {
      {"if ( x = = 1 ) {", 1, "if i== ( x , 1 ) {", 6, 1, "i"},
      {"if ( l > = 2 ) | ( x < < y ) {", 1, "if xi>= ( l , 2 ) | ( x < < y ) {", 6, 6, "xi"},
      {"if xi>= ( l , 2 ) | ( x < < y ) {", 8, "if xi>= ( l , 2 ) | i<< ( x , y ) {", 13, 4,
       "i"},
      {"while ( x + y < = 3 ) {", 1, "while i<= ( x + y , 3 ) {", 8, 5, "i"},
      {"if ( c ! = \" = \" ) {", 1, "if c!= ( c , \" = \" ) {", 8, 2, "c"},
      {"if ( c = = \" ) \" ) & ( x > > y ) {", 1,
       "if c== ( c , \" ) \" ) & ( x > > y ) {", 8, 1, "c"},
      {"if ( c = = \" ( \" ) {", 1, "if c== ( c , \" ( \" ) {", 8, 1, "c"},
      // Parentheses of a call on either side: the ")" is the one that closes the condition.
      {"if ( x = = f ( y ) ) & ( x < < y ) {", 1, "if i== ( x , f ( y ) ) & ( x < < y ) {", 9,
       1, "i"},
      {"if ( f ( y ) > > x ) {", 1, "if i>> ( f ( y ) , x ) {", 9, 3, "i"},
  };
  translate("int f ( int p ) ;");
  translate("int x ;");
  translate("int y ;");
  translate("lint l ;");
  translate("char c ;");
  ASSERT_FALSE(err.Error) << err.ErrorMsg;
  for (const Row& r : rows) {
    SCOPED_TRACE(r.statement);
    load(r.statement);
    EXPECT_EQ(t.getnextcondend(r.first, 126, "if"), r.end);
    ASSERT_FALSE(err.Error) << err.ErrorMsg;
    EXPECT_EQ(code(), r.after);
    EXPECT_EQ(t.CodeIndex, static_cast<int>(t.Code.size()));
    EXPECT_EQ(t.eq, r.eq);
    EXPECT_EQ(t.condcode, r.code);
  }
  // The first step alone puts the type code and both operator tokens before the "(".
  load("if ( x = = 1 ) {");
  t.setifcmd(1, 126, "if");
  EXPECT_EQ(code(), "if i = = ( x , 1 ) {");
}

TEST_F(Conditions, AnOperatorOutsideTheSixIsTheStatementsFault) {
  translate("int x ;");
  translate("int y ;");
  load("while ( x = < y ) {");
  EXPECT_EQ(t.getnextcondend(1, 129, "while"), -1);
  EXPECT_EQ(err.ErrorCode, 129);
  EXPECT_EQ(err.ErrorMsg, "Illegal while-statement");
  EXPECT_EQ(t.eq, 0);
}

// A for statement's condition without its own parentheses gets them: the head translates
// as the same head with the condition in parentheses, also where the head's other pieces or
// the condition hold commas, brackets or string text.
TEST(ForConditions, WithoutParenthesesTheConditionTranslatesAsWithThem) {
  struct Head {
    const char* init;
    const char* condition;
    const char* step;
  };
  const Head heads[] = {
      {"x = 0", "x << 10", "+= x"},
      {"c = \",\"", "c == \"(\"", "c = \")\""},
      {"c = \"{\"", "\"{\" != c", "c = \"}\""},
      {"x = f ( 1 , 2 )", "x == f ( 3 , 4 )", "x = f ( 5 , 6 )"},
      {"x = < x + 1 >", "< x * 2 > >= f ( x , < y - 1 > )", "-= y"},
  };
  auto program = [](const Head& h, bool parenthesised) {
    const std::string condition = parenthesised ? std::string("( ") + h.condition + " )"
                                                : std::string(h.condition);
    return std::string("int f ( int a , int b ) ;\n"
                       "none START ( ) {\n  int x = 1 ;\n  int y = 2 ;\n  char c = \"a\" ;\n"
                       "  for ( ") +
           h.init + " , " + condition + " , " + h.step +
           " ) {\n    y = x ;\n  }\n}\nint f ( int a , int b ) {\n  return a ;\n}\n";
  };
  for (const Head& h : heads) {
    SCOPED_TRACE(h.condition);
    const CompileResult bare = compileText(program(h, false));
    const CompileResult inParentheses = compileText(program(h, true));
    ASSERT_TRUE(inParentheses.ok) << inParentheses.err.ErrorMsg;
    ASSERT_TRUE(bare.ok) << bare.err.ErrorMsg;
    EXPECT_EQ(bare.asmText, inParentheses.asmText);
    // The loop's test is there: one conditional jump to the exit after the comparison.
    EXPECT_NE(bare.asmText.find("        jmp @@__2\r\n@@__1:\r\n"), std::string::npos);
  }
}

// A for statement translates the same whatever for statement came before it: longer or
// shorter pieces, string text or calls in the earlier head leave nothing behind.
TEST(ForConditions, AHeadTranslatesTheSameAfterAnyEarlierHead) {
  const char* const earlier[] = {
      "for ( x = f ( 1 , 2 ) , x == f ( 3 , < y + 4 > ) , x = f ( 5 , f ( 6 , 7 ) ) ) {",
      "for ( c = \"{\" , c != \",\" , c = \")\" ) {",
      "for ( y = 1 , y >> 0 , += y ) {",
  };
  auto program = [](const char* head) {
    return std::string("int f ( int a , int b ) ;\n"
                       "none START ( ) {\n  int x = 1 ;\n  int y = 2 ;\n  char c = \"a\" ;\n  ") +
           head +
           "\n    x = 3 ;\n  }\n"
           "  for ( y = 0 , y << 3 , += y ) {\n    x = y ;\n  }\n}\n"
           "int f ( int a , int b ) {\n  return a ;\n}\n";
  };
  // What follows the first loop's exit label (its fourth label).
  auto after = [](const CompileResult& r) {
    const std::string::size_type at = r.asmText.find("@@__4:\r\n");
    return at == std::string::npos ? std::string() : r.asmText.substr(at);
  };
  const CompileResult first = compileText(program(earlier[0]));
  ASSERT_TRUE(first.ok) << first.err.ErrorMsg;
  ASSERT_FALSE(after(first).empty());
  for (const char* head : earlier) {
    SCOPED_TRACE(head);
    const CompileResult r = compileText(program(head));
    ASSERT_TRUE(r.ok) << r.err.ErrorMsg;
    EXPECT_EQ(after(r), after(first));
  }
}

// A loop's "}" writes its back jump (where continue jumps) and then its exit label (where
// break jumps); in nested loops each break, continue and "}" takes the innermost loop's.
TEST(Loops, EachEndWritesItsBackJumpThenItsExitLabel) {
  const CompileResult r = compileText(
      "none START ( ) {\n  int x = 1 ;\n"
      "  while ( x == 1 ) {\n"        // top @@__1, body @@__2, exit @@__3
      "    dowhile ( x != 2 ) {\n"    // top @@__4, body @@__5, exit @@__6
      "      continue ;\n      break ;\n    }\n"
      "    break ;\n  }\n}\n");
  ASSERT_TRUE(r.ok) << r.err.ErrorMsg;
  const std::vector<std::string> lines = asmLines(r.asmText);
  const std::vector<std::string> ends{"        jmp @@__4", "        jmp @@__6",
                                      "        jmp @@__4", "@@__6:",
                                      "        jmp @@__3", "        jmp @@__1",
                                      "@@__3:"};
  EXPECT_NE(std::search(lines.begin(), lines.end(), ends.begin(), ends.end()), lines.end());
}

// Every condition chain takes a body label number, but its label is written, and jumped to,
// only when a "|" in the chain jumps there on a true condition; the numbers after it are the
// same either way.
TEST(Chains, TheBodyLabelIsWrittenOnlyForAnOr) {
  const CompileResult r = compileText(
      "none START ( ) {\n  int x = 1 ;\n  int y = 2 ;\n"
      "  while ( x == 1 ) | ( y == 2 ) {\n"          // top 1, body 2, exit 3
      "    if ( x == 1 ) {\n      x = 2 ;\n    }\n"  // false 4, body 5 unused
      "    if ( x == 1 ) & ( y == 2 ) | ( y == 3 ) {\n"  // false 6, body 7
      "      y = 1 ;\n    }\n"
      "    for ( x = 0 , x << 3 , += x ) {\n"      // step 8, test 9, body 10 unused, exit 11
      "      dowhile ( y >> 2 ) | ( x == 1 ) {\n"  // top 12, body 13, exit 14
      "      }\n    }\n  }\n}\n");
  ASSERT_TRUE(r.ok) << r.err.ErrorMsg;
  std::vector<std::string> labels;
  for (const std::string& line : asmLines(r.asmText)) {
    if (line.find("@@__") != std::string::npos && line.find("$ret") == std::string::npos) {
      labels.push_back(line);
    }
  }
  const std::vector<std::string> expected{
      "@@__1:",           "        je @@__2",  "        jne @@__3", "@@__2:",
      "        jne @@__4", "@@__4:",
      "        jne @@__6", "        je @@__7",  "        jne @@__6", "@@__7:", "@@__6:",
      "        jmp @@__9", "@@__8:",           "@@__9:",           "        jge @@__11",
      "        jmp @@__13", "@@__12:",         "        jg @@__13", "        jne @@__14",
      "@@__13:",          "        jmp @@__12", "@@__14:",
      "        jmp @@__8", "@@__11:",
      "        jmp @@__1", "@@__3:"};
  EXPECT_EQ(labels, expected);
}

}  // namespace
}  // namespace zuv::test
