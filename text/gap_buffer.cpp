/*
 * Stores text in one heap block with an unused gap, so that an edit moves only the bytes between
 * the old gap and the new place. Insertion and erasure both go through replace, which makes room,
 * moves the gap there, widens it over what goes and fills it with what comes. Searches and copies
 * treat the text as two views and convert positions to offsets in the second one. Such views hold
 * only until the next change.
 */
#include "text/gap_buffer.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <new>

namespace zuv::text {

// Allocates nothing: data_ stays null until an edit first needs room, so the queries have to work
// with a capacity of 0.
GapBuffer::GapBuffer(std::size_t initialGap, std::size_t growth)
    : initialGap_(initialGap), growth_(growth) {}

char GapBuffer::at(std::size_t pos) const {
  if (pos < gapStart_) return data_[pos];
  if (pos >= size()) return '\0';
  // With gapStart_ 3 and gapEnd_ 8, position 4 is read from data_[9].
  return data_[pos + gapSize()];
}

std::string GapBuffer::text() const {
  std::string out;
  out.reserve(size());
  out.append(beforeGap());
  out.append(afterGap());
  return out;
}

std::string GapBuffer::substr(std::size_t pos, std::size_t len) const {
  pos = clamp(pos);
  // Comparing with what is left, rather than adding pos and len, keeps a huge len such as npos
  // from overflowing.
  len = std::min(len, size() - pos);
  std::string out;
  out.reserve(len);
  const std::string_view before = beforeGap();
  if (pos < before.size()) {
    const std::size_t n = std::min(len, before.size() - pos);
    out.append(before.substr(pos, n));
    pos += n;
    len -= n;
  }
  if (len > 0) out.append(afterGap().substr(pos - before.size(), len));
  return out;
}

std::size_t GapBuffer::count(char c, std::size_t from, std::size_t to) const {
  to = clamp(to);
  from = std::min(clamp(from), to);
  const std::string_view before = beforeGap();
  const std::string_view after = afterGap();
  std::size_t n = 0;
  if (from < before.size()) {
    const std::size_t end = std::min(to, before.size());
    n += static_cast<std::size_t>(std::count(before.begin() + from, before.begin() + end, c));
  }
  if (to > before.size()) {
    // With 10 bytes before the gap, counting in [4, 15) takes [4, 10) from the first view and [0,
    // 5) from the second.
    const std::size_t start = std::max(from, before.size()) - before.size();
    n += static_cast<std::size_t>(
        std::count(after.begin() + start, after.begin() + (to - before.size()), c));
  }
  return n;
}

std::size_t GapBuffer::find(char c, std::size_t from) const {
  const std::string_view before = beforeGap();
  if (from < before.size()) {
    const std::size_t p = before.find(c, from);
    if (p != std::string_view::npos) return p;
    from = before.size();
  }
  const std::size_t p = afterGap().find(c, from - before.size());
  return p == std::string_view::npos ? npos : p + before.size();
}

std::size_t GapBuffer::findBackward(char c, std::size_t before) const {
  before = clamp(before);
  if (before == 0) return npos;
  const std::string_view head = beforeGap();
  if (before > head.size()) {
    // rfind includes its start while `before` is exclusive, hence the 1: with 10 bytes in head and
    // before 13, the search starts at offset 2, which is position 12.
    const std::size_t p = afterGap().rfind(c, before - head.size() - 1);
    if (p != std::string_view::npos) return p + head.size();
    before = head.size();
    if (before == 0) return npos;
  }
  const std::size_t p = head.rfind(c, before - 1);
  return p == std::string_view::npos ? npos : p;
}

void GapBuffer::moveGap(std::size_t pos) {
  pos = clamp(pos);
  if (pos < gapStart_) {
    const std::size_t n = gapStart_ - pos;
    // The ranges overlap when the gap is shorter than the distance moved, so memcpy would not do.
    std::memmove(data_.get() + gapEnd_ - n, data_.get() + pos, n);
    gapStart_ -= n;
    gapEnd_ -= n;
  } else if (pos > gapStart_) {
    const std::size_t n = pos - gapStart_;
    std::memmove(data_.get() + gapStart_, data_.get() + gapEnd_, n);
    gapStart_ += n;
    gapEnd_ += n;
  }
}

void GapBuffer::reserveGap(std::size_t n) {
  if (gapSize() >= n) return;
  const std::size_t limit = std::numeric_limits<std::size_t>::max() / 2;
  const std::size_t used = size();
  if (n > limit - used) throw std::bad_alloc();
  const std::size_t extra = capacity_ == 0 ? std::max(initialGap_, growth_) : growth_;
  // An empty default buffer asked for 10 bytes gets 10 + 4096 = 4106. A full one of 10000 asked
  // for 1 gets 14097 here, which the next line raises to 15000.
  std::size_t want = used + n + std::min(extra, limit - used - n);
  want = std::max(want, std::min(limit, capacity_ + capacity_ / 2));
  // No member has changed yet, so a throw here leaves the text intact.
  std::unique_ptr<char[]> grown(new char[want]);
  const std::size_t tail = capacity_ - gapEnd_;
  if (gapStart_ > 0) std::memcpy(grown.get(), data_.get(), gapStart_);
  if (tail > 0) std::memcpy(grown.get() + want - tail, data_.get() + gapEnd_, tail);
  data_ = std::move(grown);
  gapEnd_ = want - tail;
  capacity_ = want;
}

void GapBuffer::insert(std::size_t pos, std::string_view s) {
  replace(pos, 0, s);
}

void GapBuffer::erase(std::size_t pos, std::size_t len) {
  replace(pos, len, {});
}

void GapBuffer::replace(std::size_t pos, std::size_t len, std::string_view s) {
  pos = clamp(pos);
  len = std::min(len, size() - pos);
  // Grow first: once the room is there nothing below can fail.
  if (s.size() > len) reserveGap(s.size() - len);
  moveGap(pos);
  // Widening the gap over the following len bytes is the whole erasure.
  gapEnd_ += len;
  if (!s.empty()) std::memcpy(data_.get() + gapStart_, s.data(), s.size());
  gapStart_ += s.size();
}

void GapBuffer::assign(std::string_view s) {
  // Building aside keeps the old text if memory runs out, and lets `s` point into the old block.
  GapBuffer fresh(initialGap_, growth_);
  fresh.reserveGap(s.size());
  fresh.insert(0, s);
  fresh.moveGap(0);
  *this = std::move(fresh);
}

}  // namespace zuv::text
