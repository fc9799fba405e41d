// Sequential reading of a source text with the host's line ends: CR LF or a lone LF ends
// a line, and a Ctrl-Z (or the physical end) ends the file. The reader keeps only a small
// buffer, so a source of any size is read in constant memory.
#pragma once

#include <cstdio>
#include <string>

namespace zuv::platform {

class TextReader {
 public:
  TextReader() = default;
  ~TextReader();
  TextReader(const TextReader&) = delete;
  TextReader& operator=(const TextReader&) = delete;

  // Opens the file for reading; false when it is missing, not a regular file or unreadable.
  bool open(const std::string& path);
  void close();
  bool isOpen() const { return file_ != nullptr; }

  // The next character is Ctrl-Z or there is none.
  bool atFileEnd() {
    const int c = peek();
    return c < 0 || c == kCtrlZ;
  }
  // The next character starts a line end (LF, or CR LF), or the file is at its end.
  bool atLineEnd() {
    const int c = peek();
    if (c < 0 || c == kCtrlZ || c == '\n') return true;
    return c == '\r' && peek(1) == '\n';
  }
  // Moves past the line end that follows; returns the characters it had (2 for CR LF, 1 for
  // LF, 0 when there was none).
  int skipLineEnd();
  // Reads the next character; only call when not at the file's end.
  char read() {
    if (peek() < 0) return '\0';
    return buf_[pos_++];
  }

  // The next byte without taking it (a Ctrl-Z too), or -1 at the physical end.
  int peekChar() { return peek(); }

  // A read from the file failed (not its end): what was read so far stays valid.
  bool failed() const { return failed_; }

  // Direct access for a reader that scans many bytes at once (the tokenizer): the unread
  // bytes buffered now, from bufferedBegin() to bufferedEnd(). While a file is open,
  // *bufferedEnd() is kStopByte (not part of the text): a scan for a run of bytes that
  // kStopByte ends needs no test for the end inside the run, only where the run stops.
  static constexpr char kStopByte = '\n';
  const char* bufferedBegin() const { return buf_ + pos_; }
  const char* bufferedEnd() const { return buf_ + len_; }
  // Takes the buffered bytes before p (p lies between bufferedBegin() and bufferedEnd()).
  void consumeTo(const char* p) { pos_ = static_cast<size_t>(p - buf_); }
  // Appends more of the file behind the unread bytes, which may move in the buffer (ask
  // bufferedBegin() again); false when nothing more could be read.
  bool readMore() { return fill(); }

 private:
  // Readers that go one character at a time ask these for every character: inline, with the
  // refill out of line.
  int peek(size_t ahead = 0) {
    while (pos_ + ahead >= len_) {
      if (!fill()) return -1;
    }
    return static_cast<unsigned char>(buf_[pos_ + ahead]);
  }
  bool fill();

  static constexpr int kCtrlZ = 26;

  std::FILE* file_ = nullptr;
  static constexpr size_t kBufSize = 1 << 16;
  char* buf_ = nullptr;  // kBufSize bytes of text and room for the stop byte after them
  size_t pos_ = 0;  // next unread byte in buf_
  size_t len_ = 0;  // bytes valid in buf_
  bool eof_ = false;
  bool failed_ = false;
};

}  // namespace zuv::platform
