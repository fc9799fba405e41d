// The speed floor for the translator: reads a ZUV source, splits it into the tokens the
// translator's tokenizer makes (the same character classes: punctuation, blanks and tabs,
// apostrophe comments, double-quoted strings with doubled quotes, line ends that join
// words, the leading sign after an operator) and writes the tokens back, one blank between
// tokens and a line end after each statement. It reads and writes in 64 KiB blocks like the
// translator, and does nothing else: no tables, no rewriting, no code.
//
// usage: floor SOURCE [OUT]   (OUT defaults to standard output)
#include <cstdio>
#include <cstring>

namespace {

constexpr size_t kBlock = 1 << 16;
constexpr size_t kMaxToken = 255;  // longer tokens are cut, as in the translator
constexpr int kCtrlZ = 26;

enum Class : unsigned char { kWord, kBlankOrTab, kPunct, kApostrophe, kQuote, kLineFeed, kCr };

struct Classes {
  Class of[256];
  bool signContext[256];
  Classes() {
    for (auto& c : of) c = kWord;
    for (const char* p = "{}(),[]!<>&|=+-*/%?~^#;"; *p; ++p) of[static_cast<unsigned char>(*p)] = kPunct;
    of[' '] = of['\t'] = kBlankOrTab;
    of['\''] = kApostrophe;
    of['"'] = kQuote;
    of['\n'] = kLineFeed;
    of['\r'] = kCr;
    for (auto& s : signContext) s = false;
    for (const char* p = "=<,(+-*/%"; *p; ++p) signContext[static_cast<unsigned char>(*p)] = true;
  }
};
const Classes kClasses;

class Input {
 public:
  explicit Input(std::FILE* f) : f_(f) {}
  // The next byte, or -1 at the end (a Ctrl-Z ends the text too).
  int peek(size_t ahead = 0) {
    while (pos_ + ahead >= len_) {
      if (!fill()) return -1;
    }
    const int c = static_cast<unsigned char>(buf_[pos_ + ahead]);
    return c == kCtrlZ ? -1 : c;
  }
  void skip(size_t n) { pos_ += n; }
  bool failed() const { return failed_; }

 private:
  bool fill() {
    if (eof_) return false;
    std::memmove(buf_, buf_ + pos_, len_ - pos_);
    len_ -= pos_;
    pos_ = 0;
    const size_t got = std::fread(buf_ + len_, 1, kBlock - len_, f_);
    if (got == 0) {
      failed_ = std::ferror(f_) != 0;
      eof_ = true;
      return false;
    }
    len_ += got;
    return true;
  }
  std::FILE* f_;
  char buf_[kBlock];
  size_t pos_ = 0, len_ = 0;
  bool eof_ = false, failed_ = false;
};

class Output {
 public:
  explicit Output(std::FILE* f) : f_(f) {}
  void put(const char* s, size_t n) {
    if (len_ + n > kBlock) flush();
    std::memcpy(buf_ + len_, s, n);
    len_ += n;
  }
  bool flush() {
    if (len_ && std::fwrite(buf_, 1, len_, f_) != len_) failed_ = true;
    len_ = 0;
    return !failed_;
  }
  bool failed() const { return failed_; }

 private:
  std::FILE* f_;
  char buf_[kBlock];
  size_t len_ = 0;
  bool failed_ = false;
};

class Splitter {
 public:
  explicit Splitter(Output& out) : out_(out) {}

  void run(Input& in) {
    for (;;) {
      const int c = in.peek();
      if (c < 0) break;
      const Class k = kClasses.of[c];
      // Line ends (LF or CR LF) are skipped in every mode: they do not end a word.
      if (k == kLineFeed) {
        in.skip(1);
        continue;
      }
      if (k == kCr && in.peek(1) == '\n') {
        in.skip(2);
        continue;
      }
      in.skip(1);
      const unsigned char ch = static_cast<unsigned char>(c);
      if (k == kApostrophe && !inString_) {
        inComment_ = !inComment_;
      } else if (inComment_) {
      } else if (k == kQuote && !inString_) {
        emit("\"", 1);  // the word collected so far goes on into the string's text
        inString_ = true;
      } else if (k == kQuote) {
        if (in.peek() == '"') {
          in.skip(1);
          append('"');
          append('"');
        } else {
          emitToken(true);
          emit("\"", 1);
          inString_ = false;
        }
        continue;  // the closing quote does not become the previous character
      } else if (inString_) {
        append(ch);
      } else {
        plain(ch, k);
      }
      if (ch != ' ') previous_ = ch;
    }
    emitToken(false);  // a word cut off by the end of the file
  }

 private:
  void plain(unsigned char ch, Class k) {
    if (ch == '-' && kClasses.signContext[previous_]) {
      append(ch);
    } else if (k == kBlankOrTab) {
      emitToken(false);
    } else if (k == kPunct) {
      emitToken(false);
      const char p = static_cast<char>(ch);
      emit(&p, 1);
      if (ch == ';' || ch == '{' || ch == '}') endStatement();
    } else {
      append(ch);
    }
  }
  void append(unsigned char ch) {
    if (len_ < kMaxToken) token_[len_++] = static_cast<char>(ch);
  }
  // Writes the token being built; an empty one only where a string closes.
  void emitToken(bool evenEmpty) {
    if (len_ == 0 && !evenEmpty) return;
    emit(token_, len_);
    len_ = 0;
  }
  void emit(const char* s, size_t n) {
    if (!lineStart_) out_.put(" ", 1);
    out_.put(s, n);
    lineStart_ = false;
  }
  void endStatement() {
    out_.put("\r\n", 2);
    lineStart_ = true;
  }

  Output& out_;
  char token_[kMaxToken];
  size_t len_ = 0;
  unsigned char previous_ = 0;
  bool inString_ = false, inComment_ = false, lineStart_ = true;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr, "usage: floor SOURCE [OUT]\n");
    return 2;
  }
  std::FILE* src = std::fopen(argv[1], "rb");
  if (!src) {
    std::fprintf(stderr, "floor: cannot read %s\n", argv[1]);
    return 2;
  }
  std::FILE* dst = argc == 3 ? std::fopen(argv[2], "wb") : stdout;
  if (!dst) {
    std::fprintf(stderr, "floor: cannot write %s\n", argv[2]);
    std::fclose(src);
    return 2;
  }
  static Input in(src);
  static Output out(dst);
  Splitter(out).run(in);
  const bool ok = out.flush() && !in.failed();
  std::fclose(src);
  if (dst != stdout && std::fclose(dst) != 0) return 1;
  if (!ok) std::fprintf(stderr, "floor: read or write failed\n");
  return ok ? 0 : 1;
}
