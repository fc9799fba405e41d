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

// Output far beyond the writer's 64 KiB block, with lines of every length and pieces larger
// than the block, arrives whole and in order in a file and in memory.
TEST(AsmWriter, LongOutputArrivesWholeInAFileAndInMemory) {
  std::string expected;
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
  AsmWriter inMemory;
  inMemory.openString();
  writeAll(inMemory, &expected);
  ASSERT_GT(expected.size(), size_t{4} << 16);
  EXPECT_TRUE(inMemory.text() == expected);
  EXPECT_TRUE(inMemory.close());
  EXPECT_TRUE(inMemory.text() == expected);

  ScratchDir dir;
  AsmWriter toFile;
  ASSERT_TRUE(toFile.openFile(dir.path("long.asm")));
  writeAll(toFile, nullptr);
  EXPECT_TRUE(toFile.close());
  EXPECT_TRUE(slurp(dir.path("long.asm")) == expected);
}

TEST(AsmWriter, FullDiskIsReportedAtClose) {
  AsmWriter w;
  ASSERT_TRUE(w.openFile("/dev/full"));
  for (int i = 0; i < 10000; ++i) w.asmwriteln("        nop");
  EXPECT_FALSE(w.close());
}

}  // namespace
}  // namespace zuv::test
