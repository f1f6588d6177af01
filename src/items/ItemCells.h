#pragma once
// What the item screens share: the picture path of an item, its name in its quality's colour,
// and a grid of item cells that remembers which item each cell shows, marks the chosen one and,
// rebuilt while hidden, waits until it is shown again.

#include "state/GameData.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Widgets.h"
#include "records/Item.h"

namespace dt {

// The packed picture of an item's image path ("ItemPics/Item101" is icons/items/item101).
std::string ItemIconPath(const std::string& itemImagePath);
std::string ItemIconPath(const ItemEntity& item);
// Draws every item's picture on worker threads at the size an item cell shows it, so that the
// first showing of a grid of items finds its pictures drawn.
void DrawItemIconsAhead();

class ItemGrid {
public:
    using Label = std::function<std::string(const ItemEntity&)>;
    using Tap = std::function<void(const std::shared_ptr<ItemEntity>&)>;

    ItemGrid() = default;
    // `tint` chooses the cell's quality colour from the item; the layout maps "1".."4" to colours.
    ItemGrid(Grid grid, Template cell, Tap onTap)
        : grid_(grid), cell_(std::move(cell)), onTap_(std::move(onTap)) {}

    // Lists `items`, `label` giving each cell's short label, `quality` its tint (0: the item's own).
    // `counts` false leaves the count corner empty.
    void Fill(std::vector<std::shared_ptr<ItemEntity>> items, const Label& label, int quality = 0,
              bool counts = true);
    // Marks the cell of the item with this code and id; none marks nothing.
    void Select(const ItemEntity* item);
    int Count() const { return static_cast<int>(items_.size()); }
    const std::shared_ptr<ItemEntity>& ItemAt(int index) const {
        return items_.at(static_cast<std::size_t>(index));
    }
    Widget CellAt(int index) const { return cells_.at(static_cast<std::size_t>(index)); }
    Grid& View() { return grid_; }

private:
    Grid grid_;
    Template cell_;
    Tap onTap_;
    std::vector<std::shared_ptr<ItemEntity>> items_;
    std::vector<Widget> cells_;
};

}  // namespace dt
