// Checks over the golden sources: the stack depth is back where it was after every statement
// that declares nothing, and the worked HELLO program translates as documented.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "compiler/compile.h"
#include "support.h"

namespace zuv::test {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path> corpus() {
  std::vector<fs::path> files;
  for (const fs::path& dir :
       {fs::path(ZUV_GOLDEN_DIR), fs::path(ZUV_GOLDEN_DIR) / "programs"}) {
    if (!fs::is_directory(dir)) continue;
    for (const auto& e : fs::directory_iterator(dir)) {
      if (e.path().extension() == ".z") files.push_back(e.path());
    }
  }
  std::sort(files.begin(), files.end());
  return files;
}

// Translates the file statement by statement, as the translation loop does, and returns the
// number of statements after which the depth was compared.
int checkDepths(const fs::path& source) {
  const fs::path previous = fs::current_path();
  // Every golden case runs in the golden folder, the complete programs too.
  fs::current_path(ZUV_GOLDEN_DIR);
  Settings settings;
  settings.Incdir = "inc/";
  settings.Libdir = "lib/";
  ErrorState err;
  FakeProgress progress;
  CompileRun run(settings, err, progress);
  CompileJob job;
  job.title = source.filename().string();
  job.editorHost = source.string();
  job.asmToString = true;
  run.initcompiler();
  run.GetZUVsourcefile(job);
  run.Makeasmfile();
  run.standby();
  Translator& t = *run.ctx;
  int checked = 0;
  while (t.CurrentFile() && t.CurrentFile()->_isopen && !err.Error) {
    t.xScanCode();
    t.CodeIndex = static_cast<int>(t.Code.size());
    if (err.Error) break;
    std::string statement;
    for (const Item_& i : t.Code) statement += i._Item + " ";
    const std::int64_t depth = t.sp;
    // A for statement whose INIT declares the loop variable keeps that variable's slot.
    const bool declaringFor = t.Codeat(0) == "for" && t.istype(t.Codeat(2));
    t._Translate_();
    if (err.Error || t.flag_define || declaringFor) continue;
    EXPECT_EQ(t.sp, depth) << "after: " << statement;
    ++checked;
  }
  run.donecompiler();
  fs::current_path(previous);
  return checked;
}

TEST(Corpus, DepthIsBackAfterEveryStatementThatDeclaresNothing) {
  int checked = 0;
  for (const fs::path& f : corpus()) {
    SCOPED_TRACE(f.filename().string());
    checked += checkDepths(f);
  }
  EXPECT_GT(checked, 100);
}

// The HELLO program, complete: its frame, its local, the empty constant pool and the default
// stack segment.
TEST(Corpus, WorkedHelloProgramTranslatesAsDocumented) {
  const fs::path dir = fs::path(ZUV_GOLDEN_DIR);
  const CompileResult r = compileText(slurp((dir / "HELLO.z").string()), "HELLO.z");
  ASSERT_TRUE(r.ok) << r.err.ErrorCode << " " << r.err.ErrorMsg;
  const std::vector<std::string> want = splitLines(slurp((dir / "HELLO.asm").string()));
  EXPECT_EQ(asmLines(r.asmText), want);
}

}  // namespace
}  // namespace zuv::test
