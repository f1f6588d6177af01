#pragma once
// The shop and the two exchange shops: one screen in three kinds, each with its own offers, the
// currency it takes and the texts it shows.

#include "state/GameData.h"

#include <memory>
#include <vector>

#include "engine/Screen.h"
#include "items/ItemCells.h"
#include "items/ShopRules.h"

namespace dt {

class ShopPanel : public Screen {
public:
    ShopPanel(GameData& game, ResourceReader resources, ShopKind kind);

    // A tap on an offer's cell.
    void ShowShopDesc(const std::shared_ptr<ItemEntity>& goods);
    void OnBuyShop();
    void OnBuyGlod();
    ItemGrid& Cells() { return cells_; }
    const Shop* CurrShop() const { return currShop_; }

protected:
    void Created() override;
    void Shown() override;

private:
    void InitShop();
    void ShowHoldings();

    GameData& game_;
    ResourceReader resources_;
    ShopKind kind_;
    std::vector<Shop> shopList_;
    const Shop* currShop_ = nullptr;
    ItemGrid cells_;
    Text nameTxt_, useTxt_, descTxt_, markTxt_;
};

}  // namespace dt
