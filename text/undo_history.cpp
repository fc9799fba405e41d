/*
 * Keeps edits as a row of steps, with index_ marking where the text stands. undo hands out the
 * step before that mark and redo the one after it; the caller changes the text itself. record
 * extends the newest step if a group is open or joins allows it, and otherwise appends one. A
 * step's id also names the state after it, so the save point is a plain comparison of ids.
 */
#include "text/undo_history.h"

#include <utility>

namespace zuv::text {

namespace {

bool isBlank(char c) {
  return c == ' ' || c == '\t';
}

}  // namespace

bool UndoHistory::joins(const UndoStep& top, const Edit& edit, EditKind kind) const {
  // Growing the saved step would change the text under an unchanged id, and the text would still
  // count as unmodified.
  if (sealed_ || kind == EditKind::Other || top.kind != kind || top.id == savedId_) return false;
  if (top.edits.size() != 1) return false;
  const Edit& last = top.edits.back();
  switch (kind) {
    case EditKind::Typing:
      // A run of typing ends where a new word starts after a blank: undo takes back a word
      // with the blanks that followed it.
      if (edit.pos != last.pos + last.inserted.size()) return false;
      if (!last.inserted.empty() && isBlank(last.inserted.back()) && !edit.inserted.empty() &&
          !isBlank(edit.inserted.front()))
        return false;
      return true;
    case EditKind::Backspace:
      // Backspacing "c" at 2 and then "b" at 1 joins, since 1 + 1 == 2; merge makes that "bc"
      // removed at 1.
      return edit.inserted.empty() && last.inserted.empty() &&
             edit.pos + edit.removed.size() == last.pos;
    case EditKind::Delete:
      // Deleting forward leaves the cursor in place, so the run continues at the same position.
      return edit.inserted.empty() && last.inserted.empty() && edit.pos == last.pos;
    case EditKind::Other:
      break;
  }
  return false;
}

void UndoHistory::merge(UndoStep& top, Edit edit, EditKind kind) {
  Edit& last = top.edits.back();
  switch (kind) {
    case EditKind::Typing:
      last.removed += edit.removed;
      last.inserted += edit.inserted;
      break;
    case EditKind::Backspace:
      last.pos = edit.pos;
      last.removed.insert(0, edit.removed);
      break;
    case EditKind::Delete:
      last.removed += edit.removed;
      break;
    case EditKind::Other:
      break;
  }
}

void UndoHistory::record(Edit edit, EditKind kind, Selection before, Selection after) {
  if (index_ < steps_.size()) {
    // If the saved state is among the steps dropped here, no undo or redo can lead back to it.
    for (std::size_t i = index_; i < steps_.size(); ++i)
      if (steps_[i].id == savedId_) savedId_ = kUnreachable;
    steps_.erase(steps_.begin() + static_cast<std::ptrdiff_t>(index_), steps_.end());
    sealed_ = true;
  }
  if (groupDepth_ > 0 && groupOpen_ && !steps_.empty()) {
    steps_.back().edits.push_back(std::move(edit));
    steps_.back().after = after;
    return;
  }
  if (groupDepth_ == 0 && !steps_.empty() && joins(steps_.back(), edit, kind)) {
    merge(steps_.back(), std::move(edit), kind);
    steps_.back().after = after;
    return;
  }
  UndoStep step;
  step.edits.push_back(std::move(edit));
  step.before = before;
  step.after = after;
  // Other keeps later keystrokes from joining a group's step.
  step.kind = groupDepth_ > 0 ? EditKind::Other : kind;
  step.id = nextId_++;
  steps_.push_back(std::move(step));
  index_ = steps_.size();
  sealed_ = false;
  if (groupDepth_ > 0) groupOpen_ = true;
  if (limit_ > 0 && steps_.size() > limit_) {
    // The dropped step can no longer be undone, so the state after it becomes the base; a save
    // point there is still recognised.
    baseId_ = steps_.front().id;
    steps_.pop_front();
    index_ = steps_.size();
  }
}

void UndoHistory::beginGroup() {
  if (groupDepth_++ == 0) groupOpen_ = false;
}

void UndoHistory::endGroup() {
  // An endGroup without a beginGroup is ignored.
  if (groupDepth_ > 0 && --groupDepth_ == 0) {
    groupOpen_ = false;
    sealed_ = true;
  }
}

const UndoStep* UndoHistory::undo() {
  if (!canUndo()) return nullptr;
  sealed_ = true;
  // The step stays in the deque for redo; the pointer holds only until the history is next
  // recorded to or cleared.
  return &steps_[--index_];
}

const UndoStep* UndoHistory::redo() {
  if (!canRedo()) return nullptr;
  sealed_ = true;
  return &steps_[index_++];
}

void UndoHistory::clear() {
  steps_.clear();
  index_ = 0;
  // A fresh id, never given to a step, marks the cleared state, which also counts as saved.
  baseId_ = nextId_++;
  savedId_ = baseId_;
  sealed_ = true;
  groupOpen_ = false;
}

void UndoHistory::markSaved() {
  savedId_ = currentId();
  sealed_ = true;
}

}  // namespace zuv::text
