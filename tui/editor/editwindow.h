// TEditWindow: a window with a file editor, its scroll bars and the line:column indicator;
// its title is the file's full path ("Untitled" for a new text). The hidden clipboard
// window is one of these whose editor serves as the clipboard.
#pragma once

#include <string>
#include <string_view>

#include "tui/editor/fileeditorview.h"
#include "tui/window.h"

namespace zuv::tui {

class TEditWindow : public TWindow {
 public:
  TEditWindow(const TRect& bounds, const std::string& fileName, short number);

  // The file's full path, "Untitled" or "Clipboard".
  std::string getTitle(int maxSize) const override;
  // The clipboard window hides instead of closing.
  void close() override;
  void handleEvent(TEvent& event) override;
  void setState(std::uint16_t aState, bool enable) override;

  // Makes this window's editor the clipboard (it keeps no undo) and hides the window.
  void makeClipboard();

  // --- What the environment needs ---
  // The cursor at character offset `offset`, the selection empty, the line centred.
  void setCursorCentred(std::size_t offset) { editor->setCursorCentred(offset); }
  std::size_t cursorLine() const { return editor->cursorLine(); }
  // Paints `text` in `attr` across the interior's line `line` (0 is the first; a negative
  // number counts from the last, -1 being the last), cut or filled with blanks to the
  // interior's width. It stays until the window is drawn again.
  void paintLine(int line, const std::string& text, TAttr attr);
  // Draws the window anew (removing a painted line).
  void redraw() { drawView(); }
  std::string_view textBeforeGap() const { return editor->textBeforeGap(); }
  std::string_view textAfterGap() const { return editor->textAfterGap(); }
  const std::string& fileName() const { return editor->fileName(); }

  TFileEditor* editor;
  TIndicator* indicator;
};

}  // namespace zuv::tui
