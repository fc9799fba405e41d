// The standard answers to the editors' questions: the boxes with their texts, the save-as
// file dialog, the find and replace dialogs, and where the replace prompt goes.
#include <string>

#include "tui/editor/standarddialog.h"
#include "tuieditor/editor_fixture.h"

namespace zuv::tui::testing {
namespace {

// One call of standardEditorDialog: what the box has to show, the keys that answer it and the
// reply they must give.
struct BoxCase {
  const char* name;
  int code;
  const char* shown;  // the text, with the file name "F.Z" where it has one
  const char* title;
  const char* keys;  // the answer typed
  std::uint16_t reply;
};

// edSaveModify comes twice, to cover an answer by letter and Esc, which has to count as Cancel.
const BoxCase kBoxCases[] = {
    {"OutOfMemory", edOutOfMemory, "Not enough memory for this", "Error", "<Enter>", cmOK},
    {"ReadError", edReadError, "Error reading file F.Z.", "Error", "<Enter>", cmOK},
    {"WriteError", edWriteError, "Error writing file F.Z.", "Error", "<Enter>", cmOK},
    {"CreateError", edCreateError, "Error creating file F.Z.", "Error", "<Enter>", cmOK},
    {"SaveModifyNo", edSaveModify, "F.Z has been modified. Save?", "Information", "n", cmNo},
    {"SaveUntitledYes", edSaveUntitled, "Save untitled file?", "Information", "y", cmYes},
    {"SearchFailed", edSearchFailed, "Search string not found.", "Error", "<Enter>", cmOK},
    {"SaveModifyCancelled", edSaveModify, "F.Z has been modified. Save?", "Information", "<Esc>",
     cmCancel},
};

class StandardBox : public EditorTest, public ::testing::WithParamInterface<BoxCase> {};

TEST_P(StandardBox, ShowsTheTextAndGivesTheAnswer) {
  const BoxCase& c = GetParam();
  // It is passed with each code, though some of the texts show no file name.
  std::string name = "F.Z";
  std::uint16_t reply = 0;
  // The call returns only when the box is answered, so the next checkpoint and the keys are
  // handled while this one is still waiting, and reply is set last.
  backend.checkpoint([&] { reply = standardEditorDialog(c.code, &name); });
  backend.checkpoint([&] {
    EXPECT_TRUE(shows(c.shown)) << c.shown;
    EXPECT_TRUE(shows(std::string(" ") + c.title + " "));
  });
  backend.keys(c.keys);
  run("");
  EXPECT_EQ(reply, c.reply);
}

INSTANTIATE_TEST_SUITE_P(Codes, StandardBox, ::testing::ValuesIn(kBoxCases),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(EditorTest, TheReplacePromptSitsAtTheTopUnlessItWouldCoverTheCursor) {
  const TPoint origin{0, 1}, size{80, 23};
  // 40 × 7 at desktop line 1, centred: screen lines 2 to 8; line 9 is just under it.
  EXPECT_EQ(replacePromptBounds({5, 10}, origin, size), TRect(20, 1, 60, 8));
  EXPECT_EQ(replacePromptBounds({5, 9}, origin, size), TRect(20, 14, 60, 21));
  EXPECT_EQ(replacePromptBounds({5, 2}, origin, size), TRect(20, 14, 60, 21));
}

TEST_F(EditorTest, TheReplacePromptBoxAsksYesNoCancel) {
  TPoint cursor{5, 3};
  std::uint16_t reply = 0;
  backend.checkpoint([&] { reply = standardEditorDialog(edReplacePrompt, &cursor); });
  backend.checkpoint([&] {
    EXPECT_TRUE(shows("Replace this occurence?"));
    // Moved down: the box's lower edge is two lines above the desktop's (screen line 21).
    EXPECT_EQ(where("Replace this occurence?").y, 14 + 1 + 2);
  });
  run("y");
  EXPECT_EQ(reply, cmYes);
}

TEST_F(EditorTest, SaveAsRunsTheFileDialogAndGivesTheChosenPath) {
  std::string name;
  std::uint16_t reply = 0;
  backend.checkpoint([&] { reply = standardEditorDialog(edSaveAs, &name); });
  backend.checkpoint([&] {
    EXPECT_TRUE(shows("Save file as"));
    EXPECT_TRUE(shows("*.Z"));
  });
  run(path("chosen.z") + "<Enter>");
  EXPECT_NE(reply, cmCancel);
  EXPECT_EQ(name, path("chosen.z"));
}

TEST_F(EditorTest, TheFindDialogFromTheMenuSearchesWithItsOptions) {
  // The real dialogs replace the fixture's hook here, so asked stays empty and answer is not
  // called.
  editorDialog() = standardEditorDialog;
  TEditWindow* w = open("a.z", "Foo foo");
  backend.keys("<Alt+S>f");
  backend.checkpoint([&] {
    EXPECT_TRUE(shows(" Find "));
    EXPECT_TRUE(shows("Text to find"));
    EXPECT_TRUE(shows("[ ] Case sensitive"));
  });
  backend.keys("foo<Alt+C>");
  backend.checkpoint([&] { EXPECT_TRUE(shows("[X] Case sensitive")); });
  run("<Enter>");
  // With case sensitivity on, "Foo" at 0 is passed over and "foo" at 4 is found.
  EXPECT_EQ(w->editor->editor().selStart(), 4u);
  EXPECT_EQ(w->editor->editor().findText(), "foo");
}

TEST_F(EditorTest, TheReplaceDialogAndPromptReplaceFromTheMenu) {
  editorDialog() = standardEditorDialog;
  TEditWindow* w = open("a.z", "a x a");
  backend.keys("<Alt+S>r");
  backend.checkpoint([&] {
    EXPECT_TRUE(shows(" Replace "));
    EXPECT_TRUE(shows("New text"));
    EXPECT_TRUE(shows("[X] Prompt on replace"));
  });
  // Alt+R turns on replacing all, which is why a second prompt follows the first. The prompt
  // option is already on.
  backend.keys("a<Tab>b<Alt+R><Enter>");
  backend.checkpoint([&] { EXPECT_TRUE(shows("Replace this occurence?")); });
  backend.keys("y");
  backend.checkpoint([&] { EXPECT_TRUE(shows("Replace this occurence?")); });
  backend.keys("n");
  backend.checkpoint([&] { EXPECT_EQ(textOf(w), "b x a"); });
  // The save question at the program's end: No.
  backend.keys("<Alt+X>");
  backend.checkpoint([&] {
    EXPECT_TRUE(shows(" Information "));
    EXPECT_TRUE(shows("Save?"));
  });
  backend.keys("n");
  // The keys that end the program and answer its question are already queued, so the application
  // is run directly.
  app->run();
  EXPECT_EQ(readFile(path("a.z")), "a x a");
}

}  // namespace
}  // namespace zuv::tui::testing
