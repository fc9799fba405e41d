/*
 * Records edits in an undo history and checks which steps it hands back. A small text applies each
 * edit, records it, and later reverts or repeats the returned steps, so a wrong position or a
 * wrongly joined step shows up as wrong text. The tests cover how neighbouring edits join, groups,
 * the step limit, and the save point as edits, undo and redo move away from it and back.
 */
#include "text/undo_history.h"

#include <gtest/gtest.h>

#include <string>

namespace zuv::text {
namespace {

// A tiny text that applies and reverts steps, to check what the history hands back.
struct Text {
  std::string s;
  UndoHistory h;
  explicit Text(std::size_t limit = UndoHistory::kDefaultLimit) : h(limit) {}

  void edit(std::size_t pos, std::size_t len, const std::string& ins, EditKind kind) {
    // The removed text has to be copied before s.replace overwrites it, since undo restores it
    // from the step.
    Edit e{pos, s.substr(pos, len), ins};
    const Selection before{pos, pos};
    s.replace(pos, len, ins);
    h.record(e, kind, before, Selection{pos + ins.size(), pos + ins.size()});
  }
  void type(const std::string& chars, std::size_t at) {
    // Each character is recorded on its own, so any joining into words is the history's work.
    for (char c : chars) edit(at++, 0, std::string(1, c), EditKind::Typing);
  }
  bool undo() {
    const UndoStep* st = h.undo();
    if (!st) return false;
    // Each position holds for the text as the earlier edits of the step left it, so they are
    // reverted last to first. With "bb-bb-bb" and edits at 0, 3 and 6, starting at 0 would give
    // "a-bb-bb", where position 3 no longer begins a "bb".
    for (auto it = st->edits.rbegin(); it != st->edits.rend(); ++it)
      s.replace(it->pos, it->inserted.size(), it->removed);
    return true;
  }
  bool redo() {
    const UndoStep* st = h.redo();
    if (!st) return false;
    for (const Edit& e : st->edits) s.replace(e.pos, e.removed.size(), e.inserted);
    return true;
  }
};

TEST(UndoHistory, NothingToUndoOrRedoAtFirst) {
  UndoHistory h;
  EXPECT_FALSE(h.canUndo());
  EXPECT_FALSE(h.canRedo());
  EXPECT_EQ(h.undo(), nullptr);
  EXPECT_EQ(h.redo(), nullptr);
  EXPECT_TRUE(h.atSavePoint());
}

TEST(UndoHistory, TypingAWordIsOneStepAndTheBlankAfterItBelongsToIt) {
  Text t;
  t.type("hello world", 0);
  EXPECT_EQ(t.h.undoCount(), 2u);  // "hello " and "world"
  ASSERT_TRUE(t.undo());
  EXPECT_EQ(t.s, "hello ");
  ASSERT_TRUE(t.undo());
  EXPECT_EQ(t.s, "");
  EXPECT_FALSE(t.undo());
}

TEST(UndoHistory, SeveralLevelsUndoAndRedoInOrder) {
  Text t;
  t.edit(0, 0, "one", EditKind::Other);
  t.edit(3, 0, " two", EditKind::Other);
  t.edit(0, 3, "ONE", EditKind::Other);
  EXPECT_EQ(t.s, "ONE two");
  ASSERT_TRUE(t.undo());
  EXPECT_EQ(t.s, "one two");
  ASSERT_TRUE(t.undo());
  EXPECT_EQ(t.s, "one");
  ASSERT_TRUE(t.redo());
  EXPECT_EQ(t.s, "one two");
  ASSERT_TRUE(t.redo());
  EXPECT_EQ(t.s, "ONE two");
  EXPECT_FALSE(t.redo());
  EXPECT_EQ(t.h.undoCount(), 3u);
}

TEST(UndoHistory, ANewEditDropsWhatCouldHaveBeenRedone) {
  Text t;
  t.edit(0, 0, "a", EditKind::Other);
  t.edit(1, 0, "b", EditKind::Other);
  t.undo();
  ASSERT_TRUE(t.h.canRedo());
  t.edit(1, 0, "c", EditKind::Other);
  EXPECT_FALSE(t.h.canRedo());
  EXPECT_EQ(t.s, "ac");
  t.undo();
  t.undo();
  EXPECT_EQ(t.s, "");
}

TEST(UndoHistory, BackspacesAndDeletesCoalesceByTheirOwnKind) {
  Text t;
  t.edit(0, 0, "abcdefgh", EditKind::Other);
  // Three backspaces from the end, then two deletes at the start.
  t.edit(7, 1, "", EditKind::Backspace);
  // A run of backspaces moves down one position at a time (7, 6, 5), while a run of deletes stays
  // at the same one (0, 0). Each run is one step, which with the first insertion makes three.
  t.edit(6, 1, "", EditKind::Backspace);
  t.edit(5, 1, "", EditKind::Backspace);
  t.edit(0, 1, "", EditKind::Delete);
  t.edit(0, 1, "", EditKind::Delete);
  EXPECT_EQ(t.s, "cde");
  EXPECT_EQ(t.h.undoCount(), 3u);
  t.undo();
  EXPECT_EQ(t.s, "abcde");
  t.undo();
  EXPECT_EQ(t.s, "abcdefgh");
}

TEST(UndoHistory, RunsBreakWhenTheyDoNotAdjoinOrAfterASeal) {
  Text t;
  t.type("ab", 0);
  t.type("X", 0);  // typed elsewhere: a step of its own
  EXPECT_EQ(t.h.undoCount(), 2u);
  t.h.seal();
  t.type("Y", 1);  // adjoins "X" but the cursor moved in between
  EXPECT_EQ(t.h.undoCount(), 3u);
  EXPECT_EQ(t.s, "XYab");
  t.undo();
  EXPECT_EQ(t.s, "Xab");
}

TEST(UndoHistory, OverwrittenCharactersComeBackOnUndo) {
  Text t;
  t.edit(0, 0, "abcd", EditKind::Other);
  t.edit(1, 1, "X", EditKind::Typing);
  // Y starts where X ended, so both overwrites share a step that gives back "b" and "c" together.
  t.edit(2, 1, "Y", EditKind::Typing);
  EXPECT_EQ(t.s, "aXYd");
  EXPECT_EQ(t.h.undoCount(), 2u);
  t.undo();
  EXPECT_EQ(t.s, "abcd");
}

TEST(UndoHistory, AGroupIsOneStep) {
  Text t;
  t.edit(0, 0, "a-a-a", EditKind::Other);
  t.h.beginGroup();
  t.edit(0, 1, "bb", EditKind::Typing);
  t.h.beginGroup();  // nested: still the same step
  // The first replacement made the text one longer, so the second "a" is now at 3 and, after this
  // edit, the third is at 6.
  t.edit(3, 1, "bb", EditKind::Other);
  t.h.endGroup();
  t.edit(6, 1, "bb", EditKind::Delete);
  t.h.endGroup();
  EXPECT_EQ(t.s, "bb-bb-bb");
  EXPECT_EQ(t.h.undoCount(), 2u);
  t.undo();
  EXPECT_EQ(t.s, "a-a-a");
  t.redo();
  EXPECT_EQ(t.s, "bb-bb-bb");
}

TEST(UndoHistory, TheLimitDropsTheOldestSteps) {
  Text t(3);
  for (int i = 0; i < 5; ++i) t.edit(t.s.size(), 0, std::to_string(i), EditKind::Other);
  EXPECT_EQ(t.s, "01234");
  EXPECT_EQ(t.h.undoCount(), 3u);
  // Steps 2, 3 and 4 are still held. Three undos succeed, the fourth returns false, and the text
  // of the two dropped steps stays.
  while (t.undo()) {
  }
  EXPECT_EQ(t.s, "01");
}

TEST(UndoHistory, TheSavePointFollowsUndoAndRedo) {
  Text t;
  t.edit(0, 0, "a", EditKind::Other);
  t.h.markSaved();
  EXPECT_TRUE(t.h.atSavePoint());
  t.edit(1, 0, "b", EditKind::Other);
  EXPECT_FALSE(t.h.atSavePoint());
  t.undo();
  EXPECT_TRUE(t.h.atSavePoint());
  t.undo();
  EXPECT_FALSE(t.h.atSavePoint());
  t.redo();
  EXPECT_TRUE(t.h.atSavePoint());
}

TEST(UndoHistory, TypingAfterASaveDoesNotJoinTheSavedStep) {
  Text t;
  t.type("ab", 0);
  t.h.markSaved();
  // If "c" joined the step of "ab", one undo would go from "abc" to the empty text and pass over
  // the saved state.
  t.type("c", 2);
  EXPECT_FALSE(t.h.atSavePoint());
  t.undo();
  EXPECT_EQ(t.s, "ab");
  EXPECT_TRUE(t.h.atSavePoint());
}

TEST(UndoHistory, ASavedStateThatWasDroppedIsNeverReachedAgain) {
  Text t;
  t.edit(0, 0, "a", EditKind::Other);
  t.edit(1, 0, "b", EditKind::Other);
  t.h.markSaved();                     // "ab"
  t.undo();                            // "a"
  t.edit(1, 0, "c", EditKind::Other);  // "ac": the saved "ab" is gone
  // The history is two steps deep again, just as it was at the save, so depth alone cannot tell
  // "ac" from "ab".
  EXPECT_FALSE(t.h.atSavePoint());
  t.undo();
  EXPECT_FALSE(t.h.atSavePoint());
  t.undo();
  EXPECT_FALSE(t.h.atSavePoint());
}

TEST(UndoHistory, SelectionsAreKeptWithTheStep) {
  UndoHistory h;
  h.record(Edit{2, "cd", "X"}, EditKind::Other, Selection{2, 4}, Selection{3, 3});
  const UndoStep* st = h.undo();
  ASSERT_NE(st, nullptr);
  EXPECT_EQ(st->before, (Selection{2, 4}));
  EXPECT_EQ(st->after, (Selection{3, 3}));
}

TEST(UndoHistory, ClearForgetsEverythingAndCountsAsSaved) {
  Text t;
  t.edit(0, 0, "a", EditKind::Other);
  // Leaves a step to redo, so that clear() has something to forget.
  t.undo();
  t.h.clear();
  EXPECT_FALSE(t.h.canUndo());
  EXPECT_FALSE(t.h.canRedo());
  EXPECT_TRUE(t.h.atSavePoint());
}

}  // namespace
}  // namespace zuv::text
