// The conditional jump after a comparison: chosen by the operator, by whether it is taken on
// a false or a true condition, and by the comparison's type (the x87 leaves its result in
// the unsigned flags, with the parity flag for an unordered result).
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace zuv::test
