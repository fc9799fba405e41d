#include "text/file_editor.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <new>
#include <system_error>

#include "platform/files.h"

namespace zuv::text {

namespace {

enum class ReadResult { Ok, Missing, Failed, NoMemory };

// Reads the whole file as it is, every byte kept (a Ctrl-Z too: cutting the text there
// would lose what follows it at the next save).
ReadResult readWholeFile(const std::string& path, std::string& out, int& err) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    err = errno;
    return err == ENOENT ? ReadResult::Missing : ReadResult::Failed;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    err = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
    ::close(fd);
    return ReadResult::Failed;
  }
  try {
    out.clear();
    out.reserve(static_cast<std::size_t>(st.st_size));
    char chunk[1 << 16];
    for (;;) {
      const ssize_t n = ::read(fd, chunk, sizeof chunk);
      if (n == 0) break;
      if (n < 0) {
        if (errno == EINTR) continue;
        err = errno;
        ::close(fd);
        return ReadResult::Failed;
      }
      out.append(chunk, static_cast<std::size_t>(n));
    }
  } catch (const std::bad_alloc&) {
    ::close(fd);
    return ReadResult::NoMemory;
  }
  ::close(fd);
  return ReadResult::Ok;
}

// Where a save really writes: through a symbolic link to the file it names, so that the
// link stays a link.
std::string saveTarget(const std::string& path) {
  std::error_code ec;
  if (std::filesystem::is_symlink(path, ec)) {
    const std::filesystem::path target = std::filesystem::weakly_canonical(path, ec);
    if (!ec) return target.string();
  }
  return path;
}

// A save that failed before anything could be written in the directory could not create
// the file; one that failed later failed writing it.
bool directoryWritable(const std::string& path) {
  std::filesystem::path dir = std::filesystem::path(path).parent_path();
  if (dir.empty()) dir = ".";
  return ::access(dir.c_str(), W_OK | X_OK) == 0;
}

}  // namespace

std::string absolutePath(const std::string& path) {
  if (path.empty()) return {};
  std::error_code ec;
  std::filesystem::path abs = std::filesystem::absolute(path, ec);
  if (ec) abs = path;
  return abs.lexically_normal().string();
}

bool FileEditor::load(const std::string& path) {
  fileName_ = absolutePath(path);
  if (fileName_.empty()) return setText({});
  std::string data;
  int err = 0;
  switch (readWholeFile(fileName_, data, err)) {
    case ReadResult::Ok:
      if (setText(data)) return true;
      fileName_.clear();  // setText has reported the shortage
      return false;
    case ReadResult::Missing:
      return setText({});
    case ReadResult::NoMemory:
      outOfMemory();
      break;
    case ReadResult::Failed: {
      EditorDialogData d;
      d.fileName = fileName_;
      d.reason = std::strerror(err);
      ask(edReadError, d);
      break;
    }
  }
  fileName_.clear();
  setText({});
  return false;
}

bool FileEditor::saveTo(const std::string& path) {
  const std::string name = absolutePath(path);
  if (name.empty()) return false;
  std::string data;
  try {
    data.reserve(size());
    data.append(buffer().beforeGap());
    data.append(buffer().afterGap());
  } catch (const std::bad_alloc&) {
    outOfMemory();
    return false;
  }
  const std::string target = saveTarget(name);
  std::string why;
  if (!platform::writeFileAtomically(target, data, &why)) {
    EditorDialogData d;
    d.fileName = name;
    d.reason = why;
    ask(directoryWritable(target) ? edWriteError : edCreateError, d);
    return false;
  }
  fileName_ = name;
  markSaved();
  return true;
}

bool FileEditor::save() {
  if (isUntitled()) return saveAs();
  return saveTo(fileName_);
}

bool FileEditor::saveAs() {
  EditorDialogData d;
  d.fileName = fileName_;
  if (ask(edSaveAs, d) != EditorReply::Ok || d.fileName.empty()) return false;
  return saveTo(d.fileName);
}

bool FileEditor::valid() {
  if (!modified()) return true;
  EditorDialogData d;
  d.fileName = fileName_;
  const EditorReply reply = ask(isUntitled() ? edSaveUntitled : edSaveModify, d);
  switch (reply) {
    case EditorReply::Yes:
      return save();
    case EditorReply::No:
      return true;
    default:
      return false;
  }
}

}  // namespace zuv::text
