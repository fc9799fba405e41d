// The symbol tables: the entries every translation starts with, the queries and their scope
// rule, the name rule and the collection helpers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "translator_fixture.h"

namespace zuv::test {
namespace {

using Symbols = TranslatorTest;

// Makes an argument list from plain texts, one Item_ per text, so that an expected list can be
// written as {"int a", "char b"}.
std::vector<Item_> items(std::initializer_list<const char*> texts) {
  std::vector<Item_> v;
  for (const char* s : texts) v.push_back(Item_{s});
  return v;
}

// The order counts as well as the content: other tests here reach entries by index, such as
// TypeList[0] for char and TypeList[1] for int. Sizes are kept as decimal texts, not numbers.
TEST_F(Symbols, SevenTypesInOrder) {
  const std::vector<std::pair<std::string, std::string>> want{
      {"char", "1"},   {"int", "2"},     {"lint", "4"}, {"float", "4"},
      {"dfloat", "8"}, {"lfloat", "10"}, {"point", "4"}};
  // A fatal check, because the loop below indexes the table by the expected size and would read
  // past a shorter one.
  ASSERT_EQ(t.TypeList.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) {
    EXPECT_EQ(t.TypeList[i]._name, want[i].first);
    EXPECT_EQ(t.TypeList[i]._bytes, want[i].second);
  }
}

// The registers take the indexes 0 to 29, and the parameters of the comparison functions follow
// from 30. Their _func is empty, which makes them visible in every scope, and they start out
// unused.
TEST_F(Symbols, ThirtyRegistersFirstInTheVariableTable) {
  const char* names[] = {"_AL",   "_BL",   "_CL",  "_DL",  "_AH",   "_BH",   "_CH",   "_DH",
                         "_AX",   "_BX",   "_CX",  "_DX",  "_SI",   "_DI",   "_EAX",  "_EBX",
                         "_ECX",  "_EDX",  "_ESI", "_EDI", "_pEAX", "_pEBX", "_pECX", "_pEDX",
                         "_pESI", "_pEDI", "_DS",  "_SS",  "_CS",   "_ES"};
  for (int i = 0; i < 30; ++i) {
    SCOPED_TRACE(names[i]);
    const auto& v = t.VarList[i];
    EXPECT_EQ(v._name, names[i]);
    EXPECT_EQ(v._func, "");
    EXPECT_EQ(v._decltype, "");
    EXPECT_FALSE(v.used());
  }
  // Types and operands are sampled within the groups: 0 to 7 are the byte registers, 8 to 13 the
  // word registers, 14 to 19 the 32-bit ones, 20 to 25 the same six read as point, and 26 to 29
  // the segment registers. So _pEDI at 25 has the operand edi, as _EDI has, but another type.
  EXPECT_EQ(t.VarList[0]._type, "char");
  EXPECT_EQ(t.VarList[0]._operator, "al");
  EXPECT_EQ(t.VarList[0]._bytes, "1");
  EXPECT_EQ(t.VarList[7]._operator, "dh");
  EXPECT_EQ(t.VarList[13]._operator, "di");
  EXPECT_EQ(t.VarList[14]._type, "lint");
  EXPECT_EQ(t.VarList[14]._operator, "eax");
  EXPECT_EQ(t.VarList[25]._type, "point");
  EXPECT_EQ(t.VarList[25]._operator, "edi");
  EXPECT_EQ(t.VarList[29]._type, "int");
  EXPECT_EQ(t.VarList[29]._operator, "es");
  EXPECT_EQ(t.VarList[29]._bytes, "2");
  // The stack and frame registers have no entry, so a source cannot name them as variables.
  EXPECT_FALSE(t.isvar("_SP"));
  EXPECT_FALSE(t.isvar("_BP"));
}

// Seven type codes with six relations each give 42 functions, and two parameters each give the 84
// entries after the registers. The codes, types, operands and sizes are parallel arrays indexed by
// ty, so a change in the order of one has to be made in all of them.
TEST_F(Symbols, FortyTwoComparisonFunctionsWithTheirParameters) {
  const char* codes[] = {"c", "i", "xi", "f", "xf", "xxf", "p"};
  const char* types[] = {"char", "int", "lint", "float", "dfloat", "lfloat", "point"};
  const char* relations[] = {"==", "!=", ">>", "<<", "<=", ">="};
  // The second parameter's operand follows from the first one's stack size.
  const char* second[] = {"word ptr [bp+6]",  "word ptr [bp+6]",   "dword ptr [bp+8]",
                          "dword ptr [bp+8]", "qword ptr [bp+12]", "tbyte ptr [bp+14]",
                          "dword ptr [bp+8]"};
  // The first parameter sits at bp+4 whatever its type, and the second one lies higher by the
  // stack size of the first: 4+2=6 for char, 4+8=12 for dfloat, 4+10=14 for lfloat.
  const char* first[] = {"word ptr [bp+4]",  "word ptr [bp+4]",  "dword ptr [bp+4]",
                         "dword ptr [bp+4]", "qword ptr [bp+4]", "tbyte ptr [bp+4]",
                         "dword ptr [bp+4]"};
  // These are the declared sizes, not the stack sizes: a char has "1" here although its operand is
  // a word and it takes two bytes on the stack.
  const char* bytes[] = {"1", "2", "4", "4", "8", "10", "4"};
  ASSERT_EQ(t.FuncList.size(), 42u);
  ASSERT_EQ(t.VarList.size(), 30u + 84u);
  // Making the entries must leave the translator at program level, with no error, no statement in
  // its buffer and nothing written to the output.
  EXPECT_EQ(t.in_func, "");
  EXPECT_FALSE(t.Error());
  EXPECT_TRUE(t.Code.empty());
  EXPECT_EQ(out.text(), "");
  // k runs on across both loops and numbers the functions in table order. For "xi!=" ty is 2 and
  // the relation is the second, so k is 2*6+1=13 and its parameters are at 30+26=56 and 31+26=57.
  size_t k = 0;
  for (int ty = 0; ty < 7; ++ty) {
    for (const char* rel : relations) {
      const std::string name = std::string(codes[ty]) + rel;
      SCOPED_TRACE(name);
      const auto& f = t.FuncList[k];
      EXPECT_EQ(f._name, name);
      EXPECT_EQ(f._operator, "_" + name);
      EXPECT_EQ(f._dist, 1);
      EXPECT_EQ(f._return, "int");
      EXPECT_EQ(f._decltype, " nopax");
      EXPECT_TRUE(f._defined);
      EXPECT_FALSE(f._used);
      const std::string type = types[ty];
      // The argument list keeps each parameter as one text of type and name, such as "char __c1",
      // separately from the parameter's entry in VarList.
      EXPECT_TRUE(Translator::comparecollection(
          f._Args, items({(type + " __c1").c_str(), (type + " __c2").c_str()})));
      const auto& c1 = t.VarList[30 + 2 * k];
      const auto& c2 = t.VarList[31 + 2 * k];
      EXPECT_EQ(c1._name, "__c1");
      EXPECT_EQ(c2._name, "__c2");
      EXPECT_EQ(c1._func, name);
      EXPECT_EQ(c2._func, name);
      EXPECT_EQ(c1._type, type);
      EXPECT_EQ(c1._operator, first[ty]);
      EXPECT_EQ(c2._operator, second[ty]);
      EXPECT_EQ(c1._bytes, bytes[ty]);
      EXPECT_EQ(c1._decltype, "");
      ++k;
    }
  }
}

// istype tells a type by its length and first character among the seven and compares it
// with that one only: it answers as a walk of the type table, for the seven types and for a
// table with one more, and for texts that share a length and a first character with a type.
TEST_F(Symbols, TypeTestAnswersAsAWalkOfTheTypeTable) {
  const std::vector<std::string> tokens = {
      "char", "int",  "lint", "float", "dfloat", "lfloat", "point", "inT",   "ink",  "cint",
      "chaR", "lin",  "lint2", "liNt", "flo",    "floaT",  "foint", "poinT", "dfloaT", "lfloaT",
      "xfloat", "dlfloat", "", "i", "c", "none", "_none", "integer", "conv@int", "typ3"};
  // The plain walk that istype is measured against. It captures the test by reference and reads
  // the table anew on each call, so it also sees the type added further down.
  auto walked = [&](const std::string& token) {
    for (const auto& type : t.TypeList) {
      if (type._name == token) return true;
    }
    return false;
  };
  for (const std::string& token : tokens) EXPECT_EQ(t.istype(token), walked(token)) << token;
  // "typ3" is among the tokens from the start: the first loop expects it to be refused, the second
  // to be found. This fails if istype goes on answering for the seven types after the table has
  // grown.
  t.TypeList.emplace_back("typ3", "2");
  for (const std::string& token : tokens) EXPECT_EQ(t.istype(token), walked(token)) << token;
  EXPECT_TRUE(t.istype("typ3"));
  EXPECT_TRUE(t.istype("lfloat"));
}

// The type table counts its changes: every insertion and every emptying gives a number not
// seen before, also when a list emptied and filled again looks as it did; reading changes
// nothing.
TEST_F(Symbols, TypeTableCountsEveryChange) {
  std::vector<std::uint64_t> seen{t.TypeList.changes()};
  // Compares the present count with all those noted so far, not just with the last one, so a count
  // that returns to an earlier value is caught too. The new count is then noted for the next call.
  auto changed = [&] {
    const std::uint64_t now = t.TypeList.changes();
    EXPECT_EQ(std::find(seen.begin(), seen.end(), now), seen.end()) << now;
    seen.push_back(now);
  };
  // A type query, an indexed read and changes() itself must leave the count alone; otherwise an
  // answer remembered under a count would be thrown away by merely looking at the table.
  const std::uint64_t before = t.TypeList.changes();
  EXPECT_TRUE(t.istype("int"));
  EXPECT_EQ(t.TypeList[0]._name, "char");
  EXPECT_EQ(t.TypeList.changes(), before);
  t.TypeList.emplace_back("typ3", "2");
  changed();
  t.TypeList.clear();
  changed();
  EXPECT_TRUE(t.TypeList.empty());
  t.TypeList.emplace_back("typ3", "2");
  changed();
  t.TypeList.clear();
  changed();
  // The table now holds the same single entry as after the previous filling, yet the count must
  // differ. Neither the size nor the content of the list can therefore stand in for the count.
  t.TypeList.emplace_back("typ3", "2");
  changed();
  EXPECT_EQ(t.TypeList.size(), 1u);
  EXPECT_EQ(t.TypeList.back()._name, "typ3");
}

// The comparison entries made directly are those their prototypes make through
// Define_Func, field by field and in the same order, and the tables answer alike.
TEST_F(Symbols, ComparisonEntriesAreThoseTheirPrototypesMake) {
  TranslatorSession other;
  Translator& p = other.t;
  // Emptied and marked as not ready first, so that the entries compared below come from Initlists
  // and the prototypes alone. The fixture's own translator t stays as it was and serves as the
  // other side of the comparison.
  p.TypeList.clear();
  p.VarList = decltype(p.VarList)();
  p.FuncList = decltype(p.FuncList)();
  p.ready = false;
  p.Initlists();
  p.initconditionsByPrototypes();
  EXPECT_FALSE(other.err.Error);
  // The prototypes pass through the statement buffer and the function scope, so these have to end
  // up as the direct way leaves them, too, not only the tables.
  EXPECT_EQ(p.in_func, t.in_func);
  EXPECT_EQ(p.ready, t.ready);
  EXPECT_TRUE(p.Code.empty());
  EXPECT_EQ(p.CodeIndex, t.CodeIndex);
  ASSERT_EQ(p.VarList.size(), t.VarList.size());
  for (size_t k = 0; k < t.VarList.size(); ++k) {
    const Translator::definevar& a = t.VarList[k];
    const Translator::definevar& b = p.VarList[k];
    SCOPED_TRACE(b._name + " of " + b._func);
    EXPECT_EQ(a._name, b._name);
    EXPECT_EQ(a._type, b._type);
    EXPECT_EQ(a._decltype, b._decltype);
    EXPECT_EQ(a._frameOperand, b._frameOperand);
    EXPECT_EQ(a._operator, b._operator);
    EXPECT_EQ(a._func, b._func);
    EXPECT_EQ(a._bytes, b._bytes);
    EXPECT_EQ(a.used(), b.used());
    // Compares addresses, not contents: the lookup must yield this very entry. The name alone
    // cannot decide it, as 42 entries are called "__c1"; the function's name picks the right one.
    EXPECT_EQ(t.VarList.firstVisible(b._name, b._func), &a);
    EXPECT_EQ(p.VarList.firstVisible(b._name, b._func), &b);
  }
  ASSERT_EQ(p.FuncList.size(), t.FuncList.size());
  for (size_t k = 0; k < t.FuncList.size(); ++k) {
    const Translator::definefunc& a = t.FuncList[k];
    const Translator::definefunc& b = p.FuncList[k];
    SCOPED_TRACE(b._name);
    EXPECT_TRUE(Translator::comparecollection(a._Args, b._Args));
    EXPECT_EQ(a._name, b._name);
    EXPECT_EQ(a._operator, b._operator);
    EXPECT_EQ(a._return, b._return);
    EXPECT_EQ(a._decltype, b._decltype);
    EXPECT_EQ(a._dist, b._dist);
    EXPECT_EQ(a._defined, b._defined);
    EXPECT_EQ(a._used, b._used);
    // Found by its name, the entry must be the one at this index in both tables. The label is a
    // different text, "_i==" for "i==", and is asked for through anyLabel.
    EXPECT_EQ(t.FuncList.firstNamed(b._name), &a);
    EXPECT_EQ(p.FuncList.firstNamed(b._name), &b);
    EXPECT_TRUE(t.FuncList.anyLabel(b._operator));
  }
}

// The arguments are mostly texts, so swapping two of them would still compile. A variable takes
// kind, type, name, operand, function and size; a function takes name, label, distance,
// qualifiers, return type and argument list. Different values in the fields make a swap show up.
TEST_F(Symbols, RecordConstructorsTakeTheirArgumentsInTheirOwnOrder) {
  const Translator::definevar k("const", "", "K", "_K@M5", "", "");
  EXPECT_EQ(k._decltype, "const");
  EXPECT_EQ(k._name, "K");
  EXPECT_EQ(k._operator, "_K@M5");
  // A constant counts as used from the moment it is made, while the ordinary variable below starts
  // out unused.
  EXPECT_TRUE(k.used());
  const Translator::definevar v("", "int", "x", "4", "f", "2");
  EXPECT_EQ(v._type, "int");
  EXPECT_EQ(v._name, "x");
  EXPECT_EQ(v._operator, "4");
  EXPECT_EQ(v._func, "f");
  EXPECT_EQ(v._bytes, "2");
  EXPECT_FALSE(v.used());
  // The form from shared texts and pieces gives the same record as the one from strings,
  // a local's depth made into its memory operand in both.
  const std::string depthText = "x 12 f";
  // The pieces point into depthText, which therefore has to be a named string that outlives them.
  // Name, depth and function are cut from one text at 0, 2 and 5; no piece ends in a null
  // character, so the constructor has to go by their lengths.
  const std::string_view pieces(depthText);
  const Translator::definevar w(SharedText(), SharedText(std::string("lint")),
                                pieces.substr(0, 1), pieces.substr(2, 2), pieces.substr(5, 1),
                                SharedText(std::string("4")));
  const Translator::definevar ws("", "lint", "x", "12", "f", "4");
  for (const Translator::definevar* e : {&w, &ws}) {
    EXPECT_EQ(e->_name, "x");
    EXPECT_EQ(e->_type, "lint");
    EXPECT_EQ(e->_operator, "12");
    EXPECT_EQ(e->_func, "f");
    EXPECT_EQ(e->_bytes, "4");
    EXPECT_EQ(e->_decltype, "");
    // The type supplies the size word and the depth the offset: lint with "12" gives dword ptr
    // [bp-12]. _operator still keeps the bare "12".
    EXPECT_EQ(e->_frameOperand, "dword ptr [bp-12]");
    EXPECT_FALSE(e->used());
  }
  const Translator::definevar c(SharedText(std::string("const")), SharedText(),
                                std::string_view("K"), std::string_view("_K@M5"),
                                std::string_view(), SharedText());
  EXPECT_TRUE(c.used());
  EXPECT_EQ(c._operator, "_K@M5");
  // The constant belongs to no function and has no depth, so no frame operand is made and its
  // label stays the operand.
  EXPECT_TRUE(c._frameOperand.empty());

  const std::vector<Item_> args = items({"int a"});
  const Translator::definefunc imp("g", "_g", 2, "import interrupt nopax", "int", args);
  // The word import among the qualifiers makes a function count as defined at once, since its body
  // lies elsewhere. With " interrupt" alone it stays undefined until it is marked.
  EXPECT_TRUE(imp._defined);
  EXPECT_FALSE(imp._used);
  EXPECT_EQ(imp._dist, 2);
  EXPECT_EQ(imp._return, "int");
  EXPECT_EQ(imp._operator, "_g");
  EXPECT_TRUE(Translator::comparecollection(imp._Args, args));
  const Translator::definefunc own("h", "h", 1, " interrupt", "none", args);
  EXPECT_FALSE(own._defined);
  // The form from a name piece and shared texts gives the same records.
  const std::string names = "g h";
  // The names are cut from one string, "g" at 0 and "h" at 2, to show that a piece in the middle
  // of a longer text is taken by its length.
  const Translator::definefunc impShared(
      std::string_view(names).substr(0, 1), "_g", 2,
      SharedText(std::string("import interrupt nopax")), SharedText(std::string("int")), args);
  const Translator::definefunc ownShared(std::string_view(names).substr(2, 1), "h", 1,
                                         SharedText(std::string(" interrupt")),
                                         SharedText(std::string("none")), args);
  // Each record made from shared texts is held against the one made from strings above, field by
  // field.
  for (const auto& [shared, plain] : {std::pair{&impShared, &imp}, std::pair{&ownShared, &own}}) {
    EXPECT_EQ(shared->_name, plain->_name);
    EXPECT_EQ(shared->_operator, plain->_operator);
    EXPECT_EQ(shared->_dist, plain->_dist);
    EXPECT_EQ(shared->_decltype, plain->_decltype);
    EXPECT_EQ(shared->_return, plain->_return);
    EXPECT_EQ(shared->_defined, plain->_defined);
    EXPECT_FALSE(shared->_used);
    EXPECT_TRUE(Translator::comparecollection(shared->_Args, args));
  }
  // Fixed values besides the comparison, so that the test does not pass merely because both forms
  // are wrong in the same way.
  EXPECT_EQ(impShared._name, "g");
  EXPECT_TRUE(impShared._defined);
  EXPECT_EQ(ownShared._return, "none");
  EXPECT_FALSE(ownShared._defined);
}

TEST_F(Symbols, TypeSizesAndTheStackWordOfAChar) {
  EXPECT_TRUE(t.istype("point"));
  EXPECT_FALSE(t.istype("none"));
  // Type names are told apart by case, and "none" is a return type only, so it has neither an
  // entry nor a size.
  EXPECT_FALSE(t.istype("Int"));
  EXPECT_EQ(t.gettypebyte("char"), "1");
  EXPECT_EQ(t.gettypebyte("lfloat"), "10");
  EXPECT_EQ(t.gettypebyte("none"), "");
  // The size depends on in_func being non-empty and on nothing else here: no function "f" has been
  // declared. Only char changes, from "1" to "2"; int and lfloat keep their sizes.
  t.in_func = "f";
  EXPECT_EQ(t.gettypebyte("char"), "2");
  EXPECT_EQ(t.gettypebyte("int"), "2");
  EXPECT_EQ(t.gettypebyte("lfloat"), "10");
}

// Each type entry is found by its name and carries its name as a shared text; its size
// reads as gettypebyte's, a char taking a stack word inside a function.
TEST_F(Symbols, TypeEntriesByNameWithTheirSharedNames) {
  for (size_t i = 0; i < t.TypeList.size(); ++i) {
    const auto& type = t.TypeList[i];
    SCOPED_TRACE(type._name);
    EXPECT_EQ(t.typeEntry(type._name), &type);
    EXPECT_EQ(type._shared.str(), type._name);
    // A SharedText made anew from the same characters leads to the same stored string. Equal
    // shared texts can thus be recognised by their address, which the tests on declared entries
    // below rely on.
    EXPECT_EQ(&type._shared.str(), &SharedText(type._name).str());
  }
  EXPECT_EQ(t.typeEntry("none"), nullptr);
  EXPECT_EQ(t.typeEntry("Int"), nullptr);
  EXPECT_EQ(t.typeEntry(""), nullptr);
  EXPECT_EQ(t.typebyteOf(*t.typeEntry("char")), "1");
  EXPECT_EQ(t.typebyteOf(*t.typeEntry("dfloat")), "8");
  t.in_func = "f";
  EXPECT_EQ(t.typebyteOf(*t.typeEntry("char")), "2");
  EXPECT_EQ(t.typebyteOf(*t.typeEntry("lfloat")), "10");
}

// In a table other than the seven types in their order, a type entry is still the first
// entry of its name.
TEST_F(Symbols, TypeEntriesOfOtherTables) {
  // The new type lands at index 7, behind the seven. The second "int" after it must stay hidden:
  // the lookup gives index 1 and not 8.
  t.TypeList.emplace_back("word8", "8");
  t.TypeList.emplace_back("int", "4");
  EXPECT_EQ(t.typeEntry("word8"), &t.TypeList[7]);
  EXPECT_EQ(t.typeEntry("int"), &t.TypeList[1]);
  EXPECT_EQ(t.typeEntry("none"), nullptr);
  t.TypeList.clear();
  // The seven names in reverse order. Apart from float, which stays at index 3, each one now
  // stands elsewhere, so a lookup that took the usual position for granted would return a wrong
  // entry.
  for (const char* name : {"point", "lfloat", "dfloat", "float", "lint", "int", "char"}) {
    t.TypeList.emplace_back(name, "2");
  }
  for (size_t i = 0; i < t.TypeList.size(); ++i) {
    SCOPED_TRACE(t.TypeList[i]._name);
    EXPECT_EQ(t.typeEntry(t.TypeList[i]._name), &t.TypeList[i]);
  }
  EXPECT_EQ(t.typeEntry("word8"), nullptr);
}

// Globals, imported globals and parameters take the type table's texts: the type and the
// size read as declared (a char parameter's size is its program-level "1") and are the
// table's own stored copies.
TEST_F(Symbols, DeclaredEntriesTakeTheTypeTablesTexts) {
  // Two globals go through the whole translation and the parameters straight through declareargs,
  // so the three ways of declaring a variable are covered. The closing "_none" in the list gets no
  // entry of its own.
  translate("lint g ;");
  translate("_import char ic ;");
  t.declareargs(items({"char c", "lfloat x", "_none"}), "f", 1);
  struct Want {
    const char* name;
    const char* type;
    const char* bytes;
    const char* func;
    const char* kind;
  };
  const Want want[] = {{"g", "lint", "4", "", ""},
                       {"ic", "char", "1", "", "_import"},
                       {"c", "char", "1", "f", ""},
                       {"x", "lfloat", "10", "f", ""}};
  // Fatal, because the subtraction on the next line is unsigned and would wrap round to a huge
  // index if the table held fewer than four entries.
  ASSERT_GE(t.VarList.size(), std::size(want));
  // The four new entries are the last ones in the table, in the order of their declaration, so
  // they are counted back from its end and not from a fixed index.
  const size_t first = t.VarList.size() - std::size(want);
  for (size_t k = 0; k < std::size(want); ++k) {
    const Translator::definevar& v = t.VarList[first + k];
    SCOPED_TRACE(want[k].name);
    EXPECT_EQ(v._name, want[k].name);
    EXPECT_EQ(v._type.str(), want[k].type);
    EXPECT_EQ(v._bytes.str(), want[k].bytes);
    EXPECT_EQ(v._func, want[k].func);
    EXPECT_EQ(v._decltype.str(), want[k].kind);
    const Translator::definetype* type = t.typeEntry(want[k].type);
    ASSERT_NE(type, nullptr);
    // Equal addresses show that the entry refers to the type table's stored text. The size is
    // checked against the type's _bytes directly, which is why the char parameter has "1" and not
    // the stack word's "2".
    EXPECT_EQ(&v._type.str(), &type->_shared.str());
    EXPECT_EQ(&v._bytes.str(), &type->_bytes.str());
  }
  EXPECT_EQ(t.getvartype("g"), "lint");
  // A global's operand is its name with an underscore in front.
  EXPECT_EQ(t.getvaroperat("g"), "_g");
}

// A register's operand is its machine name without any size word or brackets. _ESI and _pESI both
// stand for esi and differ in type only. An unknown name gives empty texts and is not an error.
TEST_F(Symbols, RegistersReadAsTheirMachineNames) {
  EXPECT_EQ(t.getvaroperat("_AX"), "ax");
  EXPECT_EQ(t.getvartype("_AX"), "int");
  EXPECT_EQ(t.getvartype("_pESI"), "point");
  EXPECT_EQ(t.getvaroperat("_pESI"), "esi");
  EXPECT_EQ(t.getvartype("nothing"), "");
  EXPECT_EQ(t.getvaroperat("nothing"), "");
}

TEST_F(Symbols, LocalDepthBecomesAMemoryOperandParametersStayAsTheyAre) {
  // The fourth text is the depth below bp for a local, but a finished operand for a parameter.
  // "16" on an lfloat becomes tbyte ptr [bp-16], while "dword ptr [bp+6]" is handed back
  // unchanged. The char is addressed as a word, in line with its stack size of 2.
  t.VarList.emplace_back("", "lfloat", "big", "16", "f", "10");
  t.VarList.emplace_back("", "char", "c", "6", "f", "2");
  t.VarList.emplace_back("", "point", "p", "10", "f", "4");
  t.VarList.emplace_back("", "dfloat", "d", "18", "f", "8");
  t.VarList.emplace_back("", "lint", "arg", "dword ptr [bp+6]", "f", "4");
  t.in_func = "f";
  EXPECT_EQ(t.getvaroperat("big"), "tbyte ptr [bp-16]");
  EXPECT_EQ(t.getvaroperat("c"), "word ptr [bp-6]");
  EXPECT_EQ(t.getvaroperat("p"), "dword ptr [bp-10]");
  EXPECT_EQ(t.getvaroperat("d"), "qword ptr [bp-18]");
  EXPECT_EQ(t.getvaroperat("arg"), "dword ptr [bp+6]");
}

TEST_F(Symbols, ConstantsReadAsIntInEveryScope) {
  t.VarList.emplace_back("const", "", "K", "_K@M5", "", "");
  t.VarList.emplace_back("label", "", "L", "_L", "", "");
  // Both entries have an empty _func and so must answer alike at program level and inside a
  // function. Their stored type is empty: the constant still reads as int, while the label has no
  // type to give.
  for (const char* scope : {"", "f"}) {
    t.in_func = scope;
    SCOPED_TRACE(scope);
    EXPECT_EQ(t.getvartype("K"), "int");
    EXPECT_EQ(t.getvaroperat("K"), "_K@M5");
    EXPECT_TRUE(t.isdeclasdefine("K"));
    EXPECT_FALSE(t.isdeclasdefine("L"));
    EXPECT_TRUE(t.islabel("L"));
    EXPECT_FALSE(t.islabel("K"));
    EXPECT_EQ(t.getvartype("L"), "");
  }
}

TEST_F(Symbols, ScopeOfLocalsAndParameters) {
  // Two locals of one name in different functions. Changing in_func alone decides which of them is
  // found, and each brings its own type and depth: [bp-2] in f, [bp-4] in g.
  t.VarList.emplace_back("", "int", "i", "2", "f", "2");
  t.VarList.emplace_back("", "lint", "i", "4", "g", "4");
  // At program level every entry counts for isvar, but none of them is visible.
  EXPECT_TRUE(t.isvar("i"));
  EXPECT_TRUE(t.isvar("__c1"));
  EXPECT_EQ(t.getvartype("i"), "");
  t.in_func = "f";
  EXPECT_TRUE(t.isvar("i"));
  EXPECT_EQ(t.getvartype("i"), "int");
  EXPECT_EQ(t.getvaroperat("i"), "word ptr [bp-2]");
  EXPECT_FALSE(t.isvar("__c1"));
  t.in_func = "g";
  EXPECT_EQ(t.getvartype("i"), "lint");
  EXPECT_EQ(t.getvaroperat("i"), "dword ptr [bp-4]");
  // No variable belongs to "h", so the locals of f and g must not show through there.
  t.in_func = "h";
  EXPECT_FALSE(t.isvar("i"));
  // The name of a comparison function works as a scope like that of any other, and makes its own
  // __c1 visible out of the 42.
  t.in_func = "c==";
  EXPECT_TRUE(t.isvar("__c1"));
  EXPECT_EQ(t.getvartype("__c1"), "char");
}

TEST_F(Symbols, FirstVisibleEntryWins) {
  // The order in the table decides, not the nesting of scopes: the global was entered first, so it
  // wins over f's own local of the same name. A lookup that preferred locals would change the code
  // produced for such sources.
  t.VarList.emplace_back("", "int", "x", "_x", "", "2");
  t.VarList.emplace_back("", "lint", "x", "4", "f", "4");
  t.in_func = "f";
  EXPECT_EQ(t.getvartype("x"), "int");
  EXPECT_EQ(t.getvaroperat("x"), "_x");
}

// One lookup of the visible entry answers what isvar, getvartype and getvaroperat answer one
// by one, in every scope and for every kind of entry.
TEST_F(Symbols, VisibleEntryAnswersAsTheSingleQueries) {
  t.VarList.emplace_back("", "int", "g", "_g", "", "2");             // a global
  t.VarList.emplace_back("const", "", "K", "_K@M1", "", "");         // a constant
  // The order of these entries is part of the test. For "s" the local comes before the global and
  // for "g" after it, so inside f the first yields the local and the second the global.
  t.VarList.emplace_back("", "lint", "s", "4", "f", "4");            // f's local, then...
  t.VarList.emplace_back("", "char", "s", "_s", "", "1");            // ...a global of its name
  t.VarList.emplace_back("", "int", "g", "2", "f", "2");             // f's local after a global
  t.VarList.emplace_back("", "point", "arg", "dword ptr [bp+6]", "f", "4");  // a parameter
  t.VarList.emplace_back("", "dfloat", "only", "8", "h", "8");      // h's local alone
  struct Case {
    const char* scope;
    const char* name;
    bool var;
    const char* type;
    const char* operand;
  };
  const Case cases[] = {
      {"", "g", true, "int", "_g"},
      {"", "K", true, "int", "_K@M1"},
      {"", "s", true, "char", "_s"},
      {"", "arg", true, "", ""},  // a parameter counts at program level, but is not visible
      {"", "only", true, "", ""},
      {"", "_AX", true, "int", "ax"},
      {"", "none", false, "", ""},
      {"f", "g", true, "int", "_g"},  // the global stands first
      {"f", "K", true, "int", "_K@M1"},
      {"f", "s", true, "lint", "dword ptr [bp-4]"},  // the local stands first
      {"f", "arg", true, "point", "dword ptr [bp+6]"},
      {"f", "only", false, "", ""},
      {"f", "_pESI", true, "point", "esi"},
      {"f", "none", false, "", ""},
      {"h", "only", true, "dfloat", "qword ptr [bp-8]"},
      {"h", "s", true, "char", "_s"},
      {"h", "arg", false, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.scope) + " " + c.name);
    t.in_func = c.scope;
    const Translator::definevar* entry = t.visiblevar(c.name);
    // isvar needs the name beside the entry, because its rule is wider at program level: for "arg"
    // in scope "" nothing is visible and the type is empty, yet the answer is true. The other two
    // queries get by with the entry alone.
    EXPECT_EQ(t.isvar(c.name, entry), c.var);
    EXPECT_EQ(Translator::vartypeOf(entry), c.type);
    EXPECT_EQ(Translator::varoperatOf(entry), c.operand);
    EXPECT_EQ(t.isvar(c.name), c.var);
    EXPECT_EQ(t.getvartype(c.name), c.type);
    EXPECT_EQ(t.getvaroperat(c.name), c.operand);
  }
}

class Functions : public TranslatorTest {
 protected:
  // Declares a function by loading its prototype as a statement and running Define_Func on it.
  // ASSERT_FALSE leaves only this helper, so after a failed prototype the calling test goes on and
  // may report further failures.
  void declare(const std::string& prototype) {
    load(prototype);
    t.Define_Func();
    ASSERT_FALSE(t.Error()) << prototype << ": " << err.ErrorMsg;
  }
};

TEST_F(Functions, ArgumentCountsAndBytes) {
  declare("int f ( int a ) ;");
  declare("none g ( ) ;");
  declare("none h ( char c , lint l ) ;");
  EXPECT_EQ(t.getfuncnumofargs("f"), 1);
  EXPECT_EQ(t.getfuncargbytes("f"), "2");
  // An empty parameter list is kept as the single item "_none", so the count is 1 and not 0. The
  // bytes tell the difference: "_none" takes none.
  EXPECT_EQ(t.getfuncnumofargs("g"), 1);
  EXPECT_EQ(t.getfuncargbytes("g"), "0");
  EXPECT_EQ(t.getfuncnumofargs("h"), 2);
  // At program level a char counts with its declared size, 1+4=5. Once in_func is set, it takes a
  // stack word and the same function gives 2+4=6.
  EXPECT_EQ(t.getfuncargbytes("h"), "5");
  t.in_func = "START";
  EXPECT_EQ(t.getfuncargbytes("h"), "6");
  // The built-in operations have two operands without being declared. The comparison functions are
  // real entries and are summed up from their lists, so "xxf==" gives 10+10=20.
  EXPECT_EQ(t.getfuncnumofargs("+i"), 2);
  EXPECT_EQ(t.getfuncnumofargs("%xi"), 2);
  EXPECT_EQ(t.getfuncnumofargs("i<<"), 2);
  EXPECT_EQ(t.getfuncargbytes("conv@lfloat"), "0");
  EXPECT_EQ(t.getfuncargbytes("xxf=="), "20");
  ASSERT_NE(t.getfuncargs("g"), nullptr);
  EXPECT_TRUE(Translator::comparecollection(*t.getfuncargs("g"), items({"_none"})));
  EXPECT_EQ(t.getfuncargs("nothing"), nullptr);
}

TEST_F(Functions, WhatANameYields) {
  declare("dfloat d ( ) ;");
  t.VarList.emplace_back("", "point", "p", "_p", "", "4");
  // Operations give the type of their code, conversions the type after "conv@", and comparisons
  // int whatever they compare. Variables and registers give their own type. "# #" marks a name
  // that yields nothing; "%f" and "+c" are among these, because % has integer codes only and no
  // operation works on char.
  const std::pair<const char*, const char*> rows[] = {
      {"*xf", "dfloat"}, {"+i", "int"},         {"%xi", "lint"},       {"/xxf", "lfloat"},
      {"-f", "float"},   {"conv@lint", "lint"}, {"conv@char", "char"}, {"conv@point", "point"},
      {"i<<", "int"},    {"p>=", "int"},        {"d", "dfloat"},       {"p", "point"},
      {"_AL", "char"},   {"nothing", "# #"},    {"%f", "# #"},         {"+c", "# #"},
  };
  for (const auto& [name, type] : rows) {
    SCOPED_TRACE(name);
    EXPECT_EQ(t.getfuncreturn(name), type);
  }
}

TEST_F(Functions, KnownNamesAndLabels) {
  declare("_clean int f ( ) ;");
  EXPECT_TRUE(t.isfunc_eo("f"));
  // Either of the two texts may make isfunc true: here the second does it, and for "+xxf" the
  // first.
  EXPECT_TRUE(t.isfunc("zz", "f"));
  EXPECT_FALSE(t.isfunc("zz", "_f"));
  EXPECT_TRUE(t.isfunc("+xxf", ""));
  EXPECT_TRUE(t.isfunc_eo("conv@dfloat"));
  EXPECT_TRUE(t.isfunc_eo("c=="));
  EXPECT_FALSE(t.isfunc_eo("conv@none"));
  EXPECT_FALSE(t.isfunc_eo("%f"));
  // _clean leaves the underscore off the label, so the label is "f" here, while the comparison
  // function "i==" has "_i==".
  EXPECT_EQ(t.getfuncoperat("f"), "f");
  EXPECT_EQ(t.getfuncoperat("i=="), "_i==");
  EXPECT_EQ(t.getfuncoperat("nothing"), "");
  // The part after "conv@" has to be one of the types, spelled exactly so; neither an empty rest
  // nor another case will do.
  EXPECT_TRUE(Translator::isconv("conv@int"));
  EXPECT_FALSE(Translator::isconv("conv@Int"));
  EXPECT_FALSE(Translator::isconv("conv@"));
}

TEST_F(Functions, QualifiersAsTheQueriesSeeThem) {
  declare("_far _interrupt int isr ( ) ;");
  declare("_interrupt float fisr ( ) ;");
  declare("_import _near lint ext ( lint a ) ;");
  declare("none plain ( ) ;");
  EXPECT_EQ(t.isfunc_near_or_far("isr"), "far");
  EXPECT_EQ(t.isfunc_near_or_far("ext"), "near");
  // Without a qualifier a declared function is near, but an unknown name is answered with "far".
  // The two cases must not be merged into one default.
  EXPECT_EQ(t.isfunc_near_or_far("plain"), "near");
  EXPECT_EQ(t.isfunc_near_or_far("nothing"), "far");
  EXPECT_TRUE(t.isfuncinterrupt("isr"));
  // Only an interrupt function that returns int gives 1 here. The float one gives 0, and so does
  // ext, which is no interrupt function.
  EXPECT_EQ(t.getisr_push_ax("isr"), 1);
  EXPECT_TRUE(t.isfuncinterrupt("fisr"));
  EXPECT_EQ(t.getisr_push_ax("fisr"), 0);
  EXPECT_FALSE(t.isfuncinterrupt("ext"));
  EXPECT_EQ(t.getisr_push_ax("ext"), 0);
  // An import is defined as soon as it is declared; isr becomes defined only through
  // setfuncdefined.
  EXPECT_TRUE(t.isfuncimport("ext"));
  EXPECT_TRUE(t.isfuncdefined("ext"));
  EXPECT_FALSE(t.isfuncimport("isr"));
  EXPECT_FALSE(t.isfuncdefined("isr"));
  t.setfuncdefined("isr");
  EXPECT_TRUE(t.isfuncdefined("isr"));
  // back() is plain, the last function declared. It is checked before and after setfuncused, so
  // the flag is seen to change through that call.
  EXPECT_FALSE(t.FuncList.back()._used);
  t.setfuncused("plain");
  EXPECT_TRUE(t.FuncList.back()._used);
}

// The function's entry, found once, answers as the queries by name do.
TEST_F(Functions, EntryAnswersAsTheQueriesByName) {
  declare("_far _interrupt int isr ( ) ;");
  declare("_interrupt float fisr ( ) ;");
  declare("_import _near lint ext ( lint a ) ;");
  declare("none plain ( int x , char c ) ;");
  // One row holds what is expected for a function in every query, so that the form taking the
  // entry and the form taking the name are held to the same value and not just to each other.
  struct Case {
    const char* name;
    bool defined, import, interrupt;
    int pushAx;
    const char* distance;
    const char* label;
    size_t args;  // 0: no list (an unknown name)
  };
  const Case cases[] = {
      {"isr", false, false, true, 1, "far", "_isr", 1},
      {"fisr", false, false, true, 0, "near", "_fisr", 1},
      {"ext", true, true, false, 0, "near", "_ext", 1},
      {"plain", false, false, false, 0, "near", "_plain", 2},
      {"nothing", false, false, false, 0, "far", "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // For "nothing" there is no entry to find, and the queries that take the entry must cope with
    // that: they give false, 0, "far" and an empty label.
    const Translator::definefunc* f = t.FuncList.firstNamed(c.name);
    EXPECT_EQ(Translator::isfuncdefined(f), c.defined);
    EXPECT_EQ(t.isfuncdefined(c.name), c.defined);
    EXPECT_EQ(Translator::isfuncimport(f), c.import);
    EXPECT_EQ(t.isfuncimport(c.name), c.import);
    EXPECT_EQ(Translator::isfuncinterrupt(f), c.interrupt);
    EXPECT_EQ(t.isfuncinterrupt(c.name), c.interrupt);
    EXPECT_EQ(Translator::getisr_push_ax(f), c.pushAx);
    EXPECT_EQ(t.getisr_push_ax(c.name), c.pushAx);
    EXPECT_EQ(Translator::isfunc_near_or_far(f), c.distance);
    EXPECT_EQ(t.isfunc_near_or_far(c.name), c.distance);
    EXPECT_EQ(Translator::getfuncoperat(f), c.label);
    EXPECT_EQ(t.getfuncoperat(c.name), c.label);
    const std::vector<Item_>* args = Translator::getfuncargs(f);
    // Both forms must return a pointer to the same list, not to a copy, and both return null for
    // the unknown name. The size is therefore read only when there is a list.
    EXPECT_EQ(args, t.getfuncargs(c.name));
    // isr has an empty parameter list and still counts 1, for its "_none" item.
    EXPECT_EQ(args ? args->size() : 0, c.args);
  }
}

// The rule judges a name by its text and does not ask whether it is taken: "_AL" and "c==" pass
// although both are in the tables. Case counts, so "While" is allowed and "while" is not.
TEST_F(Symbols, NameRule) {
  const struct {
    const char* name;
    bool var, func;
  } rows[] = {
      {"x", true, true},       {"_AL", true, true},       {"count_2", true, true},
      {"while", false, false}, {"_near", false, false},   {"point", false, false},
      {"none", false, false},  {"include", false, false}, {"asm", false, false},
      {"12ab", false, false},  {"9", false, false},       {"-5", false, false},
      {"1.5", false, false},   {".5", false, false},      {"a.b", false, false},
      {"a|b", false, false},   {"(", false, false},       {";", false, false},
      {"a-b", false, true},    {"a%b", false, true},      {"x+", false, true},
      {"c==", true, true},     {"i<<", true, true},       {"p*2", false, true},
      {"START", true, true},   {"While", true, true},
  };
  // Functions may have operator characters in their names and variables may not, which is why
  // "a-b" and "p*2" differ between the two columns. "-5" is refused even for a function, since it
  // reads as a decimal number.
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(t.isnameallowed(r.name, "var"), r.var);
    EXPECT_EQ(t.isnameallowed(r.name, "func"), r.func);
  }
}

TEST_F(Symbols, TwentyPunctuationTokens) {
  // Each of these is a token by itself. The second list holds close neighbours: "==" is refused
  // although "=" is a symbol, and so are the empty text and the arithmetic characters, which begin
  // the names of operations instead.
  for (const char* s : {"{", "}", "(", ")", ",",  "[", "]", "^", "!", "<",
                        ">", "&", "@", "=", "\"", "?", "~", ":", "#", ";"}) {
    EXPECT_TRUE(Translator::issymbol(s)) << s;
  }
  for (const char* s : {"|", "+", "-", "*", "/", "%", ".", "==", "", "a", "'"}) {
    EXPECT_FALSE(Translator::issymbol(s)) << s;
  }
}

TEST(Collections, CopyAppendsAndCompareIsPositional) {
  const std::vector<Item_> src = items({"int a", "char b"});
  std::vector<Item_> dst = items({"lint x"});
  // The target keeps what it had, and the source is added behind it, so a caller wanting a plain
  // copy has to start with an empty list.
  Translator::copycollection(src, dst);
  EXPECT_TRUE(Translator::comparecollection(dst, items({"lint x", "int a", "char b"})));
  EXPECT_TRUE(Translator::comparecollection(src, items({"int a", "char b"})));
  // Source and target are the same list here. The three items must be added exactly once, giving
  // 6, although the list grows while it is being copied and may move its storage.
  Translator::copycollection(dst, dst);
  EXPECT_EQ(dst.size(), 6u);
  EXPECT_FALSE(Translator::comparecollection(items({"int a"}), items({"int b"})));
  // A list that merely begins like the other is not equal to it, so the lengths have to be
  // compared as well as the items. Order matters too, and two empty lists are equal.
  EXPECT_FALSE(Translator::comparecollection(items({"int a"}), items({"int a", "int b"})));
  EXPECT_FALSE(Translator::comparecollection(items({"int a", "int b"}), items({"int b", "int a"})));
  EXPECT_TRUE(Translator::comparecollection({}, {}));
}

}  // namespace
}  // namespace zuv::test
