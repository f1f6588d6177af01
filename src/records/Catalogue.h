#pragma once
// The packaged content, reached by the resource paths the game uses ("Items/Item12",
// "Title/Title3", "Make/Make7", "Shop/ConvertRed200", "Prefabs/EnemyData/Enemy042" in either
// letter case, "ZH_CN", "drop"), served from the readable data files that the build packs:
// items.json, titles.json, recipes.json, offers.json, enemies.json, ZH_CN.txt and the drop
// table encrypted as "drop". Any other path is passed through as a data file name.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "records/Json.h"
#include "records/Titles.h"

namespace dt {

// A packaged data file that does not hold what the game expects. The message names the file.
class DataFileError : public RecordError {
public:
    DataFileError(std::string file, const std::string& reason);
    const std::string& file() const { return file_; }

private:
    std::string file_;
};

// Reads one packed data file by its name ("items.json"); nullopt when there is none.
using DataFileReader = std::function<std::optional<std::string>(std::string_view name)>;

class Catalogue {
public:
    explicit Catalogue(DataFileReader files);

    // The text of the resource at `path`, or nullopt when the package has none. A data file
    // that does not hold the expected JSON throws DataFileError.
    std::optional<std::string> Read(std::string_view path) const;
    // Read() as a ResourceReader; the catalogue must outlive it.
    ResourceReader Reader() const;

    // Data files read from a folder on disk, for tools and tests.
    static DataFileReader FolderReader(std::string folder);

private:
    using Index = std::map<std::string, std::string, std::less<>>;
    // Template texts of one data file by name, built on first use.
    const Index& Templates(std::string_view file) const;

    DataFileReader files_;
    mutable std::map<std::string, Index, std::less<>> indexes_;
};

}  // namespace dt
