/*
 * Builds the bag screen and switches between its tabs by activating one child screen and
 * deactivating the others. Showing the bag reapplies the remembered tab and raises the shown
 * signal a frame later; going back hides the bag before raising closed.
 */
#include "items/BagPanel.h"

#include "items/EquipRules.h"

namespace dt {

BagPanel::BagPanel(GameData& game)
    : Screen("items/BagPanel"), game_(game), equip_(this, game), prop_(this, game), attack_(this, game) {}

void BagPanel::Created() {
    // A piece that a stop left both worn and in the bag is kept where it is worn.
    EquipRules(game_).DropWornFromBag();
    Find<Button>("equipTab").OnClick([this] { ShowTab(Tab::Equipment); });
    Find<Button>("propTab").OnClick([this] { ShowTab(Tab::Props); });
    Find<Button>("attackTab").OnClick([this] { ShowTab(Tab::Companions); });
    Find<Button>("ringTab").OnClick([this] { ShowTab(Tab::Fragments); });
}

void BagPanel::Shown() {
    ShowTab(tab_);
    StartRoutine(TellShown());
}

Routine BagPanel::TellShown() {
    co_await NextFrame{};
    // The bag may have been hidden during the waited frame, and then no signal goes out.
    if (IsShown()) shown();
}

void BagPanel::Back() {
    Hide();
    closed();
}

std::vector<Button> BagPanel::FirstWearSteps() {
    if (game_.equipBagEntity.bagDic->Empty()) return {};
    ShowTab(Tab::Equipment);
    if (equip_.Cells().Count() == 0) return {};
    return {Button(equip_.Cells().CellAt(0).Item()), equip_.EquipButton()};
}

void BagPanel::ShowTab(Tab tab) {
    // Without an attached fragment screen the request falls back to equipment, and the fallback is
    // what tab_ remembers.
    if (tab == Tab::Fragments && fragments_ == nullptr) tab = Tab::Equipment;
    tab_ = tab;
    Find("ringTab").SetActive(fragments_ != nullptr);
    const std::pair<const char*, Screen*> tabs[] = {
        {"equipTab", &equip_}, {"propTab", &prop_}, {"attackTab", &attack_}, {"ringTab", fragments_}};
    for (std::size_t i = 0; i < std::size(tabs); ++i) {
        // The array must keep the order of the Tab enum: index 2 is both attackTab and Companions.
        const bool chosen = static_cast<int>(i) == static_cast<int>(tab);
        Find(tabs[i].first).SetTag(chosen ? "on" : "");
        if (tabs[i].second != nullptr) tabs[i].second->SetActive(chosen);
    }
}

}  // namespace dt
