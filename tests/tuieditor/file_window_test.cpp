// The file editor's window: its title, saving, the save questions when a modified text is
// closed or the program ends, and failures reported through the hook.
#include <sys/stat.h>

#include <string>

#include "tuieditor/editor_fixture.h"

namespace zuv::tui::testing {
namespace {

TEST_F(EditorTest, TheTitleIsTheFilesFullPath) {
  TEditWindow* w = open("a.z", "");
  run("");
  EXPECT_EQ(w->getTitle(200), path("a.z"));
  EXPECT_NE(row(1).find(" " + path("a.z") + " "), std::string::npos) << row(1);
}

TEST_F(EditorTest, AnUntitledWindowSaysSo) {
  run("<Alt+F>n");
  EXPECT_NE(row(1).find(" Untitled "), std::string::npos) << row(1);
}

TEST_F(EditorTest, F2SavesTheFileWithItsLineEnds) {
  // End stops before the "\r", so "c" lands at offset 1 and both line ends stay as they were on
  // disk.
  TEditWindow* w = open("a.z", "a\r\nb\r\n");
  backend.keys("<End>c<F2>");
  backend.checkpoint([&] {
    EXPECT_FALSE(w->editor->editor().modified());
    // Column 2 of the lower frame line shows "*" for a modified text and the plain frame once it
    // is saved.
    EXPECT_EQ(textAt(2, 23, 1), "═");
  });
  run("");
  EXPECT_EQ(readFile(path("a.z")), "ac\r\nb\r\n");
  EXPECT_TRUE(asked.empty());
}

TEST_F(EditorTest, SavingKeepsTheFilesPermissions) {
  // The mode is changed only after the window has read the file, so saving has to keep the mode
  // that the file has on disk at that moment.
  open("a.z", "x");
  ::chmod(path("a.z").c_str(), 0640);
  run("y<F2>");
  struct stat st {};
  ASSERT_EQ(::stat(path("a.z").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
  EXPECT_EQ(readFile(path("a.z")), "yx");
}

// One answer to the save question and its effects. "x" is typed at the start of "old", so a save
// leaves "xold" on disk and otherwise "old" stays.
struct CloseCase {
  const char* name;
  std::uint16_t reply;
  bool closes;
  const char* onDisk;
};

const CloseCase kCloseCases[] = {
    {"YesSavesAndCloses", cmYes, true, "xold"},
    {"NoClosesWithoutSaving", cmNo, true, "old"},
    {"CancelKeepsTheWindow", cmCancel, false, "old"},
};

class CloseQuestion : public EditorTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(CloseQuestion, DecidesAboutTheModifiedText) {
  const CloseCase& c = GetParam();
  TEditWindow* w = open("a.z", "old");
  // The Cancel case leaves a modified window open, so the program's end asks a second time. Giving
  // c.reply again would cancel the end too.
  bool first = true;
  answer = [&](int code, void*) -> std::uint16_t {
    // The question at the program's end is answered No.
    if (!first) return cmNo;
    first = false;
    EXPECT_EQ(code, edSaveModify);
    return c.reply;
  };
  backend.keys("x<Alt+F3>");
  backend.checkpoint([&] {
    // A negative index means the window is off the desktop. After a close w serves here only as a
    // pointer to look up.
    const bool open = app->deskTop->indexOf(w) >= 0;
    EXPECT_EQ(open, !c.closes);
  });
  run("");
  ASSERT_FALSE(asked.empty());
  EXPECT_EQ(asked[0].name, path("a.z"));
  EXPECT_EQ(readFile(path("a.z")), c.onDisk);
}

INSTANTIATE_TEST_SUITE_P(Replies, CloseQuestion, ::testing::ValuesIn(kCloseCases),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(EditorTest, AnUnmodifiedTextClosesWithoutAQuestion) {
  TEditWindow* w = open("a.z", "old");
  backend.keys("<Alt+F3>");
  backend.checkpoint([&] { EXPECT_LT(app->deskTop->indexOf(w), 0); });
  run("");
  EXPECT_TRUE(asked.empty());
}

TEST_F(EditorTest, TheProgramsEndAsksAboutModifiedTextsAndCancelKeepsItRunning) {
  open("a.z", "old");
  int questions = 0;
  // The first attempt to leave is cancelled and the second, made by run, is answered Yes, which
  // saves "xold".
  answer = [&](int code, void*) -> std::uint16_t {
    EXPECT_EQ(code, edSaveModify);
    return ++questions == 1 ? cmCancel : cmYes;
  };
  backend.keys("x<Alt+X>");
  backend.checkpoint([&] { EXPECT_EQ(questions, 1); });  // still running
  run("");
  EXPECT_EQ(questions, 2);
  EXPECT_EQ(readFile(path("a.z")), "xold");
}

TEST_F(EditorTest, SavingAnUntitledTextAsksForANameAndTitlesTheWindowWithIt) {
  answer = [&](int code, void* info) -> std::uint16_t {
    // info points to the string the editor reads the name from, so writing it here is how the
    // answer gets back.
    if (code == edSaveAs) *static_cast<std::string*>(info) = path("new.z");
    return cmOK;
  };
  backend.keys("<Alt+F>nhi<F2>");
  backend.checkpoint(
      [&] { EXPECT_NE(row(1).find(" " + path("new.z") + " "), std::string::npos) << row(1); });
  run("");
  EXPECT_EQ(codes(), (std::vector<int>{edSaveAs}));
  EXPECT_EQ(readFile(path("new.z")), "hi");
}

TEST_F(EditorTest, ClosingAModifiedUntitledTextAsksSaveUntitled) {
  run("<Alt+F>nhi<Alt+F3>");
  // unasked answers No, so the window goes without saving and nothing is left to ask about at the
  // program's end.
  EXPECT_EQ(codes(), (std::vector<int>{edSaveUntitled}));
}

TEST_F(EditorTest, ASaveThatCannotCreateTheFileIsReportedAndTheTextStaysModified) {
  // The directory is never created, so opening works as for a new file and only the save fails.
  TEditWindow* w = app->openEditor(path("missing/a.z"), true);
  ASSERT_NE(w, nullptr);
  backend.keys("x<F2>");
  backend.checkpoint([&] {
    EXPECT_TRUE(w->editor->editor().modified());
    EXPECT_EQ(textAt(2, 23, 1), "*");
  });
  run("");
  ASSERT_FALSE(asked.empty());
  EXPECT_EQ(asked[0].code, edCreateError);
  EXPECT_EQ(asked[0].name, path("missing/a.z"));
}

TEST_F(EditorTest, AFileThatCannotBeReadIsReportedAndGetsNoWindow) {
  std::filesystem::create_directory(path("sub"));
  EXPECT_EQ(app->openEditor(path("sub"), true), nullptr);
  EXPECT_EQ(codes(), (std::vector<int>{edReadError}));
  EXPECT_EQ(asked[0].name, path("sub"));
}

TEST_F(EditorTest, ABigFileLoadsScrollsEditsAndSaves) {
  std::string text;
  for (int i = 0; i < 200000; ++i) text += "line " + std::to_string(i) + " of a big file\r\n";
  TEditWindow* w = open("big.z", text);
  // PgUp keeps the column after "end", so Home is needed to put "x" at the line's start.
  run("<Ctrl+End>end<PgUp><PgUp><Home>x<F2>");
  // Each of the 200000 lines ends with a line feed, and the text after the last one counts as a
  // line too.
  EXPECT_EQ(w->editor->editor().lineCount(), 200001u);
  const std::string tail = "line 199999 of a big file\r\nend";
  const std::string onDisk = readFile(path("big.z"));
  // Three characters of "end" and one "x" are added.
  EXPECT_EQ(onDisk.size(), text.size() + 4);
  EXPECT_EQ(onDisk.substr(onDisk.size() - tail.size()), tail);
  // Two pages of 21 lines up from line 200000: line 199958 starts with the "x".
  EXPECT_EQ(w->cursorLine(), 199958u);
  EXPECT_EQ(w->editor->editor().lineText(199958), "xline 199958 of a big file");
}

}  // namespace
}  // namespace zuv::tui::testing
