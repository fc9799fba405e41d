// The two dispatchers. MainLeader tries the statement forms in a fixed order, the first that
// matches handles the statement; what none of its forms takes goes to CodeLeader. A statement
// that nobody translated is error 101.
#include "compiler/translator.h"

namespace zuv {

void Translator::MainLeader() {
  ready = false;
  if (Codeat(0) == "asm") {
    // asm { raw text }   and   asm TOKENS ;
    if (Codeat(1) == "{") {
      asmBlock();
    } else {
      asmTokens();
    }
  } else {
    CodeLeader();
  }
  if (!ready && !err.Error && CodeIndex > 0) SetError(msg::kGeneral, kErrGeneral);
}

void Translator::CodeLeader() {
  // Declarations, definitions, assignments and calls reach their translators from here.
  // PLACEHOLDER until the dispatcher lands: function prototypes and definitions only.
  if (flag_define && flag_func && !flag_equal) Define_Func();
}

// Copies the source text after "{" up to the next "}" into the output unchanged, keeping
// its line structure; the reader's counters advance as the tokenizer's would.
void Translator::asmBlock() {
  fileobj& f = *CurrentFile();
  std::string line;
  for (;;) {
    if (f._text.atFileEnd()) {
      SetError(msg::kUnexpectedEof, kErrUnexpectedEof);
      return;
    }
    if (f._text.atLineEnd()) {
      f.countLineEnd();
      ++FileList._TotalLines;
      asmwriteln(line);
      line.clear();
      continue;
    }
    const char c = f._text.read();
    ++f._bufferpoint;
    if (c == '}') break;
    line.push_back(c);
  }
  asmwriteln(line);
  ready = true;
}

// Writes the tokens after "asm", each after a blank. A string literal arrives as three
// tokens (quote, text, quote) and is written as one unit, so its text stays the same.
void Translator::asmTokens() {
  if (CodeLast(0) != ";") {
    SetError(msg::kInvalidAsm, kErrInvalidAsm);
    return;
  }
  std::string line;
  const int end = CodeIndex - 1;
  for (int i = 1; i < end; ++i) {
    line += ' ';
    if (Codeat(i) == "\"" && i + 2 < end && Codeat(i + 2) == "\"") {
      line += "\"" + Codeat(i + 1) + "\"";
      i += 2;
    } else {
      line += Codeat(i);
    }
  }
  asmwriteln(line);
  ready = true;
}

}  // namespace zuv
