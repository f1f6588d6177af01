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
    // The cells already built are kept and show the new list: a grid filled again, as a tab
    // switch or a sale does, builds only the cells it lacks. Building a cell costs far more than
    // setting its texts, which cost nothing when they stay the same.
    while (cells_.size() > items_.size()) {
        cells_.back().Destroy();
        cells_.pop_back();
    }
    while (cells_.size() < items_.size()) {
        const Widget cell = grid_.Add(cell_);
        Button(cell.Item()).OnClick([this, index = cells_.size()] {
            // A copy: the handler may fill the grid again.
            if (index < items_.size()) onTap_(std::shared_ptr<ItemEntity>(items_[index]));
        });
        cells_.push_back(cell);
    }
    for (std::size_t i = 0; i < items_.size(); ++i) {
        const ItemEntity& item = *items_[i];
        Widget& cell = cells_[i];
        Image(cell.Find("slotImage").Item()).SetSource(ItemIconPath(item));
        Text(cell.Find("slotNumber").Item()).Set(counts ? std::to_string(item.itemCount.Get()) : "");
        Text(cell.Find("slotPower").Item()).Set(label ? label(item) : "");
        cell.SetTag(std::to_string(quality != 0 ? quality : item.itemLevel.Get()));
    }
    grid_.Select(Widget());
}

void ItemGrid::Select(const ItemEntity* item) {
    for (std::size_t i = 0; i < items_.size(); ++i)
        if (item != nullptr && items_[i]->itemID == item->itemID && items_[i]->itemCode == item->itemCode)
            return grid_.Select(cells_[i]);
    grid_.Select(Widget());
}

}  // namespace dt
