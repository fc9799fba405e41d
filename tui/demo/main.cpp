// tuidemo: the framework's demo program on the terminal. "tuidemo FILE" also shows FILE.
#include <unistd.h>

#include <cstdio>

#include "tui/cursesbackend.h"
#include "tui/demo/demoapp.h"
#include "tui/screen.h"

int main(int argc, char** argv) {
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
    std::fprintf(stderr, "tuidemo: needs a terminal\n");
    return 1;
  }
  zuv::tui::CursesBackend backend;
  zuv::tui::TScreen::init(&backend);
  {
    zuv::tui::demo::DemoApp app(argc > 1 ? argv[1] : "");
    app.run();
  }
  zuv::tui::TScreen::done();
  return 0;
}
