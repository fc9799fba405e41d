// Undo and redo for the editor: a list of steps, each a few replacements of text with the
// selections before and after it. Consecutive keystrokes of one kind (typing, backspacing,
// deleting forward) at adjoining places coalesce into one step, so that undo takes back a
// word or a run of deletions rather than single characters.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace zuv::text {

// One replacement: at `pos`, `removed` was replaced by `inserted`.
struct Edit {
  std::size_t pos = 0;
  std::string removed;
  std::string inserted;
};

// A selection as anchor and cursor offsets (equal when nothing is selected).
struct Selection {
  std::size_t anchor = 0;
  std::size_t cursor = 0;
  bool operator==(const Selection&) const = default;
};

enum class EditKind {
  Typing,     // characters typed at the cursor (inserted or overwritten)
  Backspace,  // characters removed before the cursor
  Delete,     // characters removed at the cursor
  Other,      // anything else: always a step of its own
};

struct UndoStep {
  std::vector<Edit> edits;  // in the order they were made
  Selection before;         // the selection to restore on undo
  Selection after;          // the selection to restore on redo
  EditKind kind = EditKind::Other;
  std::uint64_t id = 0;  // unique per step, for the save point
};

class UndoHistory {
 public:
  static constexpr std::size_t kDefaultLimit = 1000;

  // Keeps at most `limit` steps (0: no limit); the oldest go first.
  explicit UndoHistory(std::size_t limit = kDefaultLimit) : limit_(limit) {}

  // Records an edit that has just been made. It joins the newest step when it continues
  // that step's run (same kind, adjoining place, no seal in between, not inside a group,
  // and that step is not the saved state); otherwise it starts a step. Inside a group every
  // edit joins the group's step. Recording drops the steps that could have been redone.
  void record(Edit edit, EditKind kind, Selection before, Selection after);

  // The next edit starts a step of its own (the cursor moved, the text was saved, ...).
  void seal() { sealed_ = true; }

  // Between beginGroup and endGroup all edits form one step (replace all, a cut). Groups
  // nest; only the outermost pair counts.
  void beginGroup();
  void endGroup();

  bool canUndo() const { return index_ > 0; }
  bool canRedo() const { return index_ < steps_.size(); }
  // The step to take back (its edits are to be reverted from last to first), or null.
  const UndoStep* undo();
  // The step to make again (its edits to be applied first to last), or null.
  const UndoStep* redo();

  void clear();
  std::size_t undoCount() const { return index_; }
  std::size_t redoCount() const { return steps_.size() - index_; }

  // The save point: the text is unmodified exactly when the history stands where it stood
  // at the last markSaved (undoing back to it counts; a state that can no longer be reached
  // never does).
  void markSaved();
  bool atSavePoint() const { return currentId() == savedId_; }

 private:
  std::uint64_t currentId() const { return index_ > 0 ? steps_[index_ - 1].id : baseId_; }
  bool joins(const UndoStep& top, const Edit& edit, EditKind kind) const;
  static void merge(UndoStep& top, Edit edit, EditKind kind);

  static constexpr std::uint64_t kUnreachable = UINT64_MAX;

  std::size_t limit_;           // most steps kept, 0 for no limit
  std::deque<UndoStep> steps_;  // oldest first
  std::size_t index_ = 0;       // steps_[0, index_) can be undone, the rest redone
  std::uint64_t nextId_ = 1;    // id for the next step
  std::uint64_t baseId_ = 0;    // the id of the state before steps_[0]
  std::uint64_t savedId_ = 0;   // the id of the saved state, or kUnreachable
  bool sealed_ = true;          // the next record starts a step
  int groupDepth_ = 0;          // nesting of beginGroup
  bool groupOpen_ = false;      // the outermost group has started its step
};

}  // namespace zuv::text
