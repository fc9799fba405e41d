/*
 * Colours source text with a small state machine whose state, an open comment or string, carries
 * from line to line. highlightLine classifies one line and advanceState only follows the state;
 * both must treat apostrophes and quotes alike, or a line's colours would depend on where the walk
 * to it began. SyntaxHighlighter finds a line's starting state from the nearest earlier checkpoint
 * and adds checkpoints as it walks. The owner has to report each text change through textChanged
 * before asking for colours again, since stale checkpoints are not detected.
 */
#include "text/syntax.h"

#include <algorithm>
#include <array>

namespace zuv::text {

namespace {

// The reserved words of the language, and the words of conditional translation.
constexpr std::array<std::string_view, 31> kReserved = {
    "asm",    "break", "char",   "_clean", "const",   "continue", "dfloat", "dowhile",
    "_far",   "float", "for",    "if",     "_import", "include",  "int",    "_interrupt",
    "jump",   "label", "lfloat", "link",   "lint",    "_near",    "none",   "point",
    "return", "use",   "while",  "else",   "ifdef",   "ifndef",   "endif"};

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}
bool isHexDigit(char c) {
  return isDigit(c) || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}
// Characters that make up a word for colouring: names, numbers with a point.
bool isWordPart(char c) {
  return isDigit(c) || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == '.';
}

}  // namespace

// Compares the whole word and its case, so "If" is not reserved.
bool isReservedWord(std::string_view word) {
  return std::find(kReserved.begin(), kReserved.end(), word) != kReserved.end();
}

bool isNumberLiteral(std::string_view w) {
  if (w.empty()) return false;
  if (std::all_of(w.begin(), w.end(), isDigit)) return true;
  // The leading digit tells a number from a name: "0FFh" passes, "FFh" does not. The suffix has to
  // be a lower-case h.
  if (w.size() >= 2 && isDigit(w.front()) && w.back() == 'h' &&
      std::all_of(w.begin(), w.end() - 1, isHexDigit))
    return true;
  if (w.size() >= 2 && w.back() == 'b' &&
      std::all_of(w.begin(), w.end() - 1, [](char c) { return c == '0' || c == '1'; }))
    return true;
  // Floating: digits, "E" and "." with at least one "." and a digit, not starting with "E".
  return w.front() != 'E' && w.find('.') != std::string_view::npos &&
         std::any_of(w.begin(), w.end(), isDigit) &&
         std::all_of(w.begin(), w.end(), [](char c) { return isDigit(c) || c == 'E' || c == '.'; });
}

SyntaxState advanceState(std::string_view text, SyntaxState st) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    // An open comment or string is tested first, so a quote inside a comment and an apostrophe
    // inside a string open nothing.
    if (st.inComment) {
      if (c == '\'') st.inComment = false;
    } else if (st.inString) {
      if (c == '"') {
        // A doubled quote is skipped as a pair: in "a""b" the string closes only at the last
        // quote. The pair must lie within one `text`, so callers pass whole lines.
        if (i + 1 < text.size() && text[i + 1] == '"')
          ++i;
        else
          st.inString = false;
      }
    } else if (c == '\'') {
      st.inComment = true;
    } else if (c == '"') {
      st.inString = true;
    }
  }
  return st;
}

SyntaxState highlightLine(std::string_view line, SyntaxState st, std::vector<SyntaxKind>& kinds) {
  kinds.assign(line.size(), SyntaxKind::Text);
  std::size_t i = 0;
  while (i < line.size()) {
    const char c = line[i];
    if (st.inComment) {
      kinds[i] = SyntaxKind::Comment;
      if (c == '\'') st.inComment = false;
      ++i;
    } else if (st.inString) {
      kinds[i] = SyntaxKind::String;
      if (c == '"') {
        if (i + 1 < line.size() && line[i + 1] == '"')
          kinds[++i] = SyntaxKind::String;
        else
          st.inString = false;
      }
      ++i;
    } else if (c == '\'') {
      kinds[i++] = SyntaxKind::Comment;
      st.inComment = true;
    } else if (c == '"') {
      kinds[i++] = SyntaxKind::String;
      st.inString = true;
    } else if (isWordPart(c)) {
      // Takes the longest run before looking it up, so that the "for" in "format" is not coloured
      // as a keyword.
      std::size_t end = i;
      while (end < line.size() && isWordPart(line[end])) ++end;
      const std::string_view word = line.substr(i, end - i);
      const SyntaxKind kind = isReservedWord(word)    ? SyntaxKind::Keyword
                              : isNumberLiteral(word) ? SyntaxKind::Number
                                                      : SyntaxKind::Text;
      std::fill(kinds.begin() + static_cast<std::ptrdiff_t>(i),
                kinds.begin() + static_cast<std::ptrdiff_t>(end), kind);
      i = end;
    } else {
      // Blanks, operators and bytes outside ASCII keep the Text kind assigned at the start.
      ++i;
    }
  }
  return st;
}

SyntaxHighlighter::SyntaxHighlighter(const Editor& editor, std::size_t checkpointEvery)
    : editor_(editor), every_(std::max<std::size_t>(checkpointEvery, 1)) {
  // Checkpoint 0, the start of the text with nothing open, is never dropped, so stateAtLine always
  // has a place to start.
  checkpoints_.push_back(SyntaxState{});
}

void SyntaxHighlighter::textChanged(std::size_t line) {
  // Checkpoint i depends on the text before line i * every_: it stays when the change lies
  // at or after that line.
  checkpoints_.resize(std::min(checkpoints_.size(), line / every_ + 1));
}

SyntaxState SyntaxHighlighter::stateAtLine(std::size_t line) {
  line = std::min(line, editor_.lineCount() - 1);
  std::size_t i = std::min(checkpoints_.size() - 1, line / every_);
  SyntaxState st = checkpoints_[i];
  std::size_t at = i * every_;
  std::size_t offset = editor_.lineStartOffset(at);
  while (at < line) {
    const std::size_t next = editor_.nextLineStart(offset);
    // The piece includes the line end, so a quote that ends one line is never paired with one that
    // begins the next.
    st = advanceState(editor_.buffer().substr(offset, next - offset), st);
    offset = next;
    ++at;
    // Appends only the next checkpoint in sequence, which keeps index i matched to line i * every_
    // without holes.
    if (at % every_ == 0 && at / every_ == checkpoints_.size()) checkpoints_.push_back(st);
  }
  return st;
}

std::vector<SyntaxKind> SyntaxHighlighter::lineKinds(std::size_t line) {
  const std::string text = editor_.lineText(line);
  std::vector<SyntaxKind> kinds;
  // Returns before stateAtLine, so switched-off colouring costs no walk through the text.
  if (!enabled_) {
    kinds.assign(text.size(), SyntaxKind::Text);
    return kinds;
  }
  highlightLine(text, stateAtLine(line), kinds);
  return kinds;
}

}  // namespace zuv::text
