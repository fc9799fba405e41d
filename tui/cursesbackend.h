// The terminal backend: output through ncursesw (the 16 colours mapped onto the terminal's,
// Unicode cells, the terminal's whole size followed on SIGWINCH), input read as raw bytes and
// turned into events by decodeInput, with the terminal's mouse reporting (SGR mode).
#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "tui/backend.h"

namespace zuv::tui {

class CursesBackend : public ScreenBackend {
 public:
  CursesBackend();
  ~CursesBackend() override;
  CursesBackend(const CursesBackend&) = delete;
  CursesBackend& operator=(const CursesBackend&) = delete;

  TPoint size() override;
  void flush(const ScreenBuffer& buffer) override;
  TEvent poll(int timeoutMs) override;
  void suspend() override;
  void resume() override;
  void plainClear(TAttr attr) override;
  void plainWrite(const std::string& utf8, TAttr attr) override;
  void plainGoto(int x, int y) override;
  void sleepMs(int ms) override;

 private:
  // Waits up to timeoutMs for bytes on the terminal and appends them to input_.
  bool readBytes(int timeoutMs);
  short pairFor(TAttr attr) const;
  void mouseReporting(bool on);
  void setupColors();

  std::string input_;
  ScreenBuffer shown_;
  bool fullRedraw_ = true;
  bool suspended_ = false;
  bool colors16_ = false;
  bool hasColors_ = false;
  TPoint lastDown_{-1, -1};
  std::chrono::steady_clock::time_point lastDownTime_{};
};

// The ANSI control sequence that sets a text attribute (for plain output).
std::string sgrFor(TAttr attr);

}  // namespace zuv::tui
