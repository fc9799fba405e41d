/*
 * Gives every view its geometry, drawing, event and state behaviour, with the owner chain as the
 * backbone: coordinates, colours, events and modality are all resolved by walking up it. Drawing
 * runs from drawView() through drawScreenRect() to drawClipped(), which calls the view's draw(),
 * whose write calls then land in the screen buffer only inside the current clip. Views later in an
 * owner's list lie above earlier ones and are redrawn after a change below them. The clip, draw
 * lock and command set are static, so all views share them.
 */
#include "tui/view.h"

#include "tui/group.h"
#include "tui/screen.h"
#include "tui/stream.h"
#include "tui/utf8.h"

namespace zuv::tui {

TCommandSet TView::curCommandSet = TCommandSet::all();
bool TView::commandSetChanged = false;
TView* TView::screenRoot = nullptr;
// While this is above 0, drawing requests are dropped, not saved up, so whoever lowers it must
// redraw.
int TView::drawLock = 0;
TRect TView::clip_;
// Above 0 while draw() runs under drawClipped(). Writes are then checked against clip_ alone; at 0
// each cell is checked for covering views.
int TView::drawDepth_ = 0;

// ---- TDrawBuffer ----

void TDrawBuffer::moveChar(int indent, char32_t c, TAttr attr, int count) {
  for (int i = 0; i < count && indent + i < width(); ++i) {
    if (indent + i < 0) continue;
    // A zero character changes only the attribute and leaves the text standing.
    if (c) cells_[indent + i].ch = c;
    cells_[indent + i].attr = attr;
  }
}

int TDrawBuffer::moveStr(int indent, const std::string& s, TAttr attr, int maxWidth) {
  int n = 0;
  for (char32_t c : fromUtf8(s)) {
    if (maxWidth >= 0 && n >= maxWidth) break;
    // n counts columns cut off at either edge too, so the result is the text's length up to
    // maxWidth, not the number of cells written.
    int x = indent + n++;
    if (x >= 0 && x < width()) cells_[x] = Cell{c, attr};
  }
  return n;
}

int TDrawBuffer::moveCStr(int indent, const std::string& s, TAttr normal, TAttr hilite) {
  int n = 0;
  bool hi = false;
  for (char32_t c : fromUtf8(s)) {
    if (c == U'~') {
      // Each "~" switches the highlight and takes no column, so the n returned agrees with
      // cstrLen().
      hi = !hi;
      continue;
    }
    int x = indent + n++;
    if (x >= 0 && x < width()) cells_[x] = Cell{c, hi ? hilite : normal};
  }
  return n;
}

void TDrawBuffer::putAttribute(int indent, TAttr attr) {
  if (indent >= 0 && indent < width()) cells_[indent].attr = attr;
}

void TDrawBuffer::putChar(int indent, char32_t c) {
  if (indent >= 0 && indent < width()) cells_[indent].ch = c;
}

// ---- geometry ----

TView::TView(const TRect& bounds) {
  setBounds(bounds);
}

TView::~TView() {
  // Leaving the owner here keeps its list free of a pointer to a destroyed view.
  if (owner) owner->remove(this);
}

void TView::setBounds(const TRect& r) {
  origin = r.a;
  size = r.b - r.a;
}

void TView::changeBounds(const TRect& r) {
  setBounds(r);
  drawView();
}

void TView::sizeLimits(TPoint& min, TPoint& max) {
  min = {0, 0};
  max = owner ? owner->size : TPoint{10000, 10000};
}

void TView::locate(TRect r) {
  TPoint min, max;
  sizeLimits(min, max);
  // The inner max() keeps the upper bound from falling below the lower one, for which std::clamp
  // is undefined. The top-left corner stays and only the far corner moves.
  r.b.x = r.a.x + std::clamp(r.width(), min.x, std::max(min.x, max.x));
  r.b.y = r.a.y + std::clamp(r.height(), min.y, std::max(min.y, max.y));
  if (r == getBounds()) return;
  // The old area, shadow included, must be taken before the bounds change; afterwards the owner
  // repaints what the view has uncovered.
  TRect old = shadowBounds();
  changeBounds(r);
  if (owner && (state & sfVisible)) owner->drawScreenRect(old);
}

void TView::growTo(int x, int y) {
  locate(TRect(origin.x, origin.y, origin.x + x, origin.y + y));
}

void TView::moveTo(int x, int y) {
  locate(TRect(x, y, x + size.x, y + size.y));
}

void TView::calcBounds(TRect& bounds, TPoint delta) {
  // delta is the owner's change in size. With only gfGrowHiX a width of 20 becomes 25 when the
  // owner gains 5 columns; with gfGrowLoX as well, the view moves 5 to the right and keeps its
  // width.
  bounds = getBounds();
  if (growMode & gfGrowLoX) bounds.a.x += delta.x;
  if (growMode & gfGrowHiX) bounds.b.x += delta.x;
  if (growMode & gfGrowLoY) bounds.a.y += delta.y;
  if (growMode & gfGrowHiY) bounds.b.y += delta.y;
  TPoint min, max;
  sizeLimits(min, max);
  bounds.b.x = bounds.a.x + std::clamp(bounds.width(), min.x, std::max(min.x, max.x));
  bounds.b.y = bounds.a.y + std::clamp(bounds.height(), min.y, std::max(min.y, max.y));
}

TPoint TView::makeGlobal(TPoint p) const {
  // Each origin is relative to its owner, so adding them up to the root gives screen coordinates.
  // The view's own origin is included: p counts from this view's corner.
  for (const TView* v = this; v; v = v->owner) p = p + v->origin;
  return p;
}

TPoint TView::makeLocal(TPoint p) const {
  for (const TView* v = this; v; v = v->owner) p = p - v->origin;
  return p;
}

TRect TView::screenBounds() const {
  TPoint a = makeGlobal({0, 0});
  return TRect(a, a + size);
}

TRect TView::shadowBounds() const {
  TRect r = screenBounds();
  if (state & sfShadow) r.b = r.b + kShadowSize;
  return r;
}

bool TView::mouseInView(TPoint p) const {
  return screenBounds().contains(p);
}

bool TView::containsMouse(const TEvent& e) const {
  return (state & sfVisible) && mouseInView(e.mouse.where);
}

// ---- drawing ----

void TView::draw() {
  TDrawBuffer b(size.x);
  b.moveChar(0, U' ', getColor(1), size.x);
  writeLine(0, 0, size.x, size.y, b);
}

bool TView::exposed() const {
  const TView* v = this;
  for (; v->owner; v = v->owner)
    if (!(v->state & sfVisible)) return false;
  // The chain must end at the screen root, so a view in a tree that is not inserted there never
  // draws.
  return v == screenRoot && (v->state & sfVisible) && TScreen::active();
}

void TView::drawView() {
  if (drawLock > 0 || !exposed()) return;
  // The shadow is included, as it belongs to the view's look but lies outside its bounds.
  drawScreenRect(shadowBounds());
}

void TView::drawClipped(const TRect& clip) {
  if (!(state & sfVisible)) return;
  // A group's draw() may come back here for its subviews, so the outer clip is saved and restored.
  TRect saved = clip_;
  clip_ = clip.intersect(screenBounds());
  if (!clip_.empty()) {
    ++drawDepth_;
    draw();
    --drawDepth_;
  }
  clip_ = saved;
  if (state & sfShadow) {
    TRect r = screenBounds();
    ScreenBuffer& buf = TScreen::buffer();
    // The right strip starts one line down and includes the lower corner; the strip below ends
    // where the right one begins, so no cell is in both.
    TRect right(r.b.x, r.a.y + 1, r.b.x + kShadowSize.x, r.b.y + kShadowSize.y);
    TRect below(r.a.x + kShadowSize.x, r.b.y, r.b.x, r.b.y + kShadowSize.y);
    for (const TRect& s : {right, below}) {
      // The caller's clip is used because clip_ was narrowed to the view's bounds, which the
      // shadow lies outside. Only attributes change, so the text beneath shows through.
      TRect c = s.intersect(clip);
      for (int y = c.a.y; y < c.b.y; ++y)
        for (int x = c.a.x; x < c.b.x; ++x) buf.putAttr(x, y, kShadowAttr);
    }
  }
}

void TView::drawScreenRect(const TRect& screenRect) {
  if (drawLock > 0 || !exposed()) return;
  TRect clip = screenRect.intersect(TRect(0, 0, TScreen::width(), TScreen::height()));
  // A subview may reach beyond its owner but is not shown there, so the area is cut by every owner
  // in turn.
  for (const TGroup* g = owner; g; g = g->owner) clip = clip.intersect(g->screenBounds());
  if (clip.empty()) return;
  drawClipped(clip);
  // What lies above this view, at every level, is drawn again over the changed area.
  const TView* node = this;
  // At each level the views after node in the list lie above it. Climbing on repeats this for the
  // owner's own siblings, such as a window overlapping the one this view sits in.
  while (node->owner) {
    const TGroup* g = node->owner;
    const auto& views = g->subviews();
    bool above = false;
    for (TView* v : views) {
      if (above) v->drawClipped(clip);
      if (v == node) above = true;
    }
    node = g;
  }
}

TAttr TView::getColor(int color) const {
  int c = color;
  // Each palette maps the index to an index in the owner's palette, and the last value is the
  // attribute. A label's colour 1 becomes 7, which is then looked up in the next palette above.
  // Views with an empty palette pass the index on unchanged.
  for (const TView* p = this; p; p = p->owner) {
    TPalette pal = p->getPalette();
    if (pal.empty()) continue;
    // An index outside a palette, or a zero entry, ends the walk with the error attribute.
    if (c < 1 || c > pal.size()) return kErrorAttr;
    c = pal[c];
    if (c == 0) return kErrorAttr;
  }
  return static_cast<TAttr>(c);
}

TPalette TView::getPalette() const {
  return {};
}

bool TView::isCellVisible(TPoint p) const {
  if (!exposed() || !mouseInView(p)) return false;
  // The cell must lie inside every owner and under no visible view that comes later in any list on
  // the way up. Shadows do not count as covering.
  for (const TView* node = this; node->owner; node = node->owner) {
    if (!node->owner->mouseInView(p)) return false;
    bool above = false;
    for (const TView* s : node->owner->subviews()) {
      if (above && (s->state & sfVisible) && s->mouseInView(p)) return false;
      if (s == node) above = true;
    }
  }
  return true;
}

bool TView::mayWrite(TPoint p) const {
  return drawDepth_ > 0 ? clip_.contains(p) : isCellVisible(p);
}

void TView::writeLine(int x, int y, int w, int h, const TDrawBuffer& b) {
  // Inside draw() these checks have already been made by the caller, so they apply only to direct
  // writes.
  if (drawDepth_ == 0 && (drawLock > 0 || !exposed())) return;
  ScreenBuffer& buf = TScreen::buffer();
  TPoint g = makeGlobal({x, y});
  // The same buffer line is repeated on all h lines, which is how draw() fills a whole view from
  // one line.
  for (int r = 0; r < h; ++r)
    for (int i = 0; i < w && i < b.width(); ++i) {
      TPoint p{g.x + i, g.y + r};
      if (mayWrite(p)) buf.put(p.x, p.y, b[i]);
    }
  // A direct write shows itself at once; inside draw() a flush for each line would be wasteful.
  if (drawDepth_ == 0) TScreen::flush();
}

void TView::writeChar(int x, int y, char32_t c, TAttr attr, int count) {
  if (count <= 0) return;
  TDrawBuffer b(count);
  b.moveChar(0, c, attr, count);
  writeLine(x, y, count, 1, b);
}

void TView::writeStr(int x, int y, const std::string& s, TAttr attr) {
  TDrawBuffer b(textWidth(s));
  int n = b.moveStr(0, s, attr);
  writeLine(x, y, n, 1, b);
}

void TView::writeAttr(int x, int y, TAttr attr, int count) {
  if (drawDepth_ == 0 && (drawLock > 0 || !exposed())) return;
  ScreenBuffer& buf = TScreen::buffer();
  TPoint g = makeGlobal({x, y});
  for (int i = 0; i < count; ++i)
    if (mayWrite({g.x + i, g.y})) buf.putAttr(g.x + i, g.y, attr);
  if (drawDepth_ == 0) TScreen::flush();
}

void TView::setCursor(int x, int y) {
  cursor = {x, y};
}

// ---- events ----

void TView::handleEvent(TEvent& event) {
  if (event.what == evMouseDown) {
    if (!(state & (sfSelected | sfDisabled)) && (options & ofSelectable)) {
      // A click that selects the view is normally used up by that. It goes on to the view's own
      // handling only if the focus was gained and ofFirstClick is set.
      if (!focus() || !(options & ofFirstClick)) clearEvent(event);
    }
  }
}

void TView::clearEvent(TEvent& event) {
  event.what = evNothing;
  // Leaving the handler's address in the event lets message() tell its caller who answered.
  event.message.infoPtr = this;
}

void TView::getEvent(TEvent& event) {
  if (owner)
    owner->getEvent(event);
  else
    event = TEvent{};
}

void TView::putEvent(const TEvent& event) {
  if (owner) owner->putEvent(event);
}

bool TView::mouseEvent(TEvent& event, std::uint16_t mask) {
  do {
    getEvent(event);
  } while (!(event.what & (mask | evMouseUp)));
  return event.what != evMouseUp;
}

// ---- state ----

void TView::setState(std::uint16_t aState, bool enable) {
  if (enable)
    state |= aState;
  else
    state &= ~aState;
  // Without an owner only the bits change: there is nothing to repaint and no one to tell.
  if (!owner) return;
  if (aState & sfVisible) {
    if (enable) {
      drawView();
    } else {
      // The visible bit is already off, so the owner's repaint fills the area with what lay
      // behind. If this was the current view, the owner must then choose another.
      owner->drawScreenRect(shadowBounds());
      if (owner->current == this) owner->resetCurrent();
    }
  }
  if (aState & sfShadow) {
    // The area with the shadow, whether it came or went.
    TRect r = screenBounds();
    // shadowBounds() would leave the shadow out once the bit is off, and its remains would stay on
    // the screen.
    owner->drawScreenRect(TRect(r.a, r.b + kShadowSize));
  }
  if (aState & sfFocused) {
    // This comes after the bit has changed, since receivers such as labels look at the view's
    // state and not only at the command.
    message(owner, evBroadcast, enable ? cmReceivedFocus : cmReleasedFocus, this);
  }
}

void TView::show() {
  if (!(state & sfVisible)) setState(sfVisible, true);
}

void TView::hide() {
  if (state & sfVisible) setState(sfVisible, false);
}

void TView::select() {
  if (!(options & ofSelectable) || !owner) return;
  // Raising comes first, so the view is already on top when it becomes current.
  if (options & ofTopSelect) makeFirst();
  owner->setCurrent(this);
}

bool TView::focus() {
  bool result = true;
  if (!(state & (sfSelected | sfModal))) {
    if (owner) {
      // Focus is gained from the outside in: the owner must get it before this view can. A
      // selected or modal view returns true without further steps.
      result = owner->focus();
      if (result) {
        TView* cur = owner->current;
        // The current view may refuse to let go, for instance while it holds invalid input; then
        // nothing is selected and the result is false.
        if (!cur || !(cur->options & ofValidate) || cur->valid(cmReleasedFocus))
          select();
        else
          result = false;
      }
    }
  }
  return result;
}

void TView::makeFirst() {
  // The last place in the list is the topmost.
  if (owner) owner->moveView(this, static_cast<int>(owner->subviews().size()) - 1);
}

void TView::putInFrontOf(TView* target) {
  if (!owner || target == this) return;
  int mine = owner->indexOf(this);
  int idx = target ? owner->indexOf(target) : 0;
  if (target && idx < 0) return;
  // Taking the view out shifts those after it down by one. In A, B, C, moving A in front of B
  // gives index 1, as B drops to 0; moving C in front of A gives 1 too. A null target sends the
  // view to the bottom, index 0.
  if (target) idx = mine < idx ? idx : idx + 1;
  owner->moveView(this, idx);
}

TView* TView::nextView() const {
  if (!owner) return nullptr;
  int i = owner->indexOf(this);
  // The next view is the one just below, so the bottom view has none; prevView() goes the other
  // way.
  return i > 0 ? owner->subviews()[i - 1] : nullptr;
}

TView* TView::prevView() const {
  if (!owner) return nullptr;
  int i = owner->indexOf(this);
  const auto& v = owner->subviews();
  return i + 1 < static_cast<int>(v.size()) ? v[i + 1] : nullptr;
}

TView* TView::topView() {
  // The search starts at the view itself, so a modal view is its own top view.
  TView* p = this;
  while (p && !(p->state & sfModal)) p = p->owner;
  return p;
}

std::uint16_t TView::getHelpCtx() {
  if (state & sfDragging) return hcNoContext;
  return helpCtx;
}

std::uint16_t TView::execute() {
  // A plain view has no modal loop, so executing it ends at once as cancelled.
  return cmCancel;
}

void TView::endModal(std::uint16_t command) {
  // The request goes to the nearest modal view. The test against this stops that view from calling
  // itself for ever; views that run a modal loop override this to end it.
  if (TView* t = topView(); t && t != this) t->endModal(command);
}

bool TView::valid(std::uint16_t) {
  return true;
}

// ---- dragging ----

namespace {

void moveGrow(TView* v, TPoint p, TPoint s, const TRect& limits, TPoint minSize, TPoint maxSize,
              std::uint8_t mode) {
  // The size is settled first because the limits on the position depend on it.
  s.x = std::clamp(s.x, minSize.x, std::max(minSize.x, maxSize.x));
  s.y = std::clamp(s.y, minSize.y, std::max(minSize.y, maxSize.y));
  // At least one column stays within the limits: from 0 to 80, a view 20 wide may start at -19 to
  // 79. dmLimitLoX raises the lowest start to 0, and dmLimitHiX lowers the highest to 60.
  p.x = std::clamp(p.x, limits.a.x - s.x + 1, std::max(limits.a.x - s.x + 1, limits.b.x - 1));
  p.y = std::clamp(p.y, limits.a.y - s.y + 1, std::max(limits.a.y - s.y + 1, limits.b.y - 1));
  if (mode & dmLimitLoX) p.x = std::max(p.x, limits.a.x);
  if (mode & dmLimitLoY) p.y = std::max(p.y, limits.a.y);
  if (mode & dmLimitHiX) p.x = std::min(p.x, limits.b.x - s.x);
  if (mode & dmLimitHiY) p.y = std::min(p.y, limits.b.y - s.y);
  v->locate(TRect(p, p + s));
}

}  // namespace

void TView::dragView(TEvent* event, std::uint8_t mode, TRect limits, TPoint minSize,
                     TPoint maxSize) {
  setState(sfDragging, true);
  if (event && (event->what & evMouse)) {
    TPoint start = owner ? owner->makeLocal(event->mouse.where) : event->mouse.where;
    if (mode & dmDragMove) {
      // The offset keeps the grabbed cell under the mouse: with origin 10 and a press at 13 it is
      // -3, so moving the mouse to 20 puts the view at 17.
      TPoint offset = origin - start;
      while (mouseEvent(*event, evMouseMove | evMouseAuto)) {
        TPoint m = owner ? owner->makeLocal(event->mouse.where) : event->mouse.where;
        moveGrow(this, m + offset, size, limits, minSize, maxSize, mode);
      }
    } else {
      // Here the offset ties the size to the mouse: a width of 20 grabbed at 29 gives -9, so
      // dragging to 34 makes it 25.
      TPoint offset = size - start;
      while (mouseEvent(*event, evMouseMove | evMouseAuto)) {
        TPoint m = owner ? owner->makeLocal(event->mouse.where) : event->mouse.where;
        moveGrow(this, origin, m + offset, limits, minSize, maxSize, mode);
      }
    }
  } else {
    // Kept so that Esc can put back the bounds from before the drag.
    TRect saved = getBounds();
    for (;;) {
      TEvent e;
      getEvent(e);
      // A mouse press ends keyboard dragging and, like Enter, keeps the bounds reached.
      if (e.what == evMouseDown) break;
      if (e.what != evKeyDown) continue;
      TKeyCode k = e.keyDown.keyCode;
      bool resize = (k & kbSpecial) && (k & kbShiftMod) && (mode & dmDragGrow);
      // The low byte drops the modifiers, so an arrow is recognised with or without Shift.
      // Ordinary characters give 0 and cannot be taken for arrows.
      TKeyCode base = (k >= kbSpecial) ? (k & 0xFF) : 0;
      TPoint p = origin, s = size;
      TPoint d{0, 0};
      if (base == skLeft)
        d = {-1, 0};
      else if (base == skRight)
        d = {1, 0};
      else if (base == skUp)
        d = {0, -1};
      else if (base == skDown)
        d = {0, 1};
      else if (k == kbEnter)
        break;
      else if (k == kbEsc) {
        locate(saved);
        break;
      } else if (k == kbHome)
        p.x = limits.a.x;
      else if (k == kbEnd)
        p.x = limits.b.x - s.x;
      else if (k == kbPgUp)
        p.y = limits.a.y;
      else if (k == kbPgDn)
        p.y = limits.b.y - s.y;
      // Shift with an arrow changes the size and an arrow alone moves, each only if the mode
      // allows it.
      if (resize)
        s = s + d;
      else if (mode & dmDragMove)
        p = p + d;
      moveGrow(this, p, s, limits, minSize, maxSize, mode);
    }
  }
  setState(sfDragging, false);
}

// ---- commands ----

bool TView::commandEnabled(std::uint16_t command) {
  return curCommandSet.has(command);
}

void TView::enableCommand(std::uint16_t command) {
  enableCommands(TCommandSet{command});
}

void TView::disableCommand(std::uint16_t command) {
  disableCommands(TCommandSet{command});
}

void TView::enableCommands(const TCommandSet& commands) {
  TCommandSet before = curCommandSet;
  curCommandSet.enableCmd(commands);
  // The flag is raised only by a real change, so enabling an enabled command causes no redraw.
  // Nothing here lowers it again.
  if (!(before == curCommandSet)) commandSetChanged = true;
}

void TView::disableCommands(const TCommandSet& commands) {
  TCommandSet before = curCommandSet;
  curCommandSet.disableCmd(commands);
  if (!(before == curCommandSet)) commandSetChanged = true;
}

void TView::getCommands(TCommandSet& commands) {
  commands = curCommandSet;
}

void TView::setCommands(const TCommandSet& commands) {
  // The comparison must come before the assignment, or the sets would always be equal.
  if (!(curCommandSet == commands)) commandSetChanged = true;
  curCommandSet = commands;
}

// ---- streams ----

void TView::write(opstream& os) const {
  // Coordinates are stored as 16 bits: -3 is written as 0xFFFD, and read() gets the sign back
  // through int16_t. Derived types add their fields after these, so a new field here would shift
  // theirs.
  os.writeWord(static_cast<std::uint16_t>(origin.x));
  os.writeWord(static_cast<std::uint16_t>(origin.y));
  os.writeWord(static_cast<std::uint16_t>(size.x));
  os.writeWord(static_cast<std::uint16_t>(size.y));
  os.writeWord(static_cast<std::uint16_t>(cursor.x));
  os.writeWord(static_cast<std::uint16_t>(cursor.y));
  os.writeByte(growMode);
  os.writeByte(dragMode);
  os.writeWord(helpCtx);
  os.writeWord(state);
  os.writeWord(options);
  os.writeWord(eventMask);
}

void TView::read(ipstream& is) {
  auto sw = [&] { return static_cast<std::int16_t>(is.readWord()); };
  origin.x = sw();
  origin.y = sw();
  size.x = sw();
  size.y = sw();
  cursor.x = sw();
  cursor.y = sw();
  growMode = is.readByte();
  dragMode = is.readByte();
  helpCtx = is.readWord();
  // Focus, selection, modality and dragging belong to a running screen, so a loaded view starts
  // without them and gains them through the usual calls.
  state = is.readWord() & ~(sfActive | sfSelected | sfFocused | sfModal | sfDragging);
  options = is.readWord();
  eventMask = is.readWord();
}

void* message(TView* receiver, std::uint16_t what, std::uint16_t command, void* infoPtr,
              long infoLong) {
  if (!receiver) return nullptr;
  TEvent e = TEvent::command(what, command, infoPtr, infoLong);
  receiver->handleEvent(e);
  // A result other than null means that the receiver cleared the event, and it is then the address
  // of the view that did. An event left alone gives null, even if infoPtr was sent with it.
  return e.what == evNothing ? e.message.infoPtr : nullptr;
}

}  // namespace zuv::tui
