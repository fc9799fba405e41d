// The statement buffer, the bracket check, and the rewriting of whole statements: "+=" and
// "-=", casts, the arithmetic in angle brackets, the four flags; the label generator.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "translator_fixture.h"

namespace zuv::test {
namespace {

using TokenBuffer = TranslatorTest;

TEST_F(TokenBuffer, ReadsOutsideTheBufferGiveFixedTexts) {
  load("a b ;");
  EXPECT_EQ(t.Codeat(0), "a");
  EXPECT_EQ(t.Codeat(2), ";");
  EXPECT_EQ(t.Codeat(3), "");
  EXPECT_EQ(t.Codeat(-1), "___");
  EXPECT_EQ(t.CodeLast(0), ";");
  EXPECT_EQ(t.CodeLast(2), "a");
  // Far outside on either side, the same fixed texts.
  EXPECT_EQ(t.Codeat(-5), "___");
  EXPECT_EQ(t.Codeat(std::numeric_limits<int>::min()), "___");
  EXPECT_EQ(t.Codeat(std::numeric_limits<int>::max()), "");
  EXPECT_EQ(t.CodeLast(3), "");
  EXPECT_EQ(t.CodeLast(-1), "");
  EXPECT_EQ(t.CodeLast(std::numeric_limits<int>::min()), "");
  load("");
  EXPECT_EQ(t.CodeLast(0), "");
  EXPECT_EQ(t.Codeat(0), "");
}

TEST_F(TokenBuffer, ChangesOutsideTheBufferDoNothing) {
  load("");
  t.DelCodeat(0);
  EXPECT_EQ(t.CodeIndex, 0);
  load("a b ;");
  t.DelCodeat(3);
  t.DelCodeat(-1);
  t.replacecodeat(3, "x");
  t.replacecodeat(-1, "x");
  t.inscodeat(3, "x");
  t.inscodeat(-1, "x");
  EXPECT_EQ(code(), "a b ;");
  EXPECT_EQ(t.CodeIndex, 3);
}

TEST_F(TokenBuffer, ChangesInsideTheBufferKeepTheCount) {
  load("a b ;");
  t.inscodeat(2, "c");
  EXPECT_EQ(code(), "a b c ;");
  EXPECT_EQ(t.CodeIndex, 4);
  t.DelCodeat(0);
  EXPECT_EQ(code(), "b c ;");
  EXPECT_EQ(t.CodeIndex, 3);
  t.replacecodeat(2, "{");
  EXPECT_EQ(code(), "b c {");
}

TEST_F(TokenBuffer, LabelsAreNumberedFromOneAndEveryCallConsumesANumber) {
  EXPECT_EQ(t.getnewlabel(), "@@__1:");
  for (int i = 2; i <= 9; ++i) t.getnewlabel();
  EXPECT_EQ(t.getnewlabel(), "@@__10:");
  EXPECT_EQ(t.labelnum, 10);
}

// The label is "@@__", the number in decimal and ":" for every number: where the count of
// digits changes, past the 15 characters a short text holds, and for numbers a caller set.
TEST_F(TokenBuffer, LabelsSpellTheirNumberInDecimal) {
  const struct {
    std::int64_t before;
    const char* label;
  } cases[] = {
      {8, "@@__9:"},
      {9, "@@__10:"},
      {98, "@@__99:"},
      {99, "@@__100:"},
      {1233, "@@__1234:"},
      {99999, "@@__100000:"},
      {1000000006, "@@__1000000007:"},
      {9999999999, "@@__10000000000:"},
      {9223372036854775806, "@@__9223372036854775807:"},
      {-1, "@@__0:"},
      {-43, "@@__-42:"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.before);
    t.labelnum = c.before;
    EXPECT_EQ(t.getnewlabel(), c.label);
    EXPECT_EQ(t.labelnum, c.before + 1);
  }
}

// Labels made one after another, across the places where a number gains a digit, with
// numbers taken by reservelabel between them and a number set from outside.
TEST_F(TokenBuffer, LabelsInSequenceSpellEveryNumber) {
  t.labelnum = 7;
  std::vector<std::string> made;
  for (int i = 0; i < 4; ++i) made.push_back(t.getnewlabel());
  EXPECT_EQ(made, (std::vector<std::string>{"@@__8:", "@@__9:", "@@__10:", "@@__11:"}));
  EXPECT_EQ(t.reservelabel(), 12);
  EXPECT_EQ(t.getnewlabel(), "@@__13:");
  EXPECT_EQ(t.reservelabel(), 14);
  EXPECT_EQ(t.reservelabel(), 15);
  EXPECT_EQ(t.reservelabel(), 16);
  EXPECT_EQ(t.getnewlabel(), "@@__17:");
  // More numbers taken between two labels than are counted over.
  for (int i = 0; i < 10; ++i) t.reservelabel();
  EXPECT_EQ(t.getnewlabel(), "@@__28:");
  t.labelnum = 997;
  made.clear();
  for (int i = 0; i < 3; ++i) made.push_back(t.getnewlabel());
  EXPECT_EQ(made, (std::vector<std::string>{"@@__998:", "@@__999:", "@@__1000:"}));
  t.reservelabel();
  EXPECT_EQ(t.getnewlabel(), "@@__1002:");
  t.labelnum = 98;
  t.reservelabel();
  EXPECT_EQ(t.getnewlabel(), "@@__100:");
  // Back to a smaller number: the text is written anew.
  t.labelnum = 4;
  EXPECT_EQ(t.getnewlabel(), "@@__5:");
  t.labelnum = 9999999998;
  EXPECT_EQ(t.getnewlabel(), "@@__9999999999:");
  EXPECT_EQ(t.getnewlabel(), "@@__10000000000:");
  EXPECT_EQ(t.labelnum, 10000000000);
  // Several numbers taken between two labels, with and without a carry out of the last digit.
  t.labelnum = 40;
  EXPECT_EQ(t.getnewlabel(), "@@__41:");
  for (int i = 0; i < 7; ++i) t.reservelabel();
  EXPECT_EQ(t.getnewlabel(), "@@__49:");
  for (int i = 0; i < 3; ++i) t.reservelabel();
  EXPECT_EQ(t.getnewlabel(), "@@__53:");
  for (int i = 0; i < 5; ++i) t.reservelabel();
  EXPECT_EQ(t.getnewlabel(), "@@__59:");
  EXPECT_EQ(t.getnewlabel(), "@@__60:");
}

TEST_F(TokenBuffer, LabelOfANumberIsTheLabelGetnewlabelMakesForIt) {
  EXPECT_EQ(Translator::labelOf(1), "@@__1:");
  EXPECT_EQ(Translator::labelOf(100), "@@__100:");
  EXPECT_EQ(Translator::labelOf(123456789), "@@__123456789:");
  EXPECT_EQ(Translator::labelOf(0), "@@__0:");
  EXPECT_EQ(Translator::labelOf(-7), "@@__-7:");
  EXPECT_EQ(Translator::labelOf(-100), "@@__-100:");
  EXPECT_EQ(Translator::labelOf(std::numeric_limits<std::int64_t>::min()),
            "@@__-9223372036854775808:");
  EXPECT_EQ(Translator::labelOf(std::numeric_limits<std::int64_t>::max()),
            "@@__9223372036854775807:");
  EXPECT_EQ(t.labelnum, 0);  // no number is taken
}

using BracketCheck = TranslatorTest;

TEST_F(BracketCheck, CountsOnlyAndReportsTheFirstImbalance) {
  const struct {
    const char* statement;
    int number;
    const char* message;
  } rows[] = {
      {"x = ) ( ;", 0, ""},
      {"v ] [ = 1 ;", 0, ""},
      {"( ( a ) ;", 132, "\")\" expected"},
      {"f ( ( a ] ;", 132, "\")\" expected"},
      {"f ( a ) ) ;", 133, "\"(\" expected"},
      {"f ( a ) ) [ ;", 133, "\"(\" expected"},
      {"v [ [ 1 ] ;", 134, "\"]\" expected"},
      {"v [ 1 ] ] ;", 135, "\"[\" expected"},
      {"asm ( ( ;", 0, ""},
      // The text of a string literal is no bracket.
      {"f ( \" ( \" ) ;", 0, ""},
      {"f ( \" ) \" ;", 132, "\")\" expected"},
      {"c = v [ \" ] \" ] ;", 0, ""},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.statement);
    err.clear();
    load(r.statement);
    t.checkexpression();
    EXPECT_EQ(err.ErrorCode, r.number);
    EXPECT_EQ(err.ErrorMsg, r.message);
  }
}

class Rewriting : public TranslatorTest {
 protected:
  Rewriting() {
    for (const char* name : {"x", "a", "b", "c", "k"}) global("int", name);
    global("lint", "l");
    global("float", "f");
    global("char", "ch");
    global("point", "p");
    global("int", "v");
    t.FuncList.emplace_back("g", "_g", 1, " nopax", "int", std::vector<Item_>{Item_{"int a"}});
  }
  void global(const char* type, const char* name) {
    t.VarList.emplace_back("", type, name, std::string("_") + name, "", "");
  }
  // The statement after the rewriting pass, or the error it recorded.
  std::string rewrite(const std::string& statement) {
    err.clear();
    load(statement);
    t.SetCodeFlags();
    if (t.Error()) return "error " + std::to_string(err.ErrorCode) + ": " + err.ErrorMsg;
    EXPECT_EQ(t.CodeIndex, static_cast<int>(t.Code.size())) << statement;
    return code();
  }
};

TEST_F(Rewriting, WholeStatements) {
  const std::pair<const char*, const char*> rows[] = {
      {"x = < < a + b > * c > ;", "x = *i ( +i ( a , b ) , c ) ;"},
      {"x = < a + b > ;", "x = +i ( a , b ) ;"},
      {"x = < a % < b - c > > ;", "x = %i ( a , -i ( b , c ) ) ;"},
      {"x = < a / < < b * c > - 1 > > ;", "x = /i ( a , -i ( *i ( b , c ) , 1 ) ) ;"},
      {"x = < 5 + 7 > ;", "x = +xi ( 5 , 7 ) ;"},
      {"l = < l - 1 > ;", "l = -xi ( l , 1 ) ;"},
      {"l = < 1 + l > ;", "l = +xi ( 1 , l ) ;"},
      {"f = < f * 1.5 > ;", "f = *f ( f , 1.5 ) ;"},
      {"f = < 1.5 + 2.5 > ;", "f = +xf ( 1.5 , 2.5 ) ;"},
      {"x = < g ( a ) + 1 > ;", "x = +i ( g ( a ) , 1 ) ;"},
      {"x = < p.int + 1 > ;", "x = +i ( p.int , 1 ) ;"},
      {"g ( < a + 1 > , < b + 2 > ) ;", "g ( +i ( a , 1 ) , +i ( b , 2 ) ) ;"},
      {"a + = 1 ;", "a += 1 ;"},
      {"+ = a ;", "+= a ;"},
      {"- = a ;", "-= a ;"},
      {"x = ( int ) ch ;", "x = conv@int ( ch ) ;"},
      {"l = ( lint ) g ( a ) ;", "l = conv@lint ( g ( a ) ) ;"},
      {"x = ( int ) v [ k ] ;", "x = conv@int ( v [ k ] ) ;"},
      {"x = ( int ) v [ < k + 1 > ] ;", "x = conv@int ( v [ +i ( k , 1 ) ] ) ;"},
      {"f = ( float ) < a + b > ;", "f = conv@float ( +i ( a , b ) ) ;"},
      {"l = < ( lint ) a + l > ;", "l = +xi ( conv@lint ( a ) , l ) ;"},
      {"g ( ( int ) ch , ( int ) l ) ;", "g ( conv@int ( ch ) , conv@int ( l ) ) ;"},
      {"x = ( int ) \" a \" ;", "x = conv@int ( \" a \" ) ;"},
      {"x = ( none ) a ;", "x = ( none ) a ;"},
  };
  for (const auto& [statement, want] : rows) {
    EXPECT_EQ(rewrite(statement), want) << statement;
  }
}

// The rewriting pass skips the string-text scans of a statement without a lone quote: no
// rewrite may make one, and the scan must find no string text in what it leaves.
TEST_F(Rewriting, NoRewriteMakesStringText) {
  const char* rows[] = {
      "x = < < a + b > * c > ;",   "x = < a / < < b * c > - 1 > > ;", "a + = 1 ;",
      "l = ( lint ) g ( a ) ;",    "f = ( float ) < a + b > ;",       "x = a + b ;",
      "g ( ( int ) ch , ( int ) l ) ;", "x = < a + b + c > ;",       "x = a + b > ;",
  };
  for (const char* statement : rows) {
    rewrite(statement);
    for (size_t i = 0; i < t.Code.size(); ++i) {
      EXPECT_NE(t.Code[i]._Item, "\"") << statement;
      EXPECT_FALSE(t.isStringText(static_cast<int>(i))) << statement;
    }
  }
}

TEST_F(Rewriting, ArithmeticErrors) {
  const std::pair<const char*, const char*> rows[] = {
      {"x = a + b ;", "error 136: \">\" - expected"},
      {"x = < a + b ;", "error 136: \">\" - expected"},
      {"x a + b > ;", "error 137: \"<\" - expected"},
      {"x = < ch + 1 > ;", "error 123: Type mismatch"},
      {"x = < p + 1 > ;", "error 123: Type mismatch"},
      {"x = < f + 5 > ;", "error 123: Type mismatch"},
      {"x = < a + l > ;", "error 123: Type mismatch"},
      {"x = < < a + b > * l > ;", "error 123: Type mismatch"},
      {"x = < < a + zz > * c > ;", "error 120: Unknown symbol \"zz\""},
      {"x = < < a + b > * zz > ;", "error 120: Unknown symbol \"zz\""},
      {"x = < a + zz > ;", "error 120: Unknown symbol \"zz\""},
      {"x = < p.long + 1 > ;", "error 104: Unknown type \"long\""},
  };
  for (const auto& [statement, want] : rows) {
    EXPECT_EQ(rewrite(statement), want) << statement;
  }
}

TEST_F(Rewriting, StringTextIsNeverAnOperatorOrBracket) {
  const char* rows[] = {
      "if ( ch == \" - \" ) {", "g ( \" ( \" ) ;", "g ( \" + \" , \" = \" ) ;",
      "x = \" < \" ;",          "g ( \" % \" ) ;", "g ( \" [ \" , \" > \" ) ;",
      "x = < a + \" * \" > ;",  "g ( \" + \" ) ;",
  };
  for (const char* statement : rows) {
    SCOPED_TRACE(statement);
    err.clear();
    load(statement);
    const std::string before = code();
    t.checkexpression();
    EXPECT_FALSE(t.Error()) << err.ErrorMsg;
    t.SetCodeFlags();
    if (std::string(statement).find("< a +") != std::string::npos) {
      // The operand is a string: typing refuses it, but no bracket or operator was misread.
      EXPECT_EQ(err.ErrorCode, 120);
      EXPECT_EQ(err.ErrorMsg, "Unknown symbol \"\"\"");
      continue;
    }
    EXPECT_FALSE(t.Error()) << err.ErrorMsg;
    EXPECT_EQ(code(), before);
  }
  load("g ( \" = \" , \" [ \" ) ;");
  t.SetCodeFlags();
  EXPECT_TRUE(t.flag_func);
  EXPECT_FALSE(t.flag_equal);
  EXPECT_FALSE(t.flag_vect);
  EXPECT_TRUE(t.isStringText(3));
  EXPECT_FALSE(t.isStringText(2));
  EXPECT_FALSE(t.isStringText(9));
}

TEST_F(Rewriting, EmptyStringTextStaysInItsPlace) {
  load("g ( \"");
  t.addCode("");
  t.addCode("\"");
  t.addCode(")");
  t.addCode(";");
  t.CodeIndex = static_cast<int>(t.Code.size());
  EXPECT_TRUE(t.isStringText(3));
  EXPECT_FALSE(t.isStringText(4));
  EXPECT_FALSE(t.isStringText(2));
}

TEST_F(Rewriting, Flags) {
  const struct {
    const char* statement;
    bool define, equal, vect, func;
  } rows[] = {
      {"int x ;", true, false, false, false},
      {"none f ( ) ;", true, false, false, true},
      {"_far int f ( ) ;", true, false, false, true},
      {"_import none f ( ) ;", true, false, false, true},
      {"_interrupt none f ( ) ;", true, false, false, true},
      {"_near none f ( ) ;", true, false, false, true},
      {"_clean none f ( ) ;", true, false, false, true},
      {"point q = 0B800:0000h ;", true, true, false, false},
      {"int w [ ] = 1 , 2 ;", true, true, false, false},
      {"x = v [ 1 ] ;", false, true, true, false},
      {"v [ 1 ] = x ;", false, true, false, false},
      {"x = g ( a ) ;", false, true, false, true},
      {"g ( a ) ;", false, false, false, true},
      {"Int x ;", false, false, false, false},
      {"+= x ;", false, false, false, false},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.statement);
    load(r.statement);
    t.SetCodeFlags();
    EXPECT_EQ(t.flag_define, r.define);
    EXPECT_EQ(t.flag_equal, r.equal);
    EXPECT_EQ(t.flag_vect, r.vect);
    EXPECT_EQ(t.flag_func, r.func);
  }
}

// An "=" merged into "+=" or "-=" is no "=" for the flags any more, and its "+" or "-" no
// operator: the tokens after the merge and the flags are those of the merged statement.
TEST_F(Rewriting, MergedAssignmentsCountAsTheirMergedTokens) {
  const struct {
    const char* statement;
    const char* want;
    bool equal, vect, func;
  } rows[] = {
      {"+ = x ;", "+= x ;", false, false, false},
      {"a + = v [ 1 ] ;", "a += v [ 1 ] ;", false, false, false},
      {"a + = = v [ 1 ] ;", "a += = v [ 1 ] ;", true, true, false},
      {"a - = x = v [ 1 ] ;", "a -= x = v [ 1 ] ;", true, true, false},
      {"x = v [ 1 ] - = a ;", "x = v [ 1 ] -= a ;", true, true, false},
      {"a - = - = 1 ;", "a -= -= 1 ;", false, false, false},
      {"a + = < b + 1 > ;", "a += +i ( b , 1 ) ;", false, false, true},
      // The "-" merged is no operator of the outer pair; the inner pair has its own.
      {"+ = < < a * b > - = > ;", "+= < *i ( a , b ) -= > ;", false, false, true},
      {"- = < < a * b > - c > ;", "-= -i ( *i ( a , b ) , c ) ;", false, false, true},
      {"for ( k = 0 , k < < 10 , + = k ) {", "for ( k = 0 , k < < 10 , += k ) {", true, false,
       true},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.statement);
    EXPECT_EQ(rewrite(r.statement), r.want);
    EXPECT_EQ(t.flag_equal, r.equal);
    EXPECT_EQ(t.flag_vect, r.vect);
    EXPECT_EQ(t.flag_func, r.func);
  }
}

TEST_F(Rewriting, AsmStatementsKeepTheirTokensAndTheFlags) {
  load("x = v [ 1 ] ;");
  t.SetCodeFlags();
  load("asm mov ax , [ bx + 2 ] ;");
  t.SetCodeFlags();
  EXPECT_EQ(code(), "asm mov ax , [ bx + 2 ] ;");
  EXPECT_TRUE(t.flag_equal);
  EXPECT_TRUE(t.flag_vect);
  EXPECT_FALSE(t.Error());
}

TEST_F(Rewriting, TypeNameFilterAnswersAsTheTypeTable) {
  // Types, and tokens that share a length and a first character with one, or only one of
  // them, or neither; "\xa9" and ")" fall on the same character bit as "i".
  const std::string tokens[] = {
      "int", "lint", "char", "float", "dfloat", "lfloat", "point",  // the types
      "for", "ink", "inta", "in", "lin", "fl", "dfloat1", "pointer", "Int", "\xa9nt", ")nt",
      "while", "return", "x", "", "=", "typ3", "typ", std::string(70, 't'),
  };
  auto agree = [&] {
    for (const std::string& token : tokens) {
      SCOPED_TRACE(token);
      EXPECT_EQ(t.isTypeName(token), t.istype(token));
    }
  };
  agree();
  EXPECT_TRUE(t.isTypeName("point"));
  EXPECT_FALSE(t.isTypeName("pointer"));
  // A type added later is seen, with a length and a first character no earlier type had.
  t.TypeList.emplace_back("typ3", "2");
  agree();
  EXPECT_TRUE(t.isTypeName("typ3"));
  t.TypeList.emplace_back(std::string(70, 't'), "2");
  agree();
  EXPECT_TRUE(t.isTypeName(std::string(70, 't')));
  EXPECT_FALSE(t.isTypeName(std::string(71, 't')));
  // A name 64 characters longer with the same first character falls on the same filter bit:
  // the table decides, for it and for a type of that length.
  EXPECT_FALSE(t.isTypeName(std::string(134, 't')));
  t.TypeList.emplace_back(std::string(134, 't'), "2");
  agree();
  EXPECT_TRUE(t.isTypeName(std::string(134, 't')));
  EXPECT_TRUE(t.isTypeName(std::string(70, 't')));
  EXPECT_FALSE(t.isTypeName(std::string(198, 't')));
  // A list emptied and filled again to the same length, with no question in between,
  // keeps its storage (the same last entry's address) yet holds other types: the filter
  // follows it.
  const size_t length = t.TypeList.size();
  t.TypeList.clear();
  for (size_t i = 0; i < length; ++i) t.TypeList.emplace_back("kind" + std::to_string(i), "2");
  agree();
  EXPECT_TRUE(t.isTypeName("kind0"));
  EXPECT_FALSE(t.isTypeName("int"));
  EXPECT_FALSE(t.isTypeName("typ3"));
}

// A type name that alone has its filter bit is compared with the token character by
// character, in pieces for the lengths up to 16: for type names of every length up to 20,
// the name itself is a type, and the same name with any one character changed is not.
TEST_F(Rewriting, TypeNameFilterComparesEveryCharacterOfTheName) {
  t.TypeList.clear();
  std::vector<std::string> names;
  for (size_t n = 1; n <= 20; ++n) {
    std::string name;
    for (size_t i = 0; i < n; ++i) name.push_back(static_cast<char>('a' + i));
    t.TypeList.emplace_back(name, "2");
    names.push_back(name);
  }
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(t.isTypeName(name));
    EXPECT_TRUE(t.isDefineStart(name));
    for (size_t i = 0; i < name.size(); ++i) {
      std::string other = name;
      other[i] = 'Z';
      SCOPED_TRACE(other);
      EXPECT_FALSE(t.isTypeName(other));
      EXPECT_FALSE(t.isDefineStart(other));
    }
  }
}

TEST_F(Rewriting, DeclarationStartFilterAnswersAsTheTypeTableAndTheWords) {
  // The words and types themselves, and tokens next to them: of the same length and first
  // character ("nome", "_nea"... some of them fall on a name's filter bit, some not).
  static const char* const kWords[] = {"none", "_interrupt", "_near", "_far", "_clean", "_import"};
  auto want = [&](const std::string& token) {
    return t.istype(token) ||
           std::any_of(std::begin(kWords), std::end(kWords), [&](const char* w) { return token == w; });
  };
  std::vector<std::string> tokens = {
      "int", "lint", "char", "float", "dfloat", "lfloat", "point", "none", "_interrupt",
      "_near", "_far", "_clean", "_import", "nome", "non", "_nea", "_clea", "_impor", "_", "",
      "for", "if", "return", "}", "int_", "_Near", "None", "typ3", "ink", "inx", "chat"};
  // Every token of one to eleven characters from a small alphabet of first characters: many
  // of them share a filter bit with a name without being one (the table decides those).
  for (const char c : std::string("_nicflpdxv")) {
    for (size_t length = 1; length <= 11; ++length) tokens.push_back(std::string(length, c));
  }
  auto agree = [&] {
    for (const std::string& token : tokens) {
      SCOPED_TRACE(token);
      EXPECT_EQ(t.isDefineStart(token), want(token));
      EXPECT_EQ(t.isTypeName(token), t.istype(token));
      load(token.empty() ? std::string("; ;") : token + " x ;");
      if (token.empty()) t.Code[0]._Item.clear();
      err.clear();
      t.SetCodeFlags();
      EXPECT_EQ(t.flag_define, want(token));
    }
  };
  agree();
  EXPECT_TRUE(t.isDefineStart("_clean"));
  EXPECT_FALSE(t.isDefineStart("_clea"));
  t.TypeList.emplace_back("typ3", "2");
  agree();
  EXPECT_TRUE(t.isDefineStart("typ3"));
  // A type of the same length and first character as "int": both share one filter bit,
  // which then asks the type table; a token of that bit that is neither stays no type.
  t.TypeList.emplace_back("inx", "2");
  agree();
  EXPECT_TRUE(t.isTypeName("inx"));
  EXPECT_TRUE(t.isTypeName("int"));
  EXPECT_FALSE(t.isTypeName("ink"));
  // The same name twice shares nothing.
  t.TypeList.emplace_back("typ3", "4");
  agree();
}

}  // namespace
}  // namespace zuv::test
