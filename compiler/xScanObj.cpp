// The translation loop and the tokenizer. The loop reads one statement at a time from the
// top source file into Code, rewrites and translates it, and after a clean end writes the
// closing parts of the output. The tokenizer is the only reader of source characters outside
// the raw `asm {` copy.
#include <string>

#include "compiler/translator.h"

namespace zuv {

namespace {

constexpr char kBlank = ' ';
constexpr char kTab = '\t';
constexpr char kQuote = '"';
constexpr char kApostrophe = '\'';

// Characters after which a "-" is the leading sign of the word that follows.
bool isSignContext(char prev) {
  switch (prev) {
    case '=': case '<': case ',': case '(': case '+': case '-': case '*': case '/': case '%':
      return true;
    default:
      return false;
  }
}

// The characters that are tokens of their own.
constexpr bool isPunctuation(char c) {
  switch (c) {
    case '{': case '}': case '(': case ')': case ',': case '[': case ']': case '!':
    case '<': case '>': case '&': case '|': case '=': case '+': case '-': case '*':
    case '/': case '%': case '?': case '~': case '^': case '#': case ';':
      return true;
    default:
      return false;
  }
}

// Bytes that, read in a word, only extend it: none of the tokenizer's special characters
// (separators, punctuation, quotes, line ends, Ctrl-Z) and not the end (-1).
constexpr bool isWordByte(int c) {
  return c >= 0 && c != 26 && c != kBlank && c != kTab && c != kQuote && c != kApostrophe &&
         c != '\r' && c != '\n' && !isPunctuation(static_cast<char>(c));
}

void appendLimited(std::string& token, char c) {
  if (token.size() < kMaxToken) token.push_back(c);
}

}  // namespace

void Translator::xTranslate() {
  while (CurrentFile() && CurrentFile()->_isopen && !err.Error) {
    progress.DisplayFile(CurrentFile()->_name);
    Free_mem = progress.largestFreeBlock() / 1024;
    if (Free_mem < 10) SetError(msg::kOutOfMemory, kErrOutOfMemory);
    progress.DisplayFreeMem(std::to_string(Free_mem) + "Kb");
    xScanCode();
    CodeIndex = static_cast<int>(Code.size());
    if (!err.Error) _Translate_();
    if (progress.escPressed()) SetError(msg::kEscPushed, kErrEscPressed);
  }
  if (!err.Error) {
    Data_Float();
    if (main_decl) Write_stack();
    checkvar();
    checkfunc();  // an undefined function fails the compile but the file is still closed
    out.asmwriteend();
  }
  FileList.CloseCurrentFile();
}

void Translator::_Translate_() {
  // While conditional translation skips, only "? else ;" and "? endif ;" matter and the
  // rewriting never changes them: skipped statements are not checked, so code that needs
  // declarations of its own region (debug-only code) does not fail the compile.
  if (if_def != 1) {
    checkexpression();
    if (Error()) return;
    SetCodeFlags();
    if (Error()) return;
  }
  MainLeader();
  if (!Error()) isrLocalsCheck();
}

// Skips the line ends ahead of the reader, counting each one.
void Translator::tokenLineEnds(bool display) {
  fileobj& f = *CurrentFile();
  while (f._text.atLineEnd() && !f._text.atFileEnd()) {
    f.countLineEnd();
    ++FileList._TotalLines;
    if (display) progress.DisplayLines(f._line, FileList._TotalLines);
  }
}

void Translator::endToken(std::string& token) {
  if (!token.empty()) {
    addCode(std::move(token));
    token.clear();
  }
}

void Translator::xScanCode() {
  flag_str = 0;
  flag_com = 0;
  clearCode();
  fileobj* f = CurrentFile();
  if (!f || !f->_isopen) return;

  std::string token;
  char current = kBlank;
  char previous = '\0';
  bool complete = false;

  // The rules for a character outside strings and comments: sign, separators, punctuation
  // and word characters.
  auto plain = [&](char c) {
    if (c == '-' && isSignContext(previous)) {
      appendLimited(token, c);
    } else if (c == kBlank || c == kTab) {
      endToken(token);
    } else if (isPunctuation(c)) {
      endToken(token);
      addCode(std::string(1, c));
      if (c == ';' || c == '{' || c == '}') complete = true;
    } else {
      appendLimited(token, c);
    }
  };

  while (!complete) {
    // Line ends do not separate tokens: words on both sides of one join.
    tokenLineEnds(true);

    if (f->_text.atFileEnd()) {
      if (f->_text.failed()) SetError(msg::kCouldNotRead + quoted(f->_name), kErrSourceRead);
      if (flag_str == 1 || flag_com == 1) SetError(msg::kUnexpectedEof, kErrUnexpectedEof);
      if (Hake_List.getlistcount() > 0 || !in_func.empty())
        SetError(msg::kBraceExpected, kErrBraceExpected);
      // The word being built is dropped.
      if (f->_name == kEditorName) {
        f->_isopen = false;
      } else {
        FileList.CloseCurrentFile();
      }
      return;
    }

    if (current != kBlank) previous = current;
    current = f->_text.read();
    ++f->_bufferpoint;

    if (current == kApostrophe && flag_str == 0) {
      flag_com = 1 - flag_com;
    } else if (flag_com == 1) {
      // inside a comment every other character is ignored
    } else if (current == kQuote && flag_str == 0) {
      // The word collected so far is not ended: the string's text is appended to it.
      addCode("\"");
      flag_str = 1;
    } else if (current == kQuote) {
      // A quote inside a string: doubled it stays in the text, else the string ends.
      // Line ends right after the quote are skipped, all of them: a string at the end of a
      // line followed by an empty line must not put line-end characters into a token.
      tokenLineEnds(false);
      if (f->_text.atFileEnd()) {
        SetError(msg::kUnexpectedEof, kErrUnexpectedEof);
        return;
      }
      const char next = f->_text.read();
      ++f->_bufferpoint;
      if (next == kQuote) {
        appendLimited(token, kQuote);
        appendLimited(token, kQuote);
        continue;
      }
      addCode(std::move(token));
      token.clear();
      addCode("\"");
      flag_str = 0;
      current = next;  // the previous character stays the one before the closing quote
      if (current == kApostrophe) {
        flag_com = 1;  // a comment may follow a string directly
      } else {
        plain(current);
      }
    } else if (flag_str == 1) {
      appendLimited(token, current);
    } else {
      plain(current);
      // The bytes that only extend a word are taken in a row, without the tests above: they
      // would all end in appendLimited (a "-" is left out: it may be a sign or an operator).
      while (!complete && isWordByte(f->_text.peekChar())) {
        if (current != kBlank) previous = current;
        current = f->_text.read();
        ++f->_bufferpoint;
        appendLimited(token, current);
      }
    }
  }
}

}  // namespace zuv
