// The file-open/save dialog: a name line that starts with the wildcard (and has a history),
// the directory's subdirectories and matching files, the Open or OK button and Cancel, and
// an information line with the directory shown. Typing a directory or a wildcard lists it;
// a name whose directory does not exist is refused with a message.
#pragma once

#include <string>
#include <vector>

#include "tui/dialog.h"
#include "tui/listviewer.h"

namespace zuv::tui {

class TInputLine;
class TStaticText;

enum : std::uint16_t {
  fdOKButton = 0x0001,
  fdOpenButton = 0x0002,
  fdReplaceButton = 0x0004,
  fdClearButton = 0x0008,
  fdNoLoadDir = 0x0100,
};

// An absolute path with "." and ".." taken out ("/" stays "/"); a relative one is taken
// relative to `base` (a directory).
std::string normalizePath(const std::string& path, const std::string& base);
// The current directory, ending in "/".
std::string currentDirectory();
// True when the name matches the wildcard ("*" and "?"), letters compared without regard to
// case, as the DOS-style patterns of the environment ("*.Z") expect.
bool matchesWildcard(const std::string& name, const std::string& wildcard);
bool hasWildcard(const std::string& s);

struct DirEntry {
  std::string name;  // a directory's name ends in "/"
  bool isDir = false;
};
// ".." (except at the root), the subdirectories, then the files that match, each group in
// name order; hidden entries are left out. Empty when the directory cannot be read.
std::vector<DirEntry> readDirectory(const std::string& dir, const std::string& wildcard);

class TFileList : public TListViewer {
 public:
  TFileList(const TRect& bounds, TScrollBar* vScrollBar);
  std::string getText(int item, int maxLen) override;
  void focusItem(int item) override;
  void selectItem(int item) override;
  void readDirectory(const std::string& dir, const std::string& wildcard);
  const std::vector<DirEntry>& entries() const { return entries_; }

 private:
  std::vector<DirEntry> entries_;
};

class TFileDialog : public TDialog {
 public:
  TFileDialog(const std::string& wildCard, const std::string& title, const std::string& inputName,
              std::uint16_t options, std::uint8_t histId);
  void handleEvent(TEvent& event) override;
  bool valid(std::uint16_t command) override;
  // The full path chosen (valid after the dialog ended with a command other than cmCancel).
  std::string getFileName() const { return fileName_; }
  const std::string& directory() const { return directory_; }
  const std::string& wildCard() const { return wildCard_; }

  TInputLine* fileName;
  TFileList* fileList;

 private:
  void changeTo(const std::string& dir, const std::string& wildcard);
  std::string directory_;  // ends in "/"
  std::string wildCard_;
  std::string fileName_;
  TStaticText* info_;
};

}  // namespace zuv::tui
