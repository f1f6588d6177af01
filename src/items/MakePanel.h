#pragma once
// The crafting screen: the products of the 70 recipes, the chosen recipe's costs and
// materials, and crafting one product.

#include "state/GameData.h"

#include <memory>
#include <vector>

#include "engine/Screen.h"
#include "items/ItemCells.h"
#include "items/ShopRules.h"

namespace dt {

class MakePanelInit : public Screen {
public:
    MakePanelInit(GameData& game, ResourceReader resources);

    // A tap on a product's cell.
    void ShowMakeDesc(const std::shared_ptr<ItemEntity>& product);
    void OnMakeItem();
    ItemGrid& Cells() { return cells_; }

protected:
    void Created() override;
    void Shown() override;

private:
    // Reads the recipes and lists their products, once.
    void InitMakes();
    void ShowMakeSrcs();

    GameData& game_;
    ResourceReader resources_;
    std::vector<Make> makeList_;
    const Make* currMake_ = nullptr;
    ItemGrid cells_;
    Text goldTxt_, slitxt_, nameTxt_, levelTxt_, descTxt_;
};

}  // namespace dt
