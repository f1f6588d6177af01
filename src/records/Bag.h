#pragma once
// The two containers of the player's items: a bag (items of one kind keyed by number) and a
// loadout of worn equipment (nine slots), each in its template, plain and in-memory form, with
// the small builders of their first-run values.

#include <array>

#include "records/Item.h"

namespace dt {

// clang-format off
#define DT_BAG_FIELDS(F)                                                                             \
    F(PlainStr, bagName)                                                                             \
    F(ItemMap<ItemForms>, bagDic, ::dt::field::Present{})
// clang-format on

DT_RECORD_WITH_TEMPLATE(BagForms, Bag, BagCom, BagEntity, DT_BAG_FIELDS, DT_BAG_FIELDS)

// clang-format off
// Slots in file order; the slot numbers (`itemEquipType`) are 0, 4, 2, 3, 1, 5, 6, 7, 8.
#define DT_EQUIPING_FIELDS(F)                                                                        \
    F(Slot<ItemForms>, headItem)                                                                     \
    F(Slot<ItemForms>, ringItem)                                                                     \
    F(Slot<ItemForms>, armsItem)                                                                     \
    F(Slot<ItemForms>, neckItem)                                                                     \
    F(Slot<ItemForms>, clotItem)                                                                     \
    F(Slot<ItemForms>, shoesItem)                                                                    \
    F(Slot<ItemForms>, filed1Item)   /* further slot 6; the spelling is the save format's */         \
    F(Slot<ItemForms>, filed2Item)   /* further slot 7 */                                            \
    F(Slot<ItemForms>, filed3Item)   /* further slot 8 */
// clang-format on

DT_RECORD_WITH_TEMPLATE(EquipingForms, Equiping, EquipingCom, EquipingEntity, DT_EQUIPING_FIELDS,
                        DT_EQUIPING_FIELDS)

constexpr int kEquipSlotCount = 9;

// The member that holds the piece of slot number 0..8: the one table for every walk over a
// loadout.
constexpr std::array<std::shared_ptr<ItemEntity> EquipingEntity::*, kEquipSlotCount> kEquipSlots = {
    &EquipingEntity::headItem,   &EquipingEntity::clotItem,   &EquipingEntity::armsItem,
    &EquipingEntity::neckItem,   &EquipingEntity::ringItem,   &EquipingEntity::shoesItem,
    &EquipingEntity::filed1Item, &EquipingEntity::filed2Item, &EquipingEntity::filed3Item};

// The slot of `equipType`; throws std::out_of_range outside 0..8.
std::shared_ptr<ItemEntity>& EquipSlot(EquipingEntity& equiping, int equipType);

// The four bags of the game, by item kind.
struct BagUtils {
    static Bag InitPropBag();
    static Bag InitEquipBag();
    static Bag InitRingBag();
    static Bag InitAttackBag();
};

struct EquipingUtils {
    // A loadout with all nine slots empty.
    static Equiping InitEquiping();
    // A loadout whose pieces are `ItemUtils::ConvertToItem` copies of the given one's; an empty
    // slot stays empty. ConvertToEquiping1 is the same operation.
    static Equiping ConvertToEquiping(const Equiping& equiping);
    static Equiping ConvertToEquiping1(const Equiping& equiping) { return ConvertToEquiping(equiping); }
};

}  // namespace dt
