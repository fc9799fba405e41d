// A smoke test of the editor demo in a real terminal: tmux runs it on a file, keys go in
// as a terminal sends them, the file on disk is checked. Skipped where tmux is missing or
// cannot start a server (some sandboxes forbid it).
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>

#include "tuieditor/editor_fixture.h"

namespace zuv::tui::testing {
namespace {

class EditorTerminalTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (std::system("tmux -V >/dev/null 2>&1") != 0) GTEST_SKIP() << "tmux is not installed";
    char tmpl[] = "/tmp/tuieditor_term_XXXXXX";
    dir_ = ::mkdtemp(tmpl);
    tmux_ = "tmux -L zuv-tuieditor-" + std::to_string(::getpid());
    // The probe session stays until TearDown: killing the server's last session makes the
    // server exit, and a session started right after could reach the exiting server and fail.
    if (std::system((tmux_ + " new-session -d -s probe 'sleep 600' >/dev/null 2>&1").c_str()) != 0)
      GTEST_SKIP() << "tmux cannot start a server here";
  }
  void TearDown() override {
    if (tmux_.empty()) return;
    std::system((tmux_ + " kill-server >/dev/null 2>&1").c_str());
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  void send(const std::string& keys) { std::system((tmux_ + " send-keys -t t " + keys).c_str()); }
  std::string screen() {
    std::string out;
    FILE* p = ::popen((tmux_ + " capture-pane -p -t t 2>/dev/null").c_str(), "r");
    if (!p) return out;
    char buf[4096];
    for (size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
    ::pclose(p);
    return out;
  }
  // Waits, up to a generous limit, until the condition holds.
  template <class Cond>
  bool waitFor(Cond ok) {
    for (int i = 0; i < 200; ++i) {
      if (ok()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
  }
  bool shown(const std::string& text) {
    return waitFor([&] { return screen().find(text) != std::string::npos; });
  }

  std::string dir_;
  std::string tmux_;
};

TEST_F(EditorTerminalTest, EditsSelectsCutsPastesAndSavesAFile) {
  const std::string file = dir_ + "/hello.z";
  writeFile(file, "one two\r\n");
  ASSERT_EQ(std::system((tmux_ +
                         " new-session -d -s t -x 80 -y 25 'env LC_ALL=C.UTF-8 "
                         "TERM=tmux-256color " TUIEDITDEMO_PATH " " +
                         file + "' >/dev/null 2>&1")
                            .c_str()),
            0);
  ASSERT_TRUE(shown(file)) << screen();
  // Select "one" with Shift+Right, cut it, paste it after "two".
  send("S-Right S-Right S-Right S-DC End S-IC");
  ASSERT_TRUE(shown(" twoone")) << screen();
  send("F2");
  ASSERT_TRUE(waitFor([&] { return readFile(file) == " twoone\r\n"; })) << readFile(file);
  send("M-x");
  EXPECT_TRUE(waitFor(
      [&] { return std::system((tmux_ + " has-session -t t >/dev/null 2>&1").c_str()) != 0; }));
}

}  // namespace
}  // namespace zuv::tui::testing
