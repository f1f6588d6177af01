/*
 * Turns item templates into owned items and moves them in and out of the bags that GameData holds;
 * no bag is kept here. A new item comes from GetItemByID, is given its code and attributes by
 * AddItemByID or AddItemByName, and only then goes to AddItemToBag, which files equipment and
 * companions under that code. The operations on a named bag first find the stored entry through
 * UpdateItem and then work on that entry rather than on the item passed in. They keep memory and
 * file in step: a failed write restores the count, and a failed deletion leaves the entry in its
 * bag.
 */
#include "state/ItemManager.h"

#include <algorithm>

#include "base/Log.h"
#include "base/Text.h"
#include "records/Content.h"
#include "records/FileUtils.h"
#include "state/EquipUtils.h"
#include "state/GameData.h"

namespace dt {
namespace {

// An item's key in a named bag: its code in the equipment bag, its id in the others.
std::int64_t KeyIn(std::string_view bagName, const ItemEntity& item) {
    // Must agree with the keys that AddItemToBag uses, or stored entries are not found.
    return bagName == "Equip" ? item.itemCode.Get() : static_cast<std::int64_t>(item.itemID.Get());
}

}  // namespace

std::shared_ptr<ItemEntity> ItemManager::GetItemByID(int id) const {
    return game_.GetItemByID(id);
}

std::shared_ptr<ItemEntity> ItemManager::AddItemByID(int id, std::int64_t count) {
    LogInfo("获得物品ID:{}", id);
    auto item = GetItemByID(id);
    if (!item) return nullptr;
    item->itemCount = count;
    if (item->itemType == static_cast<int>(ItemKind::Equipment)) {
        // Equipment does not stack, so the requested count is replaced by one piece.
        item->itemCount = 1;
        item->itemCode = game_.CreateEquipCode();
        if (item->itemID < 700) {
            item->itemEquipTypes = game_.GetShowTypesVal();
            EquipUtils::CreateEquipAttr(*item, true, game_.random);
        }
    } else if (item->itemType == static_cast<int>(ItemKind::Companion)) {
        StartCompanion(*item);
    }
    return item;
}

std::shared_ptr<ItemEntity> ItemManager::AddItemByName(const std::string& name, std::int64_t count) {
    // Every template is named after its id.
    const std::string_view prefix = "Item";
    if (!name.starts_with(prefix)) return nullptr;
    // "Item120" gives id 120. A name without the prefix or without a number after it ends in null.
    const auto id = ParseInt(std::string_view(name).substr(prefix.size()));
    if (!id) return nullptr;
    auto item = GetItemByID(static_cast<int>(*id));
    if (!item) return nullptr;
    item->itemCount = count;
    if (item->itemType == static_cast<int>(ItemKind::Equipment)) {
        item->itemCode = game_.CreateEquipCode();
        EquipUtils::CreateEquipAttr(*item, true, game_.random);
    } else if (item->itemType == static_cast<int>(ItemKind::Companion)) {
        StartCompanion(*item);
    }
    return item;
}

void ItemManager::StartCompanion(ItemEntity& companion) {
    companion.itemCount = 1;
    // Companions are filed by code, so several of the same id can be held side by side.
    companion.itemCode = game_.CreateEquipCode();
    companion.itemLevel = 1;
    companion.itemSale = 0;
    companion.itemResolve = 100;
}

bool ItemManager::AddItemToBag(const std::shared_ptr<ItemEntity>& item) {
    const int kind = item->itemType;
    BagEntity* bag = game_.BagOf(kind);
    if (bag == nullptr) return true;  // a kind of its own: stored nowhere
    auto& entries = *bag->bagDic;
    if (kind == static_cast<int>(ItemKind::Prop) || kind == static_cast<int>(ItemKind::SkillFragment)) {
        if (auto entry = game_.FindItemByBag(*item)) {
            // With 5 held and 3 added, both the entry and the passed item end at 8, so the caller
            // can read the new total from its own item.
            const std::int64_t total = entry->itemCount + item->itemCount;
            entry->itemCount = total;
            item->itemCount = total;
        } else {
            // The first of its id becomes the entry itself: the bag and the caller now share one
            // object.
            entries.Set(item->itemID, item);
        }
        return true;
    }
    const bool equipment = kind == static_cast<int>(ItemKind::Equipment);
    // Checked before anything is stored. With the limit of 158, the 158th entry still goes in and
    // brings the notice below, while the next one is refused.
    if (entries.Size() + 1 > static_cast<std::size_t>(Content::BAG_EQUIP_COUNT)) {
        game_.toast(equipment ? "背包已满 , 装备获取失败!" : "背包已满 , 获取失败!");
        return false;
    }
    entries.Set(item->itemCode, item);
    if (entries.Size() == static_cast<std::size_t>(Content::BAG_EQUIP_COUNT))
        game_.toast(equipment ? "装备背包已满 , 请清理装备背包!" : "助战背包已满 , 请助战背包!");
    return true;
}

// Taking 3 of 10 leaves 7 and returns 1, taking all 10 returns 2, and asking for 11 returns -1 and
// changes nothing.
int ItemManager::SubItemByBag(const ItemEntity& item, std::int64_t count) {
    const int kind = item.itemType;
    if (kind == static_cast<int>(ItemKind::Companion)) return -1;
    BagEntity* bag = game_.BagOf(kind);
    auto entry = game_.FindItemByBag(item);
    if (bag == nullptr || !entry) return -1;
    const std::int64_t held = entry->itemCount;
    if (count < held) {
        entry->itemCount = held - count;
        return 1;
    }
    if (count > held) return -1;
    const bool byCode = kind == static_cast<int>(ItemKind::Equipment);
    bag->bagDic->Remove(byCode ? entry->itemCode.Get() : static_cast<std::int64_t>(entry->itemID.Get()));
    // The entry has left the bag but others may still hold it, so a used-up stack is set to 0 for
    // them. A removed piece of equipment keeps its count.
    if (!byCode) entry->itemCount = 0;
    return 2;
}

// The companion bag has no name here, so these operations cannot reach it.
BagEntity& ItemManager::NamedBag(std::string_view bagName) const {
    if (bagName == "Prop") return game_.propBagEntity;
    if (bagName == "Equip") return game_.equipBagEntity;
    return game_.ringBagEntity;
}

std::shared_ptr<ItemEntity> ItemManager::UpdateItem(std::string_view bagName, const ItemEntity& item) const {
    return GameData::FindItemByBag(NamedBag(bagName), KeyIn(bagName, item));
}

bool ItemManager::SaveCount(const std::shared_ptr<ItemEntity>& entry, std::int64_t count) {
    const std::int64_t before = entry->itemCount;
    // SaveItem is given the entry itself, so the new count has to be in place before the write and
    // is taken back if that fails.
    entry->itemCount = count;
    if (game_.SaveItem(entry)) return true;
    entry->itemCount = before;
    return false;
}

bool ItemManager::UpdateBagByItem(std::string_view bagName, const ItemEntity& item) {
    const auto entry = UpdateItem(bagName, item);
    // A count that reaches 0 is written like any other; the entry stays until DeleteBagByItem
    // removes it.
    return entry && SaveCount(entry, entry->itemCount - 1);
}

bool ItemManager::DeleteBagByItem(std::string_view bagName, const ItemEntity& item) {
    const auto entry = UpdateItem(bagName, item);
    // The file goes first: if that fails, the entry is still in the bag and nothing has changed.
    if (!entry || !game_.DelItem(*entry)) return false;
    NamedBag(bagName).bagDic->Remove(KeyIn(bagName, *entry));
    return true;
}

bool ItemManager::UpdateEquipBagItem(const ItemEntity& item) {
    const auto entry = UpdateItem("Equip", item);
    // The entry is found by code, and only the count is taken over from the passed item.
    return entry && SaveCount(entry, item.itemCount);
}

bool ItemManager::isEquip(const ItemEntity& item) const {
    // Compares ids and not codes, so an unworn piece also gives true while another of its id is
    // worn. Empty slots are skipped.
    return std::ranges::any_of(kEquipSlots, [&](const auto slot) {
        const auto& worn = game_.equipEntity.*slot;
        return worn && worn->itemID == item.itemID;
    });
}

bool ItemManager::UpdateEquipingEntity(const EquipingEntity& worn) {
    return game_.fu->WriteEquipingData(worn);
}

}  // namespace dt
