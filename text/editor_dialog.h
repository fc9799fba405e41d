// The questions and messages of the editors. An editor never draws a box itself: it calls
// its EditorDialog hook with one of the codes below and the data that goes with it, and the
// application answers (with a message box, a file dialog or the find and replace dialogs).
#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace zuv::text {

// The dialog codes, numbered as the application's dialog function expects them.
enum EditorDialogCode : int {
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

enum class EditorReply { Ok, Yes, No, Cancel };

struct SearchOptions {
  bool caseSensitive = false;
  bool wholeWords = false;      // a match must not touch a letter, digit or "_" on either side
  bool promptOnReplace = true;  // ask edReplacePrompt before each replacement
  bool replaceAll = false;      // go on to the end of the text instead of stopping after one
  bool operator==(const SearchOptions&) const = default;
};

// What travels with a dialog code; each code uses only its own fields.
struct EditorDialogData {
  // edReadError, edWriteError, edCreateError, edSaveModify: the file concerned.
  // edSaveAs: the proposed name on the way in, the chosen name on the way out.
  std::string fileName;
  // edFind, edReplace: filled with the last search on the way in; on Ok the dialog's
  // choices are taken from here.
  std::string findText;
  std::string replaceText;
  SearchOptions options;
  // edReplacePrompt: where the found text is (0-based line and display column of the
  // cursor), so that the box can be placed clear of it.
  std::size_t cursorLine = 0;
  std::size_t cursorColumn = 0;
  // edWriteError, edCreateError: what the system said, for a log or a longer message.
  std::string reason;
};

using EditorDialog = std::function<EditorReply(EditorDialogCode, EditorDialogData&)>;

// How a message box for a code looks. The texts are kept letter for letter as users of the
// environment know them, misspellings included; "%s" stands for the file name.
enum class BoxKind { Error, Information, Dialog };
enum class BoxButtons { Ok, YesNoCancel, None };

struct EditorDialogText {
  EditorDialogCode code;
  const char* text;  // empty for the codes served by a dialog of their own
  BoxKind kind;
  BoxButtons buttons;
};

// The box for `code`; a number outside the table gives an error box with an empty text.
const EditorDialogText& editorDialogText(EditorDialogCode code);

// The box text with "%s" replaced by `fileName`.
std::string editorDialogMessage(EditorDialogCode code, const std::string& fileName);

// The answer of an editor that has no hook: nothing is saved, nothing closes unasked.
EditorReply defaultEditorDialog(EditorDialogCode code, EditorDialogData& data);

}  // namespace zuv::text
