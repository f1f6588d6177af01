#pragma once
// Whole-file writes of the stand-in's state and archives that a crash cannot tear: the bytes go
// to a file beside the target, reach the disk, take the target's name in one step, and the
// folder's entry is flushed too.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace dt::standin {

// Ending of the file being written; it never counts as content.
inline constexpr std::string_view kWritingSuffix = ".writing";

// Replaces (or creates) the file. On failure the old file stays whole and the reason goes to
// *error.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes, std::string* error);

// The whole file; nullopt when it is missing or unreadable.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);

}  // namespace dt::standin
