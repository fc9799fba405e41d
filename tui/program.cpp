/*
 * Runs the root of the view tree and the event cycle around it. getEvent delivers a queued event
 * first; with none waiting it brings the frame up to date, sends it and polls the backend.
 * handleEvent then passes the event down through TGroup and acts on commands left over. The static
 * pointers are set by the constructor and initScreenViews and cleared by the destructor. Dialogs
 * and windows handed to the program pass validView, which deletes those it refuses.
 */
#include "tui/program.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/memory.h"
#include "tui/dialog.h"
#include "tui/screen.h"
#include "tui/textscreen.h"

namespace zuv::tui {

TProgram* TProgram::application = nullptr;
TDeskTop* TProgram::deskTop = nullptr;
TMenuBar* TProgram::menuBar = nullptr;
TStatusLine* TProgram::statusLine = nullptr;

namespace {

// Memory a new view may need before the program calls it low.
constexpr std::int64_t kSafetyPool = 64 * 1024;

}  // namespace

TProgram::TProgram() : TGroup(TRect(0, 0, TScreen::width(), TScreen::height())) {
  application = this;
  screenRoot = this;
  state |= sfSelected | sfFocused | sfModal | sfExposed;
  options = 0;
  setCommands(TCommandSet::all());
  commandSetChanged = false;
  TScreen::buffer().clear();
}

TProgram::~TProgram() {
  deleteSubviews();
  collectDestroyedViews();
  deskTop = nullptr;
  menuBar = nullptr;
  statusLine = nullptr;
  // Cleared only when it still points here, so a program object made later keeps its registration.
  if (application == this) application = nullptr;
  if (screenRoot == this) screenRoot = nullptr;
}

void TProgram::initScreenViews() {
  if (viewsMade_) return;
  viewsMade_ = true;
  // Each factory gets its own copy of the full extent and cuts its part from it: on an 80 × 25
  // screen the desktop takes rows 1 to 23, the status line row 24 and the menu bar row 0.
  TRect r = getExtent();
  if ((deskTop = initDeskTop(r))) insert(deskTop);
  if ((statusLine = initStatusLine(r))) insert(statusLine);
  if ((menuBar = initMenuBar(r))) insert(menuBar);
  if (deskTop) setCurrent(deskTop);
  redrawAll();
}

TStatusLine* TProgram::initStatusLine(TRect r) {
  r.a.y = r.b.y - 1;
  return new TStatusLine(r, {TStatusDef{0, 0xFFFF, stdStatusKeys()}});
}

TMenuBar* TProgram::initMenuBar(TRect r) {
  r.b.y = r.a.y + 1;
  return new TMenuBar(r, TMenu{});
}

TDeskTop* TProgram::initDeskTop(TRect r) {
  r.a.y += 1;
  r.b.y -= 1;
  return new TDeskTop(r);
}

void TProgram::updateCursor() {
  ScreenBuffer& b = TScreen::buffer();
  // Stays hidden unless the innermost current view asks for a cursor, is exposed, and has the
  // cursor inside its extent on a cell nothing covers.
  b.cursorVisible = false;
  TView* v = this;
  while (auto* g = dynamic_cast<TGroup*>(v)) {
    if (!g->current) break;
    v = g->current;
  }
  if (!v || v == this || !(v->state & sfCursorVis) || !v->exposed()) return;
  if (!v->getExtent().contains(v->cursor)) return;
  TPoint p = v->makeGlobal(v->cursor);
  if (!v->isCellVisible(p)) return;  // covered by something above
  b.cursor = p;
  b.cursorVisible = true;
  b.cursorBlock = (v->state & sfCursorIns) != 0;
}

void TProgram::getEvent(TEvent& event) {
  collectDestroyedViews();
  if (!pending_.empty()) {
    event = pending_.front();
    pending_.pop_front();
  } else {
    // Broadcast before the flush, so that what the views redraw in answer is part of this frame.
    if (commandSetChanged) {
      commandSetChanged = false;
      message(this, evBroadcast, cmCommandSetChanged, nullptr);
    }
    if (TScreen::checkResize()) setScreenSize();
    updateCursor();
    TScreen::flush();
    event = TScreen::backend() ? TScreen::backend()->poll(eventTimeoutMs) : TEvent{};
    // The press is remembered, so a poll that times out with a button held turns into evMouseAuto
    // at the last mouse position; idle() is not called then.
    if (event.what & evMouse) {
      lastMouse_ = event.mouse.where;
      if (event.what == evMouseDown)
        buttons_ = event.mouse.buttons;
      else if (event.what == evMouseUp)
        buttons_ = 0;
    } else if (event.what == evNothing && buttons_) {
      // A held button repeats, for scroll arrows and dragging.
      event = TEvent::mouseEvent(evMouseAuto, lastMouse_, buttons_);
    }
    if (event.what == evNothing) idle();
  }
  // The status line's keys work in modal views too; it takes left-button presses only, so
  // a program that filters the other buttons out of its events sees none of them act.
  if (statusLine && ((event.what & evKeyDown) ||
                     (event.what == evMouseDown && event.mouse.buttons == mbLeftButton &&
                      statusLine->mouseInView(event.mouse.where))))
    statusLine->handleEvent(event);
}

void TProgram::putEvent(const TEvent& event) {
  pending_.push_back(event);
}

void TProgram::idle() {
  if (statusLine) statusLine->update();
  if (commandSetChanged) {
    // Cleared before the broadcast, so a change made by a handler is kept for the next one.
    commandSetChanged = false;
    message(this, evBroadcast, cmCommandSetChanged, nullptr);
  }
}

void TProgram::handleEvent(TEvent& event) {
  // Alt-3 broadcasts window number 3; the key is used up only when a view takes the broadcast,
  // otherwise it goes on to the subviews.
  if (event.what == evKeyDown) {
    char c = getAltChar(event.keyDown.keyCode);
    if (c >= '1' && c <= '9' && deskTop) {
      if (message(deskTop, evBroadcast, cmSelectWindowNum, nullptr, c - '0')) clearEvent(event);
    }
  }
  TGroup::handleEvent(event);
  if (event.what == evCommand && event.message.command == cmQuit) {
    endModal(cmQuit);
    clearEvent(event);
  }
}

void TProgram::outOfMemory() {}

bool TProgram::lowMemory() {
  return platform::availableMemory() < kSafetyPool;
}

void TProgram::run() {
  initScreenViews();
  execute();
}

TView* TProgram::validView(TView* p) {
  if (!p) {
    outOfMemory();
    return nullptr;
  }
  // A view refused for low memory is deleted too, so the caller must not use its pointer after a
  // null result.
  if (lowMemory()) {
    delete p;
    outOfMemory();
    return nullptr;
  }
  if (!p->valid(cmValid)) {
    delete p;
    return nullptr;
  }
  return p;
}

TWindow* TProgram::insertWindow(TWindow* w) {
  if (!deskTop || !validView(w)) return nullptr;
  deskTop->insert(w);
  return w;
}

std::uint16_t TProgram::executeDialog(TDialog* d) {
  if (!deskTop || !validView(d)) return cmCancel;
  std::uint16_t r;
  try {
    r = deskTop->execView(d);
  } catch (...) {
    delete d;
    throw;
  }
  delete d;
  return r;
}

void TProgram::suspend() {
  TScreen::suspend();
}

void TProgram::resume() {
  TScreen::resume();
  // TScreen::resume may already have resized the buffer, and then checkResize reports no change;
  // comparing the program's own size with the buffer's still finds it.
  if (TScreen::checkResize() || size.x != TScreen::width() || size.y != TScreen::height())
    setScreenSize();
  redrawAll();
}

void TProgram::redrawAll() {
  TScreen::buffer().clear();
  drawView();
  updateCursor();
  TScreen::flush();
}

void TProgram::setScreenSize() {
  TextScreen::fullWindow();
  changeBounds(TRect(0, 0, TScreen::width(), TScreen::height()));
}

// ---- TApplication ----

void TApplication::handleEvent(TEvent& event) {
  TProgram::handleEvent(event);
  if (event.what != evCommand) return;
  switch (event.message.command) {
    case cmTile:
      tile();
      clearEvent(event);
      break;
    case cmCascade:
      cascade();
      clearEvent(event);
      break;
    case cmDosShell:
      dosShell();
      clearEvent(event);
      break;
    default:
      break;
  }
}

TRect TApplication::getTileRect() {
  return deskTop ? deskTop->getExtent() : TRect();
}

void TApplication::tile() {
  if (deskTop) deskTop->tile(getTileRect());
}

void TApplication::cascade() {
  if (deskTop) deskTop->cascade(getTileRect());
}

void TApplication::dosShell() {
  suspend();
  TextScreen::reset();
  TextScreen::clrScr();
  TextScreen::writeLn("Type EXIT to return...");
  const char* shell = std::getenv("SHELL");
  std::string path = shell && *shell ? shell : "/bin/sh";
  pid_t pid = fork();
  if (pid == 0) {
    execl(path.c_str(), path.c_str(), static_cast<char*>(nullptr));
    // Reached only when execl failed; _exit ends the child without running the parent's exit
    // handlers or flushing its copied stdio buffers.
    _exit(127);
  }
  if (pid > 0) {
    int status = 0;
    // Retried when a signal interrupts the wait; otherwise the screen would be taken back while
    // the shell still runs.
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }
  resume();
}

}  // namespace zuv::tui
