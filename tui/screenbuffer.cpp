/*
 * Stores the grid as one vector, row after row, with cell (x, y) at y * width + x, and turns parts
 * of it back into text. Fills are clipped to the grid, and text is read through at(), so a range
 * running past the edge gives blanks.
 */
#include "tui/screenbuffer.h"

#include "tui/utf8.h"

namespace zuv::tui {

void ScreenBuffer::resize(int width, int height) {
  std::vector<Cell> cells(static_cast<size_t>(std::max(width, 0)) * std::max(height, 0));
  // Old cells are found with the old width, so width_ changes only after the copy. The common
  // top-left part survives and new cells are blank.
  for (int y = 0; y < std::min(height, height_); ++y)
    for (int x = 0; x < std::min(width, width_); ++x) cells[y * width + x] = cells_[y * width_ + x];
  cells_ = std::move(cells);
  width_ = std::max(width, 0);
  height_ = std::max(height, 0);
}

void ScreenBuffer::fill(const TRect& r, Cell c) {
  TRect clip = r.intersect(TRect(0, 0, width_, height_));
  for (int y = clip.a.y; y < clip.b.y; ++y)
    for (int x = clip.a.x; x < clip.b.x; ++x) cells_[y * width_ + x] = c;
}

std::string ScreenBuffer::textAt(int x, int y, int len) const {
  std::string out;
  for (int i = 0; i < len; ++i) appendUtf8(out, at(x + i, y).ch);
  return out;
}

std::string ScreenBuffer::rowText(int y) const {
  return textAt(0, y, width_);
}

std::string ScreenBuffer::text() const {
  std::string out;
  for (int y = 0; y < height_; ++y) {
    out += rowText(y);
    if (y + 1 < height_) out += '\n';
  }
  return out;
}

TPoint ScreenBuffer::find(const std::string& text) const {
  std::u32string want = fromUtf8(text);
  // An empty text counts as not found, rather than found at (0, 0).
  if (want.empty()) return {-1, -1};
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x + static_cast<int>(want.size()) <= width_; ++x) {
      bool same = true;
      for (size_t i = 0; same && i < want.size(); ++i) same = at(x + i, y).ch == want[i];
      if (same) return {x, y};
    }
  return {-1, -1};
}

}  // namespace zuv::tui
