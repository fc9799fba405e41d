/*
 * Edits one line of text held as UTF-32 code points, so curPos, firstPos and the selection count
 * characters, while data and setData convert to and from UTF-8. Key and mouse events change the
 * text or the cursor, then adjustFirst brings the cursor into view and drawView repaints. The
 * selection is the half-open range from selStart to selEnd, empty when the two are equal.
 */
#include "tui/inputline.h"

#include "tui/stream.h"
#include "tui/utf8.h"

namespace zuv::tui {

TInputLine::TInputLine(const TRect& bounds, int aMaxLen) : TView(bounds), maxLen(aMaxLen) {
  state |= sfCursorVis;
  options |= ofSelectable | ofFirstClick;
}

std::string TInputLine::data() const {
  return toUtf8(text_);
}

void TInputLine::setData(const std::string& s) {
  text_ = fromUtf8(s);
  // The inner max matters because resize takes an unsigned size, so a negative maxLen would ask
  // for a huge string.
  if (static_cast<int>(text_.size()) > maxLen) text_.resize(std::max(maxLen, 0));
  curPos = static_cast<int>(text_.size());
  selStart = selEnd = 0;
  adjustFirst();
  drawView();
}

// Losing the focus also comes here through setState, and then the cursor and the view both go back
// to the first character.
void TInputLine::selectAll(bool enable) {
  selStart = 0;
  selEnd = enable ? static_cast<int>(text_.size()) : 0;
  curPos = selEnd;
  firstPos = 0;
  adjustFirst();
  drawView();
}

void TInputLine::adjustFirst() {
  int room = std::max(size.x - 2, 1);
  if (curPos < firstPos) firstPos = curPos;
  // With size.x 12 there are 10 text columns; a cursor at 10 with firstPos 0 moves firstPos to 1,
  // which puts the cursor in column 10, the last one before the arrow.
  if (curPos - firstPos >= room) firstPos = curPos - room + 1;
  firstPos = std::max(firstPos, 0);
}

void TInputLine::draw() {
  TAttr color = getColor((state & sfFocused) ? 2 : 1);
  TAttr sel = getColor(3);
  TAttr arrows = getColor(4);
  TDrawBuffer b(size.x);
  b.moveChar(0, U' ', color, size.x);
  // The text runs between the arrow columns 0 and size.x - 1.
  for (int i = 0; i < size.x - 2 && firstPos + i < static_cast<int>(text_.size()); ++i) {
    int pos = firstPos + i;
    bool inSel = (state & sfFocused) && pos >= selStart && pos < selEnd;
    b.moveChar(1 + i, text_[pos], inSel ? sel : color, 1);
  }
  if (firstPos > 0) b.moveChar(0, U'◄', arrows, 1);
  if (static_cast<int>(text_.size()) - firstPos > size.x - 2)
    b.moveChar(size.x - 1, U'►', arrows, 1);
  writeLine(0, 0, size.x, 1, b);
  setCursor(curPos - firstPos + 1, 0);
}

void TInputLine::deleteSelection() {
  if (selStart < selEnd) {
    text_.erase(selStart, selEnd - selStart);
    curPos = selStart;
  }
  selStart = selEnd = 0;
}

void TInputLine::setState(std::uint16_t aState, bool enable) {
  TView::setState(aState, enable);
  if (aState & sfFocused)
    selectAll(enable);
  else if (aState & (sfSelected | sfActive))
    drawView();
}

void TInputLine::handleEvent(TEvent& event) {
  TView::handleEvent(event);
  if (!(state & sfSelected)) return;
  if (event.what == evMouseDown) {
    TPoint m = makeLocal(event.mouse.where);
    if (m.x == 0 && firstPos > 0) --firstPos;
    curPos = std::clamp(firstPos + m.x - 1, 0, static_cast<int>(text_.size()));
    selStart = selEnd = 0;
    adjustFirst();
    drawView();
    clearEvent(event);
    return;
  }
  if (event.what != evKeyDown) return;
  TKeyCode k = event.keyDown.keyCode;
  int len = static_cast<int>(text_.size());
  bool keepSel = false;
  if (k == kbLeft) {
    if (curPos > 0) --curPos;
  } else if (k == kbRight) {
    if (curPos < len) ++curPos;
  } else if (k == kbHome) {
    curPos = 0;
  } else if (k == kbEnd) {
    curPos = len;
  } else if (k == kbBack) {
    if (selStart < selEnd)
      deleteSelection();
    else if (curPos > 0)
      text_.erase(--curPos, 1);
  } else if (k == kbDel) {
    if (selStart < selEnd)
      deleteSelection();
    else if (curPos < len)
      text_.erase(curPos, 1);
  } else if (k == kbIns) {
    setState(sfCursorIns, !(state & sfCursorIns));
    keepSel = true;
  } else if (k == kbCtrlY) {
    text_.clear();
    curPos = 0;
  } else if (event.keyDown.charCode >= 32 && event.keyDown.charCode != 127) {
    // Deleting the selection first makes typing replace it, and may free room under maxLen for the
    // insertion below.
    deleteSelection();
    // Overwriting needs a character under the cursor; at the end of the text the key inserts
    // instead, which is where maxLen is tested.
    bool overwrite = (state & sfCursorIns) && curPos < static_cast<int>(text_.size());
    if (overwrite)
      text_[curPos++] = event.keyDown.charCode;
    else if (static_cast<int>(text_.size()) < maxLen)
      text_.insert(text_.begin() + curPos++, event.keyDown.charCode);
  } else {
    // Unused keys return before clearEvent, so other views can still act on them.
    return;
  }
  if (!keepSel) selStart = selEnd = 0;
  adjustFirst();
  drawView();
  clearEvent(event);
}

void TInputLine::write(opstream& os) const {
  TView::write(os);
  os.writeWord(static_cast<std::uint16_t>(maxLen));
  os.writeString(data());
}

void TInputLine::read(ipstream& is) {
  TView::read(is);
  maxLen = is.readWord();
  text_ = fromUtf8(is.readString());
  curPos = static_cast<int>(text_.size());
}

}  // namespace zuv::tui
