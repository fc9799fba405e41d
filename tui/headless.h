// The headless backend: a screen of a chosen size that keeps nothing but the buffer it is
// given, and an input queue filled by tests with events, key scripts and checkpoints (code
// run when the queue reaches it, while the program is inside its event loop).
#pragma once

#include <deque>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "tui/backend.h"

namespace zuv::tui {

// Thrown when a program waits for input and the test has none left to give: a test that
// forgot to end a modal loop fails instead of hanging.
class InputExhausted : public std::runtime_error {
 public:
  InputExhausted() : std::runtime_error("headless input exhausted") {}
};

// Reads a key script: plain characters stand for themselves, "<Name>" for a named key
// ("<F9>", "<Alt+X>", "<Ctrl+F5>", "<Enter>"), "<<" for "<". Throws std::invalid_argument
// for an unknown name.
std::vector<TEvent> parseKeyScript(const std::string& script);

class HeadlessBackend : public ScreenBackend {
 public:
  HeadlessBackend(int width = 80, int height = 25) : size_{width, height} {}

  TPoint size() override { return size_; }
  void setSize(int width, int height) { size_ = {width, height}; }

  void flush(const ScreenBuffer& buffer) override;
  TEvent poll(int timeoutMs) override;
  void suspend() override { suspended_ = true; }
  void resume() override { suspended_ = false; }
  void plainClear(TAttr) override { plain_.clear(); }
  void plainWrite(const std::string& utf8, TAttr) override { plain_ += utf8; }
  void plainGoto(int, int) override {}
  void sleepMs(int ms) override { slept_ += ms; }

  // Input for the program, in order.
  void push(const TEvent& e);
  void keys(const std::string& script);
  void click(int x, int y, std::uint8_t buttons = mbLeftButton);
  void drag(TPoint from, TPoint to);
  void checkpoint(std::function<void()> fn);
  bool inputLeft() const { return !queue_.empty(); }
  // Empty polls allowed in a row before InputExhausted is thrown.
  void setPatience(int polls) { patience_ = polls; }

  bool suspended() const { return suspended_; }
  int flushes() const { return flushes_; }
  long sleptMs() const { return slept_; }
  // What plainWrite received since the last plainClear.
  const std::string& plainOutput() const { return plain_; }

 private:
  struct Item {
    TEvent event;
    std::function<void()> action;
  };
  TPoint size_;
  std::deque<Item> queue_;
  bool suspended_ = false;
  int flushes_ = 0;
  long slept_ = 0;
  int idlePolls_ = 0;
  int patience_ = 200;
  std::string plain_;
};

}  // namespace zuv::tui
