/*
 * Parses a text table into a map and serves it through one shared instance. The constructor stores
 * the pairs and collects a description of each bad line; GetInstance loads the packed table, logs
 * those problems and keeps the result for Tr. If the table cannot be loaded the map stays empty,
 * and Text answers with empty strings.
 */
#include "shell/LocalizationManager.h"

#include <fmt/format.h>

#include "base/Log.h"
#include "engine/Platform.h"

namespace dt {

LocalizationManager::LocalizationManager(std::string_view table) {
    int number = 0;
    std::size_t start = 0;
    // After the last line `start` is one past the size, which ends the loop. A final newline, or
    // an empty table, yields one more empty line, which is skipped but still numbered.
    while (start <= table.size()) {
        std::size_t end = table.find('\n', start);
        if (end == std::string_view::npos) end = table.size();
        const std::string_view line = table.substr(start, end - start);
        ++number;
        start = end + 1;
        if (line.empty()) continue;
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos) {
            problems_.push_back(fmt::format("line {} has no '='", number));
            continue;
        }
        // The text stops at a second "=": texts cannot hold one.
        const std::size_t second = line.find('=', equals + 1);
        // For "a=b=c" the signs are at 1 and 3, so the text is one character long: "b".
        const std::string_view text = line.substr(
            equals + 1, second == std::string_view::npos ? std::string_view::npos : second - equals - 1);
        // On a repeated key emplace keeps the first text and only the problem is recorded.
        const auto [entry, added] = dic_.emplace(std::string(line.substr(0, equals)), std::string(text));
        if (!added) problems_.push_back(fmt::format("line {} repeats the key {}", number, entry->first));
    }
}

LocalizationManager& LocalizationManager::GetInstance() {
    static LocalizationManager instance = [] {
        const std::optional<std::string> table = LoadResourceText(std::string("data/") + language);
        if (!table) LogError("the text table {} is not packed with the game", language);
        LocalizationManager read(table.value_or(""));
        for (const std::string& problem : read.Problems())
            LogError("text table {}: {}", language, problem);
        return read;
    }();
    return instance;
}

std::optional<std::string> LocalizationManager::GetVal(std::string_view key) const {
    const auto found = dic_.find(std::string(key));
    if (found == dic_.end()) return std::nullopt;
    return found->second;
}

std::string LocalizationManager::Text(std::string_view key) const {
    // A missing key and an entry with no text look the same here; GetVal tells them apart.
    return GetVal(key).value_or("");
}

std::string Tr(std::string_view key) {
    return LocalizationManager::GetInstance().Text(key);
}

namespace {
std::vector<std::string> AllKeys() {
    std::vector<std::string> keys;
    for (int n = 1; n <= 8; ++n)
        keys.push_back(fmt::format("start.sc.t{}", n));
    for (int n = 1; n <= 30; ++n)
        keys.push_back(fmt::format("l.d.t{}", n));
    for (int n = 1; n <= 3; ++n)
        keys.push_back(fmt::format("m.m.i.t{}", n));
    // The numbers are listed because 6 is not among them.
    for (const int n : {1, 2, 3, 4, 5, 7, 8})
        keys.push_back(fmt::format("m.m.t{}", n));
    return keys;
}
}  // namespace

const std::vector<std::string> kShellTextKeys = AllKeys();

}  // namespace dt
