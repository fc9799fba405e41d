// The stack of open source files: the main text ("EDITOR") at the bottom and every interface
// file a `use` opened above it. Reading always happens in the top file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "compiler/errors.h"
#include "platform/textreader.h"

namespace zuv {

// The name the main source always has on the stack and in messages, whatever host file
// holds its text.
inline constexpr const char* kEditorName = "EDITOR";

struct fileobj {
  std::string _name;               // the path as given when opened ("EDITOR" for the main file)
  platform::TextReader _text;      // the open file, read sequentially
  std::int64_t _line = 1;          // number of the line being read, from 1
  std::int64_t _bufferpoint = 0;   // offset of the next unread character from the file's start
  bool _isopen = false;            // found and being read; cleared when the main file ends
  std::int64_t _linestart = 0;     // offset of the first character of line `_line`
  std::string _host;               // the host path actually opened

  // Skips the line end ahead and advances the counters by what it had.
  void countLineEnd();
};

// The words of one statement picked from raw source bytes, ahead of the tokenizer, so that
// their table entries can be asked for before they are looked up. The rules are the
// tokenizer's roughly: a word is a run of its word bytes (a leading sign, a lone CR and the
// bytes of strings and comments are not taken), ";", "{" and "}" end the statement, a
// Ctrl-Z ends the text. A word wrongly picked or missed only costs a useless prefetch.
struct StatementWords {
  static constexpr size_t kMax = 32;  // words kept; the statement's end is still looked for
  struct Word {
    const char* text;
    size_t size;
  };
  Word words[kMax];
  size_t count = 0;  // words kept, the first ones of the statement
  // Just after the statement's terminator; none when it does not end within the bytes.
  const char* end = nullptr;
};

// Picks the words of the statement that starts at p, reading no byte at or after end.
void pickStatementWords(const char* p, const char* end, StatementWords& out);
// The same one byte at a time, as pickStatementWords does where it cannot take sixteen bytes
// at once (near the end, or without the processor's byte shuffle): for comparison.
void pickStatementWordsBytewise(const char* p, const char* end, StatementWords& out);

// Records the first error of a compile with the position of the file being read.
[[gnu::cold]] void SetError(ErrorState& err, const fileobj* current, const std::string& message,
                            int number);

class File_List {
 public:
  // Interface files open at once, the main file included: a file that uses itself stops here
  // with a clear error instead of exhausting the process's file handles.
  static constexpr size_t kMaxDepth = 64;

  // `editorHost` is the host file that holds the text called "EDITOR".
  File_List(ErrorState& err, std::string editorHost);
  ~File_List() { done(); }
  File_List(const File_List&) = delete;
  File_List& operator=(const File_List&) = delete;

  void InitFileList();
  // Pushes the file (also when it is missing: error 103 is recorded) and makes it current.
  void OpenNewFile(const std::string& path);
  void CloseCurrentFile();
  void Getcurrentfile();
  void done();

  fileobj* CurrentFile = nullptr;  // the top of the stack, or none
  std::int64_t _TotalLines = 1;    // lines read so far in all files of this compile
  size_t depth() const { return _List.size(); }

 private:
  // Opens a file object for the path: missing files are error 103, not open.
  void _opennewfile(fileobj& f, const std::string& path);

  ErrorState& err_;
  std::string editorHost_;
  std::vector<std::unique_ptr<fileobj>> _List;  // the stack; the last element is the top
};

}  // namespace zuv
