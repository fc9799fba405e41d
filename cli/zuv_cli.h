// The command-line compiler: zuv [-o OUT] [-I DIR] [-L DIR] SOURCE.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace zuv::cli {

// Exit codes: success, a translation error, a usage or I/O error.
inline constexpr int kExitOk = 0;
inline constexpr int kExitTranslation = 1;
inline constexpr int kExitUsage = 2;

int run(const std::vector<std::string>& args, std::ostream& out, std::ostream& errout);

}  // namespace zuv::cli
