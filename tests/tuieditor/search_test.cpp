// Find, replace and search again through the editor dialog hook.
#include <deque>
#include <string>

#include "tuieditor/editor_fixture.h"

namespace zuv::tui::testing {
namespace {

TEST_F(EditorTest, FindSelectsTheNextOccurrenceAndSearchAgainGoesOn) {
  TEditWindow* w = open("a.z", "foo bar foo baz");
  answer = [](int code, void* info) -> std::uint16_t {
    if (code != edFind) return unasked(code);
    auto* rec = static_cast<TFindDialogRec*>(info);
    EXPECT_EQ(rec->find, "");
    rec->find = "foo";
    return cmOK;
  };
  // The cursor moves to offset 1 first, so the search passes the "foo" at 0 and finds the one at
  // 8.
  backend.keys("<Right><Alt+S>f");
  backend.checkpoint([&] {
    EXPECT_EQ(w->editor->editor().selStart(), 8u);
    EXPECT_EQ(w->editor->editor().selEnd(), 11u);
    EXPECT_EQ(attrAt(kLeft + 8, kTop), 0x71);
  });
  backend.keys("<Ctrl+L>");
  run("");
  // Search again starts at the cursor, offset 11, and does not wrap round to the start, so nothing
  // is found.
  EXPECT_EQ(codes(), (std::vector<int>{edFind, edSearchFailed}));
  EXPECT_EQ(w->editor->editor().selStart(), 8u);  // a failed search leaves the selection
}

TEST_F(EditorTest, TheFindOptionsReachTheSearch) {
  TEditWindow* w = open("a.z", "Foo food foo");
  answer = [](int code, void* info) -> std::uint16_t {
    if (code != edFind) return unasked(code);
    auto* rec = static_cast<TFindDialogRec*>(info);
    rec->find = "foo";
    rec->options.caseSensitive = true;
    rec->options.wholeWords = true;
    return cmOK;
  };
  run("<Alt+S>f");
  // Offset 0 differs in case and the "foo" at 4 runs on into "food", which leaves 9.
  EXPECT_EQ(w->editor->editor().selStart(), 9u);
  EXPECT_TRUE(w->editor->editor().searchOptions().caseSensitive);
}

TEST_F(EditorTest, ACancelledFindSearchesNothing) {
  TEditWindow* w = open("a.z", "foo");
  run("<Alt+S>f");
  // A single question shows that no search failed either, as that would have added edSearchFailed.
  EXPECT_EQ(codes(), (std::vector<int>{edFind}));
  EXPECT_FALSE(w->editor->editor().hasSelection());
}

TEST_F(EditorTest, ReplaceAllAsksAtEachOccurrenceShownSelected) {
  TEditWindow* w = open("a.z", "a x a x a");
  // One reply for each of the three occurrences. front() on an empty deque is undefined, so a
  // further prompt would need a further reply.
  std::deque<std::uint16_t> replies{cmYes, cmNo, cmYes};
  std::vector<TAttr> shownSelected;
  answer = [&](int code, void* info) -> std::uint16_t {
    if (code == edReplace) {
      auto* rec = static_cast<TReplaceDialogRec*>(info);
      rec->find = "a";
      rec->replace = "bb";
      rec->options.promptOnReplace = true;
      rec->options.replaceAll = true;
      return cmOK;
    }
    if (code == edReplacePrompt) {
      const TPoint p = *static_cast<TPoint*>(info);
      // The position given is the cell after the occurrence, so its last character is one column
      // to the left.
      shownSelected.push_back(attrAt(p.x - 1, p.y));
      const std::uint16_t r = replies.front();
      replies.pop_front();
      return r;
    }
    return unasked(code);
  };
  run("<Alt+S>r");
  // Yes, No, Yes: the middle "a" is passed over and the search goes on behind it.
  EXPECT_EQ(textOf(w), "bb x a x bb");
  // The cursor stands after each occurrence: columns 1, 6 (after the first became "bb")
  // and 10.
  ASSERT_EQ(codes(), (std::vector<int>{edReplace, edReplacePrompt, edReplacePrompt, edReplacePrompt,
                                       edSaveModify}));
  EXPECT_EQ(asked[1].where, (TPoint{kLeft + 1, kTop}));
  EXPECT_EQ(asked[2].where, (TPoint{kLeft + 6, kTop}));
  EXPECT_EQ(asked[3].where, (TPoint{kLeft + 10, kTop}));
  EXPECT_EQ(shownSelected, (std::vector<TAttr>{0x71, 0x71, 0x71}));
  // The whole replace is one undo step.
  run("<Alt+Backspace>");
  EXPECT_EQ(textOf(w), "a x a x a");
}

TEST_F(EditorTest, ReplaceWithoutPromptOrAllReplacesTheNextOnly) {
  TEditWindow* w = open("a.z", "a x a");
  answer = [](int code, void* info) -> std::uint16_t {
    if (code == edReplace) {
      auto* rec = static_cast<TReplaceDialogRec*>(info);
      rec->find = "a";
      rec->replace = "c";
      rec->options.promptOnReplace = false;
      rec->options.replaceAll = false;
      return cmOK;
    }
    return unasked(code);
  };
  // The first command replaces the "a" at 0 and leaves the cursor behind it; Ctrl+L repeats the
  // replace without asking for the texts again and reaches the "a" at 4.
  run("<Alt+S>r<Ctrl+L>");
  EXPECT_EQ(textOf(w), "c x c");
  EXPECT_EQ(codes(), (std::vector<int>{edReplace, edSaveModify}));
}

TEST_F(EditorTest, AReplacePromptForAnOccurrenceOutOfSightScrollsItIntoView) {
  std::string text(40, '\n');
  text += "target";
  TEditWindow* w = open("a.z", text);
  answer = [&](int code, void* info) -> std::uint16_t {
    if (code == edReplace) {
      auto* rec = static_cast<TReplaceDialogRec*>(info);
      rec->find = "target";
      rec->replace = "x";
      rec->options.promptOnReplace = true;
      return cmOK;
    }
    if (code == edReplacePrompt) {
      const TPoint p = *static_cast<TPoint*>(info);
      EXPECT_TRUE(w->editor->mouseInView(p));
      // The prompt position is behind the six letters of "target", so the word starts at p.x - 6.
      EXPECT_EQ(textAt(p.x - 6, p.y, 6), "target");
      return cmCancel;
    }
    return unasked(code);
  };
  run("<Alt+S>r");
  // Cancel leaves the text unmodified, so no save question follows at the program's end.
  EXPECT_EQ(codes(), (std::vector<int>{edReplace, edReplacePrompt}));
  EXPECT_EQ(textOf(w), text);
}

}  // namespace
}  // namespace zuv::tui::testing
