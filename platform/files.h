// File services that stand in for DOS: temporary files, deleting, and writing a file so
// that what was on disk survives any failure.
#pragma once

#include <string>
#include <string_view>

namespace zuv::platform {

// Creates an empty file with a unique name in the temporary directory; returns its path,
// or an empty string when none could be created.
std::string makeTempFile(const std::string& stem);

// Removes a file; true when it is gone afterwards.
bool removeFile(const std::string& path);

// Writes the data to a temporary file beside the target and renames it over the target,
// keeping the target's permissions. On failure the old file is untouched and the reason is
// returned in `why`.
bool writeFileAtomically(const std::string& path, std::string_view data, std::string* why);

}  // namespace zuv::platform
