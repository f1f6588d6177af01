#include "standin/Ledger.h"

#include <algorithm>
#include <stdexcept>
#include <system_error>

#include <nlohmann/json.hpp>

#include "base/AtomicFile.h"
#include "base/Log.h"

namespace dt::standin {

namespace {

using nlohmann::ordered_json;

ordered_json ToJson(const std::vector<Account>& accounts) {
    ordered_json list = ordered_json::array();
    for (const Account& a : accounts) {
        list.push_back({{"id", a.id},
                        {"name", a.name},
                        {"ladder", a.ladder},
                        {"rewardDay", a.rewardDay},
                        {"codes", a.codes},
                        {"referrer", a.referrer},
                        {"referralPaid", a.referralPaid},
                        {"recharge", a.recharge},
                        {"handedRecharge", a.handedRecharge},
                        {"handedVipLevel", a.handedVipLevel}});
    }
    return {{"accounts", std::move(list)}};
}

// Throws nlohmann's errors on a member of the wrong kind.
std::vector<Account> FromJson(const ordered_json& root) {
    std::vector<Account> accounts;
    for (const ordered_json& entry : root.at("accounts")) {
        Account a;
        a.id = entry.at("id").get<std::string>();
        // Only the id is required. The other members take a default when absent, but one of the
        // wrong type still throws.
        a.name = entry.value("name", "");
        a.ladder = entry.value("ladder", 0);
        a.rewardDay = entry.value("rewardDay", "");
        a.codes = entry.value("codes", std::vector<std::string>{});
        a.referrer = entry.value("referrer", "");
        a.referralPaid = entry.value("referralPaid", false);
        // The typed zero makes value() return 64 bits; a plain 0 would read the amount as an int.
        a.recharge = entry.value("recharge", std::int64_t{0});
        a.handedRecharge = entry.value("handedRecharge", std::int64_t{0});
        a.handedVipLevel = entry.value("handedVipLevel", 0);
        // One empty or repeated id rejects the whole file. The check runs before the push, or the
        // account would find itself.
        if (a.id.empty() || FindAccount(accounts, a.id)) throw std::invalid_argument("bad account id");
        accounts.push_back(std::move(a));
    }
    return accounts;
}

}  // namespace

Ledger::Ledger(std::filesystem::path file) : file_(std::move(file)) {
    if (!std::filesystem::exists(file_)) return;
    // Throws when the file cannot be read: starting empty would overwrite the accounts with the
    // next change.
    const std::optional<std::string> text = ReadFileContent(file_);
    if (!text) return;
    try {
        // FromJson fills a list of its own, so an error halfway leaves no partial accounts here.
        accounts_ = FromJson(ordered_json::parse(*text));
    } catch (const std::exception& e) {
        std::filesystem::path aside = file_;
        // Appends to the full name: ledger.json becomes ledger.json.damaged.
        aside += ".damaged";
        std::error_code ec;
        std::filesystem::rename(file_, aside, ec);
        LogError("stand-in ledger {} is damaged ({}); kept as {} and started empty", file_.string(), e.what(),
                 aside.string());
        accounts_.clear();
    }
}

// Pass the complete list, since it replaces the old one. The file is written first, so when that
// fails the memory still holds the accounts as they were.
bool Ledger::Commit(std::vector<Account> accounts, std::string* error) {
    if (!ReplaceFileContent(file_, ToJson(accounts).dump(1), error)) return false;
    accounts_ = std::move(accounts);
    return true;
}

// Returns null when no id matches exactly. The pointer leads into the given vector and is good
// only until that vector grows or is replaced.
Account* FindAccount(std::vector<Account>& accounts, std::string_view id) {
    const auto found =
        std::find_if(accounts.begin(), accounts.end(), [&](const Account& a) { return a.id == id; });
    return found == accounts.end() ? nullptr : &*found;
}

}  // namespace dt::standin
