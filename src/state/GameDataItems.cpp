// Items made from the catalogue by each creation path, the bag queries, the texts and colours
// of items, and the drop rolls of beaten enemies and opened chests.

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "base/Log.h"
#include "base/Text.h"
#include "records/Content.h"
#include "records/ConvertEntity.h"
#include "records/FileUtils.h"
#include "records/Json.h"
#include "state/EquipUtils.h"
#include "state/GameData.h"

namespace dt {

namespace {

bool IsEquipment(const ItemEntity& item) {
    return item.itemType == static_cast<int>(ItemKind::Equipment);
}
bool IsCompanion(const ItemEntity& item) {
    return item.itemType == static_cast<int>(ItemKind::Companion);
}

// A level outside 1 to 4 gives an empty word, which GetItemEntityDesc shows as empty brackets.
const char* QualityWord(int level) {
    switch (level) {
        case 1:
            return "普通";
        case 2:
            return "稀有";
        case 3:
            return "极品";
        case 4:
            return "神装";
        default:
            return "";
    }
}

}  // namespace

// ---- Creation ----

std::shared_ptr<ItemEntity> GameData::GetItemByID(int id) const {
    // Each call parses the catalogue record afresh, so the caller owns the result and may change
    // it without touching the catalogue. An absent record gives null silently; a malformed one is
    // logged first.
    const std::string path = "Items/Item" + std::to_string(id);
    const auto text = sources_.resources ? sources_.resources(path) : std::nullopt;
    if (!text) return nullptr;
    try {
        return std::make_shared<ItemEntity>(ConvertEntity::Convert2ItemEntity(FromJson<Item>(*text)));
    } catch (const RecordError& error) {
        LogError("{}: {}", path, error.what());
        return nullptr;
    }
}

std::int64_t GameData::CreateEquipCode() {
    return FileUtils::CreateEquipCode();
}

// Builds the item but does not put it in a bag; GetItemByLevel hands the result to StoreNewItem
// for that.
std::shared_ptr<ItemEntity> GameData::GetItemByID(int id, int level) {
    auto item = GetItemByID(id);
    if (!item) return nullptr;
    item->itemLevel = level;
    item->itemCount = 1;
    // A companion is kept by its code as well, so it needs one of its own.
    if (IsCompanion(*item)) item->itemCode = CreateEquipCode();
    if (IsEquipment(*item)) {
        item->itemCode = CreateEquipCode();
        // From id 700 up, equipment keeps the affix types and attributes of its catalogue record;
        // below that, both are made here.
        if (item->itemID < 700) {
            item->itemEquipTypes = GetShowTypesVal();
            EquipUtils::CreateEquipAttr(*item, false, random);
        }
    }
    return item;
}

bool GameData::StoreNewItem(const std::shared_ptr<ItemEntity>& item) {
    // Equipment and companions are kept by code: one without a code would replace another.
    if ((IsEquipment(*item) || IsCompanion(*item)) && item->itemCode == 0) item->itemCode = CreateEquipCode();
    // Taken and written together; as part of an operation under way, with the rest of it.
    Operation operation(*this);
    // A refusal by the bag returns before SaveItem, so nothing is written for an item that was not
    // taken.
    if (!itemManager.AddItemToBag(item)) return false;
    SaveItem(item);
    // Success depends on the operation too, so a caller should announce the item only on true, as
    // GetItem2Bag does.
    return operation.Holds();
}

// A non-null result says that the catalogue knows the id, not that the item was stored:
// StoreNewItem's answer is not passed on.
std::shared_ptr<ItemEntity> GameData::GetItemByItemID(int id, std::int64_t count) {
    auto item = GetItemByID(id);
    if (!item) return nullptr;
    item->itemCount = count;
    if (IsEquipment(*item)) {
        item->itemCode = CreateEquipCode();
        EquipUtils::CreateEquipAttr(*item, true, random);
    }
    StoreNewItem(item);
    return item;
}

// Unlike the GetItemByID overload that takes a level, this draws no affix types and rolls
// attributes for equipment of any id.
void GameData::GetItem2Bag(int id, int level) {
    auto item = GetItemByID(id);
    if (!item) return;
    item->itemLevel = level;
    item->itemCount = 1;
    if (IsEquipment(*item)) {
        item->itemCode = CreateEquipCode();
        EquipUtils::CreateEquipAttr(*item, false, random);
    }
    if (StoreNewItem(item)) toast("获得 " + item->itemName.Str());
}

void GameData::InitLevelItems() {
    levelItems.clear();
    // Builds rows for levels 10 to 90 in steps of five: n = 1 gives key 10 with "101,201,301,401",
    // and n = 17 gives key 90 with the ids ending in 17.
    for (int n = 1; n <= 17; ++n)
        levelItems[5 * (n + 1)] = fmt::format("{},{},{},{}", 100 + n, 200 + n, 300 + n, 400 + n);
}

void GameData::GetItemByLevel() {
    const int level = player.level;
    // Rounds up to a multiple of five: level 12 draws from row 15, while level 15 stays at 15.
    // From level 91 the key passes the last row, and the lookup below ends in a warning.
    int key = level % 5 == 0 ? level : (level / 5 + 1) * 5;
    // The table starts at level 10; the youngest players draw from its first row.
    if (key < 10) key = 10;
    const auto row = levelItems.find(key);
    if (row == levelItems.end()) {
        LogWarning("等级奖励: 等级 {} 没有奖励", level);
        return;
    }
    const auto ids = Split(row->second, ',');
    const auto id = ParseInt(ids[static_cast<std::size_t>(random.Range(0, static_cast<int>(ids.size())))]);
    if (!id) return;
    // The reward is made at level 4, the highest that QualityWord names.
    if (auto item = GetItemByID(static_cast<int>(*id), 4)) StoreNewItem(item);
}

// ---- Bags ----

bool GameData::CheckItemCount(const BagEntity& bag, std::int32_t id, std::int64_t count) {
    // An absent entry fails the check even when the count asked for is zero.
    const auto entry = FindItemByBag(bag, id);
    return entry && entry->itemCount >= count;
}

bool GameData::SubItemByBag(BagEntity& bag, std::int32_t id, std::int64_t count) {
    const auto item = FindItemByBag(bag, id);
    // Noted before the subtraction, because the entry's count has to be put back if the change
    // cannot be saved.
    const std::int64_t held = item ? item->itemCount.Get() : 0;
    const int result = item ? itemManager.SubItemByBag(*item, count) : -1;
    if (result == -1) return toast("物品数量不足"), false;
    // Result 1 leaves an entry to save with its new count; the other results that get this far
    // delete its record. Only a successful write counts as spent.
    if (result == 1 ? SaveItem(item) : DelItem(*item)) return true;
    // The write failed, so memory is returned to what it held before. After result 2 the entry
    // also has to be set in its bag again.
    item->itemCount = held;
    if (result == 2) SaveItemToBag(item);
    return false;
}

void GameData::SaveItemToBag(const std::shared_ptr<ItemEntity>& item) {
    const int kind = item->itemType;
    // Only these two kinds are keyed by item id. Equipment and companions are keyed by code, and
    // this method leaves them alone.
    if (kind == 0 || kind == 2) BagOf(kind)->bagDic->Set(item->itemID, item);
}

// The pointer refers to the state's own bag, so changes through it are changes to the game. An
// unknown kind gives null, which has to be checked.
BagEntity* GameData::BagOf(int kind) {
    switch (kind) {
        case 0:
            return &propBagEntity;
        case 1:
            return &equipBagEntity;
        case 2:
            return &ringBagEntity;
        case 3:
            return &attackBagEntity;
        default:
            return nullptr;
    }
}

std::shared_ptr<ItemEntity> GameData::FindItemByBag(const ItemEntity& item) {
    const BagEntity* bag = BagOf(item.itemType);
    if (bag == nullptr) return nullptr;
    // Several pieces of equipment or companions can share an item id, so only the code tells them
    // apart; other kinds are found by id.
    const bool byCode = IsEquipment(item) || IsCompanion(item);
    return FindItemByBag(*bag, byCode ? item.itemCode.Get() : static_cast<std::int64_t>(item.itemID.Get()));
}

std::shared_ptr<ItemEntity> GameData::FindItemByBag(const BagEntity& bag, std::int64_t key) {
    // A bag without a dictionary is treated as empty, so callers have one null result to test for
    // both cases.
    if (!bag.bagDic) return nullptr;
    const auto* entry = bag.bagDic->Find(key);
    return entry != nullptr ? *entry : nullptr;
}

// ---- Texts and colours ----

std::string GameData::GetItemEntityDesc(const ItemEntity& item) {
    return item.itemName.Str() + "+" + std::to_string(item.itemPowerLevel.Get()) + " [" +
           QualityWord(item.itemLevel) + "]";
}

// As GetColorByLevel, but white for a plain item: text in its black would vanish on the night.
Colour GameData::SetItemEntityColorByLevel(int level) {
    return level == 1 ? Colour{1, 1, 1, 1} : GetColorByLevel(level);
}

Colour GameData::GetColorByLevel(int level, float alpha) {
    switch (level) {
        case 1:
            return {0, 0, 0, alpha};
        case 2:
            return {0, 1, 0, alpha};
        case 3:
            return {1, 1, 0, alpha};
        case 4:
            return {1, 0, 0, alpha};
        default:
            return {1, 1, 1, alpha};
    }
}

std::optional<Sprite> GameData::CreateSpriteByPath(std::string_view path) const {
    // Only the picture's size is fetched here. Without a size there is no sprite, so the caller
    // gets nullopt rather than a sprite of zero size.
    const std::optional<PictureSize> size = sources_.pictures ? sources_.pictures(path) : std::nullopt;
    if (!size) return std::nullopt;
    return Sprite{.path = std::string(path), .width = size->width, .height = size->height};
}

std::string QualityName(const std::string& text, int quality) {
    // By name, so that the text widgets draw the theme's tone of the grade's colour.
    static const char* const kNames[] = {"green", "yellow", "red"};
    // Plain and unknown grades come back without a tag. The test also keeps the index in range: 2
    // maps to green and 4 to red.
    if (quality < 2 || quality > 4) return text;
    return fmt::format("<color={}>{}</color>", kNames[quality - 2], text);
}

// The item's slot picks which attribute counts, but the value comes from the catalogue, so changes
// to this particular piece do not show. Slots without a case and unknown ids give zero.
float GameData::GetItemBaseAttr(const ItemEntity& item) const {
    const auto entry = allItems.find(item.itemID);
    if (entry == allItems.end()) return 0.0F;
    switch (item.itemEquipType) {
        case 0:
            return entry->second.itemEquipRetHp;
        case 1:
            return entry->second.itemEquipHP;
        case 2:
            return entry->second.itemEquipAk;
        case 4:
            return entry->second.itemEquipBk;
        default:
            return 0.0F;
    }
}

std::string GameData::GetItemMainAttr(const ItemEntity& item, const std::string& key) const {
    const auto entry = allItems.find(item.itemID);
    // An id missing from the catalogue is passed on as a null pointer rather than ending the call
    // here.
    return EquipUtils::GetItemMainAttr(item, key, entry == allItems.end() ? nullptr : &entry->second);
}

std::string GameData::ShowItemAttr(const ItemEntity& item) const {
    const auto entry = allItems.find(item.itemID);
    return EquipUtils::ShowItemAttr(item, entry == allItems.end() ? nullptr : &entry->second);
}

bool GameData::CellMatches(const ItemEntity& cell, const ItemEntity& item) {
    // Equipment and companions must match by code as well, or a cell with another piece of the
    // same id would pass as this one.
    if (IsEquipment(item) || IsCompanion(item))
        return cell.itemID == item.itemID && cell.itemCode == item.itemCode;
    return cell.itemID == item.itemID;
}

// ---- Drops ----

DropResult& GameData::GetItemsByEID(std::int32_t id, DropResult& resList, float dr) {
    constexpr int kLadderRows = 1000;
    // Each matching row rolls on its own, so one enemy can yield several items or none. Results
    // are added to whatever `resList` already holds.
    for (const EnemyDropEntity& row : dropList) {
        if (row.EnemyID != id) continue;
        float chance = static_cast<float>(row.Drop) * dr;
        if (player.vipLevel >= 14) chance *= 2;
        int c = SaturateInt(std::floor(chance));
        // The shift for difficulty comes after the multipliers, so it is a flat 20 down or 10 up
        // on the scale of 1000, not affected by `dr` or VIP level.
        if (row.EnemyID >= 904 && row.EnemyID <= 906) {
            if (bossLevel == 1) c -= 20;
            if (bossLevel == 3) c += 10;
        }
        const int roll = random.Range(0, 1000);
        // A row drops when the roll plus `name24` does not exceed `c`. With a Drop of 50, a `dr`
        // of 1.5 and no VIP doubling, `c` is 75; if `name24` is zero, rolls 0 to 75 succeed.
        if (player.name24 + static_cast<float>(roll) > static_cast<float>(c)) continue;

        const int item = row.ItemID;
        const bool setPiece =
            item == 121 || item == 221 || item == 321 || item == 421 || item == 511 || item == 611;
        if (id == kLadderRows && adxEntity.currLevel <= Content::SKY_EQUIP_LEVEL && setPiece) continue;
        if ((item == 821 || item == 831) && player.vipLevel < 3) continue;
        if (item >= 22 && item <= 27) {
            const int factor = player.vipLevel >= 14 ? 4 : player.vipLevel >= 8 ? 2 : 1;
            // The allowance is multiplied in 64 bits so that a large count cannot overflow. An
            // allowance of 3 becomes 6 at VIP 8 and 12 at VIP 14.
            if (cmEntity.attrDoneCount >= std::int64_t{cmEntity.attrCount} * factor) continue;
            // Counts successful rows, not pieces: a row with a Count of 5 still uses up one.
            cmEntity.attrDoneCount = AddSaturatedInt(cmEntity.attrDoneCount, 1);
            SaveCountManager();
        }
        if (item >= 901 && item <= 916) {
            if (cmEntity.spianDoneCount >= cmEntity.spianCount) continue;
            // Cannot overflow, because the test above has just shown it to be below another value
            // of the same kind.
            ++cmEntity.spianDoneCount;
            SaveCountManager();
        }
        // Rows that name the same item add up instead of replacing one another.
        resList[item] += row.Count;
    }
    return resList;
}

void GameData::ResDrop(DropResult& resList) {
    // Rolls 0 to 3 out of 10000 pass, a chance of 0.04%. The piece then picked needs `equips` to
    // hold at least one id.
    if (random.Range(0, 10000) > 3) return;
    const int id = equips[static_cast<std::size_t>(random.Range(0, static_cast<int>(equips.size())))];
    resList[id] += 1;
}

DropResult GameData::GetItemsByBox(const ChestTable& table) {
    DropResult result;
    const int roll = random.Range(0, 1000);
    for (const auto& [threshold, rows] : table) {
        // Thresholds are cumulative and must be met in ascending order, since the first one not
        // below the roll wins. With 700 and 1000, a roll of 700 takes the first group and 701 the
        // second.
        if (threshold < roll) continue;
        // An empty group ends the search with no item instead of passing the roll to the next
        // group. A roll above the last threshold also gives an empty result.
        if (rows.empty()) break;
        const EnemyDropEntity& row =
            rows[static_cast<std::size_t>(random.Range(0, static_cast<int>(rows.size())))];
        result.Set(row.ItemID, row.Count);
        break;
    }
    return result;
}

}  // namespace dt
