/*
 * Runs the equipment tab: it fills the grid from the equipment bag, shows the chosen piece with
 * the one worn in its slot, and passes the buttons' actions on to EquipRules. currSelectItem_ is
 * the state that the actions share; a tap sets it, and opening the tab, wearing or selling clears
 * it. After an action changes the bag or a label, RefreshBagItem rebuilds the grid. The upgrade
 * panel reads the same choice through a callback and reports back through another.
 */
#include "items/EquipPanel.h"

#include <algorithm>

#include "items/EquipRules.h"
#include "state/GameData.h"

namespace dt {
namespace {

// A control that hands the player one fixed catalogue item, of a fixed quality, at each press.
struct GetItem2Bag {
    const char* control;
    int itemID;
    int itemlevel;
    void GetItem(GameData& game) const { game.GetItem2Bag(itemID, itemlevel); }
};
// The empty bag's: the starter sword.
constexpr GetItem2Bag kStarterSword{"getItemBtn", 200, 1};

// "+3", "锁 +3", and "套" in front for set pieces.
std::string PieceLabel(const ItemEntity& piece) {
    // Anything but equipment gets an empty label. A locked set piece at power level 3 reads "套锁
    // +3".
    if (piece.itemType != static_cast<int>(ItemKind::Equipment)) return "";
    std::string label = (piece.itemResolve == 1 ? "锁 +" : "+") + std::to_string(piece.itemPowerLevel.Get());
    return IsSetPiece(piece) ? "套" + label : label;
}

}  // namespace

// The false marks the upgrade panel as the kind for bag pieces. It asks for the choice each time
// it is shown, so it needs no notice of a new one, and its second callback rebuilds the grid so
// that the "+3" labels follow an upgrade.
EquipPanelManager::EquipPanelManager(Screen* parent, GameData& game)
    : Screen("items/EquipPanel", parent),
      game_(game),
      powerPanel_(
          parent, game, false, [this] { return currSelectItem_; }, [this] { RefreshBagItem(); }),
      autoPanel_(parent, game) {}

void EquipPanelManager::Created() {
    cells_ = ItemGrid(Find<Grid>("content"), FindTemplate("slot"),
                      [this](const std::shared_ptr<ItemEntity>& piece) { Select(piece); });
    itemNameTxt_ = Find<Text>("itemNameTxt");
    wornTxt_ = Find<Text>("wornTxt");
    equipTxt_ = Find<Text>("equipTxt");
    equipLevelTxt_ = Find<Text>("equipLevelTxt");
    equipTypes_ = Find<Text>("equipTypes");
    itemDescTxt_ = Find<Text>("itemDescTxt");
    nameTxt_ = Find<Text>("nameTxt");
    levelTxt_ = Find<Text>("levelTxt");
    showTypes_ = Find<Text>("showTypes");
    showAttrTxt_ = Find<Text>("showAttrTxt");
    image_ = Find<Image>("image");
    showEquipPanel_ = Find("showEquipPanel");
    equipBtn_ = Find<Button>("equipBtn");
    equipBtn_.OnClick([this] { Equip(); });
    Find<Button>("powerBtn").OnClick([this] { OnPowerLevel(); });
    Find<Button>("lockBtn").OnClick([this] { OnLockClick(); });
    Find<Button>("unlockBtn").OnClick([this] { OnUnLockClick(); });
    Find<Button>("saleBtn").OnClick([this] { SaleItem(); });
    Find<Button>("wsaleBtn").OnClick([this] { SaleAll(1); });
    Find<Button>("gsaleBtn").OnClick([this] { SaleAll(2); });
    Find<Button>("ysaleBtn").OnClick([this] { SaleAll(3); });
    Find<Button>("autoBtn").OnClick([this] { OnAutoPanel(); });
    Find<Button>("closeShowBtn").OnClick([this] { CloseShowEquipPanel(); });
    // kStarterSword is a namespace constant, so the handler can use it without capturing it.
    Find<Button>(kStarterSword.control).OnClick([this] {
        kStarterSword.GetItem(game_);
        RefreshBagItem();
    });
}

void EquipPanelManager::OnAutoPanel() {
    autoPanel_.Show();
}

void EquipPanelManager::Shown() {
    // Cleared before the refresh, which hands the choice to the grid; otherwise the piece chosen
    // last time would be passed on beside emptied texts.
    currSelectItem_ = nullptr;
    RefreshBagItem();
    for (Text* text : {&itemNameTxt_, &wornTxt_, &equipTxt_, &equipLevelTxt_, &equipTypes_, &itemDescTxt_})
        text->Set("");
}

void EquipPanelManager::RefreshBagItem() {
    // A hidden grid is rebuilt when it is shown again.
    if (!IsShown()) return;
    std::vector<std::shared_ptr<ItemEntity>> pieces;
    for (const auto& [code, piece] : *game_.equipBagEntity.bagDic)
        pieces.push_back(piece);
    // itemResolve is 1 for a locked piece and 0 for an unlocked one, so descending order puts
    // locked pieces first. The stable sort keeps the bag's order within each group.
    std::stable_sort(pieces.begin(), pieces.end(), [](const auto& a, const auto& b) {
        return a->itemResolve.Get() > b->itemResolve.Get();
    });
    cells_.Fill(std::move(pieces), PieceLabel);
    cells_.DisSelItem(currSelectItem_.get());
}

void EquipPanelManager::Select(const std::shared_ptr<ItemEntity>& piece) {
    ShowItemDesc(*piece);
    currSelectItem_ = piece;
    ItemIsEquip(*piece);
}

// Equip leaves the button disabled and labelled as worn, so each new choice has to restore both
// before deciding whether to show it.
void EquipPanelManager::ItemIsEquip(const ItemEntity& piece) {
    equipBtn_.SetLabel("穿戴");
    equipBtn_.SetInteractable(true);
    if (piece.itemIsEquip)
        equipBtn_.Show();
    else
        equipBtn_.Hide();
}

void EquipPanelManager::CloseShowEquipPanel() {
    showEquipPanel_.Hide();
}

void EquipPanelManager::ShowItemDesc(const ItemEntity& piece) {
    wornTxt_.Set("");
    itemNameTxt_.Set(QualityName(GameData::GetItemEntityDesc(piece), piece.itemLevel));
    equipTxt_.Set("装备等级:");
    equipLevelTxt_.Set(std::to_string(piece.itemEquipLevel.Get()));
    equipTypes_.Set(GameData::ShowTypes(piece));
    itemDescTxt_.Set(game_.ShowItemAttr(piece));
    const int slot = piece.itemEquipType;
    // The number is checked first because EquipSlot is reached by it. The pop-up is filled before
    // it is shown, and only when a piece is worn in that slot.
    if (slot >= 0 && slot < kEquipSlotCount)
        if (const auto& worn = EquipSlot(game_.equipEntity, slot)) {
            FullShowPanel(*worn);
            showEquipPanel_.Show();
        }
    cells_.DisSelItem(&piece);
}

void EquipPanelManager::FullShowPanel(const ItemEntity& worn) {
    showAttrTxt_.Set(game_.ShowItemAttr(worn));
    nameTxt_.Set(QualityName(GameData::GetItemEntityDesc(worn), worn.itemLevel));
    levelTxt_.Set(std::to_string(worn.itemEquipLevel.Get()));
    image_.SetSource(ItemIconPath(worn));
    showTypes_.Set(GameData::ShowTypes(worn));
}

void EquipPanelManager::Equip() {
    // With nothing chosen the slot becomes -1, which fails the range check below.
    const int slot = currSelectItem_ ? static_cast<int>(currSelectItem_->itemEquipType) : -1;
    // Must be read before EquipRules::Equip, which puts the new piece in the slot; afterwards the
    // slot would look occupied even if it had been empty.
    const bool slotWasWorn =
        slot >= 0 && slot < kEquipSlotCount && EquipSlot(game_.equipEntity, slot) != nullptr;
    if (EquipRules(game_).Equip(currSelectItem_)) {
        // The detail stays on the piece, now worn, so that the player sees the wear took; it has
        // left the bag, so nothing more is done to it from here.
        currSelectItem_ = nullptr;
        equipBtn_.SetLabel("已穿戴");
        equipBtn_.SetInteractable(false);
        wornTxt_.Set(slotWasWorn ? "已穿戴在身上 , 换下的装备已放回背包" : "已穿戴在身上");
        CloseShowEquipPanel();
        RefreshBagItem();
    }
}

void EquipPanelManager::OnPowerLevel() {
    // The panel opens for slots 0, 1, 2 and 4, the ones with a main stat to raise.
    if (!currSelectItem_ || !IsUpgradeSlot(currSelectItem_->itemEquipType))
        return game_.toast("只有装备且 头盔 , 武器 , 衣服 , 盾牌可以升级");
    powerPanel_.Show();
}

void EquipPanelManager::OnLockClick() {
    // Locking changes both the label and the sort position, so the grid is rebuilt. A refusal has
    // already been toasted by the rules.
    if (EquipRules(game_).Lock(currSelectItem_)) RefreshBagItem();
}

void EquipPanelManager::OnUnLockClick() {
    if (EquipRules(game_).Unlock(currSelectItem_)) RefreshBagItem();
}

void EquipPanelManager::SaleItem() {
    // A refused sale keeps the choice, so the player can unlock the piece and try again.
    if (EquipRules(game_).Sell(currSelectItem_)) {
        currSelectItem_ = nullptr;
        RefreshBagItem();
    }
}

void EquipPanelManager::SaleAll(int quality) {
    if (EquipRules(game_).SellAll(quality) > 0) {
        // The chosen piece may be among those sold, so the choice is dropped whenever a sale went
        // through.
        currSelectItem_ = nullptr;
        RefreshBagItem();
    }
}

}  // namespace dt
