/*
 * Assembles a window around one file editor and keeps its frame in step with it. The constructor
 * makes the scroll bars and the indicator and hands them to the editor, which reports a new file
 * name by a broadcast that handleEvent turns into a fresh title. Activation shows or hides these
 * controls, and paintLine writes straight over the interior without touching the text.
 */
#include "tui/editor/editwindow.h"

#include "tui/scrollbar.h"
#include "tui/utf8.h"

namespace zuv::tui {

TEditWindow::TEditWindow(const TRect& bounds, const std::string& fileName, short aNumber)
    : TWindow(bounds, fileName, aNumber) {
  options |= ofTileable;
  auto* h = new TScrollBar(TRect(18, size.y - 1, size.x - 2, size.y));
  h->hide();
  insert(h);
  TScrollBar* v = standardScrollBar(sbVertical);
  v->hide();
  indicator = new TIndicator(TRect(2, size.y - 1, 16, size.y));
  indicator->hide();
  insert(indicator);
  TRect inner = getExtent();
  inner.grow(-1, -1);
  editor = new TFileEditor(inner, h, v, indicator, fileName);
  insert(editor);
  // Loading sends no title broadcast, so the first title is fetched here.
  title = editor->fileName();
}

std::string TEditWindow::getTitle(int) const {
  if (editor->isClipboard()) return "Clipboard";
  if (editor->fileName().empty()) return "Untitled";
  return editor->fileName();
}

void TEditWindow::close() {
  // TEditor::clipboard still points at this editor, so its window must outlive the close command.
  if (editor->isClipboard()) {
    hide();
    return;
  }
  TWindow::close();
}

void TEditWindow::makeClipboard() {
  TEditor::setClipboard(editor);
  hide();
}

void TEditWindow::setState(std::uint16_t aState, bool enable) {
  TWindow::setState(aState, enable);
  // The scroll bars and the indicator show only on the active window.
  if (aState & sfActive) {
    for (TView* v : {static_cast<TView*>(editor->hScrollBar),
                     static_cast<TView*>(editor->vScrollBar), static_cast<TView*>(indicator)}) {
      if (!v) continue;
      if (enable)
        v->show();
      else
        v->hide();
    }
  }
}

void TEditWindow::handleEvent(TEvent& event) {
  TWindow::handleEvent(event);
  if (event.what == evBroadcast && event.message.command == cmUpdateTitle &&
      event.message.infoPtr == editor) {
    title = editor->fileName();
    if (frame) frame->drawView();
    clearEvent(event);
  }
}

void TEditWindow::paintLine(int line, const std::string& text, TAttr attr) {
  const int width = size.x - 2;
  const int height = size.y - 2;
  if (width <= 0 || height <= 0) return;
  // With an interior of 10 lines, -1 becomes 9, the last, while -11 becomes -1 and is dropped.
  const int y = line < 0 ? height + line : line;
  if (y < 0 || y >= height) return;
  std::u32string t = fromUtf8(text);
  t.resize(static_cast<std::size_t>(width), U' ');
  TDrawBuffer b(width);
  b.moveStr(0, toUtf8(t), attr, width);
  writeLine(1, 1 + y, width, 1, b);
}

}  // namespace zuv::tui
