// The free memory the system reports, standing in for DOS's largest free heap block.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

namespace zuv::platform {

// Bytes of memory available to the program. Cheap enough to ask before every statement:
// the system is asked again at most every few milliseconds.
std::int64_t availableMemory();

// Replaces the source of availableMemory (tests); an empty function restores the system's.
void setAvailableMemoryProvider(std::function<std::int64_t()> provider);

// Memory for large tables read in random order, taken from the system in whole large pages
// and asked to be backed by them where the system offers that, so that random reads over
// many megabytes miss the address-translation caches less. `bytes` must be a non-zero
// multiple of kLargePageBytes; the memory starts zeroed, aligned to kLargePageBytes.
// Throws std::bad_alloc when the system has none.
inline constexpr std::size_t kLargePageBytes = std::size_t{2} << 20;
void* allocateLargePages(std::size_t bytes);
// Gives back memory of allocateLargePages (the same size).
void freeLargePages(void* p, std::size_t bytes);

}  // namespace zuv::platform
