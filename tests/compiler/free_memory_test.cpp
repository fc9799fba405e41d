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

}  // namespace
}  // namespace zuv::test
