// Points and rectangles of the text screen. A rectangle holds its top-left corner `a` and
// the corner just past its bottom-right cell `b`, so its width is b.x - a.x.
#pragma once

#include <algorithm>

namespace zuv::tui {

struct TPoint {
  int x = 0;
  int y = 0;
  friend TPoint operator+(TPoint l, TPoint r) { return {l.x + r.x, l.y + r.y}; }
  friend TPoint operator-(TPoint l, TPoint r) { return {l.x - r.x, l.y - r.y}; }
  friend bool operator==(TPoint l, TPoint r) { return l.x == r.x && l.y == r.y; }
};

struct TRect {
  TPoint a, b;
  TRect() = default;
  TRect(int ax, int ay, int bx, int by) : a{ax, ay}, b{bx, by} {}
  TRect(TPoint pa, TPoint pb) : a(pa), b(pb) {}

  int width() const { return b.x - a.x; }
  int height() const { return b.y - a.y; }
  bool empty() const { return a.x >= b.x || a.y >= b.y; }
  bool contains(TPoint p) const { return p.x >= a.x && p.x < b.x && p.y >= a.y && p.y < b.y; }

  TRect& move(int dx, int dy) {
    a.x += dx, a.y += dy, b.x += dx, b.y += dy;
    return *this;
  }
  TRect& grow(int dx, int dy) {
    a.x -= dx, a.y -= dy, b.x += dx, b.y += dy;
    return *this;
  }
  TRect intersect(const TRect& r) const {
    return TRect(std::max(a.x, r.a.x), std::max(a.y, r.a.y), std::min(b.x, r.b.x),
                 std::min(b.y, r.b.y));
  }
  TRect unite(const TRect& r) const {
    if (empty()) return r;
    if (r.empty()) return *this;
    return TRect(std::min(a.x, r.a.x), std::min(a.y, r.a.y), std::max(b.x, r.b.x),
                 std::max(b.y, r.b.y));
  }
  friend bool operator==(const TRect& l, const TRect& r) { return l.a == r.a && l.b == r.b; }
};

}  // namespace zuv::tui
