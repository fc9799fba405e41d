// Sources no one writes by hand: megabyte lines, very deep nesting, huge statements, bytes
// outside the usual characters, sources cut off inside a string or a comment. Each must end
// as a clean translation or as one recorded error at the statement that caused it; none may
// crash or hang the translator (the test's time limit catches a hang).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/compiler/support.h"

namespace zuv::test {
namespace {

constexpr int kDeep = 100000;

std::string repeat(const std::string& s, int n) {
  std::string r;
  r.reserve(s.size() * static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) r += s;
  return r;
}

// Six lines: two globals and a function f of one int, so that START opens on line 7 and its
// first statement is on line 8.
const std::string kHead =
    "int a ;\nint v ;\nint f ( int x ) ;\nint f ( int x ) {\n  return x ;\n}\n"
    "none START ( ) {\n";

struct Case {
  const char* what;
  std::string source;
  int error;  // 0: translates cleanly
  std::int64_t line;
};

std::vector<Case> cases() {
  return {
      {"a one-megabyte word is cut to a token of 255 characters",
       kHead + "  v = " + std::string(1 << 20, 'a') + " ;\n}\n", 101, 8},
      {"a megabyte of blanks inside a statement",
       kHead + "  v = < a" + std::string(1 << 20, ' ') + "+ 1 > ;\n}\n", 0, 0},
      {"a one-megabyte line of statements", kHead + repeat("v = a ; ", 1 << 17) + "\n}\n", 0,
       0},
      {"100 000 nested if blocks",
       kHead + repeat("if ( a == 1 ) {\n", kDeep) + "v = a ;\n" + repeat("}\n", kDeep) + "}\n", 0,
       0},
      {"100 000 nested loops",
       kHead + repeat("while ( a == 1 ) {\n", kDeep) + "break ;\n" + repeat("}\n", kDeep) +
           "}\n",
       0, 0},
      {"100 000 nested if chains",
       kHead + repeat("if {\n( none ) {\n", kDeep) + "v = a ;\n" + repeat("}\n}\n", kDeep) + "}\n",
       0, 0},
      {"100 000 open blocks at the end of the source",
       kHead + repeat("if ( a == 1 ) {\n", kDeep), 127, 7 + kDeep + 1},
      {"100 000 nested angle brackets",
       kHead + "  v = " + repeat("< ", kDeep) + "a" + repeat(" + 1 >", kDeep) + " ;\n}\n", 0, 0},
      {"100 000 nested calls",
       kHead + "  v = " + repeat("f ( ", kDeep) + "a" + repeat(" )", kDeep) + " ;\n}\n", 0, 0},
      {"100 000 parentheses around an operand",
       kHead + "  v = " + repeat("( ", kDeep) + "a" + repeat(" )", kDeep) + " ;\n}\n", 101, 8},
      {"a declaration of 100 000 tokens",
       "int t [ ] = 1" + repeat(" , 1", kDeep / 2) + " ;\n" + kHead + "}\n", 0, 0},
      {"an expression of 100 000 tokens",
       kHead + "  v = " + repeat("< a + ", kDeep / 4) + "1" + repeat(" >", kDeep / 4) + " ;\n}\n",
       0, 0},
      {"a NUL byte inside a name", kHead + "  v = a" + std::string(1, '\0') + "b ;\n}\n", 101, 8},
      {"bytes above 127 in a comment and in a name",
       kHead + "' \xe9\xff\x80 '\n  v = a\xe9 ;\n}\n", 101, 9},
      {"the source ends inside a string", kHead + "  v = \"abc", 146, 8},
      {"the source ends inside a comment", kHead + "  ' abc", 146, 8},
  };
}

TEST(HostileInputs, EndCleanlyOrWithOneErrorAtTheirStatement) {
  for (const Case& c : cases()) {
    SCOPED_TRACE(c.what);
    const CompileResult r = compileText(c.source);
    if (c.error == 0) {
      EXPECT_TRUE(r.ok) << r.err.ErrorCode << " " << r.err.ErrorMsg;
      EXPECT_EQ(r.err.ErrorCode, 0);
    } else {
      EXPECT_FALSE(r.ok);
      EXPECT_EQ(r.err.ErrorCode, c.error) << r.err.ErrorMsg;
      EXPECT_EQ(r.err.bufferline, c.line);
      EXPECT_FALSE(r.err.ErrorMsg.empty());
      // Tokens never grow past their limit, so neither does a message that names one.
      EXPECT_LE(r.err.ErrorMsg.size(), 300u);
    }
  }
}

}  // namespace
}  // namespace zuv::test
