// A local's memory operand: made from its type's size keyword and its depth when the entry is
// made, one text per keyword and depth for every entry that has them; and the entries the
// declarations of locals make.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "translator_fixture.h"

namespace zuv::test {
namespace {

Translator::definevar local(const char* type, const char* depth) {
  return Translator::definevar("", type, "x", depth, "f", "2");
}

TEST(FrameOperands, KeywordOfTheTypeAndTheDepthBelowTheFramePointer) {
  struct Case {
    const char* type;
    const char* depth;
    const char* operand;
  };
  const Case cases[] = {
      {"int", "2", "word ptr [bp-2]"},           {"char", "4", "word ptr [bp-4]"},
      {"lint", "8", "dword ptr [bp-8]"},         {"float", "12", "dword ptr [bp-12]"},
      {"point", "16", "dword ptr [bp-16]"},      {"dfloat", "24", "qword ptr [bp-24]"},
      {"lfloat", "34", "tbyte ptr [bp-34]"},     {"int", "0", "word ptr [bp-0]"},
      {"int", "1023", "word ptr [bp-1023]"},     {"int", "1024", "word ptr [bp-1024]"},
      {"lint", "65534", "dword ptr [bp-65534]"}, {"int", "012", "word ptr [bp-012]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.type) + " " + c.depth);
    EXPECT_EQ(local(c.type, c.depth)._frameOperand, c.operand);
    // Both record forms make the same text.
    const std::string depth = c.depth;
    const Translator::definevar shared(SharedText(), SharedText(std::string(c.type)),
                                       std::string_view("x"), std::string_view(depth),
                                       std::string_view("f"), SharedText());
    EXPECT_EQ(shared._frameOperand, c.operand);
  }
  // An operand that is no bare depth is kept as it is.
  for (const char* operand : {"dword ptr [bp+6]", "_g", "ax", "-4x"}) {
    SCOPED_TRACE(operand);
    EXPECT_TRUE(local("int", operand)._frameOperand.empty());
  }
}

TEST(FrameOperands, EntriesOfOneKeywordAndDepthShareOneText) {
  // Every type at one depth: each keyword's own text, one text per keyword.
  const char* const types[] = {"int", "char", "lint", "float", "point", "dfloat", "lfloat"};
  const char* const operands[] = {"word ptr [bp-6]",  "word ptr [bp-6]",  "dword ptr [bp-6]",
                                  "dword ptr [bp-6]", "dword ptr [bp-6]", "qword ptr [bp-6]",
                                  "tbyte ptr [bp-6]"};
  std::vector<const std::string*> texts;
  for (size_t k = 0; k < std::size(types); ++k) {
    SCOPED_TRACE(types[k]);
    const Translator::definevar v = local(types[k], "6");
    EXPECT_EQ(v._frameOperand, operands[k]);
    texts.push_back(&v._frameOperand.str());
  }
  for (size_t k = 0; k < texts.size(); ++k) {
    for (size_t j = 0; j < texts.size(); ++j) {
      EXPECT_EQ(texts[k] == texts[j], std::string(operands[k]) == operands[j]) << k << " " << j;
    }
  }
  // A depth past the ones kept for every entry is the same text all the same.
  EXPECT_EQ(local("lint", "4000")._frameOperand, local("point", "4000")._frameOperand);
}

TEST(FrameOperands, CompilesOnSeveralThreadsGetOneTextPerDepth) {
  // Depths no other entry of this process has asked for, made by all threads at once.
  constexpr int kThreads = 8;
  constexpr int kDepths = 64;
  std::vector<std::vector<const std::string*>> seen(kThreads);
  std::vector<std::thread> threads;
  for (int k = 0; k < kThreads; ++k) {
    threads.emplace_back([k, &seen] {
      for (int d = 0; d < kDepths; ++d) {
        const std::string depth = std::to_string(900 + d);
        seen[k].push_back(&local("dfloat", depth.c_str())._frameOperand.str());
      }
    });
  }
  for (std::thread& t : threads) t.join();
  for (int d = 0; d < kDepths; ++d) {
    EXPECT_EQ(*seen[0][d], "qword ptr [bp-" + std::to_string(900 + d) + "]");
    for (int k = 1; k < kThreads; ++k) EXPECT_EQ(seen[k][d], seen[0][d]);
  }
}

using LocalEntries = TranslatorTest;

// Each declaration's entry: its name and function copied, the type table's own texts for
// the type and (a char taking a stack word) the size, its depth and that depth's operand.
TEST_F(LocalEntries, DeclarationsEnterTheirDepthsWithTheTypeTablesTexts) {
  for (const char* s : {"none f ( ) ;", "none f ( ) {"}) {
    translate(s);
    ASSERT_FALSE(t.Error()) << s << ": " << err.ErrorMsg;
  }
  struct Want {
    const char* statement;
    const char* name;
    const char* type;
    const char* bytes;
    const char* depth;
    const char* operand;
  };
  const Want want[] = {
      {"int a ;", "a", "int", "2", "2", "word ptr [bp-2]"},
      {"char c ;", "c", "char", "2", "4", "word ptr [bp-4]"},
      {"lint l = 5 ;", "l", "lint", "4", "8", "dword ptr [bp-8]"},
      {"char s [ 3 ] ;", "s", "char", "4", "12", "word ptr [bp-12]"},
      {"dfloat d ;", "d", "dfloat", "8", "20", "qword ptr [bp-20]"},
  };
  for (const Want& w : want) {
    SCOPED_TRACE(w.statement);
    translate(w.statement);
    ASSERT_FALSE(t.Error()) << err.ErrorMsg;
    EXPECT_TRUE(t.ready);
    const Translator::definevar& v = t.VarList[t.VarList.size() - 1];
    EXPECT_EQ(v._name, w.name);
    EXPECT_EQ(v._type, w.type);
    EXPECT_EQ(v._bytes, w.bytes);
    EXPECT_EQ(v._operator, w.depth);
    EXPECT_EQ(v._frameOperand, w.operand);
    EXPECT_EQ(v._func, "f");
    EXPECT_TRUE(v._decltype.empty());
    EXPECT_EQ(&v._type.str(), &t.typeEntry(w.type)->_shared.str());
    EXPECT_EQ(t.visiblevar(v._name), &v);
  }
  EXPECT_EQ(t.sp, 20);
  // A name taken in the function is refused, and nothing is entered.
  const size_t entries = t.VarList.size();
  translate("lint a ;");
  EXPECT_TRUE(t.Error());
  EXPECT_EQ(t.VarList.size(), entries);
}

}  // namespace
}  // namespace zuv::test
