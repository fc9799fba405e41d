// The checks that close a clean translation: the stack segment, the external declarations of
// imported globals and of the imported functions that were called, and the refusal of a
// function that was declared but never defined.
#include <gtest/gtest.h>

#include "translator_fixture.h"

namespace zuv::test {
namespace {

class EndChecks : public TranslatorTest {
 protected:
  // A prototype's entry as the function table holds it.
  void declare(const std::string& name, int dist, const std::string& qualifiers) {
    t.FuncList.emplace_back(name, "_" + name, dist, qualifiers, "int",
                            std::vector<Item_>{Item_{"_none"}});
  }
};

TEST_F(EndChecks, StackHasTheDefaultSize) {
  t.Write_stack();
  EXPECT_EQ(lines(), (std::vector<std::string>{"", "_STACK   segment STACK 'STACK'",
                                               "         db 4096 dup(?)", "_STACK   ends"}));
}

TEST_F(EndChecks, StackSizeTextIsKeptAsWritten) {
  t.stack_seg = "2000h";
  t.Write_stack();
  EXPECT_EQ(lines().at(2), "         db 2000h dup(?)");
}

TEST_F(EndChecks, StackClosesAnOpenSegmentFirst) {
  t.DATA_();
  out.openString();
  t.Write_stack();
  EXPECT_EQ(lines().at(0), "_DATA   ends");
  EXPECT_EQ(t.seg, "");
}

TEST_F(EndChecks, ImportedGlobalsAreDeclaredWhetherUsedOrNot) {
  t.VarList.emplace_back("_import", "int", "ticks", "_ticks", "", "2");
  t.VarList.emplace_back("", "int", "count", "_count", "", "2");
  t.VarList.emplace_back("const", "", "MAX", "_MAX@1", "", "");
  t.VarList.emplace_back("_import", "point", "screen", "_screen", "", "4");
  t.checkvar();
  EXPECT_EQ(lines(), (std::vector<std::string>{"extrn _ticks:unknown", "extrn _screen:unknown"}));
}

TEST_F(EndChecks, NothingImportedWritesNothing) {
  t.checkvar();
  t.checkfunc();  // the predefined comparisons are defined and never imported
  EXPECT_EQ(out.text(), "");
  EXPECT_FALSE(err.Error);
}

TEST_F(EndChecks, CalledImportedFunctionsAreDeclaredWithTheirDistance) {
  declare("getkey", 1, "import nopax");
  declare("beep", 2, "import");
  declare("unused", 1, "import");
  t.setfuncused("getkey");
  t.setfuncused("beep");
  t.checkfunc();
  EXPECT_EQ(lines(), (std::vector<std::string>{"extrn _getkey:near", "extrn _beep:far"}));
  EXPECT_FALSE(err.Error);
}

TEST_F(EndChecks, FirstUndefinedFunctionIsReportedAndTheWalkGoesOn) {
  declare("first", 1, " nopax");
  declare("second", 1, " nopax");
  declare("late", 2, "import");
  t.setfuncused("late");
  t.checkfunc();
  EXPECT_TRUE(err.Error);
  EXPECT_EQ(err.ErrorCode, 105);
  EXPECT_EQ(err.ErrorMsg, "Function \"first\" is not defined");
  EXPECT_EQ(lines(), (std::vector<std::string>{"extrn _late:far"}));
}

TEST_F(EndChecks, DefinedFunctionPasses) {
  declare("f", 1, "");
  t.setfuncdefined("f");
  t.checkfunc();
  EXPECT_FALSE(err.Error);
}

}  // namespace
}  // namespace zuv::test
