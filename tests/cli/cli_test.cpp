// zuv's interface: options, output placement, the error line and the exit codes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "cli/zuv_cli.h"
#include "support.h"

namespace zuv::test {
namespace {

namespace fs = std::filesystem;

// Result of one in-process run. The initial -1 matches none of the exit codes expected below.
struct ZuvRun {
  int rc = -1;
  std::string out, err;
};

// Runs zuv with the scratch directory as the current directory.
ZuvRun zuv(const ScratchDir& dir, std::vector<std::string> args) {
  const fs::path previous = fs::current_path();
  // The current directory belongs to the whole process, so it is switched just around the call and
  // then put back for the tests that follow.
  fs::current_path(dir.dir());
  std::ostringstream out, err;
  ZuvRun r;
  r.rc = cli::run(args, out, err);
  fs::current_path(previous);
  r.out = out.str();
  r.err = err.str();
  return r;
}

TEST(Zuv, HelpDocumentsTheOptions) {
  ScratchDir dir;
  const ZuvRun r = zuv(dir, {"--help"});
  EXPECT_EQ(r.rc, 0);
  for (const char* opt : {"-o OUT", "-I DIR", "-L DIR", "SOURCE"}) {
    EXPECT_NE(r.out.find(opt), std::string::npos) << opt;
  }
}

TEST(Zuv, UsageErrorsExitWith2) {
  ScratchDir dir;
  dir.write("a.z", "");
  fs::create_directories(dir.path("sub.z"));
  // In order: no arguments, an option without its value, an unknown option, two sources, a missing
  // source, a directory despite its .z name, and an empty output name.
  const std::vector<std::vector<std::string>> cases = {
      {}, {"-o"}, {"-x", "a.z"}, {"a.z", "b.z"}, {"missing.z"}, {"sub.z"}, {"-o", "", "a.z"}};
  for (const auto& args : cases) {
    const ZuvRun r = zuv(dir, args);
    EXPECT_EQ(r.rc, 2) << (args.empty() ? "(no arguments)" : args.back());
    EXPECT_FALSE(r.err.empty());
  }
}

TEST(Zuv, DefaultOutputIsTheBaseNameInTheCurrentDirectory) {
  ScratchDir dir;
  dir.write("src/t12.z", "asm nop ;\n");
  const ZuvRun r = zuv(dir, {"src/t12.z"});
  ASSERT_EQ(r.rc, 0) << r.err;
  // Binary mode keeps the CR LF pairs visible to the comparisons. The source ends its line with a
  // lone LF, yet the output must use CR LF.
  std::ifstream in(dir.path("t12.asm"), std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  // Seven characters are the five of .386P plus CR and LF.
  EXPECT_EQ(ss.str().substr(0, 7), ".386P\r\n");
  EXPECT_NE(ss.str().find(" nop\r\n"), std::string::npos);
}

TEST(Zuv, DashWritesToStandardOutput) {
  ScratchDir dir;
  dir.write("a.z", "");
  const ZuvRun r = zuv(dir, {"-o", "-", "a.z"});
  EXPECT_EQ(r.rc, 0);
  EXPECT_EQ(r.out.substr(0, 7), ".386P\r\n");
  EXPECT_FALSE(fs::exists(dir.path("a.asm")));
}

TEST(Zuv, TranslationErrorIsOneLineAndRemovesTheOutput) {
  ScratchDir dir;
  dir.write("bad.z", "asm nop ;\n  what ;\n");
  // An output that exists beforehand shows that a failed run deletes it, rather than merely not
  // creating one.
  dir.write("out.asm", "old");
  const ZuvRun r = zuv(dir, {"-o", "out.asm", "bad.z"});
  EXPECT_EQ(r.rc, 1);
  // Line and column count from 1. In "  what ;" the semicolon is column 8, so 9 is the position
  // just past it.
  EXPECT_EQ(r.err, "bad.z:2:9: error 101: General expression fault\n");
  EXPECT_FALSE(fs::exists(dir.path("out.asm")));
}

TEST(Zuv, UncreatableOutputIsError6) {
  ScratchDir dir;
  dir.write("a.z", "");
  const ZuvRun r = zuv(dir, {"-o", "no/such/dir/a.asm", "a.z"});
  // An output that cannot be created exits with 2, like the usage errors, and not with the 1 of a
  // failed translation.
  EXPECT_EQ(r.rc, 2);
  EXPECT_NE(r.err.find("error 6: Could not write to asm-file \"no/such/dir/a.asm\""),
            std::string::npos)
      << r.err;
}

}  // namespace
}  // namespace zuv::test
