#pragma once
// Whole-file replacement that a crash or a full disk cannot tear: the new bytes go to a
// temporary file beside the target, are flushed to the disk, and then take the target's name
// in one step. A reader sees the old content or the new one, never a mix.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace dt {

// Ending of the temporary file; such a file is an interrupted write and is never read,
// scanned or archived.
inline constexpr std::string_view kPartialSuffix = ".partial";

bool IsPartialFile(const std::filesystem::path& path);

// Replaces (or creates) the file with the bytes. On failure the old file is left whole, the
// temporary file is removed, and the reason goes to *error when given.
bool ReplaceFileContent(const std::filesystem::path& path, std::string_view bytes,
                        std::string* error = nullptr);

// The file's bytes; nullopt when it does not exist. Throws std::runtime_error naming the file
// when it exists but cannot be read.
std::optional<std::string> ReadFileContent(const std::filesystem::path& path);

}  // namespace dt
