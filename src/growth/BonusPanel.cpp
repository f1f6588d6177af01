/*
 * Shows a row for each bonus kind with the label that VoidManager holds for it, and passes button
 * taps back to the manager. A kind's number picks its row name, which prefixes the widget names:
 * kind 0 uses "expBtn" and "expAddTxt".
 */
#include "growth/BonusPanel.h"

#include "growth/VoidManager.h"

namespace dt {
namespace {

// The rows of the layout, in the order of the bonus kinds.
constexpr const char* kRows[VoidManager::kBonusCount] = {"exp", "ak", "bk", "hp", "sr"};

}  // namespace

BonusPanel::BonusPanel(VoidManager& bonuses) : Screen("growth/BonusPanel"), bonuses_(bonuses) {}

void BonusPanel::Created() {
    for (int i = 0; i < VoidManager::kBonusCount; ++i) {
        const auto kind = static_cast<BonusKind>(i);
        // The kind is captured by value, as the loop variable is gone when the button is pressed.
        Find<Button>(std::string(kRows[i]) + "Btn").OnClick([this, kind] {
            bonuses_.OnClickBonus(kind);
            Redraw();
        });
    }
}

void BonusPanel::Shown() {
    Redraw();
}

void BonusPanel::Update(float /*dt*/) {
    Redraw();
}

void BonusPanel::Redraw() {
    for (int i = 0; i < VoidManager::kBonusCount; ++i) {
        const std::string& label = bonuses_.Label(static_cast<BonusKind>(i));
        Find<Text>(std::string(kRows[i]) + "AddTxt").Set(label.empty() ? "未生效" : label);
    }
}

}  // namespace dt
