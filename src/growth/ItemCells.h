#pragma once
// The item cells of the growth screens' lists (the fragment bag, the builder's fragments): one
// cell per bag entry in key order, with icon, count, name and quality; a tap selects the entry.

#include <functional>
#include <memory>
#include <string>

#include "engine/Widgets.h"
#include "records/Bag.h"

namespace dt {

// The packed picture of an item: "pictures/icons/items/item901".
std::string ItemIcon(int itemID);

using ItemTap = std::function<void(const std::shared_ptr<ItemEntity>&, Widget cell)>;

// Rebuilds the grid from the bag.
void FillItemGrid(const Grid& grid, const Template& cell, const BagEntity& bag, const ItemTap& tap);
// Marks the cell of this item id, if the grid shows it.
void MarkItemCell(const Grid& grid, int itemID);

}  // namespace dt
