// Where an operand stands as an argument (the "(" or "[" it belongs to and the argument's
// number) and how many arguments an application has: answered by scans of the statement, or
// by the bracket table every walk builds at its start. These tests hold both against
// the plain scans (kept here as the reference) on hand-made cases, on every statement of the
// golden sources as the rewriting leaves it, and on random token sequences.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "compiler/translator.h"
#include "compiler/xScanObj.h"
#include "support.h"
#include "translator_fixture.h"

namespace zuv::test {
namespace {

namespace fs = std::filesystem;

// ---- the reference: the scans as they were written first ---------------------------------

struct Place {
  int opener = -1;
  int argument = 0;
  bool operator==(const Place&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Place& p) {
  return os << "(opener " << p.opener << ", argument " << p.argument << ")";
}

// Back from k to the first "(" or "[" not closed on the way; commas met outside every pair
// closed on the way count the argument. String text is no bracket or comma.
Place refPlace(const Translator& t, int k) {
  const std::vector<bool> text = t.stringTextMask();
  Place p;
  int nest = 0;
  for (int j = k; j >= 0; --j) {
    if (j < static_cast<int>(text.size()) && text[j]) continue;
    const std::string& s = t.Codeat(j);
    if (s == "," && nest == 0) {
      ++p.argument;
    } else if (s == ")" || s == "]") {
      ++nest;
    } else if (s == "(" || s == "[") {
      if (nest == 0) {
        p.opener = j;
        return p;
      }
      --nest;
    }
  }
  return p;
}

// Forward from i + 2 (just inside the "(" at i + 1) to its ")": the commas directly inside
// the parentheses plus one, or 0 for an empty list. Square brackets do not count here.
int refCount(const Translator& t, int i) {
  if (t.Codeat(i + 2) == ")") return 0;
  const std::vector<bool> text = t.stringTextMask();
  int level = 1;
  int commas = 0;
  for (int j = i + 2; j < t.CodeIndex && level > 0; ++j) {
    if (j >= 0 && j < static_cast<int>(text.size()) && text[j]) continue;
    const std::string& s = t.Codeat(j);
    if (s == "(") {
      ++level;
    } else if (s == ")") {
      --level;
    } else if (s == "," && level == 1) {
      ++commas;
    }
  }
  return commas + 1;
}

// The translator's answers at every position of the statement now in Code (and a little
// outside it), from its scans, from its table of the whole statement and from tables of
// parts of it (as a walk builds them for its range), against the reference.
::testing::AssertionResult sameAnswers(Translator& t) {
  const int n = static_cast<int>(t.Code.size());
  std::vector<Place> want;
  std::vector<int> wantCount;
  for (int k = -2; k <= n + 1; ++k) {
    want.push_back(refPlace(t, k));
    wantCount.push_back(refCount(t, k));
  }
  // No table, the whole statement, then ranges cut at both ends, at one, and in the middle.
  const std::vector<std::array<int, 2>> ranges{
      {-1, -1}, {0, n - 1}, {1, n - 2}, {2, n - 1}, {0, n - 3}, {n / 3, 2 * n / 3}, {3, 3}};
  for (const auto& [from, to] : ranges) {
    const bool table = from >= 0;
    if (table) {
      t.indexBrackets(from, to);
    } else {
      t.dropBrackets();
    }
    for (int k = -2; k <= n + 1; ++k) {
      Place got;
      t.argumentPlace(k, got.opener, got.argument);
      const int count = t.callArgumentCount(k);
      if (got == want[k + 2] && count == wantCount[k + 2]) continue;
      std::string statement;
      for (const Item_& i : t.Code) statement += i._Item + " ";
      t.dropBrackets();
      return ::testing::AssertionFailure()
             << (table ? "table of " + std::to_string(from) + ".." + std::to_string(to) : "scan")
             << " at " << k << " of: " << statement << "\nplace "
             << got << ", want " << want[k + 2] << "; count " << count << ", want "
             << wantCount[k + 2];
    }
  }
  t.dropBrackets();
  return ::testing::AssertionSuccess();
}

TEST(ArgumentPlaces, HandMadeCases) {
  // Statement, token index, the opener and argument found from it; answers written from the
  // rule above.
  struct Case {
    const char* statement;
    int k;
    Place place;
  };
  static const Case kCases[] = {
      {"f ( a , g ( b , c ) , d )", 2, {1, 0}},
      {"f ( a , g ( b , c ) , d )", 8, {5, 1}},
      {"f ( a , g ( b , c ) , d )", 11, {1, 2}},
      {"f ( a , g ( b , c ) , d )", 9, {1, 1}},  // the ")" of g: g's own argument of f
      {"f ( a , g ( b , c ) , d )", 3, {1, 1}},  // a comma counts itself
      {"f ( a , g ( b , c ) , d )", 5, {5, 0}},  // a "(" is its own opener
      {"f ( \" ( \" , x )", 6, {1, 1}},          // a "(" as string text is no bracket
      {"f ( \" , \" , x )", 6, {1, 1}},          // nor is a comma
      {"v [ +i ( a , b ) ]", 6, {3, 1}},
      {"v [ +i ( a , b ) ]", 8, {-1, 0}},  // a closer pairs with its "[": outside
      {"a , b", 2, {-1, 1}},               // no opener at all
      {"a , ) , b", 4, {-1, 1}},           // commas before a lone ")" are hidden
      {"( a ] x", 3, {-1, 0}},             // "]" closes a "(" as well
  };
  for (const Case& c : kCases) {
    TranslatorSession s;
    s.load(c.statement);
    for (const bool table : {false, true}) {
      if (table) s.t.indexBrackets();
      Place got;
      s.t.argumentPlace(c.k, got.opener, got.argument);
      EXPECT_EQ(got, c.place) << c.statement << " at " << c.k << (table ? " (table)" : "");
    }
    EXPECT_TRUE(sameAnswers(s.t)) << c.statement;
  }
  // Argument counts of the application named at an index: the list "( ... )" after it.
  struct Count {
    const char* statement;
    int i;
    int count;
  };
  static const Count kCounts[] = {
      {"f ( a , g ( b , c ) , d )", 0, 3},
      {"f ( a , g ( b , c ) , d )", 4, 2},
      {"f ( )", 0, 0},
      {"f ( v [ a , b ] )", 0, 2},  // square brackets hide no comma from the count
      {"f ( \" , \" )", 0, 1},      // string text hides it
      {"f ( a , b", 0, 2},          // a missing ")" counts to the end
  };
  for (const Count& c : kCounts) {
    TranslatorSession s;
    s.load(c.statement);
    EXPECT_EQ(s.t.callArgumentCount(c.i), c.count) << c.statement;
    s.t.indexBrackets();
    EXPECT_EQ(s.t.callArgumentCount(c.i), c.count) << c.statement << " (table)";
  }
}

// The types an owner asks of its arguments are the same from the table as from the scans.
TEST(ArgumentPlaces, ArgumentTypesFromTheTableAreThoseOfTheScans) {
  TranslatorSession s;
  for (const char* decl : {"int a ;", "lint b ;", "float f ;", "int v [ 4 ] ;",
                           "lint g ( int x , float y , lint z ) ;"}) {
    s.translate(decl);
    ASSERT_FALSE(s.err.Error) << decl << ": " << s.err.ErrorMsg;
  }
  // Each statement with the type its owner asks of token 2 (the first argument).
  static const std::array<std::array<const char*, 2>, 3> kStatements{{
      {"g ( a , f , +xi ( b , v [ +i ( a , 1 ) ] ) )", "int"},
      {"g ( conv@int ( f ) , f , b )", "int"},
      {"-f ( f , *f ( f , f ) )", "float"},
  }};
  for (const auto& [statement, first] : kStatements) {
    s.load(statement);
    const int n = static_cast<int>(s.t.Code.size());
    std::vector<std::string> want;
    for (int k = 0; k < n; ++k) {
      s.err.clear();
      want.push_back(std::string(s.t.getfuncargtype(k)) + (s.err.Error ? " error" : ""));
    }
    s.t.indexBrackets();
    for (int k = 0; k < n; ++k) {
      s.err.clear();
      EXPECT_EQ(std::string(s.t.getfuncargtype(k)) + (s.err.Error ? " error" : ""), want[k])
          << statement << " at " << k;
    }
    s.t.dropBrackets();
    EXPECT_EQ(want[2], first) << statement;
  }
}

// Every statement of the file is also prepared on a copy and the answers compared there. The
// number of statements compared.
int compareOverFile(const fs::path& file) {
  SCOPED_TRACE(file.string());
  return replayStatements(file, [](Translator& t, ErrorState& err) {
    t.checkexpression();
    if (!err.Error) t.SetCodeFlags();
    if (err.Error) return false;
    EXPECT_TRUE(sameAnswers(t));
    return true;
  });
}

TEST(ArgumentPlaces, TableAndScansAgreeOnEveryGoldenStatement) {
  std::vector<fs::path> sources;
  for (const auto& e : fs::recursive_directory_iterator(ZUV_GOLDEN_DIR)) {
    if (e.is_regular_file() && e.path().extension() == ".z") sources.push_back(e.path());
  }
  std::sort(sources.begin(), sources.end());
  ASSERT_GT(sources.size(), 50u);
  int statements = 0;
  for (const fs::path& f : sources) statements += compareOverFile(f);
  EXPECT_GT(statements, 500);
}

// Random token sequences from the characters the scans look at, quotes (paired or lone) and
// names; nestings deep and shallow, balanced or not.
TEST(ArgumentPlaces, TableAndScansAgreeOnRandomStatements) {
  TranslatorSession s;
  static const std::array<const char*, 12> kAlphabet{"(", "(", ")",  ")", "[", "]",
                                                     ",", ",", "\"", "a", "f", "+i"};
  TestRandom next(0x2545f4914f6cdd1du);
  int deep = 0;
  for (int round = 0; round < 5000; ++round) {
    std::string statement;
    const int length = static_cast<int>(next(40));
    int depth = 0, maxDepth = 0;
    for (int k = 0; k < length; ++k) {
      const char* tok = kAlphabet[next(kAlphabet.size())];
      depth += tok[0] == '(' || tok[0] == '[' ? 1 : tok[0] == ')' || tok[0] == ']' ? -1 : 0;
      maxDepth = std::max(maxDepth, depth);
      statement += std::string(tok) + " ";
    }
    s.load(statement);
    ASSERT_TRUE(sameAnswers(s.t));
    deep += maxDepth >= 4;
  }
  EXPECT_GT(deep, 500);  // the table reaches deep nestings often
}

// Well-formed applications nested at random, as the rewriting leaves operations and calls.
TEST(ArgumentPlaces, TableAndScansAgreeOnRandomNestings) {
  TranslatorSession s;
  TestRandom next(88172645463325252u);
  auto operand = [&](auto& self, int depth) -> std::string {
    const std::uint64_t form = depth == 0 ? 0 : next(4);
    if (form == 0) return next(2) ? "a" : "\" , \"";
    if (form == 1) return "v [ " + self(self, depth - 1) + " ]";
    std::string call = "f (";
    const int args = static_cast<int>(next(4));
    for (int k = 0; k < args; ++k) call += (k ? " , " : " ") + self(self, depth - 1);
    return call + " )";
  };
  for (int round = 0; round < 2000; ++round) {
    s.load("a = " + operand(operand, 1 + static_cast<int>(next(8))) + " ;");
    ASSERT_TRUE(sameAnswers(s.t));
  }
}

}  // namespace
}  // namespace zuv::test
