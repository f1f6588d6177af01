#pragma once
// The bag rules: how a new item is made ready for a bag, how it goes into the bag of its kind
// (props and skill fragments stack by id; equipment and companions are one entry a piece, at
// most 158) and how a count is taken out again. These change only the bags in memory; the caller
// writes the item files by the results. Beside them stand the operations on one entry of a bag
// named "Prop", "Equip" or any other word for the skill fragments, which write what they change.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "base/Signal.h"
#include "records/Bag.h"
#include "records/Item.h"

namespace dt {

class GameData;

class ItemManager {
public:
    explicit ItemManager(GameData& game) : game_(game) {}

    // A fresh copy of the template; null when the id has none.
    std::shared_ptr<ItemEntity> GetItemByID(int id) const;
    // A new item ready for a bag: equipment gets one piece, a new code and, below id 700, an
    // affix, a rolled quality and its attributes; a companion starts at level 1. Null when the
    // id has no template.
    std::shared_ptr<ItemEntity> AddItemByID(int id, std::int64_t count);
    // A new item from the template of that name, "Item" and the id, as the lottery makes its
    // prizes: equipment gets a new code and rolled attributes but no affix, the wings too; a
    // companion starts at level 1 as AddItemByID starts it. Null when no template has the name.
    std::shared_ptr<ItemEntity> AddItemByName(const std::string& name, std::int64_t count);
    // A new companion: one piece, kept by a code of its own, at level 1 with 0 of 100 experience.
    void StartCompanion(ItemEntity& companion);
    // False when the equipment or companion bag is already full. A prop or fragment joins the
    // entry of its id, and the passed item then carries the stack's total.
    bool AddItemToBag(const std::shared_ptr<ItemEntity>& item);
    // 1 the entry was reduced, 2 it was used up and removed, -1 not possible (too few, no
    // entry, or a companion).
    int SubItemByBag(const ItemEntity& item, std::int64_t count);

    // The entry of `item` in the named bag, under the bag's own key (the id of a prop or a
    // fragment, the code of a piece); null when there is none. Nothing changes.
    std::shared_ptr<ItemEntity> UpdateItem(std::string_view bagName, const ItemEntity& item) const;
    // One piece fewer in that entry, written. False without an entry or when the write fails,
    // and then the entry keeps its count.
    bool UpdateBagByItem(std::string_view bagName, const ItemEntity& item);
    // Deletes the entry's file and then takes the entry out of the bag. False without an entry
    // or when the file stays.
    bool DeleteBagByItem(std::string_view bagName, const ItemEntity& item);
    // Gives the equipment bag's entry under the item's code the item's count, written. False
    // without an entry or when the write fails, and then the entry keeps its count.
    bool UpdateEquipBagItem(const ItemEntity& item);
    // Whether a piece of the item's id is worn in the active loadout.
    bool isEquip(const ItemEntity& item) const;
    // Writes a worn set as the first loadout's file.
    bool UpdateEquipingEntity(const EquipingEntity& worn);
    // Asks for the description pop-up of an item: its name and its description.
    void ShowItemDescPanel(const ItemEntity& item) { showItemPanel(item); }
    Signal<const ItemEntity&> showItemPanel;

private:
    BagEntity& NamedBag(std::string_view bagName) const;
    // Writes the entry with its count changed to `count`; the old count stays when that fails.
    bool SaveCount(const std::shared_ptr<ItemEntity>& entry, std::int64_t count);

    GameData& game_;
};

}  // namespace dt
