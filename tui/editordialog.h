// The hook through which editors ask their questions and report their errors: the
// application installs a function that answers each dialog code (with a message box, a
// file dialog, ...). Without one, every question is answered cmCancel.
#pragma once

#include <cstdint>
#include <functional>

namespace zuv::tui {

enum : int {
  edOutOfMemory = 0,
  edReadError = 1,
  edWriteError = 2,
  edCreateError = 3,
  edSaveModify = 4,
  edSaveUntitled = 5,
  edSaveAs = 6,
  edFind = 7,
  edSearchFailed = 8,
  edReplace = 9,
  edReplacePrompt = 10,
};

// `info` depends on the code: the file name for the error and save questions, the record
// that receives a name for edSaveAs, the cursor's screen position for edReplacePrompt.
using TEditorDialog = std::function<std::uint16_t(int dialog, void* info)>;

// The installed hook; calling it with none installed answers cmCancel.
TEditorDialog& editorDialog();
std::uint16_t callEditorDialog(int dialog, void* info);

}  // namespace zuv::tui
