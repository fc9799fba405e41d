// Faults of if statements, loops and the end checks: each snippet is a whole program with
// the number, the exact message and the line of the error it must stop with.
#include <gtest/gtest.h>

#include <string>

#include "support.h"

namespace zuv::test {
namespace {

struct ErrorCase {
  const char* name;
  const char* source;
  int number;
  const char* message;
  int line;
};

// Every snippet declares int x and y in START, so the faults are the statements' own.
#define BODY(lines) "none START ( ) {\n  int x = 1 ;\n  int y = 2 ;\n" lines "}\n"

const ErrorCase kErrorCases[] = {
    {"ConditionWithoutOperator", BODY("  if ( x ) {\n  }\n"), 126, "Illegal if-statement", 4},
    {"SingleLessIsNoComparison", BODY("  if ( x < y ) {\n  }\n"), 120, "Unknown symbol \")\"", 4},
    {"OperatorOtherThanTheSix", BODY("  if ( x = ! y ) {\n  }\n"), 126, "Illegal if-statement", 4},
    {"DoubledAmpersand", BODY("  if ( x == 1 ) && ( y == 2 ) {\n  }\n"), 126,
     "Illegal if-statement", 4},
    {"NegativeAfterGreaterIsArithmetic", BODY("  if ( x >> -1 ) {\n  }\n"), 136, "\">\" - expected",
     4},
    {"UnknownJoiner", BODY("  if ( x == 1 ) y {\n  }\n"), 120, "Unknown symbol \"y\"", 4},
    {"ComparisonOfCharWithInt", "none START ( ) {\n  char c = \"A\" ;\n  if ( c == 1 ) {\n  }\n}\n",
     123, "Type mismatch", 3},
    {"WhileConditionWithoutOperator", BODY("  while ( x ) {\n  }\n"), 129,
     "Illegal while-statement", 4},
    {"WhileDoubledAmpersand", BODY("  while ( x == 1 ) && ( y == 2 ) {\n  }\n"), 129,
     "Illegal while-statement", 4},
    {"ForUnknownJoiner", BODY("  for ( x = 0 , ( x << 10 ) y , += x ) {\n  }\n"), 120,
     "Unknown symbol \"y\"", 4},
    {"WhileNegativeAfterGreater", BODY("  while ( x >> -1 ) {\n  }\n"), 136, "\">\" - expected", 4},
    {"DowhileConditionWithoutOperator", BODY("  dowhile ( x ) {\n  }\n"), 130,
     "Illegal dowhile-statement", 4},
    {"ForWithoutParenthesis", BODY("  for x = 0 , x << 1 , += x {\n  }\n"), 128,
     "Ilegal for-statement", 4},
    {"ForWithOneComma", BODY("  for ( x = 0 , x << 10 ) {\n  }\n"), 128, "Ilegal for-statement", 4},
    {"ForWithThreeCommas", BODY("  for ( x = 0 , x << 10 , += x , += y ) {\n  }\n"), 128,
     "Ilegal for-statement", 4},
    {"ForConditionWithoutOperator", BODY("  for ( x = 0 , x , += x ) {\n  }\n"), 128,
     "Illegal for-statement", 4},
    {"ForStepDeclares", BODY("  for ( x = 0 , x << 10 , int j ) {\n  }\n"), 131,
     "Illegal place for variabel declaration", 4},
    {"ForEmptyInit", BODY("  for ( , x << 10 , += x ) {\n  }\n"), 101, "General expression fault",
     4},
    {"ForEmptyStep", BODY("  for ( x = 0 , x << 10 , ) {\n  }\n"), 101, "General expression fault",
     4},
    {"ForInitNotAStatement", BODY("  for ( x , x << 10 , += x ) {\n  }\n"), 101,
     "General expression fault", 4},
    {"ForStepNotAStatement", BODY("  for ( x = 0 , x << 10 , += ) {\n  }\n"), 120,
     "Unknown symbol \";\"", 4},
    // The parentheses put around the condition take in the comma after "y", a third one.
    {"ForConditionLeavingTheHead", BODY("  for ( x = 0 , ) y , ( x == 1 , += x ) {\n  }\n"),
     128, "Ilegal for-statement", 4},
    {"BreakAfterTheLoop", BODY("  while ( x == 1 ) {\n  }\n  break ;\n"), 132,
     "Ilegal break-statement", 6},
    {"DeclarationInsideLoop", BODY("  while ( x == 1 ) {\n    int z ;\n  }\n"), 131,
     "Illegal place for variabel declaration", 5},
    {"PrototypeNeverDefined", "int late ( ) ;\nint later ( ) ;\nnone START ( ) {\n}\n", 105,
     "Function \"late\" is not defined", 5},
};

#undef BODY

TEST(ControlErrors, EachFaultStopsWithItsNumberMessageAndLine) {
  for (const ErrorCase& c : kErrorCases) {
    SCOPED_TRACE(c.name);
    const CompileResult r = compileText(c.source);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.err.ErrorCode, c.number);
    EXPECT_EQ(r.err.ErrorMsg, c.message);
    EXPECT_EQ(r.err.bufferline, c.line);
  }
}

// `if ( x == 1 ) & ( x == 1 ) & ... {` with the given number of conditions.
std::string longChain(int conditions) {
  std::string s = "none START ( ) {\n  int x = 1 ;\n  if ";
  for (int i = 0; i < conditions; ++i) s += (i ? " & " : "") + std::string("( x == 1 )");
  return s + " {\n  }\n}\n";
}

TEST(ControlErrors, AThousandJoinedConditionsAreTooMany) {
  EXPECT_TRUE(compileText(longChain(999)).ok);
  const CompileResult r = compileText(longChain(1000));
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.err.ErrorCode, 101);
  EXPECT_EQ(r.err.ErrorMsg, "General expression fault");
}

TEST(ControlErrors, ConditionLongerThanAThousandTokensIsNotClosed) {
  std::string args;
  for (int i = 0; i < 600; ++i) args += i ? " , 1" : "1";
  const CompileResult r =
      compileText("int f ( int a ) ;\nnone START ( ) {\n  int x = 1 ;\n  while ( x == f ( " + args +
                  " ) ) {\n  }\n}\n");
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.err.ErrorCode, 129);
  EXPECT_EQ(r.err.ErrorMsg, "Illegal while-statement");
}

// `for ( x = 0 , x == 1 , f ( 1 , ... ) ) {` with a step that calls f with n arguments; the
// head's "{" is token 2n + 14, and 2 more once the condition gets its parentheses.
std::string longForHead(int n) {
  std::string params, args;
  for (int i = 0; i < n; ++i) {
    params += (i ? " , int p" : "int p") + std::to_string(i);
    args += i ? " , 1" : "1";
  }
  return "_import none f ( " + params + " ) ;\nnone START ( ) {\n  int x = 1 ;\n  for ( x = 0 , x == 1 , f ( " +
         args + " ) ) {\n  }\n}\n";
}

TEST(ControlErrors, AForHeadMustStayWithinAThousandTokensWithItsConditionsParentheses) {
  EXPECT_TRUE(compileText(longForHead(492)).ok);  // "{" at 998, then 1000
  const CompileResult r = compileText(longForHead(493));  // "{" at 1000, then 1002
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.err.ErrorCode, 128);
  EXPECT_EQ(r.err.ErrorMsg, "Ilegal for-statement");
}

}  // namespace
}  // namespace zuv::test
