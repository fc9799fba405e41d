// The change-directory dialog: a directory name line with history, the directory tree from
// the root down to the directory shown and its subdirectories, and the buttons OK, Chdir
// and Cancel. Chdir (or a double click) shows another directory; the program's current
// directory changes only when the dialog ends with OK.
#pragma once

#include <string>
#include <vector>

#include "tui/dialog.h"
#include "tui/listviewer.h"

namespace zuv::tui {

class TInputLine;

enum : std::uint16_t { cdNormal = 0x0000, cdNoLoadDir = 0x0001 };

class TDirListBox : public TListViewer {
 public:
  TDirListBox(const TRect& bounds, TScrollBar* vScrollBar);
  std::string getText(int item, int maxLen) override;
  void focusItem(int item) override;
  void selectItem(int item) override;
  // Lists the path from the root to `dir` and the subdirectories of `dir`.
  void newDirectory(const std::string& dir);
  const std::string& pathOf(int item) const { return paths_[item]; }
  int currentItem() const { return currentItem_; }

 private:
  std::vector<std::string> lines_;
  std::vector<std::string> paths_;
  int currentItem_ = 0;
};

class TChDirDialog : public TDialog {
 public:
  TChDirDialog(std::uint16_t options, std::uint8_t histId);
  void handleEvent(TEvent& event) override;
  bool valid(std::uint16_t command) override;
  const std::string& shownDirectory() const { return dir_; }

  TInputLine* dirInput;
  TDirListBox* dirList;

 private:
  void show(const std::string& dir);
  std::string dir_;
};

}  // namespace zuv::tui
