/*
 * Keeps a text in a gap buffer and carries out cursor movement, edits, clipboard transfer, undo
 * and search on it by byte offset. Edits pass through change, which reserves memory and records
 * the undo data before rawReplace touches the buffer; undo and redo replay recorded edits through
 * rawReplace too. The line count and the cursor's line are updated by counting only the line feeds
 * crossed or replaced. Questions and errors reach the dialog hook through ask, and listeners are
 * told of each replacement after it is made.
 */
#include "text/editor.h"

#include <algorithm>
#include <new>

namespace zuv::text {

namespace {

bool isWordChar(char c) {
  const unsigned char u = static_cast<unsigned char>(c);
  return (u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || u == '_';
}

bool isBlank(char c) {
  return c == ' ' || c == '\t';
}

char foldCase(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

Editor::Editor(std::size_t gapSize, std::size_t growth, std::size_t undoLimit)
    : buffer_(gapSize, growth), history_(undoLimit) {}

EditorReply Editor::ask(EditorDialogCode code, EditorDialogData& data) const {
  return dialog_ ? dialog_(code, data) : defaultEditorDialog(code, data);
}

void Editor::outOfMemory() const {
  EditorDialogData data;
  ask(edOutOfMemory, data);
}

// --- The text ---

bool Editor::setText(std::string_view text) {
  const std::size_t oldSize = size();
  try {
    buffer_.assign(text);
  } catch (const std::bad_alloc&) {
    outOfMemory();
    return false;
  }
  // The old cursor means nothing in the new text, so the positions are set directly instead of
  // through moveCursor, which would count line feeds from it.
  cursor_ = anchor_ = curLine_ = 0;
  lineCache_.valid = false;
  // A text with n line feeds has n + 1 lines, so an empty text has one.
  lineCount_ = 1 + buffer_.count('\n', 0, buffer_.size());
  // The first line end decides for the whole text: "a\r\nb\n" gives CRLF, and a text without line
  // feeds gives LF.
  const std::size_t lf = buffer_.find('\n', 0);
  lineEnd_ =
      (lf != GapBuffer::npos && lf > 0 && buffer_.at(lf - 1) == '\r') ? LineEnd::CRLF : LineEnd::LF;
  goalColumn_.reset();
  history_.clear();
  modified_ = false;
  ++revision_;
  notify(TextChange{0, oldSize, size(), 0});
  return true;
}

// --- Lines ---

std::size_t Editor::lineOf(std::size_t offset) const {
  offset = std::min(offset, size());
  if (offset >= cursor_) return curLine_ + buffer_.count('\n', cursor_, offset);
  return curLine_ - buffer_.count('\n', offset, cursor_);
}

std::size_t Editor::lineStartOffset(std::size_t line) const {
  if (line == 0) return 0;
  if (line >= lineCount_) return size();
  // Walk from the nearer of the cursor's line and the line asked for last, so that a view
  // drawing lines far from the cursor (scrolled away) pays for the distance only once.
  std::size_t k = curLine_;
  std::size_t p = lineStart(cursor_);
  const auto distance = [line](std::size_t from) {
    return from > line ? from - line : line - from;
  };
  if (lineCache_.valid && distance(lineCache_.line) < distance(k)) {
    k = lineCache_.line;
    p = lineCache_.start;
  }
  while (k > line) {
    // p is the start of a line after the first, so p - 1 is the line feed before it and belongs to
    // the line above.
    p = lineStart(p - 1);
    --k;
  }
  while (k < line) {
    p = buffer_.find('\n', p) + 1;
    ++k;
  }
  // Offsets in the cache hold only while the text is unchanged; whatever changes it must clear
  // valid, as setText and rawReplace do.
  lineCache_ = {true, line, p};
  return p;
}

std::size_t Editor::offsetOf(std::size_t line, std::size_t column) const {
  return offsetAtColumn(lineStartOffset(line), column);
}

std::size_t Editor::lineStart(std::size_t offset) const {
  const std::size_t lf = buffer_.findBackward('\n', std::min(offset, size()));
  return lf == GapBuffer::npos ? 0 : lf + 1;
}

std::size_t Editor::lineEndOffset(std::size_t offset) const {
  const std::size_t lf = buffer_.find('\n', std::min(offset, size()));
  if (lf == GapBuffer::npos) return size();
  return (lf > 0 && buffer_.at(lf - 1) == '\r') ? lf - 1 : lf;
}

std::size_t Editor::nextLineStart(std::size_t offset) const {
  const std::size_t lf = buffer_.find('\n', std::min(offset, size()));
  return lf == GapBuffer::npos ? size() : lf + 1;
}

std::string Editor::lineText(std::size_t line) const {
  if (line >= lineCount_) return {};
  const std::size_t start = lineStartOffset(line);
  return buffer_.substr(start, lineEndOffset(start) - start);
}

std::size_t Editor::columnOf(std::size_t offset) const {
  offset = std::min(offset, size());
  const std::size_t tw = static_cast<std::size_t>(tabWidth_);
  std::size_t col = 0;
  // A tab goes to the next multiple of the tab width: with width 8 and column 3, (3 / 8 + 1) * 8 =
  // 8. The width is a divisor and must not be 0.
  for (std::size_t p = lineStart(offset); p < offset; ++p)
    col = buffer_.at(p) == '\t' ? (col / tw + 1) * tw : col + 1;
  return col;
}

std::size_t Editor::offsetAtColumn(std::size_t lineStartPos, std::size_t column) const {
  const std::size_t tw = static_cast<std::size_t>(tabWidth_);
  const std::size_t end = lineEndOffset(lineStartPos);
  std::size_t p = std::min(lineStartPos, end);
  std::size_t col = 0;
  while (p < end) {
    const std::size_t next = buffer_.at(p) == '\t' ? (col / tw + 1) * tw : col + 1;
    // A tab that spans the column asked for is not passed. With width 8, column 5 in "\tx" gives
    // the offset of the tab; a column past the line gives its end.
    if (next > column) break;
    col = next;
    ++p;
  }
  return p;
}

bool Editor::atLineEnd(std::size_t pos) const {
  const char c = buffer_.at(pos);
  return pos >= size() || c == '\n' || (c == '\r' && buffer_.at(pos + 1) == '\n');
}

// --- Cursor and selection ---

std::size_t Editor::normalize(std::size_t pos) const {
  pos = std::min(pos, size());
  // A cursor must not stand inside a "\r\n" pair: in "a\r\nb" offset 2 becomes 1.
  if (pos > 0 && buffer_.at(pos) == '\n' && buffer_.at(pos - 1) == '\r') --pos;
  return pos;
}

// The line number is updated from the old cursor, so the counting must come before cursor_ changes
// and while the text between the two is still the old one. The gap follows the cursor.
void Editor::moveCursor(std::size_t pos) {
  if (pos >= cursor_)
    curLine_ += buffer_.count('\n', cursor_, pos);
  else
    curLine_ -= buffer_.count('\n', pos, cursor_);
  cursor_ = pos;
  buffer_.moveGap(pos);
}

// Unlike moveTo, this leaves the history unsealed and the goal column and revision alone; change
// and applyStep take care of the last two.
void Editor::setSelectionRaw(Selection sel) {
  moveCursor(normalize(sel.cursor));
  anchor_ = normalize(sel.anchor);
}

// With extend the anchor stays, so the selection runs from it to the new cursor. keepGoal is for
// vertical movement, which needs the column it started from.
void Editor::moveTo(std::size_t pos, bool extend, bool keepGoal) {
  history_.seal();
  moveCursor(normalize(pos));
  if (!extend) anchor_ = cursor_;
  if (!keepGoal) goalColumn_.reset();
  ++revision_;
}

void Editor::setCursor(std::size_t offset) {
  moveTo(offset, false);
}

void Editor::select(std::size_t anchor, std::size_t cursor) {
  // Must come first, since it also pulls the anchor to the cursor.
  moveTo(cursor, false);
  anchor_ = normalize(anchor);
}

// --- Movement ---

std::size_t Editor::charLeftOf(std::size_t pos) const {
  if (pos == 0) return 0;
  if (pos >= 2 && buffer_.at(pos - 1) == '\n' && buffer_.at(pos - 2) == '\r') return pos - 2;
  return pos - 1;
}

std::size_t Editor::charRightOf(std::size_t pos) const {
  if (pos >= size()) return size();
  if (buffer_.at(pos) == '\r' && buffer_.at(pos + 1) == '\n') return pos + 2;
  return pos + 1;
}

// A word is a run of letters, digits and "_"; a run of other printing characters counts as
// one word too. Moving right stops after the blanks that follow a word; neither direction
// goes past a line end in one step.
std::size_t Editor::wordRightOf(std::size_t pos) const {
  if (pos >= size()) return size();
  if (atLineEnd(pos)) return charRightOf(pos);
  // In "foo += 1" the stops from 0 are 4 and 7: the blanks after a run are taken with it.
  const char c = buffer_.at(pos);
  if (isWordChar(c)) {
    while (pos < size() && isWordChar(buffer_.at(pos))) ++pos;
  } else if (!isBlank(c)) {
    // Line ends are neither word characters nor blanks, so without the atLineEnd check a run of
    // signs would go on into the next line.
    while (pos < size() && !isWordChar(buffer_.at(pos)) && !isBlank(buffer_.at(pos)) &&
           !atLineEnd(pos))
      ++pos;
  }
  while (pos < size() && isBlank(buffer_.at(pos))) ++pos;
  return pos;
}

std::size_t Editor::wordLeftOf(std::size_t pos) const {
  if (pos == 0) return 0;
  const std::size_t start = lineStart(pos);
  if (pos == start) return charLeftOf(pos);
  while (pos > start && isBlank(buffer_.at(pos - 1))) --pos;
  if (pos > start && isWordChar(buffer_.at(pos - 1))) {
    while (pos > start && isWordChar(buffer_.at(pos - 1))) --pos;
  } else {
    while (pos > start && !isWordChar(buffer_.at(pos - 1)) && !isBlank(buffer_.at(pos - 1))) --pos;
  }
  return pos;
}

std::size_t Editor::lineMove(std::size_t from, std::size_t lines, bool down) {
  // The column is fixed at the first vertical step and kept until another movement or an edit.
  // From column 10 through a line of three characters the cursor stands at 3, then at 10 again.
  if (!goalColumn_) goalColumn_ = columnOf(from);
  std::size_t p = lineStart(from);
  for (std::size_t i = 0; i < lines; ++i) {
    if (down) {
      const std::size_t lf = buffer_.find('\n', p);
      if (lf == GapBuffer::npos) break;
      p = lf + 1;
    } else {
      if (p == 0) break;
      p = lineStart(p - 1);
    }
  }
  return offsetAtColumn(p, *goalColumn_);
}

void Editor::charLeft(bool extend) {
  moveTo(charLeftOf(cursor_), extend);
}
void Editor::charRight(bool extend) {
  moveTo(charRightOf(cursor_), extend);
}
void Editor::wordLeft(bool extend) {
  moveTo(wordLeftOf(cursor_), extend);
}
void Editor::wordRight(bool extend) {
  moveTo(wordRightOf(cursor_), extend);
}
void Editor::lineUp(bool extend) {
  moveTo(lineMove(cursor_, 1, false), extend, true);
}
void Editor::lineDown(bool extend) {
  moveTo(lineMove(cursor_, 1, true), extend, true);
}
void Editor::pageUp(std::size_t pageHeight, bool extend) {
  moveTo(lineMove(cursor_, std::max<std::size_t>(pageHeight, 1), false), extend, true);
}
void Editor::pageDown(std::size_t pageHeight, bool extend) {
  moveTo(lineMove(cursor_, std::max<std::size_t>(pageHeight, 1), true), extend, true);
}
void Editor::toLineStart(bool extend) {
  moveTo(lineStart(cursor_), extend);
}
void Editor::toLineEnd(bool extend) {
  moveTo(lineEndOffset(cursor_), extend);
}
void Editor::toTextStart(bool extend) {
  moveTo(0, extend);
}
void Editor::toTextEnd(bool extend) {
  moveTo(size(), extend);
}

// --- Changing the text ---

void Editor::rawReplace(std::size_t pos, std::size_t len, std::string_view s) {
  // Both this count and moveCursor below read the old text, so they must come before the
  // replacement.
  const std::size_t removedLines = buffer_.count('\n', pos, pos + len);
  lineCache_.valid = false;
  moveCursor(pos);
  buffer_.replace(pos, len, s);
  lineCount_ =
      lineCount_ - removedLines + static_cast<std::size_t>(std::count(s.begin(), s.end(), '\n'));
  // The old anchor may point into or past the replaced text, so it is dropped. Callers set the
  // final selection afterwards, and the listeners called below still see the cursor at pos.
  anchor_ = cursor_;
  notify(TextChange{pos, len, s.size(), curLine_});
}

void Editor::notify(const TextChange& change) const {
  for (const ChangeListener& listener : listeners_) listener(change);
}

bool Editor::change(std::size_t pos, std::size_t len, std::string_view s, EditKind kind,
                    Selection after) {
  pos = std::min(pos, size());
  // pos is clamped first, so that this subtraction cannot go below zero.
  len = std::min(len, size() - pos);
  try {
    // Everything that can fail comes first, so that a shortage leaves no half-done edit.
    if (s.size() > len) buffer_.reserveGap(s.size() - len);
    if (undoEnabled_)
      history_.record(Edit{pos, buffer_.substr(pos, len), std::string(s)}, kind, selection(),
                      after);
  } catch (const std::bad_alloc&) {
    outOfMemory();
    return false;
  }
  rawReplace(pos, len, s);
  // Set after the replacement, because after gives offsets in the new text and normalize looks at
  // its characters.
  setSelectionRaw(after);
  goalColumn_.reset();
  modified_ = true;
  ++revision_;
  return true;
}

bool Editor::replaceSelection(std::string_view s, EditKind kind, bool selectInserted) {
  const std::size_t p = selStart();
  const std::size_t end = p + s.size();
  const Selection after = selectInserted ? Selection{p, end} : Selection{end, end};
  return change(p, selEnd() - p, s, kind, after);
}

bool Editor::deleteRange(std::size_t from, std::size_t to, EditKind kind) {
  // An empty range, such as backspace at the start of the text, is no edit: it leaves no undo step
  // and does not mark the text modified.
  if (from >= to) return false;
  return change(from, to - from, {}, kind, Selection{from, from});
}

std::string Editor::withOwnLineEnds(std::string_view s) const {
  const std::string_view eol = lineEndText();
  std::string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size(); ++i) {
    // A "\r" is dropped only before "\n", which then yields the text's own line end: in a CRLF
    // text "a\nb\r\n" becomes "a\r\nb\r\n". A lone "\r" is kept.
    if (s[i] == '\r' && i + 1 < s.size() && s[i + 1] == '\n') continue;
    if (s[i] == '\n')
      out.append(eol);
    else
      out.push_back(s[i]);
  }
  return out;
}

bool Editor::typeChar(char c) {
  if (c == '\r' || c == '\n') return newLine();
  const std::string_view s(&c, 1);
  if (hasSelection()) return replaceSelection(s, EditKind::Typing, false);
  // Overwriting stops at a line end, where characters are inserted so that the lines do not join.
  const std::size_t len = (overwrite_ && !atLineEnd(cursor_)) ? 1 : 0;
  return change(cursor_, len, s, EditKind::Typing, Selection{cursor_ + 1, cursor_ + 1});
}

bool Editor::newLine() {
  std::string s(lineEndText());
  if (autoIndent_) {
    // Only the blanks before the insertion point are copied: at column 2 of a line indented by
    // four spaces, the new line starts with two.
    const std::size_t p = selStart();
    const std::size_t start = lineStart(p);
    std::size_t e = start;
    while (e < p && isBlank(buffer_.at(e))) ++e;
    s += buffer_.substr(start, e - start);
  }
  return replaceSelection(s, EditKind::Other, false);
}

bool Editor::insertText(std::string_view text, bool selectInserted) {
  std::string s;
  try {
    s = withOwnLineEnds(text);
  } catch (const std::bad_alloc&) {
    outOfMemory();
    return false;
  }
  if (s.empty() && !hasSelection()) return false;
  return replaceSelection(s, EditKind::Other, selectInserted);
}

bool Editor::backspace() {
  if (hasSelection()) return deleteSelection();
  return deleteRange(charLeftOf(cursor_), cursor_, EditKind::Backspace);
}

bool Editor::deleteChar() {
  if (hasSelection()) return deleteSelection();
  return deleteRange(cursor_, charRightOf(cursor_), EditKind::Delete);
}

bool Editor::deleteWordLeft() {
  if (hasSelection()) return deleteSelection();
  return deleteRange(wordLeftOf(cursor_), cursor_, EditKind::Other);
}

bool Editor::deleteWordRight() {
  if (hasSelection()) return deleteSelection();
  return deleteRange(cursor_, wordRightOf(cursor_), EditKind::Other);
}

bool Editor::deleteLine() {
  return deleteRange(lineStart(cursor_), nextLineStart(cursor_), EditKind::Other);
}

bool Editor::deleteToLineEnd() {
  return deleteRange(cursor_, lineEndOffset(cursor_), EditKind::Other);
}

bool Editor::deleteSelection() {
  return deleteRange(selStart(), selEnd(), EditKind::Other);
}

// --- Clipboard ---

bool Editor::copy(Editor& clip) const {
  if (!hasSelection() || &clip == this) return false;
  return clip.insertFrom(*this);
}

bool Editor::cut(Editor& clip) {
  if (!copy(clip)) return false;
  return deleteSelection();
}

bool Editor::paste(const Editor& clip) {
  if (!clip.hasSelection() || &clip == this) return false;
  return insertFrom(clip);
}

bool Editor::insertFrom(const Editor& source) {
  std::string s;
  try {
    s = source.selectedText();
  } catch (const std::bad_alloc&) {
    outOfMemory();
    return false;
  }
  // A clipboard keeps the inserted text selected, because paste takes the clipboard's selection
  // and not its whole text.
  return insertText(s, isClipboard_);
}

void Editor::setClipboard(bool on) {
  isClipboard_ = on;
  if (on) setUndoEnabled(false);
}

// --- Undo and redo ---

void Editor::setUndoEnabled(bool on) {
  undoEnabled_ = on;
  // Edits made without recording shift the text, so older recorded offsets would no longer fit.
  if (!on) history_.clear();
}

void Editor::applyStep(const UndoStep& step, bool forward) {
  if (forward) {
    for (const Edit& e : step.edits) rawReplace(e.pos, e.removed.size(), e.inserted);
    setSelectionRaw(step.after);
  } else {
    // Each edit's offset refers to the text left by the edits before it, so they are taken back
    // from the last to the first.
    for (auto it = step.edits.rbegin(); it != step.edits.rend(); ++it)
      rawReplace(it->pos, it->inserted.size(), it->removed);
    setSelectionRaw(step.before);
  }
  goalColumn_.reset();
  modified_ = !history_.atSavePoint();
  ++revision_;
}

namespace {

// The most the text grows at any moment while a step is applied.
std::size_t growthOf(const UndoStep& step, bool forward) {
  // Growth and shrinkage are summed apart because the unsigned difference could fall below zero.
  // Edits of +3, -5 and +1 give a peak of 3, though the net change is -1.
  std::size_t most = 0;
  std::size_t grown = 0;
  std::size_t shrunk = 0;
  auto account = [&](const std::string& out, const std::string& in) {
    if (in.size() > out.size()) {
      grown += in.size() - out.size();
    } else {
      shrunk += out.size() - in.size();
    }
    if (grown > shrunk) most = std::max(most, grown - shrunk);
  };
  if (forward) {
    for (const Edit& e : step.edits) account(e.removed, e.inserted);
  } else {
    for (auto it = step.edits.rbegin(); it != step.edits.rend(); ++it)
      account(it->inserted, it->removed);
  }
  return most;
}

}  // namespace

bool Editor::undo() {
  return canUndo() && takeStep(false);
}

bool Editor::redo() {
  return canRedo() && takeStep(true);
}

bool Editor::takeStep(bool forward) {
  const UndoStep* step = forward ? history_.redo() : history_.undo();
  try {
    // The peak is reserved up front, so that a shortage shows before the first of several edits is
    // applied.
    buffer_.reserveGap(growthOf(*step, forward));
  } catch (const std::bad_alloc&) {
    // Put the history back where it stood: the text was not touched.
    if (forward)
      history_.undo();
    else
      history_.redo();
    outOfMemory();
    return false;
  }
  applyStep(*step, forward);
  return true;
}

// --- State ---

void Editor::markSaved() {
  history_.markSaved();
  modified_ = false;
}

EditorCommandState Editor::commandState(const Editor* clipboard) const {
  EditorCommandState s;
  s.undo = canUndo();
  s.redo = canRedo();
  const bool toClipboard = clipboard != nullptr && clipboard != this;
  s.cut = toClipboard && hasSelection();
  s.copy = toClipboard && hasSelection();
  s.paste = toClipboard && clipboard->hasSelection();
  s.clear = hasSelection();
  s.find = true;
  s.replace = true;
  s.searchAgain = true;
  return s;
}

// --- Search ---

std::size_t Editor::search(std::string_view what, const SearchOptions& options,
                           std::size_t from) const {
  const std::size_t n = what.size();
  if (n == 0 || n > size()) return GapBuffer::npos;
  const bool exact = options.caseSensitive;
  auto same = [exact](char a, char b) { return exact ? a == b : foldCase(a) == foldCase(b); };
  for (std::size_t i = from; i + n <= size(); ++i) {
    if (!same(buffer_.at(i), what[0])) continue;
    std::size_t k = 1;
    while (k < n && same(buffer_.at(i + k), what[k])) ++k;
    if (k < n) continue;
    // Both neighbours must be other than word characters: "foo" in "food" fails because of the
    // "d".
    if (options.wholeWords &&
        ((i > 0 && isWordChar(buffer_.at(i - 1))) || isWordChar(buffer_.at(i + n))))
      continue;
    return i;
  }
  return GapBuffer::npos;
}

void Editor::find() {
  askAndSearch(edFind);
}

void Editor::replace() {
  askAndSearch(edReplace);
}

void Editor::askAndSearch(EditorDialogCode code) {
  EditorDialogData data;
  data.findText = findText_;
  data.replaceText = replaceText_;
  data.options = options_;
  // Only Ok takes over the new texts and options, so after a cancelled dialog search again still
  // repeats the previous search.
  if (ask(code, data) != EditorReply::Ok) return;
  findText_ = data.findText;
  if (code == edReplace) replaceText_ = data.replaceText;
  options_ = data.options;
  replaceMode_ = code == edReplace;
  searched_ = true;
  doSearchReplace();
}

void Editor::searchAgain() {
  if (!searched_) {
    find();
    return;
  }
  // The mode is kept from the last accepted dialog, so after a replace this replaces again.
  doSearchReplace();
}

void Editor::doSearchReplace() {
  const bool all = replaceMode_ && options_.replaceAll;
  // A whole replace run is one undo step.
  if (replaceMode_) history_.beginGroup();
  bool found = false;
  std::size_t from = cursor_;
  for (;;) {
    const std::size_t at = search(findText_, options_, from);
    if (at == GapBuffer::npos) {
      // After a replace all that found something the end of the text is no failure.
      if (!all || !found) {
        EditorDialogData data;
        ask(edSearchFailed, data);
      }
      break;
    }
    found = true;
    // Selecting shows the occurrence to the prompt and gives replaceSelection its target. The
    // cursor ends up behind it.
    select(at, at + findText_.size());
    if (!replaceMode_) break;
    EditorReply reply = EditorReply::Yes;
    if (options_.promptOnReplace) {
      EditorDialogData data;
      data.cursorLine = cursorLine();
      data.cursorColumn = cursorColumn();
      reply = ask(edReplacePrompt, data);
    }
    if (reply == EditorReply::Cancel) break;
    if (reply == EditorReply::Yes) {
      if (!replaceSelection(replaceText_, EditKind::Other, false)) break;
    }
    // The cursor is behind the inserted or refused text, so replacing "a" by "aa" does not find
    // its own result again.
    from = cursor_;
    if (!all) break;
  }
  // Each break in the loop leads here; a return from inside it would leave the group open.
  if (replaceMode_) history_.endGroup();
}

}  // namespace zuv::text
