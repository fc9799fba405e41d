/*
 * Runs a compile as a fixed series of phases that share one error state and one output writer.
 * GetZUVsourcefile builds the FileList that standby needs, and standby builds the translator that
 * xTranslate calls. Compile keeps this order and does the cleanup on failure too.
 */
#include "compiler/compile.h"

#include <exception>
#include <new>
#include <stdexcept>

#include "platform/files.h"
#include "platform/memory.h"
#include "platform/paths.h"

namespace zuv {

std::int64_t Progress::takeFreeBlock() { return platform::availableMemory(); }

void CompileRun::GetZUVsourcefile(const CompileJob& job) {
  job_ = job;
  FileList = std::make_unique<File_List>(err_, job.editorHost);
  FileList->OpenNewFile(kEditorName);
  const platform::PathParts parts = platform::splitPath(job.title);
  TEXT_seg = parts.name;
  // The parts are joined without a separator, so Outdir has to bring its own: "out/" and "prog"
  // give "out/prog.asm".
  Asmfile = job.asmPath.empty() ? settings_.Outdir + parts.name + ".asm" : job.asmPath;
}

void CompileRun::Makeasmfile() {
  const bool ok = job_.asmToString ? (out.openString(), true) : out.openFile(Asmfile);
  if (!ok) {
    SetError(err_, FileList ? FileList->CurrentFile : nullptr,
             msg::kCouldNotWrite + quoted(Asmfile), kErrAsmWrite);
  }
}

void CompileRun::standby() {
  ctx = std::make_unique<Translator>(settings_, err_, progress_, *FileList, out, TEXT_seg);
  progress_.DisplayDest(Asmfile);
  out.asmwritehead();
  progress_.DisplayFile(FileList->CurrentFile ? FileList->CurrentFile->_name : kEditorName);
}

void CompileRun::Closeasmfile() {
  // A write that failed half-way (disk full) fails the compile like an uncreatable file.
  if (!out.close()) SetError(err_, nullptr, msg::kCouldNotWrite + quoted(Asmfile), kErrAsmWrite);
}

// Only a regular file is removed: an output such as /dev/null or a terminal stays.
void CompileRun::Deleteasmfile() {
  if (!job_.asmToString && platform::isRegularFile(Asmfile)) platform::removeFile(Asmfile);
}

void CompileRun::donecompiler() {
  // The translator was given *FileList, so it goes first. The destructor calls this again after
  // Compile; the null FileList then skips the second release.
  ctx.reset();
  if (FileList) {
    FileList->done();
    FileList.reset();
    if (job_.ownsEditorHost) platform::removeFile(job_.editorHost);
  }
}

bool CompileRun::Compile(const CompileJob& job) {
  initcompiler();
  GetZUVsourcefile(job);
  if (!err_.Error) Makeasmfile();
  // Nothing is deleted on this path: an existing .asm stays when the source could not be opened.
  if (err_.Error) {
    donecompiler();
    return false;
  }
  // The host layer's own failures arrive as exceptions and become the compile's error here.
  try {
    standby();
    xTranslate();
  } catch (const std::bad_alloc&) {
    SetError(err_, nullptr, msg::kOutOfMemory, kErrOutOfMemory);
  } catch (const std::length_error&) {
    SetError(err_, nullptr, msg::kOutOfMemory, kErrOutOfMemory);
  } catch (const std::exception&) {
    // Both types above derive from std::exception, so this handler has to stay last.
    SetError(err_, nullptr, msg::kCouldNotRead + quoted(job_.title), kErrSourceRead);
  }
  // Closing comes before the final error test because it can record an error itself, and the
  // incomplete file must then be deleted.
  Closeasmfile();
  donecompiler();
  if (err_.Error) Deleteasmfile();
  return !err_.Error;
}

}  // namespace zuv
