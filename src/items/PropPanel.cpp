/*
 * Fills the prop grid from the bag and keeps one prop chosen, which the use and sell buttons hand
 * to PropRules. After a successful use or sale the choice is checked against the bag and the grid
 * is filled again.
 */
#include "items/PropPanel.h"

#include "items/PropRules.h"
#include "state/GameData.h"

namespace dt {

void PropPanelManager::Created() {
    cells_ = ItemGrid(Find<Grid>("content"), FindTemplate("slot"),
                      [this](const std::shared_ptr<ItemEntity>& prop) { Select(prop); });
    itemNameTxt_ = Find<Text>("itemNameTxt");
    itemDescTxt_ = Find<Text>("itemDescTxt");
    useBtn_ = Find<Button>("useBtn");
    useBtn_.OnClick([this] { UseItem(); });
    Find<Button>("saleBtn").OnClick([this] { SaleItem(); });
}

void PropPanelManager::Shown() {
    // Cleared before the list is filled, so that no earlier choice is passed on to the cells.
    currSelectItem_ = nullptr;
    RefreshBagItem();
    useBtn_.Hide();
    itemNameTxt_.Set("");
    itemDescTxt_.Set("");
}

void PropPanelManager::RefreshBagItem() {
    if (!IsShown()) return;  // listed again when shown
    std::vector<std::shared_ptr<ItemEntity>> props;
    for (const auto& [id, prop] : *game_.propBagEntity.bagDic)
        props.push_back(prop);
    cells_.Fill(std::move(props), nullptr);
    // The choice outlives a refill, so the new cells are told of it again; null means no prop is
    // chosen.
    cells_.DisSelItem(currSelectItem_.get());
}

void PropPanelManager::Select(const std::shared_ptr<ItemEntity>& prop) {
    itemNameTxt_.Set(QualityName(prop->itemName.Str(), prop->itemLevel));
    itemDescTxt_.Set(prop->itemDesc.Str() + "\n\n售价: " + std::to_string(prop->itemSale.Get()) + " 银币");
    cells_.DisSelItem(prop.get());
    currSelectItem_ = prop;
    ItemIsUse(*prop);
}

void PropPanelManager::ItemIsUse(const ItemEntity& prop) {
    if (prop.itemIsUse)
        useBtn_.Show();
    else
        useBtn_.Hide();
}

// The choice lasts while the bag still has a stack under its ID: using one of three keeps it,
// ready for the next use.
void PropPanelManager::AfterTake() {
    if (currSelectItem_ && !game_.propBagEntity.bagDic->Contains(currSelectItem_->itemID)) {
        currSelectItem_ = nullptr;
        useBtn_.Hide();
    }
    RefreshBagItem();
}

void PropPanelManager::UseItem() {
    // The choice may be null here; PropRules answers that with a message and false.
    if (PropRules(game_).Use(currSelectItem_)) AfterTake();
}

void PropPanelManager::SaleItem() {
    if (PropRules(game_).Sell(currSelectItem_)) AfterTake();
}

}  // namespace dt
