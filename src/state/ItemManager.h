#pragma once
// The bag rules: how a new item is made ready for a bag, how it goes into the bag of its kind
// (props and skill fragments stack by id; equipment and companions are one entry a piece, at
// most 158) and how a count is taken out again. It changes only the bags in memory; the caller
// writes the item files by the results.

#include <cstdint>
#include <memory>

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
    // False when the equipment or companion bag is already full. A prop or fragment joins the
    // entry of its id, and the passed item then carries the stack's total.
    bool AddItemToBag(const std::shared_ptr<ItemEntity>& item);
    // 1 the entry was reduced, 2 it was used up and removed, -1 not possible (too few, no
    // entry, or a companion).
    int SubItemByBag(const ItemEntity& item, std::int64_t count);

private:
    GameData& game_;
};

}  // namespace dt
