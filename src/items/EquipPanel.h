#pragma once
// The equipment tab of the bag: lists every piece, locked ones first, shows the chosen piece
// beside the one worn in its slot, and wears, upgrades, locks and sells; its auto-sale panel
// keeps the three automatic-sale choices.

#include "state/GameData.h"

#include <memory>

#include "engine/Screen.h"
#include "items/AutoSalePanel.h"
#include "items/EquipPowerPanel.h"
#include "items/ItemCells.h"

namespace dt {

class GameData;

class EquipPanelManager : public Screen {
public:
    EquipPanelManager(Screen* parent, GameData& game);

    void RefreshBagItem();
    // A tap on a cell.
    void Select(const std::shared_ptr<ItemEntity>& piece);
    void Equip();
    void OnPowerLevel();
    void OnLockClick();
    void OnUnLockClick();
    void SaleItem();
    void SaleAll(int quality);
    // Opens the auto-sale switches.
    void OnAutoPanel();

    const std::shared_ptr<ItemEntity>& CurrSelectItem() const { return currSelectItem_; }
    ItemGrid& Cells() { return cells_; }
    Button EquipButton() const { return equipBtn_; }

protected:
    void Created() override;
    void Shown() override;

private:
    void ShowItemDesc(const ItemEntity& piece);
    // The wear button, offered for a piece that can be worn.
    void ItemIsEquip(const ItemEntity& piece);
    void FullShowPanel(const ItemEntity& worn);
    // Closes the pop-up of the piece worn in the chosen piece's slot.
    void CloseShowEquipPanel();

    GameData& game_;
    EquipPowerPanel powerPanel_;
    AutoSalePanel autoPanel_;
    std::shared_ptr<ItemEntity> currSelectItem_;
    ItemGrid cells_;
    Text itemNameTxt_, wornTxt_, equipTxt_, equipLevelTxt_, equipTypes_, itemDescTxt_;
    Text nameTxt_, levelTxt_, showTypes_, showAttrTxt_;
    Image image_;
    Widget showEquipPanel_;
    Button equipBtn_;
};

}  // namespace dt
