// The source-file stack and the error recorder that reads its position.
#include "compiler/xScanObj.h"

#include "platform/paths.h"

namespace zuv {

void fileobj::countLineEnd() {
  // The offset moves past the line end first, so the new line starts there: a two-character end at
  // offset 10 gives `_linestart` 12.
  _bufferpoint += _text.skipLineEnd();
  ++_line;
  _linestart = _bufferpoint;
}

void SetError(ErrorState& err, const fileobj* current, const std::string& message, int number) {
  // Later errors leave the first one's message and position intact.
  if (err.Error) return;
  err.Error = true;
  err.ErrorMsg = message;
  err.ErrorCode = number;
  if (current) {
    err.bufferpoint = current->_bufferpoint;
    err.bufferfile = current->_name;
    err.bufferline = current->_line;
    // Counted from 1: offset 12 on a line starting at 10 is column 3.
    err.buffercolumn = current->_bufferpoint - current->_linestart + 1;
  }
}

File_List::File_List(ErrorState& err, std::string editorHost)
    : err_(err), editorHost_(std::move(editorHost)) {
  InitFileList();
}

void File_List::InitFileList() {
  done();
  _TotalLines = 1;
}

void File_List::_opennewfile(fileobj& f, const std::string& path) {
  f._name = path;
  f._line = 1;
  f._bufferpoint = 0;
  f._linestart = 0;
  f._isopen = false;
  f._host = path == kEditorName ? editorHost_ : path;
  if (f._text.open(f._host)) {
    f._isopen = true;
  } else {
    // CurrentFile is still the file below, since OpenNewFile switches only after the push, so the
    // error points there; with an empty stack no position is recorded.
    SetError(err_, CurrentFile, msg::kIncludefile + quoted(path) + msg::kNotFound,
             kErrIncludeNotFound);
  }
}

void File_List::OpenNewFile(const std::string& path) {
  auto f = std::make_unique<fileobj>();
  _opennewfile(*f, path);
  _List.push_back(std::move(f));
  Getcurrentfile();
}

void File_List::CloseCurrentFile() {
  if (_List.empty()) return;
  _List.back()->_text.close();
  _List.pop_back();
  // Getcurrentfile changes nothing on an empty stack, so without this the pointer to the destroyed
  // last file would remain.
  CurrentFile = nullptr;
  Getcurrentfile();
}

void File_List::Getcurrentfile() {
  if (!_List.empty()) CurrentFile = _List.back().get();
}

void File_List::done() {
  _List.clear();
  CurrentFile = nullptr;
}

}  // namespace zuv
