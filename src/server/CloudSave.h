#pragma once
// The cloud copy of the save folder, on the device's side: packing the eight save folders into
// the password archive, and putting a downloaded archive in their place. A restore unpacks beside
// the save and reads every record from there; the folders are swapped by `Recover` at the next
// start, before anything reads or writes them, so that nothing the old run still writes reaches
// the restored save, and a stop at any moment leaves the whole old save or the whole new one.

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
    // At start, before any record is read: puts a complete staging in place of the save folders
    // (finishing a swap that was cut short), or drops one that was never complete. False when the
    // swap could not be finished: the save folders may then be half old, half new, and must not be
    // read in this run; the next start tries again.
    static bool Recover(const std::string& dataFolder);
};

}  // namespace dt
