// Code of the statements inside a function body: operands, calls, operations, vector
// elements, comparisons, assignments, conversions and local declarations. Each row compiles
// a fixed program with the statement added to the body and compares the lines it adds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "support.h"
#include "translator_fixture.h"

namespace zuv::test {
namespace {

// Globals, prototypes and a body with one local of each kind. The called functions are
// imported, so that the translation ends cleanly without their definitions. The locals lie at these
// depths: li 2, lc 4, ll 8, lf 12, ld 20, le 30, lp 34, lv 40 (int[3]), lcv 44 (char[3]).
const char* const kGlobals =
    "int gi ;\n"
    "char gc ;\n"
    "lint gl ;\n"
    "float gf ;\n"
    "dfloat gd ;\n"
    "lfloat ge ;\n"
    "point gp ;\n"
    "char gcv [ 4 ] ;\n"
    "float gfv [ 2 ] ;\n"
    "dfloat gdv [ 2 ] ;\n"
    "lfloat gev [ 2 ] ;\n"
    "point gpv [ 2 ] ;\n"
    "lint glv [ 2 ] ;\n"
    "const N = 5 ;\n"
    "_import none pi ( int a ) ;\n"
    "_import none pc ( char a ) ;\n"
    "_import none pl ( lint a ) ;\n"
    "_import none pf ( float a ) ;\n"
    "_import none pd ( dfloat a ) ;\n"
    "_import none pe ( lfloat a ) ;\n"
    "_import none pp ( point a ) ;\n"
    "_import none p3 ( int a , int b , int c ) ;\n"
    "_import none pce ( char a , lfloat b ) ;\n"
    "_import _far none ff ( int a ) ;\n"
    "_import int ri ( ) ;\n"
    "_import char rc ( ) ;\n"
    "_import float rf ( ) ;\n"
    "_import none nf ( ) ;\n"
    "_import _interrupt none isr ( ) ;\n"
    "none t ( ) ;\n"
    "none t ( ) {\n";

// The text ends inside the open body of t, so whoever uses it appends statements and the closing
// brace. The order of the locals fixes their depths: li takes 2 bytes, lc a whole word up to 4, ll
// four bytes up to 8, and the three chars of lcv are rounded up to 4 bytes, which ends the frame
// at 44. A declaration put in between moves each later [bp-n] in the expected lines.
const std::string kPrelude = std::string(kGlobals) +
                             "int li ;\n"
                             "char lc ;\n"
                             "lint ll ;\n"
                             "float lf ;\n"
                             "dfloat ld ;\n"
                             "lfloat le ;\n"
                             "point lp ;\n"
                             "int lv [ 3 ] ;\n"
                             "char lcv [ 3 ] ;\n";

// 31 lines of kGlobals and nine local declarations. runErrors adds 1 to find the line of its
// statement, so this number changes together with the prelude.
constexpr int kPreludeLines = 40;

// Gives the lines between the procedure's opening line and its return label, without either. When
// one of the two is not there, as after a compile without output, the result is empty instead of a
// range past the end.
std::vector<std::string> bodyOf(const std::vector<std::string>& lines) {
  const auto start = std::find(lines.begin(), lines.end(), "_t proc near");
  const auto end = std::find(lines.begin(), lines.end(), "@@_t$ret:");
  if (start == lines.end() || end == lines.end()) return {};
  return {start + 1, end};
}

// The instruction lines the statements add to the body after the prelude, without their
// indent.
std::vector<std::string> addedTo(const std::string& prelude, const std::string& statements,
                                 CompileResult* out = nullptr) {
  // The prelude alone is compiled first, to learn how many lines its own code takes. The same
  // number is then cut from the front of the longer body, which works because statements added
  // behind the prelude do not change the code before them.
  const CompileResult empty = compileText(prelude + "}\n");
  EXPECT_TRUE(empty.ok) << empty.err.ErrorCode << " " << empty.err.ErrorMsg;
  const std::vector<std::string> before = bodyOf(asmLines(empty.asmText));
  const CompileResult r = compileText(prelude + statements + "\n}\n");
  // The whole result is handed over before the checks, so a caller can look at the data lines,
  // which lie outside the body.
  if (out) *out = r;
  EXPECT_TRUE(r.ok) << "error " << r.err.ErrorCode << " at line " << r.err.bufferline << ": "
                    << r.err.ErrorMsg;
  std::vector<std::string> body = bodyOf(asmLines(r.asmText));
  // A body shorter than the baseline has no added part to cut out. It is returned as it is, so the
  // failing comparison shows what was there instead of an empty list.
  if (body.size() < before.size()) return body;
  std::vector<std::string> result;
  for (size_t i = before.size(); i < body.size(); ++i) {
    const std::string& l = body[i];
    // Exactly eight spaces are cut, and only where they are present; a label keeps its text.
    result.push_back(l.rfind("        ", 0) == 0 ? l.substr(8) : l);
  }
  return result;
}

std::vector<std::string> added(const std::string& statements, CompileResult* out = nullptr) {
  return addedTo(kPrelude, statements, out);
}

struct Row {
  const char* statement;
  std::vector<std::string> lines;
};

// Each row is compiled on its own, so each starts at depth 44 and with a fresh constant pool. That
// is where the slots in the expected lines come from: a value of 2 bytes pushed next lies at
// [bp-46], one of 4 at [bp-48], one of 8 at [bp-52] and one of 10 at [bp-54].
void runRows(const std::vector<Row>& rows) {
  for (const Row& r : rows) {
    SCOPED_TRACE(r.statement);
    EXPECT_EQ(added(r.statement), r.lines);
  }
}

// The parameter's type decides the form of the operand: 1.5 becomes a dd constant for pf and a dt
// constant for pe. A number gets a 0 in front and a negative one is written as 0-3. Ten bytes have
// no push, so room is made with sub sp and the value goes through the floating stack. For an
// address the segment is pushed before the offset, so that the offset ends up in the lower word,
// as a far pointer needs it.
TEST(Operands, EachFormPushedByTheParameterType) {
  runRows({
      {"pi ( 5 ) ;", {"push 05", "call near ptr _pi", "add sp,2"}},
      {"pi ( 0FFh ) ;", {"push 00FFh", "call near ptr _pi", "add sp,2"}},
      {"pi ( -3 ) ;", {"push 0-3", "call near ptr _pi", "add sp,2"}},
      {"p3 ( 7 , -12 , 101b ) ;",
       {"push 0101b", "push 0-12", "push 07", "call near ptr _p3", "add sp,6"}},
      {"pl ( -1 ) ;", {"push large 0-1", "call near ptr _pl", "add sp,4"}},
      {"pi ( li ) ;", {"push word ptr [bp-2]", "call near ptr _pi", "add sp,2"}},
      {"pi ( gi ) ;", {"push _gi", "call near ptr _pi", "add sp,2"}},
      {"pi ( N ) ;", {"push _N@5", "call near ptr _pi", "add sp,2"}},
      {"pi ( _SI ) ;", {"push si", "call near ptr _pi", "add sp,2"}},
      {"pc ( gc ) ;", {"push word ptr _gc", "call near ptr _pc", "add sp,2"}},
      {"pc ( lc ) ;", {"push word ptr [bp-4]", "call near ptr _pc", "add sp,2"}},
      {"pc ( \"A\" ) ;", {"push \"A\"", "call near ptr _pc", "add sp,2"}},
      {"pl ( ll ) ;", {"push dword ptr [bp-8]", "call near ptr _pl", "add sp,4"}},
      {"pl ( _EDX ) ;", {"push edx", "call near ptr _pl", "add sp,4"}},
      {"pf ( gf ) ;", {"push _gf", "call near ptr _pf", "add sp,4"}},
      {"pf ( 1.5 ) ;", {"push dword ptr _@dd1_$5", "call near ptr _pf", "add sp,4"}},
      {"pe ( 1.5 ) ;",
       {"sub sp,10", "fld tbyte ptr _@dt1_$5", "fstp tbyte ptr [bp-54]", "call near ptr _pe",
        "add sp,10"}},
      {"pe ( le ) ;",
       {"sub sp,10", "fld tbyte ptr [bp-30]", "fstp tbyte ptr [bp-54]", "call near ptr _pe",
        "add sp,10"}},
      {"pp ( gi& ) ;", {"push seg _gi", "lea ax,_gi", "push ax", "call near ptr _pp", "add sp,4"}},
      {"pp ( li& ) ;",
       {"push ss", "lea ax,word ptr [bp-2]", "push ax", "call near ptr _pp", "add sp,4"}},
      {"pp ( pi& ) ;", {"push seg _pi", "push offset _pi", "call near ptr _pp", "add sp,4"}},
      {"pp ( 0B800:0000h ) ;", {"push large 00B8000000h", "call near ptr _pp", "add sp,4"}},
      {"pp ( gp ) ;", {"push _gp", "call near ptr _pp", "add sp,4"}},
      {"pi ( lp.int ) ;",
       {"mov eax,dword ptr [bp-34]", "mov bx,ax", "shr eax,16", "mov es,ax",
        "push word ptr es:[bx]", "call near ptr _pi", "add sp,2"}},
      {"pl ( gp.lint ) ;",
       {"mov eax,_gp", "mov bx,ax", "shr eax,16", "mov es,ax", "push dword ptr es:[bx]",
        "call near ptr _pl", "add sp,4"}},
      {"pe ( gp.lfloat ) ;",
       {"sub sp,10", "mov eax,_gp", "mov bx,ax", "shr eax,16", "mov es,ax", "fld tbyte ptr es:[bx]",
        "fstp tbyte ptr [bp-54]", "call near ptr _pe", "add sp,10"}},
  });
}

// There is no push of eight bytes: a dfloat goes as two dwords, the high one first.
TEST(Operands, EightBytesArePushedAsTwoDwords) {
  // The lower dword has to end up at the lower address, and the stack grows downwards. For the
  // vector element the index is computed once, and di then serves both pushes, the first with 4
  // added.
  runRows({
      {"pd ( 1.5 ) ;",
       {"push dword ptr _@dq1_$5+4", "push dword ptr _@dq1_$5", "call near ptr _pd", "add sp,8"}},
      {"pd ( ld ) ;",
       {"push dword ptr [bp-20]+4", "push dword ptr [bp-20]", "call near ptr _pd", "add sp,8"}},
      {"pd ( gd ) ;",
       {"push dword ptr _gd+4", "push dword ptr _gd", "call near ptr _pd", "add sp,8"}},
      {"pd ( gp.dfloat ) ;",
       {"mov eax,_gp", "mov bx,ax", "shr eax,16", "mov es,ax", "push dword ptr es:[bx]+4",
        "push dword ptr es:[bx]", "call near ptr _pd", "add sp,8"}},
      {"pd ( gdv [ 1 ] ) ;",
       {"push 01", "pop bx", "mov ax,8", "mul bx", "mov di,ax", "push dword ptr _gdv+di+4",
        "push dword ptr _gdv+di", "call near ptr _pd", "add sp,8"}},
  });
}

// A byte register is no word operand: its word register is pushed, and a high byte is
// moved into the low byte of the new slot.
TEST(Operands, ByteRegistersArePushedThroughTheirWordRegister) {
  // For _BH, push bx leaves bl in the low byte of the new slot at [bp-46]; the mov then puts bh
  // over it. _AL and _DL are the low bytes of their word registers already and need no second
  // step.
  runRows({
      {"pc ( _AL ) ;", {"push ax", "call near ptr _pc", "add sp,2"}},
      {"pc ( _DL ) ;", {"push dx", "call near ptr _pc", "add sp,2"}},
      {"pc ( _BH ) ;", {"push bx", "mov byte ptr [bp-46],bh", "call near ptr _pc", "add sp,2"}},
  });
}

// A variable is pushed only for a parameter of its own type (a constant is an int); every
// other pair is refused, also between types of one size.
TEST(Operands, AVariableFitsOnlyAParameterOfItsOwnType) {
  static const char* const kVariables[][2] = {{"gi", "int"},    {"gc", "char"},   {"gl", "lint"},
                                              {"gf", "float"},  {"gd", "dfloat"}, {"ge", "lfloat"},
                                              {"gp", "point"},  {"N", "int"}};
  static const char* const kParameters[][2] = {{"pi", "int"},    {"pc", "char"},   {"pl", "lint"},
                                               {"pf", "float"},  {"pd", "dfloat"}, {"pe", "lfloat"},
                                               {"pp", "point"}};
  // Eight names against seven parameters make 56 pairs, of which eight pass: each variable with
  // its own type, and N with int. gl for pp is refused although both take four bytes, so the check
  // goes by type and not by size.
  for (const auto& [variable, vtype] : kVariables) {
    for (const auto& [function, ptype] : kParameters) {
      const std::string statement = std::string(function) + " ( " + variable + " ) ;";
      SCOPED_TRACE(statement);
      const CompileResult r = compileText(kPrelude + statement + "\n}\n");
      if (std::string(vtype) == ptype) {
        EXPECT_TRUE(r.ok) << r.err.ErrorCode << " " << r.err.ErrorMsg;
      } else {
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.err.ErrorCode, 117);
        EXPECT_EQ(r.err.ErrorMsg, "Argument mismatch");
      }
    }
  }
}

// The caller adds up what it pushed: for pce that is 10 bytes for the lfloat and 2 for the char,
// hence add sp,12. A float result that nobody uses is freed from st(0), since values left there
// would fill the eight registers of the floating stack; an unused int in ax needs no such step.
TEST(Calls, ArgumentsLastFirstAndRemovedByTheCaller) {
  runRows({
      {"p3 ( 1 , 2 , 3 ) ;", {"push 03", "push 02", "push 01", "call near ptr _p3", "add sp,6"}},
      {"pce ( gc , ge ) ;",
       {"sub sp,10", "fld _ge", "fstp tbyte ptr [bp-54]", "push word ptr _gc", "call near ptr _pce",
        "add sp,12"}},
      {"ff ( 1 ) ;", {"push 01", "call far ptr _ff", "add sp,2"}},
      {"ri ( ) ;", {"call near ptr _ri"}},
      {"rf ( ) ;", {"call near ptr _rf", "ffree st(0)"}},
      {"pi ( ri ( ) ) ;", {"call near ptr _ri", "push ax", "call near ptr _pi", "add sp,2"}},
      {"pf ( rf ( ) ) ;",
       {"call near ptr _rf", "sub sp,4", "fstp dword ptr [bp-48]", "call near ptr _pf",
        "add sp,4"}},
  });
}

TEST(Calls, StringLiteralForAPointerIsAPoolEntry) {
  // Equal literals are not merged: the second call gets its own entry, with the next number. The
  // pointer is made of ds and the offset of the entry, so the strings have to lie in the data
  // segment.
  CompileResult r;
  EXPECT_EQ(added("pp ( \"Hi\" ) ;\npp ( \"Hi\" ) ;", &r),
            (std::vector<std::string>{"push ds", "push offset _s@@__1", "call near ptr _pp",
                                      "add sp,4", "push ds", "push offset _s@@__2",
                                      "call near ptr _pp", "add sp,4"}));
  const std::vector<std::string> lines = asmLines(r.asmText);
  EXPECT_NE(std::find(lines.begin(), lines.end(), "_s@@__1 db \"Hi\",0,\"\""), lines.end());
  EXPECT_NE(std::find(lines.begin(), lines.end(), "_s@@__2 db \"Hi\",0,\"\""), lines.end());
}

// The second operand is pushed first, so pop ax yields the first one; for -, / and % a swap would
// change the result. In < li + < gi * 2 > > the inner product is the second operand, so it is
// computed and pushed before li is. Division first widens the accumulator with cwd or cdq, and the
// remainder is fetched from dx or edx.
TEST(Operations, IntegerOperandsPoppedFirstOperandFirst) {
  runRows({
      {"pi ( < li - gi > ) ;",
       {"push _gi", "push word ptr [bp-2]", "pop ax", "pop bx", "sub ax,bx", "push ax",
        "call near ptr _pi", "add sp,2"}},
      {"pi ( < li + < gi * 2 > > ) ;",
       {"push 02", "push _gi", "pop ax", "pop bx", "mul bx", "push ax", "push word ptr [bp-2]",
        "pop ax", "pop bx", "add ax,bx", "push ax", "call near ptr _pi", "add sp,2"}},
      {"pi ( < li / 3 > ) ;",
       {"push 03", "push word ptr [bp-2]", "pop ax", "pop bx", "cwd", "idiv bx", "push ax",
        "call near ptr _pi", "add sp,2"}},
      {"pi ( < li % gi > ) ;",
       {"push _gi", "push word ptr [bp-2]", "pop ax", "pop bx", "cwd", "idiv bx", "mov ax,dx",
        "push ax", "call near ptr _pi", "add sp,2"}},
      {"pl ( < ll / gl > ) ;",
       {"push _gl", "push dword ptr [bp-8]", "pop eax", "pop ebx", "cdq", "idiv ebx", "push eax",
        "call near ptr _pl", "add sp,4"}},
      {"pl ( < 5 + 7 > ) ;",
       {"push large 07", "push large 05", "pop eax", "pop ebx", "add eax,ebx", "push eax",
        "call near ptr _pl", "add sp,4"}},
      {"pl ( < ll % 2 > ) ;",
       {"push large 02", "push dword ptr [bp-8]", "pop eax", "pop ebx", "cdq", "idiv ebx",
        "mov eax,edx", "push eax", "call near ptr _pl", "add sp,4"}},
      {"pl ( < ll - gl > ) ;",
       {"push _gl", "push dword ptr [bp-8]", "pop eax", "pop ebx", "sub eax,ebx", "push eax",
        "call near ptr _pl", "add sp,4"}},
      {"pl ( < ll * gl > ) ;",
       {"push _gl", "push dword ptr [bp-8]", "pop eax", "pop ebx", "mul ebx", "push eax",
        "call near ptr _pl", "add sp,4"}},
  });
}

// The lfloat row shows the depth being followed: ge goes to [bp-54], le to [bp-64], add sp,20
// brings the depth back to 44, and the result lands at [bp-54] again as the argument. With a wrong
// count after the operation, that last slot would be off. bx is loaded from sp because 16-bit code
// cannot address memory through sp.
TEST(Operations, FloatingOperandsOnTheStackAndResultInSt0) {
  runRows({
      {"pf ( < lf - gf > ) ;",
       {"push _gf", "push dword ptr [bp-12]", "mov bx,sp", "fld dword ptr ss:[bx]",
        "fsub dword ptr ss:[bx+4]", "add sp,8", "sub sp,4", "fstp dword ptr [bp-48]",
        "call near ptr _pf", "add sp,4"}},
      {"pd ( < ld * gd > ) ;",
       {"push dword ptr _gd+4", "push dword ptr _gd", "push dword ptr [bp-20]+4",
        "push dword ptr [bp-20]", "mov bx,sp", "fld qword ptr ss:[bx]", "fmul qword ptr ss:[bx+8]",
        "add sp,16", "sub sp,8", "fstp qword ptr [bp-52]", "call near ptr _pd", "add sp,8"}},
      {"pe ( < le / ge > ) ;",
       {"sub sp,10", "fld _ge", "fstp tbyte ptr [bp-54]", "sub sp,10", "fld tbyte ptr [bp-30]",
        "fstp tbyte ptr [bp-64]", "mov bx,sp", "fld tbyte ptr ss:[bx]", "fld tbyte ptr ss:[bx+10]",
        "fdiv", "add sp,20", "sub sp,10", "fstp tbyte ptr [bp-54]", "call near ptr _pe",
        "add sp,10"}},
      {"pf ( < lf + 1.5 > ) ;",
       {"push dword ptr _@dd1_$5", "push dword ptr [bp-12]", "mov bx,sp", "fld dword ptr ss:[bx]",
        "fadd dword ptr ss:[bx+4]", "add sp,8", "sub sp,4", "fstp dword ptr [bp-48]",
        "call near ptr _pf", "add sp,4"}},
  });
}

// Every floating operation and comparison of every size: the operands are read from the
// stack ("ss:[bx]" the first, the second the size of one above it) and both are removed; a
// ten-byte pair is loaded whole and taken by the operand-less form.
TEST_F(TranslatorTest, FloatingOperationsAndComparisonsOfEverySize) {
  struct Size {
    const char* code;
    const char* keyword;
    int bytes;
  };
  static const Size kSizes[] = {{"f", "dword", 4}, {"xf", "qword", 8}, {"xxf", "tbyte", 10}};
  static const std::pair<char, const char*> kOperators[] = {
      {'+', "fadd"}, {'-', "fsub"}, {'*', "fmul"}, {'/', "fdiv"}};
  const std::string indent = "        ";
  for (const Size& z : kSizes) {
    const std::string kw = z.keyword;
    const std::string second = "ss:[bx+" + std::to_string(z.bytes) + "]";
    const std::string removal = indent + "add sp," + std::to_string(2 * z.bytes);
    const bool ten = std::string(z.code) == "xxf";
    for (const auto& [op, mnemonic] : kOperators) {
      const std::string name = std::string(1, op) + z.code;
      SCOPED_TRACE(name);
      // Pretends that both operands have been pushed already. The writer has to take the same
      // number of bytes off again, which the check for depth 0 confirms.
      t.sp = 2 * z.bytes;
      const size_t before = out.text().size();
      t.writenumriccount(name);
      std::vector<std::string> want = {indent + "mov bx,sp", indent + "fld " + kw + " ptr ss:[bx]"};
      // The form without operands computes st(1) with st(0), so the first operand is loaded first
      // and ends up in st(1). Loading them the other way round would reverse subtraction and
      // division.
      if (ten) {
        want.push_back(indent + "fld tbyte ptr " + second);
        want.push_back(indent + mnemonic);
      } else {
        want.push_back(indent + mnemonic + " " + kw + " ptr " + second);
      }
      want.push_back(removal);
      EXPECT_EQ(asmLines(out.text().substr(before)), want);
      EXPECT_EQ(t.sp, 0);
    }
    for (const char* relation : {"==", "<<", ">="}) {
      const std::string name = std::string(z.code) + relation;
      SCOPED_TRACE(name);
      t.sp = 2 * z.bytes;
      const size_t before = out.text().size();
      t.writecond(name);
      std::vector<std::string> want = {indent + "mov bx,sp"};
      // Here the order is turned round: fcompp compares st(0) with st(1), so the first operand has
      // to be loaded last to be on top.
      if (ten) {
        want.push_back(indent + "fld tbyte ptr " + second);
        want.push_back(indent + "fld tbyte ptr ss:[bx]");
        want.push_back(indent + "fcompp");
      } else {
        want.push_back(indent + "fld " + kw + " ptr ss:[bx]");
        want.push_back(indent + "fcomp " + kw + " ptr " + second);
      }
      // The stack is cleared before the status word is moved to the flags. An add sp behind sahf
      // would overwrite the flags the comparison has just delivered.
      want.push_back(removal);
      want.push_back(indent + "fstsw ax");
      want.push_back(indent + "sahf");
      EXPECT_EQ(asmLines(out.text().substr(before)), want);
      EXPECT_EQ(t.sp, 0);
    }
  }
}

// Every integer operation of both widths pops its two operands and leaves the result in
// the accumulator; a name of no operator code behind its operator character writes nothing.
TEST_F(TranslatorTest, IntegerOperationsOfBothWidthsAndNamesOfNoCode) {
  static const struct {
    const char* name;
    std::vector<std::string> lines;
  } kRows[] = {
      {"+i", {"pop ax", "pop bx", "add ax,bx"}},
      {"-i", {"pop ax", "pop bx", "sub ax,bx"}},
      {"*i", {"pop ax", "pop bx", "mul bx"}},
      {"/i", {"pop ax", "pop bx", "cwd", "idiv bx"}},
      {"%i", {"pop ax", "pop bx", "cwd", "idiv bx", "mov ax,dx"}},
      {"+xi", {"pop eax", "pop ebx", "add eax,ebx"}},
      {"-xi", {"pop eax", "pop ebx", "sub eax,ebx"}},
      {"*xi", {"pop eax", "pop ebx", "mul ebx"}},
      {"/xi", {"pop eax", "pop ebx", "cdq", "idiv ebx"}},
      {"%xi", {"pop eax", "pop ebx", "cdq", "idiv ebx", "mov eax,edx"}},
  };
  for (const auto& row : kRows) {
    SCOPED_TRACE(row.name);
    // A name of three characters is a lint operation with two operands of four bytes; one of two
    // characters is an int operation with two of two bytes.
    const int bytes = std::string(row.name).size() == 3 ? 8 : 4;
    t.sp = bytes;
    const size_t before = out.text().size();
    t.writenumriccount(row.name);
    std::vector<std::string> want;
    for (const std::string& l : row.lines) want.push_back("        " + l);
    EXPECT_EQ(asmLines(out.text().substr(before)), want);
    EXPECT_EQ(t.sp, 0);
  }
  for (const char* other : {"+", "+xxi", "+yi", "+ix", "+xfi", "+fx", "+x", "+xxxf",
                            "+xyf", "+yxf", "+iff"}) {
    SCOPED_TRACE(other);
    // Nothing written must also mean nothing taken off: the depth stays at 8 for each of these
    // names, or later slots would be addressed wrongly.
    t.sp = 8;
    const size_t before = out.text().size();
    t.writenumriccount(other);
    EXPECT_EQ(out.text().size(), before);
    EXPECT_EQ(t.sp, 8);
  }
}

// The index is pushed like an argument, popped into bx and multiplied by the element size, and the
// product goes to di. For lv [ li ] the size is 2 and element 0 lies at [bp-40], the lowest
// address of the array, so [bp-40]+di reaches the element. A char vector takes the same route with
// size 1. An index that is a call is evaluated first and arrives through ax.
TEST(Vectors, ElementsLoadedOutermostAndPushedAsArguments) {
  runRows({
      {"pi ( lv [ li ] ) ;",
       {"push word ptr [bp-2]", "pop bx", "mov ax,2", "mul bx", "mov di,ax",
        "push word ptr [bp-40]+di", "call near ptr _pi", "add sp,2"}},
      {"pc ( gcv [ 1 ] ) ;",
       {"push 01", "pop bx", "mov ax,1", "mul bx", "mov di,ax", "push word ptr _gcv+di",
        "call near ptr _pc", "add sp,2"}},
      {"pe ( gev [ 0 ] ) ;",
       {"push 00", "pop bx", "mov ax,10", "mul bx", "mov di,ax", "sub sp,10",
        "fld tbyte ptr _gev+di", "fstp tbyte ptr [bp-54]", "call near ptr _pe", "add sp,10"}},
      {"pi ( lv [ ri ( ) ] ) ;",
       {"call near ptr _ri", "push ax", "pop bx", "mov ax,2", "mul bx", "mov di,ax",
        "push word ptr [bp-40]+di", "call near ptr _pi", "add sp,2"}},
      {"gi = lv [ li ] ;",
       {"push word ptr [bp-2]", "pop bx", "mov ax,2", "mul bx", "mov di,ax",
        "mov ax,word ptr [bp-40]+di", "mov _gi,ax"}},
      {"gl = glv [ 1 ] ;",
       {"push 01", "pop bx", "mov ax,4", "mul bx", "mov di,ax", "mov eax,dword ptr _glv+di",
        "mov _gl,eax"}},
      {"gf = gfv [ 1 ] ;",
       {"push 01", "pop bx", "mov ax,4", "mul bx", "mov di,ax", "fld dword ptr _gfv+di",
        "fstp _gf"}},
      {"pl ( glv [ 1 ] ) ;",
       {"push 01", "pop bx", "mov ax,4", "mul bx", "mov di,ax", "push dword ptr _glv+di",
        "call near ptr _pl", "add sp,4"}},
      {"ge = gev [ 1 ] ;",
       {"push 01", "pop bx", "mov ax,10", "mul bx", "mov di,ax", "fld tbyte ptr _gev+di",
        "fstp _ge"}},
      {"gd = gdv [ 1 ] ;",
       {"push 01", "pop bx", "mov ax,8", "mul bx", "mov di,ax", "fld qword ptr _gdv+di",
        "fstp _gd"}},
  });
}

// The prelude fed statement by statement, for the ranges only conditions hand to the walk.
class InBody : public TranslatorTest {
 protected:
  // Each line of the prelude is one whole statement, so it can be translated by itself. Afterwards
  // the body of t is still open, with the locals in place, and a test can give the walk any range.
  // A failing line stops the setup with its own text and error.
  void SetUp() override {
    std::istringstream in(kPrelude);
    std::string line;
    while (std::getline(in, line)) {
      translate(line);
      ASSERT_FALSE(err.Error) << line << ": " << err.ErrorMsg;
    }
  }
  // The walk over the whole range; the lines it wrote, without their indent.
  std::vector<std::string> walk(const std::string& range) {
    const size_t before = lines().size();
    load(range);
    // Cleared first, so that a true value afterwards can only come from this walk.
    t.ready = false;
    t.caller(0, t.CodeIndex - 1);
    std::vector<std::string> got;
    const std::vector<std::string> all = lines();
    // Each new line is taken to carry the indent of eight characters. A shorter line would make
    // substr throw, and a label would lose its beginning.
    for (size_t i = before; i < all.size(); ++i) got.push_back(all[i].substr(8));
    return got;
  }
};

// An outermost comparison is written in place: no call, no pushed result, only flags for the code
// behind it. The relation does not show in the lines, since c== and c!= both end in cmp al,bl;
// whoever reads the flags has to act on it. For xxf>= the operands go to [bp-54] and [bp-64], and
// 20 bytes are removed afterwards.
TEST_F(InBody, OutermostComparisonLeavesTheFlagsWithoutReady) {
  const struct {
    const char* range;
    std::vector<std::string> lines;
  } rows[] = {
      {"c== ( gc , lc )",
       {"push word ptr [bp-4]", "push word ptr _gc", "pop ax", "pop bx", "cmp al,bl"}},
      {"c!= ( gc , \" A \" )",
       {"push \"A\"", "push word ptr _gc", "pop ax", "pop bx", "cmp al,bl"}},
      {"i<= ( li , gi )", {"push _gi", "push word ptr [bp-2]", "pop ax", "pop bx", "cmp ax,bx"}},
      {"xi>> ( gl , 5 )", {"push large 05", "push _gl", "pop eax", "pop ebx", "cmp eax,ebx"}},
      {"p!= ( gp , 0B800:0000h )",
       {"push large 00B8000000h", "push _gp", "pop eax", "pop ebx", "cmp eax,ebx"}},
      {"f== ( gf , lf )",
       {"push dword ptr [bp-12]", "push _gf", "mov bx,sp", "fld dword ptr ss:[bx]",
        "fcomp dword ptr ss:[bx+4]", "add sp,8", "fstsw ax", "sahf"}},
      {"xf<< ( gd , ld )",
       {"push dword ptr [bp-20]+4", "push dword ptr [bp-20]", "push dword ptr _gd+4",
        "push dword ptr _gd", "mov bx,sp", "fld qword ptr ss:[bx]", "fcomp qword ptr ss:[bx+8]",
        "add sp,16", "fstsw ax", "sahf"}},
      {"xxf>= ( ge , le )",
       {"sub sp,10", "fld tbyte ptr [bp-30]", "fstp tbyte ptr [bp-54]", "sub sp,10", "fld _ge",
        "fstp tbyte ptr [bp-64]", "mov bx,sp", "fld tbyte ptr ss:[bx+10]", "fld tbyte ptr ss:[bx]",
        "fcompp", "add sp,20", "fstsw ax", "sahf"}},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.range);
    const std::int64_t depth = t.sp;
    EXPECT_EQ(walk(r.range), r.lines);
    EXPECT_FALSE(err.Error) << err.ErrorMsg;
    // Since ready stays false, a caller can tell flags from a value that lies in a register.
    EXPECT_FALSE(t.ready);
    EXPECT_EQ(t.sp, depth);
  }
}

// The short way takes a comparison of two single operands; one of another count of
// arguments, or nested, is the walk's, and writes nothing on the short way.
TEST_F(InBody, ComparisonOfTwoOperandsOnlyTakesTheShortWay) {
  // The short way must decide before it writes. If it wrote a push and then gave up, the walk
  // would write the same operand again and the stack would no longer balance.
  const size_t before = lines().size();
  for (const char* range : {"i== ( li )", "i== ( li , gi , li )", "i== ( )",
                            "pi ( i== ( li , gi ) )"}) {
    load(range);
    EXPECT_FALSE(t.simpleOperation(0, t.CodeIndex - 1)) << range;
  }
  EXPECT_EQ(lines().size(), before);
  EXPECT_FALSE(err.Error) << err.ErrorMsg;
  load("i== ( li , gi )");
  EXPECT_TRUE(t.simpleOperation(0, t.CodeIndex - 1));
  EXPECT_EQ(lines().size(), before + 5);  // two pushes, two pops, the comparison
  EXPECT_FALSE(err.Error) << err.ErrorMsg;
}

// The result type of a nested node, read from what the parse found, is resultType's: for
// each operation type and for a function.
TEST_F(InBody, NestedResultTypeIsThatOfTheName) {
  // In each range the outer function is token 0 and its bracket token 1, so the nested name is
  // token 2, the one examined below.
  const struct {
    const char* range;
    const char* type;
  } rows[] = {
      {"pi ( +i ( li , gi ) )", "int"},        {"pl ( -xi ( ll , gl ) )", "lint"},
      {"pf ( *f ( lf , gf ) )", "float"},      {"pd ( /xf ( ld , gd ) )", "dfloat"},
      {"pe ( +xxf ( le , ge ) )", "lfloat"},   {"pi ( ri ( ) )", "int"},
      {"pf ( rf ( ) )", "float"},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.range);
    load(r.range);
    // Nodes are kept by token position, so the table needs at least one place for each token
    // before the parse fills it.
    if (static_cast<int>(t.treeNodes.size()) < t.CodeIndex) t.treeNodes.resize(t.CodeIndex);
    // The parse must end on the last token: only then is the range one complete tree and its node
    // for token 2 filled in.
    ASSERT_EQ(t.operationTreeEnd(0, t.CodeIndex - 1, 0), t.CodeIndex - 1);
    const std::string& name = t.Codeat(2);
    EXPECT_EQ(t.treeResultType(name, t.treeNodes[2]), r.type);
    EXPECT_EQ(t.treeResultType(name, t.treeNodes[2]), t.resultType(name));
  }
  EXPECT_FALSE(err.Error) << err.ErrorMsg;
}

// The same comparison as an argument needs a value, not flags. So the function _i== is called, its
// two words are removed, and the answer in ax is pushed as the int argument of pi. Unlike an
// outermost comparison, this ends with ready set.
TEST_F(InBody, ComparisonInsideAnApplicationIsCalled) {
  EXPECT_EQ(walk("pi ( i== ( li , 1 ) )"),
            (std::vector<std::string>{"push 01", "push word ptr [bp-2]", "call near ptr _i==",
                                      "add sp,4", "push ax", "call near ptr _pi", "add sp,2"}));
  EXPECT_TRUE(t.ready);
}

TEST_F(InBody, UnbalancedRangeIsAGeneralFault) {
  // The bracket check of a statement lets no such range through; a conversion without its
  // ")" still leaves the walk one "(" short.
  load("gi = conv@int ( gc");
  t.ready = false;
  // Tokens 2 to 4 are conv@int, "(" and gc: the walk meets an opening bracket and reaches the end
  // of the range without its partner.
  t.caller(2, 4);
  EXPECT_EQ(err.ErrorCode, 101);
  EXPECT_EQ(err.ErrorMsg, "General expression fault");
  EXPECT_FALSE(t.ready);
}

TEST(Values, SideBySideInOneArgumentAreRefused) {
  // Two values with no operator or comma between them: no application takes the second, so
  // its push would stay on the stack. Each is 144, and the well-formed neighbours still pass.
  const struct {
    const char* statement;
    bool ok;
  } rows[] = {
      {"gi = < li + _DS li > ;", false}, {"gi = < li li + li > ;", false},
      {"pi ( li li ) ;", false},         {"gi = p3 ( li , li li , li ) ;", false},
      {"gi = < li + li > ;", true},
      {"p3 ( li , _DS , li ) ;", true},  {"pi ( < li + li > ) ;", true},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.statement);
    const CompileResult r = compileText(kPrelude + row.statement + "\n}\n");
    EXPECT_EQ(r.ok, row.ok) << r.err.ErrorCode << " " << r.err.ErrorMsg;
    if (!row.ok) {
      EXPECT_EQ(r.err.ErrorCode, 144);
      EXPECT_EQ(r.err.ErrorMsg, "\";\" expected");
    }
  }
}

TEST_F(InBody, DeclarationInANestedBlockIsRefused) {
  // Opens one more bracket level directly, without translating a statement that would have a
  // block. Locals are accepted only at the outermost level of a body, because a declaration moves
  // the depth of the frame.
  t.Hake_List.newhake();
  translate("int x ;");
  EXPECT_EQ(err.ErrorCode, 131);
  EXPECT_EQ(err.ErrorMsg, "Illegal place for variabel declaration");
}

// The expected type comes from whoever owns the position, not from what stands there: li as the
// first operand of +i is asked for as int because of +i, although p3 encloses both. The last range
// shows it best: a and b are declared nowhere, and the answer for a is still lint, from -xi.
TEST_F(InBody, ArgumentTypesFromTheOwner) {
  load("p3 ( 1 , +i ( li , 2 ) , lv [ 0 ] )");
  EXPECT_EQ(t.getfuncargtype(2), "int");   // first argument of p3
  EXPECT_EQ(t.getfuncargtype(6), "int");   // first operand of +i
  EXPECT_EQ(t.getfuncargtype(12), "int");  // index of lv
  load("pce ( gc , ge )");
  EXPECT_EQ(t.getfuncargtype(2), "char");
  EXPECT_EQ(t.getfuncargtype(4), "lfloat");
  load("pl ( -xi ( a , b ) )");
  EXPECT_EQ(t.getfuncargtype(4), "lint");
  EXPECT_FALSE(err.Error);
}

// The comma inside f ( a , b ) belongs to the call and does not make a second index; the one
// directly between the brackets does. Empty brackets pass this check and are refused later, as an
// argument mismatch, when the index is needed.
TEST_F(InBody, VectorReferenceHoldsOneIndex) {
  load("lv [ f ( a , b ) ]");
  EXPECT_TRUE(t.checkvectorref(0));
  load("lv [ a , b ]");
  EXPECT_FALSE(t.checkvectorref(0));
  load("lv [ ]");
  EXPECT_TRUE(t.checkvectorref(0));
}

// The result is the number of bytes pushed, the closing zero included: "abc" gives 3 + 1 = 4. In
// "ab|0" the bar and the 0 stand for one zero byte, so it is 2 + 1 + 1 = 4 as well. The words are
// pushed from the end of the text to its start, which leaves it readable upwards in memory.
TEST_F(InBody, StringPushedForALocalArray) {
  const size_t before = lines().size();
  EXPECT_EQ(t.pushstring("abc"), 4);
  EXPECT_EQ(t.pushstring("ab|0"), 4);
  EXPECT_EQ(t.pushstring(""), 0);
  const std::vector<std::string> all = lines();
  EXPECT_EQ(std::vector<std::string>(all.begin() + before, all.end()),
            (std::vector<std::string>{
                "        push word ptr _s@@__1+2", "        push word ptr _s@@__1+0",
                "        push word ptr _s@@__2+2", "        push word ptr _s@@__2+0"}));
  ASSERT_EQ(t.FloatList.size(), 3u);
  EXPECT_EQ(t.FloatList[0]._operator, "\"abc\",0,\"\"");
  EXPECT_EQ(t.FloatList[1]._operator, "\"ab\",0,\"\",0,\"\"");
  // The empty text pushes nothing, yet it still takes a pool entry, so the number of the next
  // string moves on.
  EXPECT_EQ(t.FloatList[2]._name, "_s@@__3");
}

// An immediate can go straight to memory, so these rows need no register. The target decides the
// width: the char local is written as a word because its slot is one. A constant appears under its
// own symbol, _N@5, and a register is a target like a variable.
TEST(Assignments, DirectStoresOfLiteralsAndConstants) {
  runRows({
      {"li = 5 ;", {"mov word ptr [bp-2],05"}},
      {"gi = 5 ;", {"mov _gi,05"}},
      {"gl = 70000 ;", {"mov _gl,070000"}},
      {"gc = \"A\" ;", {"mov _gc,\"A\""}},
      {"lc = \"A\" ;", {"mov word ptr [bp-4],\"A\""}},
      {"gp = 0B800:0000h ;", {"mov _gp,large 00B8000000h"}},
      {"gi = N ;", {"mov _gi,_N@5"}},
      {"_AX = 5 ;", {"mov ax,05"}},
  });
}

// The processor has no move from memory to memory, so a value passes through ax, eax or st(0), by
// type. A char global takes only al, since the bytes behind it belong to others, while a char
// local takes all of ax into its word slot. An address is put together in eax: the segment is
// loaded into ax and shifted up by 16 bits, then lea fills the lower half with the offset.
TEST(Assignments, ValuesThroughTheirRegister) {
  runRows({
      {"gf = 1.5 ;", {"fld dword ptr _@dd1_$5", "fstp _gf"}},
      {"ld = 1.5 ;", {"fld qword ptr _@dq1_$5", "fstp qword ptr [bp-20]"}},
      {"ge = 1.5 ;", {"fld tbyte ptr _@dt1_$5", "fstp _ge"}},
      {"gi = li ;", {"mov ax,word ptr [bp-2]", "mov _gi,ax"}},
      {"gc = lc ;", {"mov ax,word ptr [bp-4]", "mov _gc,al"}},
      {"lc = gc ;", {"mov ax,word ptr _gc", "mov word ptr [bp-4],ax"}},
      {"gl = ll ;", {"mov eax,dword ptr [bp-8]", "mov _gl,eax"}},
      {"lp = gp ;", {"mov eax,_gp", "mov dword ptr [bp-34],eax"}},
      {"ge = le ;", {"fld tbyte ptr [bp-30]", "fstp _ge"}},
      {"gp = gi& ;", {"mov ax,seg _gi", "shl eax,16", "lea ax,_gi", "mov _gp,eax"}},
      {"lp = li& ;",
       {"mov ax,ss", "shl eax,16", "lea ax,word ptr [bp-2]", "mov dword ptr [bp-34],eax"}},
      {"gp = pi& ;", {"mov ax,seg _pi", "shl eax,16", "lea ax,_pi", "mov _gp,eax"}},
      {"gi = ri ( ) ;", {"call near ptr _ri", "mov _gi,ax"}},
      {"gf = rf ( ) ;", {"call near ptr _rf", "fstp _gf"}},
      {"gi = < li + 1 > ;",
       {"push 01", "push word ptr [bp-2]", "pop ax", "pop bx", "add ax,bx", "mov _gi,ax"}},
  });
}

// A byte register is loaded as a byte; a segment register takes no immediate.
TEST(Assignments, RegistersLoadedAndStoredInTheirOwnSize) {
  // The third row needs no detour, since al itself takes an immediate. For _DS and _ES the value
  // is put in ax first, and a segment register as a source goes the same way back.
  runRows({
      {"gc = _AH ;", {"mov al,ah", "mov _gc,al"}},
      {"_BL = gc ;", {"mov ax,word ptr _gc", "mov bl,al"}},
      {"_AL = \"A\" ;", {"mov al,\"A\""}},
      {"_DS = 5 ;", {"mov ax,05", "mov ds,ax"}},
      {"_ES = N ;", {"mov ax,_N@5", "mov es,ax"}},
      {"_DS = gi ;", {"mov ax,_gi", "mov ds,ax"}},
      {"gi = _CS ;", {"mov ax,cs", "mov _gi,ax"}},
  });
}

// Computing the index uses ax, bx and di, and mul also changes dx, so the value is kept on the
// stack meanwhile. It is popped when di holds the final offset. Longer values come back in pieces
// that follow each other upwards: a dfloat as two dwords at 0 and 4, an lfloat as a word at 0 and
// dwords at 2 and 6. With a call as the index, the value is saved before the call is made.
TEST(Assignments, VectorTargetKeepsTheValueWhileTheIndexIsComputed) {
  runRows({
      {"lv [ li ] = gi ;",
       {"mov ax,_gi", "push ax", "push word ptr [bp-2]", "pop bx", "mov ax,2", "mul bx",
        "mov di,ax", "pop ax", "mov word ptr [bp-40]+di,ax"}},
      {"lv [ ri ( ) ] = 1 ;",
       {"mov ax,01", "push ax", "call near ptr _ri", "push ax", "pop bx", "mov ax,2", "mul bx",
        "mov di,ax", "pop ax", "mov word ptr [bp-40]+di,ax"}},
      {"gcv [ 2 ] = gc ;",
       {"mov ax,word ptr _gc", "push ax", "push 02", "pop bx", "mov ax,1", "mul bx", "mov di,ax",
        "pop ax", "mov _gcv+di,al"}},
      {"lcv [ 1 ] = gc ;",
       {"mov ax,word ptr _gc", "push ax", "push 01", "pop bx", "mov ax,1", "mul bx", "mov di,ax",
        "pop ax", "mov byte ptr [bp-44]+di,al"}},
      {"gfv [ 0 ] = gf ;",
       {"fld _gf", "sub sp,4", "fstp dword ptr [bp-48]", "push 00", "pop bx", "mov ax,4", "mul bx",
        "mov di,ax", "pop eax", "mov _gfv+di,eax"}},
      {"gdv [ 1 ] = gd ;",
       {"fld _gd", "sub sp,8", "fstp qword ptr [bp-52]", "push 01", "pop bx", "mov ax,8", "mul bx",
        "mov di,ax", "pop eax", "mov dword ptr _gdv+di,eax", "pop eax",
        "mov dword ptr _gdv+di+4,eax"}},
      {"gev [ 1 ] = ge ;",
       {"fld _ge", "sub sp,10", "fstp tbyte ptr [bp-54]", "push 01", "pop bx", "mov ax,10",
        "mul bx", "mov di,ax", "pop ax", "mov word ptr _gev+di,ax", "pop eax",
        "mov dword ptr _gev+di+2,eax", "pop eax", "mov dword ptr _gev+di+6,eax"}},
      {"gpv [ 1 ] = gp ;",
       {"mov eax,_gp", "push eax", "push 01", "pop bx", "mov ax,4", "mul bx", "mov di,ax",
        "pop eax", "mov _gpv+di,eax"}},
      {"glv [ 0 ] = 7 ;",
       {"mov eax,07", "push eax", "push 00", "pop bx", "mov ax,4", "mul bx", "mov di,ax", "pop eax",
        "mov _glv+di,eax"}},
  });
}

// The value is loaded first and waits in ax, eax or st(0). Taking the pointer apart in eax, as a
// read through a pointer does, would destroy it, so the store uses ecx: the offset goes to bx, the
// upper half to es.
TEST(Assignments, StoresThroughAPointerUseEcx) {
  const std::vector<std::string> address = {"mov ecx,_gp", "mov bx,cx", "shr ecx,16", "mov es,cx"};
  // Puts one row together: the load, the four address lines, the store. The load is taken by value
  // because it is extended here.
  auto with = [&](std::vector<std::string> load, const std::string& store) {
    load.insert(load.end(), address.begin(), address.end());
    load.push_back(store);
    return load;
  };
  runRows({
      {"gp.lint = 7 ;", with({"mov eax,07"}, "mov dword ptr es:[bx],eax")},
      {"gp.char = gc ;", with({"mov ax,word ptr _gc"}, "mov byte ptr es:[bx],al")},
      {"gp.int = li ;", with({"mov ax,word ptr [bp-2]"}, "mov word ptr es:[bx],ax")},
      {"gp.float = gf ;", with({"fld _gf"}, "fstp dword ptr es:[bx]")},
      {"gp.dfloat = gd ;", with({"fld _gd"}, "fstp qword ptr es:[bx]")},
      {"gp.lfloat = ge ;", with({"fld _ge"}, "fstp tbyte ptr es:[bx]")},
      {"gp.point = lp ;", with({"mov eax,dword ptr [bp-34]"}, "mov dword ptr es:[bx],eax")},
  });
}

// Widening depends on the source: a char is extended with zeros, an int with its sign for lint and
// with zeros for point. Narrowing needs no instruction of its own, as gc = (char) gl simply stores
// al. Between integers and floating values there is no direct move on this processor, so the value
// goes through a stack slot: push ax and fild from [bp-46] one way, fistp to [bp-48] and pop eax
// the other.
TEST(Conversions, OperandsLoadedConverted) {
  runRows({
      {"gi = (int) gc ;", {"movzx eax,_gc", "mov _gi,ax"}},
      // A char local is one byte of its word slot.
      {"gi = (int) lc ;", {"movzx eax,byte ptr [bp-4]", "mov _gi,ax"}},
      {"gi = (int) _BH ;", {"movzx eax,bh", "mov _gi,ax"}},
      {"gl = (lint) li ;", {"movsx eax,word ptr [bp-2]", "mov _gl,eax"}},
      {"gc = (char) gi ;", {"movsx eax,_gi", "mov _gc,al"}},
      {"gp = (point) gi ;", {"movzx eax,_gi", "mov _gp,eax"}},
      {"gi = (int) li ;", {"mov ax,word ptr [bp-2]", "mov _gi,ax"}},
      {"gc = (char) gl ;", {"mov eax,_gl", "mov _gc,al"}},
      {"gl = (lint) gp ;", {"mov eax,_gp", "mov _gl,eax"}},
      {"gi = (int) gf ;",
       {"fld _gf", "sub sp,4", "fistp dword ptr [bp-48]", "pop eax", "mov _gi,ax"}},
      {"gf = (float) gc ;",
       {"movzx eax,_gc", "push ax", "fild word ptr [bp-46]", "pop ax", "fstp _gf"}},
      {"gf = (float) li ;",
       {"mov ax,word ptr [bp-2]", "push ax", "fild word ptr [bp-46]", "pop ax", "fstp _gf"}},
      {"gd = (dfloat) gl ;",
       {"mov eax,_gl", "push eax", "fild dword ptr [bp-48]", "pop eax", "fstp _gd"}},
      {"gd = (dfloat) gf ;", {"fld _gf", "fstp _gd"}},
      {"pf ( (float) li ) ;",
       {"mov ax,word ptr [bp-2]", "push ax", "fild word ptr [bp-46]", "pop ax", "sub sp,4",
        "fstp dword ptr [bp-48]", "call near ptr _pf", "add sp,4"}},
      {"pl ( (lint) gi ) ;", {"movsx eax,_gi", "push eax", "call near ptr _pl", "add sp,4"}},
  });
}

// The parameter lies at [bp+4], above the saved bp and the near return address of two bytes each.
// It was passed as a word, but only its low byte is the char, so the load has to say byte ptr. The
// slot of each local is reserved before its value is computed, which puts i at [bp-2] and l at
// [bp-6].
TEST(Conversions, CharParameterLoadsItsByte) {
  const CompileResult r = compileText(
      "none h ( char a ) ;\nnone h ( char a ) {\nint i = (int) a ;\nlint l = (lint) a ;\n}\n");
  ASSERT_TRUE(r.ok) << r.err.ErrorCode << " " << r.err.ErrorMsg;
  const std::vector<std::string> lines = asmLines(r.asmText);
  const std::vector<std::string> want = {
      "        sub sp,2", "        movzx eax,byte ptr [bp+4]", "        mov word ptr [bp-2],ax",
      "        sub sp,4", "        movzx eax,byte ptr [bp+4]", "        mov dword ptr [bp-6],eax"};
  // The wanted lines have to follow each other without a gap; search fails if another instruction
  // stands between them.
  EXPECT_NE(std::search(lines.begin(), lines.end(), want.begin(), want.end()), lines.end());
}

// Constants are immediates and segment registers no operand of an extension: both are
// loaded into ax first.
TEST(Conversions, ConstantsAndSegmentRegistersGoThroughAx) {
  // The last row stays short: a char needs no extension, so the constant is loaded into ax and al
  // is stored.
  runRows({
      {"gl = (lint) N ;", {"mov ax,_N@5", "movsx eax,ax", "mov _gl,eax"}},
      {"gp = (point) _DS ;", {"mov ax,ds", "movzx eax,ax", "mov _gp,eax"}},
      {"gl = (lint) _ES ;", {"mov ax,es", "movsx eax,ax", "mov _gl,eax"}},
      {"gc = (char) N ;", {"mov ax,_N@5", "mov _gc,al"}},
  });
}

// Here the operand is a result that already lies in a register, so nothing is read from a
// variable. For (int) rf ( ) the push ax only makes room: fistp overwrites the slot at [bp-46] and
// pop ax takes the integer out. A conversion to the type the value already has, such as (int) ri (
// ), adds no lines to those of the value.
TEST(Conversions, RegisterValuesConvertedInPlace) {
  runRows({
      {"gi = (int) rf ( ) ;",
       {"call near ptr _rf", "push ax", "fistp word ptr [bp-46]", "pop ax", "mov _gi,ax"}},
      {"gl = (lint) rf ( ) ;",
       {"call near ptr _rf", "push eax", "fistp dword ptr [bp-48]", "pop eax", "mov _gl,eax"}},
      {"gl = (lint) ri ( ) ;", {"call near ptr _ri", "and eax,0000FFFFh", "mov _gl,eax"}},
      {"gf = (float) rc ( ) ;",
       {"call near ptr _rc", "and eax,000000FFh", "push eax", "fild dword ptr [bp-48]", "pop eax",
        "fstp _gf"}},
      // A function named alone stands for the value its last call left in the register.
      {"gl = (lint) ri ;", {"movsx eax,ax", "mov _gl,eax"}},
      {"gi = (int) ri ;", {"mov _gi,ax"}},
      {"gi = (int) rc ( ) ;", {"call near ptr _rc", "and ax,00FFh", "mov _gi,ax"}},
      {"gl = (lint) rc ( ) ;", {"call near ptr _rc", "and eax,000000FFh", "mov _gl,eax"}},
      {"gf = (float) ri ( ) ;",
       {"call near ptr _ri", "and eax,0000FFFFh", "push eax", "fild dword ptr [bp-48]", "pop eax",
        "fstp _gf"}},
      {"gi = (int) < li + 1 > ;",
       {"push 01", "push word ptr [bp-2]", "pop ax", "pop bx", "add ax,bx", "mov _gi,ax"}},
      {"gi = (int) lv [ li ] ;",
       {"push word ptr [bp-2]", "pop bx", "mov ax,2", "mul bx", "mov di,ax",
        "mov ax,word ptr [bp-40]+di", "mov _gi,ax"}},
      {"pl ( (lint) ri ( ) ) ;",
       {"call near ptr _ri", "and eax,0000FFFFh", "push eax", "call near ptr _pl", "add sp,4"}},
  });
}

// The result goes to the register of its type, ax for the int and st(0) for the dfloat, and the
// statement then jumps to the common exit label. The jump is written even when the return is the
// last statement and the label follows at once.
TEST(Returns, ValueLeftInTheResultRegister) {
  const CompileResult r = compileText(
      "int g ( int a ) ;\ndfloat h ( ) ;\n"
      "int g ( int a ) {\nreturn a ;\n}\n"
      "dfloat h ( ) {\nreturn 1.5 ;\n}\n");
  ASSERT_TRUE(r.ok) << r.err.ErrorCode << " " << r.err.ErrorMsg;
  const std::vector<std::string> lines = asmLines(r.asmText);
  const std::vector<std::string> g = {"        mov ax,word ptr [bp+4]", "        jmp @@_g$ret",
                                      "@@_g$ret:"};
  const std::vector<std::string> h = {"        fld qword ptr _@dq1_$5", "        jmp @@_h$ret",
                                      "@@_h$ret:"};
  EXPECT_NE(std::search(lines.begin(), lines.end(), g.begin(), g.end()), lines.end());
  EXPECT_NE(std::search(lines.begin(), lines.end(), h.begin(), h.end()), lines.end());
}

// Each row declares in a fresh body (depth 0); a later store shows where a local lies.
TEST(Locals, EachShapeReservesAndInitialisesItsSlot) {
  // Without the prelude's locals the frame is empty, so the first int lies at [bp-2]. A literal
  // value is pushed, which reserves and fills the slot in one step; other values get their room
  // first and are then assigned. char s [ 5 ] is rounded up to 6 bytes, so the int behind it lies
  // at 8. Lists are pushed from the last element to the first, so that element 0 has the lowest
  // address.
  const std::string body = std::string(kGlobals);
  const struct {
    const char* statements;
    std::vector<std::string> lines;
  } rows[] = {
      {"char c ;\nint i ;\nc = \"A\" ;\ni = 1 ;",
       {"sub sp,2", "sub sp,2", "mov word ptr [bp-2],\"A\"", "mov word ptr [bp-4],01"}},
      {"char s [ 5 ] ;\nint i ;\ni = 1 ;", {"sub sp,6", "sub sp,2", "mov word ptr [bp-8],01"}},
      {"char s [ 4 ] ;", {"sub sp,4"}},
      {"int a [ N ] ;", {"sub sp,10"}},
      {"int a [ 3 ] ;\na [ 1 ] = 2 ;",
       {"sub sp,6", "mov ax,02", "push ax", "push 01", "pop bx", "mov ax,2", "mul bx", "mov di,ax",
        "pop ax", "mov word ptr [bp-6]+di,ax"}},
      {"int x = 5 ;\nx = 1 ;", {"push 05", "mov word ptr [bp-2],01"}},
      {"int x = -5 ;", {"push 0-5"}},
      {"int x = 0FFh ;", {"push 00FFh"}},
      {"lint n = 5 ;\nn = 1 ;", {"push large 05", "mov dword ptr [bp-4],01"}},
      {"char c = \"A\" ;", {"push \"A\""}},
      {"point p = 0B800:0000h ;", {"push large 00B8000000h"}},
      {"float f = 2.5 ;", {"sub sp,4", "fld dword ptr _@dd2_$5", "fstp dword ptr [bp-4]"}},
      {"dfloat d = 2.5 ;", {"sub sp,8", "fld qword ptr _@dq2_$5", "fstp qword ptr [bp-8]"}},
      {"lfloat e = 2.5 ;", {"sub sp,10", "fld tbyte ptr _@dt2_$5", "fstp tbyte ptr [bp-10]"}},
      {"int x = gi ;", {"sub sp,2", "mov ax,_gi", "mov word ptr [bp-2],ax"}},
      {"point p = gp ;", {"sub sp,4", "mov eax,_gp", "mov dword ptr [bp-4],eax"}},
      {"char c = gc ;", {"sub sp,2", "mov ax,word ptr _gc", "mov word ptr [bp-2],ax"}},
      {"int x = < gi + 1 > ;",
       {"sub sp,2", "push 01", "push _gi", "pop ax", "pop bx", "add ax,bx",
        "mov word ptr [bp-2],ax"}},
      {"lint l = (lint) gi ;", {"sub sp,4", "movsx eax,_gi", "mov dword ptr [bp-4],eax"}},
      {"char s [ ] = \"Hi\" ;\nint i ;\ni = 1 ;",
       {"push word ptr _s@@__1+2", "push word ptr _s@@__1+0", "sub sp,2",
        "mov word ptr [bp-6],01"}},
      {"int v [ ] = 1 , 2 , 3 ;\nint i ;\ni = 1 ;",
       {"push 03", "push 02", "push 01", "sub sp,2", "mov word ptr [bp-8],01"}},
      {"lint v [ ] = 1 , gl ;", {"push _gl", "push large 01"}},
      {"int x ;\nint v [ ] = 1 , x ;\nint i ;\ni = 1 ;",
       {"sub sp,2", "push word ptr [bp-2]", "push 01", "sub sp,2", "mov word ptr [bp-8],01"}},
      {"point v [ ] = 0B800:0000h , 0A000:0000h ;",
       {"push large 00A0000000h", "push large 00B8000000h"}},
      {"float v [ ] = 1.5 , 2.5 ;", {"push dword ptr _@dd2_$5", "push dword ptr _@dd1_$5"}},
      {"dfloat v [ ] = 1.5 ;", {"push dword ptr _@dq1_$5+4", "push dword ptr _@dq1_$5"}},
      {"lfloat v [ ] = 1.5 ;\nint i ;\ni = 1 ;",
       {"push dword ptr _@dt1_$5+2+4", "push dword ptr _@dt1_$5+2", "push word ptr _@dt1_$5",
        "sub sp,2", "mov word ptr [bp-12],01"}},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.statements);
    // The baseline has no locals, so the first expected line is the one that makes the first slot.
    EXPECT_EQ(addedTo(body, r.statements), r.lines);
  }
}

// Strings are pushed by words, so the data must have an even length. "Hi" with its zero takes 3
// bytes and gets one more; "abc" with its zero takes 4 and gets none.
TEST(Locals, StringArrayDataEndsWithItsZeroAndFillsTheLastWord) {
  CompileResult r;
  addedTo(kGlobals, "char s [ ] = \"Hi\" ;\nchar u [ ] = \"abc\" ;", &r);
  const std::vector<std::string> lines = asmLines(r.asmText);
  EXPECT_NE(std::find(lines.begin(), lines.end(), "_s@@__1 db \"Hi\",0,\"\",0,\"\""), lines.end());
  EXPECT_NE(std::find(lines.begin(), lines.end(), "_s@@__2 db \"abc\",0,\"\""), lines.end());
}

// The locals of f have to leave the tables when its body closes. If they stayed, the second i
// would be refused as a duplicate identifier.
TEST(Locals, TwoFunctionsMayEachHaveTheSameLocal) {
  const CompileResult r = compileText(
      "none f ( ) ;\nnone g ( ) ;\nnone f ( ) {\nint i = 1 ;\n}\nnone g ( ) {\nint i = 2 ;\n}\n");
  EXPECT_TRUE(r.ok) << r.err.ErrorCode << " " << r.err.ErrorMsg;
}

struct ErrorRow {
  const char* statement;
  int number;
  const char* message;
};

void runErrors(const std::vector<ErrorRow>& rows) {
  for (const ErrorRow& e : rows) {
    SCOPED_TRACE(e.statement);
    const CompileResult r = compileText(kPrelude + e.statement + "\n}\n");
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.err.ErrorCode, e.number);
    EXPECT_EQ(r.err.ErrorMsg, e.message);
    EXPECT_EQ(r.err.bufferline, kPreludeLines + 1);
  }
}

// Only one error is kept, the first, so each row shows which check comes earliest for its
// statement. For pi ( gi& ) that is the type of the argument, for pp ( _AX& ) the fact that a
// register has no address, and for isr ( ) the kind of function, before any argument is looked at.
TEST(Errors, ExpressionWalk) {
  runErrors({
      {"pi ( li ) pi ( li ) ;", 144, "\";\" expected"},
      {"p3 ( , 1 , 2 ) ;", 117, "Argument mismatch"},
      {"p3 ( 1 , 2 , ) ;", 117, "Argument mismatch"},
      {"pc ( 65 ) ;", 117, "Argument mismatch"},
      {"pi ( 1 , 2 ) ;", 117, "Argument mismatch"},
      {"pi ( gi& ) ;", 117, "Argument mismatch"},
      {"pi ( \"A\" ) ;", 117, "Argument mismatch"},
      {"pc ( \"AB\" ) ;", 117, "Argument mismatch"},
      {"pi ( lv [ ] ) ;", 117, "Argument mismatch"},
      {"pi ( gl ) ;", 117, "Argument mismatch"},
      {"pi ( 1.5 ) ;", 117, "Argument mismatch"},
      {"pl ( ri ( ) ) ;", 117, "Argument mismatch"},
      {"nf ( 1 ) ;", 117, "Argument mismatch"},
      {"pp ( 0B800:00G0h ) ;", 120, "Unknown symbol \"0B800:00G0h\""},
      {"pi ( ) ;", 117, "Argumant mismatch"},
      {"pi ( foo ( 1 ) ) ;", 106, "Unknown function \"foo\""},
      {"pf ( < gf % lf > ) ;", 106, "Unknown function \"%f\""},
      {"ri ( gp._none ) ;", 118, "Invalid type reference \"_none\""},
      {"pi ( lv [ 1 , 2 ] ) ;", 119, "Invalid vector reference"},
      {"pi ( _AX [ 1 ] ) ;", 119, "Invalid vector reference"},
      {"pi ( xyz ) ;", 120, "Unknown symbol \"xyz\""},
      {"pi ( xyz [ 1 ] ) ;", 120, "Unknown symbol \"xyz\""},
      {"pp ( xyz& ) ;", 120, "Unknown symbol \"xyz\""},
      {"pi ( q.int ) ;", 120, "Unknown symbol \"q\""},
      {"pi ( gi.int ) ;", 122, "Symbol \"gi\" is not a pointer"},
      {"pp ( N& ) ;", 125, "\"N\" is declared with const"},
      {"pi ( N.int ) ;", 125, "\"N\" is declared with const"},
      {"pp ( _AX& ) ;", 143, "Invalid variable reference"},
      {"isr ( ) ;", 138, "Illegal call to interrupt function \"isr\""},
      {"gi = (int) 5 ;", 145, "Illegal type convertion"},
      {"gi = (int) gp.int ;", 145, "Illegal type convertion"},
      // A conversion owner expects whatever was pushed last: a result of no type.
      {"pi ( conv@int ( gi , nf ( ) ) ) ;", 112, "Invalid function reference"},
  });
}

// The side matters: an unknown name as the value is reported as 101, the same name as the target
// as 120, both with the same text. The row gp = 0B800:00G0h has its own number, 124, while the
// same token as an argument is an unknown symbol. return 5 fails because t is declared with none.
TEST(Errors, Assignment) {
  runErrors({
      {"gi = li li ;", 101, "General expression fault"},
      {"lv [ 1 ] 2 = 3 ;", 101, "General expression fault"},
      {"gi = xyz ;", 101, "Unknown symbol \"xyz\""},
      {"xyz = 5 ;", 120, "Unknown symbol \"xyz\""},
      {"q.int = 5 ;", 120, "Unknown symbol \"q\""},
      {"gi.int = 5 ;", 122, "Symbol \"gi\" is not a pointer"},
      {"gc = 5 ;", 123, "Type mismatch"},
      {"gi = gl ;", 123, "Type mismatch"},
      {"gf = 5 ;", 123, "Type mismatch"},
      {"gi = \"A\" ;", 123, "Type mismatch"},
      {"gi = 0B800:0000h ;", 123, "Type mismatch"},
      {"gp = 0B800:00G0h ;", 124, "Invalid pointer declaration"},
      {"N = 5 ;", 125, "\"N\" is declared with const"},
      {"gi = N 1 ;", 125, "\"N\" is declared with const"},
      {"_CS = gi ;", 143, "Invalid variable reference"},
      {"gp = _AX& ;", 143, "Invalid variable reference"},
      {"_AX [ 1 ] = 5 ;", 119, "Invalid vector reference"},
      {"lv [ rf ( ) ] = 1 ;", 117, "Argument mismatch"},
      {"lv [ ] = 1 ;", 117, "Argument mismatch"},
      {"return 5 ;", 123, "Type mismatch"},
  });
}

// A size is a decimal number or a declared constant: N is accepted by the tests above, M is
// unknown, and 0Ah is looked up as a name. Registers and globals count as taken names just like
// locals. In a string for an array, a bar needs a character it can stand with; one at the end or
// before x is refused.
TEST(Errors, LocalDeclarations) {
  runErrors({
      {"int 9a ;", 115, "Invalid symbol name \"9a\""},
      {"int gi ;", 102, "Duplicate identifier \"gi\""},
      {"int _AX = 5 ;", 102, "Duplicate identifier \"_AX\""},
      {"int li ;", 102, "Duplicate identifier \"li\""},
      {"int a [ M ] ;", 120, "Unknown symbol \"M\""},
      {"int a [ 0 ] ;", 116, "Value must be bigger then 0"},
      {"int a [ 0Ah ] ;", 120, "Unknown symbol \"0Ah\""},
      {"int a [ 70000 ] ;", 121, "Invalid vector declaration"},
      {"int v [ ] = 1 , gl ;", 123, "Type mismatch"},
      {"point p = 0B800h ;", 124, "Invalid pointer declaration"},
      {"point v [ ] = 0B800h ;", 124, "Invalid pointer declaration"},
      {"int v [ ] = 1 2 ;", 101, "General expression fault"},
      {"float v [ ] = 1 ;", 101, "General expression fault"},
      {"float f = 2 ;", 123, "Type mismatch"},
      {"none x ;", 104, "Unknown type \"none\""},
      {"_far int x = 5 ;", 104, "Unknown type \"_far\""},
      {"char s [ ] = \"a|\" ;", 121, "Invalid vector declaration"},
      {"char s [ ] = \"a|x\" ;", 121, "Invalid vector declaration"},
      // A char value that is no character literal goes through the assignment.
      {"char c = gc & ;", 123, "Type mismatch"},
  });
}

// The walk reads an operation's operand type from its name; the answer is the one of the
// symbol queries, for the 22 names and for names that come close to one.
TEST(OperationNames, OperandTypeIsThatOfTheSymbolQueries) {
  static const char* const kOps[] = {"+", "-", "*", "/", "%", "=", "<", "a", ""};
  static const char* const kCodes[] = {"",   "i",  "xi",  "f",  "xf",  "xxf", "c",   "p",
                                       "I",  "ii", "xxi", "xxxf", "fx", "i ",  "x",   "xx",
                                       "xif", "fi", "yi",  "xyf", "iF", "xfi", "xxxi", "Xi"};
  int operations = 0;
  for (const char* op : kOps) {
    for (const char* code : kCodes) {
      const std::string name = std::string(op) + code;
      // The reference answer is put together from the two separate queries, and a name that is no
      // arithmetic operation stands for no type at all.
      const std::string want = Translator::isarithmetic(name) ? Translator::builtintype(name) : "";
      EXPECT_EQ(std::string(Translator::operationtype(name)), want) << name;
      operations += !want.empty();
    }
  }
  // +, -, * and / with five type codes each make 20, and % adds only i and xi. Without the count,
  // two functions that both answered with nothing would pass.
  EXPECT_EQ(operations, 22);
  EXPECT_EQ(Translator::operationtype("%xi"), "lint");
  EXPECT_EQ(Translator::operationtype("/xxf"), "lfloat");
  EXPECT_EQ(Translator::operationtype("%f"), "");
}

// The 42 comparison names, type code and relation, are numbered one to one; names next to
// them are none. The first function of each name takes two arguments of the type of its
// code, which the short way reads from the code.
TEST_F(TranslatorTest, ComparisonNamesAreNumberedOnce) {
  // Seven type codes with six relations give the 42 names.
  static const struct {
    const char* code;
    const char* type;
  } kCodes[] = {{"c", "char"},   {"i", "int"},     {"xi", "lint"}, {"f", "float"},
                {"xf", "dfloat"}, {"xxf", "lfloat"}, {"p", "point"}};
  static const char* const kRelations[] = {"==", "!=", "<<", ">>", "<=", ">="};
  std::vector<bool> seen(42, false);
  for (const auto& [code, type] : kCodes) {
    for (const char* rel : kRelations) {
      const std::string name = std::string(code) + rel;
      const int k = Translator::comparisonIndex(name);
      ASSERT_GE(k, 0) << name;
      ASSERT_LT(k, 42) << name;
      // 42 names, each numbered from 0 to 41 and none twice, leave no number unused. A table
      // indexed by this number therefore has exactly one name for each place.
      EXPECT_FALSE(seen[static_cast<size_t>(k)]) << name;
      seen[static_cast<size_t>(k)] = true;
      EXPECT_TRUE(t.iscond(name)) << name;
      const Translator::definefunc* f = t.FuncList.firstNamed(name);
      ASSERT_NE(f, nullptr) << name;
      ASSERT_EQ(f->_Args.size(), 2u) << name;
      for (const Item_& a : f->_Args) {
        // An argument's entry starts with the type and may go on with a name; what stands before
        // the first space is compared, or the whole text if there is none.
        EXPECT_EQ(a._Item.substr(0, a._Item.find(' ')), type) << name;
      }
    }
  }
  for (const char* other : {"", "==", "i=", "i=<", "i<>", "ii==", "x==", "xxxf<<", "I==", "+i",
                            "i==a", "i ==", "pp>=", "fi0", "conv@int"}) {
    EXPECT_EQ(Translator::comparisonIndex(other), -1) << other;
    EXPECT_FALSE(t.iscond(other)) << other;
  }
}

// The walk tries the number and floating forms of an operand only where maybeLiteral lets
// it: no token it refuses is a number or a floating literal. Hand-made tokens, then every
// token of up to four characters from an alphabet of the characters the two tests look at.
TEST(OperandForms, TokensRefusedByTheLiteralPrecheckAreNoLiterals) {
  struct Case {
    const char* token;
    bool maybe;
  };
  static const Case kCases[] = {
      {"5", true},      {"-3", true},  {"0FFh", true},  {"101b", true}, {"-101b", true},
      {".5", true},     {"1.5", true}, {"-1.5E3", true}, {"", true},    {"FFh", false},
      {"b", false},     {"E1.5", false}, {"h", false},  {"a1", false},  {"gi7", false},
      {"conv@int", false},
  };
  for (const Case& c : kCases) {
    // The precheck may err in one direction only. Letting through a token that is no literal, like
    // the empty one, costs a closer look; refusing a real literal would make the walk treat it as
    // a name.
    EXPECT_EQ(Translator::maybeLiteral(c.token), c.maybe) << c.token;
    if (!c.maybe) {
      EXPECT_FALSE(Translator::isnum(c.token)) << c.token;
      EXPECT_FALSE(Translator::isfloat(c.token)) << c.token;
    }
  }
  EXPECT_TRUE(Translator::isnum("0FFh"));  // a token the precheck lets through is one
  EXPECT_TRUE(Translator::isfloat(".5"));
  static const std::string kAlphabet = "01a9-.EFhbx:";
  int literals = 0;
  std::string token;
  for (int length = 1; length <= 4; ++length) {
    // Works like a counter with one digit for each character: the first place runs through the
    // alphabet, falls back to 0 and carries into the next. With 12 characters, lengths 1 to 4 give
    // 12 + 144 + 1728 + 20736 = 22620 tokens.
    std::vector<size_t> digit(length, 0);
    for (;;) {
      token.clear();
      for (size_t d : digit) token += kAlphabet[d];
      const bool literal = Translator::isnum(token) || Translator::isfloat(token);
      literals += literal;
      if (literal) {
        EXPECT_TRUE(Translator::maybeLiteral(token)) << token;
      }
      int k = 0;
      while (k < length && ++digit[k] == kAlphabet.size()) digit[k++] = 0;
      // k is the number of places that wrapped round. When all of them did, the counter is back at
      // its start and the length is finished.
      if (k == length) break;
    }
  }
  // The check inside the loop applies to literals alone, so this makes sure that the alphabet
  // really produced many of them.
  EXPECT_GT(literals, 1000);
}

// caller writes operations over single operands the short way; the lines, the error,
// `ready`, the depth and the last nested result type are those of the walk, for every
// operand form, right and wrong types, registers, literals, pointers and unknown names, and
// for nested operations. Two sessions go in step, one each way; an error is cleared after it
// is compared.
class ShortOperation : public ::testing::Test {
 protected:
  void SetUp() override {
    // Only this session is switched to the walk; the other keeps its default. It is set before the
    // prelude is fed, so the whole history of the session goes one way.
    slow.t.fastOperations = false;
    for (TranslatorSession* s : {&fast, &slow}) {
      std::istringstream in(kPrelude);
      std::string line;
      while (std::getline(in, line)) {
        s->translate(line);
        ASSERT_FALSE(s->err.Error) << line << ": " << s->err.ErrorMsg;
      }
    }
  }
  // The range through caller both ways; true when it was written without an error.
  bool sameBothWays(const std::string& range) {
    SCOPED_TRACE(range);
    std::string lines[2];
    int k = 0;
    for (TranslatorSession* s : {&fast, &slow}) {
      const size_t before = s->out.text().size();
      s->load(range);
      s->t.ready = false;
      s->t.caller(0, s->t.CodeIndex - 1);
      lines[k++] = s->out.text().substr(before);
    }
    EXPECT_EQ(lines[0], lines[1]);
    EXPECT_EQ(fast.err.Error, slow.err.Error);
    EXPECT_EQ(fast.err.ErrorCode, slow.err.ErrorCode);
    EXPECT_EQ(fast.err.ErrorMsg, slow.err.ErrorMsg);
    EXPECT_EQ(fast.t.ready, slow.t.ready);
    EXPECT_EQ(fast.t.sp, slow.t.sp);
    EXPECT_EQ(fast.t.convarg, slow.t.convarg);
    const bool clean = !fast.err.Error && fast.t.ready;
    // The first error wins, so one left in place would hide the errors of the ranges that follow.
    fast.err.clear();
    slow.err.clear();
    // Both at the same depth again, whatever an error left on the stack.
    fast.t.sp = slow.t.sp = 0;
    return clean;
  }

  // Besides operands of each type there are tokens that are no operand at all, such as a lone
  // quotation mark, an operation's name without its brackets, a pointer reference on an int and a
  // name nobody declared. These have to fail in the same way on both routes.
  static constexpr const char* kOperands[] = {
      "li",   "gi",    "lc",   "gc",      "ll",        "gl",     "lf",      "gf",    "ld",
      "gd",   "le",    "ge",   "lp",      "gp",        "N",      "_AL",     "_AH",   "_AX",
      "_EAX", "_pEAX", "_DS",  "5",       "-3",        "0FFh",   "70000",   "1.5",   ".5",
      "0:1",  "zz:1",  "12AB:0010", "gp.int", "lp.lfloat", "gi.int", "gp.x", "nothing",
      "lv",   "ri",    "conv@int",  "\"",  "&",       "+i",     "gcv"};

  TranslatorSession fast;
  TranslatorSession slow;
};

// Eight names with 42 operands in each place make 14112 ranges. %xxf is no operation, and i== is
// outermost here and leaves ready false, so neither adds to the clean count; the others have to
// reach it.
TEST_F(ShortOperation, EveryPairOfOperandsAsTheWalk) {
  int clean = 0;
  for (const char* op : {"+i", "-xi", "*f", "/xf", "%xxf", "+xxf", "%i", "i=="}) {
    for (const char* x : kOperands) {
      for (const char* y : kOperands) {
        clean += sameBothWays(std::string(op) + " ( " + x + " , " + y + " )");
      }
    }
  }
  // Many rows were written without an error: the short way did write code.
  EXPECT_GT(clean, 300);
}

// Ranges that are no complete tree: separators missing, doubled or out of place, a tree cut
// short, a bracket of the other kind. The short way leaves each to the walk.
TEST_F(ShortOperation, MalformedTreesAsTheWalk) {
  static const char* const kRanges[] = {
      "+i ( li gi )",        "+i ( li , gi",           "+i ( li , )",
      "+i ( , gi )",         "+i ( li , gi , )",       "+i ( li , , gi )",
      "+i ( +i ( li , gi ) gi )", "+i ( li , +i ( li , gi )", "+i ( li , +i ( li gi ) )",
      "+i li , gi )",        "+i ( li , gi ]",         "+i ( li ) )",
      "+i ( li , gi ) )",    "pi ( li gi )",           "p3 ( li , gi , )",
      "ri ( ,",              "+i ( li , gi ) , li",    "+i ( ( li ) , gi )",
      "+i ( li , gi ( ) )",  "+i ( li gc gi )",        "p3 ( li gi , gi , 5 )"};
  // The return value is not used, because agreement is the whole test here: the comparison inside
  // matters for the ranges that fail just as much as for the others.
  for (const char* range : kRanges) sameBothWays(range);
}

// Random trees of operations, mostly of operands of the operations' types, some not.
TEST_F(ShortOperation, NestedOperationsAsTheWalk) {
  // The row is the type, from int to lfloat, and the same number picks the row of operations
  // below. Floating types have no %, so their fifth place repeats another operation and keeps the
  // rows equally long.
  static const char* const kTyped[][3] = {
      {"li", "gi", "5"}, {"ll", "gl", "70000"}, {"lf", "gf", "1.5"},
      {"ld", "gd", ".5"}, {"le", "ge", "2.5"}};
  static const char* const kOps[][5] = {{"+i", "-i", "*i", "/i", "%i"},
                                        {"+xi", "-xi", "*xi", "/xi", "%xi"},
                                        {"+f", "-f", "*f", "/f", "+f"},
                                        {"+xf", "-xf", "*xf", "/xf", "-xf"},
                                        {"+xxf", "-xxf", "*xxf", "/xxf", "*xxf"}};
  // A fixed seed, so that a failing tree can be produced again.
  TestRandom random(20261222);
  // Builds one operation with two arguments, each a smaller tree or a single operand. A function
  // object is used because the lambda has to call itself. Depth 0 is the outermost operation and
  // nesting stops at depth 4, so a range has at most five levels.
  std::function<std::string(int, int)> tree = [&](size_t type, int depth) -> std::string {
    // Changes the type of this whole subtree, so the operation around it receives a result it did
    // not ask for and the error has to come out alike both ways.
    if (random(10) == 0) type = random(5);  // now and then an argument of another type
    std::string s = std::string(kOps[type][random(5)]) + " (";
    for (int argument = 0; argument < 2; ++argument) {
      if (depth < 4 && random(3) == 0) {
        s += " " + tree(type, depth + 1);
      } else if (random(20) == 0) {
        // About one plain operand in twenty comes from the full list, whatever its type.
        s += std::string(" ") + kOperands[random(std::size(kOperands))];
      } else {
        s += std::string(" ") + kTyped[type][random(3)];
      }
      s += argument == 0 ? " ," : " )";
    }
    return s;
  };
  int clean = 0;
  int nested = 0;
  for (int n = 0; n < 3000; ++n) {
    const std::string range = tree(random(5), 0);
    // One "(" belongs to the outermost operation; a second one means that at least one argument is
    // an operation itself.
    const bool isNested = std::count(range.begin(), range.end(), '(') > 1;
    nested += isNested;
    // The comparison stands on the left of the && on purpose of order: on the right it would be
    // skipped for the trees that are not nested.
    clean += sameBothWays(range) && isNested;
  }
  EXPECT_GT(nested, 1000);
  EXPECT_GT(clean, 300);
}

// Calls of declared functions in trees: every parameter type, results pushed as arguments,
// wrong counts and types, a function without result, an interrupt function.
TEST_F(ShortOperation, CallsAsTheWalk) {
  static const char* const kRanges[] = {
      "pi ( li )",           "pc ( lc )",           "pl ( ll )",
      "pf ( lf )",           "pd ( ld )",           "pe ( le )",
      "pp ( lp )",           "p3 ( li , gi , 5 )",  "pce ( gc , ge )",
      "ff ( li )",           "ri ( )",              "nf ( )",
      "pi ( +i ( li , gi ) )", "+i ( ri ( ) , li )", "+f ( rf ( ) , lf )",
      "pc ( rc ( ) )",       "pi ( ri ( ) )",       "p3 ( li , gi )",
      "pi ( li , gi )",      "ri ( li )",           "+i ( nf ( ) , li )",
      "pi ( nf ( ) )",       "pi ( isr ( ) )",      "isr ( )",
      "pi ( lf )",           "pf ( li )",           "p3 ( +i ( li , 5 ) , ri ( ) , -i ( gi , li ) )",
      "pce ( rc ( ) , +xxf ( le , ge ) )", "pi ( pi ( li ) )", "+i ( li , pi ( li ) )",
      "p3 ( 1 , 2 , 3 , 4 , 5 , 6 , 7 , 8 , 9 )", "pi ( nothing )", "nothing ( li )",
      "pi ( conv@int ( lc ) )", "+i ( li , fi ( gi ) )",
      // comparisons: outermost they leave the flags (and not `ready`), nested they are called
      "i== ( li , gi )", "i<< ( +i ( li , 5 ) , ri ( ) )", "xi>= ( ll , 70000 )",
      "f!= ( lf , +f ( gf , 1.5 ) )", "xxf<= ( le , ge )", "c== ( lc , gc )", "p== ( lp , gp )",
      "i== ( li )", "i== ( li , gi , li )", "i== ( lf , gi )", "pi ( i== ( li , gi ) )",
      "+i ( i== ( li , gi ) , li )"};
  int clean = 0;
  for (const char* range : kRanges) clean += sameBothWays(range);
  // The fixed ranges include many that must fail, so a low limit is enough to show that calls are
  // really written.
  EXPECT_GT(clean, 15);
  // Random calls and operations mixed.
  struct Callee {
    const char* name;
    // The numbers pick rows of kTyped: 0 int, 1 lint, 2 float, 3 char. So pce with 3 and 2 is
    // first offered a char and then a float, where it wants an lfloat, which makes its calls
    // mismatches.
    std::vector<size_t> params;  // indexes into the typed operands
  };
  static const char* const kTyped[][3] = {
      {"li", "gi", "5"}, {"ll", "gl", "70000"}, {"lf", "gf", "1.5"}, {"lc", "gc", "lc"}};
  // Rows again follow the types. No operation works on chars, so the last place holds +i, and a
  // nested operation asked for as a char brings a type error with it.
  static const char* const kOps[] = {"+i", "+xi", "+f", "+i"};
  // The prelude declares no function that returns a lint, so a variable fills that place.
  static const char* const kResults[] = {"ri ( )", "gl", "rf ( )", "rc ( )"};
  const std::vector<Callee> callees = {
      {"pi", {0}}, {"pl", {1}}, {"pf", {2}}, {"pc", {3}}, {"p3", {0, 0, 0}}, {"pce", {3, 2}}};
  TestRandom random(7);
  std::function<std::string(size_t, int)> arg = [&](size_t type, int depth) -> std::string {
    // One draw out of eight chooses the form: 0 an operation, 1 a result, 2 a call, and the rest a
    // plain operand. At depth 3 the two nesting forms are closed, and their draws end at the plain
    // operand as well.
    const uint64_t pick = random(8);
    if (depth < 3 && pick == 0) {
      return std::string(kOps[type]) + " ( " + arg(type, depth + 1) + " , " +
             arg(random(12) == 0 ? random(4) : type, depth + 1) + " )";
    }
    if (pick == 1) return kResults[type];
    if (depth < 3 && pick == 2) {
      // These functions are all declared with none, so a nested call puts something without a
      // value where one is needed.
      const Callee& c = callees[random(callees.size())];
      std::string s = std::string(c.name) + " (";
      // One nested call in ten gets a random count of 0 to 3 arguments instead of its own.
      // Arguments beyond the parameter list are built as ints, so that params is never read past
      // its end.
      const size_t n = random(10) == 0 ? random(4) : c.params.size();
      for (size_t k = 0; k < n; ++k) {
        s += (k ? " , " : " ") + arg(k < c.params.size() ? c.params[k] : 0, depth + 1);
      }
      return s + " )";
    }
    return kTyped[type][random(3)];
  };
  int calls = 0;
  for (int n = 0; n < 2000; ++n) {
    const Callee& c = callees[random(callees.size())];
    std::string range = std::string(c.name) + " (";
    // The outermost call always has the right number of arguments; errors come from what is nested
    // in it.
    for (size_t k = 0; k < c.params.size(); ++k) range += (k ? " , " : " ") + arg(c.params[k], 0);
    range += " )";
    calls += sameBothWays(range);
  }
  EXPECT_GT(calls, 300);
}

// The shapes the short way takes, and some it leaves to the walk.
TEST_F(ShortOperation, TakesOperationTreesOnly) {
  fast.load("+i ( li , gi )");
  const size_t before = fast.out.text().size();
  // Called directly, so the answer is that of the short way alone, and caller cannot fall back to
  // the walk. The range runs from the name, token 0, to the closing bracket, token 5.
  EXPECT_TRUE(fast.t.simpleOperation(0, 5));
  // The second operand is pushed first, so that the first one is popped into ax.
  EXPECT_EQ(asmLines(fast.out.text().substr(before)),
            (std::vector<std::string>{"        push _gi", "        push word ptr [bp-2]",
                                      "        pop ax", "        pop bx", "        add ax,bx"}));
  // Nested operations, calls with and without arguments and an outermost comparison are all taken.
  // The error is checked as well, since a true answer only says that the range was handled here.
  for (const char* range : {"+i ( li , +i ( gi , li ) )", "-i ( *i ( li , gi ) , 5 )",
                            "p3 ( li , +i ( gi , li ) , ri ( ) )", "nf ( )", "i== ( li , gi )"}) {
    fast.load(range);
    EXPECT_TRUE(fast.t.simpleOperation(0, fast.t.CodeIndex - 1)) << range;
    ASSERT_FALSE(fast.err.Error) << range << ": " << fast.err.ErrorMsg;
  }
  // A refusal goes by shape or by name: a comparison inside an operation, a conversion, an
  // undeclared function, a wrong number of operands for an operation, a bracket too many, or a
  // long argument list. The walk then gives the code or the error.
  for (const char* range : {"+i ( \" , \" )", "+i ( i== ( li , gi ) , li )", "fi ( li , gi )",
                            "+i ( conv@int , li )", "+i ( li , gi , li )",
                            "+i ( li , fi ( gi ) )", "+i ( li , conv@int ( gi ) )",
                            "+i ( li , gi ) )", "+i ( li )",
                            "p3 ( 1 , 2 , 3 , 4 , 5 , 6 , 7 , 8 , 9 )"}) {
    fast.load(range);
    EXPECT_FALSE(fast.t.simpleOperation(0, fast.t.CodeIndex - 1)) << range;
  }
  fast.load("conv@lint ( +i ( li , gi ) )");  // the result is converted: the walk's
  // Tokens 2 to 7 are a complete operation by themselves and would be taken. The answer is false
  // because of what stands before the range: the conversion around it still has to work on the
  // result.
  EXPECT_FALSE(fast.t.simpleOperation(2, 7));
  // Deeper trees than the short way takes go to the walk.
  std::string deep = "li";
  // Each round wraps the text in one more operation as its first operand, 40 levels in the end.
  // The check through caller then shows that the fallback gives the same lines as the walk alone.
  for (int d = 0; d < 40; ++d) deep = "+i ( " + deep + " , gi )";
  fast.load(deep);
  EXPECT_FALSE(fast.t.simpleOperation(0, fast.t.CodeIndex - 1));
  EXPECT_TRUE(sameBothWays(deep));
}

// An assignment asks the tables about its value's name once (valueName); the answers are
// those of isfunc_eo and getfuncreturn, for functions, built-in operations and conversions,
// names that are also variables, names close to those, and names of nothing.
TEST_F(TranslatorTest, ValueNameAnswersAsTheSeparateQueries) {
  // Three functions, one of them without a result, and one variable. gf makes sure that a declared
  // name is not taken for a function just because it is known.
  for (const char* s : {"int fi ( int a ) ;", "lint fl ( ) ;", "none fv ( char c ) ;",
                        "float gf ;"}) {
    translate(s);
    ASSERT_FALSE(t.Error()) << s << ": " << err.ErrorMsg;
  }
  static const char* const kNames[] = {
      "fi",  "fl",       "fv",         "gf",       "+i",  "-xi",  "*f",    "/xxf", "%i",
      "%f",  "+",        "conv@int",   "conv@lfloat", "conv@", "conv@x", "i==", "xf<=",
      "f",   "fi ",      "nothing",    "",         "LIMIT", "gi0",  "_none"};
  int functions = 0;
  for (const char* text : kNames) {
    const std::string name = text;
    const Translator::ValueName n = t.valueName(name);
    EXPECT_EQ(n.func, t.FuncList.firstNamed(name)) << name;
    EXPECT_EQ(n.isfunc, t.isfunc_eo(name)) << name;
    if (n.isfunc && !t.isvar(name)) {
      EXPECT_EQ(std::string(n.yields), t.getfuncreturn(name)) << name;
    }
    functions += n.isfunc;
  }
  // The twelve are fi, fl and fv, five operations, two conversions and two comparisons. Names such
  // as %f, conv@x and "fi " with a space come close and must not count.
  EXPECT_EQ(functions, 12);
  // The first-character test lets every built-in name through: the 22 operations and the
  // seven conversions.
  int builtins = 0;
  for (const char* op : {"+", "-", "*", "/", "%"}) {
    for (const char* code : {"i", "xi", "f", "xf", "xxf"}) {
      const std::string name = std::string(op) + code;
      // %f, %xf and %xxf are no operations and are passed over here, which leaves 22 of the 25
      // combinations.
      if (Translator::builtintype(name).empty()) continue;
      EXPECT_TRUE(Translator::maybeBuiltin(name)) << name;
      ++builtins;
    }
  }
  for (const char* type : {"char", "int", "lint", "float", "dfloat", "lfloat", "point"}) {
    const std::string name = std::string("conv@") + type;
    ASSERT_FALSE(Translator::builtintype(name).empty()) << name;
    EXPECT_TRUE(Translator::maybeBuiltin(name)) << name;
    ++builtins;
  }
  // 22 operations and seven conversions. The count guards the loops themselves, which would prove
  // nothing if builtintype answered with nothing for every name.
  EXPECT_EQ(builtins, 29);
  // The first-character test of conversions gives isconv's answer.
  for (const char* name : {"conv@int", "conv@point", "conv@", "conv@x", "conv", "cint", "xconv@int",
                           "+i", "", "c", "Conv@int"}) {
    // A test of the first character alone may let other names through, but here it has to agree in
    // full: "c" and "cint" begin like a conversion and are still none.
    EXPECT_EQ(Translator::maybeconv(name), Translator::isconv(name)) << name;
  }
  EXPECT_TRUE(Translator::maybeconv("conv@lfloat"));
  for (const char* name : {"fi", "gf", "", "LIMIT", "i==", "xconv@int", "_s"}) {
    // i== is refused too: comparisons are entries of the function table and are found there, not
    // among the built-in names.
    EXPECT_FALSE(Translator::maybeBuiltin(name)) << name;
  }
  // The type of an application's result: that of getfuncreturn for every name.
  for (const char* text : kNames) {
    EXPECT_EQ(t.resultType(text), t.getfuncreturn(text)) << text;
  }
  for (const char* op : {"+", "-", "*", "/", "%", "="}) {
    for (const char* code : {"i", "xi", "f", "xf", "xxf", "c", "", "ii"}) {
      const std::string name = std::string(op) + code;
      EXPECT_EQ(t.resultType(name), t.getfuncreturn(name)) << name;
    }
  }
  EXPECT_EQ(t.resultType("/xxf"), "lfloat");
  EXPECT_EQ(t.valueName("fl").yields, "lint");
  EXPECT_FALSE(t.valueName("gf").isfunc);
  EXPECT_EQ(t.valueName("-xi").yields, "lint");
  EXPECT_EQ(t.valueName("conv@char").yields, "char");
}

// The sizes of the seven types on the stack and in a vector, and none for the names close
// to them (one character more, less or changed): the table is entered by length.
TEST(TypeSizes, SevenTypesAndNoOther) {
  // A char is the one type whose two sizes differ: it takes a word on the stack and one byte in a
  // vector. Names that are no type have size 0 in both, which a caller can use as the sign for an
  // unknown type.
  struct Case {
    const char* type;
    int stack;
    int element;
  };
  static const Case kCases[] = {
      {"char", 2, 1},   {"int", 2, 2},    {"lint", 4, 4},   {"float", 4, 4},
      {"dfloat", 8, 8}, {"lfloat", 10, 10}, {"point", 4, 4}, {"", 0, 0},
      {"in", 0, 0},     {"ints", 0, 0},   {"Int", 0, 0},    {"cint", 0, 0},
      {"lchar", 0, 0},  {"pint", 0, 0},   {"flot", 0, 0},   {"floats", 0, 0},
      {"poinx", 0, 0},  {"fpoint", 0, 0}, {"xfloat", 0, 0}, {"lfloa", 0, 0},
      {"dfloatt", 0, 0}, {"_none", 0, 0}, {"none", 0, 0},   {"lintx", 0, 0},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(Translator::stackbytes(c.type), c.stack) << c.type;
    EXPECT_EQ(Translator::elementbytes(c.type), c.element) << c.type;
    // The inline comparison of type texts is the comparison of the texts.
    for (const Case& d : kCases) {
      // Each text is compared with all 24, itself included, so both answers are tested, also for
      // pairs of equal length such as lint and cint.
      EXPECT_EQ(Translator::sameType(c.type, d.type), std::string(c.type) == d.type)
          << c.type << " " << d.type;
    }
  }
  // The data directives of the constants of the three floating types, and none for others.
  for (const Case& c : kCases) {
    // The pointer is null for a type without a floating constant, so it is checked before it is
    // followed.
    const std::string* d = Translator::floatdirective(c.type);
    const std::string type = c.type;
    const char* want = type == "float"    ? "dd"
                       : type == "dfloat" ? "dq"
                       : type == "lfloat" ? "dt"
                                          : nullptr;
    if (want) {
      ASSERT_NE(d, nullptr) << type;
      EXPECT_EQ(*d, want) << type;
    } else {
      EXPECT_EQ(d, nullptr) << type;
    }
  }
  // These are longer than any type name and differ in the last letter only, so a comparison that
  // looks at the beginning or at the length alone would fail here.
  EXPECT_TRUE(Translator::sameType("a long text of no type", "a long text of no type"));
  EXPECT_FALSE(Translator::sameType("a long text of no type", "a long text of no typo"));
}

// A call removes its arguments with the byte count argbytes computes from the function's
// entry: the count of funcargbytes, for every type, an empty list and a char (a word inside a
// function, one byte outside).
TEST_F(TranslatorTest, CallArgumentBytesAreThoseOfTheFunctionTable) {
  static const char* const kPrototypes[] = {
      "none a0 ( ) ;",
      "int a1 ( char c ) ;",
      "int a2 ( int i , lint l ) ;",
      "none a3 ( float f , dfloat d , lfloat e , point p ) ;",
      "none a4 ( char c , char d , int i ) ;",
      "lfloat a5 ( lfloat x , lfloat y ) ;",
  };
  std::vector<std::string> names;
  for (const char* p : kPrototypes) {
    load(p);
    t.Define_Func();
    ASSERT_FALSE(t.Error()) << p << ": " << err.ErrorMsg;
    // Token 0 of a prototype is the return type and token 1 the name.
    names.push_back(t.Codeat(1));
  }
  // The two extra names cover an entry that was not declared by this test and a name that is in no
  // table, for which the count is 0.
  names.push_back("i==");  // a predefined comparison
  names.push_back("nothing");
  // Outside a function a char counts one byte, so a4 gives 1 + 1 + 2 = 4; inside it takes a word
  // and gives 2 + 2 + 2 = 6. a3 has no char and is 4 + 8 + 10 + 4 = 26 both ways.
  static const long kOutside[] = {0, 1, 6, 26, 4, 20, 4, 0};
  static const long kInside[] = {0, 2, 6, 26, 6, 20, 4, 0};
  for (const std::string& scope : {std::string(), std::string("START")}) {
    // An empty name means that no function is open. The count depends on this state, so it is set
    // before either way of counting is asked.
    t.in_func = scope;
    for (size_t k = 0; k < names.size(); ++k) {
      const long want = scope.empty() ? kOutside[k] : kInside[k];
      EXPECT_EQ(t.argbytes(t.FuncList.firstNamed(names[k])), want) << names[k] << " " << scope;
      EXPECT_EQ(t.argbytes(t.FuncList.firstNamed(names[k])), t.funcargbytes(names[k]))
          << names[k] << " " << scope;
    }
  }
}

// The digits of the numbers the writers put into lines: those made in place (below a
// thousand) and those of the library's conversion are the decimal text of the number.
TEST(DecimalText, EveryNumberAsItsDecimalText) {
  // The range passes the change at a thousand on both sides of zero, along with each change in the
  // number of digits up to five. The first difference ends the test, which avoids thousands of
  // equal reports.
  for (std::int64_t v = -1100; v <= 12000; ++v) {
    ASSERT_EQ(Translator::Decimal(v).view(), std::to_string(v)) << v;
  }
  // The smallest value has no positive counterpart in 64 bits, so code that just turns the sign
  // round would fail on it.
  for (std::int64_t v : {std::int64_t{999999}, std::int64_t{1} << 40, INT64_MAX, INT64_MIN}) {
    EXPECT_EQ(Translator::Decimal(v).view(), std::to_string(v)) << v;
  }
  EXPECT_EQ(Translator::Decimal(0).view(), "0");
  EXPECT_EQ(Translator::Decimal(10).view(), "10");
  EXPECT_EQ(Translator::Decimal(100).view(), "100");
}

}  // namespace
}  // namespace zuv::test
