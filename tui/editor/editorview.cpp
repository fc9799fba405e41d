/*
 * Shows a text::Editor model in a scrolling view and feeds it keys, commands and mouse drags.
 * Input arrives in handleEvent, is turned into calls on the model by handleKey, doCommand or
 * dragSelect, and is followed by update, which scrolls to the cursor, redraws and refreshes the
 * indicator and the command states. Questions travel the other way: the model calls back into
 * askFramework, which opens a dialog through the framework's hook and returns the answer. The
 * editors share one static clipboard pointer, which is itself an editor.
 */
#include "tui/editor/editorview.h"

#include <algorithm>

#include "tui/codepage.h"
#include "tui/editor/finddialogs.h"
#include "tui/editordialog.h"
#include "tui/scrollbar.h"

namespace zuv::tui {

namespace {

// The horizontal scroll range: at least this many columns, more when the cursor is further
// right.
constexpr int kMinColumns = 256;

// Foreground colours of the syntax kinds; the background stays the text's own.
constexpr TAttr kCommentFg = 0x07;
constexpr TAttr kStringFg = 0x0B;
constexpr TAttr kKeywordFg = 0x0F;
constexpr TAttr kNumberFg = 0x0A;

// Any answer other than Yes, No or Cancel counts as Ok.
text::EditorReply replyOf(std::uint16_t command) {
  switch (command) {
    case cmYes:
      return text::EditorReply::Yes;
    case cmNo:
      return text::EditorReply::No;
    case cmCancel:
      return text::EditorReply::Cancel;
    default:
      return text::EditorReply::Ok;
  }
}

// A character a key typed, as the byte the text holds (code page 437 for the characters
// beyond ASCII); 0 when the text cannot hold it.
char typedByte(char32_t ch) {
  if (ch >= 0x20 && ch < 0x7F) return static_cast<char>(ch);
  // Control characters and DEL are refused here, so the table search below deals only with
  // characters beyond ASCII. It runs the mapping backwards by trying the 128 upper bytes.
  if (ch < 0x80) return 0;
  for (int b = 0x80; b < 0x100; ++b)
    if (cp437ToUnicode(static_cast<std::uint8_t>(b)) == ch) return static_cast<char>(b);
  return 0;
}

char32_t shownChar(char c) {
  // A plain char may be signed; without the cast, bytes from 0x80 up could turn negative and miss
  // the range test and the table.
  const auto b = static_cast<unsigned char>(c);
  if (b >= 0x20 && b < 0x7F) return b;
  return cp437ToUnicode(b);
}

}  // namespace

// These are the commands that setState disables when the editor stops being active. Keep the list
// in step with the table in updateCommands and the cases in doCommand.
TCommandSet editorCommands() {
  return TCommandSet{cmUndo,  cmRedo, cmCut,     cmCopy,       cmPaste,
                     cmClear, cmFind, cmReplace, cmSearchAgain};
}

TEditor* TEditor::clipboard = nullptr;

TEditor::TEditor(const TRect& bounds, TScrollBar* h, TScrollBar* v, TIndicator* indicator,
                 std::unique_ptr<text::Editor> model)
    : TScroller(bounds, h, v), model_(std::move(model)), indicator_(indicator) {
  // A null model is replaced by an empty one, so the rest of the class can use model_ without a
  // test.
  if (!model_) model_ = std::make_unique<text::Editor>();
  growMode = gfGrowHiX | gfGrowHiY;
  options |= ofFirstClick;
  // The highlighter refers to the model, so it can be made only once model_ is settled.
  syntax_ = std::make_unique<text::SyntaxHighlighter>(*model_);
  text::SyntaxHighlighter* syntax = syntax_.get();
  // The listener tells the highlighter the line of each change. It holds a raw pointer, so the
  // highlighter must exist whenever the model can report a change.
  model_->addChangeListener([syntax](const text::TextChange& c) { syntax->textChanged(c.line); });
  // The callback captures this, so the model must not ask a question once the view is gone.
  model_->setDialog([this](text::EditorDialogCode code, text::EditorDialogData& data) {
    return askFramework(code, data);
  });
  showCursor();
  setLimit(kMinColumns, static_cast<int>(model_->lineCount()));
}

TEditor::~TEditor() {
  // The pointer is static and outlives the view; left set, other editors would use a destroyed
  // clipboard.
  if (clipboard == this) clipboard = nullptr;
}

void TEditor::setClipboard(TEditor* editor) {
  // The old clipboard loses its mark before the new one gets it, so passing the same editor again
  // leaves it marked. Null leaves the program without a clipboard.
  if (clipboard) clipboard->model_->setClipboard(false);
  clipboard = editor;
  if (editor) editor->model_->setClipboard(true);
}

void TEditor::setSyntaxColouring(bool on) {
  syntax_->setEnabled(on);
  drawView();
}

// ---- drawing ----

TAttr TEditor::kindAttr(text::SyntaxKind kind, TAttr normal) const {
  TAttr fg = 0;
  switch (kind) {
    case text::SyntaxKind::Comment:
      fg = kCommentFg;
      break;
    case text::SyntaxKind::String:
      fg = kStringFg;
      break;
    case text::SyntaxKind::Keyword:
      fg = kKeywordFg;
      break;
    case text::SyntaxKind::Number:
      fg = kNumberFg;
      break;
    case text::SyntaxKind::Text:
      return normal;
  }
  // A colour that would vanish into the background gives way to the normal one.
  if (fg == (normal >> 4)) return normal;
  // The background sits in the high four bits and the foreground in the low four: a normal
  // attribute of 0x1E with the comment colour 0x07 gives 0x17. On 0x70 the comment colour equals
  // the background, so 0x70 was returned above.
  return static_cast<TAttr>((normal & 0xF0) | fg);
}

void TEditor::draw() {
  const TAttr normal = getColor(1);
  const TAttr selected = getColor(2);
  // The selection is half open: the character at selFrom belongs to it, the one at selTo does not.
  const std::size_t selFrom = model_->selStart();
  const std::size_t selTo = model_->selEnd();
  const std::size_t tab = static_cast<std::size_t>(model_->tabWidth());
  const bool colour = syntax_->enabled();
  std::vector<text::SyntaxKind> kinds;
  for (int y = 0; y < size.y; ++y) {
    TDrawBuffer b(size.x);
    b.moveChar(0, U' ', normal, size.x);
    const std::size_t line = static_cast<std::size_t>(delta.y + y);
    // Rows below the last line keep the blanks set above.
    if (line < model_->lineCount()) {
      const std::size_t start = model_->lineStartOffset(line);
      const std::string text = model_->lineText(line);
      if (colour) kinds = syntax_->lineKinds(line);
      const std::size_t left = static_cast<std::size_t>(delta.x);
      const std::size_t right = left + static_cast<std::size_t>(size.x);
      // col counts screen columns from the start of the line while i counts bytes; they drift
      // apart after a tab. Columns left of the view must be counted too, or tabs would expand to
      // the wrong width.
      std::size_t col = 0;
      for (std::size_t i = 0; i < text.size() && col < right; ++i) {
        const std::size_t off = start + i;
        TAttr attr = (off >= selFrom && off < selTo) ? selected
                     : (colour && i < kinds.size())  ? kindAttr(kinds[i], normal)
                                                     : normal;
        // A tab reaches to the next multiple of the tab width: with width 8 and col 5 it fills 3
        // cells.
        const std::size_t width = text[i] == '\t' ? tab - col % tab : 1;
        const char32_t c = text[i] == '\t' ? U' ' : shownChar(text[i]);
        // Cells are tested one by one, so a tab cut by the left or right edge still shows its
        // visible part.
        for (std::size_t k = 0; k < width && col < right; ++k, ++col)
          if (col >= left) {
            b.putChar(static_cast<int>(col - left), c);
            b.putAttribute(static_cast<int>(col - left), attr);
          }
      }
      // A selected line end shows as one selected blank, so that a selection of empty
      // lines can be seen.
      const std::size_t end = start + text.size();
      // After the loop col stands just behind the text. The test against the model's size leaves
      // out the last line, which has no line end to select.
      if (end >= selFrom && end < selTo && end < model_->size() && col >= left && col < right)
        b.putAttribute(static_cast<int>(col - left), selected);
    }
    writeLine(0, y, size.x, 1, b);
  }
  setCursor(static_cast<int>(model_->cursorColumn()) - delta.x,
            static_cast<int>(model_->cursorLine()) - delta.y);
}

void TEditor::changeBounds(const TRect& bounds) {
  TScroller::changeBounds(bounds);
  // A smaller view might no longer contain the cursor, so the scroll position is worked out again.
  trackCursor(false);
}

// ---- keeping the view on the cursor ----

void TEditor::trackCursor(bool centre) {
  const int line = static_cast<int>(model_->cursorLine());
  const int col = static_cast<int>(model_->cursorColumn());
  // The limits are set before scrollTo, so that the range already covers a cursor beyond column
  // 256 or on a newly added line.
  setLimit(std::max(kMinColumns, col + 1), static_cast<int>(model_->lineCount()));
  int x = delta.x, y = delta.y;
  if (col < x) x = col;
  // Scrolls just far enough to put the cursor in the last column: with 80 columns and the cursor
  // at 100, x becomes 21.
  if (col >= x + size.x) x = col - size.x + 1;
  if (centre) {
    y = line - size.y / 2;
  } else {
    if (line < y) y = line;
    if (line >= y + size.y) y = line - size.y + 1;
  }
  scrollTo(x, y);
}

void TEditor::setCursorCentred(std::size_t offset) {
  model_->setCursor(offset);
  trackCursor(true);
  drawView();
  updateIndicator();
  updateCommands();
}

TPoint TEditor::cursorScreenPosition() const {
  // The result can lie outside the view when the cursor is scrolled out of sight; askFramework
  // relies on this to find out.
  return makeGlobal(TPoint{static_cast<int>(model_->cursorColumn()) - delta.x,
                           static_cast<int>(model_->cursorLine()) - delta.y});
}

void TEditor::update() {
  // Scrolling comes first, so that the drawing and the cursor position use the final delta.
  trackCursor(false);
  if (model_->overwrite())
    blockCursor();
  else
    normalCursor();
  drawView();
  updateIndicator();
  updateCommands();
}

void TEditor::updateIndicator() {
  // The model counts lines and columns from 0, the indicator shows them from 1.
  if (indicator_)
    indicator_->setValue(model_->cursorLine() + 1, model_->cursorColumn() + 1, model_->modified());
}

void TEditor::updateCommands() {
  // Command states are shared with the menus and other views, so an editor that is not in use must
  // not overwrite them.
  if (!getState(sfActive | sfSelected)) return;
  // Without a clipboard the model gets null here.
  const text::Editor* clip = clipboard ? clipboard->model_.get() : nullptr;
  const text::EditorCommandState s = model_->commandState(clip);
  const std::pair<std::uint16_t, bool> commands[] = {
      {cmUndo, s.undo}, {cmRedo, s.redo},       {cmCut, s.cut},
      {cmCopy, s.copy}, {cmPaste, s.paste},     {cmClear, s.clear},
      {cmFind, s.find}, {cmReplace, s.replace}, {cmSearchAgain, s.searchAgain}};
  for (const auto& [command, on] : commands) {
    // Only states that differ are switched, since this runs after every handled key.
    if (commandEnabled(command) == on) continue;
    if (on)
      enableCommand(command);
    else
      disableCommand(command);
  }
}

void TEditor::setState(std::uint16_t aState, bool enable) {
  TScroller::setState(aState, enable);
  if (aState & (sfActive | sfSelected)) {
    // Commands are disabled only when sfActive itself is switched off; losing just the selection
    // leaves them as they are.
    if (getState(sfActive | sfSelected))
      updateCommands();
    else if ((aState & sfActive) && !enable)
      disableCommands(editorCommands());
  }
}

// ---- the model's questions ----

// The model's dialog codes travel to the framework's hook as numbers: the two lists must agree.
static_assert(int{text::edOutOfMemory} == edOutOfMemory && int{text::edReadError} == edReadError &&
              int{text::edWriteError} == edWriteError &&
              int{text::edCreateError} == edCreateError &&
              int{text::edSaveModify} == edSaveModify &&
              int{text::edSaveUntitled} == edSaveUntitled && int{text::edSaveAs} == edSaveAs &&
              int{text::edFind} == edFind && int{text::edSearchFailed} == edSearchFailed &&
              int{text::edReplace} == edReplace && int{text::edReplacePrompt} == edReplacePrompt);

// Packs the model's data into the record that the dialog for each code expects and copies the
// answers back. The find, replace and save-as cases work on a copy, so a cancelled dialog leaves
// the model's data unchanged.
text::EditorReply TEditor::askFramework(text::EditorDialogCode code, text::EditorDialogData& data) {
  switch (code) {
    case text::edReadError:
    case text::edWriteError:
    case text::edCreateError:
    case text::edSaveModify:
      return replyOf(callEditorDialog(code, &data.fileName));
    case text::edSaveAs: {
      std::string name = data.fileName;
      const std::uint16_t r = callEditorDialog(code, &name);
      if (r == cmCancel) return text::EditorReply::Cancel;
      data.fileName = name;
      return text::EditorReply::Ok;
    }
    case text::edFind: {
      TFindDialogRec rec{data.findText, data.options};
      const std::uint16_t r = callEditorDialog(code, &rec);
      if (r == cmCancel) return text::EditorReply::Cancel;
      data.findText = rec.find;
      data.options = rec.options;
      return text::EditorReply::Ok;
    }
    case text::edReplace: {
      TReplaceDialogRec rec{data.findText, data.replaceText, data.options};
      const std::uint16_t r = callEditorDialog(code, &rec);
      if (r == cmCancel) return text::EditorReply::Cancel;
      data.findText = rec.find;
      data.replaceText = rec.replace;
      data.options = rec.options;
      return text::EditorReply::Ok;
    }
    case text::edReplacePrompt: {
      // Show the occurrence first, so that the user sees what is to be replaced.
      const TPoint c = cursorScreenPosition();
      // mouseInView serves here as a plain test whether a screen point lies in the view. An
      // occurrence out of sight is centred; a visible one leaves the text where it is.
      const bool visible = mouseInView(c) || !owner;
      trackCursor(!visible);
      drawView();
      updateIndicator();
      // Asked for again because trackCursor may have scrolled the text.
      TPoint where = cursorScreenPosition();
      return replyOf(callEditorDialog(code, &where));
    }
    default:
      return replyOf(callEditorDialog(code, nullptr));
  }
}

// ---- commands, keys and the mouse ----

bool TEditor::doCommand(std::uint16_t command) {
  text::Editor& m = *model_;
  // In the clipboard's own editor clip is null, as it is without a clipboard. Cut, copy and paste
  // then do nothing, yet return true, so the command still counts as handled.
  text::Editor* clip = clipboard && clipboard != this ? clipboard->model_.get() : nullptr;
  switch (command) {
    case cmCut:
      // Only the clipboard's view is refreshed here, and only when the model reports success; this
      // view is updated by handleEvent.
      if (clip && m.cut(*clip)) clipboard->update();
      return true;
    case cmCopy:
      if (clip && m.copy(*clip)) clipboard->update();
      return true;
    case cmPaste:
      if (clip) m.paste(*clip);
      return true;
    case cmClear:
      m.clear();
      return true;
    case cmUndo:
      m.undo();
      return true;
    case cmRedo:
      m.redo();
      return true;
    case cmFind:
      m.find();
      return true;
    case cmReplace:
      m.replace();
      return true;
    case cmSearchAgain:
      m.searchAgain();
      return true;
    default:
      // False tells handleEvent to leave the event uncleared for other views.
      return false;
  }
}

// Tries the key in stages: command keys as they are, movement keys with Shift taken off, editing
// keys, and last printable characters. Returns whether the key was used. The command keys must
// come first, because Shift+Ins and Shift+Del would otherwise be rejected as unknown shifted keys.
bool TEditor::handleKey(TKeyCode key, char32_t ch) {
  text::Editor& m = *model_;
  // At least 1, so that a view without height still moves by a line.
  const std::size_t page = static_cast<std::size_t>(std::max(size.y, 1));
  // The clipboard and undo keys are the Edit menu's; they work without a menu too.
  switch (key) {
    case kbShiftDel:
      return doCommand(cmCut);
    case kbCtrlIns:
      return doCommand(cmCopy);
    case kbShiftIns:
      return doCommand(cmPaste);
    case kbCtrlDel:
      return doCommand(cmClear);
    case kbAltBack:
      return doCommand(cmUndo);
    case kbCtrlY:
      return doCommand(cmRedo);
    case kbCtrlL:
      return doCommand(cmSearchAgain);
    default:
      break;
  }
  // The Shift bit is tested and removed only on special keys; in a plain character code the same
  // bit could be part of the character.
  const bool special = (key & kbSpecial) != 0;
  const bool shift = special && (key & kbShiftMod) != 0;
  const TKeyCode plain = special ? (key & ~kbShiftMod) : key;
  constexpr TKeyCode ctrlLeft = kbLeft | kbCtrlMod, ctrlRight = kbRight | kbCtrlMod,
                     ctrlHome = kbHome | kbCtrlMod, ctrlEnd = kbEnd | kbCtrlMod,
                     ctrlPgUp = kbPgUp | kbCtrlMod, ctrlPgDn = kbPgDn | kbCtrlMod,
                     ctrlBack = kbBack | kbCtrlMod;
  switch (plain) {
    case kbLeft:
      m.charLeft(shift);
      return true;
    case kbRight:
      m.charRight(shift);
      return true;
    case ctrlLeft:
      m.wordLeft(shift);
      return true;
    case ctrlRight:
      m.wordRight(shift);
      return true;
    case kbUp:
      m.lineUp(shift);
      return true;
    case kbDown:
      m.lineDown(shift);
      return true;
    case kbPgUp:
    case kbPgDn: {
      // The view turns the page with the cursor.
      const int before = static_cast<int>(m.cursorLine());
      if (plain == kbPgUp)
        m.pageUp(page, shift);
      else
        m.pageDown(page, shift);
      scrollTo(delta.x, delta.y + static_cast<int>(m.cursorLine()) - before);
      return true;
    }
    case kbHome:
      m.toLineStart(shift);
      return true;
    case kbEnd:
      m.toLineEnd(shift);
      return true;
    case ctrlHome:
    case ctrlPgUp:
      m.toTextStart(shift);
      return true;
    case ctrlEnd:
    case ctrlPgDn:
      m.toTextEnd(shift);
      return true;
    default:
      break;
  }
  // The editing keys below have no shifted form; this keeps a shifted special key from going
  // further.
  if (shift) return false;
  switch (key) {
    case kbIns:
      m.toggleOverwrite();
      return true;
    case kbEnter:
      m.newLine();
      return true;
    case kbTab:
      m.tab();
      return true;
    case kbBack:
      m.backspace();
      return true;
    case ctrlBack:
      m.deleteWordLeft();
      return true;
    case kbDel:
      m.deleteChar();
      return true;
    default:
      break;
  }
  if (key == kbOtherChar || (key < 0x80 && key >= 0x20)) {
    // The key code stands in when the event carries no character. A character the text cannot hold
    // gives 0, and the key is then reported as unused.
    const char c = typedByte(ch ? ch : static_cast<char32_t>(key));
    if (c == 0) return false;
    m.typeChar(c);
    return true;
  }
  return false;
}

std::size_t TEditor::offsetAtLocal(TPoint p) const {
  const long line = std::clamp<long>(static_cast<long>(delta.y) + p.y, 0,
                                     static_cast<long>(model_->lineCount()) - 1);
  const long col = std::max<long>(0, static_cast<long>(delta.x) + p.x);
  return model_->offsetOf(static_cast<std::size_t>(line), static_cast<std::size_t>(col));
}

void TEditor::dragSelect(TEvent& event) {
  model_->setCursor(offsetAtLocal(makeLocal(event.mouse.where)));
  // The anchor is read back from the model, so it is the position the model really took. It stays
  // fixed while the other end follows the mouse.
  const std::size_t anchor = model_->cursor();
  update();
  // The loop keeps the control until mouseEvent reports the end of the drag.
  while (mouseEvent(event, evMouseMove | evMouseAuto)) {
    TPoint p = makeLocal(event.mouse.where);
    // Held beyond an edge, the text scrolls that way.
    if (event.what == evMouseAuto) {
      int dx = p.x < 0 ? -1 : (p.x >= size.x ? 1 : 0);
      int dy = p.y < 0 ? -1 : (p.y >= size.y ? 1 : 0);
      // Scrolling comes before offsetAtLocal, which adds delta, so the selection reaches the text
      // that has just come into view.
      if (dx || dy) scrollTo(delta.x + dx, delta.y + dy);
    }
    // Kept inside the view, the free end of the selection stays at the visible edge; the inner max
    // guards against an empty view.
    p.x = std::clamp(p.x, 0, std::max(size.x - 1, 0));
    p.y = std::clamp(p.y, 0, std::max(size.y - 1, 0));
    model_->select(anchor, offsetAtLocal(p));
    update();
  }
}

void TEditor::handleEvent(TEvent& event) {
  // The scroller goes first; an event it clears matches no case below.
  TScroller::handleEvent(event);
  switch (event.what) {
    case evMouseDown:
      if (event.mouse.buttons != mbLeftButton) return;
      // dragSelect calls update itself, so this branch returns without the one at the end.
      dragSelect(event);
      clearEvent(event);
      return;
    case evKeyDown:
      if (!handleKey(event.keyDown.keyCode, event.keyDown.charCode)) return;
      break;
    case evCommand:
      if (!doCommand(event.message.command)) return;
      break;
    default:
      return;
  }
  clearEvent(event);
  update();
}

// ---- the indicator ----

TIndicator::TIndicator(const TRect& bounds) : TView(bounds) {
  // Top and bottom edge both follow the owner's bottom, so the indicator moves along and keeps its
  // height.
  growMode = gfGrowLoY | gfGrowHiY;
}

void TIndicator::setValue(std::size_t aLine, std::size_t aColumn, bool aModified) {
  // The editor reports after every handled key; equal values cost no redraw.
  if (line == aLine && column == aColumn && modified == aModified) return;
  line = aLine;
  column = aColumn;
  modified = aModified;
  drawView();
}

void TIndicator::draw() {
  // The line is double while the owner is active and single when it is inactive or being dragged.
  const bool active = owner && (owner->state & sfActive) && !(owner->state & sfDragging);
  const TAttr attr = getColor(active ? 2 : 1);
  TDrawBuffer b(size.x);
  b.moveChar(0, active ? U'═' : U'─', attr, size.x);
  if (modified) b.putChar(0, U'*');
  const std::string text = " " + std::to_string(line) + ":" + std::to_string(column) + " ";
  // Keeps the colon in column 8 while the line number grows: " 12:5 " has it at index 3 and starts
  // at 5. From seven digits on the text starts at 1, which leaves column 0 to the asterisk.
  int at = 8 - static_cast<int>(text.find(':'));
  if (at < 1) at = 1;
  b.moveStr(at, text, attr);
  writeLine(0, 0, size.x, 1, b);
}

}  // namespace zuv::tui
