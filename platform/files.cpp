/*
 * Creates, deletes and replaces files through POSIX calls. Both creators give mkstemp a writable,
 * null-terminated copy of a template, which it fills in with the name it chose. Replacement writes
 * and syncs a sibling file first and renames last, so the path leads to either the old contents or
 * the complete new ones.
 */
#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/paths.h"

namespace zuv::platform {

namespace {

std::string tempDir() {
  const char* t = std::getenv("TMPDIR");
  std::string dir = (t && *t) ? t : "/tmp";
  return withTrailingSlash(dir);
}

// write may accept fewer bytes than offered, so the loop drops those and offers the rest; a call
// interrupted by a signal is repeated.
bool writeAll(int fd, std::string_view data) {
  while (!data.empty()) {
    const ssize_t n = ::write(fd, data.data(), data.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

}  // namespace

std::string makeTempFile(const std::string& stem) {
  std::string templ = tempDir() + stem + "-XXXXXX";
  std::vector<char> buf(templ.begin(), templ.end());
  buf.push_back('\0');
  const int fd = ::mkstemp(buf.data());
  if (fd < 0) return {};
  ::close(fd);
  return std::string(buf.data());
}

bool removeFile(const std::string& path) {
  return ::unlink(path.c_str()) == 0 || errno == ENOENT;
}

bool writeFileAtomically(const std::string& path, std::string_view data, std::string* why) {
  const PathParts parts = splitPath(path);
  // Staying in the target's directory keeps both names on one filesystem, which rename needs.
  std::string templ = (parts.dir.empty() ? std::string("./") : parts.dir) + "." + parts.name +
                      parts.ext + ".save-XXXXXX";
  std::vector<char> buf(templ.begin(), templ.end());
  buf.push_back('\0');
  const int fd = ::mkstemp(buf.data());
  if (fd < 0) {
    if (why) *why = std::strerror(errno);
    return false;
  }
  const std::string tmp(buf.data());
  struct stat st {};
  mode_t mode = 0666;
  if (::stat(path.c_str(), &st) == 0) {
    mode = st.st_mode & 07777;
  } else {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    // mkstemp creates with owner-only access, so the mode is set explicitly: a umask of 022 gives
    // 0644.
    mode = 0666 & ~mask;
  }
  bool ok = writeAll(fd, data) && ::fchmod(fd, mode) == 0 && ::fsync(fd) == 0;
  // Saved here because close may overwrite errno.
  const int err = errno;
  ok = (::close(fd) == 0) && ok;
  if (ok && ::rename(tmp.c_str(), path.c_str()) == 0) return true;
  if (why) *why = std::strerror(ok ? errno : err);
  ::unlink(tmp.c_str());
  return false;
}

}  // namespace zuv::platform
