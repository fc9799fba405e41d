// The translation loop and the tokenizer. The loop reads one statement at a time from the
// top source file into Code, rewrites and translates it, and after a clean end writes the
// closing parts of the output. The tokenizer is the only reader of source characters outside
// the raw `asm {` copy.
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>

#if defined(__x86_64__)
#include <tmmintrin.h>
#endif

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
  unsigned char kind[256];  // the CodeKind of a punctuation byte's token, or none
  // plain in the low byte and kind in the high one: the scan's loop takes both in one
  // look-up, so that it needs the byte no more for the kind.
  std::uint16_t classAndKind[256];
};

constexpr ByteTables makeTables() {
  ByteTables t{};
  for (int c = 0; c < 256; ++c) {
    t.plain[c] = kWordByte;
    t.stopsString[c] = t.stopsComment[c] = t.signContext[c] = false;
    t.kind[c] = 0;
  }
  auto kind = [&](const char* chars, unsigned k) {
    for (const char* p = chars; *p; ++p) {
      t.kind[static_cast<unsigned char>(*p)] = static_cast<unsigned char>(k);
    }
  };
  kind("=", Translator::kEqualKind);
  kind("()[]", Translator::kBracketKind);
  kind("<>+*/%", Translator::kSpotKind);  // "-" has a class of its own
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
  for (int c = 0; c < 256; ++c) {
    t.classAndKind[c] = static_cast<std::uint16_t>(t.plain[c] | t.kind[c] << 8);
  }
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
static_assert(kBytes.plain[kStop] == kLineFeedByte && kBytes.stopsString[kStop] &&
              kBytes.stopsComment[kStop]);

inline unsigned char byteAt(const char* p) { return static_cast<unsigned char>(*p); }

// The most characters a std::string holds without a heap block in the common libraries.
// It is only the length of a fixed copy: any value gives the same tokens.
constexpr size_t kShortToken = 15;

// A token's text for emplace_back: the new element's string is made from it in place (the
// conversion's result initialises the element), with no temporary string to move from.
struct TokenText {
  const char* s;
  size_t n;
  operator std::string() const { return std::string(s, n); }
};
struct TokenChar {
  char c;
  operator std::string() const { return std::string(1, c); }
};

// Gives the buffer room for more tokens. Out of line: it runs a few times per compile, and
// the scan, which inlines everything it calls, would otherwise carry the growth of the
// buffer at every place that adds a token.
[[gnu::noinline, gnu::cold]] void makeRoom(std::vector<Item_>& code) {
  code.reserve(code.capacity() * 2 + 16);
}

// Adds a token made from one of the above. Where the compiler takes an aggregate's members
// in parentheses, the string is made in its place at the end of the buffer; elsewhere it is
// made in a temporary token and moved there. The room is made first, so that the compiler
// knows the buffer does not grow in the addition itself and leaves that path out.
// It gives the token's text, at the place emplace_back put it: a change made right after
// the addition needs no reading back of the buffer's end.
template <class Text>
inline std::string& addToken(std::vector<Item_>& code, Text text) {
  if (code.size() == code.capacity()) makeRoom(code);
  if (code.size() >= code.capacity()) __builtin_unreachable();
  Item_* const slot = code.data() + code.size();
#if defined(__cpp_aggregate_paren_init)
  code.emplace_back(text);
#else
  code.push_back(Item_{text});
#endif
  return slot->_Item;
}

// Puts a quote token before the last one (the word a string's text is appended to). Out of
// line, for the same reason as makeRoom: strings are rare.
[[gnu::noinline, gnu::cold]] void insertQuoteBeforeLast(std::vector<Item_>& code) {
  code.insert(code.end() - 1, Item_{"\""});
}

// Reads one statement of a source file into the token buffer. It scans the reader's buffer
// directly, taking runs of word, blank, string and comment bytes at once, and builds each
// token in place at the end of the buffer. The scan position lives in locals (stores into
// the tokens could otherwise alias it). The file's line counters follow every line end; its
// offsets, and the reader's position, are brought up to date when the reader reads more and
// when the scan stops (nothing reads them in between).
class StatementReader {
 public:
  enum class Stop {
    kComplete,        // a ";", "{" or "}" ended the statement
    kFileEnd,         // the text ended (Ctrl-Z or its physical end)
    kEndAfterString,  // the text ended right after a string's closing quote
  };

  // `shown`: the display is told of the line ends.
  StatementReader(fileobj& f, std::int64_t& totalLines, Progress& progress, bool shown,
                  std::vector<Item_>& code)
      : f_(f),
        in_(f._text),
        totalLines_(totalLines),
        progress_(progress),
        shown_(shown),
        code_(code) {}

  struct Result {
    Stop stop;
    unsigned kinds;  // of the one-character tokens made (Translator::CodeKind bits)
  };

  // Fills the buffer with the statement's tokens; the flags tell where the text ended. All
  // that it calls is inlined into it, so that the scan state stays in registers.
  __attribute__((flatten)) Result run(int& inStringFlag, int& inCommentFlag) {
    std::vector<Item_>& code = code_;
    const char* p = in_.bufferedBegin();  // the next unread byte
    const char* end = in_.bufferedEnd();  // the end of the bytes buffered
    bool& building = building_;
    unsigned char& previous = previous_;
    const char*& lineStart = lineStart_;
    unsigned seen = 0;  // the kinds of the tokens made

    // Hands the bytes before p to the reader and brings the file's offsets up to date.
    auto sync = [&]() {
      const std::int64_t at = f_._bufferpoint + (p - in_.bufferedBegin());
      f_._bufferpoint = at;
      if (lineStart) {
        f_._linestart = at - (p - lineStart);
        lineStart = nullptr;
      }
      in_.consumeTo(p);
    };
    // Reads more of the file; false when nothing more came.
    auto more = [&]() {
      sync();
      const bool got = in_.readMore();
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
    // Counts the line end that ends at p.
    auto countLine = [&](bool display) {
      ++f_._line;
      ++totalLines_;
      lineStart = p;
      if (display && shown_) progress_.DisplayLines(f_._line, totalLines_);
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
      countLine(display);
      return true;
    };
    // Adds bytes to the word being built (started when there is none); a token keeps at
    // most kMaxToken characters. `inBuffer`: s lies in the reader's buffer.
    auto append = [&](const char* s, size_t n, bool inBuffer = false) {
      if (!building) {
        building = true;
        if (n == 1) {
          addToken(code, TokenChar{*s});
        } else if (n <= kShortToken && inBuffer &&
                   end - s >= static_cast<std::ptrdiff_t>(kShortToken)) {
          // A copy of fixed length, then the length cut: a short token is made without
          // branching on its length.
          addToken(code, TokenText{s, kShortToken}).erase(n);
        } else {
          addToken(code, TokenText{s, n < kMaxToken ? n : kMaxToken});
        }
        return;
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
    auto pushChar = [&](char c) { addToken(code, TokenChar{c}); };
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
    // Takes the indent of a line, eight bytes at a time where the buffer has them; a blank
    // ends the word being built.
    auto skipIndent = [&]() {
      if (*p != ' ') return;
      building = false;
      if constexpr (std::endian::native == std::endian::little) {
        while (end - p >= 8) {
          std::uint64_t w;
          std::memcpy(&w, p, 8);
          w ^= 0x2020202020202020u;  // the blanks become zero bytes
          if (w != 0) {
            p += std::countr_zero(w) / 8;  // the first byte that is no blank
            return;
          }
          p += 8;
        }
      }
      while (*p == ' ') ++p;
    };
    // Ends the scan; the flags say whether it stopped inside a string or a comment.
    auto stop = [&](Stop why, bool inString, bool inComment) {
      sync();
      if (why != Stop::kComplete && building) code.pop_back();  // the word is dropped
      inStringFlag = inString;
      inCommentFlag = inComment;
      return Result{why, seen};
    };

    // A statement mostly starts with the line end after the one before: taken here, the
    // loop's first round goes to the statement's first token.
    if (end - p >= 2 && p[0] == '\r' && p[1] == '\n') {
      p += 2;
      countLine(true);
      skipIndent();
    }
    for (;;) {
      // The byte at the end of the buffer is a line feed to the table: the end is tested
      // for only there.
      const unsigned char c = byteAt(p);
      const unsigned entry = kBytes.classAndKind[c];
      const auto k = static_cast<ByteClass>(entry & 0xFF);
      if (k == kWordByte) {
        const char* s = p;
        ++p;
        // Two bytes a round. The second may be read: the first is a word byte, so it lies
        // before the end of the buffer.
        for (;;) {
          if (kBytes.plain[byteAt(p)] != kWordByte) break;
          if (kBytes.plain[byteAt(p + 1)] != kWordByte) {
            ++p;
            break;
          }
          p += 2;
        }
        previous = byteAt(p - 1);
        append(s, static_cast<size_t>(p - s), true);
        // Tokens are mostly followed by one blank: it is taken right here, without a
        // branch, and ends the word. The rest of a longer run is taken by the switch.
        const bool blank = *p == ' ';
        p += blank;
        building = !blank;
        continue;
      }
      ++p;
      if (k == kPunctByte) {  // the commonest of the rest, taken before the switch
        seen |= entry >> 8;
        building = false;
        pushChar(static_cast<char>(c));
        previous = c;
        p += *p == ' ';  // one blank, as after a word
        continue;
      }
      // The two that come once per statement and line, taken before the switch as well:
      // the terminator, and a CR LF within the buffer.
      if (k == kTerminatorByte) {
        building = false;
        pushChar(static_cast<char>(c));
        return stop(Stop::kComplete, false, false);
      }
      if (k == kCrByte && p != end && *p == '\n') [[likely]] {
        ++p;
        countLine(true);
        skipIndent();
        continue;
      }
      switch (k) {
        case kBlankByte:  // a run not right after a token, or the rest of one
          building = false;
          while (*p == ' ') ++p;
          break;  // a blank is never the previous character
        case kTabByte: [[unlikely]]
          building = false;
          previous = c;
          break;
        case kMinusByte:
          if (kBytes.signContext[previous]) {
            // A leading sign: the token is "-" alone when no word byte follows (a byte
            // after the buffer's end may still be one; the kind is then set all the same).
            if (!building && kBytes.plain[byteAt(p)] != kWordByte) seen |= Translator::kSpotKind;
            append("-", 1);
          } else {
            building = false;
            pushChar('-');
            seen |= Translator::kSpotKind;
          }
          previous = c;
          break;
        case kQuoteByte: [[unlikely]]
          seen |= Translator::kQuoteKind;
          // The word collected so far is not ended: the string's text is appended to it,
          // and the quote token goes before it.
          if (building) {
            insertQuoteBeforeLast(code);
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
              append(s, static_cast<size_t>(p - s), true);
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
          if (!building) addToken(code, TokenText{"", 0});  // an empty string still has its text token
          building = false;
          pushChar('"');
          break;
        case kApostropheByte: [[unlikely]]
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
          if (p - 1 == end) [[unlikely]] {
            --p;
            if (!more()) return stop(Stop::kFileEnd, false, false);
            break;
          }
          countLine(true);
          skipIndent();
          break;
        case kCrByte:
          // CR LF within the buffer is taken above; at the buffer's end the line end is
          // looked for as everywhere else.
          if (p == end) {
            --p;
            if (lineEnd(true)) {
              skipIndent();
              break;
            }
            ++p;
          }
          append("\r", 1);  // a lone CR
          previous = c;
          break;
        case kEndByte: [[unlikely]]
          --p;
          return stop(Stop::kFileEnd, false, false);
        case kWordByte:
        case kPunctByte:
        case kTerminatorByte:
          break;  // taken above
      }
    }
  }

 private:
  fileobj& f_;
  platform::TextReader& in_;
  std::int64_t& totalLines_;
  Progress& progress_;
  const bool shown_;
  std::vector<Item_>& code_;
  // Kept in the object rather than in registers: the loop over the bytes needs those for
  // the scan position.
  bool building_ = false;  // code.back() is the word being built
  // The last character read other than a blank, a line end and a closing quote.
  unsigned char previous_ = 0;
  // Where the line last counted starts, until the file's line start is set from it.
  const char* lineStart_ = nullptr;
};

}  // namespace

// What a byte is to pickStatementWords: a word byte, one it only steps over (blanks,
// punctuation, line ends: they end a word and nothing else), or one that does more (the
// terminators, Ctrl-Z, the quote and the apostrophe).
enum PickClass : unsigned char { kPickWord, kPickPast, kPickOther };
constexpr std::array<PickClass, 256> kPick = [] {
  std::array<PickClass, 256> pick{};
  for (int c = 0; c < 256; ++c) {
    switch (kBytes.plain[c]) {
      case kWordByte: pick[c] = kPickWord; break;
      case kBlankByte: case kTabByte: case kPunctByte: case kMinusByte: case kLineFeedByte:
      case kCrByte:
        pick[c] = kPickPast;
        break;
      default: pick[c] = kPickOther; break;
    }
  }
  return pick;
}();

namespace {

void addWord(StatementWords& out, const char* s, const char* e) {
  if (out.count < StatementWords::kMax) out.words[out.count++] = {s, static_cast<size_t>(e - s)};
}

// Just past the quote or apostrophe `close` that ends the text starting at p; end when it
// does not end before end, none at a Ctrl-Z (the end of the text).
const char* pastText(const char* p, const char* end, char close) {
  while (p < end && *p != close) {
    if (byteAt(p) == kCtrlZ) return nullptr;
    ++p;
  }
  return p < end ? p + 1 : p;
}

#if defined(__x86_64__)
// A set of bytes told by their two halves: c is in the set when lows[c & 15] & highs[c >> 4]
// is not zero. Each bit stands for one value of the high half that bytes of the set have,
// so a set whose bytes have at most eight such values is told exactly.
struct NibbleSet {
  alignas(16) std::array<unsigned char, 16> lows{};
  alignas(16) std::array<unsigned char, 16> highs{};
  bool exact = true;
};
template <class InSet>
constexpr NibbleSet nibbleSet(InSet inSet) {
  NibbleSet s;
  int bit = 0;
  for (int high = 0; high < 16; ++high) {
    bool any = false;
    for (int low = 0; low < 16; ++low) any = any || inSet(high * 16 + low);
    if (!any) continue;
    if (bit == 8) {
      s.exact = false;
      break;
    }
    s.highs[high] = static_cast<unsigned char>(1 << bit);
    for (int low = 0; low < 16; ++low) {
      if (inSet(high * 16 + low)) s.lows[low] |= static_cast<unsigned char>(1 << bit);
    }
    ++bit;
  }
  return s;
}
constexpr NibbleSet kNoWordBytes = nibbleSet([](int c) { return kPick[c] != kPickWord; });
constexpr NibbleSet kOtherBytes = nibbleSet([](int c) { return kPick[c] == kPickOther; });
static_assert(kNoWordBytes.exact && kOtherBytes.exact);

// The bits of the bytes among the 16 halves given that are not in the set, bit k for byte k.
[[gnu::target("ssse3"), gnu::always_inline]] inline unsigned notIn(const NibbleSet& set,
                                                                  __m128i lows, __m128i highs) {
  const auto* lowBits = reinterpret_cast<const __m128i*>(set.lows.data());
  const auto* highBits = reinterpret_cast<const __m128i*>(set.highs.data());
  const __m128i l = _mm_shuffle_epi8(_mm_load_si128(lowBits), lows);
  const __m128i h = _mm_shuffle_epi8(_mm_load_si128(highBits), highs);
  return static_cast<unsigned>(
      _mm_movemask_epi8(_mm_cmpeq_epi8(_mm_and_si128(l, h), _mm_setzero_si128())));
}

// pickStatementWords sixteen bytes at a time while they lie before end: each block's bytes are
// told by two table look-ups per set (a byte instruction each for sixteen bytes), and the
// words are the runs of word bits before the first byte that does more (kPickOther's); a
// word at a block's end is carried on in `word`. Gives where the bytes left start, or none
// when the statement or the text has ended.
[[gnu::target("ssse3")]] const char* pickBlocks(const char* p, const char* end,
                                                StatementWords& out, const char*& word) {
  const __m128i halfMask = _mm_set1_epi8(0x0F);
  while (end - p >= 16) {
    const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const __m128i lows = _mm_and_si128(b, halfMask);
    const __m128i highs = _mm_and_si128(_mm_srli_epi16(b, 4), halfMask);
    const unsigned words = notIn(kNoWordBytes, lows, highs);
    const unsigned others = ~notIn(kOtherBytes, lows, highs) & 0xFFFFu;
    const unsigned first = others ? static_cast<unsigned>(std::countr_zero(others)) : 16;
    unsigned w = words & ((1u << first) - 1);
    if (word) {
      const auto e = static_cast<unsigned>(std::countr_zero(~w));
      if (e == 16) {
        p += 16;
        continue;
      }
      addWord(out, word, p + e);
      word = nullptr;
      w &= ~0u << e;
    }
    while (w) {
      // Adding the lowest bit of a run clears the run and sets the bit just above it.
      const auto s = static_cast<unsigned>(std::countr_zero(w));
      const unsigned past = w + (w & (0u - w));
      const auto e = static_cast<unsigned>(std::countr_zero(past));
      if (e == 16) {  // only without a byte that does more in the block
        word = p + s;
        break;
      }
      addWord(out, p + s, p + e);
      w &= past;
    }
    if (first == 16) {
      p += 16;
      continue;
    }
    p += first;
    const unsigned char c = byteAt(p++);
    if (kBytes.plain[c] == kTerminatorByte) {
      out.end = p;
      return nullptr;
    }
    if (c == kCtrlZ) return nullptr;
    p = pastText(p, end, static_cast<char>(c));
    if (!p) return nullptr;
  }
  return p;
}

// The processor has the byte shuffle pickBlocks needs: asked once, when the program starts.
const bool kCanPickBlocks = [] {
  __builtin_cpu_init();
  return __builtin_cpu_supports("ssse3") != 0;
}();
#endif

}  // namespace

namespace {

// The byte loop: the words from p on, of which the first one began at `word` when that is
// given.
void pickBytes(const char* p, const char* end, StatementWords& out, const char* word) {
  if (word) {
    while (p < end && kPick[byteAt(p)] == kPickWord) ++p;
    addWord(out, word, p);
  }
  for (;;) {
    while (p < end && kPick[byteAt(p)] == kPickPast) ++p;
    if (p >= end) return;
    const unsigned char c = byteAt(p);
    if (kPick[c] == kPickWord) {
      const char* s = p;
      while (++p < end && kPick[byteAt(p)] == kPickWord) {
      }
      addWord(out, s, p);
      continue;
    }
    ++p;
    switch (kBytes.plain[c]) {
      case kTerminatorByte:
        out.end = p;
        return;
      case kQuoteByte:
      case kApostropheByte:
        // The text up to the closing quote or apostrophe is no word; a doubled quote is
        // taken as two strings, which ends them at the same place.
        p = pastText(p, end, static_cast<char>(c));
        if (!p) return;
        break;
      default:
        return;  // Ctrl-Z (kPick sends no other byte here): the end of the text
    }
  }
}

}  // namespace

void pickStatementWords(const char* p, const char* end, StatementWords& out) {
  out.count = 0;
  out.end = nullptr;
  const char* word = nullptr;  // the start of a word that runs up to p, when one does
#if defined(__x86_64__)
  if (kCanPickBlocks) {
    p = pickBlocks(p, end, out, word);
    if (!p) return;
  }
#endif
  pickBytes(p, end, out, word);
}

void pickStatementWordsBytewise(const char* p, const char* end, StatementWords& out) {
  out.count = 0;
  out.end = nullptr;
  pickBytes(p, end, out, nullptr);
}

void Translator::xTranslate() {
  // The quiet display's calls do nothing (and it is never stopped): they are left out.
  const bool shown = progress_shown;
  // The quiet display's figure stays the same for a number of statements it tells: it is
  // read and checked once for them all.
  unsigned sameFigure = 0;
  while (CurrentFile() && CurrentFile()->_isopen && !err.Error) {
    if (!shown) {
      if (sameFigure == 0) {
        const Progress::FreeBlockReading r = progress.readFreeBlock();
        Free_mem = r.bytes / 1024;
        sameFigure = r.calls;
        if (Free_mem < 10) SetError(msg::kOutOfMemory, kErrOutOfMemory);
      }
      --sameFigure;
    } else {
      progress.DisplayFile(CurrentFile()->_name);
      Free_mem = progress.largestFreeBlock() / 1024;
      if (Free_mem < 10) SetError(msg::kOutOfMemory, kErrOutOfMemory);
      // The figure rarely changes between statements: its text is made again only when it
      // does.
      if (Free_mem != Free_mem_shown || Free_mem_text.empty()) {
        Free_mem_text = std::to_string(Free_mem) + "Kb";
        Free_mem_shown = Free_mem;
      }
      progress.DisplayFreeMem(Free_mem_text);
    }
    xScanCode();
    CodeIndex = static_cast<int>(Code.size());
    if (!err.Error) translateStatement();
    if (shown && progress.escPressed()) SetError(msg::kEscPushed, kErrEscPressed);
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

void Translator::_Translate_() { translateStatement(); }

void Translator::translateStatement() {
  // While conditional translation skips, only "? else ;" and "? endif ;" matter and the
  // rewriting never changes them: skipped statements are not checked, so code that needs
  // declarations of its own region (debug-only code) does not fail the compile.
  const unsigned kinds = std::exchange(scannedKinds, kAnyCodeKind);
  if (if_def != 1) {
    prefetchNames();
    CheckAndSetCodeFlags(kinds);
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
  scannedKinds = 0;
  fileobj* f = CurrentFile();
  if (!f || !f->_isopen) return;

  StatementReader reader(*f, FileList._TotalLines, progress, progress_shown, Code);
  const StatementReader::Result result = reader.run(flag_str, flag_com);
  scannedKinds = result.kinds;
  const StatementReader::Stop stop = result.stop;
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
