// The assembler output file. Every generated line goes through the asmwrite family, the
// one place that writes: lines end with CR LF, since the DOS tools read the file.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

namespace zuv {

// Eight blanks: the indent of an instruction line.
inline constexpr std::string_view kIndent = "        ";
// An instruction line's start before the target of a "jmp".
inline constexpr std::string_view kJmpHead = "        jmp ";

// Copies n bytes, sizeof(Word) <= n <= 2 * sizeof(Word), as two words that may overlap:
// both loaded before either is stored.
template <typename Word>
inline void copyTwoWords(char* to, const char* from, size_t n) {
  Word head, tail;
  std::memcpy(&head, from, sizeof(Word));
  std::memcpy(&tail, from + n - sizeof(Word), sizeof(Word));
  std::memcpy(to, &head, sizeof(Word));
  std::memcpy(to + n - sizeof(Word), &tail, sizeof(Word));
}

// Copies n bytes to `to` from `from`, which do not overlap. Up to 16 bytes without a library
// call (pieces of lines and labels are short).
inline void copyShort(char* to, const char* from, size_t n) {
  if (n > 16) {
    std::memcpy(to, from, n);
  } else if (n >= 8) {
    copyTwoWords<std::uint64_t>(to, from, n);
  } else if (n >= 4) {
    copyTwoWords<std::uint32_t>(to, from, n);
  } else if (n >= 2) {
    copyTwoWords<std::uint16_t>(to, from, n);
  } else if (n == 1) {
    to[0] = from[0];
  }
}

class AsmWriter {
 public:
  AsmWriter();
  ~AsmWriter();
  AsmWriter(const AsmWriter&) = delete;
  AsmWriter& operator=(const AsmWriter&) = delete;

  // Creates (truncates) the file; false when it cannot be created.
  bool openFile(const std::string& path);
  // Collects the output in memory instead (tests, "zuv -o -").
  void openString();
  // Flushes and closes; false when a write failed at any point (disk full). Waits for every
  // block passed to the background writer first.
  bool close();
  bool isOpen() const { return file_ != nullptr || toString_; }
  // The output collected in memory, and for a file what is not written yet.
  const std::string& text() const {
    if (file_) return unwrittenText();
    takeBlock();
    return out_;
  }
  // For a file, full blocks are written by a background thread while the caller goes on
  // (the default); off, every block is written on the caller's thread. Also the fallback
  // when no thread can be started.
  void useWriterThread(bool on) { threaded_ = on; }

  void asmwrite(std::string_view s) { append(s); }
  // The writes below take their room and write their fixed ends before they copy the pieces:
  // after a library copy nothing of the writer is needed, so that a caller keeps fewer values
  // across the call.
  // The text and a blank, with one check for room.
  void asmwritef(std::string_view s) {
    if (s.size() < kBlock - used_) {
      char* to = block_.get() + used_;
      used_ += s.size() + 1;
      to[s.size()] = ' ';
      put(to, s);
    } else {
      appendSpilling(s, " ");
    }
  }
  // The indent and the text, with one check for room.
  void asmwritetab(std::string_view s) {
    if (s.size() + kIndent.size() <= kBlock - used_) {
      char* to = block_.get() + used_;
      used_ += s.size() + kIndent.size();
      std::memcpy(to, kIndent.data(), kIndent.size());
      put(to + kIndent.size(), s);
    } else {
      appendSpilling(kIndent, s);
    }
  }
  void asmwriteln(std::string_view s) {
    if (s.size() + 2 <= kBlock - used_) {  // the line and its end copied at once
      char* to = block_.get() + used_;
      used_ += s.size() + 2;
      to[s.size()] = '\r';
      to[s.size() + 1] = '\n';
      std::memcpy(to, s.data(), s.size());
    } else {
      writeSpilling(s);
    }
  }
  // A line of up to five pieces and its end, with one check for room: the pieces are
  // copied one after the other straight into the block. Always inline, so that a fixed
  // piece is copied as a constant of known size and an empty one costs nothing.
  [[gnu::always_inline]] void asmwriteline(std::string_view a, std::string_view b = {},
                                           std::string_view c = {}, std::string_view d = {},
                                           std::string_view e = {}) {
    writePieces<true>(a, b, c, d, e);
  }
  // Up to five pieces with no line end, with one check for room: the start of a line that a
  // later write ends. Always inline, as asmwriteline.
  [[gnu::always_inline]] void asmwriteparts(std::string_view a, std::string_view b = {},
                                            std::string_view c = {}, std::string_view d = {},
                                            std::string_view e = {}) {
    writePieces<false>(a, b, c, d, e);
  }
  void asmwritehead();
  void asmwriteend() { asmwriteln("end"); }

 private:
  // The pieces, and the line end when asked, copied straight into the block after one check
  // for room; piece by piece out of line where the block has no room for them all.
  template <bool kLineEnd>
  [[gnu::always_inline]] void writePieces(std::string_view a, std::string_view b,
                                          std::string_view c, std::string_view d,
                                          std::string_view e) {
    const size_t n = a.size() + b.size() + c.size() + d.size() + e.size() + (kLineEnd ? 2 : 0);
    if (n <= kBlock - used_) {
      char* to = block_.get() + used_;
      used_ += n;
      if constexpr (kLineEnd) {
        to[n - 2] = '\r';
        to[n - 1] = '\n';
      }
      to = put(to, a);
      to = put(to, b);
      to = put(to, c);
      to = put(to, d);
      put(to, e);
    } else if constexpr (kLineEnd) {
      writeSpilling(a, b, c, d, e);
    } else {
      partsSpilling(a, b, c, d, e);
    }
  }
  // Copies s to `to`, which has room for it; gives the end of the copy.
  static char* put(char* to, std::string_view s) {
    copyShort(to, s.data(), s.size());
    return to + s.size();
  }
  // The line of asmwriteline or asmwriteln and its end where the block has no room for it
  // all, piece by piece. Once per block: out of line, so that the many inline writes of
  // lines carry only the copy into the block.
  [[gnu::cold, gnu::noinline]] void writeSpilling(std::string_view a, std::string_view b = {},
                                                  std::string_view c = {}, std::string_view d = {},
                                                  std::string_view e = {});
  // The pieces of asmwriteparts where the block has no room for them all.
  [[gnu::cold, gnu::noinline]] void partsSpilling(std::string_view a, std::string_view b,
                                                  std::string_view c, std::string_view d,
                                                  std::string_view e);
  // The two pieces of asmwritef or asmwritetab where the block has no room for both.
  [[gnu::cold, gnu::noinline]] void appendSpilling(std::string_view a, std::string_view b);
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
  // s does not fit the block: for a file the block is filled and passed on as often as s
  // needs; for a string the block goes behind the collected text, then s.
  void spill(std::string_view s);
  // Moves the block's bytes behind the collected text.
  void takeBlock() const {
    out_.append(block_.get(), used_);
    used_ = 0;
  }
  // Passes the full block to the file (through the background writer when there is one)
  // and takes an empty one.
  void passOn();
  // Starts the background writer; false when that is off or impossible.
  bool startWriter();
  // Waits until the background writer has written every block passed to it, then ends it.
  void stopWriter();
  // For a file: what is written neither by the background writer nor here yet.
  const std::string& unwrittenText() const;

  static constexpr size_t kBlock = 1 << 16;
  std::FILE* file_ = nullptr;
  bool toString_ = false;
  bool failed_ = false;
  bool threaded_ = true;           // full blocks of a file may go to a background writer
  bool noWriter_ = false;          // no writer could be started for this file
  std::unique_ptr<char[]> block_;  // the newest bytes, kBlock of room
  mutable size_t used_ = 0;        // bytes held in block_
  // For a string the whole output before the block's bytes; for a file a copy of the
  // unwritten bytes for text(), never written itself.
  mutable std::string out_;
  struct Writer;                    // the background writer of a file, with its blocks
  std::unique_ptr<Writer> writer_;  // from the first full block to close()
};

// True when the path names a file that can be opened for reading.
bool Fileexists(const std::string& path);
// Deletes the file when Fileexists is true for it.
void del_file(const std::string& path);

}  // namespace zuv
