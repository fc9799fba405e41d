// The keyword queries (types, operation and conversion names, size keywords, symbols and the
// name rule) tell most texts apart by length and one character before they compare. Here
// they are checked against plain walks over the lists the rules give, for every short text
// over the characters that matter and for every keyword with each character changed, one
// added and one dropped.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "translator_fixture.h"

namespace zuv::test {
namespace {

using SymbolKeywords = TranslatorTest;

struct Named {
  std::string name;
  std::string value;
};

const std::vector<Named> kTypeSizes = {{"char", "1"},  {"int", "2"},    {"lint", "4"},
                                       {"float", "4"}, {"dfloat", "8"}, {"lfloat", "10"},
                                       {"point", "4"}};

// The operations: + - * / with every type code, % with the integer codes only.
std::vector<Named> operations() {
  const std::vector<Named> codes = {
      {"i", "int"}, {"xi", "lint"}, {"f", "float"}, {"xf", "dfloat"}, {"xxf", "lfloat"}};
  std::vector<Named> ops;
  for (const char op : std::string("+-*/%")) {
    for (const Named& c : codes) {
      if (op == '%' && c.name.back() == 'f') continue;
      ops.push_back({std::string(1, op) + c.name, c.value});
    }
  }
  return ops;
}

const std::vector<std::string> kReservedWords = {
    "asm",    "break", "char", "_clean",  "const",   "continue", "dfloat",     "dowhile", "_far",
    "float",  "for",   "if",   "_import", "include", "int",      "_interrupt", "jump",    "label",
    "lfloat", "link",  "lint", "_near",   "none",    "point",    "return",     "use",     "while"};

const std::string kSymbolChars = "{}(),[]^!<>&@=\"?~:#;";

const Named* findIn(const std::vector<Named>& list, const std::string& name) {
  for (const Named& n : list) {
    if (n.name == name) return &n;
  }
  return nullptr;
}

// The texts to ask about: every text of up to three characters over characters that start,
// end or break keywords, and every keyword with one character changed, added or dropped.
std::vector<std::string> candidates() {
  std::set<std::string> all;
  const std::string chars = "+-%xifc.5|_ a";
  std::vector<std::string> level = {""};
  for (int len = 0; len <= 3; ++len) {
    std::vector<std::string> next;
    for (const std::string& s : level) {
      all.insert(s);
      for (const char c : chars) next.push_back(s + c);
    }
    level = next;
  }
  std::vector<std::string> keywords = kReservedWords;
  for (const Named& t : kTypeSizes) {
    keywords.push_back(t.name);
    keywords.push_back("conv@" + t.name);
  }
  for (const Named& o : operations()) keywords.push_back(o.name);
  keywords.push_back("none");
  for (const char c : kSymbolChars) keywords.push_back(std::string(1, c));
  for (const std::string& k : keywords) {
    all.insert(k);
    all.insert(k + "x");
    all.insert(k.substr(1));
    all.insert(k.substr(0, k.size() - 1));
    for (size_t i = 0; i < k.size(); ++i) {
      std::string changed = k;
      changed[i] = changed[i] == 'x' ? 'X' : 'x';
      all.insert(changed);
    }
  }
  return {all.begin(), all.end()};
}

TEST_F(SymbolKeywords, OperationAndConversionNamesAsTheListsGiveThem) {
  const std::vector<Named> ops = operations();
  ASSERT_EQ(ops.size(), 22u);
  for (const std::string& s : candidates()) {
    SCOPED_TRACE("[" + s + "]");
    const Named* op = findIn(ops, s);
    const bool conversion = s.rfind("conv@", 0) == 0 && findIn(kTypeSizes, s.substr(5));
    EXPECT_EQ(Translator::isarithmetic(s), op != nullptr);
    EXPECT_EQ(Translator::isconv(s), conversion);
    const std::string want = op ? op->value : conversion ? s.substr(5) : "";
    EXPECT_EQ(Translator::builtintype(s), want);
  }
}

TEST_F(SymbolKeywords, TypesSizesAndKeywordsAsTheListsGiveThem) {
  const std::string inFunction = "f";
  for (const std::string& s : candidates()) {
    SCOPED_TRACE("[" + s + "]");
    const Named* type = findIn(kTypeSizes, s);
    EXPECT_EQ(t.istype(s), type != nullptr);
    t.in_func.clear();
    EXPECT_EQ(t.gettypebyte(s), type ? type->value : "");
    t.in_func = inFunction;
    EXPECT_EQ(t.gettypebyte(s), type ? (type->value == "1" ? "2" : type->value) : "");
    t.in_func.clear();
    const char* keyword = "dword";
    if (s == "char" || s == "int") keyword = "word";
    if (s == "dfloat") keyword = "qword";
    if (s == "lfloat") keyword = "tbyte";
    EXPECT_EQ(Translator::sizekeyword(s), keyword);
    const bool symbol = s.size() == 1 && kSymbolChars.find(s[0]) != std::string::npos;
    EXPECT_EQ(Translator::issymbol(s), symbol);
  }
}

// The name rule: not a decimal or floating literal, not a reserved word, symbol or type, no
// leading digit, no "." or "|", and for a variable no operator character.
TEST_F(SymbolKeywords, NameRuleAsItsPartsGiveIt) {
  for (const std::string& s : candidates()) {
    SCOPED_TRACE("[" + s + "]");
    bool allowed = !Translator::isdec(s) && !Translator::isfloat(s);
    allowed = allowed &&
              std::find(kReservedWords.begin(), kReservedWords.end(), s) == kReservedWords.end();
    allowed = allowed && !(s.size() == 1 && kSymbolChars.find(s[0]) != std::string::npos);
    allowed = allowed && !findIn(kTypeSizes, s);
    allowed = allowed && !(!s.empty() && s[0] >= '0' && s[0] <= '9');
    allowed = allowed && s.find_first_of(".|") == std::string::npos;
    EXPECT_EQ(t.isnameallowed(s, "func"), allowed);
    EXPECT_EQ(t.isnameallowed(s, "var"), allowed && s.find_first_of("+-*/%") == std::string::npos);
  }
}

}  // namespace
}  // namespace zuv::test
