// Golden compiles: every tests/golden/<case>.z (and tests/golden/programs/<case>.z, the
// complete programs) is compiled as a main source titled <case>.z, with the golden folder as
// the current directory, inc/ as the interface directory and lib/ as the library directory.
// <case>.asm holds the complete expected output (its lines; the output must end every line
// with CR LF), or <case>.err the expected error as "LINE:COL: error NNN: MESSAGE".
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "support.h"

namespace zuv::test {
namespace {

namespace fs = std::filesystem;

// A readable line diff: the first difference with a little context.
std::string diff(const std::vector<std::string>& want, const std::vector<std::string>& got) {
  size_t i = 0;
  while (i < want.size() && i < got.size() && want[i] == got[i]) ++i;
  std::ostringstream os;
  os << "first difference at line " << (i + 1) << "\n";
  const size_t from = i >= 3 ? i - 3 : 0;
  for (size_t k = from; k < std::max(want.size(), got.size()) && k < i + 6; ++k) {
    const bool same = k < want.size() && k < got.size() && want[k] == got[k];
    if (same) {
      os << "  " << want[k] << "\n";
      continue;
    }
    if (k < want.size()) os << "- " << want[k] << "\n";
    if (k < got.size()) os << "+ " << got[k] << "\n";
  }
  return os.str();
}

// The cases of the golden folder, then those of its sub-folder of complete programs, named
// "programs/<case>".
std::vector<std::string> goldenCases() {
  std::vector<std::string> names;
  for (const char* sub : {"", "programs"}) {
    const fs::path dir = fs::path(ZUV_GOLDEN_DIR) / sub;
    if (!fs::is_directory(dir)) continue;
    const std::string prefix = *sub ? std::string(sub) + "/" : std::string();
    for (const auto& e : fs::directory_iterator(dir)) {
      if (e.path().extension() == ".z") names.push_back(prefix + e.path().stem().string());
    }
  }
  std::sort(names.begin(), names.end());
  return names;
}

// A test name may not hold "/".
std::string testName(std::string name) {
  std::replace(name.begin(), name.end(), '/', '_');
  return name;
}

class Golden : public ::testing::TestWithParam<std::string> {};

TEST_P(Golden, CompilesToTheExpectedOutput) {
  const fs::path dir = ZUV_GOLDEN_DIR;
  const std::string name = GetParam();
  const fs::path asmPath = dir / (name + ".asm");
  const fs::path errPath = dir / (name + ".err");
  ASSERT_TRUE(fs::exists(asmPath) != fs::exists(errPath))
      << name << " needs exactly one of .asm and .err";

  const fs::path previous = fs::current_path();
  fs::current_path(dir);
  Settings settings;
  settings.Incdir = "inc/";
  settings.Libdir = "lib/";
  // The title is the file's own name, so a program in the sub-folder names its code segment
  // after itself; every case runs in the golden folder.
  const std::string title = fs::path(name).filename().string() + ".z";
  const CompileResult r = compileText(slurp(dir / (name + ".z")), title, settings);
  fs::current_path(previous);

  if (fs::exists(errPath)) {
    ASSERT_FALSE(r.ok) << "expected an error, got:\n" << r.asmText;
    std::ostringstream got;
    got << r.err.bufferline << ":" << r.err.buffercolumn << ": error " << r.err.ErrorCode << ": "
        << r.err.ErrorMsg;
    EXPECT_EQ(splitLines(slurp(errPath)).at(0), got.str());
    return;
  }
  ASSERT_TRUE(r.ok) << "error " << r.err.ErrorCode << " at line " << r.err.bufferline << ": "
                    << r.err.ErrorMsg;
  const std::vector<std::string> want = splitLines(slurp(asmPath));
  const std::vector<std::string> got = asmLines(r.asmText);
  EXPECT_EQ(want, got) << diff(want, got);
}

INSTANTIATE_TEST_SUITE_P(Cases, Golden, ::testing::ValuesIn(goldenCases()),
                         [](const auto& param) { return testName(param.param); });

}  // namespace
}  // namespace zuv::test
