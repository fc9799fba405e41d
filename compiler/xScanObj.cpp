// The translation loop and the tokenizer. The loop reads one statement at a time from the
// top source file into Code, rewrites and translates it, and after a clean end writes the
// closing parts of the output. The tokenizer is the only reader of source characters outside
// the raw `asm {` copy.
#include <string>

#include "compiler/translator.h"

namespace zuv {

namespace {

constexpr int kCtrlZ = 26;

// What a byte is to the tokenizer outside strings and comments.
enum ByteClass : unsigned char {
  kWordByte,        // extends the word being built
  kBlankByte,       // " ": ends the word
  kTabByte,         // tab: ends the word and, unlike the blank, is a previous character
  kPunctByte,       // a token of its own
  kTerminatorByte,  // ";", "{", "}": a token of its own that completes the statement
  kMinusByte,       // "-": the leading sign of a word or a token of its own
  kQuoteByte,       // '"': starts a string
  kApostropheByte,  // "'": starts a comment
  kLineFeedByte,    // a line end
  kCrByte,          // a line end when LF follows, else a word byte
  kEndByte,         // Ctrl-Z: the end of the text
};

struct ByteTables {
  ByteClass plain[256];
  bool stopsString[256];   // a byte a run of string text ends before
  bool stopsComment[256];  // a byte a run of comment text ends before
  bool signContext[256];   // a "-" after this previous character is a leading sign
};

constexpr ByteTables makeTables() {
  ByteTables t{};
  for (int c = 0; c < 256; ++c) {
    t.plain[c] = kWordByte;
    t.stopsString[c] = t.stopsComment[c] = t.signContext[c] = false;
  }
  for (const char* p = "(),[]!<>&|=+*/%?~^#"; *p; ++p) {
    t.plain[static_cast<unsigned char>(*p)] = kPunctByte;
  }
  for (const char* p = ";{}"; *p; ++p) t.plain[static_cast<unsigned char>(*p)] = kTerminatorByte;
  t.plain[static_cast<unsigned char>('-')] = kMinusByte;
  t.plain[static_cast<unsigned char>(' ')] = kBlankByte;
  t.plain[static_cast<unsigned char>('\t')] = kTabByte;
  t.plain[static_cast<unsigned char>('"')] = kQuoteByte;
  t.plain[static_cast<unsigned char>('\'')] = kApostropheByte;
  t.plain[static_cast<unsigned char>('\n')] = kLineFeedByte;
  t.plain[static_cast<unsigned char>('\r')] = kCrByte;
  t.plain[kCtrlZ] = kEndByte;
  for (const int c : {int('\n'), int('\r'), kCtrlZ}) t.stopsString[c] = t.stopsComment[c] = true;
  t.stopsString[static_cast<unsigned char>('"')] = true;
  t.stopsComment[static_cast<unsigned char>('\'')] = true;
  for (const char* p = "=<,(+-*/%"; *p; ++p) t.signContext[static_cast<unsigned char>(*p)] = true;
  return t;
}

constexpr ByteTables kBytes = makeTables();

// The byte after the buffered text ends every run the scan takes at once (word, blank,
// string text, comment text): the runs test for the end of the buffer only where they stop.
constexpr unsigned char kStop = static_cast<unsigned char>(platform::TextReader::kStopByte);
static_assert(kBytes.plain[kStop] != kWordByte && kStop != ' ' && kBytes.stopsString[kStop] &&
              kBytes.stopsComment[kStop]);

inline unsigned char byteAt(const char* p) { return static_cast<unsigned char>(*p); }

// Reads one statement of a source file into the token buffer. It scans the reader's buffer
// directly, taking runs of word, blank, string and comment bytes at once, and builds each
// token in place at the end of the buffer. The scan position lives in locals (stores into
// the tokens could otherwise alias it); the reader's position and the file's counters are
// brought up to date at every line end and when the scan stops.
class StatementReader {
 public:
  enum class Stop {
    kComplete,        // a ";", "{" or "}" ended the statement
    kFileEnd,         // the text ended (Ctrl-Z or its physical end)
    kEndAfterString,  // the text ended right after a string's closing quote
  };

  StatementReader(fileobj& f, std::int64_t& totalLines, Progress& progress,
                  std::vector<Item_>& code)
      : f_(f), in_(f._text), totalLines_(totalLines), progress_(progress), code_(code) {}

  // Fills the buffer with the statement's tokens; the flags tell where the text ended. All
  // that it calls is inlined into it, so that the scan state stays in registers.
  __attribute__((flatten)) Stop run(int& inStringFlag, int& inCommentFlag) {
    std::vector<Item_>& code = code_;
    const char* p = in_.bufferedBegin();  // the next unread byte
    const char* end = in_.bufferedEnd();  // the end of the bytes buffered
    bool building = false;                // code.back() is the word being built
    // The last character read other than a blank, a line end and a closing quote.
    unsigned char previous = 0;

    // Reads more of the file; false when nothing more came.
    auto more = [&]() {
      const bool got = readMore(p);
      p = in_.bufferedBegin();
      end = in_.bufferedEnd();
      return got;
    };
    // The byte k places ahead, or -1 at the text's physical end.
    auto peek = [&](size_t k) -> int {
      while (static_cast<size_t>(end - p) <= k) {
        if (!more()) return -1;
      }
      return byteAt(p + k);
    };
    // Takes the line end at p and counts it; false when there is none.
    auto lineEnd = [&](bool display) {
      const int c = peek(0);
      if (c == '\n') {
        p += 1;
      } else if (c == '\r' && peek(1) == '\n') {
        p += 2;
      } else {
        return false;
      }
      countLine(p, display);
      return true;
    };
    // Adds bytes to the word being built (started when there is none); a token keeps at
    // most kMaxToken characters.
    auto append = [&](const char* s, size_t n) {
      if (!building) {
        building = true;
        if (n == 1) {  // made with its character at once
          code.push_back(Item_{std::string(1, *s)});
          return;
        }
        code.emplace_back();
      }
      std::string& token = code.back()._Item;
      const size_t room = kMaxToken - token.size();
      if (n > room) n = room;
      if (n <= 2) {
        for (size_t i = 0; i < n; ++i) token.push_back(s[i]);
      } else {
        token.append(s, n);
      }
    };
    auto pushChar = [&](char c) {
      code.push_back(Item_{std::string(1, c)});
    };
    // After a run of string or comment text that started at s: its last byte other than a
    // blank, if it has one, is the previous character.
    auto lastNonBlank = [&](const char* s) {
      for (const char* q = p; q != s;) {
        if (*--q != ' ') {
          previous = byteAt(q);
          return;
        }
      }
    };
    // Takes the blanks at p, if any; a blank ends the word being built. Tokens and line
    // ends are mostly followed by blanks: taking them right there saves a round of the
    // loop below.
    auto skipBlanks = [&]() {
      if (*p != ' ') return;
      building = false;
      while (*++p == ' ') {
      }
    };
    // Ends the scan; the flags say whether it stopped inside a string or a comment.
    auto stop = [&](Stop why, bool inString, bool inComment) {
      sync(p);
      if (why != Stop::kComplete && building) code.pop_back();  // the word is dropped
      inStringFlag = inString;
      inCommentFlag = inComment;
      return why;
    };

    for (;;) {
      if (p == end && !more()) return stop(Stop::kFileEnd, false, false);
      const unsigned char c = byteAt(p);
      const ByteClass k = kBytes.plain[c];
      if (k == kWordByte) {
        const char* s = p;
        while (kBytes.plain[byteAt(++p)] == kWordByte) {
        }
        append(s, static_cast<size_t>(p - s));
        previous = byteAt(p - 1);
        skipBlanks();
        continue;
      }
      if (k == kBlankByte) {  // a blank is never the previous character
        building = false;
        while (*++p == ' ') {
        }
        continue;
      }
      ++p;
      if (k == kPunctByte) {  // the commonest of the rest, taken before the switch
        building = false;
        pushChar(static_cast<char>(c));
        previous = c;
        skipBlanks();
        continue;
      }
      switch (k) {
        case kTerminatorByte:
          building = false;
          pushChar(static_cast<char>(c));
          return stop(Stop::kComplete, false, false);
        case kTabByte:
          building = false;
          previous = c;
          break;
        case kMinusByte:
          if (kBytes.signContext[previous]) {
            append("-", 1);
          } else {
            building = false;
            pushChar('-');
          }
          previous = c;
          break;
        case kQuoteByte:
          // The word collected so far is not ended: the string's text is appended to it,
          // and the quote token goes before it.
          if (building) {
            code.insert(code.end() - 1, Item_{"\""});
          } else {
            pushChar('"');
          }
          previous = c;
          // The string's text up to its closing quote.
          for (;;) {
            if (p == end && !more()) return stop(Stop::kFileEnd, true, false);
            const unsigned char d = byteAt(p);
            if (!kBytes.stopsString[d]) {
              const char* s = p;
              while (!kBytes.stopsString[byteAt(++p)]) {
              }
              append(s, static_cast<size_t>(p - s));
              lastNonBlank(s);
            } else if (d == '"') {
              ++p;
              // Doubled the quote stays in the text, else the string ends. Line ends right
              // after it are skipped, all of them, and not shown: a string at the end of a
              // line followed by an empty line must not put line-end characters into a token.
              while (lineEnd(false)) {
              }
              const int next = peek(0);
              if (next < 0 || next == kCtrlZ) return stop(Stop::kEndAfterString, true, false);
              if (next != '"') break;
              ++p;
              append("\"\"", 2);
              previous = '"';
            } else if (d == kCtrlZ) {
              return stop(Stop::kFileEnd, true, false);
            } else if (!lineEnd(true)) {
              ++p;  // a lone CR
              append("\r", 1);
              previous = d;
            }
          }
          // The character after the quote is read as any other outside a string; the
          // previous character stays the one before the quote.
          if (!building) code.emplace_back();  // an empty string still has its text token
          building = false;
          pushChar('"');
          break;
        case kApostropheByte:
          previous = c;
          // The comment up to its closing apostrophe: only the previous character and the
          // line ends count.
          for (;;) {
            if (p == end && !more()) return stop(Stop::kFileEnd, false, true);
            const unsigned char d = byteAt(p);
            if (!kBytes.stopsComment[d]) {
              const char* s = p;
              while (!kBytes.stopsComment[byteAt(++p)]) {
              }
              lastNonBlank(s);
            } else if (d == '\'') {
              ++p;
              previous = d;
              break;
            } else if (d == kCtrlZ) {
              return stop(Stop::kFileEnd, false, true);
            } else if (!lineEnd(true)) {
              ++p;  // a lone CR
              previous = d;
            }
          }
          break;
        case kLineFeedByte:
        case kCrByte:
          --p;
          if (!lineEnd(true)) {
            ++p;  // a lone CR
            append("\r", 1);
            previous = c;
          } else {
            skipBlanks();  // the next line's indent
          }
          break;
        case kEndByte:
          --p;
          return stop(Stop::kFileEnd, false, false);
        case kWordByte:
        case kBlankByte:
        case kPunctByte:
          break;  // taken above
      }
    }
  }

 private:
  // Hands the bytes before p to the reader and reads more of the file; false when nothing
  // more came.
  bool readMore(const char* p) {
    sync(p);
    return in_.readMore();
  }
  // Hands the bytes before p to the reader and counts them in the file's offset.
  void sync(const char* p) {
    f_._bufferpoint += p - in_.bufferedBegin();
    in_.consumeTo(p);
  }
  // Counts the line end that ends before p.
  void countLine(const char* p, bool display) {
    sync(p);
    ++f_._line;
    f_._linestart = f_._bufferpoint;
    ++totalLines_;
    if (display) progress_.DisplayLines(f_._line, totalLines_);
  }

  fileobj& f_;
  platform::TextReader& in_;
  std::int64_t& totalLines_;
  Progress& progress_;
  std::vector<Item_>& code_;
};

}  // namespace

void Translator::xTranslate() {
  while (CurrentFile() && CurrentFile()->_isopen && !err.Error) {
    progress.DisplayFile(CurrentFile()->_name);
    Free_mem = progress.largestFreeBlock() / 1024;
    if (Free_mem < 10) SetError(msg::kOutOfMemory, kErrOutOfMemory);
    // The figure rarely changes between statements: its text is made again only when it does.
    if (Free_mem != Free_mem_shown || Free_mem_text.empty()) {
      Free_mem_text = std::to_string(Free_mem) + "Kb";
      Free_mem_shown = Free_mem;
    }
    progress.DisplayFreeMem(Free_mem_text);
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
    prefetchNames();
    CheckAndSetCodeFlags();
    if (Error()) return;
  }
  MainLeader();
  // The check has work only inside an interrupt function that saved registers.
  if (!Error() && isr_saved != 0) isrLocalsCheck();
}

void Translator::xScanCode() {
  flag_str = 0;
  flag_com = 0;
  clearCode();
  fileobj* f = CurrentFile();
  if (!f || !f->_isopen) return;

  StatementReader reader(*f, FileList._TotalLines, progress, Code);
  const StatementReader::Stop stop = reader.run(flag_str, flag_com);
  if (stop == StatementReader::Stop::kComplete) return;
  if (stop == StatementReader::Stop::kEndAfterString) {
    SetError(msg::kUnexpectedEof, kErrUnexpectedEof);
    return;
  }
  if (f->_text.failed()) SetError(msg::kCouldNotRead + quoted(f->_name), kErrSourceRead);
  if (flag_str == 1 || flag_com == 1) SetError(msg::kUnexpectedEof, kErrUnexpectedEof);
  if (Hake_List.getlistcount() > 0 || !in_func.empty())
    SetError(msg::kBraceExpected, kErrBraceExpected);
  if (f->_name == kEditorName) {
    f->_isopen = false;
  } else {
    FileList.CloseCurrentFile();
  }
}

}  // namespace zuv
