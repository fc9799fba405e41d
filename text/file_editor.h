// An editor bound to a file: loading, saving, save as, and the questions asked before a
// modified text is closed. The file keeps the line ends it had; a save replaces the file
// only once the new text is completely on disk, so a failed save leaves the old file as it
// was.
#pragma once

#include <string>

#include "text/editor.h"

namespace zuv::text {

class FileEditor : public Editor {
 public:
  using Editor::Editor;

  // The full path of the file, or empty for an untitled text. The window title shows it.
  const std::string& fileName() const { return fileName_; }
  bool isUntitled() const { return fileName_.empty(); }

  // Opens `path` (made absolute): its text when the file exists, an empty text when it does
  // not yet (a new file). False, after edReadError (or edOutOfMemory) through the hook, when
  // the file exists but cannot be read; the editor is then empty and untitled. An empty path
  // starts an untitled text.
  bool load(const std::string& path);

  // Writes the text to its file; an untitled text goes through saveAs. False when nothing
  // was written (after edCreateError or edWriteError through the hook, or a cancelled
  // save as); the text stays modified then.
  bool save();
  // Asks edSaveAs for a name (proposing the current one) and saves there. The editor takes
  // the new name only when the save succeeded.
  bool saveAs();
  // Writes the text to `path` and makes it the editor's file on success.
  bool saveTo(const std::string& path);

  // Whether the editor may be closed (window closed, program ends): an unmodified text may;
  // a modified one asks edSaveModify (edSaveUntitled when untitled): Yes saves and closes
  // only when the save succeeded, No closes without saving, Cancel keeps it open.
  bool valid();
  bool close() { return valid(); }

 private:
  std::string fileName_;
};

// The absolute, lexically normalised form of `path` (relative to the current directory).
std::string absolutePath(const std::string& path);

}  // namespace zuv::text
