#pragma once
// The shell's own texts by key: start-scene refusals, the opening story, the top bar's labels
// and the menu's replies live in one key-to-text table packed with the game ("ZH_CN"), read once
// per process. A line is "key=text"; the text ends at a second "=" or the line's end, and
// nothing is trimmed.

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/Widgets.h"

namespace dt {

class LocalizationManager {
    // The tables the game has names for; only the first is packed and read.
    static constexpr const char* zh_CN = "ZH_CN";
    static constexpr const char* zh_EN = "ZH_EN";
    static constexpr const char* zh_TW = "ZH_TW";

public:
    static constexpr const char* language = zh_CN;

    // Reads a table from its whole text.
    explicit LocalizationManager(std::string_view table);

    // The table of the game, read from the packed resource on the first call.
    static LocalizationManager& GetInstance();

    // The entry's text, or nullopt when the key is not in the table.
    std::optional<std::string> GetVal(std::string_view key) const;
    // The entry's text, or empty when the key is missing: the form messages are built from.
    std::string Text(std::string_view key) const;

    // Lines that break the table's rules (no "=", a key given twice), one description each.
    const std::vector<std::string>& Problems() const { return problems_; }

private:
    std::unordered_map<std::string, std::string> dic_;
    std::vector<std::string> problems_;
};

// Shorthand for the game's table.
std::string Tr(std::string_view key);

// A label that takes its text from the table: an absent key leaves it empty.
struct LocalizationText {
    std::string key;
    void Apply(Text widget) const { widget.Set(LocalizationManager::GetInstance().Text(key)); }
};

// Every key the shell's code asks for; the content check finds each one in the table.
extern const std::vector<std::string> kShellTextKeys;

}  // namespace dt
