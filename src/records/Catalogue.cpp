#include "records/Catalogue.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

namespace dt {

namespace {

using Json = nlohmann::ordered_json;

struct Family {
    std::string_view prefix;  // resource path up to the number or name
    std::string_view file;
};

// Resource families; a path is the prefix followed by the key of one template.
constexpr Family kFamilies[] = {
    {"Items/", "items.json"},
    {"Title/", "titles.json"},
    {"Make/", "recipes.json"},
    {"Shop/", "offers.json"},
    {"Prefabs/EnemyData/", "enemies.json"},
    {"Item", "items.json"},  // the lottery names item templates without their folder
};

// The key a template is found by: "Item" + itemID, "Title" + titleID, "Make" + makeId, or the
// object's own name in files that are objects of templates.
std::string KeyOf(std::string_view file, const Json& entry) {
    if (file == "items.json") return "Item" + std::to_string(entry.value("itemID", 0));
    if (file == "titles.json") return "Title" + std::to_string(entry.value("titleID", 0));
    if (file == "recipes.json") return "Make" + std::to_string(entry.value("makeId", 0));
    return {};
}

// Enemy templates are named "Enemy" + three digits; stage screens use "enemy001".
std::string NormaliseEnemyName(std::string_view name) {
    std::string key(name);
    if (key.size() >= 5 && (key.compare(0, 5, "enemy") == 0 || key.compare(0, 5, "ENEMY") == 0))
        key.replace(0, 5, "Enemy");
    return key;
}

}  // namespace

DataFileError::DataFileError(std::string file, const std::string& reason)
    : RecordError(file + ": " + reason), file_(std::move(file)) {}

Catalogue::Catalogue(DataFileReader files) : files_(std::move(files)) {}

const Catalogue::Index& Catalogue::Templates(std::string_view file) const {
    if (auto found = indexes_.find(file); found != indexes_.end()) return found->second;
    Index index;
    if (std::optional<std::string> text = files_(file)) {
        // A file that is no JSON, or an array entry that is no template object with a whole
        // number for its id, names the file rather than passing for an empty package.
        try {
            const Json json = Json::parse(*text);
            if (json.is_array()) {
                for (const Json& entry : json)
                    index.emplace(KeyOf(file, entry), entry.dump());
            } else if (json.is_object()) {
                for (const auto& [name, entry] : json.items())
                    index.emplace(name, entry.dump());
            } else {
                throw DataFileError(std::string(file), "neither an array nor an object of templates");
            }
        } catch (const Json::exception& e) {
            throw DataFileError(std::string(file), e.what());
        }
    }
    return indexes_.emplace(std::string(file), std::move(index)).first->second;
}

std::optional<std::string> Catalogue::Read(std::string_view path) const {
    if (path == "ZH_CN") return files_("ZH_CN.txt");
    if (path == "drop") return files_("drop");
    for (const Family& family : kFamilies) {
        if (!path.starts_with(family.prefix)) continue;
        std::string key(path.substr(family.prefix.size()));
        if (family.prefix == "Item") {
            if (key.empty() || key.find_first_not_of("0123456789") != std::string::npos) continue;
            key = "Item" + key;
        }
        if (family.file == "enemies.json") key = NormaliseEnemyName(key);
        const Index& index = Templates(family.file);
        if (auto found = index.find(key); found != index.end()) return found->second;
        return std::nullopt;
    }
    return files_(path);
}

ResourceReader Catalogue::Reader() const {
    return [this](std::string_view path) { return Read(path); };
}

DataFileReader Catalogue::FolderReader(std::string folder) {
    return [folder = std::move(folder)](std::string_view name) -> std::optional<std::string> {
        if (name.find("..") != std::string_view::npos) return std::nullopt;
        std::ifstream in(folder + "/" + std::string(name), std::ios::binary);
        if (!in) return std::nullopt;
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    };
}

}  // namespace dt
