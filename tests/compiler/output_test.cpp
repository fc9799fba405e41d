// The writer and the segment operations, watched on an in-memory output.
#include <gtest/gtest.h>

#include "compiler/translator.h"
#include "support.h"

namespace zuv::test {
namespace {

class Segments : public ::testing::Test {
 protected:
  Segments() : files(err, "/nonexistent"), t(Settings{}, err, progress, files, out, "HELLO") {
    out.openString();
  }
  std::vector<std::string> lines() { return asmLines(out.text()); }

  ErrorState err;
  FakeProgress progress;
  File_List files;
  AsmWriter out;
  Translator t;
};

TEST_F(Segments, TextOpensOnceWithItsAssumption) {
  t.TEXT_();
  t.TEXT_();
  EXPECT_EQ(lines(), (std::vector<std::string>{
                         "", "HELLO_TEXT   segment byte public use16 'CODE'",
                         "assume cs:HELLO_TEXT,ds:_DATA"}));
  EXPECT_EQ(t.seg, "CODE");
}

TEST_F(Segments, ClosingWithNothingOpenWritesNothing) {
  t.CurSegEnd();
  t.TEXT_end();
  t.DATA_end();
  EXPECT_EQ(out.text(), "");
  EXPECT_EQ(t.seg, "");
}

TEST_F(Segments, DataClosesTheCodeSegmentFirst) {
  t.TEXT_();
  t.DATA_();
  t.DATA_();
  t.TEXT_();
  t.CurSegEnd();
  EXPECT_EQ(lines(), (std::vector<std::string>{
                         "", "HELLO_TEXT   segment byte public use16 'CODE'",
                         "assume cs:HELLO_TEXT,ds:_DATA", "HELLO_TEXT   ends", "",
                         "_DATA   segment word public use16 'DATA'", "_DATA   ends", "",
                         "HELLO_TEXT   segment byte public use16 'CODE'",
                         "assume cs:HELLO_TEXT,ds:_DATA", "HELLO_TEXT   ends"}));
  EXPECT_EQ(t.seg, "");
}

TEST_F(Segments, EachEndClosesOnlyItsOwnSegment) {
  t.DATA_();
  t.TEXT_end();
  EXPECT_EQ(t.seg, "DATA");
  t.DATA_end();
  EXPECT_EQ(t.seg, "");
  t.TEXT_();
  t.DATA_end();
  EXPECT_EQ(t.seg, "CODE");
  t.TEXT_end();
  EXPECT_EQ(lines().back(), "HELLO_TEXT   ends");
}

TEST(CopyShort, CopiesExactlyTheBytesAskedForAtEverySize) {
  // Every size through and past the short cases, from and to every offset within eight
  // bytes: the bytes asked for arrive in order and nothing around them is touched.
  std::string from(64, '\0');
  for (size_t i = 0; i < from.size(); ++i) from[i] = static_cast<char>('A' + i % 50);
  for (size_t n = 0; n <= 40; ++n) {
    for (size_t at = 0; at < 8; ++at) {
      SCOPED_TRACE(testing::Message() << "n " << n << " at " << at);
      std::string to(64, '.');
      copyShort(to.data() + at, from.data() + (7 - at), n);
      EXPECT_EQ(to, std::string(at, '.') + from.substr(7 - at, n) + std::string(64 - at - n, '.'));
    }
  }
}

TEST(AsmWriter, WritesPiecesAndCrLfLines) {
  AsmWriter w;
  w.openString();
  w.asmwrite("a");
  w.asmwritef("b");
  w.asmwritetab("c");
  w.asmwriteln("d");
  w.asmwritehead();
  w.asmwriteend();
  EXPECT_EQ(w.text(), "ab         cd\r\n.386P\r\nsmart\r\njumps\r\nlocals @@\r\nend\r\n");
}

// Writes the output of writeAll (which also gives the text it expects when asked) once in
// memory and once to a file: both are that text, which spans several of the writer's blocks.
template <class WriteAll>
void expectSameInMemoryAndInAFile(WriteAll writeAll) {
  std::string expected;
  AsmWriter inMemory;
  inMemory.openString();
  writeAll(inMemory, &expected);
  ASSERT_GT(expected.size(), size_t{4} << 16);
  EXPECT_TRUE(inMemory.text() == expected);
  EXPECT_TRUE(inMemory.close());
  EXPECT_TRUE(inMemory.text() == expected);

  ScratchDir dir;
  AsmWriter toFile;
  ASSERT_TRUE(toFile.openFile(dir.path("out.asm")));
  writeAll(toFile, nullptr);
  EXPECT_TRUE(toFile.close());
  EXPECT_TRUE(slurp(dir.path("out.asm")) == expected);
}

// Output far beyond the writer's 64 KiB block, with lines of every length and pieces larger
// than the block, arrives whole and in order in a file and in memory.
TEST(AsmWriter, LongOutputArrivesWholeInAFileAndInMemory) {
  auto writeAll = [](AsmWriter& w, std::string* text) {
    for (int i = 0; i < 30000; ++i) {
      const std::string piece(static_cast<size_t>(i % 23), static_cast<char>('a' + i % 26));
      w.asmwritetab(piece);
      w.asmwriteln(std::to_string(i));
      if (text) *text += "        " + piece + std::to_string(i) + "\r\n";
      if (i % 9000 == 0) {
        const std::string big(100000 + static_cast<size_t>(i), 'Z');
        w.asmwrite(big);
        w.asmwritef("x");
        if (text) *text += big + "x ";
      }
    }
  };
  expectSameInMemoryAndInAFile(writeAll);
}

// A line of several pieces is the pieces joined and CR LF, also where the line does not fit
// the rest of the block or is longer than a block, and with empty pieces left out.
TEST(AsmWriter, LineOfPiecesIsThePiecesJoinedAndItsEnd) {
  EXPECT_EQ([] {
    AsmWriter w;
    w.openString();
    w.asmwriteline("        ", "push ", "", "ax");
    w.asmwriteline("");
    w.asmwriteline("a", "b", "c", "d", "e");
    return w.text();
  }(), "        push ax\r\n\r\na" "bcde\r\n");

  auto writeAll = [](AsmWriter& w, std::string* text) {
    for (int i = 0; i < 20000; ++i) {
      const std::string a(static_cast<size_t>(i % 7), static_cast<char>('a' + i % 26));
      const std::string c(static_cast<size_t>(i % 13), 'c');
      const std::string n = std::to_string(i);
      w.asmwriteline(a, "[bp-", c, n, i % 2 ? "]" : "");
      if (text) *text += a + "[bp-" + c + n + (i % 2 ? "]" : "") + "\r\n";
      if (i % 7000 == 0) {
        const std::string big(70000 + static_cast<size_t>(i), 'Z');
        w.asmwriteline("x", big, "y");
        if (text) *text += "x" + big + "y\r\n";
      }
    }
  };
  expectSameInMemoryAndInAFile(writeAll);
}

// A blank-ended text (asmwritef) and an indented one (asmwritetab) that end just before, at
// or just after the end of a 64 KiB block arrive whole, in memory and in a file.
TEST(AsmWriter, BlankEndedAndIndentedTextsAcrossABlockEnd) {
  auto writeAll = [](AsmWriter& w, std::string* text) {
    std::string written;  // what w holds so far, to know where its block ends
    for (size_t left = 0; left <= 14; ++left) {
      for (const bool indented : {false, true}) {
        const size_t block = size_t{1} << 16;
        const std::string fill(block - written.size() % block + block - left, 'F');
        w.asmwrite(fill);
        written += fill;
        if (indented) {
          w.asmwritetab("xyz");
          written += "        xyz";
        } else {
          w.asmwritef("abcd");
          written += "abcd ";
        }
        w.asmwriteln("|");
        written += "|\r\n";
      }
    }
    if (text) *text = written;
  };
  expectSameInMemoryAndInAFile(writeAll);
}

// The pieces of a line written without its end are the pieces joined, with empty ones left
// out, also where they end just before, at or just after the end of a block, or are longer
// than a block.
TEST(AsmWriter, PiecesWithoutALineEndAcrossABlockEnd) {
  EXPECT_EQ([] {
    AsmWriter w;
    w.openString();
    w.asmwriteparts("_", "name", " ", "", "dw ");
    w.asmwriteln("0");
    w.asmwriteparts("");
    w.asmwriteparts("a", "b", "c", "d", "e");
    return w.text();
  }(), "_name dw 0\r\nabcde");

  auto writeAll = [](AsmWriter& w, std::string* text) {
    std::string written;  // what w holds so far, to know where its block ends
    const size_t block = size_t{1} << 16;
    for (size_t left = 0; left <= 12; ++left) {
      const std::string fill(block - written.size() % block + block - left, 'F');
      w.asmwrite(fill);
      written += fill;
      w.asmwriteparts("_", "abc", " ", "dd", " ");
      written += "_abc dd ";
      w.asmwriteln("7");
      written += "7\r\n";
    }
    const std::string big(block + 100, 'Z');
    w.asmwriteparts("<", big, ">");
    written += "<" + big + ">";
    if (text) *text = written;
  };
  expectSameInMemoryAndInAFile(writeAll);
}

TEST(AsmWriter, FullDiskIsReportedAtClose) {
  AsmWriter w;
  ASSERT_TRUE(w.openFile("/dev/full"));
  for (int i = 0; i < 10000; ++i) w.asmwriteln("        nop");
  EXPECT_FALSE(w.close());
}

// A file is written by a background thread or on the caller's thread; both give the same.
class AsmWriterModes : public ::testing::TestWithParam<bool> {
 protected:
  AsmWriterModes() { w.useWriterThread(GetParam()); }
  AsmWriter w;
};

INSTANTIATE_TEST_SUITE_P(ThreadedAndSynchronous, AsmWriterModes, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& param) {
                           return param.param ? "Threaded" : "Synchronous";
                         });

// Writes about 3 MB (some fifty 64 KiB blocks) in lines, pieces that end exactly on a block
// and pieces several blocks long, and returns the text that must arrive.
std::string writeManyBlocks(AsmWriter& w) {
  std::string expected;
  for (int i = 0; i < 120000; ++i) {
    const std::string line =
        "l" + std::to_string(i) + std::string(static_cast<size_t>(i % 17), '.');
    w.asmwriteln(line);
    expected += line + "\r\n";
    if (i % 20000 == 7) {
      // Up to the end of the current block, then a piece of three and a half blocks.
      const std::string fill((size_t{1} << 16) - expected.size() % (size_t{1} << 16), 'F');
      const std::string huge((size_t{7} << 15) + static_cast<size_t>(i % 5), 'H');
      w.asmwrite(fill);
      w.asmwrite(huge);
      expected += fill + huge;
    }
  }
  return expected;
}

TEST_P(AsmWriterModes, ManyBlocksArriveWholeAndInOrder) {
  ScratchDir dir;
  ASSERT_TRUE(w.openFile(dir.path("many.asm")));
  const std::string expected = writeManyBlocks(w);
  ASSERT_GT(expected.size(), size_t{40} << 16);
  EXPECT_TRUE(w.close());
  const std::string written = slurp(dir.path("many.asm"));
  EXPECT_EQ(written.size(), expected.size());
  EXPECT_TRUE(written == expected);
  EXPECT_TRUE(w.close()) << "a second close is harmless";
  EXPECT_TRUE(slurp(dir.path("many.asm")) == expected);
}

TEST_P(AsmWriterModes, FailedWriteIsReportedByClose) {
  // Lines of 16 bytes: 4096 of them fill a 64 KiB block. Failing only in blocks passed on
  // while writing (the output ends on a block's end: nothing is left for the close), in
  // those and in the last block, and only in the last block at the close.
  for (const int lines : {4096 * 30, 4096 * 30 + 7, 10}) {
    SCOPED_TRACE(lines);
    ASSERT_TRUE(w.openFile("/dev/full"));
    for (int i = 0; i < lines; ++i) w.asmwriteln("        nop   ");
    EXPECT_FALSE(w.close());
    EXPECT_FALSE(w.close()) << "the failure stays reported";
  }
}

TEST_P(AsmWriterModes, TextOfAFileIsTheUnwrittenTail) {
  ScratchDir dir;
  ASSERT_TRUE(w.openFile(dir.path("tail.asm")));
  const std::string expected = writeManyBlocks(w);
  const std::string tail = w.text();
  EXPECT_LT(tail.size(), size_t{1} << 16);
  EXPECT_TRUE(expected.ends_with(tail));
  EXPECT_TRUE(w.close());
  EXPECT_EQ(w.text(), "");
  EXPECT_TRUE(slurp(dir.path("tail.asm")) == expected) << "text() takes nothing away";
}

TEST_P(AsmWriterModes, ReopeningOrDestroyingCompletesTheFile) {
  ScratchDir dir;
  std::string first;
  ASSERT_TRUE(w.openFile(dir.path("first.asm")));
  first = writeManyBlocks(w);
  ASSERT_TRUE(w.openFile(dir.path("second.asm")));
  EXPECT_TRUE(slurp(dir.path("first.asm")) == first);

  std::string second;
  {
    AsmWriter other;
    other.useWriterThread(GetParam());
    ASSERT_TRUE(other.openFile(dir.path("third.asm")));
    second = writeManyBlocks(other);
  }
  EXPECT_TRUE(slurp(dir.path("third.asm")) == second);
  EXPECT_TRUE(w.close());
}

}  // namespace
}  // namespace zuv::test
