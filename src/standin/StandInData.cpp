/*
 * Turns the data file's JSON text into checked values and answers questions about them. Parse
 * walks the root object member by member, and the helpers pass along a path text so that an error
 * names the exact place. The first problem throws, so a caller gets either complete data or none.
 * The range and order checks made here are what VipLevelFor and the server's handlers build on
 * without checking again.
 */
#include "standin/StandInData.h"

#include <limits>
#include <stdexcept>

namespace dt::standin {

namespace {

using nlohmann::json;

// Being noreturn lets callers go on after a failed check as if it had held, without an else
// branch.
[[noreturn]] void Bad(const std::string& what) {
    throw std::invalid_argument("stand-in data: " + what);
}

// The returned reference points into `object`, so the parsed root has to stay alive while its
// members are read.
const json& Member(const json& object, const char* key, const std::string& where) {
    const auto found = object.find(key);
    if (found == object.end()) Bad(where + " lacks \"" + key + "\"");
    return *found;
}

std::int64_t Integer(const json& object, const char* key, const std::string& where, std::int64_t low,
                     std::int64_t high) {
    const json& value = Member(object, key, where);
    // Refuses a number written as 5.0 too, since the parser makes it a floating-point value.
    if (!value.is_number_integer()) Bad(where + "." + key + " is not an integer");
    const std::int64_t number = value.get<std::int64_t>();
    if (number < low || number > high) Bad(where + "." + key + " is out of range");
    return number;
}

constexpr std::int64_t kIntMax = std::numeric_limits<std::int32_t>::max();

ItemList Items(const json& list, const std::string& where) {
    if (!list.is_array()) Bad(where + " is not a list");
    ItemList items;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const json& entry = list[i];
        // Extends the caller's path by the index, so a zero count in the first item of the third
        // step is reported as "vipSteps[2].items[0].itemCount is out of range".
        const std::string at = where + "[" + std::to_string(i) + "]";
        if (!entry.is_object()) Bad(at + " is not an object");
        GrantedItem item;
        // The file holds the id as a number, but the game reads text, so 7 is kept as "7". The
        // lower bound admits the special ids 0, -1 and -2.
        item.itemID = std::to_string(Integer(entry, "itemID", at, -2, kIntMax));
        item.itemCount = Integer(entry, "itemCount", at, 1, std::numeric_limits<std::int64_t>::max());
        // An absent level keeps the default of 1; one that is present must be valid, and null is
        // refused.
        if (entry.contains("itemLevel")) {
            item.itemLevel = static_cast<std::int32_t>(Integer(entry, "itemLevel", at, 1, kIntMax));
        }
        items.push_back(item);
    }
    return items;
}

DailyAllowance Daily(const json& daily) {
    if (!daily.is_object()) Bad("daily is not an object");
    // The upper bound of kIntMax makes the narrowing cast lossless.
    auto count = [&](const char* key) {
        return static_cast<std::int32_t>(Integer(daily, key, "daily", 0, kIntMax));
    };
    DailyAllowance allowance;
    allowance.luckDrawCount = count("luckDrawCount");
    allowance.ringTaskCount = count("ringTaskCount");
    allowance.skyCount = count("skyCount");
    allowance.clickCount = count("clickCount");
    allowance.bossCount = count("bossCount");
    // Unlike the counts, the rate may be a fraction or negative.
    const json& rate = Member(daily, "enemyExpPrce", "daily");
    if (!rate.is_number()) Bad("daily.enemyExpPrce is not a number");
    allowance.enemyExpPrce = rate.get<double>();
    return allowance;
}

}  // namespace

StandInData StandInData::Parse(std::string_view text) {
    // With exceptions off, broken JSON gives a discarded value, which is no object, so the next
    // check covers syntax errors as well.
    const json root = json::parse(text, nullptr, false);
    if (!root.is_object()) Bad("not one JSON object");
    StandInData data;
    const json& notice = Member(root, "notice", "the file");
    if (!notice.is_string() || notice.get<std::string>().empty()) Bad("notice is not a text");
    data.notice = notice.get<std::string>();
    data.daily = Daily(Member(root, "daily", "the file"));
    data.refereeItems = Items(Member(root, "refereeItems", "the file"), "refereeItems");
    if (data.refereeItems.empty()) Bad("refereeItems is empty");

    const json& codes = Member(root, "codes", "the file");
    if (!codes.is_object()) Bad("codes is not an object");
    for (const auto& [code, items] : codes.items()) {
        if (code.empty()) Bad("a code is empty");
        data.codes.emplace(code, Items(items, "codes." + code));
    }

    const json& steps = Member(root, "vipSteps", "the file");
    if (!steps.is_array()) Bad("vipSteps is not a list");
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const std::string at = "vipSteps[" + std::to_string(i) + "]";
        if (!steps[i].is_object()) Bad(at + " is not an object");
        VipStep step;
        step.recharge = Integer(steps[i], "recharge", at, 1, std::numeric_limits<std::int64_t>::max());
        step.vipLevel = static_cast<std::int32_t>(Integer(steps[i], "vipLevel", at, 1, kIntMax));
        step.items = Items(Member(steps[i], "items", at), at + ".items");
        // Both values must rise strictly, because VipLevelFor takes the last step that matches.
        // The first step has nothing to compare with, and back() on an empty vector would be
        // undefined.
        if (!data.vipSteps.empty() && (step.recharge <= data.vipSteps.back().recharge ||
                                       step.vipLevel <= data.vipSteps.back().vipLevel)) {
            Bad(at + " does not rise above the step before it");
        }
        data.vipSteps.push_back(std::move(step));
    }
    return data;
}

// Relies on the ascending order: later matches overwrite earlier ones. With steps 10 for level 1
// and 50 for level 2, a total of 49 gives 1, 50 gives 2 and 9 gives 0.
std::int32_t StandInData::VipLevelFor(std::int64_t recharge) const {
    std::int32_t level = 0;
    for (const VipStep& step : vipSteps) {
        if (step.recharge <= recharge) level = step.vipLevel;
    }
    return level;
}

nlohmann::ordered_json ItemsJson(const ItemList& items) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const GrantedItem& item : items) {
        list.push_back(
            {{"itemID", item.itemID}, {"itemCount", item.itemCount}, {"itemLevel", item.itemLevel}});
    }
    return list;
}

}  // namespace dt::standin
