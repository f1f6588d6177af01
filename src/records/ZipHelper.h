#pragma once
// The cloud-save archive: the save folders of a data folder packed into one ZIP whose file
// entries are encrypted with the traditional PKWARE password, and unpacked again.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "base/Clock.h"

namespace dt {

class ZipError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ZipHelper {
public:
    // The save folders that the cloud save archives and clears, under the data folder, in order.
    static const std::vector<std::string>& SaveFolders();
    // Extraction stops once this many bytes have been written in all.
    static constexpr std::uint64_t kMaxExtractBytes = 64ULL * 1024 * 1024;

    // False when compressFolder does not exist; else writes zipFile (replacing it) and returns
    // true. Entries are named by their path below compressFolder ("Player/Player.json"),
    // folders ending in "/", each stamped with the clock's local time. Throws ZipError when a
    // save folder is missing or the archive cannot be written.
    static bool Compress(const std::string& compressFolder, const std::string& zipFile, int compressionLevel,
                         const std::string& password, const Clock& clock = Clock{});
    // False when zipFile does not exist; else writes every file entry below extractFolder and
    // returns true. Entries that would land outside it (climbing "..", links) are skipped.
    // Throws ZipError on a wrong password, a damaged archive or more than kMaxExtractBytes.
    static bool Extract(const std::string& zipFile, const std::string& extractFolder,
                        const std::string& password);

    static void CreateZipFolder(const std::string& zipFile);
    // For each save folder: its sub-folders at every depth, then its files at every depth, as
    // full paths; interrupted writes are left out.
    static std::vector<std::string> GetCompressFiles(const std::string& compressFolder);
    // Where an entry is written; nullopt when that place is not inside extractFolder. Names
    // with or without the leading "/" land in the same place.
    static std::optional<std::filesystem::path> CreateExtractPath(const std::string& extractFolder,
                                                                  std::string_view extractFile);
};

}  // namespace dt
