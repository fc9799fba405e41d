// The assembler output file. Every generated line goes through the asmwrite family, the
// one place that writes: lines end with CR LF, since the DOS tools read the file.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace zuv {

// Eight blanks: the indent of an instruction line.
inline constexpr std::string_view kIndent = "        ";

class AsmWriter {
 public:
  AsmWriter() = default;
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
  const std::string& text() const { return out_; }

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
    append(s);
    append("\r\n");
  }
  void asmwritehead();
  void asmwriteend() { asmwriteln("end"); }

 private:
  void append(std::string_view s) {
    out_.append(s);
    if (file_ && out_.size() >= kFlushAt) flush();
  }
  void flush();

  static constexpr size_t kFlushAt = 1 << 16;
  std::FILE* file_ = nullptr;
  bool toString_ = false;
  bool failed_ = false;
  std::string out_;  // pending bytes for a file; the whole output for a string
};

// True when the path names a file that can be opened for reading.
bool Fileexists(const std::string& path);
// Deletes the file when Fileexists is true for it.
void del_file(const std::string& path);

}  // namespace zuv
