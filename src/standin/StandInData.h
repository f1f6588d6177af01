#pragma once
// What the stand-in server hands out, read from one data file: the notice, the daily
// allowances, the referral reward, the redeem codes and the VIP steps.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace dt::standin {

// One entry of an item list as the game grants it: "0" is gold, "-1" task points, "-2"
// experience, any other id a catalogue item.
struct GrantedItem {
    std::string itemID;
    std::int64_t itemCount = 1;
    std::int32_t itemLevel = 1;
    bool operator==(const GrantedItem&) const = default;
};
using ItemList = std::vector<GrantedItem>;

// The allowances of a new day, under the names the game reads.
struct DailyAllowance {
    std::int32_t luckDrawCount = 0;
    std::int32_t ringTaskCount = 0;
    std::int32_t skyCount = 0;
    std::int32_t clickCount = 0;
    std::int32_t bossCount = 0;
    double enemyExpPrce = 0;
};

// A recharge total and the VIP level it earns, with what reaching it gives once.
struct VipStep {
    std::int64_t recharge = 0;
    std::int32_t vipLevel = 0;
    ItemList items;
};

struct StandInData {
    std::string notice;
    DailyAllowance daily;
    // Paid to a referrer once for each account that named it at registration.
    ItemList refereeItems;
    std::map<std::string, ItemList, std::less<>> codes;
    // Ascending in recharge and in level.
    std::vector<VipStep> vipSteps;

    // Throws std::invalid_argument naming what is wrong.
    static StandInData Parse(std::string_view text);

    // The highest level whose step the total reaches; 0 below the first step.
    std::int32_t VipLevelFor(std::int64_t recharge) const;
};

// The list as the game reads it: objects with "itemID" (text), "itemCount" and "itemLevel".
nlohmann::ordered_json ItemsJson(const ItemList& items);

}  // namespace dt::standin
