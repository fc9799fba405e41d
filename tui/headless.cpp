/*
 * Stands in for a terminal by feeding the program from a queue. Scripts, clicks and drags become
 * queued events that poll hands out one at a time; checkpoints are run inside poll as they come
 * up, and a long run of empty polls ends in an exception.
 */
#include "tui/headless.h"

#include "tui/utf8.h"

namespace zuv::tui {

std::vector<TEvent> parseKeyScript(const std::string& script) {
  std::vector<TEvent> out;
  std::u32string s = fromUtf8(script);
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == U'<') {
      if (i + 1 < s.size() && s[i + 1] == U'<') {
        out.push_back(TEvent::character(U'<'));
        ++i;
        continue;
      }
      size_t end = s.find(U'>', i);
      if (end == std::u32string::npos) throw std::invalid_argument("unclosed key name");
      std::string name = toUtf8(s.substr(i + 1, end - i - 1));
      TKeyCode k = keyFromName(name);
      if (k == kbNoKey) throw std::invalid_argument("unknown key <" + name + ">");
      out.push_back(TEvent::key(k));
      // Leaves i on the ">", which the loop then steps over: for "<F9>" at 0, end is 3, the name
      // is the two characters from 1, and reading resumes at 4.
      i = end;
    } else {
      out.push_back(TEvent::character(s[i]));
    }
  }
  return out;
}

void HeadlessBackend::flush(const ScreenBuffer&) {
  ++flushes_;
}

TEvent HeadlessBackend::poll(int) {
  while (!queue_.empty()) {
    Item item = std::move(queue_.front());
    // Taken off the queue before the action runs, so a checkpoint may push further input.
    queue_.pop_front();
    idlePolls_ = 0;
    if (item.action) {
      item.action();
      continue;
    }
    return item.event;
  }
  // With the default patience of 200, the 201st empty poll in a row throws.
  if (++idlePolls_ > patience_) {
    idlePolls_ = 0;
    throw InputExhausted();
  }
  return TEvent{};
}

void HeadlessBackend::push(const TEvent& e) {
  queue_.push_back({e, nullptr});
}

void HeadlessBackend::keys(const std::string& script) {
  for (const TEvent& e : parseKeyScript(script)) push(e);
}

void HeadlessBackend::click(int x, int y, std::uint8_t buttons) {
  push(TEvent::mouseEvent(evMouseDown, {x, y}, buttons));
  push(TEvent::mouseEvent(evMouseUp, {x, y}, 0));
}

void HeadlessBackend::drag(TPoint from, TPoint to) {
  push(TEvent::mouseEvent(evMouseDown, from, mbLeftButton));
  push(TEvent::mouseEvent(evMouseMove, to, mbLeftButton));
  push(TEvent::mouseEvent(evMouseUp, to, 0));
}

void HeadlessBackend::checkpoint(std::function<void()> fn) {
  queue_.push_back({TEvent{}, std::move(fn)});
}

}  // namespace zuv::tui
