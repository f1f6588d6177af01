#include "standin/StandInData.h"

#include <fstream>
#include <set>
#include <sstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace dt::standin {
namespace {

// A file that cannot be opened yields empty text here, so the failure shows up when the caller
// parses it.
std::string ReadAsset(const std::string& name) {
    std::ifstream in(std::string(DT_ASSETS_DIR) + "/data/" + name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(StandInDataTest, ShippedFileGrantsOnlyWhatTheGameKnows) {
    const StandInData data = StandInData::Parse(ReadAsset("standin.json"));
    // These three ids are accepted without an entry in items.json. Ids are compared as text
    // because GrantedItem holds them that way.
    std::set<std::string> known = {"0", "-1", "-2"};
    for (const auto& item : nlohmann::json::parse(ReadAsset("items.json"))) {
        known.insert(std::to_string(item.at("itemID").get<int>()));
    }
    // The lists are gathered by pointer, so data must outlive them.
    std::vector<const ItemList*> lists = {&data.refereeItems};
    for (const auto& [code, items] : data.codes)
        lists.push_back(&items);
    for (const VipStep& step : data.vipSteps)
        lists.push_back(&step.items);
    for (const ItemList* list : lists) {
        for (const GrantedItem& item : *list)
            EXPECT_TRUE(known.contains(item.itemID)) << item.itemID;
    }
    // Without codes the loop above would have less to check. The steps need ASSERT, since front()
    // on an empty vector is undefined.
    EXPECT_FALSE(data.codes.empty());
    ASSERT_FALSE(data.vipSteps.empty());
    // One below the first step's recharge is still level 0; the exact amount gives the step's
    // level.
    EXPECT_EQ(data.VipLevelFor(data.vipSteps.front().recharge - 1), 0);
    EXPECT_EQ(data.VipLevelFor(data.vipSteps.front().recharge), data.vipSteps.front().vipLevel);
}

TEST(StandInDataTest, RefusesMalformedData) {
    // Items may leave out itemLevel, and a VIP step may have no items, so neither counts as a
    // fault.
    const nlohmann::json good = {
        {"notice", "公告"},
        {"daily",
         {{"luckDrawCount", 3},
          {"ringTaskCount", 3},
          {"skyCount", 5},
          {"clickCount", 10},
          {"bossCount", 3},
          {"enemyExpPrce", 0.5}}},
        {"refereeItems", {{{"itemID", 0}, {"itemCount", 10}}}},
        {"codes", {{"A", {{{"itemID", 29}, {"itemCount", 1}}}}}},
        {"vipSteps",
         {{{"recharge", 3}, {"vipLevel", 1}, {"items", nlohmann::json::array()}},
          {{"recharge", 9}, {"vipLevel", 2}, {"items", nlohmann::json::array()}}}},
    };
    // The unbroken document must pass first; otherwise the throws below could have another cause.
    EXPECT_NO_THROW(StandInData::Parse(good.dump()));

    // Besides wrong types, these are range and order rules: counts of at least 1, no id of -3, and
    // recharge and vipLevel both rising strictly, so repeating the first step's 3 or 1 is refused.
    const std::vector<std::pair<nlohmann::json::json_pointer, nlohmann::json>> breaks = {
        {nlohmann::json::json_pointer("/notice"), 5},
        {nlohmann::json::json_pointer("/daily/skyCount"), "5"},
        {nlohmann::json::json_pointer("/daily/bossCount"), -1},
        {nlohmann::json::json_pointer("/daily/enemyExpPrce"), "0.5"},
        {nlohmann::json::json_pointer("/refereeItems"), nlohmann::json::array()},
        {nlohmann::json::json_pointer("/refereeItems/0/itemCount"), 0},
        {nlohmann::json::json_pointer("/codes/A/0/itemID"), "29"},
        {nlohmann::json::json_pointer("/codes/A/0/itemID"), -3},
        {nlohmann::json::json_pointer("/vipSteps/1/recharge"), 3},
        {nlohmann::json::json_pointer("/vipSteps/1/vipLevel"), 1},
    };
    for (const auto& [where, value] : breaks) {
        // A fresh copy each time keeps the breaks from adding up.
        nlohmann::json bad = good;
        bad[where] = value;
        EXPECT_THROW(StandInData::Parse(bad.dump()), std::invalid_argument) << where.to_string();
    }
    EXPECT_THROW(StandInData::Parse("[]"), std::invalid_argument);
    // Broken JSON must surface as invalid_argument too, not as the JSON library's own parse error.
    EXPECT_THROW(StandInData::Parse("{"), std::invalid_argument);
}

}  // namespace
}  // namespace dt::standin
