// The words of a statement picked from raw source bytes ahead of the tokenizer (for the
// prefetches of large tables), and translations with and without that look-ahead.
#include <gtest/gtest.h>

#include <sys/mman.h>
#include <unistd.h>

#include <new>
#include <string>
#include <vector>

#include "compiler/translator.h"
#include "support.h"

namespace zuv::test {
namespace {

struct Picked {
  std::vector<std::string> words;
  std::ptrdiff_t end = -1;  // the offset just after the terminator; -1 for none
  bool operator==(const Picked&) const = default;
};

// The picker and its byte loop alone: both give the same words by the same rules.
using Picker = void (*)(const char*, const char*, StatementWords&);
constexpr Picker kPickers[] = {pickStatementWords, pickStatementWordsBytewise};

Picked pick(const char* p, const char* end, Picker picker = pickStatementWords) {
  StatementWords w;
  picker(p, end, w);
  Picked r;
  for (size_t k = 0; k < w.count; ++k) {
    // Every word lies inside the range it was picked from.
    EXPECT_GE(w.words[k].text, p);
    EXPECT_LE(w.words[k].text + w.words[k].size, end);
    r.words.emplace_back(w.words[k].text, w.words[k].size);
  }
  if (w.end) {
    EXPECT_GT(w.end, p);
    EXPECT_LE(w.end, end);
    r.end = w.end - p;
  }
  return r;
}

// A copy of a text that ends where a page no access is allowed to begins: a read past its
// end faults, in any build.
class GuardedText {
 public:
  explicit GuardedText(const std::string& text) {
    const size_t page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
    bytes_ = (text.size() + page - 1) / page * page + page;
    void* const map =
        mmap(nullptr, bytes_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (map == MAP_FAILED) throw std::bad_alloc();
    map_ = static_cast<char*>(map);
    char* const guard = map_ + bytes_ - page;
    if (mprotect(guard, page, PROT_NONE) != 0) throw std::bad_alloc();
    begin_ = guard - text.size();
    text.copy(begin_, text.size());
  }
  ~GuardedText() { munmap(map_, bytes_); }
  GuardedText(const GuardedText&) = delete;
  GuardedText& operator=(const GuardedText&) = delete;
  const char* begin() const { return begin_; }
  const char* end() const { return map_ + bytes_ - static_cast<size_t>(sysconf(_SC_PAGESIZE)); }

 private:
  char* map_ = nullptr;
  size_t bytes_ = 0;
  char* begin_ = nullptr;
};

Picked pickExact(const std::string& text, Picker picker = pickStatementWords) {
  const GuardedText guarded(text);
  return pick(guarded.begin(), guarded.end(), picker);
}

struct WordsCase {
  const char* name;
  std::string text;
  std::vector<std::string> words;
  std::ptrdiff_t end;
};

const std::vector<WordsCase>& wordsCases() {
  static const std::vector<WordsCase> cases = {
      {"assignment", "  v21 = < v9 + x > ;\n  v3 = 1 ;", {"v21", "v9", "x"}, 20},
      {"header", "int h5 ( int x ) {\n  x = 1 ;", {"int", "h5", "int", "x"}, 18},
      {"block_end", "}\nint g ;", {}, 1},
      {"empty_statement", ";", {}, 1},
      {"no_blanks", "a=<b+c>;d;", {"a", "b", "c"}, 8},
      {"comment", "a 'see ; { } b' c ;", {"a", "c"}, 19},
      {"string", "s = \"x ; y\" t ;", {"s", "t"}, 15},
      {"doubled_quote", "s = \"a\"\"b;\" t ;", {"s", "t"}, 15},
      {"tab_and_line_ends", "a\tb\r\nc\nd ;", {"a", "b", "c", "d"}, 10},
      {"sign_ends_a_word", "x = -5 - y ;", {"x", "5", "y"}, 12},
      {"punctuation", "p [ 2 ] = f ( a , b ) ^ ! ~ ;", {"p", "2", "f", "a", "b"}, 29},
      {"word_bytes", "_a.b@c:d$ ;", {"_a.b@c:d$"}, 11},
      {"high_bytes", "\xC3\xA9t\xC3\xA9 = 1 ;", {"\xC3\xA9t\xC3\xA9", "1"}, 11},
      {"lone_cr", "a\rb ;", {"a", "b"}, 5},
      {"no_terminator", "abc def", {"abc", "def"}, -1},
      {"ctrl_z_ends_the_text", "a \x1A b ;", {"a"}, -1},
      {"ctrl_z_in_a_string", "a \"b \x1A c\" ;", {"a"}, -1},
      {"ctrl_z_in_a_comment", "a 'b \x1A c' ;", {"a"}, -1},
      {"string_not_closed", "s = \"abc ;", {"s"}, -1},
      {"comment_not_closed", "a 'abc ;", {"a"}, -1},
      {"long_word", std::string(300, 'w') + " ;", {std::string(300, 'w')}, 302},
      {"long_assignment",
       "  variable_number_one = < variable_two + third_one > ;\n  next = 1 ;",
       {"variable_number_one", "variable_two", "third_one"},
       54},
      {"string_over_a_block",
       "call ( \"a string ; with { terminators } in it\" , arg ) ;",
       {"call", "arg"},
       56},
      {"comment_over_a_block",
       "first 'a comment that runs ; over { the block } ends' second ;",
       {"first", "second"},
       62},
      {"ctrl_z_after_a_block", "a_word_of_twenty_bytes b \x1A c ;", {"a_word_of_twenty_bytes", "b"}, -1},
      {"empty", "", {}, -1},
  };
  return cases;
}

TEST(StatementWords, FindsTheWordsAndTheEndOfTheStatement) {
  for (const Picker picker : kPickers) {
    for (const WordsCase& c : wordsCases()) {
      SCOPED_TRACE(c.name);
      const Picked expected{c.words, c.end};
      EXPECT_EQ(pickExact(c.text, picker), expected);
    }
  }
}

// Every byte between two words, by the rules: the punctuation, the blank, the tab, the minus
// and the line ends split them; a terminator ends the statement after the first; a quote or
// an apostrophe starts a text that runs to the end; Ctrl-Z ends the text; any other byte
// belongs to the word.
TEST(StatementWords, EveryByteBetweenTwoWordsSplitsJoinsOrEnds) {
  const std::string splitting = std::string("(),[]!<>&|=+*/%?~^#- \t\n\r");
  for (int b = 0; b < 256; ++b) {
    const char c = static_cast<char>(b);
    SCOPED_TRACE(b);
    const std::string text = std::string("ab") + c + "cd";
    Picked expected;
    if (splitting.find(c) != std::string::npos) {
      expected = {{"ab", "cd"}, -1};
    } else if (c == ';' || c == '{' || c == '}') {
      expected = {{"ab"}, 3};
    } else if (c == '"' || c == '\'' || b == 0x1A) {
      expected = {{"ab"}, -1};
    } else {
      expected = {{text}, -1};
    }
    EXPECT_EQ(pickExact(text), expected);
  }
}

// The same at every place in a longer text, so that the bytes lie anywhere in the blocks the
// picker may take at once: blanks before the two words, blanks after them.
TEST(StatementWords, EveryByteBetweenTwoWordsAnywhereInALongText) {
  const std::string splitting = std::string("(),[]!<>&|=+*/%?~^#- \t\n\r");
  for (const Picker picker : kPickers) {
    for (size_t before = 0; before < 40; ++before) {
      for (int b = 0; b < 256; ++b) {
        const char c = static_cast<char>(b);
        SCOPED_TRACE(testing::Message() << "byte " << b << " after " << before << " blanks");
        const std::string pair = std::string("ab") + c + "cd";
        const std::string text = std::string(before, ' ') + pair + std::string(40, ' ');
        Picked expected;
        if (splitting.find(c) != std::string::npos) {
          expected = {{"ab", "cd"}, -1};
        } else if (c == ';' || c == '{' || c == '}') {
          expected = {{"ab"}, static_cast<std::ptrdiff_t>(before) + 3};
        } else if (c == '"' || c == '\'' || b == 0x1A) {
          expected = {{"ab"}, -1};
        } else {
          expected = {{pair}, -1};
        }
        ASSERT_EQ(pickExact(text, picker), expected);
      }
    }
  }
}

// Words of every length from every place: a word that runs over one block or several ends
// where its first non-word byte is.
TEST(StatementWords, WordsOfEveryLengthFromEveryPlace) {
  for (const Picker picker : kPickers) {
    for (size_t before = 0; before < 20; ++before) {
      for (size_t length = 1; length < 50; ++length) {
        SCOPED_TRACE(testing::Message() << length << " bytes after " << before << " blanks");
        const std::string word(length, 'w');
        const std::string text =
            std::string(before, ' ') + word + " ( x ) ;" + std::string(20, ' ');
        const Picked expected{{word, "x"}, static_cast<std::ptrdiff_t>(before + length + 8)};
        ASSERT_EQ(pickExact(text, picker), expected);
      }
    }
  }
}

TEST(StatementWords, KeepsTheFirstWordsOfALongStatementAndStillFindsItsEnd) {
  std::string text;
  std::vector<std::string> first;
  for (size_t i = 0; i < StatementWords::kMax + 8; ++i) {
    const std::string word = "w" + std::to_string(i);
    text += word + " , ";
    if (first.size() < StatementWords::kMax) first.push_back(word);
  }
  text += "; next ;";
  const Picked expected{first, static_cast<std::ptrdiff_t>(text.size()) - 7};
  for (const Picker picker : kPickers) EXPECT_EQ(pickExact(text, picker), expected);
}

// Cut anywhere, a text gives what its first bytes alone give: the bytes at and after the end
// are never read (the copy of the cut text ends before a page that faults, and in the longer
// buffer the bytes after the cut would end the statement or add a word).
TEST(StatementWords, NeverReadsAtOrPastTheEndItIsGiven) {
  for (const Picker picker : kPickers) {
    for (const WordsCase& c : wordsCases()) {
      SCOPED_TRACE(c.name);
      const std::string longer = c.text + "; after ;";
      for (size_t cut = 0; cut <= c.text.size(); ++cut) {
        SCOPED_TRACE(cut);
        const std::string head = c.text.substr(0, cut);
        const Picked alone = pickExact(head, picker);
        EXPECT_EQ(pick(longer.data(), longer.data() + cut, picker), alone);
        // The words of the cut text are the whole text's first ones, the last maybe cut short.
        const Picked whole = pickExact(c.text, picker);
        if (alone.end >= 0) {
          EXPECT_EQ(alone, whole);
          continue;
        }
        ASSERT_LE(alone.words.size(), whole.words.size());
        for (size_t k = 0; k < alone.words.size(); ++k) {
          EXPECT_EQ(whole.words[k].compare(0, alone.words[k].size(), alone.words[k]), 0);
        }
      }
    }
  }
}

// An output from its first code segment on: what follows the globals' data.
std::string fromFirstCode(const std::string& asmText) {
  const size_t from = asmText.find("_TEXT   segment");
  return from == std::string::npos ? std::string() : asmText.substr(from);
}

// With tables large enough for the look-ahead, functions translate as they do in a small
// program: statements with strings and comments that hold terminators, asm lines, long
// comments and a whole buffer's worth of functions around the reader's refills.
TEST(StatementWords, LargeTablesTranslateFunctionsAsSmallOnesDo) {
  std::string globals = "int a ;\nint b = 4 ;\nnone put ( point s ) ;\n";
  std::string functions = "none put ( point s ) {\n}\n";
  for (int i = 0; i < 400; ++i) {
    const std::string f = "f" + std::to_string(i);
    functions += "int " + f + " ( int x ) ;\n";
  }
  for (int i = 0; i < 400; ++i) {
    const std::string f = "f" + std::to_string(i);
    functions += "int " + f + " ( int x ) {\n";
    functions += "  a = < b + x > ; ' a comment ; with { terminators } '\n";
    functions += "  put ( \"text ; { } with 'marks'\" ) ;\n";
    if (i % 7 == 0) functions += "  ' " + std::string(700, 'c') + " '\n";
    functions += "  asm mov ax , " + std::to_string(i) + " ;\n";
    if (i > 0) functions += "  b = f" + std::to_string(i - 1) + " ( < a - x > ) ;\n";
    functions += "  return < a * x > ;\n}\n";
  }
  std::string many;
  for (int i = 0; i < 40000; ++i) many += "int g" + std::to_string(i) + " ;\n";

  const CompileResult small = compileText(globals + functions);
  const CompileResult large = compileText(globals + many + functions);
  ASSERT_TRUE(small.ok) << small.err.ErrorMsg;
  ASSERT_TRUE(large.ok) << large.err.ErrorMsg;
  const std::string code = fromFirstCode(small.asmText);
  ASSERT_NE(code.find("_f399 proc near"), std::string::npos);
  ASSERT_NE(large.asmText.find("public _g39999"), std::string::npos);
  EXPECT_TRUE(fromFirstCode(large.asmText) == code);
}

}  // namespace
}  // namespace zuv::test
