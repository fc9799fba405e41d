// The one grid of cells that every drawing and every direct text write lands in. A backend
// shows it on a terminal; tests read it back as text and as attributes.
#pragma once

#include <string>
#include <vector>

#include "tui/colors.h"
#include "tui/geometry.h"

namespace zuv::tui {

struct Cell {
  char32_t ch = U' ';
  TAttr attr = 0x07;
  friend bool operator==(const Cell& l, const Cell& r) { return l.ch == r.ch && l.attr == r.attr; }
};

class ScreenBuffer {
 public:
  ScreenBuffer() = default;
  ScreenBuffer(int width, int height) { resize(width, height); }

  void resize(int width, int height);
  int width() const { return width_; }
  int height() const { return height_; }
  bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

  // Out-of-range reads give a blank cell; out-of-range writes are dropped.
  Cell at(int x, int y) const { return inside(x, y) ? cells_[y * width_ + x] : Cell{}; }
  void put(int x, int y, Cell c) {
    if (inside(x, y)) cells_[y * width_ + x] = c;
  }
  void putAttr(int x, int y, TAttr a) {
    if (inside(x, y)) cells_[y * width_ + x].attr = a;
  }
  void fill(const TRect& r, Cell c);
  void clear(TAttr attr = 0x07) { fill(TRect(0, 0, width_, height_), Cell{U' ', attr}); }

  // Line y as UTF-8 text, trailing blanks kept; text() joins all lines with "\n".
  std::string rowText(int y) const;
  std::string text() const;
  // The text of `len` cells from (x, y).
  std::string textAt(int x, int y, int len) const;
  // Position of the first occurrence of a text, or (-1, -1).
  TPoint find(const std::string& text) const;

  TPoint cursor{0, 0};
  bool cursorVisible = false;
  bool cursorBlock = false;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<Cell> cells_;
};

}  // namespace zuv::tui
