#include "state/ItemManager.h"

#include "base/Log.h"
#include "records/Content.h"
#include "state/EquipUtils.h"
#include "state/GameData.h"

namespace dt {

std::shared_ptr<ItemEntity> ItemManager::GetItemByID(int id) const {
    return game_.GetItemByID(id);
}

std::shared_ptr<ItemEntity> ItemManager::AddItemByID(int id, std::int64_t count) {
    LogInfo("获得物品ID:{}", id);
    auto item = GetItemByID(id);
    if (!item) return nullptr;
    item->itemCount = count;
    if (item->itemType == static_cast<int>(ItemKind::Equipment)) {
        item->itemCount = 1;
        item->itemCode = game_.CreateEquipCode();
        if (item->itemID < 700) {
            item->itemEquipTypes = game_.GetShowTypesVal();
            EquipUtils::CreateEquipAttr(*item, true, game_.random);
        }
    } else if (item->itemType == static_cast<int>(ItemKind::Companion)) {
        item->itemCount = 1;
        item->itemCode = game_.CreateEquipCode();
        item->itemLevel = 1;
        item->itemSale = 0;
        item->itemResolve = 100;
    }
    return item;
}

bool ItemManager::AddItemToBag(const std::shared_ptr<ItemEntity>& item) {
    const int kind = item->itemType;
    BagEntity* bag = game_.BagOf(kind);
    if (bag == nullptr) return true;  // a kind of its own: stored nowhere
    auto& entries = *bag->bagDic;
    if (kind == static_cast<int>(ItemKind::Prop) || kind == static_cast<int>(ItemKind::SkillFragment)) {
        if (auto entry = game_.FindItemByBag(*item)) {
            const std::int64_t total = entry->itemCount + item->itemCount;
            entry->itemCount = total;
            item->itemCount = total;
        } else {
            entries.Set(item->itemID, item);
        }
        return true;
    }
    const bool equipment = kind == static_cast<int>(ItemKind::Equipment);
    if (entries.Size() + 1 > static_cast<std::size_t>(Content::BAG_EQUIP_COUNT)) {
        game_.toast(equipment ? "背包已满 , 装备获取失败!" : "背包已满 , 获取失败!");
        return false;
    }
    entries.Set(item->itemCode, item);
    if (entries.Size() == static_cast<std::size_t>(Content::BAG_EQUIP_COUNT))
        game_.toast(equipment ? "装备背包已满 , 请清理装备背包!" : "助战背包已满 , 请助战背包!");
    return true;
}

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
    if (!byCode) entry->itemCount = 0;
    return 2;
}

}  // namespace dt
