#pragma once
// One thing the player can own (a prop, an equipment piece, a skill fragment or an assist
// companion) in its three forms: the catalogue template `Item`, the plain save form `ItemCom`
// and the in-memory `ItemEntity` held by bags, loadouts and screens.

#include "records/Enemy.h"
#include "records/Fields.h"

namespace dt {

enum class ItemKind : std::int32_t { Prop = 0, Equipment = 1, SkillFragment = 2, Companion = 3 };

// clang-format off
// Members up to `itemResolve`, in catalogue order. The 18 members from `itemEquipHP` on are the
// stats that a worn piece adds to the player.
#define DT_ITEM_HEAD(F)                                                                              \
    F(Int, itemID)                   /* catalogue id 0..999; 700 and above are wings */              \
    F(Str, itemName)                                                                                 \
    F(Int, itemType)                 /* ItemKind */                                                  \
    F(Long, itemCode)                /* unique code of an equipment piece or companion */            \
    F(Str, itemImagePath)                                                                            \
    F(Long, itemCount)                                                                               \
    F(Int, itemLevel)                /* quality 1..4; a companion's level */                         \
    F(Int, itemRedPower)             /* 1 once a red piece is god-forged */                          \
    F(Str, itemDesc)                                                                                 \
    F(Long, itemSale)                /* sale price; a companion's experience */                      \
    F(Int, itemSkillType)                                                                            \
    F(Flag, itemIsUse)                                                                               \
    F(Str, itemUseAttr)                                                                              \
    F(Float, itemUseAttrVal)                                                                         \
    F(Int, itemUseTime)              /* growth count of equipment; bonus seconds of a prop */        \
    F(Float, itemUseAttrPer)                                                                         \
    F(Flag, itemIsEquip)                                                                             \
    F(Int, itemEquipLevel)                                                                           \
    F(Int, itemPowerLevel)           /* upgrade level */                                             \
    F(Int, itemEquipType)            /* worn slot 0..8 */                                            \
    F(Float, itemEquipHP)                                                                            \
    F(Float, itemEquipAk)                                                                            \
    F(Float, itemEquipBk)                                                                            \
    F(Float, itemEquipHPN)                                                                           \
    F(Float, itemEquipHPNAdd)                                                                        \
    F(Float, itemEquipHPNRcp)                                                                        \
    F(Float, itemEquipRetHp)                                                                         \
    F(Float, itemEquipBob)                                                                           \
    F(Float, itemEquipZoz)                                                                           \
    F(Float, itemEquipMiss)                                                                          \
    F(Float, itemEquipExp)                                                                           \
    F(Float, itemEquipHide)                                                                          \
    F(Float, itemEquipGlodprc)       /* silver rate; the spelling is the save format's */            \
    F(Float, itemEquipNoBK)                                                                          \
    F(Float, itemEquipAKRun)                                                                         \
    F(Float, itemEquipRetHps)                                                                        \
    F(Float, itemEquipDiffKills)                                                                     \
    F(Float, itemEquipFullHPN)
// Lock flag of equipment; next-level experience of a companion. Last in the save form.
#define DT_ITEM_RESOLVE(F) F(Long, itemResolve)
#define DT_ITEM_TAIL(F)                                                                              \
    F(Int, itemEquipTypes)           /* affix kind 1..7, 0 none */                                   \
    F(Int, itemEquipTypesCount)      /* refines done */

#define DT_ITEM_MEMORY_ORDER(F) DT_ITEM_HEAD(F) DT_ITEM_RESOLVE(F) DT_ITEM_TAIL(F)
#define DT_ITEM_FILE_ORDER(F) DT_ITEM_HEAD(F) DT_ITEM_TAIL(F) DT_ITEM_RESOLVE(F)
// clang-format on

// The in-memory form's copy constructor is the record's clone.
DT_RECORD_WITH_TEMPLATE(ItemForms, Item, ItemCom, ItemEntity, DT_ITEM_MEMORY_ORDER, DT_ITEM_FILE_ORDER)

// Reading refuses an item whose kind lies outside 0..3.
void CheckRecord(const Item& item);
void CheckRecord(const ItemCom& item);

// The catalogue builder's copy of a template. It leaves out what a piece only gains once it
// exists: `itemCode`, `itemRedPower`, `itemPowerLevel`, `itemEquipFullHPN`, `itemEquipTypes` and
// `itemEquipTypesCount` are 0 in the copy. ConvertToItem1 is the same operation.
struct ItemUtils {
    static Item ConvertToItem(const Item& item);
    // The rows of a chest's table: one a catalogue id from `first` to `last`, in rising order,
    // each with that chance and count; none when `first` lies above `last`.
    static EnemyDropList CreateEDEntity(int first, int last, int drop, int count);
    static Item ConvertToItem1(const Item& item) { return ConvertToItem(item); }
};

// Items keyed by `itemID` (props, fragments) or `itemCode` (equipment, companions).
using ItemComs = OrderedMap<std::int64_t, ItemCom>;
using ItemEntitys = OrderedMap<std::int64_t, std::shared_ptr<ItemEntity>>;

}  // namespace dt
