/*
 * Drives the editor's find, replace and search-again commands with a scripted dialog in place of a
 * user. A test loads a marked text, sets what the dialog will fill in and answer, runs a command,
 * and then compares the text, the selection and the recorded dialog codes. The editor keeps the
 * last search and its options between commands, which is why searchAgain can go on without a
 * dialog. The matching rules are also checked directly through search, with no dialog involved.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "marked_text.h"
#include "text/editor.h"

namespace zuv::text {
namespace {

using marked::load;
using marked::show;

// A scripted dialog: fills in the find and replace dialogs, answers the prompts from a
// list, and records every code it was asked with.
struct ScriptedDialog {
  std::string find;
  std::string replace;
  SearchOptions options;
  // Answers the find and replace dialogs; the prompts for single occurrences take their answers
  // from the list below.
  EditorReply dialogReply = EditorReply::Ok;
  std::vector<EditorReply> prompts;  // answers to edReplacePrompt, in order
  std::vector<EditorDialogCode> asked;
  std::vector<std::size_t> promptLines;
  EditorDialogData lastFindData;

  // The returned hook holds a pointer to this object, so the object must stay where it is for as
  // long as the editor may call the hook.
  EditorDialog hook() {
    return [this](EditorDialogCode code, EditorDialogData& d) {
      asked.push_back(code);
      switch (code) {
        case edFind:
        case edReplace:
          // Copied before the fields are overwritten, so a test can see what the editor itself
          // proposed.
          lastFindData = d;
          d.findText = find;
          d.replaceText = replace;
          d.options = options;
          return dialogReply;
        case edReplacePrompt: {
          promptLines.push_back(d.cursorLine);
          // The number of prompts seen so far doubles as the index into the answers. Once the list
          // runs out the reply is Cancel, which ends a replace-all instead of letting it run on.
          const std::size_t i = promptLines.size() - 1;
          return i < prompts.size() ? prompts[i] : EditorReply::Cancel;
        }
        default:
          return EditorReply::Ok;
      }
    };
  }
};

struct SearchFixture : ::testing::Test {
  SearchFixture() { ed.setDialog(dlg.hook()); }
  Editor ed{1, 1};
  ScriptedDialog dlg;
};

TEST_F(SearchFixture, FindSelectsTheNextMatchFromTheCursor) {
  // The cursor is at 8, where the last "foo" begins: a match may start right at the cursor, and
  // the two words before it are passed over. The cursor ends up behind the match and the anchor at
  // its start.
  load(ed, "Foo foo |foo");
  dlg.find = "foo";
  ed.find();
  EXPECT_EQ(show(ed), "Foo foo ^foo|");
  EXPECT_EQ(dlg.asked, (std::vector<EditorDialogCode>{edFind}));
}

TEST_F(SearchFixture, SearchAgainContinuesAfterTheMatchAndReportsTheEnd) {
  load(ed, "|ab ab");
  dlg.find = "ab";
  dlg.options.caseSensitive = true;
  ed.find();
  EXPECT_EQ(show(ed), "^ab| ab");
  // The cursor stands at 2, behind the first match, so the search goes on from there and finds the
  // match at 3.
  ed.searchAgain();
  EXPECT_EQ(show(ed), "ab ^ab|");
  ed.searchAgain();
  EXPECT_EQ(dlg.asked.back(), edSearchFailed);
  EXPECT_EQ(show(ed), "ab ^ab|");   // a failed search leaves the selection alone
  EXPECT_EQ(dlg.asked.size(), 2u);  // one find dialog, one failure
}

TEST_F(SearchFixture, SearchAgainWithoutASearchAsksLikeFind) {
  load(ed, "|xyz");
  dlg.find = "y";
  // With no earlier search to repeat, the find dialog is opened first and its answer is used at
  // once.
  ed.searchAgain();
  EXPECT_EQ(dlg.asked.front(), edFind);
  EXPECT_EQ(show(ed), "x^y|z");
}

TEST_F(SearchFixture, TheDialogIsFilledWithTheLastSearch) {
  load(ed, "|aaa");
  dlg.find = "a";
  dlg.options.wholeWords = true;
  dlg.options.caseSensitive = true;
  ed.find();
  // The second call is the one that matters: lastFindData then holds what the first call left
  // behind in the editor.
  ed.find();
  EXPECT_EQ(dlg.lastFindData.findText, "a");
  EXPECT_TRUE(dlg.lastFindData.options.wholeWords);
  EXPECT_TRUE(dlg.lastFindData.options.caseSensitive);
}

TEST_F(SearchFixture, ACancelledFindSearchesNothing) {
  load(ed, "|abc");
  dlg.find = "b";
  dlg.dialogReply = EditorReply::Cancel;
  ed.find();
  EXPECT_EQ(show(ed), "|abc");
  EXPECT_EQ(dlg.asked.size(), 1u);
}

TEST(EditorSearchMatching, CaseAndWholeWordOptions) {
  struct Case {
    const char* text;
    const char* what;
    bool caseSensitive, wholeWords;
    std::size_t expected;
  };
  const std::size_t none = GapBuffer::npos;
  // Whole words need a non-word character or an end of the text on both sides, and an underscore
  // counts as part of a word. In "x_for for_ for" the matches at 2 and 6 are therefore refused and
  // the one at 11 is taken. An empty search text finds nothing.
  const std::vector<Case> cases = {
      {"Hello hello", "hello", true, false, 6},
      {"Hello hello", "HELLO", false, false, 0},
      {"Hello hello", "HELLO", true, false, none},
      {"forx for", "for", false, true, 5},
      {"x_for for_ for", "for", false, true, 11},
      {"for", "for", false, true, 0},
      {"(for)", "for", false, true, 1},
      {"ab", "abc", false, false, none},
      {"abc", "", false, false, none},
      {"line one\r\nline two", "e\r\nl", true, false, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " / " + c.what);
    Editor e(1, 1);
    e.setText(c.text);
    e.setCursor(e.size() / 2);  // the gap in the middle: matches may straddle it
    SearchOptions o;
    o.caseSensitive = c.caseSensitive;
    o.wholeWords = c.wholeWords;
    // The start offset is passed in, so the search begins at 0 although the cursor is in the
    // middle.
    EXPECT_EQ(e.search(c.what, o, 0), c.expected);
  }
}

TEST_F(SearchFixture, ReplaceWithoutPromptReplacesOneOccurrence) {
  load(ed, "|a b a");
  dlg.find = "a";
  dlg.replace = "xyz";
  dlg.options.promptOnReplace = false;
  ed.replace();
  EXPECT_EQ(show(ed), "xyz| b a");
  // Repeats the replacement and not just the search: it starts behind "xyz", finds the "a" at 6
  // and replaces it without opening a dialog.
  ed.searchAgain();
  EXPECT_EQ(show(ed), "xyz b xyz|");
}

TEST_F(SearchFixture, ReplaceAllWithoutPromptReplacesToTheEndAsOneUndoStep) {
  // The cursor is at 1, so the "a" at 0 is left alone and those at 1, 3 and 5 are replaced.
  load(ed, "a|a a\na");
  dlg.find = "a";
  dlg.replace = "aa";  // the replacement holds the search text: no endless loop
  dlg.options.promptOnReplace = false;
  dlg.options.replaceAll = true;
  ed.replace();
  EXPECT_EQ(ed.text(), "aaa aa\naa");
  // Reaching the end after replacing is no failure.
  EXPECT_EQ(dlg.asked, (std::vector<EditorDialogCode>{edReplace}));
  ed.undo();
  EXPECT_EQ(ed.text(), "aa a\na");
  EXPECT_FALSE(ed.canUndo());
}

TEST_F(SearchFixture, ThePromptDecidesEachOccurrence) {
  load(ed, "|x1 x2 x3 x4\nx5");
  dlg.find = "x";
  dlg.replace = "Y";
  dlg.options.replaceAll = true;
  // The prompts come for the matches at 0, 3, 6 and 9. Cancel at 9 ends the run, so "x5" on the
  // next line is never asked about, and the two replacements already made stay.
  dlg.prompts = {EditorReply::Yes, EditorReply::No, EditorReply::Yes, EditorReply::Cancel};
  ed.replace();
  EXPECT_EQ(ed.text(), "Y1 x2 Y3 x4\nx5");
  EXPECT_EQ(dlg.promptLines, (std::vector<std::size_t>{0, 0, 0, 0}));
  // Cancel leaves the occurrence it was asked about selected.
  EXPECT_EQ(ed.selectedText(), "x");
  EXPECT_EQ(ed.selStart(), 9u);
}

TEST_F(SearchFixture, ThePromptIsToldTheCursorsLine) {
  load(ed, "|a\nb\na");
  dlg.find = "a";
  dlg.replace = "c";
  dlg.options.replaceAll = true;
  dlg.prompts = {EditorReply::No, EditorReply::Yes};
  ed.replace();
  EXPECT_EQ(dlg.promptLines, (std::vector<std::size_t>{0, 2}));
  EXPECT_EQ(ed.text(), "a\nb\nc");
}

TEST_F(SearchFixture, ReplaceAllThatFindsNothingReportsIt) {
  load(ed, "|abc");
  dlg.find = "zz";
  dlg.replace = "y";
  dlg.options.replaceAll = true;
  ed.replace();
  // Here nothing was replaced before the end was reached, so the failure is reported, unlike after
  // a run that made replacements.
  EXPECT_EQ(dlg.asked.back(), edSearchFailed);
  EXPECT_FALSE(ed.modified());
}

TEST_F(SearchFixture, ReplaceHonoursWholeWordsAndCase) {
  load(ed, "|int Int intx int");
  dlg.find = "int";
  dlg.replace = "lint";
  // The one false switches the prompt off. If a prompt came, the empty answer list would reply
  // Cancel and the first "int" would stay.
  dlg.options = SearchOptions{true, true, false, true};
  ed.replace();
  EXPECT_EQ(ed.text(), "lint Int intx lint");
}

}  // namespace
}  // namespace zuv::text
