// The comparison of a token with a fixed text: every length up to past the two-piece sizes,
// with the texts equal and differing in each single position (the first and last pieces of
// an overlapped comparison must both be read).
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "compiler/translator.h"

namespace zuv {
namespace {

template <std::size_t N>
void checkLength(const char (&lit)[N]) {
  const std::string same(lit, N - 1);
  EXPECT_TRUE(textIs(same, lit)) << same;
  for (std::size_t i = 0; i + 1 < N; ++i) {
    std::string other = same;
    other[i] = static_cast<char>(other[i] + 1);
    EXPECT_FALSE(textIs(other, lit)) << other << " differs at " << i;
  }
  EXPECT_FALSE(textIs(same + "x", lit)) << "one longer";
  if (N > 1) {
    EXPECT_FALSE(textIs(same.substr(0, N - 2), lit)) << "one shorter";
  }
}

TEST(TextIs, ComparesEveryLengthInEveryPosition) {
  checkLength("");
  checkLength("a");
  checkLength("ab");
  checkLength("abc");
  checkLength("abcd");
  checkLength("abcde");
  checkLength("abcdef");
  checkLength("abcdefg");
  checkLength("abcdefgh");
  checkLength("abcdefghi");
  checkLength("abcdefghijkl");
  checkLength("abcdefghijklmno");
  checkLength("abcdefghijklmnop");
  checkLength("abcdefghijklmnopqrstu");
}

}  // namespace
}  // namespace zuv
