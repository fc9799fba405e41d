/*
 * Compiles test sources in memory and steps through source files statement by statement for the
 * translator's tests. compileText puts the text into a scratch directory, runs the compile job on
 * it and hands back success, assembler text and errors together; the directory goes when it
 * returns. replayStatements drives a translator directly, lending statements to a callback and
 * putting them back before they are translated. The remaining helpers read files, cut texts into
 * lines or give expected lines.
 */
#include "support.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace zuv::test {

ScratchDir::ScratchDir() {
  std::string templ = std::filesystem::temp_directory_path().string() + "/zuv-test-XXXXXX";
  std::vector<char> buf(templ.begin(), templ.end());
  // mkdtemp replaces the X's in place, so it gets a writable copy that ends in a null character.
  buf.push_back('\0');
  dir_ = ::mkdtemp(buf.data());
}

ScratchDir::~ScratchDir() {
  std::error_code ec;
  std::filesystem::remove_all(dir_, ec);
}

std::string ScratchDir::write(const std::string& name, const std::string& text) const {
  const std::string p = path(name);
  std::filesystem::create_directories(std::filesystem::path(p).parent_path());
  // The temporary stream closes at the end of this statement, so the text is in the file before
  // the path is returned.
  std::ofstream(p, std::ios::binary) << text;
  return p;
}

CompileResult compileText(const std::string& text, const std::string& title, Settings settings,
                          FakeProgress* progress) {
  ScratchDir dir;
  const std::string src = dir.write("source.z", text);
  FakeProgress own;
  CompileResult r;
  CompileRun run(settings, r.err, progress ? *progress : own);
  CompileJob job;
  job.title = title;
  job.editorHost = src;
  job.asmToString = true;
  r.ok = run.Compile(job);
  r.asmText = run.out.text();
  return r;
}

std::vector<std::string> asmLines(const std::string& asmText) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < asmText.size()) {
    const size_t lf = asmText.find('\n', start);
    if (lf == std::string::npos) {
      ADD_FAILURE() << "output does not end with a line end";
      lines.push_back(asmText.substr(start));
      break;
    }
    // A bare LF at the start of a line needs the first test: the character before it belongs to
    // the previous line, or does not exist at index 0.
    if (lf == start || asmText[lf - 1] != '\r') ADD_FAILURE() << "line end without CR";
    const size_t end = (lf > start && asmText[lf - 1] == '\r') ? lf - 1 : lf;
    lines.push_back(asmText.substr(start, end - start));
    start = lf + 1;
  }
  return lines;
}

std::string slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

std::vector<std::string> splitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::stringstream ss(text);
  std::string line;
  while (std::getline(ss, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

std::vector<std::string> headLines() { return {".386P", "smart", "jumps", "locals @@"}; }

std::vector<std::string> emptyTailLines() {
  return {"", "_DATA   segment word public use16 'DATA'", "_DATA   ends", "end"};
}

int replayStatements(const std::filesystem::path& file,
                     const std::function<bool(Translator&, ErrorState&)>& check) {
  ErrorState err;
  FakeProgress progress;
  File_List files(err, file.string());
  files.OpenNewFile(kEditorName);
  AsmWriter out;
  out.openString();
  Settings settings;
  settings.Incdir = (file.parent_path() / "inc").string() + "/";
  settings.Libdir = (file.parent_path() / "lib").string() + "/";
  Translator t(settings, err, progress, files, out, "CASE");
  int statements = 0;
  while (t.CurrentFile() && t.CurrentFile()->_isopen && !err.Error) {
    t.xScanCode();
    t.CodeIndex = static_cast<int>(t.Code.size());
    if (err.Error) break;
    if (t.if_def != 1) {
      // Taken after CodeIndex is set, so restore puts back the full token count; err.clear() then
      // keeps an error raised by check from ending the loop.
      const SavedStatement saved(t);
      if (check(t, err)) ++statements;
      saved.restore(t);
      err.clear();
    }
    t._Translate_();
  }
  files.done();
  return statements;
}

}  // namespace zuv::test
