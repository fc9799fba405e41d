// A translator on its own, without a source file, writing into memory: for tests that call
// one operation directly and look at the lines it wrote.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "compiler/translator.h"
#include "support.h"

namespace zuv::test {

class Standalone : public ::testing::Test {
 protected:
  Standalone() : files(err, "/nonexistent"), t(Settings{}, err, progress, files, out, "T") {
    out.openString();
  }
  std::vector<std::string> lines() { return asmLines(out.text()); }

  ErrorState err;
  FakeProgress progress;
  File_List files;
  AsmWriter out;
  Translator t;
};

}  // namespace zuv::test
