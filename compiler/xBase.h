// The assembler output file. Every generated line goes through the asmwrite family, the
// one place that writes: lines end with CR LF, since the DOS tools read the file.
#pragma once

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

namespace zuv {

// Eight blanks: the indent of an instruction line.
inline constexpr std::string_view kIndent = "        ";

class AsmWriter {
 public:
  AsmWriter() : block_(new char[kBlock]) {}
  ~AsmWriter();
  AsmWriter(const AsmWriter&) = delete;
  AsmWriter& operator=(const AsmWriter&) = delete;

  // Creates (truncates) the file; false when it cannot be created.
  bool openFile(const std::string& path);
  // Collects the output in memory instead (tests, "zuv -o -").
  void openString();
  // Flushes and closes; false when a write failed at any point (disk full).
  bool close();
  bool isOpen() const { return file_ != nullptr || toString_; }
  // The output collected in memory, and for a file what is not written yet.
  const std::string& text() const {
    takeBlock();
    return out_;
  }

  void asmwrite(std::string_view s) { append(s); }
  void asmwritef(std::string_view s) {
    append(s);
    append(" ");
  }
  void asmwritetab(std::string_view s) {
    append(kIndent);
    append(s);
  }
  void asmwriteln(std::string_view s) {
    if (s.size() + 2 <= kBlock - used_) {  // the line and its end copied at once
      char* to = block_.get() + used_;
      std::memcpy(to, s.data(), s.size());
      to[s.size()] = '\r';
      to[s.size() + 1] = '\n';
      used_ += s.size() + 2;
    } else {
      append(s);
      append("\r\n");
    }
  }
  void asmwritehead();
  void asmwriteend() { asmwriteln("end"); }

 private:
  // Every piece is copied into the block; only a full block goes further (to the file, or
  // to the collected text).
  void append(std::string_view s) {
    if (s.size() <= kBlock - used_) {
      std::memcpy(block_.get() + used_, s.data(), s.size());
      used_ += s.size();
    } else {
      spill(s);
    }
  }
  // The block is full: passes it on, then takes s.
  void spill(std::string_view s);
  // Moves the block's bytes behind the collected text.
  void takeBlock() const {
    out_.append(block_.get(), used_);
    used_ = 0;
  }
  // Writes what is pending to the file.
  void flush();

  static constexpr size_t kBlock = 1 << 16;
  std::FILE* file_ = nullptr;
  bool toString_ = false;
  bool failed_ = false;
  std::unique_ptr<char[]> block_;  // the newest bytes, kBlock of room
  mutable size_t used_ = 0;        // bytes held in block_
  // For a string the whole output before the block's bytes; for a file only what text()
  // took out of the block, written before it.
  mutable std::string out_;
};

// True when the path names a file that can be opened for reading.
bool Fileexists(const std::string& path);
// Deletes the file when Fileexists is true for it.
void del_file(const std::string& path);

}  // namespace zuv
