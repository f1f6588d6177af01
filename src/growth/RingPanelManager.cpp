#include "growth/RingPanelManager.h"

#include "growth/FragmentBag.h"
#include "items/ItemCells.h"
#include "state/GameData.h"

namespace dt {

RingPanelManager::RingPanelManager(GameData& game, Screen* parent)
    : Screen("growth/RingPanelManager", parent), game_(game) {}

void RingPanelManager::Created() {
    grid_ = ItemGrid(Find<Grid>("content"), FindTemplate("cell"),
                     [this](const std::shared_ptr<ItemEntity>& item) {
                         currSelectItem_ = item;
                         Find<Text>("itemNameTxt").Set(item->itemName.Str());
                         Find<Text>("itemDescTxt").Set(item->itemDesc.Str());
                         grid_.DisSelItem(item.get());
                     });
    Find<Button>("resolveBtn").OnClick([this] {
        if (ResolveItem(game_, currSelectItem_)) RefreshBagItem();
    });
}

void RingPanelManager::Shown() {
    RefreshBagItem();
    Find<Text>("itemNameTxt").Set("");
    Find<Text>("itemDescTxt").Set("");
}

void RingPanelManager::RefreshBagItem() {
    grid_.Fill(HeldFragments(game_), FragmentCellLabel);
    grid_.DisSelItem(currSelectItem_.get());
}

}  // namespace dt
