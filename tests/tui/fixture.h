// A headless screen for each test, and helpers to read it.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tui/headless.h"
#include "tui/history.h"
#include "tui/program.h"
#include "tui/screen.h"
#include "tui/textscreen.h"
#include "tui/utf8.h"

namespace zuv::tui::testing {

class HeadlessTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TScreen::init(&backend);
    TextScreen::reset();
    clearHistory();
  }
  void TearDown() override { TScreen::done(); }

  const ScreenBuffer& screen() const { return TScreen::buffer(); }
  std::string row(int y) const { return screen().rowText(y); }
  // `len` characters of the screen from (x, y).
  std::string textAt(int x, int y, int len) const { return screen().textAt(x, y, len); }
  TAttr attrAt(int x, int y) const { return screen().at(x, y).attr; }
  bool shows(const std::string& s) const { return screen().find(s).x >= 0; }
  TPoint where(const std::string& s) const { return screen().find(s); }

  HeadlessBackend backend{80, 25};
};

// A headless screen with an application on it (an empty menu bar, the standard status
// keys, the desktop from line 1 to line 23).
template <class App = TApplication>
class AppTestOf : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    app = std::make_unique<App>();
    app->initScreenViews();
  }
  void TearDown() override {
    app.reset();
    HeadlessTest::TearDown();
  }
  // Runs the application over a key script, then quits it.
  void run(const std::string& script) {
    backend.keys(script + "<Alt+X>");
    app->run();
  }
  std::unique_ptr<App> app;
};
using AppTest = AppTestOf<>;

inline std::string repeat(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

}  // namespace zuv::tui::testing
