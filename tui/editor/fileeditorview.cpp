/*
 * Ties an editor view to a file model: each save or save question runs in the model, then update()
 * brings the view in line with whatever it changed.
 */
#include "tui/editor/fileeditorview.h"

#include "tui/group.h"

namespace zuv::tui {

TFileEditor::TFileEditor(const TRect& bounds, TScrollBar* h, TScrollBar* v, TIndicator* indicator,
                         const std::string& fileName)
    : TEditor(bounds, h, v, indicator, std::make_unique<text::FileEditor>()) {
  // The base class owns the model; file_ merely borrows it under its real type, which the
  // initialiser above fixes.
  file_ = static_cast<text::FileEditor*>(&editor());
  loaded_ = file_->load(fileName);
  update();
}

void TFileEditor::titleChanged() {
  if (owner) message(owner, evBroadcast, cmUpdateTitle, this);
}

bool TFileEditor::save() {
  // A copy, since fileName() returns a reference to a string that the save may change.
  const std::string before = fileName();
  const bool ok = file_->save();
  if (fileName() != before) titleChanged();
  update();
  return ok;
}

bool TFileEditor::saveAs() {
  const bool ok = file_->saveAs();
  if (ok) titleChanged();
  update();
  return ok;
}

bool TFileEditor::valid(std::uint16_t command) {
  if (command == cmValid) return loaded_;
  if (isClipboard()) return true;
  if (command == cmClose || command == cmQuit) {
    const bool ok = file_->valid();
    update();
    return ok;
  }
  return true;
}

bool TFileEditor::doCommand(std::uint16_t command) {
  switch (command) {
    case cmSave:
      save();
      return true;
    case cmSaveAs:
      saveAs();
      return true;
    default:
      return TEditor::doCommand(command);
  }
}

}  // namespace zuv::tui
