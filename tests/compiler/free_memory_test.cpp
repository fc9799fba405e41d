// The free-memory figure of a compile: shown before every statement, and the system's
// figure taken again at a fixed number of statements.
#include <gtest/gtest.h>

#include "compiler/compile.h"
#include "platform/memory.h"
#include "support.h"

namespace zuv::test {
namespace {

// A display whose free memory follows a script (KB per statement, the last one repeated),
// recording each text shown.
class ScriptedMemory : public FakeProgress {
 public:
  explicit ScriptedMemory(std::vector<std::int64_t> kb) : kb_(std::move(kb)) {}
  std::int64_t largestFreeBlock() override {
    const std::int64_t v = kb_[calls < kb_.size() ? calls : kb_.size() - 1];
    ++calls;
    return v * 1024;
  }
  void DisplayFreeMem(const std::string& text) override { shown.push_back(text); }
  size_t calls = 0;
  std::vector<std::string> shown;

 private:
  std::vector<std::int64_t> kb_;
};

TEST(FreeMemory, TheFieldShowsTheFigureOfEachStatement) {
  const std::string source = "asm nop ;\r\nasm nop ;\r\nasm nop ;\r\n";
  // Three statements and the end of the text, each read after the figure was shown.
  ScriptedMemory growing({100, 101, 102, 103});
  ASSERT_TRUE(compileText(source, "t.z", {}, &growing).ok);
  EXPECT_EQ(growing.shown, (std::vector<std::string>{"100Kb", "101Kb", "102Kb", "103Kb"}));

  ScriptedMemory steady({2048, 2048, 99, 2048});
  ASSERT_TRUE(compileText(source, "t.z", {}, &steady).ok);
  EXPECT_EQ(steady.shown, (std::vector<std::string>{"2048Kb", "2048Kb", "99Kb", "2048Kb"}));
}

TEST(FreeMemory, ALowFigureAfterGoodOnesStopsTheCompile) {
  ScriptedMemory falling({500, 500, 9});
  const CompileResult r =
      compileText("asm nop ;\r\nasm nop ;\r\nasm nop ;\r\n", "t.z", {}, &falling);
  EXPECT_EQ(r.err.ErrorCode, kErrOutOfMemory);
  EXPECT_EQ(falling.shown.back(), "9Kb");
}

// The base display asks the system once every kFreeBlockEvery statements and gives the
// figure it took in between.
TEST(FreeMemory, TheSystemIsAskedOnceEveryFixedNumberOfStatements) {
  std::int64_t asked = 0;
  platform::setAvailableMemoryProvider([&asked] { return ++asked * 4096; });
  Progress p;
  std::vector<std::int64_t> seen;
  for (unsigned i = 0; i < 2 * Progress::kFreeBlockEvery + 1; ++i) {
    seen.push_back(p.largestFreeBlock());
  }
  platform::setAvailableMemoryProvider(nullptr);
  EXPECT_EQ(asked, 3);
  EXPECT_EQ(seen.front(), 4096);
  EXPECT_EQ(seen[Progress::kFreeBlockEvery - 1], 4096);
  EXPECT_EQ(seen[Progress::kFreeBlockEvery], 2 * 4096);
  EXPECT_EQ(seen.back(), 3 * 4096);
}

// A reading of the base display stands for the calls up to the next one, counted from where
// the calls before it left off.
TEST(FreeMemory, AReadingStandsForTheCallsUpToTheNextOne) {
  std::int64_t asked = 0;
  platform::setAvailableMemoryProvider([&asked] { return ++asked * 4096; });
  Progress p;
  const Progress::FreeBlockReading first = p.readFreeBlock();
  for (int i = 0; i < 3; ++i) EXPECT_EQ(p.largestFreeBlock(), 2 * 4096);
  const Progress::FreeBlockReading second = p.readFreeBlock();
  const Progress::FreeBlockReading third = p.readFreeBlock();
  platform::setAvailableMemoryProvider(nullptr);
  EXPECT_EQ(first.bytes, 4096);
  EXPECT_EQ(first.calls, Progress::kFreeBlockEvery);
  EXPECT_EQ(second.bytes, 2 * 4096);
  EXPECT_EQ(second.calls, Progress::kFreeBlockEvery - 3);
  EXPECT_EQ(third.bytes, 3 * 4096);
  EXPECT_EQ(third.calls, Progress::kFreeBlockEvery);
  EXPECT_EQ(asked, 3);
}

// Statements of one line each, and the compile of them with the quiet base display.
std::string nopLines(unsigned n) {
  std::string text;
  for (unsigned i = 0; i < n; ++i) text += "asm nop ;\r\n";
  return text;
}
ErrorState compileQuietly(const std::string& text) {
  ScratchDir dir;
  const std::string src = dir.write("source.z", text);
  ErrorState err;
  Progress quiet;
  CompileRun run(Settings{}, err, quiet);
  CompileJob job;
  job.title = "source.z";
  job.editorHost = src;
  job.asmToString = true;
  const bool ok = run.Compile(job);
  EXPECT_EQ(ok, !err.Error);
  return err;
}

// With the quiet display the system is asked once for every kFreeBlockEvery rounds of the
// translation loop: one per statement and one for the end of the text.
TEST(FreeMemory, TheQuietDisplayAsksOnceForAFixedNumberOfStatements) {
  for (const unsigned statements : {Progress::kFreeBlockEvery - 1, Progress::kFreeBlockEvery,
                                    2 * Progress::kFreeBlockEvery}) {
    SCOPED_TRACE(statements);
    std::int64_t asked = 0;
    platform::setAvailableMemoryProvider([&asked] {
      ++asked;
      return std::int64_t{1} << 30;
    });
    const ErrorState err = compileQuietly(nopLines(statements));
    platform::setAvailableMemoryProvider(nullptr);
    EXPECT_FALSE(err.Error);
    EXPECT_EQ(asked, (statements + 1 + Progress::kFreeBlockEvery - 1) / Progress::kFreeBlockEvery);
  }
}

// A low second reading stops the quiet compile at the first statement it stands for: where a
// shown display whose figure falls at that statement stops it.
TEST(FreeMemory, ALowReadingStopsTheQuietCompileAtItsFirstStatement) {
  const std::string text = nopLines(Progress::kFreeBlockEvery + 5);
  std::int64_t asked = 0;
  platform::setAvailableMemoryProvider([&asked] { return ++asked == 1 ? 500 * 1024 : 9 * 1024; });
  const ErrorState quiet = compileQuietly(text);
  platform::setAvailableMemoryProvider(nullptr);
  EXPECT_EQ(asked, 2);
  EXPECT_EQ(quiet.ErrorCode, kErrOutOfMemory);

  auto stoppedAt = [&text](size_t goodStatements) {
    std::vector<std::int64_t> kb(goodStatements, 500);
    kb.push_back(9);
    ScriptedMemory shown(kb);
    const CompileResult r = compileText(text, "t.z", {}, &shown);
    EXPECT_EQ(r.err.ErrorCode, kErrOutOfMemory);
    return r.err;
  };
  const ErrorState atReading = stoppedAt(Progress::kFreeBlockEvery);
  const ErrorState before = stoppedAt(Progress::kFreeBlockEvery - 1);
  EXPECT_EQ(quiet.bufferline, atReading.bufferline);
  EXPECT_EQ(quiet.buffercolumn, atReading.buffercolumn);
  EXPECT_NE(quiet.bufferline, before.bufferline);
}

}  // namespace
}  // namespace zuv::test
