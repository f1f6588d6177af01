#include "records/Bag.h"

#include <stdexcept>

namespace dt {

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

}  // namespace dt
