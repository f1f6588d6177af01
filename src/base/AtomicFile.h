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

// The steps of a replacement, and of the other changes to a save folder (a folder moved or
// removed), at which a stop leaves the folder in a state of its own. A watcher sees each step
// as it is done, so that a test can copy the folder as a stop at that moment would leave it;
// the game sets none.
enum class WriteStep { TempWritten, Renamed, FolderSynced, Moved, Removed };
using WriteWatcher = void (*)(WriteStep step, const std::filesystem::path& path);
// Sets the watcher (null for none) and returns the one before.
WriteWatcher WatchWrites(WriteWatcher next);
// Tells the watcher, if any, of a step done outside ReplaceFileContent.
void TellWriteStep(WriteStep step, const std::filesystem::path& path);

// The file's bytes; nullopt when it does not exist. Throws std::runtime_error naming the file
// when it exists but cannot be read.
std::optional<std::string> ReadFileContent(const std::filesystem::path& path);

}  // namespace dt
