/*
 * Checks the splitting and joining of path strings, which need no files on disk, and the tests for
 * files and directories, which ask the file system.
 */
#include "platform/paths.h"

#include <gtest/gtest.h>

namespace zuv::platform {
namespace {

TEST(SplitPath, DirectoryNameAndLastExtension) {
  // The directory part keeps its slash, so dir, name and ext joined give the path again. A dot
  // counts only after the last slash: "a.b/c" has no extension.
  struct Case {
    const char* path;
    const char* dir;
    const char* name;
    const char* ext;
  } cases[] = {
      {"/src/HELLO.Z", "/src/", "HELLO", ".Z"},
      {"t12.z", "", "t12", ".z"},
      {"a.b/c", "a.b/", "c", ""},
      {"../lib/archive.tar.gz", "../lib/", "archive.tar", ".gz"},
      {"averylongfilename.extension", "", "averylongfilename", ".extension"},
      {"dir/", "dir/", "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    const PathParts p = splitPath(c.path);
    EXPECT_EQ(p.dir, c.dir);
    EXPECT_EQ(p.name, c.name);
    EXPECT_EQ(p.ext, c.ext);
  }
}

TEST(WithTrailingSlash, AddsOnlyWhenMissing) {
  // An empty directory must stay empty, since a slash added to it would name the root.
  EXPECT_EQ(withTrailingSlash(""), "");
  EXPECT_EQ(withTrailingSlash("inc"), "inc/");
  EXPECT_EQ(withTrailingSlash("inc/"), "inc/");
}

TEST(IsReadableFile, DirectoriesAreNotFiles) {
  EXPECT_FALSE(isReadableFile("/tmp"));
  EXPECT_TRUE(isDirectory("/tmp"));
  EXPECT_FALSE(isReadableFile("/nonexistent/zuv/file"));
}

}  // namespace
}  // namespace zuv::platform
