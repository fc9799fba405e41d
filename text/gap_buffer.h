// The editor's text: one block of memory with a gap at the editing position, so that typing
// and deleting at the cursor cost only the characters touched. The text is what lies before
// the gap followed by what lies after it; writing it out is two block writes.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace zuv::text {

class GapBuffer {
 public:
  static constexpr std::size_t kDefaultGap = 4096;
  static constexpr std::size_t kDefaultGrowth = 4096;
  static constexpr std::size_t npos = static_cast<std::size_t>(-1);

  // `initialGap` is the room made before the first insertion; whenever the gap is too small
  // the block grows by at least `growth` bytes beyond what the insertion needs (and by half
  // its size at least, so that long runs of insertions stay linear).
  explicit GapBuffer(std::size_t initialGap = kDefaultGap, std::size_t growth = kDefaultGrowth);

  GapBuffer(const GapBuffer&) = delete;
  GapBuffer& operator=(const GapBuffer&) = delete;
  GapBuffer(GapBuffer&&) noexcept = default;
  GapBuffer& operator=(GapBuffer&&) noexcept = default;

  // --- Queries: defined for every argument ---
  std::size_t size() const { return capacity_ - (gapEnd_ - gapStart_); }
  bool empty() const { return size() == 0; }
  std::size_t gapPosition() const { return gapStart_; }
  std::size_t gapSize() const { return gapEnd_ - gapStart_; }
  std::size_t capacity() const { return capacity_; }
  // The character at `pos`, or '\0' when `pos` is at or past the end.
  char at(std::size_t pos) const;
  // The text before the gap and the text after it; together they are the whole text.
  std::string_view beforeGap() const { return {data_.get(), gapStart_}; }
  std::string_view afterGap() const { return {data_.get() + gapEnd_, capacity_ - gapEnd_}; }
  std::string text() const;
  // Up to `len` characters from `pos`; both are clamped to the text.
  std::string substr(std::size_t pos, std::size_t len) const;
  // How often `c` occurs in [from, to) (clamped).
  std::size_t count(char c, std::size_t from, std::size_t to) const;
  // The first position >= from that holds `c`, or npos.
  std::size_t find(char c, std::size_t from) const;
  // The last position < before that holds `c`, or npos.
  std::size_t findBackward(char c, std::size_t before) const;

  // --- Changes: positions are clamped to the text ---
  // Moves the gap so that it starts at `pos`.
  void moveGap(std::size_t pos);
  // Makes the gap at least `n` bytes. Throws std::bad_alloc when memory is short; the text
  // is then unchanged. After a successful call an insertion of up to `n` bytes cannot fail.
  void reserveGap(std::size_t n);
  void insert(std::size_t pos, std::string_view s);
  void erase(std::size_t pos, std::size_t len);
  // Replaces `len` characters at `pos` with `s`; strong guarantee on bad_alloc.
  void replace(std::size_t pos, std::size_t len, std::string_view s);
  // Replaces the whole text; the gap ends up at the start.
  void assign(std::string_view s);

 private:
  std::size_t clamp(std::size_t pos) const { return pos < size() ? pos : size(); }

  std::size_t initialGap_;  // room made the first time the buffer holds anything
  std::size_t growth_;      // extra room added beyond what an insertion needs
  // Invariant: gapStart_ <= gapEnd_ <= capacity_; data_ holds capacity_ bytes (or is null
  // when capacity_ is 0). The text is data_[0, gapStart_) followed by data_[gapEnd_,
  // capacity_); the bytes inside the gap are meaningless.
  std::unique_ptr<char[]> data_;
  std::size_t capacity_ = 0;
  std::size_t gapStart_ = 0;
  std::size_t gapEnd_ = 0;
};

}  // namespace zuv::text
