// One whole compile: the phases that set up the source stack and the output file around a
// translation, and release everything afterwards. The environment and `zuv` both drive it.
#pragma once

#include <memory>
#include <string>

#include "compiler/translator.h"

namespace zuv {

struct CompileJob {
  std::string title;       // the window title (the source's path): names the segment and .asm
  std::string editorHost;  // the host file that holds the text called "EDITOR"
  bool ownsEditorHost = false;  // the host file is a scratch file to delete at the end
  std::string asmPath;     // when set, the .asm path instead of Outdir + name + ".asm"
  bool asmToString = false;  // collect the output in memory instead of a file
};

class CompileRun {
 public:
  CompileRun(const Settings& settings, ErrorState& err, Progress& progress)
      : settings_(settings), err_(err), progress_(progress) {}
  ~CompileRun() { donecompiler(); }

  // Runs every phase; true when the translation succeeded and the .asm file is complete.
  bool Compile(const CompileJob& job);

  void initcompiler() { err_.clear(); }
  void GetZUVsourcefile(const CompileJob& job);
  void Makeasmfile();
  void standby();
  void xTranslate() { ctx->xTranslate(); }
  void Closeasmfile();
  void Deleteasmfile();
  void donecompiler();

  std::string Asmfile;   // path of the .asm file of this compile
  std::string TEXT_seg;  // the code segment's prefix: the source's base name
  AsmWriter out;         // the .asm file (or the in-memory text)
  std::unique_ptr<File_List> FileList;
  std::unique_ptr<Translator> ctx;  // the translator, from standby to donecompiler

 private:
  Settings settings_;  // a copy: callers may pass a temporary
  ErrorState& err_;
  Progress& progress_;
  CompileJob job_;
};

}  // namespace zuv
