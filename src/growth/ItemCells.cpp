#include "growth/ItemCells.h"

#include <fmt/format.h>

namespace dt {

std::string ItemIcon(int itemID) {
    return fmt::format("pictures/icons/items/item{}", itemID);
}

void FillItemGrid(const Grid& grid, const Template& cell, const BagEntity& bag, const ItemTap& tap) {
    grid.Clear();
    if (!bag.bagDic) return;
    for (const auto& [key, item] : *bag.bagDic) {
        Widget made = grid.Add(cell);
        // The layout tints by the quality before the colon; the id finds the cell again.
        made.SetTag(fmt::format("q{}:{}", item->itemLevel.Get(), item->itemID.Get()));
        Image(made.Find("slotImage").Item()).SetSource(ItemIcon(item->itemID));
        Text(made.Find("slotNumber").Item()).Set(std::to_string(item->itemCount.Get()));
        Text(made.Find("slotTop").Item()).Set(item->itemName.Str());
        const std::shared_ptr<ItemEntity> entry = item;
        Button(made.Item()).OnClick([tap, entry, made] { tap(entry, made); });
    }
}

void MarkItemCell(const Grid& grid, int itemID) {
    const std::string suffix = fmt::format(":{}", itemID);
    // From the end: cells of a grid just rebuilt stay until the frame ends.
    for (int i = grid.Count() - 1; i >= 0; --i) {
        const Widget cell = grid.Cell(i);
        const std::string tag = cell.Tag();
        if (tag.size() >= suffix.size() &&
            tag.compare(tag.size() - suffix.size(), suffix.size(), suffix) == 0)
            return grid.Select(cell);
    }
}

}  // namespace dt
