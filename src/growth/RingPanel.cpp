#include "growth/RingPanel.h"

#include "growth/FragmentBag.h"
#include "growth/ItemCells.h"
#include "state/GameData.h"

namespace dt {

RingPanel::RingPanel(GameData& game, Screen* parent) : Screen("growth/RingPanel", parent), game_(game) {}

void RingPanel::Created() {
    Find<Button>("resolveBtn").OnClick([this] {
        if (ResolveFragment(game_, currSelectItem_)) RefreshBagItem();
    });
}

void RingPanel::Shown() {
    RefreshBagItem();
    Find<Text>("itemNameTxt").Set("");
    Find<Text>("itemDescTxt").Set("");
}

void RingPanel::RefreshBagItem() {
    const Grid grid = Find<Grid>("content");
    FillItemGrid(grid, FindTemplate("cell"), game_.ringBagEntity,
                 [this, grid](const std::shared_ptr<ItemEntity>& item, Widget cell) {
                     currSelectItem_ = item;
                     Find<Text>("itemNameTxt").Set(item->itemName.Str());
                     Find<Text>("itemDescTxt").Set(item->itemDesc.Str());
                     grid.Select(cell);
                 });
    if (currSelectItem_) MarkItemCell(grid, currSelectItem_->itemID);
}

}  // namespace dt
