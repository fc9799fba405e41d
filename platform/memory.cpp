#include "platform/memory.h"

#include <chrono>
#include <cstdio>
#include <cstring>

namespace zuv::platform {

namespace {

std::function<std::int64_t()>& provider() {
  static std::function<std::int64_t()> p;
  return p;
}

std::int64_t readMemAvailable() {
  std::FILE* f = std::fopen("/proc/meminfo", "r");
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
  if (cached == 0 || now - last > std::chrono::milliseconds(20)) {
    cached = readMemAvailable();
    last = now;
  }
  return cached;
}

void setAvailableMemoryProvider(std::function<std::int64_t()> p) { provider() = std::move(p); }

}  // namespace zuv::platform
