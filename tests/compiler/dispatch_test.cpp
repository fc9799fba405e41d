// The dispatchers and the directives they translate: increments, string data, the file names
// of use and link, and the state the directives leave behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "compiler/translator.h"
#include "support.h"

namespace zuv::test {
namespace {

// A translator without a source file, writing into memory.
struct BareTranslator {
  BareTranslator() : files(err, "/nonexistent"), t(Settings{}, err, progress, files, out, "T") {
    out.openString();
  }
  ErrorState err;
  FakeProgress progress;
  File_List files;
  AsmWriter out;
  Translator t;
};

// A block's lines, to compare as a whole.
std::vector<std::string> linesOf(const hake& block) {
  return {block.lines().begin(), block.lines().end()};
}

// Fed one statement at a time.
class Statements : public ::testing::Test, protected BareTranslator {
 protected:

  // Tokenizes by blanks, rewrites as a translation step does, and dispatches.
  void run(const std::string& statement) {
    t.clearCode();
    std::istringstream in(statement);
    std::string token;
    while (in >> token) t.addCode(token);
    t.CodeIndex = static_cast<int>(t.Code.size());
    t.checkexpression();
    if (!err.Error) t.SetCodeFlags();
    if (!err.Error) t.MainLeader();
  }
  std::vector<std::string> lines() { return asmLines(out.text()); }
};

// Where two forms could take a statement, the earlier one does; the forms marked "in code"
// or "outside code" take it only there.
TEST(FormOrder, EarlierFormsWin) {
  struct Row {
    bool inCode;
    int ifDef;
    const char* statement;
    std::vector<std::string> lines;  // written by the statement
    int error;
  };
  const Row rows[] = {
      {false, 1, "? else ;", {}, 0},                       // seen while skipping
      {false, 1, "? endif ;", {}, 0},
      {false, 1, "const A ;", {}, 0},                      // skipped before it declares
      {false, 1, "asm nop ;", {}, 0},                      // skipped before the asm forms
      {false, 1, "x = ( ;", {}, 0},                        // skipped before anything else
      {true, 1, "}", {}, 0},                               // skipped before every form
      {true, 1, "if ( x = = 1 ) {", {}, 0},                // of its first token
      {true, 1, "( x = = 1 ) {", {}, 0},
      {true, 1, "while ( x = = 1 ) {", {}, 0},
      {true, 1, "for ( x = 0 , x < < 2 , + = x ) {", {}, 0},
      {true, 1, "return ;", {}, 0},
      {true, 1, "label L ;", {}, 0},
      {true, 1, "break ;", {}, 0},
      {true, 1, "! STACK = 2 ;", {}, 0},
      {true, 1, "? ifdef A ;", {}, 0},
      {true, 0, "const A ;", {"        _A@1 equ 1"}, 0},    // indented in a body
      {false, 0, "const A ;", {"_A@1 equ 1"}, 0},
      {true, 0, "! STACK = 2 ;", {}, 0},                   // anywhere, not an assignment
      {true, 0, "use defs ;", {}, 101},                    // outside code only
      {true, 0, "link io ;", {}, 101},
      {true, 0, "}", {"L:"}, 0},                           // the top block's text
      {false, 0, "}", {}, 101},                            // no block end outside a body
      {true, 0, "label L ;", {"L:"}, 0},
      {false, 0, "label L ;", {}, 101},
      {false, 0, "jump L ;", {}, 101},
      {false, 0, "break ;", {}, 101},
      {true, 0, "if x ;", {}, 128},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.statement);
    BareTranslator b;
    Translator& t = b.t;
    t.if_def = r.ifDef;
    if (r.inCode) {
      t.TEXT_();
      t.in_func = "f";
      t.Hake_List.newhake();
      t.Hake_List.inserthaketext("L:");
    }
    const size_t before = asmLines(b.out.text()).size();
    std::istringstream in(r.statement);
    std::string token;
    while (in >> token) t.addCode(token);
    t.CodeIndex = static_cast<int>(t.Code.size());
    if (r.ifDef == 0) t.SetCodeFlags();
    t.MainLeader();
    EXPECT_EQ(b.err.ErrorCode, r.error) << b.err.ErrorMsg;
    std::vector<std::string> lines = asmLines(b.out.text());
    lines.erase(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(before));
    EXPECT_EQ(lines, r.lines);
    if (r.ifDef == 1 && r.error == 0) {
      EXPECT_FALSE(t.isvar("A"));
    }
    if (r.ifDef == 1 && r.inCode) {
      // A skipped statement opens, closes and changes nothing.
      EXPECT_EQ(t.if_def, 1);
      EXPECT_EQ(t.Hake_List.getlistcount(), 1);
      EXPECT_EQ(t.break_list.getlistcount(), 0);
      EXPECT_EQ(t.if_list.getlistcount(), 0);
      EXPECT_TRUE(t.ready);
    }
  }
}

// A form's keyword is the whole first token, letter for letter: a longer, shorter or
// differently written first token is no statement form and reaches the general
// statements, which translate none of these (error 101).
TEST(FormOrder, KeywordsAreWholeFirstTokens) {
  struct Row {
    bool inCode;
    const char* statement;
    std::vector<std::string> lines;  // written by the statement
    int error;
  };
  const Row rows[] = {
      {true, "label L ;", {"L:"}, 0},     {true, "labels L ;", {}, 101},
      {true, "Label L ;", {}, 101},       {true, "labe L ;", {}, 101},
      {true, "jump K ;", {"        jmp K"}, 0},
      {true, "jumps K ;", {}, 101},       {true, "break ;", {"        jmp X"}, 0},
      {true, "Break ;", {}, 101},         {true, "breaks ;", {}, 101},
      {true, "continue ;", {"        jmp C"}, 0},
      {true, "continu ;", {}, 101},       {true, "returns ;", {}, 101},
      {true, "Return ;", {}, 101},       {true, "asm nop ;", {" nop"}, 0},
      {true, "asmx nop ;", {}, 101},      {true, "as nop ;", {}, 101},
      {true, "}}", {}, 101},              {true, "? elsee ;", {}, 101},
      {true, "?? else ;", {}, 101},       {true, "consts A ;", {}, 101},
      {true, "whiles ;", {}, 101},        {true, "fo ;", {}, 101},
      {true, "forr ;", {}, 101},          {true, "dowhil ;", {}, 101},
      {true, "iff ;", {}, 101},           {true, "i ;", {}, 101},
      {false, "uses defs ;", {}, 101},    {false, "links io ;", {}, 101},
      {false, "includes \" x \" ;", {}, 101},
      {false, "link io ;", {"includelib io.lib"}, 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.statement);
    BareTranslator b;
    Translator& t = b.t;
    if (r.inCode) {
      t.TEXT_();
      t.in_func = "f";
      t.Hake_List.newhake();
      t.break_list.newhake();
      t.break_list.inserthaketext("        jmp X");
      t.continue_list.newhake();
      t.continue_list.inserthaketext("        jmp C");
      t.addCode("label");
      t.addCode("K");
      t.addCode(";");
      t.CodeIndex = 3;
      t.MainLeader();
      ASSERT_FALSE(b.err.Error) << b.err.ErrorMsg;
      t.clearCode();
    }
    const size_t before = asmLines(b.out.text()).size();
    std::istringstream in(r.statement);
    std::string token;
    while (in >> token) t.addCode(token);
    t.CodeIndex = static_cast<int>(t.Code.size());
    t.SetCodeFlags();
    t.MainLeader();
    EXPECT_EQ(b.err.ErrorCode, r.error) << b.err.ErrorMsg;
    std::vector<std::string> lines = asmLines(b.out.text());
    lines.erase(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(before));
    EXPECT_EQ(lines, r.lines);
  }
}

TEST_F(Statements, StackAndCodesegSetTheirState) {
  run("! STACK = 8192 ;");
  EXPECT_EQ(t.stack_seg, "8192");
  run("! CODESEG = MAIN ;");
  EXPECT_EQ(t.TEXT_seg, "MAIN");
  EXPECT_FALSE(err.Error) << err.ErrorMsg;
  EXPECT_TRUE(lines().empty());
}

TEST_F(Statements, StackSizeMustBeAnIntegerLiteral) {
  run("! STACK = 1.5 ;");
  EXPECT_EQ(err.ErrorCode, 101);
  EXPECT_EQ(t.stack_seg, "4096");
}

TEST_F(Statements, ConditionalStateFollowsTheTable) {
  struct Row {
    const char* statement;
    int ifDefAfter;
  };
  // DEBUG is declared first; each row starts from the state the previous one left.
  const Row rows[] = {
      {"const DEBUG ;", 0},      {"? ifdef DEBUG ;", 0},    {"? ifndef DEBUG ;", 1},
      {"? ifdef DEBUG ;", 1},    {"? else ;", 0},           {"? ifdef NOPE ;", 1},
      {"const NOPE ;", 1},       {"? endif ;", 0},          {"? ifndef NOPE ;", 0},
      {"? else ;", 1},           {"? else ;", 0},           {"? ifndef OTHER ;", 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.statement);
    run(r.statement);
    EXPECT_FALSE(err.Error) << err.ErrorMsg;
    EXPECT_EQ(t.if_def, r.ifDefAfter);
  }
  // NOPE was skipped, so it was never declared.
  EXPECT_FALSE(t.isvar("NOPE"));
}

TEST_F(Statements, IfChainKeepsItsEndLabelOnTwoStacks) {
  t.seg = "CODE";
  t.in_func = "f";
  t.Hake_List.newhake();
  run("if {");
  ASSERT_FALSE(err.Error) << err.ErrorMsg;
  ASSERT_EQ(t.Hake_List.getlistcount(), 2);
  EXPECT_EQ(linesOf(t.Hake_List.blocks().back()), (std::vector<std::string>{"@@__1:", "if-end"}));
  ASSERT_EQ(t.if_list.getlistcount(), 1);
  EXPECT_EQ(linesOf(t.if_list.blocks().back()), (std::vector<std::string>{"        jmp @@__1"}));
  run("}");
  EXPECT_EQ(t.Hake_List.getlistcount(), 1);
  EXPECT_EQ(t.if_list.getlistcount(), 0);
  EXPECT_EQ(lines(), (std::vector<std::string>{"@@__1:"}));
}

// A block pushed where one was removed starts empty, and the blocks below keep their lines.
TEST(BlockStack, ANewBlockStartsEmptyWhereAnOldOneWasRemoved) {
  hakeList list;
  list.newhake();
  list.inserthaketext("outer");
  list.newhake();
  list.inserthaketext("inner 1");
  list.inserthaketext(std::string("inner 2"));
  list.deletelasthake();
  ASSERT_EQ(list.getlistcount(), 1);
  list.newhake();
  list.inserthaketext("next");
  ASSERT_EQ(list.getlistcount(), 2);
  EXPECT_EQ(linesOf(list.blocks()[0]), (std::vector<std::string>{"outer"}));
  EXPECT_EQ(linesOf(list.blocks()[1]), (std::vector<std::string>{"next"}));
  list.deletelasthake();
  list.deletelasthake();
  list.deletelasthake();  // nothing left: no effect
  EXPECT_EQ(list.getlistcount(), 0);
  list.inserthaketext("lost");  // no block: dropped
  list.newhake();
  EXPECT_TRUE(list.blocks().back().lines().empty());
}

// Lines handed over as strings, into new strings and into those of removed lines, longer or
// shorter than the old text, and blocks deeper than any before: each holds its own text.
TEST(BlockStack, LinesHandedOverHoldTheirText) {
  hakeList list;
  for (int depth = 0; depth < 40; ++depth) {
    list.newhake();
    list.inserthaketext(std::string("@@__") + std::to_string(depth) + ":");
    list.inserthaketext(std::string(30 + depth, 'x'));
  }
  ASSERT_EQ(list.getlistcount(), 40);
  EXPECT_EQ(linesOf(list.blocks()[7]),
            (std::vector<std::string>{"@@__7:", std::string(37, 'x')}));
  EXPECT_EQ(linesOf(list.blocks()[39]),
            (std::vector<std::string>{"@@__39:", std::string(69, 'x')}));
  list.deletelasthake();
  list.newhake();
  list.inserthaketext(std::string("a line longer than fifteen characters"));
  list.inserthaketext(std::string("@@__5:"));
  list.inserthaketext(std::string("loop-end"));
  EXPECT_EQ(linesOf(list.blocks().back()),
            (std::vector<std::string>{"a line longer than fifteen characters", "@@__5:",
                                      "loop-end"}));
  EXPECT_EQ(linesOf(list.blocks()[38]),
            (std::vector<std::string>{"@@__38:", std::string(68, 'x')}));
}

// Lines added where removed ones stood hold only their own text, whatever the old line was;
// a line may be given in up to three pieces, any of them empty.
TEST(BlockStack, ReusedLinesHoldOnlyTheirOwnText) {
  hakeList list;
  list.newhake();
  list.inserthaketext("a long first line of a block");
  list.inserthaketext("x");
  list.inserthaketext("third");
  list.deletelasthake();
  list.newhake();
  list.inserthaketext("        jmp ", "@@__7");
  list.inserthaketext("", "second");
  EXPECT_EQ(linesOf(list.blocks().back()),
            (std::vector<std::string>{"        jmp @@__7", "second"}));
  list.inserthaketext("three", "");
  list.inserthaketext("4");
  list.inserthaketext("@@_", "f", "$ret:");
  list.inserthaketext("", "", "z");
  list.inserthaketext("a", "", "c");
  EXPECT_EQ(linesOf(list.blocks().back()),
            (std::vector<std::string>{"        jmp @@__7", "second", "three", "4", "@@_f$ret:",
                                      "z", "ac"}));
}

TEST_F(Statements, BreakAndContinueWriteTheTopJumpOfTheirStack) {
  t.seg = "CODE";
  t.in_func = "f";
  t.break_list.newhake();
  t.break_list.inserthaketext("        jmp @@__4");
  t.continue_list.newhake();
  t.continue_list.inserthaketext("        jmp @@__2");
  run("break ;");
  run("continue ;");
  EXPECT_EQ(lines(), (std::vector<std::string>{"        jmp @@__4", "        jmp @@__2"}));
  run("break x ;");
  EXPECT_EQ(err.ErrorCode, 132);
  EXPECT_EQ(err.ErrorMsg, "Ilegal break-statement");
}

// Increments inside a function body f(int p) with globals i (int), l (lint), r (float),
// c (char) and the constant K.
TEST(Increments, TableOfStatements) {
  const std::string prelude =
      "int i ;\nlint l ;\nfloat r ;\nchar c ;\nconst K = 3 ;\n"
      "none f ( int p ) ;\nnone f ( int p ) {\n";
  struct Row {
    const char* statement;
    const char* line;  // the instruction written, or empty for an error
    int error;
    const char* message;
  };
  const Row rows[] = {
      {"+= i ;", "        inc _i", 0, ""},
      {"-= i ;", "        dec _i", 0, ""},
      {"+= l ;", "        inc _l", 0, ""},
      {"+ = l ;", "        inc _l", 0, ""},
      {"-= p ;", "        dec word ptr [bp+4]", 0, ""},
      {"+= _AX ;", "        inc ax", 0, ""},
      {"+= _EDI ;", "        inc edi", 0, ""},
      {"+= nothere ;", "", 120, "Unknown symbol \"nothere\""},
      {"+= r ;", "", 123, "Type mismatch"},
      {"-= c ;", "", 123, "Type mismatch"},
      {"+= _pEAX ;", "", 123, "Type mismatch"},
      {"+= i , l ;", "", 143, "Invalid variable reference"},
      {"+= K ;", "", 125, "\"K\" is declared with const"},
      {"-= K ;", "", 125, "\"K\" is declared with const"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.statement);
    const CompileResult res = compileText(prelude + r.statement + "\n}\n");
    if (r.error == 0) {
      ASSERT_TRUE(res.ok) << res.err.ErrorCode << " " << res.err.ErrorMsg;
      const std::vector<std::string> got = asmLines(res.asmText);
      const auto mov = std::find(got.begin(), got.end(), "        mov bp,sp");
      ASSERT_NE(mov, got.end());
      ASSERT_NE(mov + 1, got.end());
      EXPECT_EQ(*(mov + 1), r.line);
      EXPECT_EQ(*(mov + 2), "@@_f$ret:");
    } else {
      EXPECT_FALSE(res.ok);
      EXPECT_EQ(res.err.ErrorCode, r.error);
      EXPECT_EQ(res.err.ErrorMsg, r.message);
      EXPECT_EQ(res.err.bufferline, 8);
    }
  }
}

TEST(StringData, EscapesAndTheZeroByte) {
  BareTranslator b;
  Translator& t = b.t;
  struct Row {
    const char* text;
    const char* plain;       // formatstring of the text
    const char* terminated;  // formatstringz of the text
  };
  const Row rows[] = {
      {"Hi", "Hi", "Hi\",0,\""},
      {"Hi|n", "Hi\",10,\"", "Hi\",10,\"\",0,\""},
      {"a||b", "a|b", "a|b\",0,\""},
      {"a||", "a|", "a|\",0,\""},
      {"|0|0", "\",0,\"\",0,\"", "\",0,\"\",0,\"\",0,\""},
      {"say \"\"hi\"\"", "say \"\"hi\"\"", "say \"\"hi\"\"\",0,\""},
      {"", "", "\",0,\""},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.text);
    EXPECT_EQ(t.formatstring(r.text), r.plain);
    EXPECT_EQ(t.formatstringz(r.text), r.terminated);
    EXPECT_FALSE(b.err.Error);
  }
}

TEST(StringData, BadEscapesAreInvalidVectorDeclarations) {
  for (const char* text : {"a|x", "a|", "|", "ab|N"}) {
    SCOPED_TRACE(text);
    for (bool terminated : {false, true}) {
      BareTranslator b;
      const std::string got = terminated ? b.t.formatstringz(text) : b.t.formatstring(text);
      EXPECT_EQ(b.err.ErrorCode, 121);
      EXPECT_EQ(b.err.ErrorMsg, "Invalid vector declaration");
      // The text converted up to the bad "|", and no zero byte.
      EXPECT_EQ(got, std::string(text).substr(0, std::string(text).find('|')));
    }
  }
}

// The configured directories may contain "." (./inc, ../lib.d); only the name the statement
// gives decides about the default extension, and "\" in a use name is a directory.
TEST(FileNames, DefaultExtensionLooksOnlyAtTheGivenName) {
  ScratchDir dir;
  dir.write("inc.d/defs.i", "const FROM_DEFS ;\n");
  dir.write("inc.d/sub/deep.i", "const FROM_DEEP ;\n");
  dir.write("inc.d/v1.2/ver.i", "const FROM_VER ;\n");
  dir.write("inc.d/plain.inc", "const FROM_PLAIN ;\n");
  Settings s;
  s.Incdir = dir.dir() + "/./inc.d/";
  s.Libdir = "../lib.d/";
  const CompileResult r = compileText(
      "use <defs> ;\nuse <sub\\deep> ;\nuse <v1.2\\ver> ;\nuse <plain.inc> ;\n"
      "link <io> ;\nlink <gfx.lib> ;\nlink <sub\\x> ;\n",
      "test.z", s);
  ASSERT_TRUE(r.ok) << r.err.ErrorCode << " " << r.err.ErrorMsg;
  std::vector<std::string> want = headLines();
  for (const char* line :
       {"_FROM_DEFS@1 equ 1", "_FROM_DEEP@1 equ 1", "_FROM_VER@1 equ 1", "_FROM_PLAIN@1 equ 1",
        "includelib ../lib.d/io.lib", "includelib ../lib.d/gfx.lib",
        "includelib ../lib.d/sub\\x.lib"}) {
    want.push_back(line);
  }
  for (const std::string& line : emptyTailLines()) want.push_back(line);
  EXPECT_EQ(asmLines(r.asmText), want);
}

TEST(FileNames, MissingInterfaceFileNamesTheHostPath) {
  Settings s;
  s.Incdir = "/nonexistent.d/";
  const CompileResult r = compileText("use <sub\\none> ;\n", "test.z", s);
  EXPECT_EQ(r.err.ErrorCode, 103);
  EXPECT_EQ(r.err.ErrorMsg, "Includefile \"/nonexistent.d/sub/none.i\" not found");
}

}  // namespace
}  // namespace zuv::test

namespace zuv::test {
namespace {

// The entry function alone, in a window titled HELLO.z: the frame, its deferred epilogue
// closing the code segment at "}", the empty pool, the stack segment and the end.
TEST(WorkedExample, StartWithoutLocals) {
  const CompileResult r = compileText("none START ( ) {\r\n}\r\n", "HELLO.z");
  ASSERT_TRUE(r.ok) << r.err.ErrorCode << " " << r.err.ErrorMsg;
  const std::vector<std::string> want = {
      ".386P",
      "smart",
      "jumps",
      "locals @@",
      "",
      "HELLO_TEXT   segment byte public use16 'CODE'",
      "assume cs:HELLO_TEXT,ds:_DATA",
      "public _START",
      "_START proc far",
      "        push bp",
      "        mov bp,sp",
      "@@_START$ret:",
      "        leave",
      "        ret",
      "_START endp",
      "HELLO_TEXT   ends",
      "",
      "_DATA   segment word public use16 'DATA'",
      "_DATA   ends",
      "",
      "_STACK   segment STACK 'STACK'",
      "         db 4096 dup(?)",
      "_STACK   ends",
      "end",
  };
  EXPECT_EQ(asmLines(r.asmText), want);
}

}  // namespace
}  // namespace zuv::test
