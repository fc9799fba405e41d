/*
 * Splits and completes path strings by text alone, and asks the system what kind of file a path
 * leads to. Those queries use stat, so a symbolic link is judged by its target.
 */
#include "platform/paths.h"

#include <sys/stat.h>
#include <unistd.h>

#include <climits>

namespace zuv::platform {

PathParts splitPath(const std::string& path) {
  PathParts parts;
  const auto slash = path.rfind('/');
  const std::string last = slash == std::string::npos ? path : path.substr(slash + 1);
  parts.dir = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
  // Searching only the last component keeps a dot in a directory name out of it: "a.b/c" has no
  // extension, while "src/t12.z" gives "src/", "t12" and ".z".
  const auto dot = last.rfind('.');
  if (dot == std::string::npos) {
    parts.name = last;
  } else {
    parts.name = last.substr(0, dot);
    parts.ext = last.substr(dot);
  }
  return parts;
}

std::string withTrailingSlash(const std::string& dir) {
  if (dir.empty() || dir.back() == '/') return dir;
  return dir + "/";
}

bool isReadableFile(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  return ::access(path.c_str(), R_OK) == 0;
}

bool isDirectory(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool isRegularFile(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string ownProgramDir() {
  char buf[PATH_MAX];
  // readlink adds no terminator, so one byte is held back for it.
  const ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n <= 0) return "./";
  buf[n] = '\0';
  return splitPath(buf).dir;
}

}  // namespace zuv::platform
