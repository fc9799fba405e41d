// Numeric literal recognisers, the labels of floating constants and the constant pool.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "translator_fixture.h"

namespace zuv::test {
namespace {

struct LiteralRow {
  const char* text;
  bool dec, hex, bin, num, flt;
};

TEST(Literals, RecognisersDecideFromTheTextAlone) {
  const LiteralRow rows[] = {
      // text        dec    hex    bin    num    float
      {"0", true, false, false, true, false},
      {"15", true, false, false, true, false},
      {"-12", true, false, false, true, false},
      {"-", false, false, false, false, false},
      {"--1", false, false, false, false, false},
      {"1-2", false, false, false, false, false},
      {"123456789012345678901234567890", true, false, false, true, false},
      {"0h", false, true, false, true, false},
      {"0FFh", false, true, false, true, false},
      {"0ffh", false, true, false, true, false},
      {"0FFH", false, false, false, false, false},
      {"FFh", false, false, false, false, false},
      {"Ah", false, false, false, false, false},
      {"h", false, false, false, false, false},
      {"-0FFh", false, false, false, false, false},
      {"0FGh", false, false, false, false, false},
      {"0FFFFFFFFh", false, true, false, true, false},
      {"000000FFFFFFFFh", false, true, false, true, false},
      {"100000000h", false, false, false, false, false},
      {"101b", false, false, true, true, false},
      {"0b", false, false, true, true, false},
      {"-101b", false, false, true, true, false},
      {"-1b", false, false, true, true, false},
      {"b", false, false, false, false, false},
      {"-b", false, false, false, false, false},
      {"102b", false, false, false, false, false},
      {"101B", false, false, false, false, false},
      {"--1b", false, false, false, false, false},
      {"1.5", false, false, false, false, true},
      {"-0.25", false, false, false, false, true},
      {".5", false, false, false, false, true},
      {"2.5E3", false, false, false, false, true},
      {"1e3", false, false, false, false, false},
      {"1E3", false, false, false, false, false},
      {"E.5", false, false, false, false, false},
      {".", false, false, false, false, false},
      {"E", false, false, false, false, false},
      {"1.5f", false, false, false, false, false},
      {"abc", false, false, false, false, false},
  };
  for (const LiteralRow& r : rows) {
    SCOPED_TRACE(r.text);
    EXPECT_EQ(Translator::isdec(r.text), r.dec);
    EXPECT_EQ(Translator::ishex(r.text), r.hex);
    EXPECT_EQ(Translator::isbin(r.text), r.bin);
    EXPECT_EQ(Translator::isnum(r.text), r.num);
    EXPECT_EQ(Translator::isfloat(r.text), r.flt);
  }
}

// The recognisers decide most texts from their first character. Held against the plain
// counting forms (the rules written out directly) on every text of up to five characters
// from an alphabet of digits, letters and signs that matter to some recogniser.
bool plainDec(std::string_view s) {
  if (s == "-") return false;
  const auto digits =
      std::count_if(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
  const auto n = static_cast<std::ptrdiff_t>(s.size());
  return digits == n || (digits == n - 1 && s.front() == '-');
}

bool plainFloat(std::string_view s) {
  for (char c : s) {
    if (!(c >= '0' && c <= '9') && c != 'E' && c != '-' && c != '.') return false;
  }
  if (s.find('.') == std::string_view::npos) return false;
  if (s == "-" || s == "E" || s == ".") return false;
  return s.front() != 'E';
}

TEST(Literals, FirstCharacterDecisionsAgreeWithTheCountingRules) {
  static const char kAlphabet[] = "019AFafhbBEe-.x_";
  const int letters = static_cast<int>(sizeof kAlphabet - 1);
  int decs = 0, nums = 0, floats = 0;
  std::string text;
  // Every text of length 0..5: odometer over the alphabet.
  for (int length = 0; length <= 5; ++length) {
    std::vector<int> digit(length, 0);
    while (true) {
      text.clear();
      for (int d : digit) text.push_back(kAlphabet[d]);
      const bool dec = plainDec(text);
      const bool num = dec || Translator::ishex(text) || Translator::isbin(text);
      const bool flt = plainFloat(text);
      ASSERT_EQ(Translator::isdec(text), dec) << '"' << text << '"';
      ASSERT_EQ(Translator::isnum(text), num) << '"' << text << '"';
      ASSERT_EQ(Translator::isfloat(text), flt) << '"' << text << '"';
      decs += dec;
      nums += num;
      floats += flt;
      int k = length - 1;
      while (k >= 0 && ++digit[k] == letters) digit[k--] = 0;
      if (k < 0) break;
    }
  }
  // The alphabet reaches every kind many times.
  EXPECT_GT(decs, 100);
  EXPECT_GT(nums, decs + 100);
  EXPECT_GT(floats, 100);
}

// Every byte value after "1." and before ".5": a floating literal only with a digit, "E",
// "-" or "." there, including the neighbours of those characters and bytes above 127.
TEST(Literals, FloatTakesOnlyDigitsSignsDotsAndCapitalE) {
  int floats = 0;
  for (int byte = 1; byte < 256; ++byte) {
    const char c = static_cast<char>(byte);
    const bool allowed = (c >= '0' && c <= '9') || c == 'E' || c == '-' || c == '.';
    const std::string after = std::string("1.") + c;
    const std::string before = std::string(1, c) + ".5";
    EXPECT_EQ(Translator::isfloat(after), allowed) << "byte " << byte;
    EXPECT_EQ(Translator::isfloat(before), allowed && c != 'E') << "byte " << byte;
    floats += allowed;
  }
  EXPECT_EQ(floats, 13);
}

TEST(Literals, FloatLabelsComeFromTheTextAndDirective) {
  const struct {
    const char *text, *directive, *label;
  } rows[] = {
      {"3.14", "dd", "_@dd3_$14"},   {"-0.5", "dq", "_@dq0_$5M"}, {"2.5E3", "dt", "_@dt2_$5E3"},
      {".5", "dd", "_@dd_$5"},       {"1.50", "dd", "_@dd1_$50"}, {"-.5", "dt", "_@dt_$5M"},
      {"1.2.3", "dq", "_@dq1_$2.3"},
      // Only the first "." and only a leading "-" change; a text may have neither.
      {"-1.2.3", "dq", "_@dq1_$2.3M"}, {"12", "dt", "_@dt12"}, {"1-2", "dd", "_@dd1-2"},
      {"-", "dd", "_@ddM"},             {"", "dd", "_@dd"},
      // Labels longer than most: the same rules.
      {"-1234567890123456789012345678901234567890.1234567890123456789012345678901234567890",
       "dt",
       "_@dt1234567890123456789012345678901234567890_$1234567890123456789012345678901234567890M"},
      {"12345678901234567890123456789012345678901234567890123456789.5", "dq",
       "_@dq12345678901234567890123456789012345678901234567890123456789_$5"},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.text);
    EXPECT_EQ(Translator::ConvFloat(r.text, r.directive), r.label);
  }
}

class ConstantPool : public TranslatorTest {
 protected:
  // The labels in the pool, in order.
  std::vector<std::string> names() const {
    std::vector<std::string> labels;
    for (const Translator::FloatItem_& f : t.FloatList) labels.push_back(f._name);
    return labels;
  }
};

TEST_F(ConstantPool, OneEntryPerLabelInInsertionOrder) {
  t.Definefloat("dd", "1.5");
  t.Definefloat("dd", "1.5");
  t.Definefloat("dq", "1.5");
  t.Definefloat("dd", "1.50");
  t.Definefloat("dt", "-0.5");
  ASSERT_EQ(t.FloatList.size(), 4u);
  EXPECT_EQ(t.FloatList[0]._name, "_@dd1_$5");
  EXPECT_EQ(t.FloatList[0]._type, "dd");
  EXPECT_EQ(t.FloatList[0]._operator, "1.5");
  EXPECT_EQ(t.FloatList[1]._name, "_@dq1_$5");
  EXPECT_EQ(t.FloatList[2]._name, "_@dd1_$50");
  EXPECT_EQ(t.FloatList[3]._name, "_@dt0_$5M");
  EXPECT_EQ(t.FloatList[3]._operator, "-0.5");
}

TEST_F(ConstantPool, PooledFloatGivesTheLabelOfTheLiteralsOneEntry) {
  const std::string longText(70, '7');  // a label longer than most: made as a string
  const struct {
    const char *directive, *text, *label;
    size_t entries;  // the pool's size after the row
  } rows[] = {
      {"dd", "1.5", "_@dd1_$5", 1},
      {"dq", "-0.25", "_@dq0_$25M", 2},
      {"dd", "1.5", "_@dd1_$5", 2},  // found again: no new entry
      {"dt", "2.5E3", "_@dt2_$5E3", 3},
      {"dq", "-0.25", "_@dq0_$25M", 3},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.text);
    EXPECT_EQ(t.pooledFloat(r.directive, r.text), r.label);
    EXPECT_EQ(t.FloatList.size(), r.entries);
  }
  const std::string longLabel = "_@dt" + longText.substr(0, 69) + "_$7";
  const std::string text = longText.substr(0, 69) + ".7";
  EXPECT_EQ(t.pooledFloat("dt", text), longLabel);
  EXPECT_EQ(t.pooledFloat("dt", text), longLabel);
  ASSERT_EQ(t.FloatList.size(), 4u);
  EXPECT_EQ(t.FloatList[3]._name, longLabel);
  EXPECT_EQ(t.FloatList[3]._operator, text);
  EXPECT_EQ(t.FloatList[3]._type, "dt");
}

TEST_F(ConstantPool, PooledFloatAfterThePoolWasEmptied) {
  // Literals met before the clear are entered again, each once, in the new order.
  EXPECT_EQ(t.pooledFloat("dd", "1.5"), "_@dd1_$5");
  EXPECT_EQ(t.pooledFloat("dq", "-2.5"), "_@dq2_$5M");
  t.FloatList.clear();
  EXPECT_EQ(t.pooledFloat("dq", "-2.5"), "_@dq2_$5M");
  EXPECT_EQ(t.pooledFloat("dd", "1.5"), "_@dd1_$5");
  EXPECT_EQ(t.pooledFloat("dq", "-2.5"), "_@dq2_$5M");
  EXPECT_EQ(names(), (std::vector<std::string>{"_@dq2_$5M", "_@dd1_$5"}));
}

TEST_F(ConstantPool, PooledFloatOfManyLiteralsEntersEachOnce) {
  // More literals than the table of recent ones holds, twice over and mixed with their
  // other directive: one entry per text and directive, labels as the rules make them.
  for (int round = 0; round < 2; ++round) {
    for (int k = 0; k < 100; ++k) {
      const std::string text = std::to_string(k) + ".5";
      EXPECT_EQ(t.pooledFloat("dd", text), "_@dd" + std::to_string(k) + "_$5");
      EXPECT_EQ(t.pooledFloat("dt", text), "_@dt" + std::to_string(k) + "_$5");
    }
  }
  ASSERT_EQ(t.FloatList.size(), 200u);
  EXPECT_EQ(t.FloatList[0]._name, "_@dd0_$5");
  EXPECT_EQ(t.FloatList[199]._name, "_@dt99_$5");
}

// The position a scan from the front finds: what the pool's index must answer.
size_t firstByScan(const std::vector<Translator::FloatItem_>& pool, const std::string& label) {
  for (size_t i = 0; i < pool.size(); ++i) {
    if (pool[i]._name == label) return i;
  }
  return pool.size();
}

TEST_F(ConstantPool, IndexFindsWhatTheScanFinds) {
  // Each row adds to the pool: a floating literal through Definefloat, or (directive "db")
  // an entry pushed straight into the pool as the string constants are.
  const struct {
    const char *directive, *text, *label;  // label only for the pushed rows
  } rows[] = {
      {"dd", "1.5", nullptr},
      {"dd", "1.5", nullptr},    // repeated: no new entry
      {"dq", "1.5", nullptr},    // same text, other directive: its own label
      {"dd", "1.50", nullptr},   // equal value written differently: its own label
      {"dd", "01.5", nullptr},
      {"dd", "-1.5", nullptr},
      {"db", "\"ab\"", "_s@@__1"},
      {"dd", "1.5", nullptr},    // still found after an entry pushed past the index
      {"db", "\"ab\"", "_s@@__1"},  // a label twice in the pool: the first one counts
      {"dt", "2.5E3", nullptr},
      {"dt", "2.5E3", nullptr},
      {"dd", "-1.5", nullptr},
  };
  for (const auto& r : rows) {
    if (r.label) {
      t.FloatList.push_back(Translator::FloatItem_{r.label, r.directive, r.text});
    } else {
      t.Definefloat(r.directive, r.text);
    }
  }
  EXPECT_EQ(names(), (std::vector<std::string>{"_@dd1_$5", "_@dq1_$5", "_@dd1_$50", "_@dd01_$5",
                                               "_@dd1_$5M", "_s@@__1", "_s@@__1", "_@dt2_$5E3"}));
  for (const char* label : {"_@dd1_$5", "_@dq1_$5", "_@dd1_$50", "_@dd01_$5", "_@dd1_$5M",
                            "_s@@__1", "_@dt2_$5E3", "_@dt1_$5", "_@dd1_$"}) {
    SCOPED_TRACE(label);
    EXPECT_EQ(t.floatEntry(label), firstByScan(t.FloatList, label));
  }
  EXPECT_EQ(t.floatEntry("_s@@__1"), 5u);
  EXPECT_EQ(t.floatEntry("_@dt1_$5"), t.FloatList.size());
}

TEST_F(ConstantPool, ManyDistinctConstantsEachEnteredOnce) {
  // Every constant twice, the second round in reverse: the pool keeps the first order.
  constexpr int kCount = 2000;
  for (int round = 0; round < 2; ++round) {
    for (int k = 0; k < kCount; ++k) {
      const int n = round == 0 ? k : kCount - 1 - k;
      t.Definefloat("dd", "1." + std::to_string(n));
    }
  }
  ASSERT_EQ(t.FloatList.size(), static_cast<size_t>(kCount));
  for (int k = 0; k < kCount; k += 97) {
    EXPECT_EQ(t.FloatList[k]._operator, "1." + std::to_string(k));
    EXPECT_EQ(t.floatEntry(t.FloatList[k]._name), static_cast<size_t>(k));
  }
}

TEST_F(ConstantPool, IndexStartsOverWhenThePoolWasEmptied) {
  t.Definefloat("dd", "1.5");
  t.FloatList.clear();
  t.Definefloat("dd", "2.5");
  t.Definefloat("dd", "1.5");
  EXPECT_EQ(names(), (std::vector<std::string>{"_@dd2_$5", "_@dd1_$5"}));
}

TEST_F(ConstantPool, IndexStartsOverWhenThePoolWasEmptiedAndRefilledPastItsOldSize) {
  // Emptied after two constants, then given three entries before the next lookup: none of
  // the labels from before the clear may still be found.
  t.Definefloat("dd", "1.5");
  t.Definefloat("dd", "2.5");
  t.FloatList.clear();
  t.FloatList.push_back(Translator::FloatItem_{"_s@@__1", "db", "\"a\""});
  t.FloatList.push_back(Translator::FloatItem_{"_s@@__2", "db", "\"b\""});
  t.FloatList.push_back(Translator::FloatItem_{"_s@@__3", "db", "\"c\""});
  EXPECT_EQ(t.floatEntry("_@dd2_$5"), 3u);
  t.Definefloat("dd", "1.5");
  EXPECT_EQ(names(), (std::vector<std::string>{"_s@@__1", "_s@@__2", "_s@@__3", "_@dd1_$5"}));
  EXPECT_EQ(t.floatEntry("_@dd1_$5"), 3u);
  EXPECT_EQ(t.floatEntry("_s@@__2"), 1u);
}

TEST_F(ConstantPool, LookupsInTurnOfLabelsAlikeInLengthAndTwoCharactersFindEachItsOwn) {
  // Labels of one length with the same middle and last characters, asked for in turn and
  // again: each lookup gives the first position of its own label, also where the label was
  // pushed twice, and nothing for a label alike but absent.
  t.Definefloat("dd", "12.5");  // _@dd12_$5
  t.Definefloat("dd", "13.5");  // _@dd13_$5
  t.FloatList.push_back(Translator::FloatItem_{"_@dd12_$5", "dd", "12.5"});  // twice now
  t.Definefloat("dd", "14.5");  // _@dd14_$5
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    EXPECT_EQ(t.floatEntry("_@dd13_$5"), 1u);
    EXPECT_EQ(t.floatEntry("_@dd12_$5"), 0u);
    EXPECT_EQ(t.floatEntry("_@dd14_$5"), 3u);
    EXPECT_EQ(t.floatEntry("_@dd15_$5"), 4u);  // none
    EXPECT_EQ(t.floatEntry("_@dd12_$5"), 0u);
  }
  t.Definefloat("dd", "13.5");
  t.Definefloat("dd", "12.5");
  EXPECT_EQ(names(),
            (std::vector<std::string>{"_@dd12_$5", "_@dd13_$5", "_@dd12_$5", "_@dd14_$5"}));
}

TEST_F(ConstantPool, LabelsFoundBeforeTheClearAreFoundAtTheirNewPlaces) {
  t.Definefloat("dd", "1.5");
  t.Definefloat("dd", "2.5");
  EXPECT_EQ(t.floatEntry("_@dd1_$5"), 0u);
  EXPECT_EQ(t.floatEntry("_@dd2_$5"), 1u);
  t.FloatList.clear();
  EXPECT_EQ(t.floatEntry("_@dd1_$5"), 0u);  // none in the empty pool
  EXPECT_EQ(t.floatEntry("_@dd2_$5"), 0u);
  t.Definefloat("dd", "2.5");
  t.Definefloat("dd", "1.5");
  t.Definefloat("dd", "2.5");
  EXPECT_EQ(names(), (std::vector<std::string>{"_@dd2_$5", "_@dd1_$5"}));
  EXPECT_EQ(t.floatEntry("_@dd1_$5"), 1u);
  EXPECT_EQ(t.floatEntry("_@dd2_$5"), 0u);
}

TEST_F(ConstantPool, LongLiteralEnteredOnceUnderItsWholeLabel) {
  // A label longer than most is made and looked up the same way as a short one.
  const std::string digits(70, '7');
  const std::string text = "-" + digits + ".25";
  const std::string label = "_@dt" + digits + "_$25M";
  t.Definefloat("dt", text);
  t.Definefloat("dt", text);
  t.Definefloat("dt", text, label);
  EXPECT_EQ(names(), (std::vector<std::string>{label}));
  EXPECT_EQ(t.floatEntry(label), 0u);
  EXPECT_EQ(t.floatEntry(label.substr(0, label.size() - 1)), 1u);
}

TEST_F(ConstantPool, WrittenAsOneDataBlockAfterClosingTheOpenSegment) {
  t.Definefloat("dd", "3.14");
  t.Definefloat("dt", "-2.5E3");
  t.TEXT_();
  t.Data_Float();
  EXPECT_EQ(lines(), (std::vector<std::string>{"", "HELLO_TEXT   segment byte public use16 'CODE'",
                                               "assume cs:HELLO_TEXT,ds:_DATA", "HELLO_TEXT   ends",
                                               "", "_DATA   segment word public use16 'DATA'",
                                               "_@dd3_$14 dd 3.14", "_@dt2_$5E3M dt -2.5E3",
                                               "_DATA   ends"}));
  EXPECT_EQ(t.seg, "");
}

TEST_F(ConstantPool, EmptyPoolStillWritesTheBlock) {
  t.Data_Float();
  EXPECT_EQ(lines(), (std::vector<std::string>{"", "_DATA   segment word public use16 'DATA'",
                                               "_DATA   ends"}));
}

}  // namespace
}  // namespace zuv::test
