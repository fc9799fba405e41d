// Path handling on this host: "/" separates directories, a file's extension is the last
// "." of its last component and what follows it, and nothing is cut to DOS lengths.
#pragma once

#include <string>

namespace zuv::platform {

struct PathParts {
  std::string dir;   // up to and including the last "/", or empty
  std::string name;  // the last component without its extension
  std::string ext;   // the extension with its dot, or empty
};

PathParts splitPath(const std::string& path);

// A directory setting completed with "/" when it does not end in one (empty stays empty).
std::string withTrailingSlash(const std::string& dir);

// True when the path names an existing regular file that can be opened for reading.
bool isReadableFile(const std::string& path);
bool isDirectory(const std::string& path);
// True when the path names a regular file (devices, directories and pipes are not).
bool isRegularFile(const std::string& path);

// The directory that holds the running program's own file, with a trailing "/".
std::string ownProgramDir();

}  // namespace zuv::platform
