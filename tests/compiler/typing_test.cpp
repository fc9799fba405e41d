// The type codes of operations and comparisons chosen from their operand tokens.
#include <gtest/gtest.h>

#include "translator_fixture.h"

namespace zuv::test {
namespace {

class Typing : public TranslatorTest {
 protected:
  Typing() {
    const std::pair<const char*, const char*> globals[] = {
        {"int", "a"},    {"int", "x"},    {"lint", "l"},  {"float", "f"},
        {"dfloat", "d"}, {"lfloat", "e"}, {"char", "ch"}, {"point", "p"},
    };
    for (const auto& [type, name] : globals)
      t.VarList.emplace_back("", type, name, std::string("_") + name, "", "");
    t.VarList.emplace_back("const", "", "K", "_K@M5", "", "");
    t.FuncList.emplace_back("fl", "_fl", 1, "", "float", std::vector<Item_>{Item_{"_none"}});
  }
  // The code for `left OP right` given as "left right" (two tokens, or a string literal).
  std::string arithmetic(const std::string& operands) {
    err.clear();
    load(operands);
    std::string code = t.get_the_type(0, t.CodeIndex - 1);
    return t.Error() ? "error " + std::to_string(err.ErrorCode) + ": " + err.ErrorMsg : code;
  }
  std::string comparison(const std::string& operands, int right) {
    err.clear();
    load(operands);
    std::string code = t.xget_the_type(0, right);
    return t.Error() ? "error " + std::to_string(err.ErrorCode) + ": " + err.ErrorMsg : code;
  }
};

TEST_F(Typing, ArithmeticCodes) {
  const std::pair<const char*, const char*> rows[] = {
      {"5 7", "xi"},
      {"1.5 2.5", "xf"},
      {"x 5", "i"},
      {"5 x", "i"},
      {"l 5", "xi"},
      {"5 l", "xi"},
      {"f 1.5", "f"},
      {"1.5 f", "f"},
      {"1.5 d", "xf"},
      {"1.5 e", "xxf"},
      {"d 2.5", "xf"},
      {"e e", "xxf"},
      {"x <", "i"},
      {"l <", "xi"},
      {"5 <", "xi"},
      {"1.5 <", "xf"},
      {"f <", "f"},
      {"K 1", "i"},
      {"x K", "i"},
      {"q.lint 1", "xi"},
      {"+xi 1", "xi"},
      {"fl 1.5", "f"},
      {"conv@dfloat 2.5", "xf"},
      {"0FFh x", "i"},
      {"101b l", "xi"},
      {"a x", "i"},
  };
  // An already rewritten operation ("+xi") is typed by its name.
  for (const auto& [operands, want] : rows) EXPECT_EQ(arithmetic(operands), want) << operands;
}

TEST_F(Typing, ArithmeticMismatchesAndUnknowns) {
  const std::pair<const char*, const char*> rows[] = {
      {"f 5", "error 123: Type mismatch"},
      {"ch 1", "error 123: Type mismatch"},
      {"p 1", "error 123: Type mismatch"},
      {"1 ch", "error 123: Type mismatch"},
      {"x l", "error 123: Type mismatch"},
      {"x 1.5", "error 123: Type mismatch"},
      {"5 1.5", "error 123: Type mismatch"},
      {"1.5 5", "error 123: Type mismatch"},
      {"5 f", "error 123: Type mismatch"},
      {"< x", "error 123: Type mismatch"},
      {"f d", "error 123: Type mismatch"},
      {"ch ch", "error 123: Type mismatch"},
      {"zz 1", "error 120: Unknown symbol \"zz\""},
      {"1 zz", "error 120: Unknown symbol \"zz\""},
      {"q.long 1", "error 104: Unknown type \"long\""},
      {"0B800:0000h 1", "error 120: Unknown symbol \"0B800:0000h\""},
  };
  for (const auto& [operands, want] : rows) EXPECT_EQ(arithmetic(operands), want) << operands;
}

TEST_F(Typing, NamesAreVariablesBeforeFunctionsAndLocalsOnlyInTheirFunction) {
  // A variable and a function of one name: the variable's type counts.
  t.VarList.emplace_back("", "float", "fv", "_fv", "", "");
  t.FuncList.emplace_back("fv", "_fv", 1, "", "int", std::vector<Item_>{Item_{"_none"}});
  // A local of function g: typed inside g; outside every function it is still a variable,
  // but without a type it can be combined with; inside another function it is unknown.
  t.VarList.emplace_back("", "int", "loc", "2", "g", "2");
  const struct {
    const char *func, *operands, *want;
  } rows[] = {
      {"", "fv 1.5", "f"},
      {"", "fv 1", "error 123: Type mismatch"},
      {"g", "loc 1", "i"},
      {"g", "1 loc", "i"},
      {"", "loc 1", "error 123: Type mismatch"},
      {"h", "loc 1", "error 120: Unknown symbol \"loc\""},
      {"h", "fl 1.5", "f"},
  };
  for (const auto& r : rows) {
    t.in_func = r.func;
    EXPECT_EQ(arithmetic(r.operands), r.want) << r.func << ": " << r.operands;
  }
}

// A rewritten operation's name reads as the type it works on; a function of that name comes
// first, and a name of an operator character that is no operation is unknown.
TEST_F(Typing, OperationNamesAreTypedAfterFunctions) {
  const std::pair<const char*, const char*> rows[] = {
      {"-i x", "i"},
      {"%xi 5", "xi"},
      {"*xxf e", "xxf"},
      {"/f 1.5", "f"},
      {"+xf <", "xf"},
      {"x *i", "i"},
      {"-xi f", "error 123: Type mismatch"},
      {"+f 1", "error 123: Type mismatch"},
      {"%f 1", "error 120: Unknown symbol \"%f\""},
      {"+q 1", "error 120: Unknown symbol \"+q\""},
  };
  for (const auto& [operands, want] : rows) EXPECT_EQ(arithmetic(operands), want) << operands;
  t.FuncList.emplace_back("+f", "_pf", 1, "", "int", std::vector<Item_>{Item_{"_none"}});
  EXPECT_EQ(arithmetic("+f 1"), "i");
  EXPECT_EQ(arithmetic("1.5 +f"), "error 123: Type mismatch");
}

// Every token of up to five characters that starts with an operator character, over the
// characters of the codes and one other: an operation's name ("+", "-", "*", "/" with i, xi,
// f, xf, xxf; "%" with i, xi) takes its own code beside a nested operation, any other is
// unknown.
TEST_F(Typing, EveryOperatorNameIsAnOperationOnlyWithACode) {
  const std::string codes[] = {"i", "xi", "f", "xf", "xxf"};
  const std::string letters = "xifq";
  std::vector<std::string> rests{""};
  for (size_t from = 0; rests.back().size() < 4;) {
    const size_t to = rests.size();
    for (size_t k = from; k < to; ++k) {
      for (const char c : letters) rests.push_back(rests[k] + c);
    }
    from = to;
  }
  int operations = 0;
  for (const char op : std::string("+-*/%")) {
    for (const std::string& rest : rests) {
      const std::string name = op + rest;
      bool known = false;
      for (const std::string& code : codes) {
        known = known || (rest == code && (op != '%' || code.back() == 'i'));
      }
      operations += known;
      const std::string want =
          known ? rest : "error 120: Unknown symbol \"" + name + "\"";
      EXPECT_EQ(arithmetic(name + " <"), want) << name;
      EXPECT_EQ(comparison(name + " <", 1), want) << name;
    }
  }
  EXPECT_EQ(operations, 4 * 5 + 2);
}

// A variable of a name that starts with an operator character, or as a literal does, is
// still the variable where it is visible; where it is not, the name is read as what it
// spells, and at program level, where any entry counts, it is a variable without a type.
TEST_F(Typing, VariablesOfOperatorAndLiteralLikeNames) {
  t.VarList.emplace_back("", "float", "+i", "_pi", "g", "4");
  t.VarList.emplace_back("", "lint", "-n", "_mn", "", "4");
  t.VarList.emplace_back("", "char", ".c", "_dc", "", "1");
  const struct {
    const char *func, *operands, *want;
  } rows[] = {
      {"g", "+i 1.5", "f"},
      {"h", "+i 1", "i"},
      {"", "+i 1", "error 123: Type mismatch"},
      {"h", "-n 1", "xi"},
      {"h", "1 -n", "xi"},
      {"h", ".c 1", "error 123: Type mismatch"},
  };
  for (const auto& r : rows) {
    t.in_func = r.func;
    EXPECT_EQ(arithmetic(r.operands), r.want) << r.func << ": " << r.operands;
  }
  t.in_func = "g";
  EXPECT_EQ(comparison("+i 1.5", 1), "f");
  t.in_func = "h";
  EXPECT_EQ(comparison("+i x", 1), "i");
  EXPECT_EQ(comparison("-n 1", 1), "xi");
  EXPECT_EQ(comparison("1 -n", 1), "xi");
  EXPECT_EQ(comparison(".c ch", 1), "c");
  EXPECT_EQ(comparison("ch .c", 1), "c");
  t.in_func = "";
  EXPECT_EQ(comparison("+i 1", 1), "error 123: Type mismatch");
}

TEST_F(Typing, LeftErrorStopsBeforeTheRightOperand) {
  EXPECT_EQ(arithmetic("zz yy"), "error 120: Unknown symbol \"zz\"");
}

TEST_F(Typing, EarlierErrorGivesNoType) {
  load("x 5");
  t.SetError("earlier", 101);
  EXPECT_EQ(t.get_the_type(0, 1), "_");
  EXPECT_EQ(t.xget_the_type(0, 1), "_");
  EXPECT_EQ(err.ErrorMsg, "earlier");
}

TEST_F(Typing, ForHeaderVariableReadsAsItsType) {
  load("for ( int i = 0 , i + 1");
  EXPECT_EQ(t.get_the_type(7, 9), "i");
  load("for ( lint n = 0 , n + 1");
  EXPECT_EQ(t.get_the_type(7, 9), "xi");
  EXPECT_FALSE(t.Error());
  load("while ( int i = 0 , i + 1");
  EXPECT_EQ(t.get_the_type(7, 9), "_");
  EXPECT_EQ(err.ErrorMsg, "Unknown symbol \"i\"");
  err.clear();
  load("for ( int i = 0 , i + 1");
  EXPECT_EQ(t.xget_the_type(7, 9), "_");
  EXPECT_EQ(err.ErrorCode, 120);
}

// A name is a variable when an entry is visible, or at program level when any entry has it;
// its class is the visible entry's type. A variable without a type (a label, or a local of
// some function seen from program level) is one, but combines with nothing.
TEST_F(Typing, VariablesWithoutAVisibleTypeAreMismatchesNotUnknown) {
  t.VarList.emplace_back("label", "", "L1", "L1", "", "");
  t.VarList.emplace_back("", "int", "loc", "2", "other", "2");
  EXPECT_EQ(arithmetic("L1 1"), "error 123: Type mismatch");
  EXPECT_EQ(arithmetic("1 loc"), "error 123: Type mismatch");
  EXPECT_EQ(comparison("loc 1", 1), "error 123: Type mismatch");
  t.in_func = "other";
  EXPECT_EQ(arithmetic("1 loc"), "i");
  t.in_func = "mine";
  EXPECT_EQ(arithmetic("1 loc"), "error 120: Unknown symbol \"loc\"");
  EXPECT_EQ(arithmetic("L1 1"), "error 123: Type mismatch");
}

TEST_F(Typing, ComparisonCodes) {
  const struct {
    const char* operands;
    int right;
    const char* want;
  } rows[] = {
      {"ch \" A \"", 1, "c"},
      {"\" A \" ch", 3, "c"},
      {"\" A \" \" B \"", 3, "c"},
      {"ch ch", 1, "c"},
      {"ch \" AB \"", 1, "error 123: Type mismatch"},
      {"\" AB \" ch", 3, "error 123: Type mismatch"},
      {"ch 1", 1, "error 123: Type mismatch"},
      {"x ch", 1, "error 123: Type mismatch"},
      {"ch <", 1, "error 123: Type mismatch"},
      {"p 0B800:0000h", 1, "p"},
      {"0B800:0000h p", 1, "p"},
      {"p p", 1, "p"},
      {"p 0", 1, "error 123: Type mismatch"},
      {"p <", 1, "error 123: Type mismatch"},
      {"x p", 1, "error 123: Type mismatch"},
      {"p 0B800:00G0h", 1, "error 120: Unknown symbol \"0B80000G0h\""},
      {"x 5", 1, "i"},
      {"5 x", 1, "i"},
      {"5 7", 1, "xi"},
      {"l <", 1, "xi"},
      {"f 1.5", 1, "f"},
      {"e 1.5", 1, "xxf"},
      {"K x", 1, "i"},
      {"q.point p", 1, "p"},
      {"q.char \" z \"", 1, "c"},
      {"q.word 1", 1, "error 104: Unknown type \"word\""},
      {"zz 1", 1, "error 120: Unknown symbol \"zz\""},
  };
  for (const auto& r : rows) EXPECT_EQ(comparison(r.operands, r.right), r.want) << r.operands;
}

// Every pair of operand classes, for both kinds, against the combination rules written out:
// a typed operand takes its own type, a nested operation ("?") or a literal of its family;
// two literals of a family, or a literal and a nested operation, give the family's long
// code; comparisons also pair characters and pointers; anything else is a mismatch.
TEST_F(Typing, EveryPairOfClassesCombinesByTheRules) {
  t.FuncList.emplace_back("nv", "_nv", 1, "", "none", std::vector<Item_>{Item_{"_none"}});
  // Operand token, its class, its family ('i' integer, 'f' floating, 0 none), its code.
  struct Operand {
    const char *token, *cls;
    char family;
    const char* code;
  };
  const Operand operands[] = {
      {"a", "int", 'i', "i"},     {"l", "lint", 'i', "xi"},       {"f", "float", 'f', "f"},
      {"d", "dfloat", 'f', "xf"}, {"e", "lfloat", 'f', "xxf"},    {"ch", "char", 0, "c"},
      {"p", "point", 0, "p"},     {"1", "int_num", 'i', "xi"},    {"1.5", "float_num", 'f', "xf"},
      {"<", "?", 0, ""},          {"nv", "none", 0, ""},
  };
  auto isNum = [](const Operand& o) {
    return std::string(o.cls).find("_num") != std::string::npos;
  };
  auto isType = [&](const Operand& o) { return o.family != 0 && !isNum(o); };
  auto rule = [&](const Operand& l, const Operand& r, bool comparison) -> std::string {
    const std::string rc = r.cls;
    if (isType(l)) {
      if (rc == "?" || rc == l.cls || (isNum(r) && r.family == l.family)) return l.code;
    } else if (isNum(l)) {
      if (rc == "?" || rc == l.cls) return l.code;
      if (isType(r) && r.family == l.family) return r.code;
    } else if (comparison && (std::string(l.cls) == "char" || std::string(l.cls) == "point")) {
      if (rc == l.cls) return l.code;
    }
    return "error 123: Type mismatch";
  };
  int codes = 0;
  for (const Operand& l : operands) {
    for (const Operand& r : operands) {
      const std::string pair = std::string(l.token) + " " + r.token;
      const std::string want = rule(l, r, false);
      EXPECT_EQ(arithmetic(pair), want) << pair;
      EXPECT_EQ(comparison(pair, 1), rule(l, r, true)) << pair;
      codes += want.rfind("error", 0) != 0;
    }
  }
  EXPECT_EQ(codes, 5 * 3 + 4 + 5);  // each type three times, the integer and floating literals
}

}  // namespace
}  // namespace zuv::test
