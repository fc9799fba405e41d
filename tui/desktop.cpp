/*
 * Fills the desktop with a pattern and orders the windows that stand on it. The background is
 * inserted first, and cmNext and cmPrev pick windows by their place in views_, whose last entry is
 * the topmost. tile and cascade both take their windows from tileableViews and move them with
 * locate, so hidden windows and those without ofTileable stay where they are.
 */
#include "tui/desktop.h"

#include <cmath>

namespace zuv::tui {

TBackground::TBackground(const TRect& bounds, char32_t aPattern)
    : TView(bounds), pattern(aPattern) {
  growMode = gfGrowHiX | gfGrowHiY;
}

void TBackground::draw() {
  TDrawBuffer b(size.x);
  b.moveChar(0, pattern, getColor(1), size.x);
  writeLine(0, 0, size.x, size.y, b);
}

TDeskTop::TDeskTop(const TRect& bounds) : TGroup(bounds) {
  growMode = gfGrowHiX | gfGrowHiY;
  background = new TBackground(getExtent(), U'░');
  insert(background);
}

std::vector<TView*> TDeskTop::tileableViews() const {
  std::vector<TView*> out;
  for (auto it = views_.rbegin(); it != views_.rend(); ++it)
    if (((*it)->options & ofTileable) && ((*it)->state & sfVisible)) out.push_back(*it);
  return out;
}

void TDeskTop::handleEvent(TEvent& event) {
  TGroup::handleEvent(event);
  if (event.what != evCommand) return;
  switch (event.message.command) {
    case cmNext:
      // The current window goes to the back; the one below it comes up.
      if (current && current != background && valid(cmReleasedFocus)) {
        TView* old = current;
        old->putInFrontOf(background);
        TView* top = firstThat([&](TView* p) {
          return p != old && (p->options & ofSelectable) && (p->state & sfVisible);
        });
        // With no other window to select, the old one simply stays current.
        if (top) top->select();
      }
      clearEvent(event);
      break;
    case cmPrev:
      // The window at the back comes to the front.
      if (valid(cmReleasedFocus)) {
        int bg = indexOf(background);
        // The search starts just above the background, so the first match is the rearmost visible
        // window.
        for (int i = bg + 1; i < static_cast<int>(views_.size()); ++i) {
          TView* v = views_[i];
          if ((v->options & ofSelectable) && (v->state & sfVisible)) {
            if (v != current) v->select();
            break;
          }
        }
      }
      clearEvent(event);
      break;
    default:
      break;
  }
}

namespace {

// Neighbouring tiles compute their common edge with the same call, so rounding leaves no gap: 80
// columns split in 3 give edges 0, 26, 53 and 80.
int dividerLoc(int lo, int hi, int num, int pos) {
  return lo + static_cast<int>(static_cast<long>(hi - lo) * pos / num);
}

}  // namespace

void TDeskTop::tile(const TRect& r) {
  std::vector<TView*> views = tileableViews();
  int n = static_cast<int>(views.size());
  if (n == 0) return;
  // Seven windows give 2 columns, 3 rows and 1 left over, so the columns hold 3 and 4.
  int cols = std::max(1, static_cast<int>(std::sqrt(static_cast<double>(n))));
  int rows = n / cols;
  int leftOver = n % cols;
  // The last `leftOver` columns hold one window more.
  int i = 0;
  for (int c = 0; c < cols; ++c) {
    int inCol = rows + (c >= cols - leftOver ? 1 : 0);
    for (int k = 0; k < inCol && i < n; ++k, ++i) {
      TRect t(dividerLoc(r.a.x, r.b.x, cols, c), dividerLoc(r.a.y, r.b.y, inCol, k),
              dividerLoc(r.a.x, r.b.x, cols, c + 1), dividerLoc(r.a.y, r.b.y, inCol, k + 1));
      views[i]->locate(t);
    }
  }
}

void TDeskTop::cascade(const TRect& r) {
  std::vector<TView*> views = tileableViews();
  int n = static_cast<int>(views.size());
  // The topmost window sits deepest; the one at the back at the corner.
  for (int i = 0; i < n; ++i) {
    int step = n - 1 - i;
    TRect t(r.a.x + step, r.a.y + step, r.b.x, r.b.y);
    // A window that would become too small keeps its old bounds.
    if (t.width() < 16 || t.height() < 6) continue;
    views[i]->locate(t);
  }
}

}  // namespace zuv::tui
