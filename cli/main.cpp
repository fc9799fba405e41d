/*
 * Turns the process's arguments into one zuv run and its exit code.
 */
#include <iostream>

#include "cli/zuv_cli.h"

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  // Leaves out argv[0], the program's name.
  std::vector<std::string> args(argv + 1, argv + argc);
  return zuv::cli::run(args, std::cout, std::cerr);
}
