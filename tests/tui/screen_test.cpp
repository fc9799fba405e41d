// The cell buffer, UTF-8 handling, key scripts and the plain text-screen routines.
#include <gtest/gtest.h>

#include <set>

#include "fixture.h"
#include "tui/codepage.h"
#include "tui/screenbuffer.h"

namespace zuv::tui {
namespace {

using testing::HeadlessTest;

// Column 10 is the first one outside a grid 10 wide. text() puts a line break between rows but
// none after the last.
TEST(ScreenBuffer, TextAndAttributesReadBack) {
  ScreenBuffer b(10, 3);
  b.put(2, 1, Cell{U'╔', 0x1F});
  b.put(3, 1, Cell{U'x', 0x70});
  EXPECT_EQ(b.rowText(1), "  ╔x      ");
  EXPECT_EQ(b.at(2, 1).attr, 0x1F);
  EXPECT_EQ(b.find("╔x"), (TPoint{2, 1}));
  EXPECT_EQ(b.find("nothing"), (TPoint{-1, -1}));
  // Outside the grid nothing is written and blanks are read.
  b.put(10, 0, Cell{U'y', 0x11});
  EXPECT_EQ(b.at(10, 0).ch, U' ');
  EXPECT_EQ(b.text(), std::string(10, ' ') + "\n  ╔x      \n" + std::string(10, ' '));
}

// Going from 4x2 to 2x3, the cell at (1,1) keeps its place, while the one in column 3 is lost and
// row 0 reads as two blanks.
TEST(ScreenBuffer, ResizeKeepsWhatStillFits) {
  ScreenBuffer b(4, 2);
  b.put(1, 1, Cell{U'a', 7});
  b.put(3, 0, Cell{U'b', 7});
  b.resize(2, 3);
  EXPECT_EQ(b.at(1, 1).ch, U'a');
  EXPECT_EQ(b.rowText(0), "  ");
}

// Each bad byte becomes one replacement character, so a three-byte character cut after two gives
// two. cstrLen does not count the tildes, and hotKey returns the marked letter in upper case, or 0
// if there is none.
TEST(Utf8, MalformedBytesBecomeReplacementCharacters) {
  EXPECT_EQ(fromUtf8("a\xff"
                     "b"),
            U"a\uFFFDb");
  EXPECT_EQ(fromUtf8("\xe2\x95"), U"\uFFFD\uFFFD");
  EXPECT_EQ(toUtf8(U"░▐↓"), "░▐↓");
  EXPECT_EQ(cstrLen("~F~ile"), 4);
  EXPECT_EQ(hotKey("E~x~it"), 'X');
  EXPECT_EQ(hotKey("Cancel"), 0);
}

// Collecting the characters in a set exposes a table entry repeated by mistake, as the count would
// drop below 255.
TEST(CodePage, CodesShowTheirOwnCharacters) {
  std::set<char32_t> seen;
  for (int c = 0; c < 256; ++c) seen.insert(cp437ToUnicode(static_cast<std::uint8_t>(c)));
  EXPECT_EQ(seen.size(), 255u);  // only code 0 shows a blank like code 32
  EXPECT_EQ(cp437ToUnicode(0), U' ');
  EXPECT_EQ(cp437ToUnicode('A'), U'A');
  EXPECT_EQ(cp437ToUnicode(1), U'☺');
  EXPECT_EQ(cp437ToUnicode(0x80), U'Ç');
  EXPECT_EQ(cp437ToUnicode(0xB0), U'░');
  EXPECT_EQ(cp437ToUnicode(0xC9), U'╔');
  EXPECT_EQ(cp437ToUnicode(0xDB), U'█');
  EXPECT_EQ(cp437ToUnicode(0xE1), U'ß');
  EXPECT_EQ(cp437ToUnicode(0xFE), U'■');
}

// "<<" stands for a typed "<". In "<<<Ctrl+F5>" the first two make that character and the third
// opens the key name. An unknown name throws, so a misspelt script cannot pass as plain text.
TEST(KeyScript, NamesAndCharacters) {
  std::vector<TEvent> ev = parseKeyScript("a<F9><Alt+X><<<Ctrl+F5>");
  ASSERT_EQ(ev.size(), 5u);
  EXPECT_EQ(ev[0].keyDown.charCode, U'a');
  EXPECT_EQ(ev[1].keyDown.keyCode, kbF9);
  EXPECT_EQ(ev[2].keyDown.keyCode, kbAltX);
  EXPECT_EQ(ev[3].keyDown.charCode, U'<');
  EXPECT_EQ(ev[4].keyDown.keyCode, kbCtrlF5);
  EXPECT_THROW(parseKeyScript("<Hyper+Q>"), std::invalid_argument);
}

using TextScreenTest = HeadlessTest;

TEST_F(TextScreenTest, WindowClearAndWriteUseTheColours) {
  TextScreen::window(5, 7, 20, 9);
  TextScreen::textColor(White);
  TextScreen::textBackground(Blue);
  TextScreen::clrScr();
  TextScreen::write(" Installing...");
  // Column 5, line 7 counted from 1 is cell (4, 6).
  EXPECT_EQ(textAt(4, 6, 14), " Installing...");
  EXPECT_EQ(attrAt(4, 6), makeAttr(White, Blue));
  EXPECT_EQ(attrAt(19, 8), makeAttr(White, Blue));  // the whole window was cleared
  EXPECT_EQ(attrAt(20, 8), 0x07);                   // and nothing beside it
  EXPECT_EQ(TextScreen::whereX(), 15);
  EXPECT_EQ(TextScreen::whereY(), 1);
}

// The second writeLn ends on the last line of the window and scrolls it, pushing "one" out. The
// screen line below must stay blank.
TEST_F(TextScreenTest, LinesScrollInsideTheWindow) {
  TextScreen::window(1, 1, 10, 2);
  TextScreen::clrScr();
  TextScreen::writeLn("one");
  TextScreen::writeLn("two");
  TextScreen::write("three");
  EXPECT_EQ(textAt(0, 0, 5), "two  ");
  EXPECT_EQ(textAt(0, 1, 5), "three");
  EXPECT_EQ(textAt(0, 2, 5), "     ");
}

// Clearing starts at the cursor itself: column 26 is cell 25, the second "s" of "Press", so "
// Pres" stays.
TEST_F(TextScreenTest, GotoBlinkAndClearToEndOfLine) {
  TextScreen::gotoXY(21, 1);
  TextScreen::textColor(White | Blink);
  TextScreen::write(" Press any key ");
  EXPECT_EQ(textAt(20, 0, 15), " Press any key ");
  EXPECT_TRUE(attrBlink(attrAt(20, 0)));
  TextScreen::gotoXY(26, 1);
  TextScreen::textColor(LightGray);
  TextScreen::clrEol();
  EXPECT_EQ(textAt(20, 0, 6), " Pres ");
  // Positions outside the window are ignored.
  TextScreen::gotoXY(0, 1);
  EXPECT_EQ(TextScreen::whereX(), 26);
}

// Mouse moves are passed over: keyPressed and readKey find the Esc behind one, and waitEvent
// returns the button release that follows another. The delay is checked through the time the
// backend counts.
TEST_F(TextScreenTest, KeysAreReadOutsideTheEventQueue) {
  EXPECT_FALSE(TextScreen::keyPressed());
  backend.push(TEvent::mouseEvent(evMouseMove, {1, 1}, 0));
  backend.keys("<Esc>");
  EXPECT_TRUE(TextScreen::keyPressed());
  EXPECT_EQ(TextScreen::readKey().keyDown.keyCode, kbEsc);
  backend.push(TEvent::mouseEvent(evMouseMove, {1, 1}, 0));
  backend.push(TEvent::mouseEvent(evMouseUp, {1, 1}, 0));
  EXPECT_EQ(TextScreen::waitEvent().what, evMouseUp);
  TextScreen::delay(100);
  EXPECT_EQ(backend.sleptMs(), 100);
}

// Suspended output goes to two places, since the terminal shows it as plain text while the buffer
// keeps a copy. Clearing the screen adds nothing to the plain output.
TEST_F(TextScreenTest, WhileSuspendedTextGoesToTheTerminalAndTheBuffer) {
  TScreen::suspend();
  EXPECT_TRUE(backend.suspended());
  TextScreen::clrScr();
  TextScreen::writeLn("Assembling...");
  EXPECT_EQ(backend.plainOutput(), "Assembling...\n");
  EXPECT_EQ(textAt(0, 0, 13), "Assembling...");
  int before = backend.flushes();
  TextScreen::write("x");
  EXPECT_EQ(backend.flushes(), before);  // no full-screen frame while suspended
  TScreen::resume();
  EXPECT_FALSE(backend.suspended());
}

}  // namespace
}  // namespace zuv::tui
