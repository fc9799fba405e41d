// The file-open/save dialog and the change-directory dialog, on a directory made for each
// test.
#include "tui/filedialog.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "fixture.h"
#include "tui/chdirdialog.h"
#include "tui/inputline.h"

namespace zuv::tui {
namespace {

namespace fs = std::filesystem;

// A relative name is joined to the second argument, and an absolute one ignores it. Steps up stop
// at the root, so three ".." from "/x" give "/" and not an error. Wildcards match in either letter
// case but must cover the whole name, which is why "hello.zz" fails "*.Z".
TEST(Paths, NormalizeTakesOutDotsAndJoinsRelativeNames) {
  EXPECT_EQ(normalizePath("a/../b/./c", "/x"), "/x/b/c");
  EXPECT_EQ(normalizePath("/a//b/", "/x"), "/a/b");
  EXPECT_EQ(normalizePath("../../..", "/x"), "/");
  EXPECT_TRUE(matchesWildcard("hello.z", "*.Z"));
  EXPECT_TRUE(matchesWildcard("A.Z", "*.z"));
  EXPECT_FALSE(matchesWildcard("hello.zz", "*.Z"));
  EXPECT_TRUE(matchesWildcard("x1.c", "x?.c"));
}

class FileDialogTest : public testing::AppTest {
 protected:
  // The working directory is changed before the application starts, since the dialogs get no path
  // and begin in the current directory.
  void SetUp() override {
    char tmpl[] = "/tmp/zuv-filedialog-XXXXXX";
    // mkdtemp writes the unique name over the X's, so the template has to be a writable array and
    // not a string constant.
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir = tmpl;
    fs::create_directory(dir + "/src");
    fs::create_directory(dir + "/.hidden");
    // The names cover both letter cases, a file that "*.Z" leaves out, a dot file and a file one
    // level down. The directories come first because ofstream does not create them.
    for (const char* f : {"a.z", "B.Z", "notes.txt", ".secret.z", "src/inner.z"})
      std::ofstream(dir + "/" + f) << "x";
    saved = fs::current_path();
    fs::current_path(dir);
    testing::AppTest::SetUp();
  }
  // The reverse of SetUp: the application ends first, then the process leaves the directory before
  // it is removed, so that later tests do not run in a deleted one.
  void TearDown() override {
    testing::AppTest::TearDown();
    fs::current_path(saved);
    fs::remove_all(dir);
  }
  // The keys are queued before the modal loop starts and come after whatever the test queued
  // earlier. Tests therefore stack keys and checkpoints first and pass the last keys here. The
  // dialog still belongs to the caller afterwards.
  std::uint16_t exec(TDialog* d, const std::string& script) {
    backend.keys(script);
    return TProgram::deskTop->execView(d);
  }
  std::vector<std::string> listed(const TFileList* l) {
    std::vector<std::string> names;
    for (const DirEntry& e : l->entries()) names.push_back(e.name);
    return names;
  }
  std::string dir;
  fs::path saved;
};

// Directories come before files, and names sort by character code, so "B.Z" (B is 66) precedes
// "a.z" (a is 97). Dot entries, "notes.txt" and the nested "inner.z" must stay out.
TEST_F(FileDialogTest, ListsSubdirectoriesAndMatchingFiles) {
  TFileDialog d("*.Z", "Open a file", "~N~ame", fdOpenButton, 100);
  EXPECT_EQ(listed(d.fileList), (std::vector<std::string>{"../", "src/", "B.Z", "a.z"}));
  EXPECT_EQ(d.fileName->data(), "*.Z");
  EXPECT_EQ(d.directory(), dir + "/");
}

// The checkpoint is queued ahead of the typed name, so it sees the dialog as it first opens. The
// chosen name also enters history list 100, the number given to the constructor.
TEST_F(FileDialogTest, LooksAndEndsWithTheChosenPath) {
  auto* d = new TFileDialog("*.Z", "Open a file", "~N~ame", fdOpenButton, 100);
  backend.checkpoint([&] {
    EXPECT_TRUE(shows(" Open a file "));
    EXPECT_TRUE(shows("Name"));
    EXPECT_TRUE(shows("Files"));
    EXPECT_TRUE(shows(" Open "));
    EXPECT_TRUE(shows("Cancel"));
    EXPECT_TRUE(shows("src/"));
    EXPECT_TRUE(shows(dir + "/*.Z"));  // the information line
  });
  EXPECT_EQ(exec(d, "a.z<Enter>"), cmFileOpen);
  EXPECT_EQ(d->getFileName(), dir + "/a.z");
  EXPECT_EQ(historyStr(100, 0), "a.z");
  delete d;
}

// No "new.z" exists in the directory; a missing file is accepted as long as its directory exists.
TEST_F(FileDialogTest, OkButtonVariantAndNewNamesAreAccepted) {
  auto* d = new TFileDialog("*.Z", "Save file as", "~N~ame", fdOKButton, 101);
  backend.checkpoint([&] { EXPECT_TRUE(shows(" OK ")); });
  EXPECT_EQ(exec(d, "new.z<Enter>"), cmFileOpen);
  EXPECT_EQ(d->getFileName(), dir + "/new.z");
  delete d;
}

TEST_F(FileDialogTest, TypingADirectoryOrAWildcardListsIt) {
  auto* d = new TFileDialog("*.Z", "Open a file", "~N~ame", fdOpenButton, 100);
  backend.keys("src<Enter>");
  backend.checkpoint([&] {
    EXPECT_EQ(d->directory(), dir + "/src/");
    EXPECT_EQ(listed(d->fileList), (std::vector<std::string>{"../", "inner.z"}));
    EXPECT_EQ(d->fileName->data(), "*.Z");
  });
  backend.keys("../*.txt<Enter>");
  backend.checkpoint([&] {
    EXPECT_EQ(d->directory(), dir + "/");
    EXPECT_EQ(listed(d->fileList), (std::vector<std::string>{"../", "src/", "notes.txt"}));
  });
  EXPECT_EQ(exec(d, "<Esc>"), cmCancel);
  delete d;
}

TEST_F(FileDialogTest, ANameInAMissingDirectoryIsRefused) {
  auto* d = new TFileDialog("*.Z", "Open a file", "~N~ame", fdOpenButton, 100);
  backend.keys("nowhere/x.z<Enter>");
  backend.checkpoint([&] {
    EXPECT_TRUE(shows("Invalid drive or directory."));
    EXPECT_TRUE(shows(" Error "));
  });
  backend.keys("<Enter>");  // closes the message; the dialog stays
  backend.checkpoint([&] { EXPECT_FALSE(shows("Invalid drive or directory.")); });
  EXPECT_EQ(exec(d, "<Esc>"), cmCancel);
  EXPECT_EQ(d->getFileName(), "");
  delete d;
}

// Moving in the list rewrites the name line: a directory appears joined to the wildcard, a file by
// its bare name. Enter then takes the focused file just as if it had been typed.
TEST_F(FileDialogTest, TheListFillsTheNameLineAndEntersDirectories) {
  auto* d = new TFileDialog("*.Z", "Open a file", "~N~ame", fdOpenButton, 100);
  // Alt+F goes to the list; Down moves from ".." to "src/".
  backend.keys("<Alt+F><Down>");
  backend.checkpoint([&] { EXPECT_EQ(d->fileName->data(), "src/*.Z"); });
  backend.keys("<Down>");
  backend.checkpoint([&] { EXPECT_EQ(d->fileName->data(), "B.Z"); });
  EXPECT_EQ(exec(d, "<Enter>"), cmFileOpen);
  EXPECT_EQ(d->getFileName(), dir + "/B.Z");
  delete d;
}

TEST_F(FileDialogTest, ChangeDirectoryChangesOnlyOnOk) {
  auto* d = new TChDirDialog(cdNormal, 101);
  backend.checkpoint([&] {
    EXPECT_TRUE(shows(" Change Directory "));
    EXPECT_TRUE(shows("Directory name"));
    EXPECT_TRUE(shows("Directory tree"));
    EXPECT_TRUE(shows("Chdir"));
    EXPECT_TRUE(shows("└─src"));
  });
  // Chdir shows another directory in the dialog; Cancel leaves the current one.
  backend.keys("src<Alt+C>");
  backend.checkpoint([&] {
    EXPECT_EQ(d->shownDirectory(), dir + "/src");
    EXPECT_EQ(fs::current_path().string(), dir);
  });
  EXPECT_EQ(exec(d, "<Esc>"), cmCancel);
  EXPECT_EQ(fs::current_path().string(), dir);
  delete d;

  // This time Enter presses OK, which does change the directory of the process.
  d = new TChDirDialog(cdNormal, 101);
  EXPECT_EQ(exec(d, "src<Enter>"), cmOK);
  EXPECT_EQ(fs::current_path().string(), dir + "/src");
  delete d;
}

TEST_F(FileDialogTest, ChangeDirectoryRefusesAMissingDirectory) {
  auto* d = new TChDirDialog(cdNormal, 101);
  backend.keys("missing<Enter>");
  backend.checkpoint([&] { EXPECT_TRUE(shows("Invalid directory")); });
  backend.keys("<Enter>");
  EXPECT_EQ(exec(d, "<Esc>"), cmCancel);
  EXPECT_EQ(fs::current_path().string(), dir);
  delete d;
}

// With a directory such as "/tmp/abc" the two slashes give depth 2, so the list holds four lines:
// "/", "tmp", "abc" and "src". Line number and depth agree, which lets pathOf(depth) name the
// directory itself. ".hidden" gets no line.
TEST_F(FileDialogTest, TheTreeRunsFromTheRootToTheDirectory) {
  TChDirDialog d(cdNormal, 101);
  int depth = 0;
  for (char c : dir) depth += c == '/';
  // One line per level from the root, then the one subdirectory.
  EXPECT_EQ(d.dirList->range, depth + 2);
  EXPECT_EQ(d.dirList->getText(0, 40), "/");
  EXPECT_EQ(d.dirList->pathOf(depth), dir);
  EXPECT_EQ(d.dirList->pathOf(depth + 1), dir + "/src");
}

}  // namespace
}  // namespace zuv::tui
