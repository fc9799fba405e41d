/*
 * Keeps one text window, cursor and attribute for the whole program and writes characters straight
 * into the shared cell buffer. Output goes through putChar(), which wraps and scrolls inside the
 * window, and then show() places the buffer's cursor and flushes. While the screen is suspended,
 * several routines also repeat the action on the backend's plain terminal. Key input has a single
 * slot: a key found by keyPressed() waits there until readKey() or waitEvent() takes it.
 */
#include "tui/textscreen.h"

#include "tui/screen.h"
#include "tui/utf8.h"

namespace zuv::tui {

int TextScreen::x1_ = 0, TextScreen::y1_ = 0, TextScreen::x2_ = 79, TextScreen::y2_ = 24;
int TextScreen::cx_ = 0, TextScreen::cy_ = 0;
TAttr TextScreen::attr_ = makeAttr(LightGray, Black);
bool TextScreen::havePending_ = false;
TEvent TextScreen::pending_;

namespace {

// Keeps the buffer's cursor at the text cursor and shows the frame, when the full-screen
// mode is on; while suspended the terminal already shows the plain output.
void show(int x, int y) {
  ScreenBuffer& b = TScreen::buffer();
  b.cursor = {x, y};
  b.cursorVisible = true;
  TScreen::flush();
}

}  // namespace

void TextScreen::window(int x1, int y1, int x2, int y2) {
  // The members are 0-based. A rejected window leaves the old one and its cursor in place.
  --x1, --y1, --x2, --y2;
  if (x1 < 0 || y1 < 0 || x1 > x2 || y1 > y2 || x2 >= TScreen::width() || y2 >= TScreen::height())
    return;
  x1_ = x1, y1_ = y1, x2_ = x2, y2_ = y2;
  // gotoXY() checks against the window, so the new bounds must be set first.
  gotoXY(1, 1);
}

void TextScreen::fullWindow() {
  // A screen without a size still gives a window of one cell, never an inverted one.
  x1_ = 0, y1_ = 0, x2_ = std::max(TScreen::width() - 1, 0),
  y2_ = std::max(TScreen::height() - 1, 0);
  cx_ = cy_ = 0;
}

void TextScreen::gotoXY(int x, int y) {
  if (x < 1 || y < 1 || x - 1 > x2_ - x1_ || y - 1 > y2_ - y1_) return;
  cx_ = x - 1, cy_ = y - 1;
  if (TScreen::suspended()) TScreen::backend()->plainGoto(x1_ + cx_, y1_ + cy_);
  show(x1_ + cx_, y1_ + cy_);
}

int TextScreen::whereX() {
  return cx_ + 1;
}
int TextScreen::whereY() {
  return cy_ + 1;
}

void TextScreen::textColor(std::uint8_t color) {
  // Bits 4 to 6 hold the background and are kept; the colour brings the low four bits and the
  // blink bit. Attribute 0x17 with colour 0x8E becomes 0x9E.
  attr_ = static_cast<TAttr>((attr_ & 0x70) | (color & 0x8F));
}

void TextScreen::textBackground(std::uint8_t color) {
  attr_ = static_cast<TAttr>((attr_ & 0x8F) | ((color & 0x07) << 4));
}

void TextScreen::clrScr() {
  // The window's bounds are inclusive but a TRect ends before its second corner, hence the added
  // ones.
  TScreen::buffer().fill(TRect(x1_, y1_, x2_ + 1, y2_ + 1), Cell{U' ', attr_});
  cx_ = cy_ = 0;
  if (TScreen::suspended()) TScreen::backend()->plainClear(attr_);
  show(x1_, y1_);
}

void TextScreen::clrEol() {
  TScreen::buffer().fill(TRect(x1_ + cx_, y1_ + cy_, x2_ + 1, y1_ + cy_ + 1), Cell{U' ', attr_});
  show(x1_ + cx_, y1_ + cy_);
}

void TextScreen::scrollUp() {
  ScreenBuffer& b = TScreen::buffer();
  // Going from top to bottom, each line is copied up before it is itself overwritten.
  for (int y = y1_; y < y2_; ++y)
    for (int x = x1_; x <= x2_; ++x) b.put(x, y, b.at(x, y + 1));
  b.fill(TRect(x1_, y2_, x2_ + 1, y2_ + 1), Cell{U' ', attr_});
}

void TextScreen::newLine() {
  cx_ = 0;
  // On the last line the text moves up and the cursor line stays.
  if (y1_ + cy_ >= y2_)
    scrollUp();
  else
    ++cy_;
}

void TextScreen::putChar(char32_t c) {
  if (c == U'\n') return newLine();
  if (c == U'\r') {
    cx_ = 0;
    return;
  }
  // Wrapping waits for the next character, so filling the last column of the last line does not
  // scroll yet. Until then cx_ stands one past the window's edge: 80 after 80 characters in an
  // 80-column window.
  if (x1_ + cx_ > x2_) newLine();
  TScreen::buffer().put(x1_ + cx_, y1_ + cy_, Cell{c, attr_});
  ++cx_;
}

void TextScreen::write(const std::string& text) {
  // The buffer is filled even while suspended, so its text and cursor keep step with the plain
  // output.
  for (char32_t c : fromUtf8(text)) putChar(c);
  if (TScreen::suspended()) TScreen::backend()->plainWrite(text, attr_);
  // The cursor is shown on the last column while a wrap is still due.
  show(x1_ + std::min(cx_, x2_ - x1_), y1_ + cy_);
}

void TextScreen::writeLn(const std::string& text) {
  write(text + "\n");
}

void TextScreen::writeAt(int x, int y, const std::string& text, TAttr attr) {
  ScreenBuffer& b = TScreen::buffer();
  int i = 0;
  // The position is relative to the screen, so the text window neither shifts nor clips this text.
  for (char32_t c : fromUtf8(text)) b.put(x - 1 + i++, y - 1, Cell{c, attr});
  if (TScreen::suspended()) {
    TScreen::backend()->plainGoto(x - 1, y - 1);
    TScreen::backend()->plainWrite(text, attr);
  } else {
    TScreen::flush();
  }
}

void TextScreen::delay(int ms) {
  if (ms > 0 && TScreen::backend()) TScreen::backend()->sleepMs(ms);
}

bool TextScreen::keyPressed() {
  if (havePending_) return true;
  // Other events are taken and dropped until a key turns up or nothing is left.
  for (;;) {
    TEvent e = TScreen::backend()->poll(0);
    if (e.what == evNothing) return false;
    if (e.what == evKeyDown) {
      pending_ = e;
      havePending_ = true;
      return true;
    }
  }
}

TEvent TextScreen::readKey() {
  for (;;) {
    // The kept key arrived first, so it is handed out before anything new is polled.
    if (havePending_) {
      havePending_ = false;
      return pending_;
    }
    TEvent e = TScreen::backend()->poll(100);
    if (e.what == evKeyDown) return e;
  }
}

TEvent TextScreen::waitEvent() {
  for (;;) {
    if (havePending_) {
      havePending_ = false;
      return pending_;
    }
    TEvent e = TScreen::backend()->poll(100);
    // Event kinds are separate bits, so one mask tests for all three.
    if (e.what & (evKeyDown | evMouseDown | evMouseUp)) return e;
  }
}

// A key kept by keyPressed() survives the reset.
void TextScreen::reset() {
  fullWindow();
  attr_ = makeAttr(LightGray, Black);
}

}  // namespace zuv::tui
