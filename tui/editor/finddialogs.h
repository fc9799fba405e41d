// The find and replace dialogs the editors ask for (edFind, edReplace), and the records they
// fill: the text to look for, the new text and the search options.
#pragma once

#include <string>

#include "text/editor_dialog.h"
#include "tui/dialog.h"

namespace zuv::tui {

class TInputLine;
class TCheckBoxes;

// What edFind passes as info: the last search on the way in, the dialog's choice on cmOK.
struct TFindDialogRec {
  std::string find;
  text::SearchOptions options;
};

// What edReplace passes as info.
struct TReplaceDialogRec {
  std::string find;
  std::string replace;
  text::SearchOptions options;
};

constexpr std::uint8_t kFindHistory = 10;
constexpr std::uint8_t kReplaceHistory = 11;

// "Find": the text to find, case sensitivity, whole words; OK and Cancel.
class TFindDialog : public TDialog {
 public:
  TFindDialog();
  void setData(const TFindDialogRec& rec);
  TFindDialogRec getData() const;

  TInputLine* findLine;
  TCheckBoxes* optionBoxes;
};

// "Replace": the text to find, the new text, case sensitivity, whole words, prompt on
// replace and replace all; OK and Cancel.
class TReplaceDialog : public TDialog {
 public:
  TReplaceDialog();
  void setData(const TReplaceDialogRec& rec);
  TReplaceDialogRec getData() const;

  TInputLine* findLine;
  TInputLine* replaceLine;
  TCheckBoxes* optionBoxes;
};

}  // namespace zuv::tui
