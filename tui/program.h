// The program object: the root view that owns the desktop, the menu bar on the top line
// and the status line on the bottom line, fetches events from the screen backend and runs
// the event loop. TApplication adds the standard window commands (tile, cascade, shell).
//
// A program is made in two steps, because views are built by virtual functions: construct
// it (TScreen must be initialised first), then call initScreenViews() — run() does so
// itself when it has not been done.
#pragma once

#include <deque>
#include <string>

#include "tui/desktop.h"
#include "tui/menu.h"
#include "tui/statusline.h"
#include "tui/window.h"

namespace zuv::tui {

class TDialog;

class TProgram : public TGroup {
 public:
  TProgram();
  ~TProgram() override;

  void initScreenViews();
  virtual TStatusLine* initStatusLine(TRect r);
  virtual TMenuBar* initMenuBar(TRect r);
  virtual TDeskTop* initDeskTop(TRect r);

  void getEvent(TEvent& event) override;
  void putEvent(const TEvent& event) override;
  void handleEvent(TEvent& event) override;
  TPalette getPalette() const override { return appColorPalette(); }
  virtual void idle();
  virtual void outOfMemory();
  // True when less memory is left than a new view may need.
  virtual bool lowMemory();

  // Runs the event loop until cmQuit is accepted.
  void run();
  // Null (after outOfMemory) when the view is null or memory is low; null (and the view
  // deleted) when the view is not valid; else the view.
  TView* validView(TView* p);
  TWindow* insertWindow(TWindow* w);
  // Runs a dialog modally on the desktop, deletes it and returns the command that ended it.
  std::uint16_t executeDialog(TDialog* d);

  // Leaves full-screen mode for a child program, and takes the screen back and redraws.
  void suspend();
  void resume();
  // Draws every view anew and sends the whole screen.
  void redrawAll();
  // Follows a change of the screen size.
  void setScreenSize();

  static TProgram* application;
  static TDeskTop* deskTop;
  static TMenuBar* menuBar;
  static TStatusLine* statusLine;

  int eventTimeoutMs = 50;

 private:
  void updateCursor();
  std::deque<TEvent> pending_;
  bool viewsMade_ = false;
  std::uint8_t buttons_ = 0;
  TPoint lastMouse_;
};

class TApplication : public TProgram {
 public:
  void handleEvent(TEvent& event) override;
  virtual TRect getTileRect();
  void tile();
  void cascade();
  // Runs the user's shell with the terminal handed over, then redraws.
  virtual void dosShell();
};

}  // namespace zuv::tui
