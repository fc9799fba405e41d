// Prototypes and definitions: what they enter in the tables, the procedure head written at
// once, the epilogue left for the body's closing brace, and every refusal.
#include <gtest/gtest.h>

#include "translator_fixture.h"

namespace zuv::test {
namespace {

using Lines = std::vector<std::string>;

// Written at a body's opening brace, before the procedure head. A test with two bodies expects it
// twice: the brace that ends a function also writes "HELLO_TEXT ends", so the next body has to
// open the segment again.
const Lines kCodeOpen{"", "HELLO_TEXT   segment byte public use16 'CODE'",
                      "assume cs:HELLO_TEXT,ds:_DATA"};

// Takes its first list by value, so appending leaves shared constants such as kCodeOpen as they
// are, and a test can grow its own list with want = concat(want, ...).
Lines concat(Lines a, const Lines& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// One translator serves a whole test. Tables, open braces and written lines carry over from one
// run call to the next, so the order of the calls matters.
class Definitions : public TranslatorTest {
 protected:
  // Translates each statement; each must succeed.
  void run(std::initializer_list<const char*> statements) {
    // A failed ASSERT returns from run only, and the calling test goes on after it. Statements
    // that are meant to fail therefore go through translate or a Session instead.
    for (const char* s : statements) {
      statement(s);
      ASSERT_FALSE(t.Error()) << s << ": " << err.ErrorMsg;
      ASSERT_TRUE(t.ready) << s;
    }
  }
};

// The prototype writes nothing. The opening brace writes the head and leaves in_func, seg and one
// entry in Hake_List; the closing brace writes the rest, ends the segment and clears both names.
TEST_F(Definitions, NearFunction) {
  run({"int f ( int a ) ;"});
  EXPECT_EQ(out.text(), "");
  run({"int f ( int a ) {"});
  EXPECT_EQ(t.in_func, "f");
  EXPECT_EQ(t.sp, 0);
  EXPECT_EQ(t.seg, "CODE");
  EXPECT_TRUE(t.isfuncdefined("f"));
  EXPECT_EQ(t.Hake_List.getlistcount(), 1);
  run({"}"});
  EXPECT_EQ(lines(), concat(kCodeOpen, {"public _f", "_f proc near", "        push bp",
                                        "        mov bp,sp", "@@_f$ret:", "        leave",
                                        "        ret", "_f endp", "HELLO_TEXT   ends"}));
  EXPECT_EQ(t.in_func, "");
  EXPECT_EQ(t.seg, "");
}

TEST_F(Definitions, FarFunctionAndItsParameters) {
  run({"_far none g ( lint x , char c , int i ) ;"});
  EXPECT_EQ(t.getfuncoperat("g"), "_g");
  run({"none g ( lint x , char c , int i ) {"});
  // Above BP lie the saved BP (2 bytes) and a far return address (4 bytes), so the first parameter
  // is at 6. The lint takes 4 bytes, which puts c at 10, and c fills a whole word, which puts i at
  // 12.
  EXPECT_EQ(t.getvaroperat("x"), "dword ptr [bp+6]");
  EXPECT_EQ(t.getvaroperat("c"), "word ptr [bp+10]");
  EXPECT_EQ(t.getvaroperat("i"), "word ptr [bp+12]");
  EXPECT_EQ(t.getvartype("c"), "char");
  EXPECT_EQ(t.VarList.back()._func, "g");
  // The recorded size of the char stays one byte, although its operand is a word and its place in
  // the frame is two bytes wide.
  EXPECT_EQ(t.VarList[t.VarList.size() - 2]._bytes, "1");
  run({"}"});
  EXPECT_EQ(lines(), concat(kCodeOpen, {"public _g", "_g proc far", "        push bp",
                                        "        mov bp,sp", "@@_g$ret:", "        leave",
                                        "        ret", "_g endp", "HELLO_TEXT   ends"}));
}

// A near return address is 2 bytes, so with the saved BP the first parameter is at 4. Sizes 8, 10
// and 4 then give 12, 22 and 26. No body is open here: the prototype alone already enters its
// parameters in VarList.
TEST_F(Definitions, NearParametersStartAtFourAndTakeWholeWords) {
  run({"none n ( dfloat d , lfloat e , point p , float f ) ;"});
  EXPECT_EQ(t.VarList[t.VarList.size() - 4]._operator, "qword ptr [bp+4]");
  EXPECT_EQ(t.VarList[t.VarList.size() - 3]._operator, "tbyte ptr [bp+12]");
  EXPECT_EQ(t.VarList[t.VarList.size() - 2]._operator, "dword ptr [bp+22]");
  EXPECT_EQ(t.VarList[t.VarList.size() - 1]._operator, "dword ptr [bp+26]");
  EXPECT_EQ(t.VarList[t.VarList.size() - 3]._bytes, "10");
}

// _clean drops the underscore from the public, proc and endp names, but the return label keeps it:
// "@@_h$ret:". The definition does not repeat the qualifier; it comes from the prototype.
TEST_F(Definitions, CleanFunctionKeepsItsBareLabel) {
  run({"_clean none h ( ) ;", "none h ( ) {", "}"});
  EXPECT_EQ(lines(), concat(kCodeOpen, {"public h", "h proc near", "        push bp",
                                        "        mov bp,sp", "@@_h$ret:", "        leave",
                                        "        ret", "h endp", "HELLO_TEXT   ends"}));
}

// Eight words, 16 bytes in all. AX is left out because saving it depends on the return type; a
// test that expects it adds the line itself.
const Lines kIsrPushes{"        push bx", "        push cx", "        push dx", "        push si",
                       "        push di", "        push ds", "        push ss", "        push es"};
// The exact reverse of kIsrPushes, as a stack requires. A register added to one list needs the
// mirrored place in the other.
const Lines kIsrPops{"        pop es", "        pop ss", "        pop ds", "        pop di",
                     "        pop si", "        pop dx", "        pop cx", "        pop bx"};

// A float is not returned in AX, so AX is saved too: nine words make t.sp 18. It is pushed before
// the others and therefore popped after them.
TEST_F(Definitions, InterruptFunctionSavesEveryRegister) {
  run({"_interrupt float isr ( ) ;", "float isr ( ) {"});
  EXPECT_EQ(t.sp, 18);
  run({"asm nop ;", "}"});
  Lines want = concat(kCodeOpen, {"public _isr", "_isr proc near", "        push bp",
                                  "        mov bp,sp", "        push ax"});
  want = concat(want, kIsrPushes);
  // The return label stands before the pops, so a jump to it from inside the body still restores
  // the registers.
  want = concat(want, {" nop", "@@_isr$ret:"});
  want = concat(want, kIsrPops);
  want = concat(
      want, {"        pop ax", "        leave", "        iret", "_isr endp", "HELLO_TEXT   ends"});
  EXPECT_EQ(lines(), want);
}

// Here AX carries the result, and popping an old value into it would destroy what the function
// returns. Only the eight other registers are saved, which makes t.sp 16.
TEST_F(Definitions, InterruptFunctionReturningInAxLeavesAxAlone) {
  run({"_far _interrupt int isr ( ) ;", "int isr ( ) {"});
  EXPECT_EQ(t.sp, 16);
  run({"}"});
  Lines want =
      concat(kCodeOpen, {"public _isr", "_isr proc far", "        push bp", "        mov bp,sp"});
  want = concat(want, kIsrPushes);
  want = concat(want, {"@@_isr$ret:"});
  want = concat(want, kIsrPops);
  want = concat(want, {"        leave", "        iret", "_isr endp", "HELLO_TEXT   ends"});
  EXPECT_EQ(lines(), want);
}

TEST_F(Definitions, InterruptFunctionWithLocalsPopsFromBelowTheSavedRegisters) {
  run({"_interrupt int isr ( ) ;", "int isr ( ) {"});
  // What a local declaration leaves: two more bytes below the saved registers.
  t.sp += 2;
  run({"asm sub sp , 2 ;"});
  run({"asm nop ;", "}"});
  Lines want =
      concat(kCodeOpen, {"public _isr", "_isr proc near", "        push bp", "        mov bp,sp"});
  want = concat(want, kIsrPushes);
  // At the end of the body SP is at bp-18: 16 bytes of saved registers and 2 of locals. ES was
  // pushed last and lies at bp-16, so SP has to be moved there first; otherwise each pop would
  // load the word meant for another register.
  want = concat(want, {" sub sp , 2", " nop", "@@_isr$ret:", "        lea sp,[bp-16]"});
  want = concat(want, kIsrPops);
  want = concat(want, {"        leave", "        iret", "_isr endp", "HELLO_TEXT   ends"});
  EXPECT_EQ(lines(), want);
}

// No "lea sp" is expected in spite of the 4 bytes of locals: there are no saved registers to pop,
// and "leave" reloads SP from BP, which drops the locals by itself.
TEST_F(Definitions, OrdinaryFunctionWithLocalsKeepsItsEpilogue) {
  run({"none f ( ) ;", "none f ( ) {"});
  t.sp += 4;
  run({"asm sub sp , 4 ;", "}"});
  EXPECT_EQ(lines(),
            concat(kCodeOpen, {"public _f", "_f proc near", "        push bp", "        mov bp,sp",
                               " sub sp , 4", "@@_f$ret:", "        leave", "        ret",
                               "_f endp", "HELLO_TEXT   ends"}));
}

// The epilogue is written at the body's own closing brace, after the lines of its inner
// blocks, for the function that body defines: what the interrupt function before it saved
// and reset is not carried over.
TEST_F(Definitions, EachBodyEndsWithTheEpilogueOfItsOwnFunction) {
  run({"_interrupt int isr ( ) ;", "_clean none h ( ) ;", "int isr ( ) {"});
  t.sp += 2;
  run({"asm sub sp , 2 ;", "}"});
  // The brace that closes the inner block must not write the epilogue: " int 3" still follows "
  // nop", and "@@_h$ret:" comes only with the second brace.
  run({"none h ( ) {", "if ( none ) {", "asm nop ;", "}", "asm int 3 ;", "}"});
  Lines want =
      concat(kCodeOpen, {"public _isr", "_isr proc near", "        push bp", "        mov bp,sp"});
  want = concat(want, kIsrPushes);
  want = concat(want, {" sub sp , 2", "@@_isr$ret:", "        lea sp,[bp-16]"});
  want = concat(want, kIsrPops);
  want = concat(want, {"        leave", "        iret", "_isr endp", "HELLO_TEXT   ends"});
  want = concat(want, kCodeOpen);
  want = concat(want, {"public h", "h proc near", "        push bp", "        mov bp,sp", " nop",
                       " int 3", "@@_h$ret:", "        leave", "        ret", "h endp",
                       "HELLO_TEXT   ends"});
  EXPECT_EQ(lines(), want);
  EXPECT_EQ(t.in_func, "");
  EXPECT_EQ(t.Hake_List.getlistcount(), 0);
}

// No _far is written, yet the entry gets distance 2, the value a _far prototype gets as well. An
// empty parameter list is kept as the single item "_none", not as an empty collection.
TEST_F(Definitions, StartNeedsNoPrototypeAndIsFar) {
  run({"none START ( ) {"});
  EXPECT_TRUE(t.main_decl);
  const auto& f = t.FuncList.back();
  EXPECT_EQ(f._name, "START");
  EXPECT_EQ(f._operator, "_START");
  EXPECT_EQ(f._dist, 2);
  EXPECT_EQ(f._decltype, "");
  EXPECT_EQ(f._return, "none");
  EXPECT_TRUE(f._defined);
  EXPECT_TRUE(Translator::comparecollection(f._Args, {Item_{"_none"}}));
  run({"}"});
  EXPECT_EQ(lines(), concat(kCodeOpen, {"public _START", "_START proc far", "        push bp",
                                        "        mov bp,sp", "@@_START$ret:", "        leave",
                                        "        ret", "_START endp", "HELLO_TEXT   ends"}));
}

// DATA_ opens the data segment, and the function head has to end it before it opens the code
// segment. The body is not closed here, so the expected text stops after the prologue.
TEST_F(Definitions, CodeSegmentOpensAfterTheDataSegment) {
  t.DATA_();
  run({"char START ( ) {"});
  EXPECT_EQ(lines(),
            (Lines{"", "_DATA   segment word public use16 'DATA'", "_DATA   ends", "",
                   "HELLO_TEXT   segment byte public use16 'CODE'", "assume cs:HELLO_TEXT,ds:_DATA",
                   "public _START", "_START proc far", "        push bp", "        mov bp,sp"}));
}

// The qualifiers may be written in another order than the one they are stored in: _import comes
// last here but first in the text. An imported function counts as defined although it has no body.
TEST_F(Definitions, PrototypeWithEveryQualifier) {
  run({"_far _clean _interrupt _import int q ( ) ;"});
  const auto& f = t.FuncList.back();
  EXPECT_EQ(f._operator, "q");
  EXPECT_EQ(f._dist, 2);
  EXPECT_EQ(f._decltype, "import interrupt nopax");
  EXPECT_TRUE(f._defined);
  // A repeated _import is accepted and stored once, unlike a repeated _near or _far, which is
  // error 141. Without "import" the text keeps its leading space, as in " interrupt".
  run({"_import _import _clean none r ( ) ;", "_interrupt _near lfloat s ( ) ;", "none u ( ) ;"});
  EXPECT_EQ(t.FuncList[t.FuncList.size() - 3]._decltype, "import");
  EXPECT_EQ(t.FuncList[t.FuncList.size() - 2]._decltype, " interrupt");
  EXPECT_EQ(t.FuncList[t.FuncList.size() - 1]._decltype, "");
  EXPECT_EQ(out.text(), "");
}

// The qualifier text of every combination: "import", " interrupt", " nopax" (a value
// returned in AX or EAX) in that order, as present.
TEST_F(Definitions, QualifierTextOfEveryCombination) {
  // Three marks, each present or absent, give eight cases. The third has no keyword of its own but
  // follows from the return type: point, char, lint and int add " nopax", none and float do not.
  struct Case {
    const char* prototype;
    const char* qualifiers;
    const char* ret;
  };
  const Case cases[] = {
      {"none p0 ( ) ;", "", "none"},
      {"_import none p1 ( ) ;", "import", "none"},
      {"_interrupt float p2 ( ) ;", " interrupt", "float"},
      {"_import _interrupt none p3 ( ) ;", "import interrupt", "none"},
      {"point p4 ( ) ;", " nopax", "point"},
      {"_import char p5 ( ) ;", "import nopax", "char"},
      {"_interrupt lint p6 ( ) ;", " interrupt nopax", "lint"},
      {"_import _interrupt int p7 ( ) ;", "import interrupt nopax", "int"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.prototype);
    run({c.prototype});
    EXPECT_FALSE(t.Error());
    EXPECT_EQ(t.FuncList.back()._decltype, c.qualifiers);
    // The return type as written, and imported functions count as defined.
    EXPECT_EQ(t.FuncList.back()._return, c.ret);
    // Only "import" can put an 'i' in front, because the other two words bring a leading space
    // with them.
    EXPECT_EQ(t.FuncList.back()._defined, c.qualifiers[0] == 'i');
  }
}

// A prototype keeps "TYPE NAME" for each parameter, for short and long items alike.
TEST_F(Definitions, PrototypeKeepsEachParameterAsTypeAndName) {
  // The items are 6, 15, 16 and 28 characters long, with one blank between type and name however
  // the tokens were spaced.
  run({"none f ( char c , dfloat abcdefgh , dfloat abcdefghi , lfloat a_long_parameter_name ) ;"});
  ASSERT_FALSE(t.Error());
  const std::vector<Item_> want{Item_{"char c"}, Item_{"dfloat abcdefgh"},
                                Item_{"dfloat abcdefghi"}, Item_{"lfloat a_long_parameter_name"}};
  EXPECT_TRUE(Translator::comparecollection(t.FuncList.back()._Args, want));
}

// A function's label is its name after "_", for names of every length.
TEST_F(Definitions, LabelIsTheNameAfterAnUnderscore) {
  // With the underscore added, the labels are 2, 15, 16 and 28 characters long.
  for (const std::string name : {"f", "abcdefghijklmn", "abcdefghijklmno", "a_function_with_a_long_name"}) {
    SCOPED_TRACE(name);
    // The temporary string lives until the end of this full expression, so the pointer stays valid
    // while run uses it.
    run({("none " + name + " ( ) ;").c_str()});
    ASSERT_FALSE(t.Error());
    EXPECT_EQ(t.FuncList.back()._name, name);
    EXPECT_EQ(t.FuncList.back()._operator, "_" + name);
  }
}

// The second prototype is no duplicate, although both parameters are called a. Inside the body of
// f the lookup must find the int of f, not the lint that the prototype of g entered later.
TEST_F(Definitions, DifferentFunctionsMayShareAParameterName) {
  run({"none f ( int a ) ;", "none g ( lint a ) ;", "none f ( int a ) {"});
  EXPECT_EQ(t.getvartype("a"), "int");
}

// The extra word between ")" and "{" keeps this from being a definition although it ends in a
// brace. It is refused as a general fault, before any segment or procedure line is written.
TEST_F(Definitions, HeaderThatIsNoDefinitionIsLeftUntranslated) {
  translate("int f ( ) ;");
  translate("int f ( ) x {");
  EXPECT_EQ(err.ErrorCode, 101);
  EXPECT_EQ(out.text(), "");
}

// A fresh translator for each case of a table, with two globals.
struct Session : TranslatorSession {
  // Both go straight into VarList without a declaration being translated, so nothing is written
  // and each row starts with these names taken.
  Session() {
    t.VarList.emplace_back("", "int", "gv", "_gv", "", "2");
    // A global whose name is the label a function h would get.
    t.VarList.emplace_back("", "int", "_h", "__h", "", "2");
  }
};

// In each row the last statement is the one under test, and those before it build the state it
// needs. Some names exist from the start: "c==" counts as defined and "+i" already has a
// prototype, so its row gives 110 and not 108. Among several duplicate parameters the first in the
// list is reported: for b, gv, b that is "b", since the first b is checked against the later one
// before gv is looked at.
TEST(DefinitionErrors, NumberAndMessage) {
  const struct {
    std::vector<const char*> statements;
    int number;
    const char* message;
  } rows[] = {
      {{"_near _far int f ( ) ;"}, 141, "Invalid function declaration"},
      {{"_near _near int f ( ) ;"}, 141, "Invalid function declaration"},
      {{"_far _far int f ( ) ;"}, 141, "Invalid function declaration"},
      {{"_far int f ( ) {"}, 141, "Invalid function declaration"},
      {{"_far long f ( ) ;"}, 104, "Unknow type \"long\""},
      {{"int START ( ) ;"}, 113, "Function \"START\" does not need any prototype"},
      {{"int 1f ( ) ;"}, 111, "Invalid function name \"1f\""},
      {{"int while ( ) ;"}, 111, "Invalid function name \"while\""},
      {{"int a.b ( ) ;"}, 111, "Invalid function name \"a.b\""},
      {{"int f x ( ) ;"}, 101, "General expression fault"},
      {{"int f ( int ) ;"}, 101, "General expression fault"},
      {{"int f ( int a int b ) ;"}, 101, "General expression fault"},
      {{"int f ( int a , ) ;"}, 101, "General expression fault"},
      {{"int f ( long a ) ;"}, 101, "General expression fault"},
      {{"int f ( int a-b ) ;"}, 101, "General expression fault"},
      {{"int f ( int a , int a ) ;"}, 102, "Duplicate identifier \"a\""},
      {{"int f ( int _AX ) ;"}, 102, "Duplicate identifier \"_AX\""},
      {{"int f ( int gv ) ;"}, 102, "Duplicate identifier \"gv\""},
      // The parameters are asked about in their order, each against all the others.
      {{"int f ( int a , lint b , char a ) ;"}, 102, "Duplicate identifier \"a\""},
      {{"int f ( int a , int gv ) ;"}, 102, "Duplicate identifier \"gv\""},
      {{"int f ( int b , int gv , int b ) ;"}, 102, "Duplicate identifier \"b\""},
      {{"int f ( int x , int y , float z , int y ) ;"}, 102, "Duplicate identifier \"y\""},
      {{"int f ( ) ;", "int f ( ) ;"}, 102, "Duplicate identifier \"f\""},
      {{"int f ( ) ;", "_clean int _f ( ) ;"}, 102, "Duplicate identifier \"_f\""},
      {{"int c== ( ) ;"}, 102, "Duplicate identifier \"c==\""},
      {{"int _AX ( ) ;"}, 102, "Duplicate identifier \"_AX\""},
      {{"int h ( ) ;"}, 102, "Duplicate identifier \"h\""},
      {{"int gv ( ) ;"}, 102, "Duplicate identifier \"gv\""},
      {{"int g ( int a ) {"}, 108, "Function \"g\" must have a prototype"},
      {{"_import int e ( ) ;", "int e ( ) {"}, 107, "Function \"e\" is defined as imported"},
      {{"int f ( ) ;", "lint f ( ) {"}, 110, "Function \"f\" does not mach with prototype"},
      {{"int f ( int a ) ;", "int f ( int b ) {"},
       110,
       "Function \"f\" does not mach with prototype"},
      {{"int f ( int a ) ;", "int f ( ) {"}, 110, "Function \"f\" does not mach with prototype"},
      {{"int f ( ) ;", "int f ( int a ) {"}, 110, "Function \"f\" does not mach with prototype"},
      {{"int f ( int a ) ;", "int f ( lint a ) {"},
       110,
       "Function \"f\" does not mach with prototype"},
      {{"int +i ( int a , int b ) {"}, 110, "Function \"+i\" does not mach with prototype"},
      {{"int START ( int a ) {"}, 114, "Invalid \"START\" function"},
      {{"lint START ( ) {"}, 114, "Invalid \"START\" function"},
      {{"none START ( ) {", "}", "none START ( ) {"},
       109,
       "Function \"START\" is allready defined"},
      {{"int f ( ) ;", "int f ( ) {", "}", "int f ( ) {"},
       109,
       "Function \"f\" is allready defined"},
      {{"int c== ( char __c1 , char __c2 ) {"}, 109, "Function \"c==\" is allready defined"},
      {{"none START ( ) {", "int f ( ) ;"}, 127, "\"}\" expected"},
      {{"int f ( ) ;", "none START ( ) {", "int f ( ) {"}, 127, "\"}\" expected"},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.statements.back());
    // A new Session per row keeps functions, open bodies and errors of one row out of the next.
    Session s;
    for (const char* statement : r.statements) s.statement(statement);
    EXPECT_EQ(s.err.ErrorCode, r.number);
    // The text is compared character for character, so a message reworded in the compiler has to
    // be changed in the table too.
    EXPECT_EQ(s.err.ErrorMsg, r.message);
  }
}

// A definition's list is compared with its prototype's in place: the answer and the fault
// recorded are those of reading the list into items and comparing them.
TEST(DefinitionParameters, ComparedInPlaceAsTheItemsWouldBe) {
  // The near misses matter most: "int a" is only the beginning of "int ab", and "in ta" has the
  // same letters and length with the blank elsewhere. Both must count as different.
  const struct {
    const char* header;
    std::vector<const char*> prototype;
    bool same;
    int fault;  // 0 for none
  } rows[] = {
      {"int f ( int a ) {", {"int a"}, true, 0},
      {"int f ( int a , lint b ) {", {"int a", "lint b"}, true, 0},
      {"int f ( int a , lint b ) {", {"int a", "int b"}, false, 0},
      {"int f ( int a ) {", {"int a", "int b"}, false, 0},
      {"int f ( int a , int b ) {", {"int a"}, false, 0},
      {"int f ( ) {", {"_none"}, true, 0},
      {"int f ( ) {", {"int a"}, false, 0},
      {"int f ( int a ) {", {"_none"}, false, 0},
      {"int f ( int a ) {", {"int ab"}, false, 0},
      {"int f ( int a ) {", {"in ta"}, false, 0},
      {"int f ( int a ) {", {"int b"}, false, 0},
      // A fault later in the list is recorded also after a difference.
      {"int f ( int b , long c ) {", {"int a"}, false, 101},
      {"int f ( int a , ) {", {"int a"}, false, 101},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.header);
    std::vector<Item_> prototype;
    for (const char* item : r.prototype) prototype.push_back(Item_{item});
    // Each way gets its own Session, because the fault is recorded in the session's err and would
    // otherwise mix with that of the other way.
    Session read;
    read.load(r.header);
    std::vector<Item_> args;
    // The headers all begin with "int f (", so the same start position, 3, fits every row here and
    // in parametersAre below.
    read.t.parseargs(3, args, 'b');
    // A list that could not be read is not equal to anything, whatever items were collected before
    // the fault.
    const bool readSame = !read.err.Error && Translator::comparecollection(args, prototype);
    Session inPlace;
    inPlace.load(r.header);
    const bool inPlaceSame = inPlace.t.parametersAre(3, prototype);
    EXPECT_EQ(inPlace.err.ErrorCode, r.fault);
    EXPECT_EQ(read.err.ErrorCode, r.fault);
    EXPECT_EQ(inPlace.err.ErrorMsg, read.err.ErrorMsg);
    // After a fault only the error number and message are compared; the answer itself is left
    // open.
    if (r.fault == 0) {
      EXPECT_EQ(inPlaceSame, r.same);
      EXPECT_EQ(readSame, r.same);
    }
  }
}

TEST(DefinitionCompile, EntryFunctionFrameThroughTheWholeCompile) {
  // Without its closing brace the body is still open at the end of the file.
  const CompileResult r = compileText("none START ( ) {\r\n", "HELLO.z");
  EXPECT_EQ(r.err.ErrorCode, 127);
  EXPECT_EQ(r.err.bufferline, 2);
  // The lines written before the error are still handed back: the file head and the prologue, but
  // no epilogue and no "ends".
  Lines want = headLines();
  want = concat(want, {"", "HELLO_TEXT   segment byte public use16 'CODE'",
                       "assume cs:HELLO_TEXT,ds:_DATA", "public _START", "_START proc far",
                       "        push bp", "        mov bp,sp"});
  EXPECT_EQ(asmLines(r.asmText), want);
}

}  // namespace
}  // namespace zuv::test
