// Memory shortage: every allocation above a size limit fails while a test sets one, so the
// editor's growth can be made to fail on purpose.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <new>
#include <string>
#include <vector>

#include "text/editor.h"
#include "text/file_editor.h"

namespace {
std::size_t gFailAbove = std::numeric_limits<std::size_t>::max();
}  // namespace

void* operator new(std::size_t n) {
  if (n > gFailAbove) throw std::bad_alloc();
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t n) {
  return ::operator new(n);
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
void operator delete[](void* p) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
  std::free(p);
}

namespace zuv::text {
namespace {

// Lets allocations up to `limit` bytes through while it lives.
struct AllocationLimit {
  explicit AllocationLimit(std::size_t limit) { gFailAbove = limit; }
  ~AllocationLimit() { gFailAbove = std::numeric_limits<std::size_t>::max(); }
};

struct OutOfMemoryFixture : ::testing::Test {
  OutOfMemoryFixture() {
    ed.setDialog([this](EditorDialogCode code, EditorDialogData&) {
      asked.push_back(code);
      return EditorReply::Ok;
    });
    ed.setText(std::string(2000, 'a'));
    ed.toTextEnd();
  }
  Editor ed{1, 1};
  std::vector<EditorDialogCode> asked;
};

TEST_F(OutOfMemoryFixture, TypingWhenTheBufferCannotGrowChangesNothing) {
  ed.typeChar('x');  // uses the one byte of gap
  const std::string before = ed.text();
  {
    AllocationLimit limit(2500);
    EXPECT_FALSE(ed.typeChar('y'));
  }
  EXPECT_EQ(asked, (std::vector<EditorDialogCode>{edOutOfMemory}));
  EXPECT_EQ(ed.text(), before);
  EXPECT_EQ(ed.cursor(), before.size());
  // The history is as it was: one undo takes back the "x".
  EXPECT_TRUE(ed.undo());
  EXPECT_EQ(ed.text(), std::string(2000, 'a'));
  EXPECT_FALSE(ed.canUndo());
}

TEST_F(OutOfMemoryFixture, APasteTooLargeForMemoryIsRefused) {
  const std::string big(5000, 'b');
  {
    AllocationLimit limit(4000);
    EXPECT_FALSE(ed.insertText(big));
  }
  EXPECT_EQ(asked, (std::vector<EditorDialogCode>{edOutOfMemory}));
  EXPECT_EQ(ed.size(), 2000u);
  EXPECT_FALSE(ed.modified());
}

TEST(FileEditorOutOfMemory, AFileTooLargeForMemoryIsNotOpened) {
  const std::string path = ::testing::TempDir() + "zuv-oom-load.z";
  std::ofstream(path, std::ios::binary) << std::string(8000, 'c');
  FileEditor fe;
  std::vector<EditorDialogCode> asked;
  fe.setDialog([&asked](EditorDialogCode code, EditorDialogData&) {
    asked.push_back(code);
    return EditorReply::Ok;
  });
  bool loaded = true;
  {
    AllocationLimit limit(6000);
    loaded = fe.load(path);
  }
  std::remove(path.c_str());
  EXPECT_FALSE(loaded);
  EXPECT_EQ(asked, (std::vector<EditorDialogCode>{edOutOfMemory}));
  EXPECT_TRUE(fe.isUntitled());
  EXPECT_EQ(fe.size(), 0u);
}

}  // namespace
}  // namespace zuv::text
