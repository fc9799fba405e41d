// Global variables: each declaration's public line and data line, and the entry it makes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "translator_fixture.h"

namespace zuv::test {
namespace {

using Globals = TranslatorTest;

// The cases share one translator, so their names must differ and the expected lines add up in
// want. Each case adds two lines, such as "public _a" and "_a dw 0".
TEST_F(Globals, EachTypeWritesItsPublicAndDataLines) {
  struct Case {
    const char* statement;
    const char* name;
    const char* type;
    const char* data;  // the data line
  };
  // These strings must outlive the table, which keeps only pointers into them.
  const std::string longName = "a_name_of_twenty_six_chars";
  const std::string longStatement = "int " + longName + " ;";
  const std::string longData = "_" + longName + " dw 0";
  const Case cases[] = {
      {"int a ;", "a", "int", "_a dw 0"},
      {"char c ;", "c", "char", "_c db 0"},
      {"lint l = 70000 ;", "l", "lint", "_l dd 70000"},
      {"float f = 2.5 ;", "f", "float", "_f dd 2.5"},
      {"dfloat d = 1.25 ;", "d", "dfloat", "_d dq 1.25"},
      {"lfloat e = 1.5 ;", "e", "lfloat", "_e dt 1.5"},
      {"int v [ 3 ] ;", "v", "int", "_v dw 3 dup(0)"},
      // The zero byte closes the quoted run and opens an empty one.
      {"char s [ ] = \" Hi \" ;", "s", "char", "_s db \"Hi\",0,\"\""},
      {"int name15chars_x ;", "name15chars_x", "int", "_name15chars_x dw 0"},
      {longStatement.c_str(), longName.c_str(), "int", longData.c_str()},
  };
  // The first declaration opens the data segment and the later ones write into it, so these lines
  // are expected once. No "ends" follows, because nothing closes the segment here.
  std::vector<std::string> want = {"", "_DATA   segment word public use16 'DATA'"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.statement);
    translate(c.statement);
    ASSERT_FALSE(t.Error()) << err.ErrorMsg;
    EXPECT_TRUE(t.ready);
    want.push_back(std::string("public _") + c.name);
    want.push_back(c.data);
    const Translator::definevar& v = t.VarList[t.VarList.size() - 1];
    EXPECT_EQ(v._name, c.name);
    EXPECT_EQ(v._type, c.type);
    EXPECT_EQ(v._operator, std::string("_") + c.name);
    EXPECT_TRUE(v._func.empty());
    // A global is reached by its label alone, so its entry has no frame operand.
    EXPECT_TRUE(v._frameOperand.empty());
    EXPECT_EQ(t.getvaroperat(c.name), std::string("_") + c.name);
  }
  EXPECT_EQ(lines(), want);
}

// No public or data line may appear, since the storage belongs to another module. The entry still
// needs label and size: 4 bytes for a lint. The qualifier keeps its underscore here, while a
// function stores it as "import".
TEST_F(Globals, ImportedGlobalIsOnlyEntered) {
  translate("_import lint counter_of_the_other_module ;");
  ASSERT_FALSE(t.Error()) << err.ErrorMsg;
  EXPECT_EQ(out.text(), "");
  const Translator::definevar& v = t.VarList[t.VarList.size() - 1];
  EXPECT_EQ(v._decltype, "_import");
  EXPECT_EQ(v._operator, "_counter_of_the_other_module");
  EXPECT_EQ(v._bytes, "4");
}

}  // namespace
}  // namespace zuv::test
