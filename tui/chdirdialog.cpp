/*
 * Lets the user walk the directory tree and changes the process's directory on OK. TDirListBox
 * keeps two parallel vectors, the drawn lines and the full paths, and reports focus moves and
 * selections to its owner by broadcast. The dialog answers by updating the name line or by calling
 * show(), which refills list and name line from dir_. Until valid(cmOK) calls chdir, dir_ is just
 * the directory on display.
 */
#include "tui/chdirdialog.h"

#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <filesystem>

#include "tui/button.h"
#include "tui/filedialog.h"
#include "tui/history.h"
#include "tui/inputline.h"
#include "tui/msgbox.h"
#include "tui/scrollbar.h"
#include "tui/statictext.h"

namespace zuv::tui {

namespace fs = std::filesystem;

TDirListBox::TDirListBox(const TRect& bounds, TScrollBar* sb) : TListViewer(bounds, sb) {}

std::string TDirListBox::getText(int item, int) {
  return item >= 0 && item < static_cast<int>(lines_.size()) ? lines_[item] : "";
}

void TDirListBox::newDirectory(const std::string& dir) {
  lines_.clear();
  paths_.clear();
  std::string d = normalizePath(dir, "/");
  // The path from the root, one level deeper per line.
  std::vector<std::string> parts;
  // Starts at 1 to skip the leading slash: "/usr/lib" yields "usr" and "lib", and "/" yields no
  // parts, leaving the root line alone.
  for (std::size_t i = 1; i < d.size();) {
    std::size_t j = d.find('/', i);
    if (j == std::string::npos) j = d.size();
    parts.push_back(d.substr(i, j - i));
    i = j + 1;
  }
  lines_.push_back("/");
  paths_.push_back("/");
  std::string path;
  for (std::size_t k = 0; k < parts.size(); ++k) {
    path += "/" + parts[k];
    lines_.push_back(std::string(2 * (k + 1) - 1, ' ') + "└─" + parts[k]);
    paths_.push_back(path);
  }
  // The directory shown is the last line so far: index 2 for "/usr/lib", after "/" and "usr".
  currentItem_ = static_cast<int>(lines_.size()) - 1;
  std::string indent(2 * (parts.size() + 1), ' ');
  for (const DirEntry& e : readDirectory(d, "")) {
    // Directory names carry a trailing slash in these entries, hence the "../" test and the cut of
    // one character below.
    if (!e.isDir || e.name == "../") continue;
    std::string name = e.name.substr(0, e.name.size() - 1);
    lines_.push_back(indent + " ├─" + name);
    // The root is dropped from the prefix so that its children become "/bin" and not "//bin".
    paths_.push_back((d == "/" ? "" : d) + "/" + name);
  }
  // True when at least one subdirectory was added after the current line.
  if (lines_.size() > static_cast<std::size_t>(currentItem_ + 1)) {
    // The last subdirectory closes the branch.
    std::string& last = lines_.back();
    auto p = last.rfind("├─");
    if (p != std::string::npos) last.replace(p, std::string("├─").size(), "└─");
  }
  topItem = 0;
  focused = currentItem_;
  setRange(static_cast<int>(lines_.size()));
  focusItem(currentItem_);
}

void TDirListBox::focusItem(int item) {
  TListViewer::focusItem(item);
  // Sends the position the base class settled on, which need not be the one asked for. An empty
  // list reports nothing, since no path would belong to the index.
  if (range > 0) message(owner, evBroadcast, cmFileFocused, this, focused);
}

void TDirListBox::selectItem(int item) {
  if (item >= 0 && item < range) message(owner, evBroadcast, cmChDir, this, item);
}

TChDirDialog::TChDirDialog(std::uint16_t aOptions, std::uint8_t histId)
    : TDialog(TRect(0, 0, 50, 18), "Change Directory") {
  options |= ofCentered;
  // The input line comes before the label and history button that are linked to it, and the scroll
  // bar before the list that takes it.
  dirInput = new TInputLine(TRect(3, 3, 42, 4), PATH_MAX);
  insert(dirInput);
  insert(new TLabel(TRect(2, 2, 19, 3), "Directory ~n~ame", dirInput));
  insert(new THistory(TRect(42, 3, 45, 4), dirInput, histId));
  auto* sb = new TScrollBar(TRect(32, 6, 33, 16));
  insert(sb);
  dirList = new TDirListBox(TRect(3, 6, 32, 16), sb);
  insert(dirList);
  insert(new TLabel(TRect(2, 5, 19, 6), "Directory ~t~ree", dirList));
  insert(new TButton(TRect(35, 6, 47, 8), "O~K~", cmOK, bfDefault));
  insert(new TButton(TRect(35, 9, 47, 11), "~C~hdir", cmChDir, bfNormal));
  insert(new TButton(TRect(35, 12, 47, 14), "Cancel", cmCancel, bfNormal));
  dir_ = normalizePath(currentDirectory(), "/");
  // With cdNoLoadDir the tree stays empty, while the name line is still filled below.
  if (!(aOptions & cdNoLoadDir)) show(dir_);
  dirInput->setData(dir_);
  dirInput->select();
}

void TChDirDialog::show(const std::string& dir) {
  // `dir` may refer to an element of the list's paths_, which newDirectory clears. Storing the
  // normalized path in dir_ first keeps it valid.
  dir_ = normalizePath(dir, "/");
  dirList->newDirectory(dir_);
  dirInput->setData(dir_);
  dirInput->selectAll(true);
}

void TChDirDialog::handleEvent(TEvent& event) {
  TDialog::handleEvent(event);
  if (event.what == evCommand && event.message.command == cmChDir) {
    // Chdir shows the directory of the name line (or the one focused in the tree).
    std::string target = (dirList->state & sfFocused) && dirList->range > 0
                             ? dirList->pathOf(dirList->focused)
                             : normalizePath(dirInput->data(), dir_);
    if (fs::is_directory(target))
      show(target);
    else
      messageBox("Invalid directory", mfError | mfOKButton);
    clearEvent(event);
  } else if (event.what == evBroadcast) {
    if (event.message.command == cmFileFocused && event.message.infoPtr == dirList) {
      // The name line follows the tree while the tree has the focus, so focus moves made by the
      // program leave it alone.
      if (dirList->state & sfFocused) dirInput->setData(dirList->pathOf(event.message.infoLong));
    } else if (event.message.command == cmChDir && event.message.infoPtr == dirList) {
      show(dirList->pathOf(event.message.infoLong));
      clearEvent(event);
    }
  }
}

bool TChDirDialog::valid(std::uint16_t command) {
  if (command != cmOK) return TDialog::valid(command);
  std::string target = normalizePath(dirInput->data(), dir_);
  // A directory can exist and still refuse chdir, for example for lack of permission, so both are
  // tested. Returning false rejects the OK.
  if (!fs::is_directory(target) || ::chdir(target.c_str()) != 0) {
    messageBox("Invalid directory", mfError | mfOKButton);
    return false;
  }
  return TDialog::valid(command);
}

}  // namespace zuv::tui
