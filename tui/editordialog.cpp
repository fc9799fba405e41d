/*
 * Keeps the one editor dialog hook, empty until installed, and answers cmCancel while it is empty.
 */
#include "tui/editordialog.h"

#include "tui/commands.h"

namespace zuv::tui {

TEditorDialog& editorDialog() {
  static TEditorDialog hook;
  return hook;
}

std::uint16_t callEditorDialog(int dialog, void* info) {
  TEditorDialog& hook = editorDialog();
  if (!hook) return cmCancel;
  return hook(dialog, info);
}

}  // namespace zuv::tui
