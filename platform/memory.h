// The free memory the system reports, standing in for DOS's largest free heap block.
#pragma once

#include <cstdint>
#include <functional>

namespace zuv::platform {

// Bytes of memory available to the program. Cheap enough to ask before every statement:
// the system is asked again at most every few milliseconds.
std::int64_t availableMemory();

// Replaces the source of availableMemory (tests); an empty function restores the system's.
void setAvailableMemoryProvider(std::function<std::int64_t()> provider);

}  // namespace zuv::platform
