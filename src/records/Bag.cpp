/*
 * Builds the empty first-run bags and loadout, copies items with part of their state cleared, and
 * resolves slot numbers to loadout members.
 */
#include "records/Bag.h"

#include <stdexcept>

namespace dt {

// Returns a reference into the loadout, so assigning through it replaces the worn piece. Numbers
// follow kEquipSlots, not declaration order: 1 gives clotItem and 4 gives ringItem.
std::shared_ptr<ItemEntity>& EquipSlot(EquipingEntity& equiping, int equipType) {
    if (equipType < 0 || equipType >= kEquipSlotCount)
        throw std::out_of_range("no equipment slot " + std::to_string(equipType));
    return equiping.*kEquipSlots[static_cast<std::size_t>(equipType)];
}

namespace {
Bag NamedBag(const char* name) {
    Bag bag;
    bag.bagName = name;
    return bag;
}
}  // namespace

Bag BagUtils::InitPropBag() {
    return NamedBag("道具背包");
}
Bag BagUtils::InitEquipBag() {
    return NamedBag("装备背包");
}
Bag BagUtils::InitRingBag() {
    return NamedBag("技能碎片背包");
}
Bag BagUtils::InitAttackBag() {
    return NamedBag("助战背包");
}

Equiping EquipingUtils::InitEquiping() {
    return Equiping{};
}

Equiping EquipingUtils::ConvertToEquiping(const Equiping& equiping) {
    Equiping copy;
#define DT_COPY_SLOT(kind, name, ...) \
    if (equiping.name) copy.name = ItemUtils::ConvertToItem(*equiping.name);
    DT_EQUIPING_FIELDS(DT_COPY_SLOT)
#undef DT_COPY_SLOT
    return copy;
}

// Copies the whole item first and then resets these fields, so a field added to Item is carried
// over unless it is cleared here too.
Item ItemUtils::ConvertToItem(const Item& item) {
    Item copy = item;
    copy.itemCode = 0;
    copy.itemRedPower = 0;
    copy.itemPowerLevel = 0;
    copy.itemEquipFullHPN = 0.0F;
    copy.itemEquipTypes = 0;
    copy.itemEquipTypesCount = 0;
    return copy;
}

EnemyDropList ItemUtils::CreateEDEntity(int first, int last, int drop, int count) {
    EnemyDropList rows;
    // Both ends are included: 3 to 5 gives three rows, and a last below first gives none.
    for (int id = first; id <= last; ++id) {
        EnemyDropEntity row;
        row.ItemID = id;
        row.Drop = drop;
        row.Count = count;
        rows.push_back(row);
    }
    return rows;
}

}  // namespace dt
