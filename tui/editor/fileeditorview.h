// TFileEditor: the editor view of a file (zuv::text::FileEditor): it loads the file when
// made, saves on cmSave and cmSaveAs, and asks whether a modified text is to be saved
// before it is closed or the program ends (valid). The questions go to the framework's
// editor dialog hook.
#pragma once

#include <string>

#include "text/file_editor.h"
#include "tui/editor/editorview.h"

namespace zuv::tui {

class TFileEditor : public TEditor {
 public:
  // Opens `fileName` (empty: an untitled text). A file that exists but cannot be read has
  // been reported through the hook; the editor is then not valid (cmValid).
  TFileEditor(const TRect& bounds, TScrollBar* hScrollBar, TScrollBar* vScrollBar,
              TIndicator* indicator, const std::string& fileName);

  text::FileEditor& fileEditor() { return *file_; }
  const text::FileEditor& fileEditor() const { return *file_; }
  // The file's full path, empty when untitled.
  const std::string& fileName() const { return file_->fileName(); }

  bool save();
  bool saveAs();
  // cmValid: the file was loaded. cmClose, cmQuit: the save question for a modified text
  // (the clipboard never asks).
  bool valid(std::uint16_t command) override;

 protected:
  bool doCommand(std::uint16_t command) override;

 private:
  void titleChanged();
  text::FileEditor* file_;
  bool loaded_ = true;
};

}  // namespace zuv::tui
