// The standard answers to the editors' questions: message boxes with the texts users of the
// environment know, the save-as file dialog and the find and replace dialogs. The
// environment installs it with `editorDialog() = standardEditorDialog;`.
//
// `info` by code: null for edOutOfMemory, edSaveUntitled and edSearchFailed; a
// std::string* with the file name for edReadError, edWriteError, edCreateError and
// edSaveModify; a std::string* that receives the chosen name for edSaveAs; a
// TFindDialogRec* for edFind, a TReplaceDialogRec* for edReplace; a TPoint* with the
// cursor's screen position for edReplacePrompt. The answer is cmOK, cmYes, cmNo or cmCancel.
#pragma once

#include <cstdint>

#include "tui/geometry.h"

namespace zuv::tui {

constexpr std::uint8_t kSaveAsHistory = 101;

std::uint16_t standardEditorDialog(int dialog, void* info);

// Where the "Replace this occurence?" box goes (desktop coordinates) for a cursor at
// `cursor` (screen coordinates) on a desktop of `deskSize` whose top-left corner is at
// screen position `deskOrigin`: 40 × 7 at the desktop's line 1, centred; moved down near
// the desktop's lower edge when it would cover the cursor.
TRect replacePromptBounds(TPoint cursor, TPoint deskOrigin, TPoint deskSize);

}  // namespace zuv::tui
