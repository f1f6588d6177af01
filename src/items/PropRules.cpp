/*
 * Takes one unit of a prop from the bag and then pays out what it is worth: silver for a sale, or
 * the effect named by the prop's itemUseAttr for a use. An effect is a timed experience bonus, a
 * lasting stat gain or a chest draw. Both entry points look the selected prop up in the bag again
 * and refuse before anything is changed.
 */
#include "items/PropRules.h"

#include <array>

#include "base/Text.h"

namespace dt {
namespace {

// One prize row: the units granted of an ID drawn from firstId to lastId, filed under a rising
// threshold. For example {850, 30, 31, 1, 50} covers IDs 30 and 31, one unit, chance 50.
struct ChestRow {
    int threshold;
    int firstId;
    int lastId;
    int count;
    int chance;
};

// In the first chest the fifth threshold stands at 990, so that row covers 40 rolls.
constexpr std::array<ChestRow, 6> kBox0 = {{
    {400, 1, 1, 5, 400},
    {650, 2, 10, 3, 250},
    {830, 11, 13, 2, 180},
    {950, 14, 16, 1, 120},
    {990, 17, 18, 1, 30},
    {1000, 20, 27, 1, 20},
}};

// Each threshold here is the one before plus the row's own chance: 400 + 200 = 600, and at the end
// 995 + 5 = 1000. Changing one chance means shifting the thresholds after it.
constexpr std::array<ChestRow, 21> kBox1 = {{
    {400, 5, 16, 1, 400},   {600, 17, 18, 1, 200},  {700, 20, 21, 1, 100},  {800, 25, 27, 1, 100},
    {850, 30, 31, 1, 50},   {870, 901, 901, 1, 20}, {890, 904, 904, 1, 20}, {910, 907, 907, 1, 20},
    {930, 911, 911, 1, 20}, {950, 914, 914, 1, 20}, {960, 22, 24, 1, 10},   {970, 810, 812, 1, 10},
    {972, 902, 902, 1, 2},  {974, 905, 905, 1, 2},  {976, 908, 908, 1, 2},  {978, 912, 912, 1, 2},
    {980, 915, 915, 1, 2},  {985, 700, 700, 1, 5},  {990, 703, 703, 1, 5},  {995, 706, 706, 1, 5},
    {1000, 999, 999, 1, 5},
}};

template <std::size_t N>
ChestTable Build(const std::array<ChestRow, N>& rows) {
    ChestTable table;
    for (const ChestRow& row : rows)
        table.Set(row.threshold, ItemUtils::CreateEDEntity(row.firstId, row.lastId, row.chance, row.count));
    return table;
}

}  // namespace

ChestTable PropRules::ChestTableOf(const std::string& chest) {
    if (chest == "box0") return Build(kBox0);
    if (chest == "box1") return Build(kBox1);
    return {};
}

void PropRules::OpenChest(const std::string& chest) {
    // The chests report differently: "box1" names the prize before the bag is tried, "box0" once
    // it is stored, with its count.
    const bool tellFirst = chest == "box1";
    for (const auto& [id, count] : game_.GetItemsByBox(ChestTableOf(chest))) {
        auto prize = game_.itemManager.AddItemByID(id, count);
        if (!prize) continue;
        if (tellFirst) game_.toast("获得物品:" + prize->itemName.Str());
        // A prize that meets a full bag is lost; the bag says so.
        if (!game_.itemManager.AddItemToBag(prize)) continue;
        // Saved only after the bag has accepted the prize, so one that found no room is not
        // written.
        game_.SaveItem(prize);
        if (!tellFirst)
            game_.toast("获得物品:" + prize->itemName.Str() +
                        " , 数量:" + std::to_string(prize->itemCount.Get()));
    }
}

// The word in itemUseAttr picks the effect. A word matching no case does nothing, although Use has
// already taken the unit.
void PropRules::ApplyEffect(const ItemEntity& prop) {
    const std::string effect = prop.itemUseAttr.Str();
    auto& player = game_.player;
    struct Gain {
        const char* word;
        MFloat PlayerDataEntity::*stat;
        MaskedText PlayerDataEntity::*total;
    };
    // Ties each word to the stat it raises and to the text field that sums such gains, so a
    // further stat needs just a row.
    static constexpr std::array<Gain, 3> kGains = {{
        {"ak", &PlayerDataEntity::ak, &PlayerDataEntity::def1},
        {"bk", &PlayerDataEntity::bk, &PlayerDataEntity::def2},
        {"hp", &PlayerDataEntity::hp, &PlayerDataEntity::def3},
    }};
    if (effect == "exp") {
        // Tested before time is added, since adding it would make the bonus look running already.
        // A second prop during a running bonus lengthens the time by its itemUseTime but does not
        // raise tmpExp again.
        const bool running = game_.timers != nullptr && game_.timers->TimeLeft(BonusKind::Exp) > 0;
        if (!running) game_.tmpExp += prop.itemUseAttrPer;
        if (game_.timers != nullptr) game_.timers->AddExpTime(prop.itemUseTime);
        return;
    }
    for (const Gain& gain : kGains)
        if (effect == gain.word) {
            const float amount = prop.itemUseAttrVal;
            player.*gain.stat += amount;
            // The running total is kept as text. Unreadable text counts as 0, and the sum stops at
            // the integer limit instead of wrapping: "120" plus 30 becomes "150".
            const std::int64_t total = ParseInt((player.*gain.total).Str()).value_or(0);
            player.*gain.total = std::to_string(AddSaturated(total, SaturateLong(amount)));
            game_.SavePlayerData();
            return;
        }
    if (effect == "box0" || effect == "box1") OpenChest(effect);
}

bool PropRules::Use(const std::shared_ptr<ItemEntity>& selected) {
    if (!selected) return game_.toast("未选中物品"), false;
    // The selection may be out of date, so the count is read from the bag's own entry for that ID.
    const auto entry = GameData::FindItemByBag(game_.propBagEntity, selected->itemID);
    // The count is checked before the effect, and the unit taken: a prop that is not there, or
    // whose taking cannot be saved, gives nothing.
    if (!entry || entry->itemCount < 1) return game_.toast("物品数量不足"), false;
    // Opened before the unit is taken so that the taking and the effect fall within one operation,
    // whose Holds() is the final answer.
    GameData::Operation operation(game_);
    if (!game_.SubItemByBag(game_.propBagEntity, entry->itemID, 1)) return false;
    if (entry->itemIsUse) ApplyEffect(*entry);
    return operation.Holds();
}

bool PropRules::Sell(const std::shared_ptr<ItemEntity>& selected) {
    if (!selected) return game_.toast("未选中物品"), false;
    const auto entry = GameData::FindItemByBag(game_.propBagEntity, selected->itemID);
    if (!entry || entry->itemCount < 1) return game_.toast("物品数量不足"), false;
    GameData::Operation operation(game_);
    // Paid only once the prop's file no longer holds the unit sold.
    if (!game_.SubItemByBag(game_.propBagEntity, entry->itemID, 1)) return false;
    auto& player = game_.player;
    const std::int64_t price = entry->itemSale;
    // Saturated, so a sale near the limit leaves the silver at the maximum instead of overflowing
    // to a negative amount.
    player.silver = AddSaturated(player.silver, price);
    game_.toast("售卖 " + entry->itemName.Str() + " 所得:" + std::to_string(price) + "银币");
    game_.SavePlayerData();
    game_.topBarChanged();
    return operation.Holds();
}

}  // namespace dt
