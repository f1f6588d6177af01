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

#include "engine/Routine.h"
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
    // `counts` false leaves the count corner empty. The cells in view are there at once; those
    // a longer list lacks below the view are built in the frames after the one that first shows
    // it, a view's worth a frame, and the grid scrolls as far as the whole list meanwhile.
    // Filled, a grid stays where it is: its cells and their building refer to it.
    void Fill(std::vector<std::shared_ptr<ItemEntity>> items, const Label& label, int quality = 0,
              bool counts = true);
    // Marks the cell of the item with this code and id; none marks nothing.
    void DisSelItem(const ItemEntity* item);
    int Count() const { return static_cast<int>(items_.size()); }
    const std::shared_ptr<ItemEntity>& ItemAt(int index) const {
        return items_.at(static_cast<std::size_t>(index));
    }
    // The cell of the item at `index`, built now if it was still to come.
    Widget CellAt(int index);
    Grid& View() { return grid_; }

private:
    // Builds and fills the cells up to `count` of the list.
    void Build(std::size_t count);
    // Makes the new cell the one of the next item still without a cell: its tap, texts and tint.
    void CreateNewItemToBag(const Widget& cell);
    // Sets the cell's picture, texts and tint to its item.
    void Refresh(std::size_t index);
    Routine BuildRest();

    Grid grid_;
    Template cell_;
    Tap onTap_;
    std::vector<std::shared_ptr<ItemEntity>> items_;
    std::vector<Widget> cells_;
    // The labels of the last fill, made with it (a label may refer to what its caller holds
    // only then), and its tint, for the cells built later.
    std::vector<std::string> labels_;
    int quality_ = 0;
    bool counts_ = true;
    // The cells that a view holds: those built a frame while the rest are to come.
    std::size_t perFrame_ = 1;
    std::unique_ptr<RoutineOwner> building_ = std::make_unique<RoutineOwner>();
};

}  // namespace dt
