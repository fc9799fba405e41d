// The translator: one object per compile holds all of its program-wide state, so two
// compiles never meet. Its construction is the set-up of a translation (`standby`), its
// destruction the release (`donecompiler`). The error state, the settings, the source-file
// stack and the output file belong to the caller (see compile.h) and are referenced here.
//
// The declarations are grouped by the module file that defines them; this header is the
// map of the translator.
#pragma once

#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <deque>
#include <string>
#include <string_view>
#include <initializer_list>
#include <unordered_map>
#include <vector>

#include "compiler/errors.h"
#include "compiler/progress.h"
#include "compiler/symtab.h"
#include "compiler/xBase.h"
#include "compiler/xScanObj.h"
#include "compiler/xStackOb.h"

namespace zuv {

// The directories a compile reads from the configuration; each ends in "/" or is empty.
struct Settings {
  std::string Outdir;  // where the .asm file goes
  std::string Incdir;  // interface files of `use <...>`
  std::string Libdir;  // libraries of `link <...>`
};

// The n bytes at a and at b are the same; n is known at compile time. The compiler makes a
// comparison of 1, 2, 4 or 8 bytes one load and compare, but calls memcmp for the other
// sizes: those up to 16 are compared as two such pieces that overlap.
template <std::size_t n>
inline bool sameBytes(const char* a, const char* b) {
  if constexpr (n == 0) {
    return true;
  } else if constexpr (n == 1 || n == 2 || n == 4 || n == 8) {
    return std::memcmp(a, b, n) == 0;
  } else if constexpr (n == 3) {
    return std::memcmp(a, b, 2) == 0 && a[2] == b[2];
  } else if constexpr (n < 8) {
    return std::memcmp(a, b, 4) == 0 && std::memcmp(a + n - 4, b + n - 4, 4) == 0;
  } else if constexpr (n < 16) {
    return std::memcmp(a, b, 8) == 0 && std::memcmp(a + n - 8, b + n - 8, 8) == 0;
  } else {
    return std::memcmp(a, b, n) == 0;
  }
}

// s is the fixed text lit. The lengths are compared first and the characters inline: far
// cheaper than comparing a std::string with a C string (a library call for every token).
template <std::size_t N>
inline bool textIs(const std::string& s, const char (&lit)[N]) {
  return s.size() == N - 1 && sameBytes<N - 1>(s.data(), lit);
}

// One token of a statement, and one line of a deferred block.
struct Item_ {
  std::string _Item;
};

// Tokens are short strings: characters beyond this many are dropped.
inline constexpr size_t kMaxToken = 255;

class Translator {
 public:
  Translator(const Settings& settings, ErrorState& err, Progress& progress, File_List& files,
             AsmWriter& out, std::string textSeg);
  Translator(const Translator&) = delete;
  Translator& operator=(const Translator&) = delete;

  // ===== xScanObj: translation loop and tokenizer =====================================
  // The loop over the statements and the end sequence of a clean translation.
  void xTranslate();
  // Translates the statement now held in Code.
  void _Translate_();
  // _Translate_, always inline in the translation loop: one call less per statement, which
  // the compiler's own choice no longer saves once the rewriting's short ways are told
  // apart there.
  [[gnu::always_inline]] inline void translateStatement();
  // Empties Code and fills it with the tokens of the next statement of the top file.
  void xScanCode();
  // The kinds (CodeKind bits) of the one-character tokens xScanCode made for the statement
  // in Code, until _Translate_ takes them; all kinds when Code was filled some other way.
  unsigned scannedKinds = kAnyCodeKind;

  const Settings& settings;  // the caller's directories
  ErrorState& err;           // the caller's error state
  Progress& progress;        // the caller's display and Esc poll
  File_List& FileList;       // the caller's source-file stack
  AsmWriter& out;            // the caller's .asm file
  int flag_str = 0;          // 1 while the tokenizer is inside a string literal
  int flag_com = 0;          // 1 while the tokenizer is inside a comment
  std::int64_t Free_mem = 0; // largest free block in KB, measured before each statement
  std::int64_t Free_mem_shown = 0;  // the Free_mem that Free_mem_text was made from
  std::string Free_mem_text;        // the free-memory field's text: Free_mem and "Kb"
  // The display shows something: false for the quiet base display, whose calls are left out.
  const bool progress_shown;

  fileobj* CurrentFile() const { return FileList.CurrentFile; }

  // ===== xBase: output, segments and the error recorder ===============================
  // Cold: a compile records at most one error, so every path that leads to one is laid out
  // apart from the statement code and predicted not taken.
  [[gnu::cold]] void SetError(const std::string& message, int number);
  bool Error() const { return err.Error; }
  void asmwrite(std::string_view s) { out.asmwrite(s); }
  void asmwritef(std::string_view s) { out.asmwritef(s); }
  void asmwritetab(std::string_view s) { out.asmwritetab(s); }
  void asmwriteln(std::string_view s) { out.asmwriteln(s); }
  [[gnu::always_inline]] void asmwriteline(std::string_view a, std::string_view b = {},
                                           std::string_view c = {}, std::string_view d = {},
                                           std::string_view e = {}) {
    out.asmwriteline(a, b, c, d, e);
  }
  [[gnu::always_inline]] void asmwriteparts(std::string_view a, std::string_view b = {},
                                            std::string_view c = {}, std::string_view d = {},
                                            std::string_view e = {}) {
    out.asmwriteparts(a, b, c, d, e);
  }
  void TEXT_();
  void TEXT_end();
  void DATA_();
  void DATA_end();
  void CurSegEnd();
  void AssumeAll();

  std::string seg;        // the segment open in the output: "CODE", "DATA" or empty
  std::string TEXT_seg;   // prefix of the code segment's name

  // ===== xutils: statement token buffer =============================================
  // Token n; "" at or beyond the end, "___" below 0. Inline: asked many times per token.
  const std::string& Codeat(int n) const {
    // One unsigned comparison: a negative n becomes too large.
    if (static_cast<size_t>(n) < Code.size()) return Code[n]._Item;
    return codeOutside(n);
  }
  // What Codeat gives outside the buffer.
  static const std::string& codeOutside(int n);
  // The n-th token from the end (0 = the last); "" beyond the start and for an empty buffer.
  const std::string& CodeLast(int n) const {
    if (static_cast<size_t>(n) < Code.size()) return Code[Code.size() - 1 - n]._Item;
    return codeOutside(0);
  }
  void DelCodeat(int n);
  void replacecodeat(int n, const std::string& text);
  void inscodeat(int n, const std::string& text);
  // Appends a token (the tokenizer and the statements a translator builds itself).
  void addCode(std::string text) { Code.push_back(Item_{std::move(text)}); }
  void clearCode() { Code.clear(); }
  // A new label text, "@@__" + number + ":"; every call consumes a number.
  std::string getnewlabel();
  // Takes the next label number without making its text: for a label that may stay unused.
  std::int64_t reservelabel() { return ++labelnum; }
  // The text getnewlabel gives for the number.
  static std::string labelOf(std::int64_t number);

  std::vector<Item_> Code;     // the tokens of the current statement, in source order
  int CodeIndex = 0;           // the number of tokens in Code
  bool flag_define = false;    // the statement starts with a type name or function keyword
  bool flag_equal = false;     // the statement contains "="
  bool flag_vect = false;      // it contains "[" after its first "="
  bool flag_func = false;      // it contains "("
  std::int64_t labelnum = 0;   // number of the last label made; never wraps

 private:
  // The text of label labelTextNumber_, at the end of labelText_ from labelTextStart_ on,
  // which getnewlabel counts up to the next number. Numbers that leave its last digit
  // without a carry are added to that digit at once; else it is counted up over at most
  // kLabelCountUp numbers, or written anew.
  static constexpr std::int64_t kLabelCountUp = 4;
  char labelText_[32] = {};
  int labelTextStart_ = 0;
  std::int64_t labelTextNumber_ = 0;

 public:

  // ===== xutils: statement rewriting (bracket check, SetCodeFlags) ===================
  // The one-character tokens of a statement that the rewriting looks at, by kind: what the
  // tokenizer tells it as it makes them. The bits of "=" and of the quote are exact; the
  // others may be set for a statement without such a token, never missing for one with it.
  enum CodeKind : unsigned {
    kEqualKind = 1,    // "="
    kBracketKind = 2,  // "(" ")" "[" "]"
    kSpotKind = 4,     // "<" ">" "+" "-" "*" "/" "%"
    kQuoteKind = 8,    // a lone quote: string text may hold any token
    kAnyCodeKind = 15,
  };
  // Bracket balance of the whole statement: errors 132, 133, 134, 135, the first that applies.
  void checkexpression();
  // The rewriting pass: "+" "=" and "-" "=" merged, casts, arithmetic, then the four flags.
  void SetCodeFlags();
  // checkexpression, then SetCodeFlags when it found nothing, in one scan of the statement.
  void CheckAndSetCodeFlags();
  // CheckAndSetCodeFlags for a statement whose one-character tokens are of the given kinds
  // at most. Without a bracket, an operator, an angle bracket or a quote the pass has
  // nothing to check or rewrite: only the flags are set, without the scan. With brackets
  // but none of the others, a scan for brackets alone checks them and sets the flags.
  void CheckAndSetCodeFlags(unsigned kinds) {
    if ((kinds & ~unsigned{kEqualKind}) == 0) {
      setPlainFlags(kinds != 0);
    } else if ((kinds & (kSpotKind | kQuoteKind)) == 0) {
      setBracketFlags();
    } else {
      rewriteStatement(true);
    }
  }
  // Rewrites `< left c right >` around the operator at p into `cT ( left , right )`.
  void rewriteoperation(int p, char c);
  // Rewrites every cast `( type ) operand` into `conv@type ( operand )`.
  void checkconv();
  // Tokens i, i + 1, i + 2 are `( type )` with one of the seven type names: a cast.
  bool castAt(int i) const;
  // The token is one of the seven type names a cast names. Most tokens between brackets are
  // names, which their length or first character rules out inline.
  static bool isCastType(const std::string& t) {
    if (t.size() < 3 || t.size() > 6) return false;
    const char c = t[0];
    if (c != 'c' && c != 'i' && c != 'l' && c != 'f' && c != 'd' && c != 'p') return false;
    return isCastTypeName(t);
  }
  // isCastType for a token its length and first character do not rule out.
  static bool isCastTypeName(const std::string& t);
  // Token n is the text of a string literal (between its two quote tokens): opaque to scans
  // for operators, brackets and separators.
  bool isStringText(int n) const;
  // For every token of Code, whether it is string-literal text (as isStringText).
  std::vector<bool> stringTextMask() const;
  // isStringText for scans that ask token by token: only a token between two quote tokens
  // can be string text, and only for such a token is the mask built (once, into `mask`).
  bool stringTextAt(int n, std::vector<bool>& mask) const {
    if (n <= 0 || n + 1 >= static_cast<int>(Code.size())) return false;
    const std::string& before = Code[n - 1]._Item;
    const std::string& after = Code[n + 1]._Item;
    if (before.size() != 1 || before[0] != '"' || after.size() != 1 || after[0] != '"') {
      return false;
    }
    if (mask.size() != Code.size()) mask = stringTextMask();
    return mask[n];
  }

 private:
  // From `from` towards `step` (+1 or -1), the first `bracket` not paired by a `partner`
  // met on the way; string text is skipped. -1 when there is none.
  int findUnpaired(int from, int step, const std::string& bracket, const std::string& partner,
                   const std::vector<bool>& text) const;
  // rewriteoperation with the string-text mask of the current Code already at hand (entries
  // past the end of Code are ignored).
  void rewriteoperation(int p, char c, const std::vector<bool>& text);
  // Every operation of the statement, leftmost operator first, as repeated rewriteoperation
  // calls would do them, in time linear in the statement: the angle brackets are paired once
  // and the operator names are inserted when the statement is rebuilt at the end. False when
  // a rewrite ended on an error (the pass stops there). The first spotCount entries of
  // rewriteSpots are the positions of every angle bracket and operator outside string text,
  // in order.
  bool rewriteArithmetic(int spotCount);
  // Inserts the names rewriteArithmetic gave the "<" spots among the first spotCount, and
  // `front` when it is not empty, before their tokens: `inserted` names in all.
  void insertOperationNames(int spotCount, int inserted, std::string& front);
  // Token i of the statement as it stands while rewriteArithmetic has named some of the
  // first spotCount spots but not inserted the names yet; for the small i the typing reads.
  const std::string& tokenWithNames(int i, int spotCount) const;
  // rewriteArithmetic for a statement whose only angle brackets and operator are the "<" at
  // `open`, the operator at `op` and the ">" at `close`, in this order: the same tokens, name
  // and error, without the pairing, the names per position and the general rebuild.
  bool rewriteSingleOperation(int open, int op, int close);
  // rewriteArithmetic for a statement, not a loop header, whose only angle brackets and
  // operators are the six spots `<` `<` op `>` op `>` at spot[0] to spot[5]: an operation
  // whose left operand is another. The same tokens, names and error.
  bool rewriteNestedOperation(const int* spot);
  // SetCodeFlags; with checkBrackets, checkexpression first, from the same scan.
  void rewriteStatement(bool checkBrackets);
  // CheckAndSetCodeFlags for a statement without a bracket, an operator, an angle bracket
  // or a quote: the flags as the scan would find them, `equal` telling whether it has "=".
  void setPlainFlags(bool equal);
  // CheckAndSetCodeFlags for a statement without an operator, an angle bracket or a quote:
  // the bracket check and the flags from a scan that looks for nothing else, or the whole
  // pass where that scan finds a cast.
  void setBracketFlags();
  // The bracket check's errors (132 to 135, the first that applies) for a statement whose
  // parentheses and square brackets end at the depths given. Out of line: rarely called.
  [[gnu::cold, gnu::noinline]] void bracketFaults(int parens, int brackets);
  // Every "+" or "-" followed by "=" made "+=" or "-=", in one pass, for a statement
  // without string text.
  void mergeAssignments();
  // The operations of the statement whose spots are the first spotCount entries of
  // rewriteSpots, of the kinds `shape` holds (two bits each, the last spot lowest: 1 "<",
  // 2 ">", 3 an operator): rewriteSingleOperation when they are one `<` op `>`,
  // rewriteNestedOperation when they are `<` `<` op `>` op `>` outside a loop header, else
  // rewriteArithmetic. False when a rewrite ended on an error.
  bool rewriteOperations(int spotCount, unsigned shape);
  // stringTextMask into `mask` (1 for string text), reusing its room.
  void markStringText(std::vector<char>& mask) const;

 public:
  // istype, without asking the type table about a token whose length and first character
  // no type name has together (most first tokens of a statement).
  bool isTypeName(const std::string& token) {
    refreshTypeFilter();
    if (token.empty()) return istype(token);
    return typeWithBit(token, pairIndex(token));
  }
  // The token starts a declaration: a type name, or one of the words that declare functions
  // and imports ("none", "_interrupt", "_near", "_far", "_clean", "_import"). Inline and
  // filtered as isTypeName: asked for every statement.
  bool isDefineStart(const std::string& token) {
    refreshTypeFilter();
    if (token.empty()) return istype(token);
    const size_t index = pairIndex(token);
    if (((definePairs_ >> index) & 1) == 0) return false;
    return typeWithBit(token, index) || isDefineWord(token);
  }

 private:
  // The bit of a token's length and first character in the filters below, and its number;
  // a token equal to a name has the name's bit (the sum may wrap: only equal tokens must
  // meet, and they do).
  static size_t pairIndex(std::string_view token) {
    return (token.size() * 7 + static_cast<unsigned char>(token[0])) % 64;
  }
  static std::uint64_t pairBit(std::string_view token) {
    return std::uint64_t{1} << pairIndex(token);
  }
  static bool isDefineWord(const std::string& token);
  // istype for a token whose bit has the number `index`: a bit no type name has answers no,
  // a bit that only one name has is answered by comparing with it, the others ask the type
  // table.
  bool typeWithBit(const std::string& token, size_t index) {
    if (((typePairs_ >> index) & 1) == 0) return false;
    if (((typeSharedPairs_ >> index) & 1) == 0) {
      const std::string& name = typeBitNames_[index];
      return token.size() == name.size() && sameText(token.data(), name.data(), name.size());
    }
    return istype(token);
  }
  // Two texts of n characters are the same. The lengths of type names are compared inline,
  // in pieces that may overlap (as sameBytes does): a library call costs more than the
  // comparison of the most frequent first token, "int".
  static bool sameText(const char* a, const char* b, size_t n) {
    if (n < 4) return n == 0 || (a[0] == b[0] && a[n / 2] == b[n / 2] && a[n - 1] == b[n - 1]);
    if (n <= 8) {
      return std::memcmp(a, b, 4) == 0 && std::memcmp(a + n - 4, b + n - 4, 4) == 0;
    }
    if (n <= 16) {
      return std::memcmp(a, b, 8) == 0 && std::memcmp(a + n - 8, b + n - 8, 8) == 0;
    }
    return std::memcmp(a, b, n) == 0;
  }
  // Makes the filters again when the type list changed since they were made (it counts
  // every addition and every clearing, so a list emptied and filled again is seen too).
  void refreshTypeFilter() {
    if (TypeList.changes() != typeFilterChanges_) makeTypeFilter();
  }
  // The filters for the types now in TypeList.
  void makeTypeFilter();
  // The bits of the type names, and of them and the declaring words; every bit until the
  // filters are first made, so that an empty list is asked every time.
  std::uint64_t typePairs_ = ~std::uint64_t{0};
  std::uint64_t definePairs_ = ~std::uint64_t{0};
  std::uint64_t typeSharedPairs_ = ~std::uint64_t{0};  // bits of more than one type name
  std::array<std::string, 64> typeBitNames_;          // the name of each bit had by one
  std::uint64_t typeFilterChanges_ = ~std::uint64_t{0};  // TypeList.changes() when made

  // Buffers of the rewriting pass, kept from statement to statement so that it allocates
  // nothing once they have grown; their contents matter only during one SetCodeFlags.
  std::vector<char> rewriteText;          // the string-text mask of Code
  bool rewriteTextClear = true;           // rewriteText holds no mark at all
  std::vector<int> rewritePartner;        // for each spot, the spot of its paired bracket
  std::vector<int> rewriteStack;          // the unclosed, then the open, "<" spots
  std::vector<std::string> rewriteSpotNames;  // the name to insert before each "<" spot
  std::vector<int> rewriteSpots;              // positions of the angle brackets and operators
  int rewriteSpotRoom = 0;                    // rewriteSpots.size(), asked for every statement

 public:

  // ===== xutils: literals and the constant pool =====================================
  // The recognisers are asked about every kind of token; a name, the common case, is turned
  // away inline by its first character (a number starts with a digit or "-", a floating
  // literal also with "."), the rest is decided out of line.
  // A decimal integer literal: digits, optionally after one leading "-" ("-" alone is not;
  // the empty text is). Inline whole: it is asked for every operand of a symbol.
  static bool isdec(std::string_view s) {
    size_t i = !s.empty() && s.front() == '-' ? 1 : 0;
    if (i == 1 && s.size() == 1) return false;
    for (; i < s.size(); ++i) {
      if (s[i] < '0' || s[i] > '9') return false;
    }
    return true;
  }
  // A hexadecimal literal: a leading decimal digit, hex digits, a lower-case "h", 32 bits.
  static bool ishex(std::string_view s);
  // A binary literal: an optional "-", one or more of "0" and "1", a lower-case "b".
  static bool isbin(std::string_view s);
  // isdec, ishex or isbin; a floating literal is not a number in this sense.
  static bool isnum(std::string_view s) {
    return (s.empty() || numberStart(s.front())) && numberText(s);
  }
  // A floating literal: digits, "E", "-", "." only, at least one ".", not starting with "E".
  static bool isfloat(std::string_view s) {
    return !s.empty() && (numberStart(s.front()) || s.front() == '.') && floatText(s);
  }
  // The pool label of a floating literal used with a data directive ("dd", "dq", "dt").
  static std::string ConvFloat(const std::string& text, const std::string& directive);
  // Enters the literal in FloatList under its label, once per label.
  void Definefloat(const std::string& directive, const std::string& text);
  // The same with the label already made by ConvFloat(text, directive).
  void Definefloat(const std::string& directive, const std::string& text,
                   const std::string& label);
  // Definefloat(directive, text), giving the label of the literal's entry: valid until the
  // pool next changes.
  std::string_view pooledFloat(const std::string& directive, const std::string& text);
  // Position in FloatList of the first entry under the label, FloatList.size() if none:
  // the answer of a scan from the front, taken from the pool's index.
  size_t floatEntry(std::string_view label) const { return FloatList.find(label); }
  struct FloatItem_ {
    std::string _name;      // the constant's label in the data segment
    std::string _type;      // its data directive: "dd", "dq", "dt", or "db" for strings
    std::string _operator;  // the literal's text as it stood in the source
  };
  // The constants in insertion order and a hash index of their labels. Every entry goes in
  // through push_back and the pool is emptied only by clear, both of which keep the index
  // whole, so that a lookup never meets an index out of date.
  class FloatPool {
   public:
    void push_back(FloatItem_&& item);
    void clear();
    // Position of the first entry under the label; size() if none.
    size_t find(std::string_view label) const;
    // An entry of the floating literal `text` under `directive` found or entered lately, from
    // a small table by the text; size() if the table holds none. Every entry of the text and
    // directive has the label of both.
    size_t recentLiteral(const std::string& directive, const std::string& text) const {
      const std::uint32_t at = literals_[literalKey(directive, text)];
      if (at < items_.size()) {
        const FloatItem_& item = items_[at];
        if (sameType(item._operator, text) && sameType(item._type, directive)) return at;
      }
      return items_.size();
    }
    // Keeps the entry at `at` as the one of its text and directive in that table.
    void keepLiteral(const std::string& directive, const std::string& text, size_t at) {
      literals_[literalKey(directive, text)] = static_cast<std::uint32_t>(at);
    }
    size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    const FloatItem_& operator[](size_t i) const { return items_[i]; }
    std::vector<FloatItem_>::const_iterator begin() const { return items_.begin(); }
    std::vector<FloatItem_>::const_iterator end() const { return items_.end(); }
    operator const std::vector<FloatItem_>&() const { return items_; }

   private:
    // The slot of the label, which has the hash; nullptr if none.
    const symtab_detail::NumberSlot* slotOf(std::uint64_t h, std::string_view label) const;
    // The entry at `at` has the label.
    bool labelled(size_t at, std::string_view label) const {
      const std::string& name = items_[at]._name;
      return name.size() == label.size() &&
             symtab_detail::sameText(name.data(), label.data(), label.size());
    }
    // The place in recent_ of a label, from its length and two of its characters.
    static size_t recentKey(std::string_view label) {
      return (label.size() * 7 + static_cast<unsigned char>(label.back()) * 3 +
              static_cast<unsigned char>(label[label.size() / 2])) %
             kRecent;
    }
    std::vector<FloatItem_> items_;
    symtab_detail::Slots index_;  // the first position of each label, under the label's textHash
    // The first position plus one of a label found or entered lately, 0 for none, by
    // recentKey: a program uses few literals again and again, and one comparison with the
    // entry there answers most lookups without hashing the label.
    static constexpr size_t kRecent = 16;
    mutable std::array<std::uint32_t, kRecent> recent_{};
    // The place of a literal in literals_, from its length, three of its characters and the
    // directive's last, mixed by one multiplication.
    static size_t literalKey(const std::string& directive, const std::string& text) {
      const size_t n = text.size();
      const char* const t = text.c_str();  // "" reads its terminating NUL
      const std::uint32_t key =
          static_cast<unsigned char>(t[0]) | static_cast<unsigned char>(t[n / 2]) << 8 |
          static_cast<unsigned char>(t[n == 0 ? 0 : n - 1]) << 16 |
          static_cast<std::uint32_t>((n << 2) + static_cast<unsigned char>(
                                                    directive.empty() ? 0 : directive.back()))
              << 24;
      return (key * 0x9E3779B1u) >> (32 - kLiteralBits);
    }
    // An entry position per literalKey, checked against the entry's text and directive (a
    // position from before a clear is then no answer, or a right one).
    static constexpr unsigned kLiteralBits = 5;
    static constexpr size_t kLiterals = size_t{1} << kLiteralBits;
    std::array<std::uint32_t, kLiterals> literals_{};
  };
  // Writes the pool as one data-segment block (also when it is empty).
  void Data_Float();

  FloatPool FloatList;  // floating and string constants, in insertion order

 private:
  static bool numberStart(char c) { return (c >= '0' && c <= '9') || c == '-'; }
  // isnum and isfloat on any text (the inline forms call them past the first test).
  static bool numberText(std::string_view s);
  static bool floatText(std::string_view s);

 public:

  // ===== xutils: symbol tables and queries ==========================================
  // One type: its name and its size in bytes as decimal text.
  struct definetype {
    definetype(std::string name, std::string bytes);
    std::string _name;   // the type's name as written in source
    SharedText _bytes;   // its size in bytes, decimal text
    SharedText _shared;  // the name as a shared text: entries of the type take it at once
  };
  // One named value: variable, parameter, register, label or constant.
  struct definevar {
    // The arguments in the order of the record's constructor: kind, type, name, operand,
    // owning function, size. The shared texts are read, the others taken over.
    definevar(const std::string& decltype_, const std::string& type, std::string name,
              std::string operat, std::string func, const std::string& bytes);
    // The same from texts already shared and pieces copied once into their places.
    definevar(SharedText decltype_, SharedText type, std::string_view name,
              std::string_view operat, std::string_view func, SharedText bytes);
    // The fields a use of a global reads come first (fewer cache lines per lookup).
    std::string _name;      // the name as written in source
    SharedText _type;       // type name; empty for labels and constants
    SharedText _decltype;   // "", "const", "label" (or "_import" for an imported global)
    // For a bare depth, the memory operand getvaroperat gives ("KEYWORD ptr [bp-N]"), made
    // once here (shared: frames repeat their depths); empty for every other entry.
    SharedText _frameOperand;
    std::string _operator;  // the operand text in the output (a bare depth for a local)
    std::string _func;      // owning function; empty at program level
    SharedText _bytes;      // size in bytes as decimal text (not consulted by the queries)
    // True exactly for constants. Worked out rather than kept: without a flag an entry is
    // 128 bytes, two cache lines in the table's aligned blocks instead of three.
    bool used() const { return _decltype == "const"; }
    // Makes _frameOperand when the operand is a bare depth (the constructors' last step).
    void makeFrameOperand();
  };
  static_assert(sizeof(definevar) <= 128, "a variable entry fits in two cache lines");
  // A parameter list held as the address of one stored copy, shared by every function with
  // the same items: most functions of a program have one of a few lists, so an entry makes
  // no list of its own and the list a call reads stays in the caches. The stored copies live
  // as long as the program. Reads as the list itself.
  class SharedItems {
   public:
    SharedItems() : items_(&emptyItems()) {}
    explicit SharedItems(const std::vector<Item_>& items) : items_(&store(items)) {}
    const std::vector<Item_>& items() const { return *items_; }
    operator const std::vector<Item_>&() const { return *items_; }
    size_t size() const { return items_->size(); }
    bool empty() const { return items_->empty(); }
    const Item_& operator[](size_t i) const { return (*items_)[i]; }
    const Item_* data() const { return items_->data(); }
    std::vector<Item_>::const_iterator begin() const { return items_->begin(); }
    std::vector<Item_>::const_iterator end() const { return items_->end(); }

   private:
    static const std::vector<Item_>& store(const std::vector<Item_>& items);
    static const std::vector<Item_>& emptyItems();
    const std::vector<Item_>* items_;
  };
  // One function, declared by a prototype or by the definition of START.
  struct definefunc {
    // name, assembler label, distance, qualifier text, return type, parameter list (read:
    // the entry shares a stored copy of it).
    definefunc(std::string name, std::string operat, int dist, const std::string& decltype_,
               const std::string& ret, const std::vector<Item_>& args);
    // The same with the name copied once into its place and the texts already shared.
    definefunc(std::string_view name, std::string operat, int dist, SharedText decltype_,
               SharedText ret, const std::vector<Item_>& args);
    SharedItems _Args;  // "type name" per parameter; "_none" for an empty list
    std::string _name;         // the function's name as written in source
    std::string _operator;     // its label: "_" + name, or the bare name when _clean
    SharedText _return;        // return type name, or "none"
    // "import", " interrupt", " nopax" in that order, as present
    SharedText _decltype;
    int _dist;                 // 1 = near, 2 = far
    bool _defined;             // the body was translated, or the function is imported
    bool _used = false;        // a call to the function has been generated
  };

  // The seven types, then the register pseudo-variables.
  void Initlists();
  // The 42 comparison functions with their parameters, as Define_Func's prototype path
  // declares them.
  void initconditions();
  // The same through that path, statement by statement (the slower way, for comparison).
  void initconditionsByPrototypes();

  // Some type has the name. Inline: asked about a token of nearly every declaration. With
  // the seven types Initlists enters, the name's length and first character tell the only
  // one it can be, and the name is compared with that one's text.
  bool istype(const std::string& name) const {
    if (TypeList.size() != kFixedTypeCount) return istypeWalk(name);
    switch (name.size()) {
      case 3:
        return fixedTypeIs(1, name, "int");
      case 4:
        return name[0] == 'c' ? fixedTypeIs(0, name, "char") : fixedTypeIs(2, name, "lint");
      case 5:
        return name[0] == 'f' ? fixedTypeIs(3, name, "float") : fixedTypeIs(6, name, "point");
      case 6:
        return name[0] == 'd' ? fixedTypeIs(4, name, "dfloat") : fixedTypeIs(5, name, "lfloat");
      default:
        return false;
    }
  }
  // The type's size text; "" for no type; "1" reads "2" inside a function (stack words).
  // The text lives as long as the type table is not changed.
  const std::string& gettypebyte(const std::string& type) const;
  // The type entry of the name, or none (inline, told as istype tells it); and the size text
  // gettypebyte gives for an entry.
  const definetype* typeEntry(const std::string& name) const {
    if (TypeList.size() != kFixedTypeCount) return typeEntryWalk(name);
    switch (name.size()) {
      case 3:
        return fixedTypeEntry(1, name, "int");
      case 4:
        return name[0] == 'c' ? fixedTypeEntry(0, name, "char") : fixedTypeEntry(2, name, "lint");
      case 5:
        return name[0] == 'f' ? fixedTypeEntry(3, name, "float") : fixedTypeEntry(6, name, "point");
      case 6:
        return name[0] == 'd' ? fixedTypeEntry(4, name, "dfloat")
                              : fixedTypeEntry(5, name, "lfloat");
      default:
        return nullptr;
    }
  }
  const std::string& typebyteOf(const definetype& t) const;
  // The name is a variable: visible, or any entry at program level.
  bool isvar(const std::string& name) const;
  // Type of the visible entry; "int" for a constant; "" when none. The text lives as long
  // as the translator.
  const std::string& getvartype(const std::string& name) const;
  // Operand of the visible entry; a local's depth N becomes "KEYWORD ptr [bp-N]". The text
  // lives as long as the translator.
  const std::string& getvaroperat(const std::string& name) const;
  // Some entry of the name is a constant (scope ignored). Inline, as islabel: most names
  // are told by their first character, without a call.
  bool isdeclasdefine(const std::string& name) const { return VarList.anyConst(name); }
  // The visible entry of the name, the one getvartype and getvaroperat read; nullptr when
  // none. A caller asking several of those questions about one name looks it up once:
  // isvar(name, entry), vartypeOf(entry) and varoperatOf(entry) give what isvar, getvartype
  // and getvaroperat give.
  const definevar* visiblevar(const std::string& name) const {
    return VarList.firstVisible(name, in_func);
  }
  // isvar of the name whose visible entry is `visible`: at program level an entry of any
  // scope counts, so only there a missing visible entry asks again.
  bool isvar(const std::string& name, const definevar* visible) const {
    return visible != nullptr || (in_func.empty() && VarList.anyNamed(name));
  }
  // getvartype's answer from the visible entry (or from none).
  static const std::string& vartypeOf(const definevar* visible) {
    if (!visible) return kNoVarText;
    if (textIs(visible->_decltype, "const")) return kConstVarType;
    return visible->_type;
  }
  // getvaroperat's answer from the visible entry (or from none).
  static const std::string& varoperatOf(const definevar* visible) {
    if (!visible) return noVarText();
    return visible->_frameOperand.empty() ? visible->_operator : visible->_frameOperand.str();
  }
  // Some entry of the name is a label (scope ignored).
  bool islabel(const std::string& name) const { return VarList.anyLabel(name); }
  // Some function has the name or the label, or the name is a built-in operation.
  bool isfunc(const std::string& name, const std::string& label) const;
  // Some function has the name, or the name is a built-in operation.
  bool isfunc_eo(const std::string& name) const;
  // The function of that name has been defined (or is imported).
  bool isfuncdefined(const std::string& name) const;
  // The function's qualifiers contain "import".
  bool isfuncimport(const std::string& name) const;
  // The function's qualifiers contain "interrupt".
  bool isfuncinterrupt(const std::string& name) const;
  // 1 when the function is an interrupt function that keeps AX (returns in AX/EAX), else 0.
  int getisr_push_ax(const std::string& name) const;
  // "near" for a near function, "far" otherwise (also for an unknown name).
  std::string isfunc_near_or_far(const std::string& name) const;
  // The function's assembler label; "" when unknown.
  std::string getfuncoperat(const std::string& name) const;
  // The function's own parameter list (not a copy); nullptr when unknown.
  const std::vector<Item_>* getfuncargs(const std::string& name) const;
  // The queries above on the function's entry (FuncList.firstNamed; nullptr for an unknown
  // name) found once, for a caller asking several of them about one function.
  static bool isfuncdefined(const definefunc* f) { return f && f->_defined; }
  static bool isfuncimport(const definefunc* f) {
    return f && qualifiersHold(f->_decltype, "import");
  }
  static bool isfuncinterrupt(const definefunc* f) {
    return f && qualifiersHold(f->_decltype, "interrupt");
  }
  static int getisr_push_ax(const definefunc* f) {
    return f && qualifiersHold(f->_decltype, "interrupt nopax") ? 1 : 0;
  }
  // The qualifier text holds the part (not empty). A text shorter than the part cannot: most
  // qualifier texts are "" or " nopax". The others are a few characters longer than the part
  // at most, so its places are tried in a loop of their own rather than by a library search.
  static bool qualifiersHold(const std::string& text, std::string_view part) {
    if (text.size() < part.size()) return false;
    const char* const t = text.data();
    for (size_t at = 0, last = text.size() - part.size(); at <= last; ++at) {
      if (t[at] == part[0] && std::memcmp(t + at, part.data(), part.size()) == 0) return true;
    }
    return false;
  }
  static std::string_view isfunc_near_or_far(const definefunc* f) {
    return f && f->_dist == 1 ? "near" : "far";
  }
  static std::string_view getfuncoperat(const definefunc* f) {
    return f ? std::string_view(f->_operator) : std::string_view();
  }
  static const std::vector<Item_>* getfuncargs(const definefunc* f) {
    return f ? &f->_Args.items() : nullptr;
  }
  // The type a name yields: variable type, return type, built-in type, or "# #". The text
  // lives as long as the translator.
  const std::string& getfuncreturn(const std::string& name) const;
  // 2 for an arithmetic built-in; else the number of parameter items ("_none" counts 1).
  int getfuncnumofargs(const std::string& name) const;
  // "0" for a conversion; else the sum of the parameters' gettypebyte, as decimal text.
  std::string getfuncargbytes(const std::string& name) const;
  // getfuncargbytes as a number.
  long funcargbytes(const std::string& name) const;
  // Marks every function of the name defined. Inline, as setfuncused: the name was mostly
  // just looked up, and its kept answer gives its first entry at once.
  void setfuncdefined(const std::string& name) {
    FuncList.forEachNamed(name, [](definefunc& f) { f._defined = true; });
  }
  // Marks every function of the name used (called).
  void setfuncused(const std::string& name) {
    FuncList.forEachNamed(name, [](definefunc& f) { f._used = true; });
  }
  // The name may be declared as a "var" or a "func" (kind).
  bool isnameallowed(const std::string& name, const std::string& kind) const;
  // The token is one of the twenty punctuation tokens.
  static bool issymbol(const std::string& token);
  // Appends a copy of every item of source to dest.
  static void copycollection(const std::vector<Item_>& source, std::vector<Item_>& dest);
  // Same number of items and the same texts position by position.
  static bool comparecollection(const std::vector<Item_>& a, const std::vector<Item_>& b);
  // The type an arithmetic or conversion name yields ("+xi" -> "lint"); "" for other names.
  static const std::string& builtintype(const std::string& name);
  // The name is one of the 22 arithmetic operation names.
  static bool isarithmetic(const std::string& name);
  // The size keyword of a memory operand of the type: word, dword, qword or tbyte (a char
  // takes a word on the stack).
  static std::string sizekeyword(const std::string& type);
  // The empty text the variable queries give for a name without a visible entry.
  static const std::string& noVarText() { return kNoVarText; }
  // The texts of vartypeOf and noVarText that no entry holds: "" and the constants' "int".
  static const std::string kNoVarText;
  static const std::string kConstVarType;
  // Asks for the table slots and entries the names of the statements ahead will be looked
  // up in, so that with large tables those reads are done before the lookups come: the
  // slots two statements ahead, the entries (from the slots asked for a statement ago) one
  // statement ahead. Reads the source bytes the reader has buffered beyond the statement,
  // without changing the reader; changes nothing but namesAhead. Tables of a few megabytes
  // stay in the shared cache: asking for them ahead would only cost instructions (no gain
  // was measured at 15000 entries), so with smaller ones it does nothing, told inline.
  void prefetchNames() {
    if (VarList.size() + FuncList.size() >= kLargeNameTables) prefetchLargeTableNames();
  }
  static constexpr size_t kLargeNameTables = 32768;
  void prefetchLargeTableNames();
  // Asks for the slots and then the entries of the names of the statement in Code.
  void prefetchCodeNames() const;

 private:
  static constexpr size_t kFixedTypeCount = 7;  // the types of Initlists
  // istype for a name that is the text of the at-th of the seven types when the table holds
  // it there, and for any other by a walk of the table.
  template <size_t N>
  bool fixedTypeIs(size_t at, const std::string& name, const char (&text)[N]) const {
    return textIs(name, text) && (textIs(TypeList[at]._name, text) || istypeWalk(name));
  }
  // istype by a walk of the table, for a table that is not the seven types.
  bool istypeWalk(const std::string& name) const;
  // The same for typeEntry.
  template <size_t N>
  const definetype* fixedTypeEntry(size_t at, const std::string& name,
                                   const char (&text)[N]) const {
    if (!textIs(name, text)) return nullptr;
    return textIs(TypeList[at]._name, text) ? &TypeList[at] : typeEntryWalk(name);
  }
  const definetype* typeEntryWalk(const std::string& name) const;

 public:

  // The types in insertion order, with the number of changes made to the list: what was
  // made from the list is still right while that number is the one it was made at (an
  // entry's address cannot tell: a list emptied and filled again may reuse it). Entries are
  // read only; the list changes by emplace_back and clear.
  class TypeTable {
   public:
    using const_iterator = std::vector<definetype>::const_iterator;
    template <class... Args>
    const definetype& emplace_back(Args&&... args) {
      ++changes_;
      return types_.emplace_back(std::forward<Args>(args)...);
    }
    void clear() {
      ++changes_;
      types_.clear();
    }
    size_t size() const { return types_.size(); }
    bool empty() const { return types_.empty(); }
    const definetype& operator[](size_t i) const { return types_[i]; }
    const definetype& back() const { return types_.back(); }
    const_iterator begin() const { return types_.begin(); }
    const_iterator end() const { return types_.end(); }
    const std::vector<definetype>& entries() const { return types_; }
    // The number of changes so far; it never repeats for one list.
    std::uint64_t changes() const { return changes_; }

   private:
    std::vector<definetype> types_;
    std::uint64_t changes_ = 0;
  };

  TypeTable TypeList;  // the seven types
  VarTable<definevar> VarList;    // registers, globals, locals, parameters, labels, constants
  FuncTable<definefunc> FuncList; // prototypes, START and the comparison functions
  // What prefetchNames keeps from one statement to the next: the hashes of the names of a
  // statement ahead, whose slots it asked for, and where that statement lies in its file.
  struct NamesAhead {
    const fileobj* file = nullptr;  // none: nothing is kept
    std::int64_t at = 0;            // the statement's first byte, as an offset in the file
    std::int64_t size = 0;          // its bytes, the terminator included
    size_t count = 0;               // hashes kept
    std::array<std::uint64_t, StatementWords::kMax> hashes{};
    // The pairs of shared parameter names with the kept statement's function whose slots
    // were asked for with its names' slots: their entries are asked for with the names'.
    size_t pairCount = 0;
    std::array<std::uint64_t, StatementWords::kMax> pairs{};
    // The function the statements picked belong to, as the last header picked tells it
    // ("TYPE NAME ( ..."): the textHash of its name; none before the first header.
    bool inFunc = false;
    std::uint64_t funcHash = 0;
    bool header = false;  // the kept statement is such a header
    // Names of headers seen with entries in several functions (a parameter name most
    // prototypes share): their hashes (without the table marks) and the numbers their pairs have.
    static constexpr size_t kShared = 4;
    std::array<std::uint64_t, kShared> sharedHashes{};
    std::array<std::uint32_t, kShared> sharedIds{};
    size_t sharedCount = 0;
    size_t sharedNext = 0;  // the one replaced next when all are taken
  };
  NamesAhead namesAhead;

  // ===== xutils: expression typing ==================================================
  // The type code of `< left op right >` from its operand tokens: "i", "xi", "f", "xf",
  // "xxf", or "_" after an error (104, 120, 123).
  std::string get_the_type(int left, int right);
  // The type code of a comparison's operands: also "c" and "p"; "_" after an error.
  std::string xget_the_type(int left, int right);
  // get_the_type on operand tokens given by text; `first`, `second` and `third` stand for
  // tokens 0, 2 and 3 of the statement (a `for` header's loop variable reads as its type).
  std::string typeArithmeticTokens(const std::string& left, const std::string& right,
                                   const std::string& first, const std::string& second,
                                   const std::string& third);
  // The token is one of the seven conversion names.
  static bool isconv(const std::string& token);

 private:
  // The operand class of a token for arithmetic ("int_num", "float_num", "?", a type name)
  // as its index in the typing's class list: -2 for "_" (after an error), -1 for a class
  // no combination names. `first`, `second`, `third` are tokens 0, 2 and 3.
  // Inline into arithmeticCode, its one caller, for both operands.
  [[gnu::always_inline]] inline int arithmeticClass(const std::string& token,
                                                    const std::string& first,
                                                    const std::string& second,
                                                    const std::string& third);
  // The type code of two class indices (comparisons also pair characters and pointers), or
  // "_" after recording the mismatch.
  std::string_view combinedCode(int l, int r, bool comparison);
  // typeArithmeticTokens giving the code as a view of a fixed text.
  std::string_view arithmeticCode(const std::string& left, const std::string& right,
                                  const std::string& first, const std::string& second,
                                  const std::string& third);
  // The class index of token n for a comparison, which also knows one-character strings
  // ("char") and pointer constants ("point"). Inline into comparisonCode, its one caller,
  // for both operands: a variable is classified there, the other tokens out of line.
  [[gnu::always_inline]] inline int comparisonClass(int n);
  // comparisonClass for any token but a name with a visible entry; `name` tells that the
  // token is a name the caller found no entry for.
  [[gnu::noinline]] int otherComparisonClass(int n, bool name);
  // The class of a name without a visible entry for a comparison; error 120 when it has none.
  int otherNameClass(const std::string& token);
  // `name.type`, function or operation, "<" for a token without a visible entry (the caller
  // found none): true and the class index when one applies.
  [[gnu::noinline]] bool classifyOther(const std::string& token, int& cls);
  // arithmeticClass for a token that is no literal and has no visible entry.
  [[gnu::noinline]] int otherArithmeticClass(const std::string& token, const std::string& first,
                                             const std::string& second,
                                             const std::string& third);
  // xget_the_type giving the code as a view of a fixed text.
  std::string_view comparisonCode(int left, int right);

 public:

  // ===== xequals: the dispatchers ===================================================
  // The top-level dispatcher: directives, block ends, control statements, and the rest
  // through CodeLeader.
  void MainLeader();
  // The in-function dispatcher: increments, declarations, definitions, assignments, calls.
  void CodeLeader();

  bool ready = false;          // the current statement has been translated
  std::string in_func;         // the function whose body is being translated, or empty
  int if_def = 0;              // 1 while conditional translation skips statements
  std::string stack_seg = "4096";  // the stack segment's size text
  bool main_decl = false;      // START has been defined
  std::int64_t sp = 0;         // bytes between BP and SP at the code being written

 private:
  // One statement form of MainLeader: true when the form took the statement (translated
  // it, or recorded its error); false lets the next form try.
  using MainForm = bool (Translator::*)();
  // The first token a form needs before it can take a statement; kAny for the forms that may
  // take any statement.
  enum class Leader : std::uint8_t {
    kAny, kQuestion, kConst, kUse, kInclude, kLink, kBang, kAsm, kBlockEnd, kIf, kOpen,
    kLoop, kReturn, kJump, kLabel, kBreak, kContinue, kCount
  };
  struct MainFormEntry {
    MainForm form;
    Leader leader;
  };
  // The forms in the order MainLeader tries them.
  static const MainFormEntry kMainForms[];
  // The forms of leader kAny in kMainForms are conditionalSkip, then otherStatement, and no
  // other: MainLeader calls those two directly.
  static constexpr bool anyFormsAreSkipThenOther();
  // Only forms of leader kQuestion come before conditionalSkip in kMainForms: for every
  // other leader MainLeader asks conditionalSkip first, and formsFor leaves it out.
  static constexpr bool skipComesFirstButForQuestions();
  // The leader a first token is: the one whose forms need it, kAny for every other token.
  // Inline in MainLeader, its one caller (asked once per statement).
  static inline Leader leaderOf(const std::string& first);
  // The indices into kMainForms of the forms a statement of that leader can meet, in their
  // order, ended by -1; conditionalSkip only for kQuestion.
  static const std::int8_t* formsFor(Leader leader);
  bool conditionalElse();     // ? else ;
  bool conditionalEndif();    // ? endif ;
  bool conditionalSkip();     // any statement while if_def is 1
  bool constFlag();           // const NAME ;
  bool constValue();          // const NAME = NUMBER ;
  bool conditionalIfdef();    // ? ifdef NAME ;
  bool conditionalIfndef();   // ? ifndef NAME ;
  bool useFile();             // use FILE ;   use < FILE > ;
  bool includeFile();         // include " NAME " ;
  bool linkLibrary();         // link FILE ;   link < FILE > ;
  bool codesegName();         // ! CODESEG = NAME ;
  bool stackSize();           // ! STACK = NUMBER ;
  bool asmStatement();        // asm { ... }   asm TOKENS ;
  bool blockEnd();            // }
  bool ifStatement();         // if ( ... ) {   if {
  // The head of an if chain, `if {`: its end label and the blocks that hold it. Out of line,
  // so that ifStatement's common way to if_statment stays short.
  [[gnu::noinline]] void ifChainStart();
  bool ifBranch();            // ( ... ) {
  bool loopStatement();       // while ...   dowhile ...   for ...
  bool returnStatement();     // return ;   return EXPRESSION ;
  // The jump of a return statement to the exit of the function being translated.
  void writeReturnJump();
  bool jumpStatement();       // jump NAME ;
  bool labelStatement();      // label NAME ;
  bool breakStatement();      // break ;
  bool continueStatement();   // continue ;
  bool otherStatement();      // everything else: CodeLeader
  // The increments of CodeLeader: += NAME ;  -= NAME ;
  bool incrementStatement();
  // The faults of an increment, of a call statement and of a condition chain's joiner (the
  // first two and the last about the name), recorded out of line: their messages are made
  // only when one is recorded.
  enum class StatementFault : std::uint8_t {
    kUnknownSymbol, kIsConst, kTypeMismatch, kInvalidVarRef, kUnknownFunction
  };
  [[gnu::cold, gnu::noinline]] void statementFault(StatementFault fault, const std::string& name);
  // The entry the name reaches in this scope is a constant.
  bool isVisibleConst(const std::string& name) const;
  // Token n is the text s.
  bool codeIs(int n, std::string_view s) const { return Codeat(n) == s; }
  template <std::size_t N>
  bool codeIs(int n, const char (&s)[N]) const { return textIs(Codeat(n), s); }
  // The tokens from 0 on are the pattern's texts; an empty text matches any token.
  bool codeMatches(std::initializer_list<std::string_view> pattern) const;
  // The code segment is open: a function body is being translated.
  bool inCode() const { return textIs(seg, "CODE"); }
  // Both constant directives once the operand is known: the entry and its equate line.
  bool declareConst(const std::string& operand, const std::string& value);
  // The file a use or link statement names: `dir` for the "<...>" form, the name tokens
  // joined, `ext` added when the name's last component has no "."; "\" becomes "/" when
  // `hostSeparators` (use opens the file here; link writes it for the DOS linker).
  std::string directivePath(const std::string& dir, const std::string& ext,
                            bool hostSeparators) const;
  // The break and continue statements: the jump on top of `list`, else the error.
  bool loopJump(const char* keyword, hakeList& list, const char* message, int number);
  // Enters a label or a constant: visible in every function, without type or size.
  void enterProgramSymbol(const std::string& kind, const std::string& name,
                          const std::string& operand);
 public:

  // ===== xequals: function definitions and prototypes ==============================
  // A prototype or a definition statement (the predefined comparisons come this way too).
  void Define_Func();
  // Reads the parameter list from the token at `first` (just after "(") into args, which
  // arrives empty; mode 'h' (prototype) also refuses duplicate parameter names.
  void parseargs(int first, std::vector<Item_>& args, char mode);
  // Reads the parameter list from the token at `first` as parseargs does in mode 'b' (its
  // faults recorded the same way) and tells whether it is the given list item by item, as
  // comparecollection would tell of the items parseargs makes; no item is made.
  bool parametersAre(int first, const std::vector<Item_>& prototype);
  // Moves j from the token before a parameter's type to the token before the next one's: the
  // parameter must be followed by ")" or by "," and another parameter; otherwise error 101.
  bool stepOverParameter(int& j);
  // Enters the parameters of a function of the distance (1 near, 2 far) in VarList.
  void declareargs(const std::vector<Item_>& args, const std::string& name, int dist);
  // The epilogue of the function in_func, written at its body's closing brace (its block's
  // marker kMarkFuncEnd): the return label, the restored registers of an interrupt function
  // (after SP is put just below them, above any locals, once isrLocalsCheck asked for it),
  // the frame's end and the procedure's end.
  void writeEpilogue();

 private:
  void prototypeSteps(std::vector<Item_>& args);
  void definitionSteps(std::vector<Item_>& args);
  // After a statement of an interrupt function's body: once locals lie below the saved
  // registers, the epilogue resets SP before it pops them.
  void isrLocalsCheck();
  std::vector<Item_> funcArgs_;  // Define_Func's parameter list, kept for its room
  const definefunc* in_func_entry_ = nullptr;  // in_func's entry (nullptr for none)
  std::int64_t isr_saved = 0;  // bytes of registers the open interrupt function saved; 0 else
  bool isr_reset = false;      // its epilogue resets SP

 public:

  // ===== xequals: global variables ==================================================
  // A declaration outside every function body: its VarList entry, its public line and its
  // one data line in the data segment; `_import TYPE NAME ;` only enters an imported global.
  void Static_vars();
  // A string's text as the operand of a "db" directive, without the enclosing quotes:
  // "|0", "|n" and "||" are its escapes, any other "|" (or one standing last) is error 121.
  std::string formatstring(const std::string& text);
  // The same for the text followed by its zero byte ("|0" appended); a lone "|" at the end
  // of the text itself is error 121 and does not swallow the zero byte.
  std::string formatstringz(const std::string& text);
  // The value of an integer literal (decimal, hexadecimal or binary) read in its radix; a
  // value beyond the 16-bit signed range reads as 32768 or -32768 at the most, never wrapped.
  std::int64_t integerValue(const std::string& text) const;
  // The count of an array declaration at token n: a decimal literal or a constant's value, in
  // 1..32767; 0 after recording the error (120, 116 or 121).
  std::int64_t arrayCount(int n);

 private:
  // formatstring's scan: appends the operand text to `data`; false after error 121.
  bool formatEscapes(const std::string& text, std::string& data);
  // The name may be declared as a global: errors 115 and 102 otherwise.
  bool globalNameFree(const std::string& name);
  void importedGlobal();        // _import TYPE NAME ;
  void globalUninitialised();   // TYPE NAME ;   TYPE NAME [ COUNT ] ;
  void globalInteger();         // int NAME = VALUE ;   int NAME [ ] = VALUE , ... ;
  void globalFloating();        // float NAME = LITERAL ;   float NAME [ ] = LITERAL , ... ;
  void globalPointer();         // point NAME = SEG:OFF ;   point NAME [ ] = SEG:OFF , ... ;
  void globalChar();            // char NAME = NUMBER ;   = " C " ;   [ ] = " TEXT " ;
  // TYPE NAME [ ] = ...: the shape of an initialised array.
  bool isGlobalArray() const;
  // The element list of an initialised array from token 5, each element appended to the
  // data line by `element` (false after it recorded an error).
  void globalElements(bool (Translator::*element)(const std::string&, std::string&));
  bool integerInitialiser(const std::string& value, std::string& text);
  bool floatingInitialiser(const std::string& value, std::string& text);
  bool pointerInitialiser(const std::string& value, std::string& text);
 public:

  // ===== xequals: local variables ===================================================
  // A declaration inside a function body: reserves the slot, records the depth, initialises.
  void Local_vars();

 private:
  // type NAME = VALUE ;   of the type entry's type, of `bytes` bytes, `size` being their
  // decimal text
  void localScalarInit(const definetype& type, int bytes, const std::string& size);
  // type NAME [ ] = ELEMENT , ... ;   (elements pushed from the last to the first)
  void localArrayInit(const definetype& type, const std::string& size);
  // Appends the entry of the local named by token 1 at the depth, of the type entry's type
  // and `bytes` bytes, unless the name is taken; gives the entry (then the only visible one of
  // the name), nullptr for a taken name.
  const definevar* declareLocal(const definetype& type, const std::string& bytes,
                                std::int64_t depth);

 public:

  // ===== xequals: expression evaluation and calls ===================================
  // Translates the tokens first..last (one expression) into stack-machine code. Inline: the
  // most frequent expressions, operations over single operands, are written the short way,
  // without the bracket table and the walk (the same operand forms, result pushes and
  // operation code), and without the walk's saving of registers.
  void caller(int first, int last) {
    if (Error()) return;
    if (fastOperations && simpleOperation(first, last)) return;
    walkExpression(first, last);
  }
  // caller's walk of the tokens first..last from the last to the first.
  void walkExpression(int first, int last);
  // caller's short way for OP ( X , Y ) where X and Y are single operands or such operations;
  // false (nothing written) for any other range.
  bool simpleOperation(int first, int last);
  // The index of the ")" that ends the operation tree at `at` (within `last`); -1 for
  // another shape or a nesting deeper than the short way takes.
  int operationTreeEnd(int at, int last, int depth);
  // Writes the operation tree at `at` as the walk does; `comparison` for an outermost
  // comparison.
  void writeOperationTree(int at, int last, bool comparison);
  struct TreeNode;
  // resultType of the name of a nested tree node, from what operationTreeEnd found.
  const std::string& treeResultType(const std::string& name, const TreeNode& node) const;
  // The type an argument of a function's tree node must have: its parameter type (error 120
  // beyond its parameters, as getfuncargtype).
  std::string_view treeArgumentType(const definefunc* f, int argument);
  // What operationTreeEnd found at a token of Code where a tree node starts, for the writing
  // that follows: the node's ")", its operation type (empty for a function), the function's
  // entry (none for an operation) and where its arguments stand.
  struct TreeNode {
    static constexpr int kArguments = 8;  // function calls of more are left to the walk
    int end = 0;
    std::string_view operation;
    // A comparison's operand type, that of both parameters of its built-in function (which
    // is not looked up); empty for other nodes.
    std::string_view compared;
    const definefunc* func = nullptr;  // a function's entry; none for a comparison
    int count = 0;                   // the arguments
    unsigned nested = 0;             // bit a set: argument a is a nested tree
    int starts[kArguments] = {};     // the first token of each argument
  };
  std::vector<TreeNode> treeNodes;
  // Makes a node for every token of the statement (rarely needed: out of line).
  [[gnu::noinline]] void growTreeNodes();
  bool treeComparison = false;  // the tree operationTreeEnd parsed last is a comparison's
  bool fastOperations = true;  // caller takes that short way (tests compare both ways)
  // The type the operand or nested result at index k must have. The text lives in the
  // function table, in a fixed text or in `convarg` (for the argument of a conversion): it
  // holds until `convarg` is next assigned or a function is declared.
  std::string_view getfuncargtype(int k);
  // "L" for a variable addressed from BP (local or parameter), "S" otherwise.
  std::string getvar_S_or_L(const std::string& name);
  // True when the vector reference whose name stands at index i holds exactly one index.
  bool checkvectorref(int i);
  // True for the 22 arithmetic operator names.
  bool isnumriccount(const std::string& name) const;
  // The type an arithmetic operator name works on ("+xi" -> "lint"); "" for other names.
  static std::string_view operationtype(std::string_view name);
  // getfuncreturn of the name of an application: for an operation of no variable's or
  // function's name, the type is read from the name instead of the built-in table.
  const std::string& resultType(const std::string& name) const;
  // Writes the code of an operator: pops both operands, leaves the result in its register.
  void writenumriccount(const std::string& name);
  // True for the 42 comparison names.
  bool iscond(const std::string& name) const { return comparisonIndex(name) >= 0; }
  // The number of a comparison name (type code and relation), 0..41; -1 for another name.
  static int comparisonIndex(std::string_view name);
  // Writes the code of a comparison: pops both operands and leaves the processor flags.
  void writecond(const std::string& name);
  // True when the number of arguments of the application named at index i fits.
  bool checkfuncall(int i);
  // funcargbytes of a name that is no conversion, from its first function entry f (none: 0).
  long argbytes(const definefunc* f) const;
  // Where token k stands as an argument: the index of the "(" or "[" it belongs to (-1 for
  // none; token k itself when it is one) and the number of the argument, as a scan back
  // from k finds them (string text skipped).
  void argumentPlace(int k, int& opener, int& argument) {
    if (argPlaces.valid && k >= argPlaces.from && k <= argPlaces.to &&
        argPlaces.places[k].opener != BracketTable::kOutside) {
      opener = argPlaces.places[k].opener;
      argument = argPlaces.places[k].argument;
      return;
    }
    scanArgumentPlace(k, opener, argument);
  }
  // The number of arguments between the "(" at index i + 1 and its ")": 0 when ")" follows
  // at once, else the commas directly inside the parentheses plus one (string text skipped;
  // to the end of the statement when the ")" is missing).
  int callArgumentCount(int i) {
    if (argPlaces.valid && CodeIndex == argPlaces.count && i + 1 >= argPlaces.from &&
        i + 1 <= argPlaces.to) {
      const int commas = argPlaces.places[i + 1].commas;
      if (commas >= 0) return codeIs(i + 2, ")") ? 0 : commas + 1;
    }
    return scanArgumentCount(i);
  }
  // Builds the bracket table of Code, from which argumentPlace and callArgumentCount answer
  // in constant time; dropBrackets goes back to the scans. The table holds only while Code
  // is not changed. Built for the tokens from..to (every walk of caller does this for its
  // range at its start), it answers for the tokens whose answer lies in the range and
  // leaves the others to the scans.
  void indexBrackets();
  void indexBrackets(int from, int to);
  void dropBrackets() { argPlaces.valid = false; }
  // Places a string on the stack for a local array; returns the bytes pushed (even).
  std::int64_t pushstring(const std::string& text);
  // Aborts in checked builds when a statement other than a declaration moved the depth:
  // every push of a statement is matched by a pop, only declarations leave their slots.
  // Inline: asked after every statement, and nothing where asserts are off.
  void checkdepth([[maybe_unused]] std::int64_t before,
                  [[maybe_unused]] bool declaration) const {
    if (!Error() && !declaration) assert(sp == before && "stack depth moved by a statement");
  }

  std::string convarg;  // the type of the last nested result pushed

  // Sizes and texts of the seven types.
  static int stackbytes(std::string_view type);    // bytes on the stack; 0 for no type
  static int elementbytes(std::string_view type);  // bytes of a vector element; 0 for no type
  static std::string typeofcode(const std::string& code);  // "xi" -> "lint"; "" for no code
  static bool isfloattype(const std::string& type);  // float, dfloat or lfloat
  // The data directive of a floating type's constants ("dd", "dq", "dt"), a text that lives
  // as long as the program; nullptr for another type.
  static const std::string* floatdirective(std::string_view type);
  // isconv, asked only of a name that starts with the "c" of every conversion's name.
  static bool maybeconv(const std::string& name) { return name.c_str()[0] == 'c' && isconv(name); }
  // Two type texts are the same: compared inline (type names are short), no library call.
  static bool sameType(std::string_view a, std::string_view b) {
    return a.size() == b.size() && symtab_detail::sameText(a.data(), b.data(), a.size());
  }
  // False only for a token that can be neither isnum nor isfloat: one that starts with a
  // character other than a digit, "-" or "." (a cheap test before the two).
  static bool maybeLiteral(std::string_view token) {
    if (token.empty()) return true;
    const char c = token[0];
    return (c >= '0' && c <= '9') || c == '-' || c == '.';
  }
  // Instruction writers that keep `sp` exact: every line that moves SP goes through them.
  // The pieces of a line are written in turn: no joined temporary per instruction. Inline,
  // so that a fixed piece is copied as a constant of known size.
  void emit(std::string_view instruction) {  // eight blanks, the text, line end
    asmwriteline(kIndent, instruction);
  }
  void emit(std::string_view a, std::string_view b) {  // the line "AB"
    asmwriteline(kIndent, a, b);
  }
  void emit(std::string_view a, std::string_view b, std::string_view c) {
    asmwriteline(kIndent, a, b, c);
  }
  void emit(std::string_view a, std::string_view b, std::string_view c, std::string_view d) {
    asmwriteline(kIndent, a, b, c, d);
  }
  // The line "INSTRUCTION[bp-N]" for a depth.
  void emitslot(std::string_view instruction, std::int64_t depth);
  // "push OPERAND", depth + bytes; the indent and the mnemonic are one piece. The depth is
  // changed before the line is written, so that the line's last copy ends the function and
  // nothing is kept across it.
  void pushop(std::string_view operand, int bytes) {
    sp += bytes;
    asmwriteline("        push ", operand);
  }
  void pushop(std::string_view a, std::string_view b, int bytes) {  // "push AB"
    sp += bytes;
    asmwriteline("        push ", a, b);
  }
  void popop(std::string_view operand, int bytes) {  // "pop OPERAND", depth - bytes
    sp -= bytes;
    asmwriteline("        pop ", operand);
  }
  void subsp(int bytes);                                // "sub sp,N", depth + N
  void addsp(int bytes);                                // "add sp,N", depth - N
  // "[bp-N]" for a depth.
  static std::string bpslot(std::int64_t depth);
  // The decimal text of a number in a buffer of its own, for the writers above.
  struct Decimal {
    explicit Decimal(std::int64_t value) {
      // Most numbers written are sizes and depths below a thousand: their digits are made in
      // place, the others by the library's conversion.
      if (value >= 0 && value < 1000) {
        const int v = static_cast<int>(value);
        size = v < 10 ? 1 : v < 100 ? 2 : 3;
        char* p = text + size;
        int rest = v;
        do {
          *--p = static_cast<char>('0' + rest % 10);
          rest /= 10;
        } while (rest != 0);
      } else {
        convert(value);
      }
    }
    void convert(std::int64_t value);
    std::string_view view() const { return {text, size}; }
    char text[24];
    size_t size;
  };
  // Pushes a value of the type from its register (ax, eax or st(0)); false for another type.
  bool pushresult(const std::string& type);
  // Pushes a value of the type from a memory operand given without its size keyword; for
  // lfloat the ten bytes are made first unless `reserved`. False for another type.
  bool pushmemory(const std::string& type, std::string_view mem, bool reserved);
  // Pushes the eight bytes at a memory operand given without its size keyword.
  void pushqword(std::string_view mem);

 private:
  // Walk state of one run of caller.
  struct Walk {
    int first = 0;            // first index of the range
    int i = 0;                // the current index
    int paren = 0;            // ")" adds one, "(" removes one
    int bracket = 0;          // "]" adds one, "[" removes one
    bool valueSeen = false;   // a value stands right of the current index
    bool argPending = false;  // a ")", "]" or "," waits for its value
  };
  // What getfuncargtype found the owner of an argument to be.
  enum class OwnerKind : char { Conversion, Operation, Index, Function };
  // The bracket table of one statement (see indexBrackets), and the owner last resolved.
  struct BracketTable {
    struct Open {
      int at;      // index of the "(" or "["
      int commas;  // commas directly inside it so far
    };
    struct Place {
      int opener;    // the "(" or "[" of the token's argument, -1 for none
      int argument;  // the number of that argument
      int commas;    // for a "(": commas directly inside its parentheses; -1 else
    };
    bool walk = false;          // a walk of caller is under way
    static constexpr int kOutside = -2;  // an opener before the range: asked of the scans
    bool valid = false;         // the table below is that of Code
    int count = 0;              // the tokens of Code it was built for
    int from = 0;               // the range of tokens it answers for
    int to = -1;
    std::vector<Place> places;  // per token of Code (entries from `count` on are stale)
    std::vector<Open> open;     // the building pass's stack of open brackets
    std::vector<int> openParens;  // and of open parentheses
    int ownerAt = -1;           // the "(" or "[" whose owner is kept below (during a walk)
    OwnerKind ownerKind = OwnerKind::Index;
    std::string_view ownerType;  // an operation's operand type (operationtype's text)
    const std::vector<Item_>* ownerArgs = nullptr;  // a function's parameter list
    const definefunc* ownerFunc = nullptr;          // and its entry
  };
  BracketTable argPlaces;
  // The scans that argumentPlace and callArgumentCount do without the table.
  void scanArgumentPlace(int k, int& opener, int& argument);
  int scanArgumentCount(int i);
  void application(Walk& w);
  void vectorElement(Walk& w);
  void operand(Walk& w);
  // The operand forms after the conversion check, for an operand of the expected type.
  void operandForm(Walk& w, std::string_view expected);
  // The forms of one token among them (all but a string literal and an address): number,
  // floating number, variable, SEGMENT:OFFSET, POINTER.TYPE. Inline: an int variable or a
  // decimal number where an int is expected, the commonest operands, are pushed right here;
  // the other forms are written out of line.
  [[gnu::always_inline]] void operandToken(Walk& w, std::string_view expected) {
    const std::string& t = Codeat(w.i);
    if (maybeLiteral(t)) {  // may be a number or a floating literal
      // A decimal number where an int is expected, the commonest literal, is pushed right
      // here: written unchanged behind a zero, as operandLiteral writes every number.
      if (expected.size() == 3 && sameBytes<3>(expected.data(), "int") && isdec(t)) {
        sp += 2;
        asmwriteline("        push 0", t);
        --w.i;
        return;
      }
      operandLiteral(w, expected, t);
      return;
    }
    const definevar* const entry = visiblevar(t);
    if (entry && expected.size() == 3 && sameBytes<3>(expected.data(), "int") &&
        textIs(vartypeOf(entry), "int")) {
      // pushop's line, written in place: no call for the commonest push.
      sp += 2;
      asmwriteline("        push ", varoperatOf(entry));
      --w.i;
      return;
    }
    operandName(w, expected, t, entry);
  }
  // operandToken's forms of a token t that may be a literal, and of a name whose visible
  // entry is `entry` (none for a name of another scope or no variable).
  void operandLiteral(Walk& w, std::string_view expected, const std::string& t);
  void operandName(Walk& w, std::string_view expected, const std::string& t,
                   const definevar* entry);
  // Operand forms; each moves the index past what it consumed.
  void operandString(Walk& w, std::string_view expected);
  void operandAddress(Walk& w, std::string_view expected);
  void operandVariable(Walk& w, std::string_view expected, const definevar* entry);
  void operandPointerRead(Walk& w, std::string_view expected);
  // The call of a declared function whose name stands at index i; f is its first entry.
  void callstep(int i, const definefunc* f);
  // checkfuncall for a name that is neither a conversion nor an operation, f its first
  // function entry.
  bool checkcall(int i, const definefunc* f);
  // checkcall's test for `count` arguments.
  static bool checkcount(int count, const definefunc* f);
  // A register pseudo-variable: its operand is a machine register.
  bool isregister(const std::string& name);
  // The operand of a variable is a machine register / is addressed from BP (a local or a
  // parameter): isregister and getvar_S_or_L for an operand already looked up.
  static bool isregisteroperand(std::string_view o);
  static bool isframeoperand(std::string_view o);
  // Loads the value of a variable of the type at operand o into the register of its type;
  // false for another type.
  bool loadvar(const std::string& type, const std::string& o);

 public:

  // ===== xequals: assignment ========================================================
  // target = value ;  and the value of  return value ;
  void equal();
  // What the name of a value is besides a variable, asked of the tables once: the first
  // function of the name, isfunc_eo, and getfuncreturn for a name of no variable.
  struct ValueName {
    const definefunc* func;   // FuncList.firstNamed; nullptr for none
    bool isfunc;              // isfunc_eo(name)
    std::string_view yields;  // where isfunc: the return or built-in type; "" otherwise
  };
  ValueName valueName(const std::string& name) const;
  // False for a name that cannot be an operation ("+i") or a conversion ("conv@int"): one
  // that starts with a character other than an operator character or "c".
  static bool maybeBuiltin(const std::string& name) {
    const char c = name.c_str()[0];
    return c == '+' || c == '-' || c == '*' || c == '/' || c == '%' || c == 'c';
  }

 private:
  // Writes the store of the value in its register into the plain variable at operand o.
  void storeplain(const std::string& type, const std::string& o);
  // Saves the value, computes the index of the vector target, stores the element.
  void storevector(const std::string& type, const std::string& name);
  // Stores the value in its register through the pointer variable.
  void storepointer(const std::string& type, const std::string& pointer);
  // The rarer forms of an assignment, out of line so that equal keeps to the common ones.
  struct PointerTarget {
    std::string name;  // the pointer variable P of P.TYPE
    std::string type;  // TYPE
  };
  PointerTarget pointerTarget_;  // the last one pointerTarget read, for the statement's store
  [[gnu::noinline]] const PointerTarget* pointerTarget(const std::string& t0);
  void putValueApart(bool direct, const std::string& to, std::string_view source1,
                     std::string_view source2, std::string_view load1, std::string_view load2);
  [[gnu::noinline]] void putCharValue(const std::string& c, bool direct, const std::string& to);
  [[gnu::noinline]] bool putSegmentValue(const std::string& v, const std::string& ttype,
                                         bool direct, const std::string& to);

 public:

  // ===== xconv_: type conversions ===================================================
  // Loads the operand at index i converted to the type; pushes the result when nest > 0.
  void converttype(const std::string& type, int i, int nest);
  // Converts the value of type `from` in its register to the conversion's target type.
  void convret(const std::string& from, const std::string& conversion);


  // ===== xif_: if statements and conditions =========================================
  // `if ( ... ) {` with kind "if", an if-chain branch `( ... ) {` with kind "if_else".
  void if_statment(const std::string& kind);
  // Rewrites the condition whose "(" is at `a` into a comparison call `T== ( L , R )` and
  // returns the position of its ")"; -1 after an error (number errNo for its own faults).
  int getnextcondend(int a, int errNo, const std::string& keyword);
  // The ")" of a rewritten condition whose "(" was at `a`, looked for again because a quote
  // in it may have changed which tokens are string text; -1 when there is none. Out of
  // line: conditions with a quote are rare.
  [[gnu::noinline]] int rewrittenCondEnd(int a) const;
  // Records the fault of a condition of the statement `keyword`, as number errNo. The
  // message is joined here, out of line, only when it is recorded.
  [[gnu::cold]] void conditionFault(int errNo, const std::string& keyword);
  // The typing and reordering step of getnextcondend: `( L o1 o2 R )` to `T o1 o2 ( L , R )`.
  void setifcmd(int a, int errNo, const std::string& keyword);
  // Writes the conditional jump chosen by eq (and condcode) to the label given with its colon.
  void writejmp(const std::string& label);
  // One line of writejmp: the indent, the mnemonic, a blank, the target. Out of line: the
  // floating comparisons need up to three, which would each copy the line writer inline.
  [[gnu::noinline]] void writejmpto(std::string_view mnemonic, std::string_view target);
  // A label made by getnewlabel without its colon: the text a jump names.
  static std::string labeltarget(const std::string& label);

  int eq = 0;            // 1..6 for == != >> << <= >= of the last condition; +10: jump on true
  // The type code ("i", "xf", ...) of the last condition's comparison; after a faulty
  // condition whatever its typing gave.
  std::string condcode;

 private:
  // Evaluates the conditions joined by "&" and "|" whose first "(" is at `first`: a false
  // condition jumps to falseLabel, a true one before "|" to the body label, number
  // bodyNumber. Its text is bodyLabel; an empty bodyLabel is made at the first "|" (and
  // stays empty in a chain without one, whose body label is not written). At the closing
  // "{" its jump to falseLabel is written and its position returned; -1 after an error.
  int conditionchain(int first, int errNo, const std::string& keyword,
                     const std::string& falseLabel, std::int64_t bodyNumber,
                     std::string& bodyLabel);
  // Where conditionOperator found the condition's ")", and whether a quote token stands
  // between the "(" and it (string text then depends on the tokens' places).
  struct ConditionEnd {
    int close = -1;
    bool quote = false;
  };
  // The checks of setifcmd: the "(" at `a`, the first operator token `q` before the
  // condition's ")" and the comparison's type code; false after recording the fault.
  // Inline in getnextcondend and setifcmd: once per condition, and its answers then stay in
  // registers instead of going back through memory.
  [[gnu::always_inline]] inline bool conditionOperator(int a, int errNo,
                                                      const std::string& keyword, int& q,
                                                      std::string& type, ConditionEnd& end);
  // The reordering of setifcmd once conditionOperator has found q and the type.
  void reorderCondition(int a, int q, const std::string& type);

 public:

  // ===== xloop_: loops ==============================================================
  // while ( CONDITION ) {
  void while_statement();
  // dowhile ( CONDITION ) {
  void dowhile_statement();
  // for ( INIT , CONDITION , STEP ) {
  void for_statement();

 private:
  // Writes the line "jmp" to the label given with its colon.
  void writejmpline(const std::string& label);
  // The blocks every loop pushes: break jumps to the exit, continue and the "}" to `next`.
  // The exit label's text moves into the loop's block.
  void pushloopblocks(const std::string& next, std::string&& exitLabel);
  // Pushes a block on `list` holding the one line "jmp" to the label given with its colon:
  // the break and continue blocks, through one copy of the line's making.
  [[gnu::noinline]] static void pushjmpblock(hakeList& list, const std::string& label);
  // What forhead saw of a head besides the commas: the "{" it stopped at (-1 for none), and
  // whether no ")" between the two commas closed the head's own "(" (the depth stayed 1 or
  // more there).
  struct ForHeadShape {
    int brace = -1;
    bool nested = true;
  };
  // The head has the form `for ( ... , ... , ... ) {` with balanced parentheses and exactly
  // two commas directly inside the outer pair, whose positions it gives.
  bool forhead(int& first, int& second, ForHeadShape& shape) const;
  // Translates tokens first..last of `whole` as a statement of its own, with ";" appended.
  // `step` refuses declarations. False after an error.
  bool forpiece(const std::vector<Item_>& whole, int first, int last, bool step);
  // The whole for statement while its pieces are translated in Code, and between for
  // statements the buffer the pieces were translated in, kept with its room.
  std::vector<Item_> forWhole_;

 public:

  // ===== end-of-translation checks ==================================================
  // The stack segment, of stack_seg bytes.
  void Write_stack();
  // One extrn line per imported global variable.
  void checkvar();
  // One extrn line per imported function that was called; error 105 for the first function
  // declared but never defined.
  void checkfunc();

  // ===== xStackOb: block stacks =====================================================
  hakeList Hake_List;      // deferred text of every open "{" in a function body
  hakeList if_list;        // the jump to the end of each open if chain
  hakeList break_list;     // the jump to the exit of each open loop
  hakeList continue_list;  // the jump to the next iteration of each open loop

 private:
  // Raw copy of an `asm {` block up to its "}".
  void asmBlock();
  // `asm TOKENS ;`
  void asmTokens();
};

}  // namespace zuv
