/*
 * Checks how raw terminal bytes become key and mouse events. The tests feed decodeInput one
 * sequence at a time, looking at its status, its event and the number of bytes used, or hand
 * decodeAll a whole string and look at the list of events. The key table serves two tests: one for
 * decoding, one for the range of the codes. The flag passed to decodeInput says whether the input
 * is finished, which decides between waiting for more bytes and settling for what is there. A last
 * test feeds pseudo-random bytes in a loop that relies on each call using some input.
 */
#include "tui/inputdecoder.h"

#include <gtest/gtest.h>

#include <string>

namespace zuv::tui {
namespace {

// The bytes end at the first zero, so a sequence containing one cannot be listed here. Some
// literals are split after \x1b because a following digit or letter from a to f would be read as
// part of the hex escape.
struct KeyCase {
  const char* bytes;
  TKeyCode key;
  const char* name;
};

// The sequences xterm-like terminals (and tmux, and the Linux console) send.
const KeyCase kKeys[] = {
    {"\x1bOP", kbF1, "F1"},
    {"\x1bOQ", kbF2, "F2"},
    {"\x1bOR", kbF3, "F3"},
    {"\x1bOS", kbF4, "F4"},
    {"\x1b[11~", kbF1, "F1 (rxvt)"},
    {"\x1b[[E", kbF5, "F5 (console)"},
    {"\x1b[15~", kbF5, "F5"},
    {"\x1b[17~", kbF6, "F6"},
    {"\x1b[18~", kbF7, "F7"},
    {"\x1b[19~", kbF8, "F8"},
    {"\x1b[20~", kbF9, "F9"},
    {"\x1b[21~", kbF10, "F10"},
    {"\x1b[15;5~", kbCtrlF5, "Ctrl+F5"},
    {"\x1b[19;5~", kbCtrlF8, "Ctrl+F8"},
    {"\x1b[20;5~", kbCtrlF9, "Ctrl+F9"},
    {"\x1b[21;5~", kbCtrlF10, "Ctrl+F10"},
    {"\x1b[17;2~", kbShiftF6, "Shift+F6"},
    {"\x1b[1;3R", kbAltF3, "Alt+F3"},
    {"\x1b\x1bOR", kbAltF3, "Alt+F3 as ESC prefix"},
    {"\x1b[20;3~", kbAltF9, "Alt+F9"},
    {"\x1b\x1b[20~", kbAltF9, "Alt+F9 as ESC prefix"},
    {"\x1b\x7f", kbAltBack, "Alt+Backspace"},
    {"\x1b\x08", kbAltBack, "Alt+Backspace (BS)"},
    {"\x1b[3;2~", kbShiftDel, "Shift+Del"},
    {"\x1b[2;2~", kbShiftIns, "Shift+Ins"},
    {"\x1b[2;5~", kbCtrlIns, "Ctrl+Ins"},
    {"\x1b[3;5~", kbCtrlDel, "Ctrl+Del"},
    {"\x0c", kbCtrlL, "Ctrl+L"},
    {"\x1bx", kbAltX, "Alt+X"},
    {"\x1bX", kbAltX, "Alt+Shift+X"},
    {"\x1b"
     "1",
     altKey('1'), "Alt+1"},
    {"\x1b"
     "9",
     altKey('9'), "Alt+9"},
    {"\x1b"
     "f",
     altKey('f'), "Alt+F"},
    {"\r", kbEnter, "Enter"},
    {"\t", kbTab, "Tab"},
    {"\x1b[Z", kbShiftTab, "Shift+Tab"},
    {"\x7f", kbBack, "Backspace"},
    {"\x1b[A", kbUp, "Up"},
    {"\x1b[B", kbDown, "Down"},
    {"\x1b[C", kbRight, "Right"},
    {"\x1b[D", kbLeft, "Left"},
    {"\x1bOA", kbUp, "Up (application mode)"},
    {"\x1b[1;2D", special(skLeft, kbShiftMod), "Shift+Left"},
    {"\x1b[H", kbHome, "Home"},
    {"\x1b[F", kbEnd, "End"},
    {"\x1b[1~", kbHome, "Home (vt)"},
    {"\x1b[4~", kbEnd, "End (vt)"},
    {"\x1b[5~", kbPgUp, "PgUp"},
    {"\x1b[6~", kbPgDn, "PgDn"},
    {"\x1b[2~", kbIns, "Ins"},
    {"\x1b[3~", kbDel, "Del"},
};

TEST(InputDecoder, NamedKeysAndCombinations) {
  for (const KeyCase& c : kKeys) {
    SCOPED_TRACE(c.name);
    std::string in = c.bytes;
    // The input is declared finished, so even sequences that could be the start of a longer one
    // must give an event. The check on r.used makes sure no byte is left over to show up as a
    // stray character.
    DecodeResult r = decodeInput(in, true);
    ASSERT_EQ(r.status, DecodeResult::kEvent);
    EXPECT_EQ(r.event.what, evKeyDown);
    EXPECT_EQ(r.event.keyDown.keyCode, c.key) << keyName(r.event.keyDown.keyCode);
    EXPECT_EQ(r.used, in.size());
  }
}

// The six bytes make three events of one, two and three bytes. Characters beyond ASCII share the
// key code kbOtherChar, so only charCode tells them apart.
TEST(InputDecoder, CharactersCarryTheirCode) {
  std::vector<TEvent> ev = decodeAll("a\xc3\xa4\xe2\x95\x94");  // a, ä, ╔
  ASSERT_EQ(ev.size(), 3u);
  EXPECT_EQ(ev[0].keyDown.keyCode, static_cast<TKeyCode>('a'));
  EXPECT_EQ(ev[0].keyDown.charCode, U'a');
  EXPECT_EQ(ev[1].keyDown.keyCode, kbOtherChar);
  EXPECT_EQ(ev[1].keyDown.charCode, U'ä');
  EXPECT_EQ(ev[2].keyDown.charCode, U'╔');
}

// The same single byte gives two answers: kIncomplete while more may come, Esc once the input is
// finished. Without the first, an arrow key split over two reads would turn into Esc and loose
// characters.
TEST(InputDecoder, LoneEscIsEscOnlyWhenNothingFollows) {
  EXPECT_EQ(decodeInput("\x1b", false).status, DecodeResult::kIncomplete);
  DecodeResult r = decodeInput("\x1b", true);
  ASSERT_EQ(r.status, DecodeResult::kEvent);
  EXPECT_EQ(r.event.keyDown.keyCode, kbEsc);
  // A cut sequence waits for more while more may come.
  EXPECT_EQ(decodeInput("\x1b[15;", false).status, DecodeResult::kIncomplete);
  EXPECT_EQ(decodeInput("\xc3", false).status, DecodeResult::kIncomplete);
}

// A second Esc with nothing after it is not an Alt prefix, unlike the table's ESC ESC O R, which
// is Alt+F3.
TEST(InputDecoder, EscEscIsTwoEscapes) {
  std::vector<TEvent> ev = decodeAll("\x1b\x1b");
  ASSERT_EQ(ev.size(), 2u);
  EXPECT_EQ(ev[0].keyDown.keyCode, kbEsc);
  EXPECT_EQ(ev[1].keyDown.keyCode, kbEsc);
}

// Positions here count from 0, while the reports count from 1.
struct MouseCase {
  const char* bytes;
  std::uint16_t what;
  TPoint where;
  std::uint8_t buttons;
};

// In the "<" form 10;5 is cell (9,4), and the final M or m tells press from release. Adding 32 to
// the button number marks movement: 32 is a move with the left button held, 35 (32 + 3) one with
// none. The older form adds 32 to each value, so a space is button 0, "!" (33) is column or row 1,
// and "#" (35) is 3, a release.
TEST(InputDecoder, MouseReports) {
  const MouseCase cases[] = {
      {"\x1b[<0;10;5M", evMouseDown, {9, 4}, mbLeftButton},
      {"\x1b[<0;10;5m", evMouseUp, {9, 4}, 0},
      {"\x1b[<2;1;1M", evMouseDown, {0, 0}, mbRightButton},
      {"\x1b[<32;20;7M", evMouseMove, {19, 6}, mbLeftButton},
      {"\x1b[<35;20;7M", evMouseMove, {19, 6}, 0},
      {"\x1b[M !!", evMouseDown, {0, 0}, mbLeftButton},
      {"\x1b[M#!!", evMouseUp, {0, 0}, 0},
  };
  for (const MouseCase& c : cases) {
    // The trace leaves out the leading ESC, which would upset the terminal that shows it.
    SCOPED_TRACE(c.bytes + 1);
    DecodeResult r = decodeInput(c.bytes, true);
    ASSERT_EQ(r.status, DecodeResult::kEvent);
    EXPECT_EQ(r.event.what, c.what);
    EXPECT_EQ(r.event.mouse.where, c.where);
    EXPECT_EQ(r.event.mouse.buttons, c.buttons);
  }
}

// Neither sequence makes an event, and none of their bytes may leak through as typed characters;
// only the x remains.
TEST(InputDecoder, WheelAndUnknownSequencesAreSkippedWhole) {
  std::vector<TEvent> ev = decodeAll("\x1b[<64;3;3M\x1b[99~x");
  ASSERT_EQ(ev.size(), 1u);
  EXPECT_EQ(ev[0].keyDown.charCode, U'x');
}

TEST(InputDecoder, SeveralEventsInOneRead) {
  std::vector<TEvent> ev = decodeAll("\x1bOP\x1b[15;5~q\r");
  ASSERT_EQ(ev.size(), 4u);
  EXPECT_EQ(ev[0].keyDown.keyCode, kbF1);
  EXPECT_EQ(ev[1].keyDown.keyCode, kbCtrlF5);
  EXPECT_EQ(ev[2].keyDown.keyCode, static_cast<TKeyCode>('q'));
  EXPECT_EQ(ev[3].keyDown.keyCode, kbEnter);
}

TEST(KeyNames, RoundTripAndPseudoCodesAreNotKeys) {
  for (TKeyCode k : {kbF9, kbAltX, kbCtrlF5, kbShiftDel, kbAltBack, kbEnter, kbCtrlL, kbAltF3}) {
    EXPECT_EQ(keyFromName(keyName(k)), k) << keyName(k);
  }
  EXPECT_EQ(keyName(kbCtrlF9), "Ctrl+F9");
  EXPECT_EQ(keyName(kbShiftF6), "Shift+F6");
  // No decoded key has a code as high as the menu's pseudo keys.
  for (const KeyCase& c : kKeys) {
    // Menu items can carry 9998 or more as a key code just to be found by it, so a real key must
    // stay below that.
    EXPECT_LT(decodeInput(c.bytes, true).event.keyDown.keyCode, 9998u);
  }
}

}  // namespace
}  // namespace zuv::tui

namespace zuv::tui {
namespace {

// Any bytes at all are taken apart without getting stuck: every step uses some input.
TEST(InputDecoder, ArbitraryBytesAlwaysMakeProgress) {
  // The fixed seed gives the same bytes on each run, so the round number in a failure is enough to
  // repeat it.
  std::uint32_t seed = 12345;
  // The arithmetic wraps at 32 bits by design. The byte comes from bits 16 to 23 because the
  // lowest bits of such a generator repeat after few steps.
  auto next = [&] {
    seed = seed * 1103515245u + 12345u;
    return static_cast<char>((seed >> 16) & 0xFF);
  };
  // The eleven pieces make half-formed sequences likely. Their number is repeated as the divisor
  // below and has to change with it.
  const std::string pieces[] = {"\x1b", "[", "<", ";", "O", "1", "5", "~", "M", "m", "\xc3"};
  for (int round = 0; round < 2000; ++round) {
    std::string in;
    int len = 1 + round % 12;
    for (int i = 0; i < len; ++i) {
      // An odd byte picks a piece, an even one goes in as it is: 13 is odd and 13 % 11 = 2, which
      // gives "<". The cast keeps the index from being negative where char is signed.
      char c = next();
      in += (c & 1) ? pieces[static_cast<unsigned char>(c) % 11] : std::string(1, c);
    }
    std::string_view rest = in;
    int steps = 0;
    while (!rest.empty()) {
      // Both bounds are asserted before the prefix is removed: zero bytes used would loop for
      // ever, and more than are left would make remove_prefix undefined.
      DecodeResult r = decodeInput(rest, true);
      ASSERT_GT(r.used, 0u) << "stuck on round " << round;
      ASSERT_LE(r.used, rest.size());
      rest.remove_prefix(r.used);
      ASSERT_LT(++steps, 100);
    }
  }
}

}  // namespace
}  // namespace zuv::tui
