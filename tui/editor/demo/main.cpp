// tuieditdemo: the editor demo on the terminal. "tuieditdemo FILE" opens FILE.
#include <unistd.h>

#include <cstdio>

#include "tui/cursesbackend.h"
#include "tui/editor/demo/editdemoapp.h"
#include "tui/screen.h"

int main(int argc, char** argv) {
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
    std::fprintf(stderr, "tuieditdemo: needs a terminal\n");
    return 1;
  }
  zuv::tui::CursesBackend backend;
  zuv::tui::TScreen::init(&backend);
  {
    zuv::tui::editdemo::EditDemoApp app(argc > 1 ? argv[1] : "");
    app.run();
  }
  zuv::tui::TScreen::done();
  return 0;
}
