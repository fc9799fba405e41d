/*
 * Tests GapBuffer, which keeps its text in two pieces with free room, the gap, between them. Most
 * tests set up a small text, move the gap or edit around it, and check that the text read back
 * does not depend on where the gap is. expectHolds compares the accessors with a plain string that
 * went through the same edits. The two constructor arguments, gap size and growth, are kept small
 * in many tests so that the buffer often has to grow.
 */
#include "text/gap_buffer.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace zuv::text {
namespace {

// Every accessor agrees with the plain string the buffer should hold.
void expectHolds(const GapBuffer& b, const std::string& model) {
  // An assertion, so that a wrong size ends the helper before the loop below compares characters
  // by index. One place past the end, at gives a zero character.
  ASSERT_EQ(b.size(), model.size());
  EXPECT_EQ(b.text(), model);
  EXPECT_EQ(std::string(b.beforeGap()) + std::string(b.afterGap()), model);
  EXPECT_EQ(b.beforeGap().size(), b.gapPosition());
  EXPECT_LE(b.size() + b.gapSize(), b.capacity());
  for (std::size_t i = 0; i < model.size(); ++i) ASSERT_EQ(b.at(i), model[i]) << "at " << i;
  EXPECT_EQ(b.at(model.size()), '\0');
}

TEST(GapBuffer, EmptyBufferAnswersEveryQuery) {
  GapBuffer b(0, 0);
  EXPECT_EQ(b.size(), 0u);
  EXPECT_TRUE(b.empty());
  EXPECT_EQ(b.at(0), '\0');
  EXPECT_EQ(b.at(1000), '\0');
  EXPECT_EQ(b.substr(3, 10), "");
  EXPECT_EQ(b.count('a', 0, 100), 0u);
  EXPECT_EQ(b.find('a', 0), GapBuffer::npos);
  EXPECT_EQ(b.findBackward('a', 100), GapBuffer::npos);
  EXPECT_TRUE(b.beforeGap().empty());
  EXPECT_TRUE(b.afterGap().empty());
  // Both positions lie past the end of an empty text, so neither call may change anything.
  b.moveGap(50);
  b.erase(10, 10);
  expectHolds(b, "");
}

TEST(GapBuffer, PositionsPastTheEndAreClamped) {
  GapBuffer b(1, 1);
  b.insert(0, "abc");
  b.insert(99, "def");  // appends
  expectHolds(b, "abcdef");
  b.erase(4, 99);  // only what is there
  expectHolds(b, "abcd");
  EXPECT_EQ(b.substr(2, 99), "cd");
  EXPECT_EQ(b.substr(99, 2), "");
  b.moveGap(99);
  EXPECT_EQ(b.gapPosition(), 4u);
}

TEST(GapBuffer, MovingTheGapSplitsTheTextAtThatPlace) {
  GapBuffer b(2, 2);
  b.insert(0, "hello world");
  // The places include both ends of the text, 0 and 11, and moves in both directions, so
  // characters are carried across the gap to either side.
  for (std::size_t pos : {0u, 5u, 11u, 3u, 0u}) {
    b.moveGap(pos);
    EXPECT_EQ(b.gapPosition(), pos);
    EXPECT_EQ(b.beforeGap(), std::string("hello world").substr(0, pos));
    EXPECT_EQ(b.afterGap(), std::string("hello world").substr(pos));
  }
}

TEST(GapBuffer, GrowsByTheGivenGrowthBeyondWhatAnInsertNeeds) {
  GapBuffer b(4, 10);
  b.insert(0, "ab");
  // The first allocation makes room for the text plus the larger of gap and growth.
  EXPECT_EQ(b.capacity(), 2u + 10u);
  // Of the 12 bytes, 2 hold the text and the other 10 are all gap.
  EXPECT_EQ(b.gapSize(), 10u);
  // Ten characters fill the gap exactly, so this insert needs no growth and leaves no room for the
  // next one.
  b.insert(2, std::string(10, 'x'));
  EXPECT_EQ(b.gapSize(), 0u);
  b.insert(0, "y");  // must grow: text 13, plus 10 of growth, at least half again
  EXPECT_GE(b.gapSize(), 10u);
  expectHolds(b, "yab" + std::string(10, 'x'));
}

TEST(GapBuffer, ReservedRoomIsUsedWithoutGrowingAgain) {
  GapBuffer b(0, 0);
  b.reserveGap(100);
  const std::size_t cap = b.capacity();
  EXPECT_GE(b.gapSize(), 100u);
  // Inserting at i / 2 keeps the work in the middle of the text, so the gap moves while its 100
  // bytes are used up one by one. Moving it must not cost any room.
  for (int i = 0; i < 100; ++i) b.insert(static_cast<std::size_t>(i / 2), "z");
  EXPECT_EQ(b.capacity(), cap);
  EXPECT_EQ(b.size(), 100u);
}

TEST(GapBuffer, ReplaceChangesOnlyTheGivenRange) {
  GapBuffer b(1, 0);
  b.insert(0, "one two three");
  // The three replacements cover a shorter text, a longer one and an empty one, which just removes
  // the range.
  b.replace(4, 3, "2");
  expectHolds(b, "one 2 three");
  b.replace(0, 3, "ONE!");
  expectHolds(b, "ONE! 2 three");
  b.replace(7, 5, "");
  expectHolds(b, "ONE! 2 ");
}

TEST(GapBuffer, SearchesAndCountsSeeAcrossTheGap) {
  GapBuffer b(3, 3);
  b.insert(0, "a\nbb\nccc\n");
  // The newlines are at 1, 4 and 8 of 9 characters. The gap is put in each place from 0 to 9, both
  // ends included, and the answers must stay the same.
  for (std::size_t gap = 0; gap <= b.size(); ++gap) {
    SCOPED_TRACE("gap at " + std::to_string(gap));
    b.moveGap(gap);
    EXPECT_EQ(b.count('\n', 0, 99), 3u);
    // The end of the range is left out: 2 to 5 covers the newline at 4 alone. A range whose end
    // lies before its start counts nothing.
    EXPECT_EQ(b.count('\n', 2, 5), 1u);
    EXPECT_EQ(b.count('\n', 5, 2), 0u);
    EXPECT_EQ(b.find('\n', 0), 1u);
    EXPECT_EQ(b.find('\n', 2), 4u);
    EXPECT_EQ(b.find('\n', 9), GapBuffer::npos);
    EXPECT_EQ(b.findBackward('\n', 9), 8u);
    // The backward search looks at places before the given one: from 8 it skips the newline at 8
    // and finds the one at 4, and from 1 there is nothing left to find.
    EXPECT_EQ(b.findBackward('\n', 8), 4u);
    EXPECT_EQ(b.findBackward('\n', 1), GapBuffer::npos);
    EXPECT_EQ(b.substr(2, 5), "bb\ncc");
  }
}

TEST(GapBuffer, AssignReplacesEverythingAndPutsTheGapAtTheStart) {
  GapBuffer b(1, 1);
  b.insert(0, "old text");
  b.assign("new");
  EXPECT_EQ(b.gapPosition(), 0u);
  expectHolds(b, "new");
  b.assign("");
  expectHolds(b, "");
}

// Random edits with tiny gaps against a plain string: the buffer never disagrees.
TEST(GapBuffer, RandomEditsMatchAPlainString) {
  struct Params {
    std::size_t gap, growth;
  };
  for (const Params p : {Params{0, 0}, Params{1, 1}, Params{3, 0}, Params{16, 7}}) {
    SCOPED_TRACE("gap " + std::to_string(p.gap) + " growth " + std::to_string(p.growth));
    // A fixed seed gives the same edits on each run, so a failure can be repeated.
    std::mt19937 rng(42);
    GapBuffer b(p.gap, p.growth);
    std::string model;
    for (int step = 0; step < 400; ++step) {
      // The extra 1 allows a position right at the end and keeps the divisor from being zero while
      // the text is empty.
      const std::size_t pos = rng() % (model.size() + 1);
      // About two steps in three insert 1 to 5 characters and the others erase 0 to 3, so the text
      // tends to grow and the buffer has to find new room again and again.
      if (rng() % 3 != 0) {
        const std::string s(rng() % 5 + 1, static_cast<char>('a' + rng() % 26));
        b.insert(pos, s);
        model.insert(pos, s);
      } else {
        const std::size_t len = rng() % 4;
        // The length may reach past the end; both the buffer and std::string then erase what is
        // there.
        b.erase(pos, len);
        model.erase(pos, len);
      }
      if (step % 50 == 0) expectHolds(b, model);
    }
    expectHolds(b, model);
  }
}

TEST(GapBuffer, HoldsMoreThanSixtyFourKilobytes) {
  GapBuffer b(8, 8);
  std::string model;
  for (int i = 0; i < 70000; ++i) model.push_back(static_cast<char>('a' + i % 26));
  b.insert(0, model);
  // Both the position and the size are above 65535, so an offset cut to 16 bits anywhere would put
  // the mark in the wrong place.
  b.insert(66000, "MARK");
  model.insert(66000, "MARK");
  EXPECT_EQ(b.size(), 70004u);
  EXPECT_EQ(b.substr(66000, 4), "MARK");
  EXPECT_EQ(b.text(), model);
}

}  // namespace
}  // namespace zuv::text
