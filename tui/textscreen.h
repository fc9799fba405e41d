// Plain text-screen routines beside the framework: a text window with a cursor and colours,
// clearing, writing with scrolling, a delay, and keys read straight from the backend, not
// through the event queue. They write into the same cell buffer as the views; while the
// framework is suspended they also write to the terminal as a teletype, after whatever a
// child program printed. Coordinates are 1-based, as the screen's columns and lines.
#pragma once

#include <string>

#include "tui/colors.h"
#include "tui/event.h"

namespace zuv::tui {

class TextScreen {
 public:
  // The text window: columns x1..x2, lines y1..y2 of the screen (inclusive, 1-based).
  // Out-of-range windows are ignored, as is a window outside the screen.
  static void window(int x1, int y1, int x2, int y2);
  // The whole screen as the window.
  static void fullWindow();
  // Cursor inside the window, 1-based; positions outside it are ignored.
  static void gotoXY(int x, int y);
  static int whereX();
  static int whereY();

  static void textColor(std::uint8_t color);       // 0..15, plus Blink to blink
  static void textBackground(std::uint8_t color);  // 0..7
  static void textAttr(TAttr attr) { attr_ = attr; }
  static TAttr attr() { return attr_; }

  static void clrScr();  // clears the window in the current colours, cursor to (1,1)
  static void clrEol();
  // Writes UTF-8 text at the cursor: "\n" starts a new line, "\r" goes to column 1, the
  // window scrolls up when the cursor leaves its last line.
  static void write(const std::string& text);
  static void writeLn(const std::string& text = "");
  // Writes text at a screen position (1-based) in an attribute without moving the cursor.
  static void writeAt(int x, int y, const std::string& text, TAttr attr);

  static void delay(int ms);

  // A key waiting? Reads (and keeps) the next input; other input than keys is dropped.
  static bool keyPressed();
  // Waits for a key and returns it.
  static TEvent readKey();
  // Waits for the next key press, mouse press or mouse release (movement is skipped).
  static TEvent waitEvent();

  // Back to the whole screen, light grey on black, cursor at (1,1).
  static void reset();

 private:
  static void scrollUp();
  static void newLine();
  static void putChar(char32_t c);

  static int x1_, y1_, x2_, y2_;  // window, 0-based inclusive
  static int cx_, cy_;            // cursor, 0-based, relative to the window
  static TAttr attr_;
  static bool havePending_;
  static TEvent pending_;
};

}  // namespace zuv::tui
