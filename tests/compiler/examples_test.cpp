// The example programs shipped for new users compile without an error.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "support.h"

namespace zuv::test {
namespace {

namespace fs = std::filesystem;

// Reads two example programs from disk, compiles each under its own file name and expects no error
// and a far procedure _START in the output.
TEST(Examples, CompileCleanly) {
  const fs::path dir = fs::path(ZUV_GOLDEN_DIR) / ".." / ".." / "examples";
  for (const char* name : {"example1", "example2"}) {
    SCOPED_TRACE(name);
    // Binary mode passes the line ends on unchanged; a missing file stops the test at the next
    // check.
    std::ifstream in(dir / (std::string(name) + ".z"), std::ios::binary);
    ASSERT_TRUE(in.good());
    std::stringstream text;
    text << in.rdbuf();
    const CompileResult r = compileText(text.str(), std::string(name) + ".z");
    EXPECT_TRUE(r.ok) << "error " << r.err.ErrorCode << " at line " << r.err.bufferline << ": "
                      << r.err.ErrorMsg;
    EXPECT_NE(r.asmText.find("_START proc far"), std::string::npos);
  }
}

}  // namespace
}  // namespace zuv::test
