/*
 * Compares syntax colouring with expected strings that hold one letter per character. Single lines
 * are checked from the default state, then the state returned for one line is fed into the next,
 * and the literal and reserved-word checks are called on their own. The fixture ties a highlighter
 * to a real editor, so that edits and undo reach it through the change listener.
 */
#include "text/syntax.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zuv::text {
namespace {

// One letter per character: t text, c comment, s string, k keyword, n number.
std::string letters(const std::vector<SyntaxKind>& kinds) {
  std::string out;
  // The kind's numeric value picks the letter, so the enumerators must stay in the order text,
  // comment, string, keyword, number, or the expected strings lose their meaning.
  for (SyntaxKind k : kinds) out.push_back("tcskn"[static_cast<int>(k)]);
  return out;
}

TEST(SyntaxColouring, EachLineIsClassifiedCharacterByCharacter) {
  struct Row {
    const char* line;
    const char* kinds;
  };
  // Words count as a whole: integer and int_ are text although they contain int. FFh is text too,
  // because it starts with a letter.
  const std::vector<Row> rows = {
      {"int x = 5 ;", "kkktttttntt"},
      {"x = 'note' y", "ttttcccccctt"},
      {"p = \"a 'b\" ;", "ttttsssssstt"},
      {"\"say \"\"hi\"\"\"", "ssssssssssss"},
      {"while ( a << 0FFh )", "kkkkkttttttttnnnntt"},
      {"b = 101b + 2.5E3 + FFh", "ttttnnnntttnnnnntttttt"},
      {"none START ( ) {", "kkkktttttttttttt"},
      {"? ifdef DEBUG ;", "ttkkkkktttttttt"},
      {"integer _int int_ _clean", "ttttttttttttttttttkkkkkk"},
      {"x1 = y.int ;", "tttttttttttt"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.line);
    std::vector<SyntaxKind> kinds;
    const SyntaxState end = highlightLine(r.line, SyntaxState{}, kinds);
    EXPECT_EQ(letters(kinds), r.kinds);
    EXPECT_EQ(end, SyntaxState{});
  }
}

TEST(SyntaxColouring, CommentsAndStringsRunOverLineEnds) {
  std::vector<SyntaxKind> kinds;
  SyntaxState st = highlightLine("a ' open", SyntaxState{}, kinds);
  EXPECT_TRUE(st.inComment);
  st = highlightLine("still \" in", st, kinds);
  EXPECT_EQ(letters(kinds), "cccccccccc");
  EXPECT_TRUE(st.inComment);
  st = highlightLine("end' \"str", st, kinds);
  EXPECT_EQ(letters(kinds), "cccctssss");
  EXPECT_TRUE(st.inString);
  EXPECT_FALSE(st.inComment);
  // The first member of the state is inComment, the second inString.
  EXPECT_EQ(advanceState("'", SyntaxState{}), (SyntaxState{true, false}));
  EXPECT_EQ(advanceState("\"a\"\"b\"", SyntaxState{}), SyntaxState{});
}

TEST(SyntaxColouring, RecognisesTheLiteralForms) {
  // Case matters: the hex suffix is h, not H, and the exponent is E, not e. 12b fails because 2 is
  // no binary digit.
  for (const char* yes : {"0", "123", "0FFh", "0ffh", "101b", "1.5", ".5", "2.5E3"})
    EXPECT_TRUE(isNumberLiteral(yes)) << yes;
  for (const char* no : {"", "FFh", "0FFH", "b", "12b", "1e3", "E.5", "x1", "."})
    EXPECT_FALSE(isNumberLiteral(no)) << no;
  EXPECT_TRUE(isReservedWord("dowhile"));
  EXPECT_TRUE(isReservedWord("_interrupt"));
  EXPECT_FALSE(isReservedWord("Int"));
}

struct HighlighterFixture : ::testing::Test {
  HighlighterFixture() {
    // Passes on the line of each change, so that what the highlighter remembers below it does not
    // outlive the edit.
    ed.addChangeListener([this](const TextChange& c) { hl.textChanged(c.line); });
  }
  Editor ed;
  SyntaxHighlighter hl{ed, 2};
};

TEST_F(HighlighterFixture, LinesFarDownKnowWhatIsOpenAboveThem) {
  ed.setText("x ' comment\nstill\nover '\nint\n\"s\nt\"\nint");
  EXPECT_EQ(letters(hl.lineKinds(1)), "ccccc");
  EXPECT_EQ(letters(hl.lineKinds(3)), "kkk");
  EXPECT_EQ(letters(hl.lineKinds(5)), "ss");
  EXPECT_EQ(letters(hl.lineKinds(6)), "kkk");
  EXPECT_EQ(letters(hl.lineKinds(0)), "ttccccccccc");
}

TEST_F(HighlighterFixture, AnEditAboveChangesTheColouringBelow) {
  ed.setText("a\nb\nc\nint\nd");
  EXPECT_EQ(letters(hl.lineKinds(3)), "kkk");  // remembers checkpoints up to line 3
  ed.setCursor(0);
  ed.typeChar('\'');  // opens a comment that now runs to the end
  EXPECT_EQ(letters(hl.lineKinds(3)), "ccc");
  EXPECT_EQ(letters(hl.lineKinds(4)), "c");
  ed.undo();
  EXPECT_EQ(letters(hl.lineKinds(3)), "kkk");
  // An edit below a line leaves its colouring alone.
  ed.setCursor(ed.size());
  ed.typeChar('\'');
  EXPECT_EQ(letters(hl.lineKinds(3)), "kkk");
}

TEST_F(HighlighterFixture, SwitchedOffEverythingIsPlainText) {
  ed.setText("int 'c' 5");
  hl.setEnabled(false);
  EXPECT_EQ(letters(hl.lineKinds(0)), "ttttttttt");
  hl.setEnabled(true);
  EXPECT_EQ(letters(hl.lineKinds(0)), "kkktccctn");
}

}  // namespace
}  // namespace zuv::text
