#include "items/ItemCells.h"

#include <algorithm>
#include <cctype>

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

std::string QualityName(const std::string& text, int quality) {
    const Colour colour = GameData::SetItemEntityColorByLevel(quality);
    const auto hex = [](float part) {
        static const char* digits = "0123456789abcdef";
        const int value = std::clamp(static_cast<int>(part * 255 + 0.5F), 0, 255);
        return std::string{digits[value / 16], digits[value % 16]};
    };
    // White reads poorly on the paper cards: plain pieces keep the card's ink.
    if (quality != 2 && quality != 3 && quality != 4) return text;
    return "<color=#" + hex(colour.r) + hex(colour.g) + hex(colour.b) + ">" + text + "</color>";
}

void ItemGrid::Fill(std::vector<std::shared_ptr<ItemEntity>> items, const Label& label, int quality,
                    bool counts) {
    grid_.Clear();
    cells_.clear();
    items_ = std::move(items);
    for (const auto& item : items_) {
        Widget cell = grid_.Add(cell_);
        Image(cell.Find("slotImage").Item()).SetSource(ItemIconPath(*item));
        Text(cell.Find("slotNumber").Item()).Set(counts ? std::to_string(item->itemCount.Get()) : "");
        Text(cell.Find("slotPower").Item()).Set(label ? label(*item) : "");
        cell.SetTag(std::to_string(quality != 0 ? quality : item->itemLevel.Get()));
        std::weak_ptr<ItemEntity> shown = item;
        Button(cell.Item()).OnClick([this, shown] {
            if (auto tapped = shown.lock()) onTap_(tapped);
        });
        cells_.push_back(cell);
    }
}

void ItemGrid::Select(const ItemEntity* item) {
    for (std::size_t i = 0; i < items_.size(); ++i)
        if (item != nullptr && items_[i]->itemID == item->itemID && items_[i]->itemCode == item->itemCode)
            return grid_.Select(cells_[i]);
    grid_.Select(Widget());
}

}  // namespace dt
