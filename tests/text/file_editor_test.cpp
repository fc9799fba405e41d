/*
 * Tests loading, editing, saving and closing against real files in a fresh scratch directory. The
 * fixture's dialog hook records each code and file name it receives and replies from values the
 * test has set, so a test can check both what the editor asked and how it acted on the reply. The
 * bytes on disk are read back separately from the editor. Tests that give up root rights or limit
 * file sizes do so in a child process, whose exit code tells which check failed.
 */
#include "text/file_editor.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace zuv::text {
namespace {

namespace fs = std::filesystem;

// Read in binary so that CR LF pairs and control bytes arrive unchanged. A file that cannot be
// opened gives an empty string.
std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

void writeFile(const std::string& path, const std::string& data) {
  // The stream is a temporary, so it is flushed and closed at the end of this statement and the
  // data is there for the next call. Old contents are replaced.
  std::ofstream(path, std::ios::binary) << data;
}

// Permissions do not bind root: a test about them that runs as root gives the checks to a
// child process that has become an unprivileged user.
void dropRootInChild() {
  if (::geteuid() != 0) return;
  // The group has to go first, because after setuid the process no longer has the right to change
  // it. Exit code 20 keeps a failure here apart from the codes of the checks.
  if (::setgid(65534) != 0 || ::setuid(65534) != 0) std::_Exit(20);
}

// A scratch directory and a dialog that records what it was asked and answers from a list.
struct FileEditorFixture : ::testing::Test {
  FileEditorFixture() {
    std::string templ = (fs::temp_directory_path() / "zuv-fileeditor-XXXXXX").string();
    // mkdtemp writes the directory's final name over the X characters, so it needs a string that
    // can be changed.
    dir = ::mkdtemp(templ.data());
    ed.setDialog([this](EditorDialogCode code, EditorDialogData& d) {
      asked.push_back(code);
      // Recorded before a save-as reply changes it, so names holds the name the editor proposed.
      names.push_back(d.fileName);
      if (code == edSaveAs) {
        // An empty saveAsName, the default, stands for a user who cancels the save-as dialog.
        if (saveAsName.empty()) return EditorReply::Cancel;
        d.fileName = saveAsName;
        return EditorReply::Ok;
      }
      if (code == edSaveModify || code == edSaveUntitled) return answer;
      return EditorReply::Ok;
    });
  }
  ~FileEditorFixture() override {
    std::error_code ec;
    // A test may have taken away the write permission of the directory, and without it the files
    // inside could not be deleted. The error code versions are used so that a failed cleanup does
    // not throw from the destructor.
    fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(dir, ec);
  }
  std::string path(const std::string& name) const { return dir + "/" + name; }

  std::string dir;
  FileEditor ed{1, 1};
  std::vector<EditorDialogCode> asked;
  std::vector<std::string> names;
  std::string saveAsName;
  // The reply to both save questions; unless a test changes it, closing a modified text is
  // cancelled.
  EditorReply answer = EditorReply::Cancel;
};

TEST_F(FileEditorFixture, LoadsTheFileAsItIsAndUnmodified) {
  writeFile(path("a.z"), "int x ;\nint y ;\n");
  ASSERT_TRUE(ed.load(path("a.z")));
  EXPECT_EQ(ed.text(), "int x ;\nint y ;\n");
  EXPECT_EQ(ed.fileName(), path("a.z"));
  EXPECT_EQ(ed.lineEnd(), LineEnd::LF);
  // The LF at the end of the file starts a third, empty line.
  EXPECT_EQ(ed.lineCount(), 3u);
  EXPECT_FALSE(ed.modified());
  EXPECT_TRUE(asked.empty());
}

TEST_F(FileEditorFixture, TheFileNameIsTheFullPath) {
  // The folder "sub" need not exist: the name and the ".." after it cancel out. An empty name
  // stays empty and does not turn into the current directory.
  EXPECT_EQ(absolutePath("sub/../b.z"), (fs::current_path() / "b.z").string());
  EXPECT_EQ(absolutePath("/x/./y/../z.z"), "/x/z.z");
  EXPECT_EQ(absolutePath(""), "");
}

TEST_F(FileEditorFixture, CrLfLinesStayCrLfThroughEditsAndSave) {
  writeFile(path("dos.z"), "one\r\ntwo\r\n");
  ASSERT_TRUE(ed.load(path("dos.z")));
  EXPECT_EQ(ed.lineEnd(), LineEnd::CRLF);
  ed.lineDown();
  ed.toLineEnd();
  // The new line takes the CR LF found at load. It goes in front of the line end that "two"
  // already had, which then closes "three".
  ed.newLine();
  for (char c : std::string("three")) ed.typeChar(c);
  ASSERT_TRUE(ed.save());
  EXPECT_EQ(readFile(path("dos.z")), "one\r\ntwo\r\nthree\r\n");
  EXPECT_FALSE(ed.modified());
}

TEST_F(FileEditorFixture, EveryByteSurvivesALoadAndSave) {
  // Mixed line ends, a lone CR, a Ctrl-Z and what follows it are all kept.
  const std::string data = std::string("a\r\nb\nc\rd\x1a tail\0end", 18);
  writeFile(path("raw.z"), data);
  ASSERT_TRUE(ed.load(path("raw.z")));
  // The data was built with its length of 18 given, since a plain literal would have ended at the
  // zero byte and lost "end".
  EXPECT_EQ(ed.size(), data.size());
  ed.toTextEnd();
  // The text is changed and put back, so the save writes a buffer that has been edited, not one
  // untouched since the load.
  ed.typeChar('!');
  ed.backspace();
  ASSERT_TRUE(ed.save());
  EXPECT_EQ(readFile(path("raw.z")), data);
}

TEST_F(FileEditorFixture, AMissingFileIsANewFileWithLfLines) {
  // A name with no file behind it loads successfully as an empty text and keeps the name; the file
  // first appears with the save.
  ASSERT_TRUE(ed.load(path("new.z")));
  EXPECT_EQ(ed.text(), "");
  EXPECT_EQ(ed.fileName(), path("new.z"));
  EXPECT_TRUE(asked.empty());
  ed.typeChar('a');
  ed.newLine();
  ed.typeChar('b');
  ASSERT_TRUE(ed.save());
  EXPECT_EQ(readFile(path("new.z")), "a\nb");
}

TEST_F(FileEditorFixture, AnUnreadableFileIsReportedThroughTheHook) {
  // A directory exists under its name but cannot be read as a file, so it gives a read error and
  // not a new empty text. The failed load must not leave its name behind.
  fs::create_directory(path("adir"));
  EXPECT_FALSE(ed.load(path("adir")));
  EXPECT_EQ(asked, (std::vector<EditorDialogCode>{edReadError}));
  EXPECT_EQ(names.back(), path("adir"));
  EXPECT_TRUE(ed.isUntitled());
  EXPECT_EQ(ed.text(), "");
}

TEST_F(FileEditorFixture, AFileWithoutReadPermissionIsReported) {
  writeFile(path("secret.z"), "x");
  fs::permissions(path("secret.z"), fs::perms::none);
  // mkdtemp lets only the owner into the directory. It is opened to all here, so that the child,
  // running as another user, is stopped by the file's own permissions.
  fs::permissions(dir, fs::perms::all);
  // The checks run inside the child because its changes to asked never reach the parent. It leaves
  // through _Exit, which skips destructors, so the fixture's cleanup does not delete the directory
  // while the parent still uses it.
  EXPECT_EXIT(
      {
        dropRootInChild();
        if (ed.load(path("secret.z"))) std::_Exit(11);
        if (asked != std::vector<EditorDialogCode>{edReadError}) std::_Exit(12);
        std::_Exit(0);
      },
      ::testing::ExitedWithCode(0), "");
}

TEST_F(FileEditorFixture, SavingKeepsThePermissions) {
  writeFile(path("p.z"), "old");
  fs::permissions(path("p.z"),
                  fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  ASSERT_TRUE(ed.load(path("p.z")));
  ed.typeChar('n');
  ASSERT_TRUE(ed.save());
  EXPECT_EQ(readFile(path("p.z")), "nold");
  // The mask keeps the read, write and execute bits of owner, group and others, here 0640, and
  // drops special bits from the comparison.
  EXPECT_EQ(fs::status(path("p.z")).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST_F(FileEditorFixture, SavingThroughASymbolicLinkKeepsTheLink) {
  writeFile(path("target.z"), "old");
  fs::create_symlink(path("target.z"), path("link.z"));
  ASSERT_TRUE(ed.load(path("link.z")));
  ed.typeChar('n');
  ASSERT_TRUE(ed.save());
  // The save has to write to the file the link points to; putting a new file under the link's name
  // would turn the link into a plain file and leave the target old.
  EXPECT_TRUE(fs::is_symlink(path("link.z")));
  EXPECT_EQ(readFile(path("target.z")), "nold");
}

TEST_F(FileEditorFixture, ASaveIntoAMissingDirectoryCannotCreateTheFile) {
  // To the load a missing directory looks like any missing file, so it succeeds, and the trouble
  // shows up at the save.
  ASSERT_TRUE(ed.load(path("nodir/x.z")));
  ed.typeChar('a');
  EXPECT_FALSE(ed.save());
  EXPECT_EQ(asked, (std::vector<EditorDialogCode>{edCreateError}));
  EXPECT_EQ(names.back(), path("nodir/x.z"));
  // The text must still count as modified after a failed save, or closing would drop it without a
  // question.
  EXPECT_TRUE(ed.modified());
}

TEST_F(FileEditorFixture, ASaveIntoAReadOnlyDirectoryLeavesTheOldFile) {
  writeFile(path("keep.z"), "on disk");
  ASSERT_TRUE(ed.load(path("keep.z")));
  ed.typeChar('X');
  // Everybody may list and enter the directory, but nobody without root rights can create a file
  // in it. The save is expected to fail at that step, before the old file is touched.
  fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                           fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
  EXPECT_EXIT(
      {
        dropRootInChild();
        if (ed.save()) std::_Exit(11);
        if (asked != std::vector<EditorDialogCode>{edCreateError}) std::_Exit(12);
        if (readFile(path("keep.z")) != "on disk") std::_Exit(13);
        if (!ed.modified()) std::_Exit(14);
        std::_Exit(0);
      },
      ::testing::ExitedWithCode(0), "");
}

// A full disk, simulated by a limit on the size of files this process may write: the save
// fails while writing, the hook hears edWriteError, and the old file is untouched. Runs in
// a child process so that the limit cannot reach anything else.
TEST_F(FileEditorFixture, AFullDiskLeavesTheOldFile) {
  writeFile(path("big.z"), "old contents");
  ASSERT_TRUE(ed.load(path("big.z")));
  ed.insertText(std::string(200000, 'x'));
  // SIGXFSZ would kill the process at the first write past the limit; ignored, it lets the write
  // fail with an error that save can report. The text of about 200000 bytes is far over the 4096
  // allowed.
  EXPECT_EXIT(
      {
        std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit lim {};
        lim.rlim_cur = lim.rlim_max = 4096;
        if (::setrlimit(RLIMIT_FSIZE, &lim) != 0) std::_Exit(10);
        if (ed.save()) std::_Exit(11);
        if (asked != std::vector<EditorDialogCode>{edWriteError}) std::_Exit(12);
        if (readFile(path("big.z")) != "old contents") std::_Exit(13);
        if (!ed.modified()) std::_Exit(14);
        for (const auto& entry : fs::directory_iterator(dir))
          if (entry.path().filename() != "big.z") std::_Exit(15);  // no temporary left
        std::_Exit(0);
      },
      ::testing::ExitedWithCode(0), "");
}

TEST_F(FileEditorFixture, AnUntitledTextIsSavedThroughSaveAs) {
  ASSERT_TRUE(ed.load(""));
  EXPECT_TRUE(ed.isUntitled());
  ed.typeChar('u');
  // From here the hook accepts the save-as dialog with this name, and save goes on to write the
  // file and take over the name.
  saveAsName = path("named.z");
  ASSERT_TRUE(ed.save());
  EXPECT_EQ(asked, (std::vector<EditorDialogCode>{edSaveAs}));
  EXPECT_EQ(ed.fileName(), path("named.z"));
  EXPECT_EQ(readFile(path("named.z")), "u");
  EXPECT_FALSE(ed.modified());
}

TEST_F(FileEditorFixture, ACancelledSaveAsSavesNothing) {
  ed.load("");
  ed.typeChar('u');
  EXPECT_FALSE(ed.save());
  EXPECT_TRUE(ed.isUntitled());
  EXPECT_TRUE(ed.modified());
}

TEST_F(FileEditorFixture, SaveAsProposesTheCurrentNameAndKeepsItWhenTheSaveFails) {
  writeFile(path("first.z"), "1");
  ed.load(path("first.z"));
  // The directory is missing, so the save fails after the dialog was accepted, and the editor has
  // to go on with its old name.
  saveAsName = path("nodir/second.z");
  EXPECT_FALSE(ed.saveAs());
  EXPECT_EQ(names.front(), path("first.z"));  // proposed in the dialog
  EXPECT_EQ(ed.fileName(), path("first.z"));
  saveAsName = path("second.z");
  EXPECT_TRUE(ed.saveAs());
  EXPECT_EQ(ed.fileName(), path("second.z"));
  EXPECT_EQ(readFile(path("second.z")), "1");
}

TEST_F(FileEditorFixture, AnUnmodifiedTextClosesWithoutAQuestion) {
  writeFile(path("a.z"), "a");
  ed.load(path("a.z"));
  EXPECT_TRUE(ed.valid());
  EXPECT_TRUE(asked.empty());
}

TEST_F(FileEditorFixture, TheSaveQuestionDecidesWhetherAModifiedTextCloses) {
  struct Case {
    EditorReply reply;
    bool closes;
    const char* onDisk;
  };
  // Yes saves and closes, No closes and leaves the file alone, and Cancel keeps the text open.
  for (const Case c : {Case{EditorReply::Yes, true, "xa"}, Case{EditorReply::No, true, "a"},
                       Case{EditorReply::Cancel, false, "a"}}) {
    SCOPED_TRACE(static_cast<int>(c.reply));
    // Written and loaded afresh in each round, since the Yes round leaves "xa" on disk.
    writeFile(path("a.z"), "a");
    ed.load(path("a.z"));
    ed.typeChar('x');
    // Drops the codes of the previous round, so that front() is the question asked in this one.
    asked.clear();
    answer = c.reply;
    EXPECT_EQ(ed.close(), c.closes);
    EXPECT_EQ(asked.front(), edSaveModify);
    EXPECT_EQ(names.back(), path("a.z"));
    EXPECT_EQ(readFile(path("a.z")), c.onDisk);
  }
}

TEST_F(FileEditorFixture, AnUntitledModifiedTextAsksSaveUntitled) {
  ed.load("");
  ed.typeChar('x');
  answer = EditorReply::Yes;  // but the save as dialog is cancelled
  // Yes leads on to a save, which for an untitled text opens the save-as dialog; cancelling that
  // must also stop the close.
  EXPECT_FALSE(ed.valid());
  EXPECT_EQ(asked, (std::vector<EditorDialogCode>{edSaveUntitled, edSaveAs}));
  answer = EditorReply::No;
  EXPECT_TRUE(ed.valid());
}

TEST_F(FileEditorFixture, AFailedSaveOnCloseKeepsTheTextOpen) {
  ed.load(path("nodir/x.z"));
  ed.typeChar('x');
  answer = EditorReply::Yes;
  // Yes alone is not enough to close: the save behind it fails, and closing would lose the typed
  // text.
  EXPECT_FALSE(ed.valid());
  EXPECT_EQ(asked, (std::vector<EditorDialogCode>{edSaveModify, edCreateError}));
}

}  // namespace
}  // namespace zuv::text
