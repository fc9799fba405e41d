// An editor demo application on the headless screen with a scratch directory, and an
// editor dialog hook that records the questions and answers them as the test says.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "tui/editor/demo/editdemoapp.h"
#include "tui/editor/finddialogs.h"
#include "tui/editordialog.h"
#include "tui/fixture.h"

namespace zuv::tui::testing {

inline std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

inline void writeFile(const std::string& path, const std::string& data) {
  std::ofstream(path, std::ios::binary) << data;
}

// One question the editors asked: its code, and the file name or cursor position with it.
struct Asked {
  int code = -1;
  std::string name;
  TPoint where{-1, -1};
};

class EditorTest : public AppTestOf<editdemo::EditDemoApp> {
 protected:
  void SetUp() override {
    AppTestOf<editdemo::EditDemoApp>::SetUp();
    char tmpl[] = "/tmp/tuieditor_XXXXXX";
    dir = ::mkdtemp(tmpl);
    editorDialog() = [this](int code, void* info) -> std::uint16_t {
      Asked a;
      a.code = code;
      if (info && code >= edReadError && code <= edSaveModify)
        a.name = *static_cast<std::string*>(info);
      if (info && code == edReplacePrompt) a.where = *static_cast<TPoint*>(info);
      asked.push_back(a);
      return answer ? answer(code, info) : unasked(code);
    };
  }
  void TearDown() override {
    editorDialog() = nullptr;
    AppTestOf<editdemo::EditDemoApp>::TearDown();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }

  std::string path(const std::string& name) const { return dir + "/" + name; }
  // A visible edit window on a new file with `content`.
  TEditWindow* open(const std::string& name, const std::string& content) {
    writeFile(path(name), content);
    TEditWindow* w = app->openEditor(path(name), true);
    EXPECT_NE(w, nullptr);
    return w;
  }
  // The text of the window's editor as the two gap blocks give it.
  static std::string textOf(const TEditWindow* w) {
    return std::string(w->textBeforeGap()) + std::string(w->textAfterGap());
  }
  // The answer to questions a test does not care about: the program may end without
  // saving, everything else is cancelled.
  static std::uint16_t unasked(int code) {
    return (code == edSaveModify || code == edSaveUntitled) ? cmNo : cmCancel;
  }
  std::vector<int> codes() const {
    std::vector<int> out;
    for (const Asked& a : asked) out.push_back(a.code);
    return out;
  }

  std::string dir;
  std::vector<Asked> asked;
  std::function<std::uint16_t(int, void*)> answer;
};

// The screen layout of a window that fills the desktop: the interior starts at column 1 of
// screen line 2.
constexpr int kLeft = 1;
constexpr int kTop = 2;

}  // namespace zuv::tui::testing
