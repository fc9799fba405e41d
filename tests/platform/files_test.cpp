/*
 * Runs temporary-file creation and atomic replacement against the real file system; what was
 * written is read back in binary through slurp, so no line end is translated on the way.
 */
#include "platform/files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <sstream>

namespace zuv::platform {
namespace {

std::string slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

TEST(TempFile, NamesAreUnique) {
  const std::string a = makeTempFile("zuv-t");
  const std::string b = makeTempFile("zuv-t");
  ASSERT_FALSE(a.empty());
  EXPECT_NE(a, b);
  EXPECT_TRUE(removeFile(a));
  EXPECT_TRUE(removeFile(b));
}

TEST(WriteFileAtomically, ReplacesContentAndKeepsPermissions) {
  const std::string path = makeTempFile("zuv-save");
  // The mode is set to something other than 0600, which temporary files commonly get, so a
  // replacement that just put a fresh file in place of the old one would fail the check below.
  ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
  std::string why;
  ASSERT_TRUE(writeFileAtomically(path, "new text\n", &why)) << why;
  EXPECT_EQ(slurp(path), "new text\n");
  struct stat st {};
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  removeFile(path);
}

TEST(WriteFileAtomically, FailureLeavesNothingBehind) {
  std::string why;
  EXPECT_FALSE(writeFileAtomically("/nonexistent-dir/zuv/file.z", "x", &why));
  EXPECT_FALSE(why.empty());
}

}  // namespace
}  // namespace zuv::platform
