// The editor's model: a text in a gap buffer with a cursor and a selection, the editing
// operations behind the keys, the clipboard (another editor), undo and redo, and find and
// replace. It draws nothing; a view shows it and turns keys and mouse clicks into calls.
//
// Offsets count characters (bytes) of the text as it is held, line ends included: a line
// ends with LF or with CR LF, and the cursor never stands between the CR and the LF. Lines
// and display columns are counted from 0.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "text/editor_dialog.h"
#include "text/gap_buffer.h"
#include "text/undo_history.h"

namespace zuv::text {

enum class LineEnd { LF, CRLF };

// Which editing and search commands make sense now (for enabling them in menus).
struct EditorCommandState {
  bool undo = false;
  bool redo = false;
  bool cut = false;
  bool copy = false;
  bool paste = false;
  bool clear = false;
  bool find = false;
  bool replace = false;
  bool searchAgain = false;
};

// A change of the text, as listeners hear it: at `pos` (on line `line`), `removed`
// characters were replaced by `inserted` ones. Loading a new text is one change of all.
struct TextChange {
  std::size_t pos = 0;
  std::size_t removed = 0;
  std::size_t inserted = 0;
  std::size_t line = 0;
};

class Editor {
 public:
  static constexpr int kDefaultTabWidth = 8;

  explicit Editor(std::size_t gapSize = GapBuffer::kDefaultGap,
                  std::size_t growth = GapBuffer::kDefaultGrowth,
                  std::size_t undoLimit = UndoHistory::kDefaultLimit);
  virtual ~Editor() = default;
  Editor(const Editor&) = delete;
  Editor& operator=(const Editor&) = delete;

  // --- The hook for questions and messages (out of memory, search failed, ...) ---
  void setDialog(EditorDialog dialog) { dialog_ = std::move(dialog); }
  EditorReply ask(EditorDialogCode code, EditorDialogData& data) const;

  // --- The text ---
  const GapBuffer& buffer() const { return buffer_; }
  std::size_t size() const { return buffer_.size(); }
  std::string text() const { return buffer_.text(); }
  char at(std::size_t pos) const { return buffer_.at(pos); }
  // Replaces the whole text as a fresh start: cursor at 0, no undo, not modified. The line
  // end for new lines becomes the first one the text has (LF when it has none).
  bool setText(std::string_view text);
  LineEnd lineEnd() const { return lineEnd_; }
  void setLineEnd(LineEnd lineEnd) { lineEnd_ = lineEnd; }
  std::string_view lineEndText() const { return lineEnd_ == LineEnd::CRLF ? "\r\n" : "\n"; }
  // Counts every change of text, cursor or selection; a view compares it to know when to
  // redraw.
  std::uint64_t revision() const { return revision_; }
  // Called after every change of the text (an edit, an undo or redo step, a new text), for
  // caches that depend on it such as the syntax colouring.
  using ChangeListener = std::function<void(const TextChange&)>;
  void addChangeListener(ChangeListener listener) { listeners_.push_back(std::move(listener)); }

  // --- Lines ---
  std::size_t lineCount() const { return lineCount_; }
  std::size_t cursorLine() const { return curLine_; }
  // The display column of the cursor (tabs expanded).
  std::size_t cursorColumn() const { return columnOf(cursor_); }
  std::size_t lineOf(std::size_t offset) const;
  // The offset where line `line` starts (the text's end for a line past the last).
  std::size_t lineStartOffset(std::size_t line) const;
  // The offset nearest to display column `column` of line `line` (for mouse clicks).
  std::size_t offsetOf(std::size_t line, std::size_t column) const;
  // The start of the line that holds `offset`, and where its line end begins.
  std::size_t lineStart(std::size_t offset) const;
  std::size_t lineEndOffset(std::size_t offset) const;
  // The start of the next line, or the text's end on the last line.
  std::size_t nextLineStart(std::size_t offset) const;
  // The text of line `line` without its line end (empty past the last line).
  std::string lineText(std::size_t line) const;
  std::size_t columnOf(std::size_t offset) const;
  // The offset on the line starting at `lineStartPos` nearest to display column `column`
  // (not beyond the line's end).
  std::size_t offsetAtColumn(std::size_t lineStartPos, std::size_t column) const;
  int tabWidth() const { return tabWidth_; }
  void setTabWidth(int width) { tabWidth_ = width > 0 ? width : 1; }

  // --- Cursor and selection ---
  std::size_t cursor() const { return cursor_; }
  std::size_t anchor() const { return anchor_; }
  std::size_t selStart() const { return anchor_ < cursor_ ? anchor_ : cursor_; }
  std::size_t selEnd() const { return anchor_ < cursor_ ? cursor_ : anchor_; }
  bool hasSelection() const { return anchor_ != cursor_; }
  std::string selectedText() const { return buffer_.substr(selStart(), selEnd() - selStart()); }
  // Puts the cursor at `offset` (clamped) with an empty selection.
  void setCursor(std::size_t offset);
  // Selects from `anchor` to `cursor` (both clamped); the cursor end is where typing goes.
  void select(std::size_t anchor, std::size_t cursor);
  void selectAll() { select(0, size()); }

  // --- Movement; with `extend` (Shift) the selection's anchor stays where it was ---
  void charLeft(bool extend = false);
  void charRight(bool extend = false);
  void wordLeft(bool extend = false);
  void wordRight(bool extend = false);
  void lineUp(bool extend = false);
  void lineDown(bool extend = false);
  // Moves by `pageHeight` lines (the view's height), keeping the column.
  void pageUp(std::size_t pageHeight, bool extend = false);
  void pageDown(std::size_t pageHeight, bool extend = false);
  void toLineStart(bool extend = false);
  void toLineEnd(bool extend = false);
  void toTextStart(bool extend = false);
  void toTextEnd(bool extend = false);

  // --- Typing and deleting; each returns false when nothing changed ---
  bool overwrite() const { return overwrite_; }
  void setOverwrite(bool on) { overwrite_ = on; }
  void toggleOverwrite() { overwrite_ = !overwrite_; }
  bool autoIndent() const { return autoIndent_; }
  void setAutoIndent(bool on) { autoIndent_ = on; }
  // A typed character: replaces the selection; in overwrite mode replaces the character
  // under the cursor (never a line end). CR and LF act as Enter, Tab as Tab.
  bool typeChar(char c);
  // Enter: a line end, then (with auto-indent) the blanks and tabs that start the current
  // line, as far as they lie before the cursor.
  bool newLine();
  // Tab: a tab character, typed like any other.
  bool tab() { return typeChar('\t'); }
  // Inserts text at the cursor in place of the selection, its line ends made this editor's.
  // With `selectInserted` the inserted text ends up selected.
  bool insertText(std::string_view text, bool selectInserted = false);
  bool backspace();
  bool deleteChar();
  bool deleteWordLeft();
  bool deleteWordRight();
  // Deletes the cursor's line with its line end (the last line is emptied).
  bool deleteLine();
  bool deleteToLineEnd();
  bool deleteSelection();

  // --- Clipboard: `clip` is the editor that serves as clipboard ---
  // Copy puts the selection into the clipboard at its cursor and selects it there; paste
  // inserts the clipboard's selection. The clipboard has text when it has a selection.
  bool copy(Editor& clip) const;
  bool cut(Editor& clip);
  bool paste(const Editor& clip);
  bool clear() { return deleteSelection(); }
  // Inserts `source`'s selection in place of this editor's (selected afterwards when this
  // editor is a clipboard).
  bool insertFrom(const Editor& source);
  bool isClipboard() const { return isClipboard_; }
  // A clipboard keeps no undo and selects what is put into it.
  void setClipboard(bool on);

  // --- Undo and redo ---
  bool undoEnabled() const { return undoEnabled_; }
  void setUndoEnabled(bool on);
  bool canUndo() const { return undoEnabled_ && history_.canUndo(); }
  bool canRedo() const { return undoEnabled_ && history_.canRedo(); }
  bool undo();
  bool redo();
  const UndoHistory& history() const { return history_; }

  // --- State ---
  bool modified() const { return modified_; }
  // Marks the current text as the saved one: not modified until it changes again (undoing
  // back to it counts as unmodified too).
  void markSaved();
  EditorCommandState commandState(const Editor* clipboard) const;

  // --- Search ---
  // Find: asks edFind for the text and options, then looks for it from the cursor on.
  void find();
  // Replace: asks edReplace, then replaces (with edReplacePrompt per occurrence when asked
  // to prompt, and through to the end with replace all).
  void replace();
  // Search again: repeats the last find or replace; without one it acts as find.
  void searchAgain();
  const std::string& findText() const { return findText_; }
  const std::string& replaceText() const { return replaceText_; }
  const SearchOptions& searchOptions() const { return options_; }
  // Finds the next match at or after `from`; npos when there is none.
  std::size_t search(std::string_view what, const SearchOptions& options, std::size_t from) const;

 protected:
  // The one place where the text changes: replaces [pos, pos + len) with `s`, records the
  // undo step of `kind`, and leaves the selection at `after`. False (and nothing changed)
  // when memory is short; the hook has then been told edOutOfMemory.
  bool change(std::size_t pos, std::size_t len, std::string_view s, EditKind kind, Selection after);
  void outOfMemory() const;

 private:
  void moveTo(std::size_t pos, bool extend, bool keepGoal = false);
  void moveCursor(std::size_t pos);  // keeps curLine_ right
  std::size_t normalize(std::size_t pos) const;
  std::size_t charLeftOf(std::size_t pos) const;
  std::size_t charRightOf(std::size_t pos) const;
  std::size_t wordLeftOf(std::size_t pos) const;
  std::size_t wordRightOf(std::size_t pos) const;
  std::size_t lineMove(std::size_t from, std::size_t lines, bool down);
  bool atLineEnd(std::size_t pos) const;
  bool deleteRange(std::size_t from, std::size_t to, EditKind kind);
  bool replaceSelection(std::string_view s, EditKind kind, bool selectInserted);
  void applyStep(const UndoStep& step, bool forward);
  // Replaces text without recording undo; the room must have been reserved. Leaves cursor
  // and anchor at `pos`.
  void rawReplace(std::size_t pos, std::size_t len, std::string_view s);
  void setSelectionRaw(Selection sel);
  void notify(const TextChange& change) const;
  bool takeStep(bool forward);
  void askAndSearch(EditorDialogCode code);
  void doSearchReplace();
  std::string withOwnLineEnds(std::string_view s) const;
  Selection selection() const { return {anchor_, cursor_}; }

  GapBuffer buffer_;
  UndoHistory history_;
  EditorDialog dialog_;
  // Invariant (between public calls): anchor_ and cursor_ are <= size() and never between a
  // CR and its LF; the buffer's gap starts at cursor_; curLine_ is the number of LF before
  // cursor_, lineCount_ one more than all LF.
  std::size_t cursor_ = 0;
  std::size_t anchor_ = 0;
  std::size_t curLine_ = 0;
  std::size_t lineCount_ = 1;
  // The line found by the last lineStartOffset; any change of the text forgets it.
  struct LineCache {
    bool valid = false;
    std::size_t line = 0;
    std::size_t start = 0;
  };
  mutable LineCache lineCache_;
  std::optional<std::size_t> goalColumn_;  // kept through a run of vertical moves
  LineEnd lineEnd_ = LineEnd::LF;
  int tabWidth_ = kDefaultTabWidth;
  bool overwrite_ = false;
  bool autoIndent_ = true;
  bool undoEnabled_ = true;
  bool isClipboard_ = false;
  bool modified_ = false;
  std::uint64_t revision_ = 0;
  std::vector<ChangeListener> listeners_;
  // The last search, repeated by searchAgain.
  std::string findText_;
  std::string replaceText_;
  SearchOptions options_;
  bool replaceMode_ = false;
  bool searched_ = false;
};

}  // namespace zuv::text
