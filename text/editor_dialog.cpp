/*
 * Supplies the fixed wording and box style for each dialog code, and the reply used when no
 * application answers. The message builder goes through the table lookup, so both treat an
 * out-of-range code alike.
 */
#include "text/editor_dialog.h"

namespace zuv::text {

namespace {

// Kept letter for letter; the index is the dialog code.
const EditorDialogText kTexts[] = {
    {edOutOfMemory, "Not enough memory for this operation.", BoxKind::Error, BoxButtons::Ok},
    {edReadError, "Error reading file %s.", BoxKind::Error, BoxButtons::Ok},
    {edWriteError, "Error writing file %s.", BoxKind::Error, BoxButtons::Ok},
    {edCreateError, "Error creating file %s.", BoxKind::Error, BoxButtons::Ok},
    {edSaveModify, "%s has been modified. Save?", BoxKind::Information, BoxButtons::YesNoCancel},
    {edSaveUntitled, "Save untitled file?", BoxKind::Information, BoxButtons::YesNoCancel},
    {edSaveAs, "", BoxKind::Dialog, BoxButtons::None},
    {edFind, "", BoxKind::Dialog, BoxButtons::None},
    {edSearchFailed, "Search string not found.", BoxKind::Error, BoxButtons::Ok},
    {edReplace, "", BoxKind::Dialog, BoxButtons::None},
    {edReplacePrompt, "Replace this occurence?", BoxKind::Information, BoxButtons::YesNoCancel},
};

// Its code field reads edOutOfMemory, so callers can't recognise the fallback by that field.
const EditorDialogText kUnknown = {edOutOfMemory, "", BoxKind::Error, BoxButtons::Ok};

}  // namespace

const EditorDialogText& editorDialogText(EditorDialogCode code) {
  const int i = static_cast<int>(code);
  // The bound follows the table's size, but rows are found by position alone: a new code needs its
  // row at the matching index.
  if (i < 0 || i >= static_cast<int>(sizeof kTexts / sizeof kTexts[0])) return kUnknown;
  return kTexts[i];
}

std::string editorDialogMessage(EditorDialogCode code, const std::string& fileName) {
  std::string text = editorDialogText(code).text;
  const std::size_t at = text.find("%s");
  // Only the first "%s" is filled, so one inside the file name stays as it is; edReadError with
  // "a.txt" gives "Error reading file a.txt."
  if (at != std::string::npos) text.replace(at, 2, fileName);
  return text;
}

EditorReply defaultEditorDialog(EditorDialogCode code, EditorDialogData&) {
  switch (code) {
    case edOutOfMemory:
    case edReadError:
    case edWriteError:
    case edCreateError:
    case edSearchFailed:
      return EditorReply::Ok;
    // Questions, dialogs and codes without a case end here.
    default:
      return EditorReply::Cancel;
  }
}

}  // namespace zuv::text
