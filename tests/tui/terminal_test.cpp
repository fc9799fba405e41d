// Smoke tests of the demo program in a real terminal: tmux runs it, keys and mouse reports
// are sent to it, and the screen is read back. Skipped where tmux is not installed. Each
// step waits (up to a generous limit) for the screen to show what it should.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

// Returns what the command wrote to standard output. The exit status is dropped, so a command that
// fails silently looks like one with no output.
std::string runCommand(const std::string& cmd) {
  std::string out;
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return out;
  char buf[4096];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
  pclose(p);
  return out;
}

// The shell gives a non-zero status when it cannot find tmux, so a missing program and a failing
// one both count as absent.
bool haveTmux() {
  return std::system("tmux -V >/dev/null 2>&1") == 0;
}

class TmuxSession {
 public:
  TmuxSession() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // Process id and test name together give each test a tmux server of its own, so test processes
    // running side by side do not share sessions.
    socket_ = "zuv-tui-" + std::to_string(getpid()) + "-" + info->name();
  }
  // Ends just the server on this socket. As the session is a member of the fixture, this runs even
  // when an assertion leaves the test early.
  ~TmuxSession() { std::system((tmux() + " kill-server >/dev/null 2>&1").c_str()); }
  // A copy would share the socket, and the first of the two destroyed would kill the other's
  // server.
  TmuxSession(const TmuxSession&) = delete;
  TmuxSession& operator=(const TmuxSession&) = delete;

  // The program is the session's only command, so the session ends when it exits, which is what
  // alive() detects. The path sits inside single quotes and must not contain one. True means that
  // tmux started the session, not that anything is drawn yet. The tests' coordinates rely on the
  // 80 by 25 size.
  bool start(const std::string& program) {
    std::string cmd = tmux() +
                      " new-session -d -s t -x 80 -y 25 'env LC_ALL=C.UTF-8 TERM=tmux-256color "
                      "SHELL=/bin/sh " +
                      program + "' >/dev/null 2>&1";
    return std::system(cmd.c_str()) == 0;
  }
  std::vector<std::string> lines() {
    std::vector<std::string> out;
    std::istringstream in(runCommand(tmux() + " capture-pane -p -t t 2>/dev/null"));
    for (std::string l; std::getline(in, l);) out.push_back(l);
    return out;
  }
  // Every row ends in a line feed, so a search text that begins with "\n" matches only at the
  // start of a row (never the first row).
  std::string screen() {
    std::string s;
    for (const auto& l : lines()) s += l + "\n";
    return s;
  }
  // The string goes through the shell unquoted: blanks separate keys, and text that contains
  // blanks needs quotes of its own.
  void keys(const std::string& keys) { std::system((tmux() + " send-keys -t t " + keys).c_str()); }
  // Sends bytes as the terminal would (used for mouse reports).
  void bytes(const std::string& data) {
    std::string hex;
    char b[4];
    // Unsigned, because a negative char would be widened to eight hex digits and no longer fit the
    // buffer. Escape becomes " 1b".
    for (unsigned char c : data) {
      std::snprintf(b, sizeof b, "%02x", c);
      hex += std::string(" ") + b;
    }
    std::system((tmux() + " send-keys -t t -H" + hex).c_str());
  }
  // Sends a press (final M) and a release (final m) of button 0 as SGR mouse reports, which count
  // cells from 1: click(10, 0) sends "0;11;1".
  void click(int x, int y) {  // 0-based cell
    std::string at = std::to_string(x + 1) + ";" + std::to_string(y + 1);
    bytes("\x1b[<0;" + at + "M");
    bytes("\x1b[<0;" + at + "m");
  }
  void resize(int w, int h) {
    std::system((tmux() + " resize-window -t t -x " + std::to_string(w) + " -y " +
                 std::to_string(h) + " >/dev/null 2>&1")
                    .c_str());
  }
  bool alive() { return std::system((tmux() + " has-session -t t >/dev/null 2>&1").c_str()) == 0; }
  // Polls up to 200 times with 50 ms between tries, about ten seconds plus the time the checks
  // take, and returns as soon as one succeeds.
  bool waitFor(const std::function<bool()>& ok) {
    for (int i = 0; i < 200; ++i) {
      if (ok()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
  }
  bool waitForText(const std::string& text) {
    return waitFor([&] { return screen().find(text) != std::string::npos; });
  }
  // The 0-based column of `text` on line y, or npos.
  size_t columnOf(int y, const std::string& text) {
    auto l = lines();
    if (y >= static_cast<int>(l.size())) return std::string::npos;
    size_t byte = l[y].find(text);
    if (byte == std::string::npos) return byte;
    size_t col = 0;
    // Counts the bytes that start a UTF-8 character and skips continuation bytes, so a three-byte
    // "═" is one column. This holds for characters one cell wide.
    for (size_t i = 0; i < byte; ++i)
      if ((static_cast<unsigned char>(l[y][i]) & 0xC0) != 0x80) ++col;
    return col;
  }

 private:
  std::string tmux() const { return "tmux -L " + socket_; }
  std::string socket_;
};

class TerminalTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The skip returns from SetUp, so no session is started and the test body does not run.
    if (!haveTmux()) GTEST_SKIP() << "tmux is not installed";
    ASSERT_TRUE(session.start(TUIDEMO_PATH));
    // Keys sent before the program has drawn its windows could get lost, so the tests begin only
    // once the second one shows.
    ASSERT_TRUE(session.waitForText("Window 2")) << session.screen();
  }
  TmuxSession session;
};

TEST_F(TerminalTest, MenusByKeysOpenADialogAndAltXQuits) {
  session.keys("M-d");
  ASSERT_TRUE(session.waitForText("Message...")) << session.screen();
  session.keys("m");
  ASSERT_TRUE(session.waitForText("This is an information box.")) << session.screen();
  session.keys("y");
  // The box must be gone before Alt+X is sent, or the key would go to the dialog instead.
  ASSERT_TRUE(session.waitFor([&] {
    return session.screen().find("information box") == std::string::npos;
  })) << session.screen();
  session.keys("M-x");
  EXPECT_TRUE(session.waitFor([&] { return !session.alive(); }));
}

TEST_F(TerminalTest, MenusByMouseTileTheWindows) {
  session.click(10, 0);  // "Window" on the menu bar
  ASSERT_TRUE(session.waitForText("Cascade")) << session.screen();
  size_t tile = session.columnOf(2, "Tile");
  ASSERT_NE(tile, std::string::npos) << session.screen();
  session.click(static_cast<int>(tile), 2);
  // Two windows tiled: the current one fills the upper half, the other the lower one.
  EXPECT_TRUE(session.waitFor([&] {
    // Between menu bar and status line lie 23 rows. The upper window gets 11 of them, screen rows
    // 1 to 11, so the lower title is on row 12.
    return session.columnOf(1, "Window 2") != std::string::npos &&
           session.columnOf(12, "Window 1") != std::string::npos;
  })) << session.screen();
}

TEST_F(TerminalTest, WindowsMoveByKeyboardAndByMouse) {
  // Window 2 starts at desktop (14,5): its top-left corner is on screen line 6.
  ASSERT_EQ(session.columnOf(6, "╔"), 14u) << session.screen();
  session.keys("C-F5 Left Left Down Enter");
  ASSERT_TRUE(session.waitFor([&] { return session.columnOf(7, "╔") == 12u; })) << session.screen();
  // Drag the title line 10 columns right and 3 lines down.
  session.bytes("\x1b[<0;31;8M");
  // Code 32 is motion with button 0 held. The pointer goes from cell (30,7) to (40,10), which
  // takes the corner from (12,7) to (22,10).
  session.bytes("\x1b[<32;41;11M");
  session.bytes("\x1b[<0;41;11m");
  EXPECT_TRUE(session.waitFor([&] { return session.columnOf(10, "╔") == 22u; }))
      << session.screen();
}

TEST_F(TerminalTest, TheShellGetsTheTerminalAndTheScreenComesBack) {
  session.keys("M-f d");
  ASSERT_TRUE(session.waitForText("Type EXIT to return...")) << session.screen();
  EXPECT_EQ(session.screen().find("Window 2"), std::string::npos);
  session.keys("'echo from the shell' Enter");
  // The line feed tells the command's output from the typed command line, where "echo " stands
  // before the same words.
  ASSERT_TRUE(session.waitForText("\nfrom the shell")) << session.screen();
  session.keys("exit Enter");
  EXPECT_TRUE(session.waitFor([&] {
    std::string s = session.screen();
    return s.find("Window 2") != std::string::npos && s.find("from the shell") == std::string::npos;
  })) << session.screen();
}

TEST_F(TerminalTest, TheScreenFollowsTheTerminalSize) {
  session.resize(100, 30);
  EXPECT_TRUE(session.waitFor([&] {
    auto l = session.lines();
    // The size check comes first because rows 29 and 1 are indexed after it. A "░" takes three
    // bytes, so a row drawn across all 100 columns has at least 300; the old 80 would give 240.
    return l.size() >= 30 && l[29].find("Alt+X Exit") != std::string::npos &&
           session.columnOf(1, "░") == 0u && l[1].size() >= 100 * 3;
  })) << session.screen();
}

}  // namespace
