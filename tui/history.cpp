/*
 * Keeps recent entries per number in one map shared by the whole program, and shows them in a
 * modal list beside an input line. THistory records the line's text, runs a THistoryWindow through
 * its owner's execView and copies the chosen entry back. The window turns keys, clicks and list
 * messages into cmOK or cmCancel, which end that modal run.
 */
#include "tui/history.h"

#include <algorithm>
#include <map>
#include <vector>

#include "tui/group.h"
#include "tui/inputline.h"
#include "tui/scrollbar.h"

namespace zuv::tui {

namespace {

std::map<std::uint8_t, std::vector<std::string>>& lists() {
  static std::map<std::uint8_t, std::vector<std::string>> l;
  return l;
}

}  // namespace

void historyAdd(std::uint8_t id, const std::string& s) {
  if (s.empty()) return;
  auto& v = lists()[id];
  // Removing an equal entry first keeps the list free of duplicates and makes the text the newest.
  // One addition exceeds the limit by at most one, so dropping a single entry is enough.
  v.erase(std::remove(v.begin(), v.end(), s), v.end());
  v.push_back(s);
  if (static_cast<int>(v.size()) > kHistoryLimit) v.erase(v.begin());
}

int historyCount(std::uint8_t id) {
  auto it = lists().find(id);
  return it == lists().end() ? 0 : static_cast<int>(it->second.size());
}

std::string historyStr(std::uint8_t id, int index) {
  auto it = lists().find(id);
  if (it == lists().end() || index < 0 || index >= static_cast<int>(it->second.size())) return "";
  // The newest entry is at the back: with three entries, index 0 reads element 2 and index 2 reads
  // element 0.
  return it->second[it->second.size() - 1 - index];
}

void clearHistory() {
  lists().clear();
}

THistory::THistory(const TRect& bounds, TInputLine* aLink, std::uint8_t id)
    : TView(bounds), link(aLink), historyId(id) {
  // Post-processing lets the button see the Down key after the focused input line has left it
  // unused.
  options |= ofPostProcess;
  eventMask |= evBroadcast;
}

void THistory::draw() {
  TDrawBuffer b(size.x);
  b.moveChar(0, U'▐', getColor(2), size.x);
  b.moveChar(1, U'↓', getColor(1), 1);
  if (size.x > 2) b.moveChar(2, U'▌', getColor(2), 1);
  writeLine(0, 0, size.x, size.y, b);
}

void THistory::openList() {
  // The line may not get the focus, for instance when another view refuses to give it up; then no
  // list opens.
  if (!link || !owner || !link->focus()) return;
  // Recorded before the window is built, so text just typed heads the list.
  recordHistory(link->data());
  TRect r = link->getBounds();
  r.a.x -= 1;
  r.b.x += 1;
  // A line at row 5 gives a window over rows 4 to 12, covering the line itself, before it is cut
  // to the owner's area. Too small a remainder opens nothing.
  r.a.y -= 1;
  r.b.y += 7;
  TRect ext = owner->getExtent();
  r = r.intersect(TRect(ext.a.x, ext.a.y, ext.b.x, ext.b.y));
  if (r.height() < 4 || r.width() < 8) return;
  auto* w = new THistoryWindow(r, historyId);
  std::uint16_t c = owner->execView(w);
  // Read before the window is deleted. The window had no owner, so execView has already taken it
  // out of the group and it must be deleted here.
  std::string chosen = w->selection();
  delete w;
  if (c == cmOK && !chosen.empty()) {
    link->setData(chosen);
    link->selectAll(true);
  }
  link->drawView();
}

void THistory::handleEvent(TEvent& event) {
  TView::handleEvent(event);
  if (event.what == evMouseDown) {
    clearEvent(event);
    openList();
  } else if (event.what == evKeyDown && event.keyDown.keyCode == kbDown && link &&
             (link->state & sfFocused)) {
    clearEvent(event);
    openList();
  } else if (event.what == evBroadcast && link) {
    if (event.message.command == cmRecordHistory ||
        (event.message.command == cmReleasedFocus && event.message.infoPtr == link))
      recordHistory(link->data());
  }
}

THistoryWindow::THistoryWindow(const TRect& bounds, std::uint8_t id)
    : TWindow(bounds, "", wnNoNumber) {
  flags = wfClose;
  state &= ~sfShadow;
  auto* sb = standardScrollBar(sbVertical);
  TRect r = getExtent();
  r.grow(-1, -1);
  list = new TListBox(r, sb);
  insert(list);
  std::vector<std::string> items;
  for (int i = 0; i < historyCount(id); ++i) items.push_back(historyStr(id, i));
  list->newList(items);
  list->select();
}

std::string THistoryWindow::selection() const {
  // With no entries there is no focused item to read, and openList takes the empty result as no
  // choice.
  if (list->range == 0) return "";
  return list->getText(list->focused, 255);
}

void THistoryWindow::handleEvent(TEvent& event) {
  // The modal loop delivers clicks anywhere on the screen, so one outside the window closes the
  // list.
  if (event.what == evMouseDown && !mouseInView(event.mouse.where)) {
    endModal(cmCancel);
    clearEvent(event);
    return;
  }
  // The window and its list go first; keys are tested afterwards and act only if still unused.
  TWindow::handleEvent(event);
  if (event.what == evKeyDown) {
    if (event.keyDown.keyCode == kbEsc) {
      endModal(cmCancel);
      clearEvent(event);
    } else if (event.keyDown.keyCode == kbEnter) {
      endModal(cmOK);
      clearEvent(event);
    }
  } else if (event.what == evBroadcast && event.message.command == cmListItemSelected) {
    endModal(cmOK);
    clearEvent(event);
  } else if (event.what == evCommand && event.message.command == cmCancel) {
    endModal(cmCancel);
    clearEvent(event);
  }
}

}  // namespace zuv::tui
