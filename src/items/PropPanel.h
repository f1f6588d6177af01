#pragma once
// The prop tab of the bag: lists the prop stacks, describes the chosen one, uses or sells one unit.

#include "state/GameData.h"

#include <memory>

#include "engine/Screen.h"
#include "items/ItemCells.h"

namespace dt {

class GameData;

class PropPanelManager : public Screen {
public:
    PropPanelManager(Screen* parent, GameData& game) : Screen("items/PropPanel", parent), game_(game) {}

    void RefreshBagItem();
    void Select(const std::shared_ptr<ItemEntity>& prop);
    void UseItem();
    void SaleItem();
    ItemGrid& Cells() { return cells_; }

protected:
    void Created() override;
    void Shown() override;

private:
    // The use button, offered for a prop that can be used.
    void ItemIsUse(const ItemEntity& prop);
    // After a use or sale: the choice ends with its stack.
    void AfterTake();

    GameData& game_;
    std::shared_ptr<ItemEntity> currSelectItem_;
    ItemGrid cells_;
    Text itemNameTxt_, itemDescTxt_;
    Button useBtn_;
};

}  // namespace dt
