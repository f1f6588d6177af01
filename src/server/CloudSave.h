#pragma once
// The cloud copy of the save folder, on the device's side: packing the eight save folders into
// the password archive, and putting a downloaded archive in their place. A restore first
// unpacks beside the save, reads every record from there, and only then swaps the folders, in a
// way that a stop at any moment leaves the next start with the whole old save or the whole new
// one; `Recover` at start finishes or drops a swap that was cut short.

#include <string>
#include <string_view>

#include "base/Clock.h"

namespace dt {

struct CloudSave {
    // Folders beside the save folders while a restore runs.
    static constexpr char kStagingFolder[] = "RestoreNew";
    static constexpr char kRetiredFolder[] = "RestoreOld";

    // A phone text that can name a file and an address: not empty, not "." or "..", and without
    // slashes, quotes or control characters.
    static bool ValidPhone(std::string_view phone);

    // Writes the archive of the save folders; false (and no archive) when anything fails.
    static bool Pack(const std::string& dataFolder, const std::string& archive, const std::string& password,
                     const Clock& clock);
    // Unpacks the archive into the staging folder, keeping only the save folders, reads every
    // record from there and writes `loadDate` into the restored player. False, with the save
    // untouched and nothing staged, when the archive or any record in it is bad.
    static bool Stage(const std::string& dataFolder, const std::string& archive, const std::string& password,
                      const std::string& loadDate);
    // Puts the staged folders in place of the save folders.
    static void Commit(const std::string& dataFolder);
    // At start, before any record is read: finishes a swap that was cut short, or drops a
    // staging that was never complete.
    static void Recover(const std::string& dataFolder);
};

}  // namespace dt
