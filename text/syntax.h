// Syntax colouring of ZUV source: which characters of a line belong to a comment (from one
// apostrophe to the next, across lines), a string (double quotes, a doubled quote inside
// stays inside), a reserved word or a number. The view maps the kinds to colours; nothing
// here draws.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "text/editor.h"

namespace zuv::text {

enum class SyntaxKind : unsigned char { Text, Comment, String, Keyword, Number };

// What is open where a line starts: comments and strings run on over line ends.
struct SyntaxState {
  bool inComment = false;
  bool inString = false;
  bool operator==(const SyntaxState&) const = default;
};

// Classifies each character of `line` (without its line end) starting in `start`; `kinds`
// gets one entry per character. Returns the state at the end of the line.
SyntaxState highlightLine(std::string_view line, SyntaxState start, std::vector<SyntaxKind>& kinds);

// The state after `text`, starting in `start`, without classifying.
SyntaxState advanceState(std::string_view text, SyntaxState start);

bool isReservedWord(std::string_view word);
// A decimal, hexadecimal ("0FFh"), binary ("101b") or floating ("2.5E3") literal.
bool isNumberLiteral(std::string_view word);

// The colouring of one editor's lines. It remembers the state at every `checkpointEvery`-th
// line start, so that drawing line N costs a walk from the nearest remembered line rather
// than from the start of the text; a change of the text forgets what lies after it.
class SyntaxHighlighter {
 public:
  explicit SyntaxHighlighter(const Editor& editor, std::size_t checkpointEvery = 256);
  SyntaxHighlighter(const SyntaxHighlighter&) = delete;
  SyntaxHighlighter& operator=(const SyntaxHighlighter&) = delete;

  // Switched off, every character is plain text.
  bool enabled() const { return enabled_; }
  void setEnabled(bool on) { enabled_ = on; }

  // The kind of each character of line `line` (as Editor::lineText gives it).
  std::vector<SyntaxKind> lineKinds(std::size_t line);
  SyntaxState stateAtLine(std::size_t line);
  // The text changed on line `line`: states of later lines are recomputed when asked for.
  void textChanged(std::size_t line);

 private:
  const Editor& editor_;
  std::size_t every_;                     // lines between two checkpoints (at least 1)
  std::vector<SyntaxState> checkpoints_;  // [i]: the state where line i * every_ starts
  bool enabled_ = true;
};

}  // namespace zuv::text
