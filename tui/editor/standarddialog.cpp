/*
 * Answers the editors' questions by code: plain messages go to a message box, while the file, find
 * and replace questions run a dialog that writes its result back through info. These dialogs share
 * runDialog, which reads the result before the dialog is deleted, and a cancelled one leaves the
 * caller's record untouched. Without an application or desktop they answer cmCancel, as does an
 * unknown code.
 */
#include "tui/editor/standarddialog.h"

#include <string>

#include "text/editor_dialog.h"
#include "tui/editor/finddialogs.h"
#include "tui/editordialog.h"
#include "tui/filedialog.h"
#include "tui/inputline.h"
#include "tui/msgbox.h"
#include "tui/program.h"

namespace zuv::tui {

namespace {

std::uint16_t boxFor(int dialog, const std::string& fileName) {
  const auto code = static_cast<text::EditorDialogCode>(dialog);
  const text::EditorDialogText& t = text::editorDialogText(code);
  const std::uint16_t kind = t.kind == text::BoxKind::Error ? mfError : mfInformation;
  const std::uint16_t buttons =
      t.buttons == text::BoxButtons::YesNoCancel ? mfYesNoCancel : mfOKButton;
  return messageBox(text::editorDialogMessage(code, fileName), kind | buttons);
}

const std::string& nameIn(void* info) {
  // Static, so that the returned reference stays valid when there is no name.
  static const std::string none;
  return info ? *static_cast<std::string*>(info) : none;
}

// Runs `d` modally on the desktop; unless it was cancelled, `take` reads what was chosen
// before the dialog is deleted.
template <class Dialog, class Take>
std::uint16_t runDialog(Dialog* d, Take take) {
  auto* app = TProgram::application;
  if (!app || !TProgram::deskTop || !app->validView(d)) return cmCancel;
  std::uint16_t c;
  try {
    c = TProgram::deskTop->execView(d);
    // Reading the result can throw, for instance while copying strings, so this sits inside the
    // try that deletes the dialog.
    if (c != cmCancel) take(*d);
  } catch (...) {
    delete d;
    throw;
  }
  delete d;
  return c;
}

template <class Dialog, class Rec>
std::uint16_t runSearchDialog(void* info) {
  if (!TProgram::application) return cmCancel;
  auto* d = new Dialog;
  Rec* rec = static_cast<Rec*>(info);
  if (rec) d->setData(*rec);
  // After setData, so that the selection covers the text just filled in.
  d->findLine->selectAll(true);
  return runDialog(d, [rec](const Dialog& done) {
    if (rec) *rec = done.getData();
  });
}

std::uint16_t saveAsDialog(void* info) {
  if (!TProgram::application) return cmCancel;
  auto* d = new TFileDialog("*.Z", "Save file as", "~N~ame", fdOKButton, kSaveAsHistory);
  return runDialog(d, [info](const TFileDialog& done) {
    if (info) *static_cast<std::string*>(info) = done.getFileName();
  });
}

}  // namespace

TRect replacePromptBounds(TPoint cursor, TPoint deskOrigin, TPoint deskSize) {
  TRect r(0, 1, 40, 8);
  r.move((deskSize.x - r.b.x) / 2, 0);
  // The line just under the box, on the screen.
  const int under = deskOrigin.y + r.b.y;
  // With the desktop at screen row 1 and 23 rows high, under is 1 + 8 = 9. A cursor on row 9 or
  // above moves the box down by 23 - 8 - 2 = 13, to desktop rows 14 to 20, which leaves two rows
  // free below it.
  if (cursor.y <= under) r.move(0, deskSize.y - r.b.y - 2);
  return r;
}

std::uint16_t standardEditorDialog(int dialog, void* info) {
  switch (dialog) {
    case edOutOfMemory:
    case edSaveUntitled:
    case edSearchFailed:
      return boxFor(dialog, {});
    case edReadError:
    case edWriteError:
    case edCreateError:
    case edSaveModify:
      return boxFor(dialog, nameIn(info));
    case edSaveAs:
      return saveAsDialog(info);
    case edFind:
      return runSearchDialog<TFindDialog, TFindDialogRec>(info);
    case edReplace:
      return runSearchDialog<TReplaceDialog, TReplaceDialogRec>(info);
    case edReplacePrompt: {
      if (!TProgram::deskTop) return cmCancel;
      // No position counts as the screen's top-left cell, which puts the box low.
      const TPoint cursor = info ? *static_cast<TPoint*>(info) : TPoint{0, 0};
      const TRect r =
          replacePromptBounds(cursor, TProgram::deskTop->origin, TProgram::deskTop->size);
      const auto& t = text::editorDialogText(text::edReplacePrompt);
      return messageBoxRect(r, t.text, mfInformation | mfYesNoCancel);
    }
    default:
      return cmCancel;
  }
}

}  // namespace zuv::tui
