// The tokenizer, observed statement by statement: each case is a source text and the
// statements it splits into, written as their tokens joined by "·".
#include <gtest/gtest.h>

#include <random>

#include "compiler/translator.h"
#include "support.h"

namespace zuv::test {
namespace {

// Result record filled in two ways: scan() copies it from the real Translator and File_List, and
// readByCharacters() computes it from the rules alone. Since both fill the same fields, the random
// test can compare them one by one. The counters start at 0 and stay so if the loop in scan()
// never runs.
struct Scan {
  std::vector<std::string> statements;  // tokens joined by "·"
  ErrorState err;
  std::int64_t line = 0, bufferpoint = 0, total = 0;
  std::int64_t shownLines = 0;  // line ends the display was told of
};

// Reads every statement of the text the way the translation loop does. `openFunction`
// pretends a function body is open, for the end-of-file checks.
Scan scan(const std::string& text, bool openFunction = false) {
  ScratchDir dir;
  const std::string src = dir.write("s.z", text);
  Scan r;
  FakeProgress progress;
  File_List files(r.err, src);
  files.OpenNewFile(kEditorName);
  AsmWriter out;
  out.openString();
  Translator t(Settings{}, r.err, progress, files, out, "S");
  if (openFunction) t.in_func = "f";
  // One pass reads one statement. The pointer is tested before it is dereferenced, and an error
  // ends the loop because r.err is the very object the reader and the translator report into.
  while (files.CurrentFile && files.CurrentFile->_isopen && !r.err.Error) {
    t.xScanCode();
    std::string joined;
    for (size_t i = 0; i < t.Code.size(); ++i) joined += (i ? "·" : "") + t.Code[i]._Item;
    // A pass that finds only the end of the text leaves no tokens and adds nothing, so "a;" yields
    // one statement and not a second, empty one.
    if (!t.Code.empty()) r.statements.push_back(joined);
    // Copied on each pass, so the values of the last one remain, including the pass that only met
    // the end of the file.
    r.line = files.CurrentFile->_line;
    r.bufferpoint = files.CurrentFile->_bufferpoint;
  }
  r.total = files._TotalLines;
  r.shownLines = progress.lineCalls;
  return r;
}

// The text is a std::string and not a char pointer, so that a case can carry NUL bytes by giving
// its length.
struct TokenCase {
  const char* name;
  std::string text;
  std::vector<std::string> statements;
};

// The sign cases hang on the previous character. A blank does not count as one but a tab does, so
// in "a =\t-1;" the minus follows the tab and is an operator. In ("a"-1) the minus is judged by
// the a before the closing quote, not by the quote, and is an operator too.
TEST(Tokenizer, SplitsStatementsByTheRules) {
  const std::string longWord(300, 'w');
  const TokenCase cases[] = {
      {"comment joins words", "abc'note'def;", {"abcdef·;"}},
      {"line end joins words", "int\r\nx;", {"intx·;"}},
      {"blank separates across lines", "int\r\n x;", {"int·x·;"}},
      {"LF line end joins words too", "int\nx;", {"intx·;"}},
      {"doubled quote stays doubled", "\"a\"\"b\";", {"\"·a\"\"b·\"·;"}},
      {"empty string keeps an empty text token", "\"\");", {"\"··\"·)·;"}},
      {"sign after a comma", "f(x,-1);", {"f·(·x·,·-1·)·;"}},
      {"minus after a word is an operator", "a -1;", {"a·-·1·;"}},
      {"tab counts as the previous character", "a =\t-1;", {"a·=·-·1·;"}},
      {"sign after =", "x>=-1;", {"x·>·=·-1·;"}},
      {"no sign after >", "x>-1;", {"x·>·-·1·;"}},
      {"terminators inside a string", "\";{}\";", {"\"·;{}·\"·;"}},
      {"terminators inside a comment", "'a;b{c}'d;", {"d·;"}},
      {"braces end statements", "f ( ) { } x ;", {"f·(·)·{", "}", "x·;"}},
      {"word before a string joins its text", "ab\"cd\"ef;", {"\"·abcd·\"·ef·;"}},
      {"one blank ends the word before a string", "ab \"cd\";", {"ab·\"·cd·\"·;"}},
      {"two blanks end the word before a string", "ab  \"cd\";", {"ab·\"·cd·\"·;"}},
      {"a blank ends the word before a lone CR", "ab \rc;", {"ab·\rc·;"}},
      {"a blank after punctuation before a string", "( \"cd\");", {"(·\"·cd·\"·)·;"}},
      {"comment right after a string", "x = \"A\"'note' ;", {"x·=·\"·A·\"·;"}},
      {"apostrophe inside a string is text", "\"it's\";", {"\"·it's·\"·;"}},
      {"previous character after a string is the one before its quote", "(\"a\"-1);",
       {"(·\"·a·\"·-·1·)·;"}},
      {"string at a line end followed by an empty line", "x = \"a\"\r\n\r\n;",
       {"x·=·\"·a·\"·;"}},
      {"word at the end of the file is dropped", "x = 1", {"x·="}},
      {"all punctuation splits", "a!b~c^d#e?f&g|h", {"a·!·b·~·c·^·d·#·e·?·f·&·g·|"}},
      {"other characters are word characters", "a.b:c@d$e\\f;", {"a.b:c@d$e\\f·;"}},
      {"lone CR is a word character", "a\rb;", {"a\rb·;"}},
      {"ctrl-z ends the file", "a;\x1a" "b;", {"a·;"}},
      {"tokens hold at most 255 characters", longWord + ";",
       {std::string(255, 'w') + "·;"}},
      {"bytes 0 and above 127 are word characters", "\xc3\xa9;",
       {"\xc3\xa9·;"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Scan s = scan(c.text);
    // Also holds for the text "x = 1" without a semicolon: the end of the file outside a string,
    // comment or function is no error, the unfinished word is just dropped.
    EXPECT_FALSE(s.err.Error) << s.err.ErrorMsg;
    EXPECT_EQ(s.statements, c.statements);
  }
}

// The reader holds the text in blocks of 64 KiB: the rules hold where a word, a line end, a
// string or a doubled quote lies across the end of a block. A comment of varying length
// before each case moves the case over the block's end.
TEST(Tokenizer, RulesHoldAcrossTheReadersBlocks) {
  const std::string longText(300, 'w');
  // The cases with NUL bytes pass an explicit length, because a string built from a plain literal
  // would stop at the first NUL: one a, ten NULs and "b c;" make 15 bytes.
  const TokenCase cases[] = {
      {"word joined over CR LF", "abc\r\ndef;", {"abcdef·;"}},
      {"statements after line ends", "a;\r\n  b;\r\nc;\n d;", {"a·;", "b·;", "c·;", "d·;"}},
      {"blanks and punctuation", "a   =  b ;", {"a·=·b·;"}},
      {"indent after a line end ends the word", "a\r\n   b (  c;", {"a·b·(·c·;"}},
      {"sign after =", "a=-12;", {"a·=·-12·;"}},
      {"doubled quote", "\"ab\"\"cd\";", {"\"·ab\"\"cd·\"·;"}},
      {"line ends after a closing quote", "\"ab\"\r\n\r\n-1;", {"\"·ab·\"·-·1·;"}},
      {"string cut to 255 characters", "\"" + longText + "\";",
       {"\"·" + std::string(255, 'w') + "·\"·;"}},
      {"lone CR then CR LF", "a\r\r\nb;", {"a\rb·;"}},
      {"NUL bytes inside a word", std::string("a\0\0\0\0\0\0\0\0\0\0b c;", 15),
       {std::string("a\0\0\0\0\0\0\0\0\0\0b", 12) + "·c·;"}},
      {"NUL bytes end the text inside a word", std::string("x ; y = 1\0\0\0", 12),
       {"x·;", "y·="}},
      {"a run of blanks", "a            =           b;", {"a·=·b·;"}},
      {"blanks end the text", "a ;          ", {"a·;"}},
      {"comment text", "a'  x  y  z  'b;", {"ab·;"}},
      {"string text with blanks", "\"a   b   c\";", {"\"·a   b   c·\"·;"}},
      {"words of many lengths", "a bb(ccc dddd\teeeee ffffff,ggggggg hhhhhhhh iiiiiiiii;",
       {"a·bb·(·ccc·dddd·eeeee·ffffff·,·ggggggg·hhhhhhhh·iiiiiiiii·;"}},
      {"indents of many lengths",
       "a\r\n" + std::string(13, ' ') + "b\n" + std::string(8, ' ') + "c\n" +
           std::string(7, ' ') + "d\r\n" + std::string(16, ' ') + "e;",
       {"a·b·c·d·e·;"}},
  };
  constexpr size_t kBlock = 1 << 16;
  for (const auto& c : cases) {
    // The case starts at offset `before`, from 65528 to 65538, so the block's end moves from eight
    // characters into the case to two characters before it.
    for (size_t before = kBlock - 8; before <= kBlock + 2; ++before) {
      SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(before));
      std::string text = "'";
      // Two fewer letters than `before`, as the two apostrophes count as well. The comment yields
      // no token, so the expected statements stay those of the bare case.
      text.append(before - 2, 'c');
      text += "'";
      text += c.text;
      const Scan s = scan(text);
      EXPECT_FALSE(s.err.Error) << s.err.ErrorMsg;
      EXPECT_EQ(s.statements, c.statements);
      // Counting starts at 1 for the first line, and only LF adds to it: "a\r\r\nb;" has two
      // lines, as its first CR is part of the word.
      size_t lines = 1;
      for (size_t i = 0; i < c.text.size(); ++i) {
        if (c.text[i] == '\n') ++lines;
      }
      EXPECT_EQ(s.line, static_cast<std::int64_t>(lines));
      EXPECT_EQ(s.total, static_cast<std::int64_t>(lines));
      // The whole text must have been consumed, the blanks or NUL bytes behind the last statement
      // included.
      EXPECT_EQ(s.bufferpoint, static_cast<std::int64_t>(text.size()));
    }
  }
}

// The tokenizer's rules applied one character at a time to a text held in memory: what
// scan() must observe for the same text (statements, error, counters).
Scan readByCharacters(const std::string& t) {
  Scan r;
  size_t pos = 0, lineStart = 0;
  std::int64_t line = 1, total = 1;
  // The byte 0x1a ends the text without being consumed, so pos stays on it and is reported as the
  // final bufferpoint.
  auto atEnd = [&] { return pos >= t.size() || t[pos] == '\x1a'; };
  auto skipLineEnds = [&](bool shown) {
    while (!atEnd()) {
      if (t[pos] == '\n') {
        pos += 1;
      } else if (t[pos] == '\r' && pos + 1 < t.size() && t[pos + 1] == '\n') {
        pos += 2;
      } else {
        break;
      }
      ++line;
      ++total;
      lineStart = pos;
      if (shown) ++r.shownLines;
    }
  };
  // Records the place where reading stands: pos is the count of characters consumed, and the
  // column is counted from 1 at the start of the current line. The message and file name are not
  // filled in, so the random test does not compare them.
  auto fail = [&](int code) {
    r.err.Error = true;
    r.err.ErrorCode = code;
    r.err.bufferpoint = static_cast<std::int64_t>(pos);
    r.err.bufferline = line;
    r.err.buffercolumn = static_cast<std::int64_t>(pos - lineStart) + 1;
  };
  // A minus directly after one of these, blanks aside, belongs to the number. The > is absent, so
  // "x>-1" splits the minus off while "x>=-1" keeps it.
  const std::string signAfter = "=<,(+-*/%";
  // What is in neither this list nor treated as blank, quote or line end builds words, such as the
  // dot, colon, @, $ and backslash.
  const std::string punctuation = "{}(),[]!<>&|=+-*/%?~^#;";
  bool open = true;
  while (open && !r.err.Error) {
    std::vector<std::string> tokens;
    std::string token;
    bool inString = false, inComment = false, complete = false;
    // The blank keeps the first read from setting previous, which stays NUL. NUL is not in
    // signAfter, so a minus that opens a statement is an operator: "-1;" gives "-·1·;".
    char current = ' ', previous = '\0';
    // Characters past the 255th are dropped silently, while reading goes on to the real end of the
    // word.
    auto add = [&](char c) {
      if (token.size() < 255) token += c;
    };
    auto endWord = [&] {
      if (!token.empty()) tokens.push_back(token);
      token.clear();
    };
    auto plain = [&](char c) {
      // Must come before the punctuation test, since the minus is in that list too and would be
      // split off there. In "a--1" the first minus follows a and is an operator, the second
      // follows a minus and is a sign, giving "a·-·-1".
      if (c == '-' && signAfter.find(previous) != std::string::npos) {
        add(c);
      } else if (c == ' ' || c == '\t') {
        endWord();
      } else if (punctuation.find(c) != std::string::npos) {
        endWord();
        tokens.push_back(std::string(1, c));
        complete = c == ';' || c == '{' || c == '}';
      } else {
        add(c);
      }
    };
    while (!complete) {
      // Line ends go before the end test, so those at the very end of the text are still counted.
      // They touch neither token nor previous, which is why "int\nx" becomes one word.
      skipLineEnds(true);
      if (atEnd()) {
        // Tokens gathered so far are still joined into a statement below, but the pending word is
        // not: "x = 1" gives "x·=".
        if (inString || inComment) fail(kErrUnexpectedEof);
        open = false;
        break;
      }
      // Blanks are passed over, so in "= -1" the minus still sees the equals sign. Characters of a
      // comment do pass through here: in "='c'-1" the minus sees the apostrophe and is an
      // operator.
      if (current != ' ') previous = current;
      current = t[pos++];
      if (current == '\'' && !inString) {
        inComment = !inComment;
      } else if (inComment) {
      } else if (current == '"' && !inString) {
        // The pending word is not ended here, so its letters become the start of the string's
        // text: ab"cd" gives the text token abcd.
        tokens.push_back("\"");
        inString = true;
      } else if (current == '"') {
        // A quote inside a string is either its end or the first of a doubled pair, which only the
        // next character tells. Line ends between are skipped first, so two quotes on successive
        // lines also count as a pair.
        skipLineEnds(false);
        if (atEnd()) {
          // With no character left to decide by, even a closed string is an error. The string's
          // text is then not pushed, and the error also stops the outer loop.
          fail(kErrUnexpectedEof);
          break;
        }
        const char next = t[pos++];
        if (next == '"') {
          add('"');
          add('"');
          continue;
        }
        // Pushed even when empty, unlike in endWord: the text "") followed by a semicolon gives a
        // quote, an empty token and a quote.
        tokens.push_back(token);
        token.clear();
        tokens.push_back("\"");
        inString = false;
        // The character after the closing quote has already been consumed, so it is handled here
        // and not in the next round. previous is left alone and still holds the character before
        // the quote.
        current = next;
        if (current == '\'') {
          inComment = true;
        } else {
          plain(current);
        }
      } else if (inString) {
        add(current);
      } else {
        plain(current);
      }
    }
    std::string joined;
    for (size_t i = 0; i < tokens.size(); ++i) joined += (i ? "·" : "") + tokens[i];
    if (!tokens.empty()) r.statements.push_back(joined);
  }
  r.line = line;
  r.total = total;
  r.bufferpoint = static_cast<std::int64_t>(pos);
  return r;
}

// Texts made of the characters the rules care about, at random (a fixed seed), some of them
// behind a comment that moves them over the end of the reader's first block.
TEST(Tokenizer, AgreesWithACharacterByCharacterReading) {
  // Blank and double quote appear twice to come up more often. The array holds a NUL, so its
  // length is taken with sizeof, less one for the terminator.
  static const char kAlphabet[] = "ab1  \t\r\n\"\"'-=(,;{}<\x00\xff\x1a";
  // The standard fixes the sequence of this generator, and plain remainders are used instead of a
  // library distribution, so case numbers name the same texts on each platform.
  std::mt19937 random(20261222);
  for (int n = 0; n < 600; ++n) {
    std::string text;
    if (n % 10 == 9) {
      text = "'";
      // With its apostrophes the comment is 65498 to 65537 characters long, so the up to 69 random
      // ones behind it start shortly before or just past the block's end of 65536.
      text.append((1 << 16) - 40 + random() % 40, 'c');
      text += "'";
    }
    const size_t length = random() % 70;
    for (size_t i = 0; i < length; ++i) {
      char c = kAlphabet[random() % (sizeof kAlphabet - 1)];
      if (c == '\x1a' && random() % 4 != 0) c = 'z';  // an early end leaves little to read
      text += c;
    }
    // Forces tokens past the 255 limit, which random texts of under 70 characters could not reach.
    // These cases never coincide with the long comments, as 7 and 9 differ modulo 10.
    if (n % 50 == 7) text += std::string(300, 'w') + ";";
    SCOPED_TRACE("case " + std::to_string(n));
    const Scan expected = readByCharacters(text);
    const Scan got = scan(text);
    EXPECT_EQ(got.statements, expected.statements);
    EXPECT_EQ(got.err.ErrorCode, expected.err.ErrorCode);
    EXPECT_EQ(got.err.bufferpoint, expected.err.bufferpoint);
    EXPECT_EQ(got.err.bufferline, expected.err.bufferline);
    EXPECT_EQ(got.err.buffercolumn, expected.err.buffercolumn);
    EXPECT_EQ(got.line, expected.line);
    EXPECT_EQ(got.total, expected.total);
    EXPECT_EQ(got.bufferpoint, expected.bufferpoint);
    EXPECT_EQ(got.shownLines, expected.shownLines);
  }
}

// A word of any length ends at the first byte that is no word byte.
TEST(Tokenizer, WordsOfEveryLengthEndWhereTheirBytesEnd) {
  for (const char* after : {" ", "(", "\t", "'c'", "\r\n "}) {
    for (size_t length = 1; length <= 20; ++length) {
      const std::string word(length, static_cast<char>('a' + length % 26));
      SCOPED_TRACE(std::to_string(length) + " bytes before " + after);
      const Scan s = scan(word + after + "x" + word + ";");
      // Compared as std::string, because comparing two char pointers would compare addresses. Of
      // the separators only the parenthesis leaves a token of its own.
      const std::string brace = after == std::string("(") ? "(·" : "";
      // A comment joins the words around it.
      const std::string expected = after == std::string("'c'") ? word + "x" + word + "·;"
                                                               : word + "·" + brace + "x" + word + "·;";
      EXPECT_EQ(s.statements, std::vector<std::string>{expected});
    }
  }
}

// Words and string texts of every short length, with many bytes after them in the buffer:
// each token holds its own bytes and no more.
TEST(Tokenizer, ShortTokensOfEveryLengthHoldOnlyTheirBytes) {
  // The letters all differ, so a shifted or shortened copy shows, and the z's of the tail, which
  // no word of up to 20 letters contains, would reveal bytes taken from beyond the token.
  const std::string letters = "abcdefghijklmnopqrstuvwxyz";
  const std::string tail(40, 'z');
  for (size_t length = 1; length <= 20; ++length) {
    const std::string word = letters.substr(0, length);
    SCOPED_TRACE(std::to_string(length) + " bytes");
    const Scan words = scan(word + "(" + tail + " " + word + ";");
    EXPECT_EQ(words.statements, std::vector<std::string>{word + "·(·" + tail + "·" + word + "·;"});
    const Scan strings = scan("\"" + word + "\"" + tail + ";");
    EXPECT_EQ(strings.statements, std::vector<std::string>{"\"·" + word + "·\"·" + tail + "·;"});
    for (const Scan& s : {words, strings}) {
      EXPECT_FALSE(s.err.Error) << s.err.ErrorMsg;
    }
  }
}

// An indent of any length ends the word before the line end; without one the words join.
TEST(Tokenizer, IndentsOfEveryLengthEndTheWordBeforeTheLineEnd) {
  for (const char* lineEnd : {"\n", "\r\n"}) {
    for (size_t blanks = 0; blanks <= 20; ++blanks) {
      SCOPED_TRACE(std::to_string(blanks) + " blanks after " +
                   (lineEnd == std::string("\n") ? "LF" : "CR LF"));
      const std::string text = "a" + std::string(lineEnd) + std::string(blanks, ' ') + "b  c ;";
      const Scan s = scan(text);
      EXPECT_FALSE(s.err.Error) << s.err.ErrorMsg;
      // With no blanks "a", line end, "b" reads as ab; a single blank after the line end is enough
      // to split them.
      EXPECT_EQ(s.statements, std::vector<std::string>{blanks == 0 ? "ab·c·;" : "a·b·c·;"});
      EXPECT_EQ(s.line, 2);
      EXPECT_EQ(s.bufferpoint, static_cast<std::int64_t>(text.size()));
    }
  }
}

TEST(Tokenizer, NulByteIsAWordCharacter) {
  const Scan s = scan(std::string("a\0b;", 4));
  // Asserted, not just expected, so the test leaves before indexing an empty vector.
  ASSERT_EQ(s.statements.size(), 1u);
  // Six bytes: a, NUL, b, two for the separator in UTF-8, and the semicolon.
  EXPECT_EQ(s.statements[0], std::string("a\0b·;", 6));
}

TEST(Tokenizer, EndOfFileErrors) {
  struct Case {
    const char* name;
    const char* text;
    bool openFunction;
    int code;
  } cases[] = {
      {"inside a string", "x = \"abc", false, kErrUnexpectedEof},
      {"inside a comment", "x 'abc", false, kErrUnexpectedEof},
      {"comment beats open block", "x 'abc", true, kErrUnexpectedEof},
      {"right after a closing quote", "x = \"abc\"", false, kErrUnexpectedEof},
      {"right after a closing quote and line ends", "x = \"abc\"\r\n\r\n", false,
       kErrUnexpectedEof},
      {"inside a function", "x ;", true, kErrBraceExpected},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Scan s = scan(c.text, c.openFunction);
    // An open function gives the missing brace error only if no comment is open: "x 'abc" with
    // both reports the unexpected end.
    EXPECT_EQ(s.err.ErrorCode, c.code);
  }
  EXPECT_EQ(scan("x ;", true).err.ErrorMsg, "\"}\" expected");
  EXPECT_EQ(scan("'", false).err.ErrorMsg, "Unexpected end of file");
}

TEST(Tokenizer, CountersFollowTheLineEndsTheTextHas) {
  const Scan crlf = scan("a;\r\nbc;\r\n");
  // Two line ends make three lines, the last one empty.
  EXPECT_EQ(crlf.line, 3);
  EXPECT_EQ(crlf.bufferpoint, 9);
  EXPECT_EQ(crlf.total, 3);
  const Scan lf = scan("a;\nbc;\n");
  EXPECT_EQ(lf.line, 3);
  EXPECT_EQ(lf.bufferpoint, 7);
  EXPECT_EQ(lf.total, 3);
  // A line end inside a string or a comment is counted as well.
  const Scan inside = scan("'a\r\nb' \"c\nd\";");
  // The comment vanishes with its line end, and the line end in the string is left out of its
  // text, so c and d join.
  EXPECT_EQ(inside.statements, std::vector<std::string>{"\"·cd·\"·;"});
  EXPECT_EQ(inside.line, 3);
}

TEST(Tokenizer, ErrorPositionIsWhereTheReaderStands) {
  const Scan s = scan("a;\r\nb 'open\r\ncomment");
  EXPECT_EQ(s.err.ErrorCode, kErrUnexpectedEof);
  EXPECT_EQ(s.err.bufferfile, "EDITOR");
  EXPECT_EQ(s.err.bufferline, 3);
  // The lines take 4, 9 and 7 characters with their line ends, 20 in all. The last starts at
  // offset 13, so the column is 20 - 13 + 1 = 8.
  EXPECT_EQ(s.err.bufferpoint, 20);
  EXPECT_EQ(s.err.buffercolumn, 8);
}

// The column of an error counts from the start of its line also where that line starts in
// one of the reader's blocks and the error lies in the next one.
TEST(Tokenizer, ErrorColumnCountsFromALineStartInAnEarlierBlock) {
  constexpr size_t kBlock = 1 << 16;
  for (const char* lineEnd : {"\n", "\r\n"}) {
    for (size_t before = kBlock - 6; before <= kBlock + 1; ++before) {
      SCOPED_TRACE(std::string(lineEnd == std::string("\n") ? "LF" : "CR LF") + " at " +
                   std::to_string(before));
      std::string text = "'";
      text.append(before - 2, 'c');
      text += "'";
      text += lineEnd;
      // Taken after the line end. Eight characters follow, so the expected column is 9 at each
      // offset; with LF and `before` at 65530 the line starts at 65531 and the text ends at 65539,
      // past the block's end.
      const size_t lineStart = text.size();
      text += "ab 'open";  // a comment the text ends in
      const Scan s = scan(text);
      EXPECT_EQ(s.err.ErrorCode, kErrUnexpectedEof);
      EXPECT_EQ(s.err.bufferline, 2);
      EXPECT_EQ(s.err.bufferpoint, static_cast<std::int64_t>(text.size()));
      EXPECT_EQ(s.err.buffercolumn, static_cast<std::int64_t>(text.size() - lineStart) + 1);
    }
  }
}

TEST(Tokenizer, CountersDoNotWrapPast32767Lines) {
  std::string text;
  for (int i = 0; i < 40000; ++i) text += "\n";
  // The unclosed comment forces an error, without which bufferline would not be reported.
  text += "'";
  const Scan s = scan(text);
  EXPECT_EQ(s.err.ErrorCode, kErrUnexpectedEof);
  EXPECT_EQ(s.err.bufferline, 40001);
  EXPECT_EQ(s.total, 40001);
}

}  // namespace
}  // namespace zuv::test
