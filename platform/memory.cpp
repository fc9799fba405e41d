/*
 * Answers how much memory is free, from an installed provider or from a briefly cached reading of
 * /proc/meminfo, and maps aligned blocks for large tables. The provider is consulted first on
 * every call, so installing one takes effect at once, whatever the cache holds.
 */
#include "platform/memory.h"

#include <sys/mman.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <new>

namespace zuv::platform {

namespace {

std::function<std::int64_t()>& provider() {
  static std::function<std::int64_t()> p;
  return p;
}

std::int64_t readMemAvailable() {
  std::FILE* f = std::fopen("/proc/meminfo", "r");
  // An unknown amount counts as practically unlimited; half the maximum leaves callers room to add
  // to it without overflow.
  if (!f) return INT64_MAX / 2;
  char line[256];
  std::int64_t kb = -1;
  while (std::fgets(line, sizeof line, f)) {
    long long v = 0;
    if (std::sscanf(line, "MemAvailable: %lld kB", &v) == 1) {
      kb = v;
      break;
    }
  }
  std::fclose(f);
  return kb < 0 ? INT64_MAX / 2 : kb * 1024;
}

}  // namespace

std::int64_t availableMemory() {
  if (provider()) return provider()();
  using Clock = std::chrono::steady_clock;
  static Clock::time_point last{};
  static std::int64_t cached = 0;
  const auto now = Clock::now();
  // Zero marks a cache not yet filled, so the first call reads the system whatever the clock says.
  if (cached == 0 || now - last > std::chrono::milliseconds(20)) {
    cached = readMemAvailable();
    last = now;
  }
  return cached;
}

void setAvailableMemoryProvider(std::function<std::int64_t()> p) { provider() = std::move(p); }

void* allocateLargePages(std::size_t bytes) {
  // One page more than asked for, so that an aligned start lies inside; the parts before
  // and after it go back at once.
  const std::size_t span = bytes + kLargePageBytes;
  void* const raw = mmap(nullptr, span, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (raw == MAP_FAILED) throw std::bad_alloc();
  const auto start = reinterpret_cast<std::uintptr_t>(raw);
  // Rounds up to a 2 MiB boundary. For 0x200000 bytes mapped at 0x301000, aligned is 0x400000:
  // 0xff000 bytes go back in front and 0x101000 behind, together the extra page.
  const std::uintptr_t aligned = (start + kLargePageBytes - 1) & ~(kLargePageBytes - 1);
  if (aligned > start) munmap(raw, aligned - start);
  const std::uintptr_t end = start + span, used = aligned + bytes;
  if (end > used) munmap(reinterpret_cast<void*>(used), end - used);
  void* const p = reinterpret_cast<void*>(aligned);
  // Only advice: without large pages the memory works the same.
  madvise(p, bytes, MADV_HUGEPAGE);
  return p;
}

void freeLargePages(void* p, std::size_t bytes) {
  if (p) munmap(p, bytes);
}

}  // namespace zuv::platform
