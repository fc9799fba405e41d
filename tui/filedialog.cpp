/*
 * Lets the user walk directories and pick a path. The constructor splits the starting wildcard
 * into a directory and a pattern, and changeTo lists both, updates the info line and resets the
 * name line. The file list broadcasts the entry that is focused or double-clicked, handleEvent
 * copies it into the name line, and valid() interprets that line: a wildcard or directory relists
 * and refuses, and only an acceptable file path is stored in fileName_. Names are made absolute
 * against directory_ first, so that must be set before a name is checked.
 */
#include "tui/filedialog.h"

#include <fnmatch.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <filesystem>

#include "tui/button.h"
#include "tui/history.h"
#include "tui/inputline.h"
#include "tui/msgbox.h"
#include "tui/scrollbar.h"
#include "tui/statictext.h"
#include "tui/utf8.h"

namespace zuv::tui {

namespace fs = std::filesystem;

std::string currentDirectory() {
  std::error_code ec;
  std::string d = fs::current_path(ec).string();
  if (ec || d.empty()) return "/";
  return d.back() == '/' ? d : d + "/";
}

// Works on the text alone, without looking at the disk or resolving symbolic links. Empty parts
// and "." are dropped and ".." removes the part before it, or nothing at the root: "../b.z" with
// base "/src/tools/" gives "/src/b.z". The result has no trailing slash, except for the root
// itself.
std::string normalizePath(const std::string& path, const std::string& base) {
  std::string full = !path.empty() && path[0] == '/' ? path : base + "/" + path;
  std::vector<std::string> parts;
  std::size_t i = 0;
  while (i <= full.size()) {
    std::size_t j = full.find('/', i);
    if (j == std::string::npos) j = full.size();
    std::string part = full.substr(i, j - i);
    if (part == "..") {
      if (!parts.empty()) parts.pop_back();
    } else if (!part.empty() && part != ".") {
      parts.push_back(part);
    }
    i = j + 1;
  }
  std::string out;
  for (const std::string& p : parts) out += "/" + p;
  return out.empty() ? "/" : out;
}

bool hasWildcard(const std::string& s) {
  return s.find_first_of("*?") != std::string::npos;
}

bool matchesWildcard(const std::string& name, const std::string& wildcard) {
  return fnmatch(wildcard.c_str(), name.c_str(), FNM_CASEFOLD) == 0;
}

std::vector<DirEntry> readDirectory(const std::string& dir, const std::string& wildcard) {
  std::vector<DirEntry> dirs, files;
  std::error_code ec;
  fs::directory_iterator it(dir, ec), end;
  if (ec) return {};
  for (; it != end; it.increment(ec)) {
    if (ec) break;
    std::string name = it->path().filename().string();
    if (name.empty() || name[0] == '.') continue;
    std::error_code e2;
    // Directories skip the wildcard, so that the user can still reach them; the slash marks them
    // and lets a pattern be appended.
    if (it->is_directory(e2))
      dirs.push_back({name + "/", true});
    else if (matchesWildcard(name, wildcard))
      files.push_back({name, false});
  }
  auto byName = [](const DirEntry& a, const DirEntry& b) { return a.name < b.name; };
  std::sort(dirs.begin(), dirs.end(), byName);
  std::sort(files.begin(), files.end(), byName);
  std::vector<DirEntry> out;
  if (normalizePath(dir, "/") != "/") out.push_back({"../", true});
  out.insert(out.end(), dirs.begin(), dirs.end());
  out.insert(out.end(), files.begin(), files.end());
  return out;
}

// ---- TFileList ----

TFileList::TFileList(const TRect& bounds, TScrollBar* sb) : TListViewer(bounds, sb) {}

std::string TFileList::getText(int item, int) {
  return item >= 0 && item < static_cast<int>(entries_.size()) ? entries_[item].name : "";
}

void TFileList::focusItem(int item) {
  TListViewer::focusItem(item);
  // The entry is passed by address and stays valid only until the next readDirectory; an empty
  // list has none to pass.
  if (range > 0) message(owner, evBroadcast, cmFileFocused, &entries_[focused]);
}

void TFileList::selectItem(int item) {
  if (item >= 0 && item < range) message(owner, evBroadcast, cmFileDoubleClicked, &entries_[item]);
}

void TFileList::readDirectory(const std::string& dir, const std::string& wildcard) {
  entries_ = zuv::tui::readDirectory(dir, wildcard);
  // Old positions could lie beyond the end of a shorter new list.
  focused = 0;
  topItem = 0;
  setRange(static_cast<int>(entries_.size()));
}

// ---- TFileDialog ----

TFileDialog::TFileDialog(const std::string& wildCard, const std::string& aTitle,
                         const std::string& inputName, std::uint16_t aOptions, std::uint8_t histId)
    : TDialog(TRect(0, 0, 52, 20), aTitle) {
  options |= ofCentered;
  fileName = new TInputLine(TRect(3, 3, 31, 4), PATH_MAX);
  insert(fileName);
  insert(new TLabel(TRect(2, 2, 3 + cstrLen(inputName) + 1, 3), inputName, fileName));
  insert(new THistory(TRect(31, 3, 34, 4), fileName, histId));
  auto* sb = new TScrollBar(TRect(34, 6, 35, 16));
  insert(sb);
  fileList = new TFileList(TRect(3, 6, 34, 16), sb);
  insert(fileList);
  insert(new TLabel(TRect(2, 5, 10, 6), "~F~iles", fileList));

  int y = 3;
  auto button = [&](const char* text, std::uint16_t cmd, std::uint8_t bflags) {
    insert(new TButton(TRect(37, y, 49, y + 2), text, cmd, bflags));
    y += 3;
  };
  // The first button chosen by aOptions becomes the default and resets def, so that no second
  // default follows.
  std::uint8_t def = bfDefault;
  if (aOptions & fdOpenButton) button("~O~pen", cmFileOpen, def), def = bfNormal;
  if (aOptions & fdOKButton) button("O~K~", cmFileOpen, def), def = bfNormal;
  if (aOptions & fdReplaceButton) button("~R~eplace", cmFileReplace, def), def = bfNormal;
  if (aOptions & fdClearButton) button("~C~lear", cmFileClear, def), def = bfNormal;
  button("Cancel", cmCancel, bfNormal);

  info_ = new TStaticText(TRect(2, 17, 50, 18), "");
  insert(info_);

  // The wildcard may carry a directory ("/src/*.z").
  std::string wc = wildCard.empty() ? "*" : wildCard;
  std::string full = normalizePath(wc, currentDirectory());
  std::size_t slash = full.rfind('/');
  std::string dir = full.substr(0, slash + 1);
  std::string pattern = full.substr(slash + 1);
  // A name without wildcard that is a directory means its whole content: "/src" becomes "/src/"
  // with "*".
  if (!hasWildcard(pattern) && fs::is_directory(full)) {
    dir = full + "/";
    pattern.assign(1, '*');
  }
  // Set even when the listing is skipped, since valid() resolves names against directory_.
  directory_ = dir;
  wildCard_ = pattern;
  fileName->setData(wildCard_);
  if (!(aOptions & fdNoLoadDir)) changeTo(directory_, wildCard_);
  fileName->select();
}

void TFileDialog::changeTo(const std::string& dir, const std::string& wildcard) {
  directory_ = dir.empty() || dir.back() != '/' ? dir + "/" : dir;
  wildCard_ = wildcard;
  fileList->readDirectory(directory_, wildCard_);
  info_->text = directory_ + wildCard_;
  info_->drawView();
  fileName->setData(wildCard_);
  fileName->selectAll(true);
}

void TFileDialog::handleEvent(TEvent& event) {
  TDialog::handleEvent(event);
  if (event.what == evCommand) {
    std::uint16_t c = event.message.command;
    if (c == cmFileOpen || c == cmFileReplace || c == cmFileClear) {
      endModal(c);
      clearEvent(event);
    }
  } else if (event.what == evBroadcast) {
    auto* entry = static_cast<DirEntry*>(event.message.infoPtr);
    if (event.message.command == cmFileFocused && entry) {
      // The name line follows the list while the list has the focus.
      if (fileList->state & sfFocused)
        fileName->setData(entry->isDir ? entry->name + wildCard_ : entry->name);
    } else if (event.message.command == cmFileDoubleClicked && entry) {
      fileName->setData(entry->isDir ? entry->name + wildCard_ : entry->name);
      // Posted as the Open button's command, so a double click takes the same path as the button.
      putEvent(TEvent::command(evCommand, cmFileOpen));
    }
  }
}

bool TFileDialog::valid(std::uint16_t command) {
  // These commands choose no file, so the name line is not examined.
  if (command == cmValid || command == cmCancel || command == cmReleasedFocus || command == cmClose)
    return TDialog::valid(command);
  std::string name = fileName->data();
  while (!name.empty() && name.back() == ' ') name.pop_back();
  while (!name.empty() && name.front() == ' ') name.erase(0, 1);
  if (name.empty()) {
    messageBox("Invalid file name.", mfError | mfOKButton);
    return false;
  }
  std::string full = normalizePath(name, directory_);
  // normalizePath strips the trailing slash, so it is noted from the typed name.
  bool endsWithSlash = name.back() == '/';
  std::size_t slash = full.rfind('/');
  std::string dir = full.substr(0, slash + 1);
  std::string last = full.substr(slash + 1);
  if (hasWildcard(last) && !endsWithSlash) {
    if (!fs::is_directory(dir)) {
      messageBox("Invalid drive or directory.", mfError | mfOKButton);
      return false;
    }
    changeTo(dir, last);
    return false;
  }
  // A trailing slash asks for a directory, so "new/" is refused when none exists instead of being
  // taken as a file name.
  if (fs::is_directory(full) || endsWithSlash) {
    if (!fs::is_directory(full)) {
      messageBox("Invalid drive or directory.", mfError | mfOKButton);
      return false;
    }
    changeTo(full, wildCard_);
    return false;
  }
  if (!fs::is_directory(dir)) {
    messageBox("Invalid drive or directory.", mfError | mfOKButton);
    return false;
  }
  // NAME_MAX leaves out the terminating null and PATH_MAX counts it, hence > for one and >= for
  // the other; both count bytes.
  if (last.size() > NAME_MAX || full.size() >= PATH_MAX) {
    messageBox("Invalid file name.", mfError | mfOKButton);
    return false;
  }
  if (!TDialog::valid(command)) return false;
  // Set last, so a refused name leaves the earlier path in place.
  fileName_ = full;
  return true;
}

}  // namespace zuv::tui
