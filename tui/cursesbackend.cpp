/*
 * Shows a ScreenBuffer through curses and turns raw terminal bytes into events. flush() compares
 * the buffer with shown_, the copy of what was last drawn, and passes on the cells that differ
 * unless fullRedraw_ is set. poll() collects bytes in input_ and lets decodeInput take events off
 * its front. Between suspend() and resume() curses is out of use, flush() does nothing and the
 * plain functions write control sequences directly. A resize is noted by the signal handler and
 * carried out in size().
 */
#include "tui/cursesbackend.h"

#include <curses.h>
#include <langinfo.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <csignal>
#include <thread>

#include "tui/inputdecoder.h"

namespace zuv::tui {

namespace {

// The handler does no more than set this flag, because curses calls are not allowed inside a
// signal handler.
volatile std::sig_atomic_t gResized = 0;

void onWinch(int) {
  gResized = 1;
}

// CGA colour numbers to the terminal's (ANSI order: black, red, green, yellow, blue, ...).
constexpr short kCgaToCurses[8] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                   COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};
// CGA and ANSI swap the red and blue bits: CGA blue 1 is ANSI 4, and CGA red 4 is ANSI 1.
constexpr int kCgaToAnsi[8] = {0, 4, 2, 6, 1, 5, 3, 7};

// How long the rest of an escape sequence may take to arrive after its ESC.
constexpr int kEscWaitMs = 30;
constexpr int kDoubleClickMs = 400;

void writeOut(const std::string& s) {
  std::size_t done = 0;
  while (done < s.size()) {
    // write() may take just part of the data or be interrupted by a signal such as SIGWINCH; both
    // continue the loop. Other errors drop the rest of the output.
    ssize_t n = ::write(STDOUT_FILENO, s.data() + done, s.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return;
    }
    done += static_cast<std::size_t>(n);
  }
}

// Puts the terminal into raw input mode for the lifetime of the object (used while curses
// has handed the terminal back, for the plain key reads).
class RawInput {
 public:
  RawInput() {
    if (tcgetattr(STDIN_FILENO, &saved_) != 0) return;
    termios raw = saved_;
    raw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
    raw.c_iflag &= ~static_cast<tcflag_t>(ICRNL | IXON);
    // With both at 0 a read returns at once, so the waiting is left to poll() in readBytes.
    raw.c_cc[VMIN] = 0;
    raw.c_cc[VTIME] = 0;
    // The destructor restores the settings only if they were changed here.
    ok_ = tcsetattr(STDIN_FILENO, TCSANOW, &raw) == 0;
  }
  ~RawInput() {
    if (ok_) tcsetattr(STDIN_FILENO, TCSANOW, &saved_);
  }
  RawInput(const RawInput&) = delete;
  RawInput& operator=(const RawInput&) = delete;

 private:
  termios saved_{};
  bool ok_ = false;
};

}  // namespace

// The leading 0 resets earlier attributes. Attribute 0x1E, yellow on blue, becomes "0;93;44": 90 +
// 3 for the bright foreground, 40 + 4 for the background.
std::string sgrFor(TAttr attr) {
  int fg = attrFg(attr), bg = attrBg(attr);
  std::string s = "\x1b[0;";
  s += std::to_string((fg & 8 ? 90 : 30) + kCgaToAnsi[fg & 7]);
  s += ';';
  s += std::to_string(40 + kCgaToAnsi[bg & 7]);
  if (attrBlink(attr)) s += ";5";
  s += 'm';
  return s;
}

CursesBackend::CursesBackend() {
  // Frames and shadows need a UTF-8 character set; without one in the environment, the
  // C library's UTF-8 locale is used for characters.
  const char* loc = std::setlocale(LC_ALL, "");
  const char* codeset = loc ? nl_langinfo(CODESET) : "";
  if (!codeset || std::string(codeset) != "UTF-8") std::setlocale(LC_CTYPE, "C.UTF-8");
  initscr();
  raw();
  noecho();
  nonl();
  // Curses must not interpret keys, since input is read as bytes from the descriptor and decoded
  // here.
  keypad(stdscr, FALSE);
  intrflush(stdscr, FALSE);
  scrollok(stdscr, FALSE);
  leaveok(stdscr, FALSE);
  setupColors();
  struct sigaction sa {};
  sa.sa_handler = onWinch;
  sigemptyset(&sa.sa_mask);
  sigaction(SIGWINCH, &sa, nullptr);
  mouseReporting(true);
}

CursesBackend::~CursesBackend() {
  // While suspended, the terminal has already been handed back.
  if (!suspended_) {
    mouseReporting(false);
    endwin();
  }
}

void CursesBackend::setupColors() {
  hasColors_ = has_colors();
  if (!hasColors_) return;
  start_color();
  // The highest pair used is 1 + 7 * 16 + 15 = 128, and pair 0 is reserved by curses, so 129 pairs
  // are needed.
  colors16_ = COLORS >= 16 && COLOR_PAIRS >= 129;
  // Pair 1 + bg * 16 + fg for 16 foregrounds, or 1 + bg * 8 + fg with bold for bright ones.
  for (int bg = 0; bg < 8; ++bg) {
    for (int fg = 0; fg < (colors16_ ? 16 : 8); ++fg) {
      int pair = colors16_ ? 1 + bg * 16 + fg : 1 + bg * 8 + fg;
      if (pair >= COLOR_PAIRS) continue;
      short f = static_cast<short>(kCgaToCurses[fg & 7] + (fg & 8 ? 8 : 0));
      init_pair(static_cast<short>(pair), f, kCgaToCurses[bg]);
    }
  }
}

short CursesBackend::pairFor(TAttr attr) const {
  if (!hasColors_) return 0;
  int fg = attrFg(attr), bg = attrBg(attr);
  // Must match the numbering in setupColors. For 0x1E this is 1 + 16 + 14 = 31 with 16 colours, or
  // 1 + 8 + 6 = 15 with 8, where flush() adds bold for the lost bright bit.
  int pair = colors16_ ? 1 + bg * 16 + fg : 1 + bg * 8 + (fg & 7);
  return pair < COLOR_PAIRS ? static_cast<short>(pair) : 0;
}

void CursesBackend::mouseReporting(bool on) {
  writeOut(on ? "\x1b[?1000h\x1b[?1002h\x1b[?1006h" : "\x1b[?1006l\x1b[?1002l\x1b[?1000l");
}

TPoint CursesBackend::size() {
  if (gResized && !suspended_) {
    // Cleared before the size is asked for, so a resize arriving meanwhile sets it again and is
    // not lost.
    gResized = 0;
    winsize ws{};
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &ws) == 0 && ws.ws_row > 0 && ws.ws_col > 0)
      resizeterm(ws.ws_row, ws.ws_col);
    fullRedraw_ = true;
  }
  return {COLS, LINES};
}

void CursesBackend::flush(const ScreenBuffer& buffer) {
  if (suspended_) return;
  if (shown_.width() != buffer.width() || shown_.height() != buffer.height()) {
    shown_ = ScreenBuffer(buffer.width(), buffer.height());
    fullRedraw_ = true;
  }
  // Makes the next refresh repaint the whole screen instead of trusting what curses believes is
  // there.
  if (fullRedraw_) clearok(stdscr, TRUE);
  for (int y = 0; y < buffer.height() && y < LINES; ++y) {
    for (int x = 0; x < buffer.width() && x < COLS; ++x) {
      Cell c = buffer.at(x, y);
      if (!fullRedraw_ && c == shown_.at(x, y)) continue;
      shown_.put(x, y, c);
      // Control codes would upset the screen layout, so they are drawn as blanks.
      wchar_t text[2] = {static_cast<wchar_t>(c.ch < 32 ? U' ' : c.ch), 0};
      attr_t a = A_NORMAL;
      if (attrBlink(c.attr)) a |= A_BLINK;
      if (!colors16_ && (attrFg(c.attr) & 8)) a |= A_BOLD;
      // Without colours, the brighter half of the backgrounds (4..7) is shown as reverse video.
      if (!hasColors_ && attrBg(c.attr) >= 4) a |= A_REVERSE;
      cchar_t cc;
      setcchar(&cc, text, a, pairFor(c.attr), nullptr);
      mvadd_wch(y, x, &cc);
    }
  }
  fullRedraw_ = false;
  if (buffer.cursorVisible) {
    move(buffer.cursor.y, buffer.cursor.x);
    curs_set(buffer.cursorBlock ? 2 : 1);
  } else {
    curs_set(0);
  }
  refresh();
}

bool CursesBackend::readBytes(int timeoutMs) {
  pollfd p{STDIN_FILENO, POLLIN, 0};
  int r = ::poll(&p, 1, timeoutMs);
  // A timeout, an error and a signal look the same to the caller. A resize thus ends the wait
  // early.
  if (r <= 0) return false;
  char buf[512];
  ssize_t n = ::read(STDIN_FILENO, buf, sizeof buf);
  if (n <= 0) return false;
  input_.append(buf, static_cast<std::size_t>(n));
  return true;
}

TEvent CursesBackend::poll(int timeoutMs) {
  std::unique_ptr<RawInput> raw;
  // Raw mode is needed just while curses has given the terminal back; it ends when this call
  // returns.
  if (suspended_) raw = std::make_unique<RawInput>();
  for (;;) {
    if (input_.empty() && !readBytes(timeoutMs)) return TEvent{};
    DecodeResult r = decodeInput(input_, false);
    // A lone ESC may be the Esc key or the start of a sequence. If nothing follows in time, the
    // bytes are decoded again as final.
    if (r.status == DecodeResult::kIncomplete) {
      // Give the rest of a sequence a moment; then what we have is all there is.
      if (!readBytes(kEscWaitMs))
        r = decodeInput(input_, true);
      else
        continue;
    }
    // No progress is possible, so the input is dropped; keeping it would loop forever.
    if (r.used == 0) {
      input_.clear();
      return TEvent{};
    }
    input_.erase(0, r.used);
    if (r.status != DecodeResult::kEvent) continue;
    TEvent e = r.event;
    if (e.what == evMouseDown) {
      auto now = std::chrono::steady_clock::now();
      auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now - lastDownTime_);
      e.mouse.doubleClick = e.mouse.where == lastDown_ && ms.count() < kDoubleClickMs;
      // After a double click the position is forgotten, so a third quick click counts as a single
      // one.
      lastDown_ = e.mouse.doubleClick ? TPoint{-1, -1} : e.mouse.where;
      lastDownTime_ = now;
    }
    return e;
  }
}

void CursesBackend::suspend() {
  if (suspended_) return;
  mouseReporting(false);
  endwin();
  suspended_ = true;
}

void CursesBackend::resume() {
  if (!suspended_) return;
  suspended_ = false;
  reset_prog_mode();
  refresh();
  mouseReporting(true);
  // The terminal may have changed size meanwhile, so the next size() asks again.
  gResized = 1;
  fullRedraw_ = true;
}

void CursesBackend::plainClear(TAttr attr) {
  writeOut(sgrFor(attr) + "\x1b[2J\x1b[H");
}

void CursesBackend::plainWrite(const std::string& utf8, TAttr attr) {
  writeOut(sgrFor(attr) + utf8);
}

void CursesBackend::plainGoto(int x, int y) {
  // The terminal counts from 1 and takes the row first: x = 4, y = 0 becomes "1;5H".
  writeOut("\x1b[" + std::to_string(y + 1) + ";" + std::to_string(x + 1) + "H");
}

void CursesBackend::sleepMs(int ms) {
  std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

}  // namespace zuv::tui
