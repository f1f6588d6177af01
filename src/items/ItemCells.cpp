#include "items/ItemCells.h"

#include <algorithm>
#include <cctype>

#include "engine/Engine.h"
#include "engine/Platform.h"
#include "state/GameData.h"

namespace dt {

std::string ItemIconPath(const std::string& itemImagePath) {
    std::string name = itemImagePath.substr(itemImagePath.find_last_of('/') + 1);
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    return "pictures/icons/items/" + name;
}

std::string ItemIconPath(const ItemEntity& item) {
    return ItemIconPath(item.itemImagePath.Str());
}

void DrawItemIconsAhead() {
    Engine& engine = *Engine::Current();
    // A cell made for a moment, hidden, tells the size its picture is drawn at.
    Widget cell =
        Template(&engine.Component("items/ItemSlot"), "ItemSlot").Instantiate(Widget(&engine.Canvas()));
    cell.Hide();
    Image(cell.Find("slotImage").Item()).DrawAhead(ResourceFolder("pictures/icons/items"));
    cell.Destroy();
}

void ItemGrid::Fill(std::vector<std::shared_ptr<ItemEntity>> items, const Label& label, int quality,
                    bool counts) {
    items_ = std::move(items);
    labels_.clear();
    for (const auto& item : items_)
        labels_.push_back(label ? label(*item) : "");
    quality_ = quality;
    counts_ = counts;
    // The cells already built are kept and show the new list: a grid filled again, as a tab
    // switch or a sale does, builds only the cells it lacks. Building a cell costs far more than
    // setting its texts, which cost nothing when they stay the same.
    while (cells_.size() > items_.size()) {
        cells_.back().Destroy();
        cells_.pop_back();
    }
    for (std::size_t i = 0; i < cells_.size(); ++i)
        Refresh(i);
    grid_.Reserve(static_cast<int>(items_.size()));
    // A grid not laid out yet has no view to fill first: it is built whole.
    const int inView = grid_.CellsInView();
    perFrame_ = inView > 0 ? static_cast<std::size_t>(inView) : items_.size();
    Build(perFrame_);
    if (cells_.size() < items_.size() && building_->RunningRoutines() == 0)
        building_->StartRoutine(BuildRest());
    grid_.Select(Widget());
}

Widget ItemGrid::CellAt(int index) {
    Build(static_cast<std::size_t>(index) + 1);
    return cells_.at(static_cast<std::size_t>(index));
}

void ItemGrid::Build(std::size_t count) {
    count = std::min(count, items_.size());
    const std::size_t first = cells_.size();
    while (cells_.size() < count) {
        const Widget cell = grid_.Add(cell_);
        if (cells_.size() == first) {
            // Pictures still waiting to be drawn ahead are drawn on the workers while the cells
            // are built, rather than one by one here as each cell asks for its own.
            std::vector<std::string> pictures;
            for (std::size_t i = first + 1; i < count; ++i)
                pictures.push_back(ItemIconPath(*items_[i]));
            Image(cell.Find("slotImage").Item()).Hurry(pictures);
        }
        CreateNewItemToBag(cell);
    }
}

void ItemGrid::CreateNewItemToBag(const Widget& cell) {
    Button(cell.Item()).OnClick([this, index = cells_.size()] {
        // A copy: the handler may fill the grid again.
        if (index < items_.size()) onTap_(std::shared_ptr<ItemEntity>(items_[index]));
    });
    cells_.push_back(cell);
    Refresh(cells_.size() - 1);
}

void ItemGrid::Refresh(std::size_t index) {
    const ItemEntity& item = *items_[index];
    Widget& cell = cells_[index];
    Image(cell.Find("slotImage").Item()).SetSource(ItemIconPath(item));
    Text(cell.Find("slotNumber").Item()).Set(counts_ ? std::to_string(item.itemCount.Get()) : "");
    Text(cell.Find("slotPower").Item()).Set(labels_[index]);
    cell.SetTag(std::to_string(quality_ != 0 ? quality_ : item.itemLevel.Get()));
}

Routine ItemGrid::BuildRest() {
    // The frame that first shows the list draws only what is in view.
    co_await NextFrame{};
    while (cells_.size() < items_.size()) {
        co_await NextFrame{};
        // Those a scroll has brought into view first.
        Build(
            std::max(cells_.size() + perFrame_, static_cast<std::size_t>(std::max(0, grid_.CellsInView()))));
    }
}

void ItemGrid::DisSelItem(const ItemEntity* item) {
    for (std::size_t i = 0; i < items_.size(); ++i)
        if (item != nullptr && items_[i]->itemID == item->itemID && items_[i]->itemCode == item->itemCode)
            return grid_.Select(CellAt(static_cast<int>(i)));
    grid_.Select(Widget());
}

}  // namespace dt
