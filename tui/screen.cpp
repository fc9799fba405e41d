/*
 * Keeps the one screen buffer in step with the backend's size and holds frames back while the
 * screen is suspended. init comes first; without a backend, flush, checkResize, suspend and resume
 * do nothing.
 */
#include "tui/screen.h"

namespace zuv::tui {

ScreenBackend* TScreen::backend_ = nullptr;
ScreenBuffer TScreen::buffer_;
bool TScreen::suspended_ = false;

void TScreen::init(ScreenBackend* backend) {
  backend_ = backend;
  suspended_ = false;
  TPoint s = backend->size();
  buffer_ = ScreenBuffer(s.x, s.y);
}

void TScreen::done() {
  backend_ = nullptr;
  suspended_ = false;
}

void TScreen::flush() {
  if (backend_ && !suspended_) backend_->flush(buffer_);
}

bool TScreen::checkResize() {
  if (!backend_ || suspended_) return false;
  TPoint s = backend_->size();
  if (s.x == buffer_.width() && s.y == buffer_.height()) return false;
  buffer_.resize(s.x, s.y);
  return true;
}

void TScreen::suspend() {
  if (!backend_ || suspended_) return;
  backend_->suspend();
  suspended_ = true;
}

void TScreen::resume() {
  if (!backend_ || !suspended_) return;
  backend_->resume();
  suspended_ = false;
  // Works only once suspended_ is false, and catches a size change made meanwhile.
  checkResize();
}

}  // namespace zuv::tui
