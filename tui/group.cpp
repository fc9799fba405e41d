/*
 * Runs the event loop, the focus and the z-order of a view that owns other views. Events fetched
 * in execute go to handleEvent, which offers them to subviews through doHandle and stops once one
 * has cleared them; the command given to endModal ends the loop if valid agrees. Inserting,
 * removing and modal execution all work on views_ and current, and keep the two in step. Views
 * closed through destroyView wait in a shared list until collectDestroyedViews deletes them, so a
 * dispatch still under way can read them.
 */
#include "tui/group.h"

#include <algorithm>

#include "tui/stream.h"

namespace zuv::tui {

namespace {

std::vector<TView*>& graveyard() {
  static std::vector<TView*> views;
  return views;
}

void doHandle(TView* v, TEvent& e, const TGroup* g) {
  // An earlier handler of the same event may have removed this view or cleared the event, so both
  // are checked just before each delivery.
  if (!v || v->owner != g || e.what == evNothing) return;
  // A disabled view still gets broadcasts, which lets it follow changes that may enable it again.
  if ((v->state & sfDisabled) && (e.what & (evMouse | evKeyboard | evCommand))) return;
  if (e.what & v->eventMask) v->handleEvent(e);
}

}  // namespace

void destroyView(TView* p) {
  if (!p) return;
  if (p->owner) p->owner->remove(p);
  // A second call for the same view must not list it twice, or it would be deleted twice.
  if (std::find(graveyard().begin(), graveyard().end(), p) == graveyard().end())
    graveyard().push_back(p);
}

void collectDestroyedViews() {
  while (!graveyard().empty()) {
    std::vector<TView*> views;
    // Destructors may call destroyView again. Swapping the list out keeps this loop's iterators
    // valid, and the outer loop picks up what was added meanwhile.
    views.swap(graveyard());
    for (TView* v : views) delete v;
  }
}

TGroup::TGroup(const TRect& bounds) : TView(bounds) {
  options |= ofSelectable;
  eventMask = 0xFFFF;
}

TGroup::~TGroup() {
  deleteSubviews();
}

void TGroup::deleteSubviews() {
  while (!views_.empty()) {
    TView* v = views_.back();
    // The view leaves the list and loses its owner before its destructor runs, so the group never
    // holds a half-destroyed view.
    views_.pop_back();
    v->owner = nullptr;
    delete v;
  }
  current = nullptr;
}

int TGroup::indexOf(const TView* p) const {
  auto it = std::find(views_.begin(), views_.end(), p);
  return it == views_.end() ? -1 : static_cast<int>(it - views_.begin());
}

void TGroup::insert(TView* p) {
  insertBefore(p, nullptr);
}

void TGroup::insertBefore(TView* p, TView* target) {
  if (!p) return;
  if (p->owner) p->owner->remove(p);
  if (p->options & ofCenterX) p->origin.x = (size.x - p->size.x) / 2;
  if (p->options & ofCenterY) p->origin.y = (size.y - p->size.y) / 2;
  // Looked up after the removal above, because taking p out of this same group shifts the
  // positions. A target that is not in this group counts as none, and p goes on top.
  int idx = target ? indexOf(target) : -1;
  if (idx < 0)
    views_.push_back(p);
  else
    views_.insert(views_.begin() + idx, p);
  p->owner = this;
  if (state & sfActive) p->setState(sfActive, true);  // (draws nothing while hidden)
  // A window that comes to the top also becomes the current view.
  if ((p->options & ofSelectable) && (p->state & sfVisible) &&
      (!current || ((p->options & ofTopSelect) && idx < 0)))
    setCurrent(p);
  if (p->state & sfVisible) p->drawView();
}

void TGroup::remove(TView* p) {
  int idx = indexOf(p);
  if (idx < 0) return;
  // The area and the visibility are taken while the view still has its owner; the redraw further
  // down needs them after the link is cut.
  TRect area = p->shadowBounds();
  bool visible = (p->state & sfVisible) && exposed();
  if (current == p) {
    if (state & sfFocused) p->setState(sfFocused, false);
    p->setState(sfSelected, false);
    // Cleared before resetCurrent, so that setCurrent does not send state changes to the view that
    // has just left.
    current = nullptr;
  }
  views_.erase(views_.begin() + idx);
  p->owner = nullptr;
  if (visible) drawScreenRect(area);
  if (!current) resetCurrent();
}

void TGroup::moveView(TView* p, int index) {
  int idx = indexOf(p);
  if (idx < 0) return;
  // The index is the position after the move: with A, B, C, moving A to 2 first leaves B, C and
  // then gives B, C, A. The highest valid index is therefore the count less one.
  index = std::clamp(index, 0, static_cast<int>(views_.size()) - 1);
  if (idx == index) return;
  views_.erase(views_.begin() + idx);
  views_.insert(views_.begin() + index, p);
  if (p->state & sfVisible) drawScreenRect(p->shadowBounds());
}

TView* TGroup::firstThat(const std::function<bool(TView*)>& test) const {
  for (auto it = views_.rbegin(); it != views_.rend(); ++it)
    if (test(*it)) return *it;
  return nullptr;
}

void TGroup::forEach(const std::function<void(TView*)>& action) {
  // Works on a copy because an action may insert or remove views; the owner test skips those that
  // have left the group since.
  std::vector<TView*> copy = views_;
  for (TView* v : copy)
    if (v->owner == this) action(v);
}

TView* TGroup::findNext(bool forwards) const {
  int n = static_cast<int>(views_.size());
  if (n == 0) return nullptr;
  // Without a current view the start lies just outside the list, so the first step lands on index
  // 0 going forwards and on n - 1 going backwards.
  int start = current ? indexOf(current) : (forwards ? -1 : n);
  for (int k = 1; k <= n; ++k) {
    // The second modulo brings negative results back into range: with n = 4 and start 0, one step
    // backwards gives -1, then 3. The last step, k = n, comes back to the current view itself.
    int i = ((start + (forwards ? k : -k)) % n + n) % n;
    TView* v = views_[i];
    if ((v->options & ofSelectable) && (v->state & sfVisible) && !(v->state & sfDisabled)) return v;
  }
  return nullptr;
}

void TGroup::selectNext(bool forwards) {
  if (TView* v = findNext(forwards)) v->select();
}

bool TGroup::focusNext(bool forwards) {
  TView* v = findNext(forwards);
  // Having nothing to move to counts as success; false means that a view was found but refused the
  // focus.
  return v ? v->focus() : true;
}

void TGroup::setCurrent(TView* p) {
  if (current == p) return;
  TView* old = current;
  // Changed before the state calls, so code they trigger already sees the new current view. The
  // old view gives up focus and selection before the new one gains them, and focus is passed on
  // only while the group has it.
  current = p;
  if (old) {
    if (state & sfFocused) old->setState(sfFocused, false);
    old->setState(sfSelected, false);
  }
  if (p) {
    p->setState(sfSelected, true);
    if (state & sfFocused) p->setState(sfFocused, true);
  }
}

void TGroup::resetCurrent() {
  TView* v = firstThat([](TView* p) {
    return (p->options & ofSelectable) && (p->state & sfVisible) && !(p->state & sfDisabled);
  });
  if (v != current) setCurrent(v);
}

std::uint16_t TGroup::execView(TView* p) {
  if (!p) return cmCancel;
  std::uint16_t saveOptions = p->options;
  TGroup* saveOwner = p->owner;
  TView* saveCurrent = current;
  // Whatever happens inside (also an exception), the view leaves this group again.
  struct Restore {
    TGroup* g;
    TView* p;
    TGroup* saveOwner;
    std::uint16_t saveOptions;
    TView* saveCurrent;
    ~Restore() {
      p->setState(sfModal, false);
      p->options = saveOptions;
      // A view that already had an owner stays where it was; only one inserted for this call is
      // taken out. Removal may pick another current view, so the saved one is set afterwards.
      if (!saveOwner && p->owner == g) g->remove(p);
      if (saveCurrent && saveCurrent->owner == g) g->setCurrent(saveCurrent);
    }
  } restore{this, p, saveOwner, saveOptions, saveCurrent};
  // Without ofSelectable the insertion below does not select the view, and findNext and
  // resetCurrent pass it over while it is modal. The destructor of Restore puts the options back.
  p->options &= ~ofSelectable;
  if (!saveOwner) insert(p);
  setCurrent(p);
  p->setState(sfModal, true);
  return p->execute();
}

std::uint16_t TGroup::execute() {
  do {
    // Zero means "keep running", so command 0 cannot end the loop. When valid refuses the command,
    // the outer loop resets it and the view stays modal.
    endState = 0;
    do {
      TEvent e;
      getEvent(e);
      handleEvent(e);
      if (e.what != evNothing) eventError(e);
    } while (endState == 0);
  } while (!valid(endState));
  return endState;
}

void TGroup::endModal(std::uint16_t command) {
  if (state & sfModal)
    endState = command;
  else
    TView::endModal(command);
}

bool TGroup::valid(std::uint16_t command) {
  // Losing the focus concerns the current view alone, and only if it asks for validation; other
  // commands are put to each subview until one refuses.
  if (command == cmReleasedFocus) {
    if (current && (current->options & ofValidate)) return current->valid(command);
    return true;
  }
  std::vector<TView*> copy = views_;
  for (TView* v : copy)
    if (v->owner == this && !v->valid(command)) return false;
  return true;
}

void TGroup::eventError(TEvent&) {}

void TGroup::handleEvent(TEvent& event) {
  TView::handleEvent(event);
  if (event.what == evNothing) return;
  if (event.what & (evKeyboard | evCommand)) {
    // Subviews can read phase to tell which pass they are in. A current view that also has
    // ofPreProcess or ofPostProcess is offered the same event again unless it clears it.
    phase = phPreProcess;
    forEach([&](TView* v) {
      if (v->options & ofPreProcess) doHandle(v, event, this);
    });
    phase = phFocused;
    doHandle(current, event, this);
    phase = phPostProcess;
    forEach([&](TView* v) {
      if (v->options & ofPostProcess) doHandle(v, event, this);
    });
    phase = phFocused;
  } else if (event.what & evMouse) {
    // Only the topmost view under the mouse is tried. If it is disabled the event goes no further,
    // and views beneath it are not offered the click.
    TView* v = firstThat([&](TView* p) { return p->containsMouse(event); });
    doHandle(v, event, this);
  } else if (event.what & evMessage) {
    forEach([&](TView* v) { doHandle(v, event, this); });
  }
}

void TGroup::draw() {
  // The copy gives each subview the same clip even if clip_ changes while they draw. Bottom to top
  // order lets higher views cover lower ones.
  TRect clip = clip_;
  for (TView* v : views_) v->drawClipped(clip);
}

void TGroup::changeBounds(const TRect& bounds) {
  // Must be computed before setBounds changes size. Growing from 80x25 to 100x30 gives (20, 5),
  // from which each subview works out its own new bounds.
  TPoint delta = (bounds.b - bounds.a) - size;
  setBounds(bounds);
  if (delta.x != 0 || delta.y != 0) {
    ++drawLock;
    for (TView* v : views_) {
      TRect r;
      v->calcBounds(r, delta);
      v->changeBounds(r);
    }
    --drawLock;
  }
  drawView();
}

void TGroup::setState(std::uint16_t aState, bool enable) {
  TView::setState(aState, enable);
  // Active and dragging apply to all subviews, whereas focus follows the current one only. Other
  // flags stay with the group.
  if (aState & (sfActive | sfDragging)) {
    ++drawLock;
    for (TView* v : views_) v->setState(aState & (sfActive | sfDragging), enable);
    --drawLock;
    drawView();
  }
  if ((aState & sfFocused) && current) current->setState(sfFocused, enable);
}

std::uint16_t TGroup::getHelpCtx() {
  std::uint16_t h = current ? current->getHelpCtx() : hcNoContext;
  return h == hcNoContext ? TView::getHelpCtx() : h;
}

void TGroup::write(opstream& os) const {
  TView::write(os);
  os.writeWord(static_cast<std::uint16_t>(views_.size()));
  for (const TView* v : views_) os.writeObject(v);
  // The current view is stored as a position counted from 1, so that 0 can mean none; read
  // subtracts the 1 again.
  os.writeWord(static_cast<std::uint16_t>(current ? indexOf(current) + 1 : 0));
}

void TGroup::read(ipstream& is) {
  TView::read(is);
  int n = is.readWord();
  for (int i = 0; i < n && !is.failed(); ++i) {
    TView* v = is.readObject();
    if (!v) continue;
    views_.push_back(v);
    v->owner = this;
  }
  int cur = is.readWord();
  current = nullptr;
  if (cur > 0 && cur <= static_cast<int>(views_.size())) {
    current = views_[cur - 1];
    // The flag is set directly, not through setState, so loading sets off no focus change or
    // redraw.
    current->state |= sfSelected;
  }
}

}  // namespace zuv::tui
