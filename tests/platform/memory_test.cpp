// Large pages for the symbol tables: aligned, zeroed, writable to the last byte, given back.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "platform/memory.h"

namespace zuv::platform {
namespace {

TEST(LargePages, AreAlignedZeroedAndWritableToTheEnd) {
  for (const std::size_t pages : {1, 3}) {
    const std::size_t bytes = pages * kLargePageBytes;
    auto* const p = static_cast<unsigned char*>(allocateLargePages(bytes));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(p) % kLargePageBytes, 0u);
    // Samples the first byte of each 4096-byte step instead of reading them all, and ends the test
    // at the first nonzero one. The steps do not land on the last byte, so that one is checked on
    // its own.
    for (std::size_t at = 0; at < bytes; at += 4096) ASSERT_EQ(p[at], 0) << at;
    EXPECT_EQ(p[bytes - 1], 0);
    std::memset(p, 0xA5, bytes);
    EXPECT_EQ(p[0], 0xA5);
    EXPECT_EQ(p[bytes - 1], 0xA5);
    freeLargePages(p, bytes);
  }
}

TEST(LargePages, ManyAllocationsDoNotOverlap) {
  constexpr int kCount = 4;
  unsigned char* blocks[kCount];
  for (int k = 0; k < kCount; ++k) {
    blocks[k] = static_cast<unsigned char*>(allocateLargePages(kLargePageBytes));
    // Each block is filled with its own number and stays allocated until all four are filled. Had
    // a later block covered an end of an earlier one, the second loop would read the wrong number
    // there.
    std::memset(blocks[k], k + 1, kLargePageBytes);
  }
  for (int k = 0; k < kCount; ++k) {
    EXPECT_EQ(blocks[k][0], k + 1);
    EXPECT_EQ(blocks[k][kLargePageBytes - 1], k + 1);
    freeLargePages(blocks[k], kLargePageBytes);
  }
}

}  // namespace
}  // namespace zuv::platform
