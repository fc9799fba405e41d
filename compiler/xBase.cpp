// The .asm writer, its fixed head and tail, and the file utilities the environment shares.
#include "compiler/xBase.h"

#include "platform/files.h"
#include "platform/paths.h"

namespace zuv {

AsmWriter::~AsmWriter() { close(); }

bool AsmWriter::openFile(const std::string& path) {
  close();
  if (platform::isDirectory(path)) return false;
  file_ = std::fopen(path.c_str(), "wb");
  failed_ = false;
  out_.clear();
  used_ = 0;
  return file_ != nullptr;
}

void AsmWriter::openString() {
  close();
  toString_ = true;
  failed_ = false;
  out_.clear();
  used_ = 0;
}

void AsmWriter::spill(std::string_view s) {
  if (file_) {
    flush();
    if (s.size() <= kBlock) {
      std::memcpy(block_.get(), s.data(), s.size());
      used_ = s.size();
    } else if (std::fwrite(s.data(), 1, s.size(), file_) != s.size()) {
      failed_ = true;
    }
  } else {
    takeBlock();
    out_.append(s);
  }
}

void AsmWriter::flush() {
  if (!file_) return;
  if (!out_.empty()) {
    if (std::fwrite(out_.data(), 1, out_.size(), file_) != out_.size()) failed_ = true;
    out_.clear();
  }
  if (used_ > 0) {
    if (std::fwrite(block_.get(), 1, used_, file_) != used_) failed_ = true;
    used_ = 0;
  }
}

bool AsmWriter::close() {
  if (file_) {
    flush();
    if (std::fflush(file_) != 0) failed_ = true;
    if (std::fclose(file_) != 0) failed_ = true;
    file_ = nullptr;
  } else {
    takeBlock();  // the collected text stays readable after the close
  }
  toString_ = false;
  return !failed_;
}

void AsmWriter::asmwritehead() {
  asmwriteln(".386P");
  asmwriteln("smart");
  asmwriteln("jumps");
  asmwriteln("locals @@");
}

bool Fileexists(const std::string& path) { return platform::isReadableFile(path); }

void del_file(const std::string& path) {
  if (Fileexists(path)) platform::removeFile(path);
}

}  // namespace zuv
