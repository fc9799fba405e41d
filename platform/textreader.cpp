/*
 * Feeds a file through one buffer that is refilled on demand. Unread bytes lie between pos_ and
 * len_, and every change of len_ puts the stop byte behind them again.
 */
#include "platform/textreader.h"

#include <cstring>

#include "platform/paths.h"

namespace zuv::platform {

TextReader::~TextReader() {
  close();
  delete[] buf_;
}

bool TextReader::open(const std::string& path) {
  close();
  if (!isReadableFile(path)) return false;
  file_ = std::fopen(path.c_str(), "rb");
  if (!file_) return false;
  if (!buf_) buf_ = new char[kBufSize + 1];
  pos_ = len_ = 0;
  buf_[0] = kStopByte;
  eof_ = failed_ = false;
  return true;
}

void TextReader::close() {
  if (file_) std::fclose(file_);
  file_ = nullptr;
  pos_ = len_ = 0;
  if (buf_) buf_[0] = kStopByte;
  eof_ = true;
}

// Keeps the unread tail and appends more of the file behind it; the stop byte follows
// whatever is buffered afterwards.
bool TextReader::fill() {
  if (eof_ || !file_) return false;
  if (pos_ > 0) {
    std::memmove(buf_, buf_ + pos_, len_ - pos_);
    len_ -= pos_;
    pos_ = 0;
    // Needed even before reading: when fread returns nothing, the function leaves without reaching
    // the later store.
    buf_[len_] = kStopByte;
  }
  const size_t got = std::fread(buf_ + len_, 1, kBufSize - len_, file_);
  if (got == 0) {
    if (std::ferror(file_)) failed_ = true;
    eof_ = true;
    return false;
  }
  len_ += got;
  buf_[len_] = kStopByte;
  return true;
}

int TextReader::skipLineEnd() {
  const int c = peek();
  if (c == '\n') {
    ++pos_;
    return 1;
  }
  // Looking one byte ahead may refill and shift the buffer, but pos_ moves with it. A lone CR is
  // not consumed.
  if (c == '\r' && peek(1) == '\n') {
    pos_ += 2;
    return 2;
  }
  return 0;
}

}  // namespace zuv::platform
