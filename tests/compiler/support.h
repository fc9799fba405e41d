// Helpers for the translator's tests: sources written to scratch files, compiled into
// memory, with a fake progress display that records what it was told.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "compiler/compile.h"
#include "compiler/translator.h"

namespace zuv::test {

class FakeProgress : public Progress {
 public:
  void DisplayFile(const std::string& name) override { files.push_back(name); }
  void DisplayLines(std::int64_t line, std::int64_t total) override {
    lastLine = line;
    lastTotal = total;
    ++lineCalls;
  }
  void DisplayDest(const std::string& asmfile) override { dest = asmfile; }
  void DisplayFreeMem(const std::string& text) override { freeMem = text; }
  std::int64_t largestFreeBlock() override { return freeBytes; }
  // Esc arrives after the given number of polls (0 = never).
  bool escPressed() override { return escAfter > 0 && ++polls >= escAfter; }

  std::vector<std::string> files;
  std::string dest, freeMem;
  std::int64_t lastLine = 0, lastTotal = 0, lineCalls = 0;
  std::int64_t freeBytes = std::int64_t(1) << 30;
  int escAfter = 0, polls = 0;
};

// A file in a fresh scratch directory that is removed with the object.
class ScratchDir {
 public:
  ScratchDir();
  ~ScratchDir();
  std::string path(const std::string& name) const { return dir_ + "/" + name; }
  std::string write(const std::string& name, const std::string& text) const;
  const std::string& dir() const { return dir_; }

 private:
  std::string dir_;
};

struct CompileResult {
  bool ok = false;
  std::string asmText;  // the output with its CR LF line ends
  ErrorState err;
};

// Compiles the text as the main source "EDITOR" of a file named `title`.
CompileResult compileText(const std::string& text, const std::string& title = "test.z",
                          Settings settings = {}, FakeProgress* progress = nullptr);

// The output's lines without their CR LF; fails the test when a line end is not CR LF.
std::vector<std::string> asmLines(const std::string& asmText);

// The whole content of a file, and a text split into its lines (a CR before LF dropped).
std::string slurp(const std::string& path);
std::vector<std::string> splitLines(const std::string& text);

// The head every output starts with and the empty pool block with the tail it ends with.
std::vector<std::string> headLines();
std::vector<std::string> emptyTailLines();

// The statement a translator holds (tokens, count, the four flags), kept to be put back after
// a pass has run on it.
struct SavedStatement {
  explicit SavedStatement(const Translator& t)
      : code(t.Code),
        count(t.CodeIndex),
        flags{t.flag_define, t.flag_equal, t.flag_vect, t.flag_func} {}
  void restore(Translator& t) const {
    t.Code = code;
    t.CodeIndex = count;
    t.flag_define = flags[0];
    t.flag_equal = flags[1];
    t.flag_vect = flags[2];
    t.flag_func = flags[3];
  }
  std::vector<Item_> code;
  int count;
  std::array<bool, 4> flags;
};

// Translates the source file as the translation loop does, with the file's folder's inc/ and
// lib/ as the directories. Before each statement outside a skipped region `check` is called on
// the translator; what it changes in the statement buffer, the four flags and the error state
// is undone before the statement is translated. Gives the number of statements for which
// `check` returned true.
int replayStatements(const std::filesystem::path& file,
                     const std::function<bool(Translator&, ErrorState&)>& check);

// A small deterministic source of numbers for generated test inputs (xorshift), so that a
// failing input can be made again from its seed.
class TestRandom {
 public:
  explicit TestRandom(std::uint64_t seed) : state_(seed) {}
  // A number below bound.
  std::uint64_t operator()(std::uint64_t bound) {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 7;
    state_ ^= state_ << 17;
    return state_ % bound;
  }

 private:
  std::uint64_t state_;
};

}  // namespace zuv::test
