// A translator on an in-memory output with no source file, for tests that hand it
// statements token by token (blank-separated) and look at its tables and output.
#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "compiler/translator.h"
#include "support.h"

namespace zuv::test {

struct TranslatorSession {
  TranslatorSession()
      : files(err, "/nonexistent"), t(Settings{}, err, progress, files, out, "HELLO") {
    out.openString();
  }

  // Puts the blank-separated tokens into Code.
  void load(const std::string& statement) {
    t.clearCode();
    std::istringstream in(statement);
    std::string token;
    while (in >> token) t.addCode(token);
    t.CodeIndex = static_cast<int>(t.Code.size());
  }
  // The tokens of Code joined by blanks.
  std::string code() const {
    std::string s;
    for (const Item_& i : t.Code) s += (s.empty() ? "" : " ") + i._Item;
    return s;
  }
  // Translates the statement as the translation loop does.
  void translate(const std::string& statement) {
    load(statement);
    t._Translate_();
  }
  // What the closing brace of a block does: its deferred text, then the block is gone.
  void closeBlock() {
    t.Hake_List.writelasthake(t);
    t.Hake_List.deletelasthake();
  }
  // A statement, where "}" stands for the closing brace of the innermost block.
  void statement(const std::string& s) {
    if (s == "}") {
      closeBlock();
    } else {
      translate(s);
    }
  }
  std::vector<std::string> lines() { return asmLines(out.text()); }

  ErrorState err;
  FakeProgress progress;
  File_List files;
  AsmWriter out;
  Translator t;
};

// Each test gets a fresh session.
class TranslatorTest : public ::testing::Test, protected TranslatorSession {};

}  // namespace zuv::test
