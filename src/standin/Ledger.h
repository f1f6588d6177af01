#pragma once
// The stand-in server's memory of its accounts, kept in one file that every change replaces
// whole.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace dt::standin {

struct Account {
    std::string id;  // decimal text of the 64-bit account id
    std::string name;
    std::int32_t ladder = 0;          // best ladder level last reported
    std::string rewardDay;            // "yyyyMMdd" of the last day's allowances handed out
    std::vector<std::string> codes;   // redeemed codes
    std::string referrer;             // the account that referred this one, or empty
    bool referralPaid = false;        // whether the referrer has been paid for this account
    std::int64_t recharge = 0;        // recharge total booked
    std::int64_t handedRecharge = 0;  // total last handed over to the game
    std::int32_t handedVipLevel = 0;  // VIP level last handed over to the game
    bool operator==(const Account&) const = default;
};

class Ledger {
public:
    // Reads the file when present. A damaged file is moved aside, with a logged error, and the
    // ledger starts empty; one that cannot be read throws std::runtime_error.
    explicit Ledger(std::filesystem::path file);

    // In registration order.
    const std::vector<Account>& Accounts() const { return accounts_; }

    // Writes the accounts and takes them; on failure keeps the old ones and gives the reason.
    bool Commit(std::vector<Account> accounts, std::string* error);

private:
    std::filesystem::path file_;
    std::vector<Account> accounts_;
};

Account* FindAccount(std::vector<Account>& accounts, std::string_view id);

}  // namespace dt::standin
