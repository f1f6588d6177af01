/*
 * Runs the companion screen, its rank-up panel and the confirm dialog for releasing. The companion
 * screen owns the selection; the rank-up panel takes it over at each showing and has the companion
 * list redrawn after a success, while the dialog only calls back. CompanionRules makes the
 * decisions and changes, and the screens redraw from the records once it reports success.
 */
#include "items/AttackPanel.h"

#include "items/CompanionRules.h"
#include "state/GameData.h"

namespace dt {

AttackPanelManager::AttackPanelManager(Screen* parent, GameData& game)
    : Screen("items/AttackPanel", parent),
      game_(game),
      joinPanel_(parent, game, *this),
      conPanel_(
          parent, [this] { OnConfirmDel(); }, [this] { OnCancelDel(); }) {}

// The dialog does not hide itself; the callbacks it is given have to do that.
void ConfirmPanel::Created() {
    Find<Button>("confirmBtn").OnClick([this] { confirm_(); });
    Find<Button>("cancelBtn").OnClick([this] { cancel_(); });
}

void AttackPanelManager::Created() {
    cells_ = ItemGrid(Find<Grid>("content"), FindTemplate("slot"),
                      [this](const std::shared_ptr<ItemEntity>& companion) { Select(companion); });
    itemNameTxt_ = Find<Text>("itemNameTxt");
    itemDescTxt_ = Find<Text>("itemDescTxt");
    Find<Button>("useBtn").OnClick([this] { UseItem(); });
    Find<Button>("unUseBtn").OnClick([this] { UnUseItem(); });
    Find<Button>("joinBtn").OnClick([this] { JoinAttack(); });
    Find<Button>("quitBtn").OnClick([this] { OnQuit(); });
}

void AttackPanelManager::Shown() {
    // The selection is dropped before the refill, so the buttons cannot act on a companion chosen
    // at an earlier showing, and the blank texts match it.
    currSelectItem_ = nullptr;
    RefreshBagItem();
    itemNameTxt_.Set("");
    itemDescTxt_.Set("");
}

void AttackPanelManager::RefreshBagItem() {
    // The rank-up panel calls this too, possibly while this screen is not shown; the next Shown()
    // refills the list anyway.
    if (!IsShown()) return;
    CompanionRules rules(game_);
    std::vector<std::shared_ptr<ItemEntity>> companions;
    for (const auto& [code, companion] : *game_.attackBagEntity.bagDic)
        companions.push_back(companion);
    // The label callback refers to the local rules object, so it may only be used during this
    // call.
    cells_.Fill(
        std::move(companions),
        [&rules](const ItemEntity& companion) {
            return CompanionLabel(companion, rules.IsCarried(companion));
        },
        1);
    // Passed on again after the refill; null when nothing is selected.
    cells_.DisSelItem(currSelectItem_.get());
}

void AttackPanelManager::Select(const std::shared_ptr<ItemEntity>& companion) {
    ShowItemDesc(*companion);
    currSelectItem_ = companion;
}

void AttackPanelManager::ShowItemDesc(const ItemEntity& companion) {
    itemNameTxt_.Set(companion.itemName.Str());
    itemDescTxt_.Set(CompanionDescription(companion, CompanionRules(game_).IsCarried(companion)));
    cells_.DisSelItem(&companion);
}

void AttackPanelManager::UseItem() {
    // The selection may be null here. The lines below dereference it, so Carry() may answer true
    // only for a real companion; TakeOff() is held to the same rule.
    if (CompanionRules(game_).Carry(currSelectItem_)) {
        ShowItemDesc(*currSelectItem_);
        RefreshBagItem();
    }
}

void AttackPanelManager::UnUseItem() {
    if (CompanionRules(game_).TakeOff(currSelectItem_)) {
        ShowItemDesc(*currSelectItem_);
        RefreshBagItem();
    }
}

void AttackPanelManager::JoinAttack() {
    // Checked before opening, so a companion that cannot rank up never brings the panel up. The
    // panel fetches the selection itself in Shown().
    if (CompanionRules(game_).CanRankUp(currSelectItem_)) joinPanel_.Show();
}

void AttackPanelManager::OnQuit() {
    // The first of two checks: this one decides whether to ask at all, and Release() decides again
    // after the player confirms.
    if (!CompanionRules(game_).CanRelease(currSelectItem_)) return;
    conPanel_.Show();
}

void AttackPanelManager::OnCancelDel() {
    conPanel_.Hide();
}

void AttackPanelManager::OnConfirmDel() {
    conPanel_.Hide();
    if (!CompanionRules(game_).Release(currSelectItem_)) return;
    // Cleared only after a successful release, so the other buttons no longer reach the released
    // companion. A refusal keeps the selection.
    currSelectItem_ = nullptr;
    RefreshBagItem();
}

void JoinAttackPanel::Created() {
    cells_ = ItemGrid(Find<Grid>("content"), FindTemplate("slot"),
                      [this](const std::shared_ptr<ItemEntity>& material) { ChooseMaterial(material); });
    nameTxt_ = Find<Text>("nameTxt");
    levelTxt_ = Find<Text>("levelTxt");
    attrTxt_ = Find<Text>("attrTxt");
    materialTxt_ = Find<Text>("materialTxt");
    priceTxt_ = Find<Text>("priceTxt");
    currImage_ = Find<Image>("currImage");
    Find<Button>("rankUpBtn").OnClick([this] { OnJoin(); });
}

void JoinAttackPanel::Shown() {
    // A shared pointer of its own keeps the target alive here even if the companion screen changes
    // its selection.
    currSelectItem_ = bag_.CurrSelectItem();
    emen_ = nullptr;  // a material chosen for another target never carries over
    // Init() dereferences the target without a check, so the panel closes before reaching it.
    if (!currSelectItem_) return Hide();
    Init();
    RefreshBagItem();
}

// Runs again after each choice of material and each rank-up, so level, effect, material and silver
// follow the records. It needs a target, but a missing material is fine and shows a prompt
// instead.
void JoinAttackPanel::Init() {
    const ItemEntity& target = *currSelectItem_;
    nameTxt_.Set(target.itemName.Str());
    levelTxt_.Set("等级: " + std::to_string(target.itemLevel.Get()) +
                  " 升阶:" + std::to_string(target.itemPowerLevel.Get()));
    attrTxt_.Set("效果: " + CompanionEffectText(target));
    currImage_.SetSource(ItemIconPath(target));
    materialTxt_.Set(emen_ ? "消耗: " + emen_->itemName.Str() + " (等级 " +
                                 std::to_string(emen_->itemLevel.Get()) + ")"
                           : "请在右侧选择要消耗的助战");
    priceTxt_.Set("花费: " + std::to_string(CompanionRules::kRankUpPrice) +
                  " 银币\n拥有: " + std::to_string(game_.player.silver.Get()) + " 银币");
}

void JoinAttackPanel::RefreshBagItem() {
    if (!IsShown() || !currSelectItem_) return;
    CompanionRules rules(game_);
    cells_.Fill(
        rules.Materials(*currSelectItem_),
        [&rules](const ItemEntity& companion) {
            return CompanionLabel(companion, rules.IsCarried(companion));
        },
        1);
    cells_.DisSelItem(emen_.get());
}

// A choice changes only the texts and the highlighted cell, not the list of materials, so the grid
// is not refilled.
void JoinAttackPanel::ChooseMaterial(const std::shared_ptr<ItemEntity>& material) {
    emen_ = material;
    cells_.DisSelItem(material.get());
    Init();
}

void JoinAttackPanel::OnJoin() {
    // The material is null until one is chosen and is passed on as it is. On a refusal the target
    // and the chosen material stay, so the player can try again.
    if (!CompanionRules(game_).RankUp(currSelectItem_, emen_)) return;
    // Forgotten before the redraw, so the used material is neither named in the texts nor offered
    // for the next rank-up; the panel stays open for one.
    emen_ = nullptr;
    Init();
    RefreshBagItem();
    // The companion screen's list still shows the state before the rank-up, so it is redrawn as
    // well.
    bag_.RefreshBagItem();
}

}  // namespace dt
