/*
 * Shows one piece with its main stat, success rate and upgrade costs, and upgrades it for gold or
 * for stones. Each showing fetches the piece anew through piece_, and Init fills the texts from
 * it. A button press runs EquipRules::Upgrade, fills the texts again and then tells the owner
 * through changed_. The worn_ flag picks the layout and is passed to the rules, which then raise
 * the hero's stat as well.
 */
#include "items/EquipPowerPanel.h"

#include "items/ItemCells.h"
#include "state/GameData.h"
#include "state/NumberText.h"

namespace dt {
namespace {

// The slots with a label here must be ones for which MainStat returns a field, since Init
// dereferences that result without a test. Both now cover 0, 1, 2 and 4.
const char* MainStatLabel(int equipType) {
    switch (equipType) {
        case 0:
            return "每回合回血:";
        case 1:
            return "气血:";
        case 2:
            return "攻击:";
        case 4:
            return "防御:";
        default:
            return nullptr;
    }
}

}  // namespace

EquipPowerPanel::EquipPowerPanel(Screen* parent, GameData& game, bool worn, Piece piece,
                                 std::function<void()> changed)
    : Screen(worn ? "items/EquipPowerPanel" : "items/EquipPowerPanel1", parent),
      game_(game),
      worn_(worn),
      piece_(std::move(piece)),
      changed_(std::move(changed)) {}

void EquipPowerPanel::Created() {
    currImage_ = Find<Image>("currImage");
    titleTxt_ = Find<Text>("titleTxt");
    itemLevelTxt_ = Find<Text>("itemLevelTxt");
    attrNameTxt_ = Find<Text>("attrNameTxt");
    attrValTxt_ = Find<Text>("attrValTxt");
    roseTxt_ = Find<Text>("roseTxt");
    itemCountTxt_ = Find<Text>("itemCountTxt");
    glodCountTxt_ = Find<Text>("glodCountTxt");
    showAttrTxt_ = Find<Text>("showAttrTxt");
    Find<Button>("glodBtn").OnClick([this] { EquipUpLevelByGlod(); });
    Find<Button>("stoneBtn").OnClick([this] { EquipUpLevel(); });
}

void EquipPowerPanel::Shown() {
    currShowItem_ = piece_();
    // With no piece to show, the panel closes itself again.
    if (!currShowItem_) return Hide();
    currImage_.SetSource(ItemIconPath(*currShowItem_));
    Init();
}

void EquipPowerPanel::Init() {
    const ItemEntity& piece = *currShowItem_;
    titleTxt_.Set(worn_ ? QualityName(GameData::GetItemEntityDesc(piece), piece.itemLevel)
                        : piece.itemName.Str() + "+" + std::to_string(piece.itemPowerLevel.Get()));
    itemLevelTxt_.Set(std::to_string(piece.itemEquipLevel.Get()));
    const int slot = piece.itemEquipType;
    if (const char* label = MainStatLabel(slot)) {
        attrNameTxt_.Set(label);
        attrValTxt_.Set(GeneralText(*MainStat(*currShowItem_, slot)));
    }
    roseTxt_.Set(UpgradeRateText(piece));
    const UpgradeCost cost = UpgradeCostOf(piece);
    const auto stones = GameData::FindItemByBag(game_.propBagEntity, EquipRules::kStoneId);
    // Written as needed/held: a cost of 3 with 12 stones in the bag reads "3/12", and no stack at
    // all reads as 0 held.
    itemCountTxt_.Set(std::to_string(cost.stones) + "/" +
                      std::to_string(stones ? stones->itemCount.Get() : 0));
    glodCountTxt_.Set(std::to_string(cost.gold) + "/" + std::to_string(game_.player.glod.Get()));
    if (worn_) showAttrTxt_.Set(game_.ShowItemAttr(piece));
}

void EquipPowerPanel::EquipUpLevelByGlod() {
    if (!currShowItem_) return;
    EquipRules(game_).Upgrade(currShowItem_, true, worn_);
    // Refilled whatever the outcome, because a failed attempt can still use up gold or stones.
    Init();
    if (changed_) changed_();
}

void EquipPowerPanel::EquipUpLevel() {
    if (!currShowItem_) return;
    EquipRules(game_).Upgrade(currShowItem_, false, worn_);
    Init();
    if (changed_) changed_();
}

}  // namespace dt
