/*
 * Builds a sweep button for each stage and starts a sweep with the slider's enemy count. Created
 * makes the buttons once; Shown looks up their map records for the current tier, and a tap passes
 * that stored record to EnterSweep. The battle begins only if EnterSweep accepts.
 */
#include "stages/AutoPanelInit.h"

#include <algorithm>

#include <fmt/format.h>

#include "stages/StageRules.h"
#include "state/NumberText.h"

namespace dt {

namespace {
// A locked stage is only dimmed; its tap still reaches EnterSweep.
constexpr float kLockedOpacity = 0.5F;
}

// ---- Auto-sale panel ----

// ---- Sweep ----

AutoPanelInit::AutoPanelInit(GameData& game, BattleEntry& battle, std::vector<StageText> names)
    : Screen("stages/AutoPanelInit"),
      game_(game),
      battle_(battle),
      names_(std::move(names)),
      sale_(this, game) {}

void AutoPanelInit::Created() {
    enemyCountSlider_ = Find<Slider>("enemyCountSlider");
    countTxt_ = Find<Text>("countTxt");
    const float most = static_cast<float>(game_.AutoEnemyCountByLevel());
    Bar(enemyCountSlider_.Item()).SetRange(1, most);
    enemyCountSlider_.SetValue(most);
    // Called by hand because the change handler is connected only afterwards.
    ShowCount(most);
    enemyCountSlider_.OnChanged([this](float value) { ShowCount(value); });
    Find<Button>("autoSaleBtn").OnClick([this] { sale_.Show(); });
    sale_.Hide();

    const Grid grid = Find<Grid>("stages");
    const Template cell = FindTemplate("stageCell");
    // Stages count from 1 but names_ from 0; a stage beyond the list gets an empty name.
    for (int stage = 1; stage <= kStagesPerTier; ++stage) {
        Widget button = grid.Add(cell);
        const SweepRange range = SweepRangeOf(stage);
        button.SetTag("sweep" + std::to_string(stage));
        const std::string name =
            stage <= static_cast<int>(names_.size()) ? names_[static_cast<std::size_t>(stage - 1)].name : "";
        Text(button.Find("nameTxt").Item()).Set(fmt::format("{}. {}", stage, name));
        // The level shown is four below the range's highest id, but at least 1: a maxId of 10
        // gives 6, and 3 gives 1.
        Text(button.Find("gateTxt").Item()).Set(fmt::format("{}级可扫荡", std::max(1, range.maxId - 4)));
        Button(button.Item()).OnClick([this, stage] { OnClickAutoKillEnemy(stage); });
        buttons_.push_back({button, stage, range});
    }
}

void AutoPanelInit::Shown() {
    for (AutoPanel& button : buttons_) {
        // The record id depends on the tier, which may have changed since the last showing; a
        // stage without a record counts as locked.
        button.en = game_.maps.Find(StageRecordId(button.orderno, game_.enemyLevel));
        button.img.SetOpacity(button.en != nullptr && button.en->isActi != 0 ? 1.0F : kLockedOpacity);
    }
}

void AutoPanelInit::ShowCount(float value) {
    countTxt_.Set(GeneralText(value));
}

void AutoPanelInit::OnClickAutoKillEnemy(int stage) {
    const auto button = std::find_if(buttons_.begin(), buttons_.end(),
                                     [&](const AutoPanel& b) { return b.orderno == stage; });
    if (button == buttons_.end()) return;
    if (!EnterSweep(game_, button->en, button->range, enemyCountSlider_.Value())) return;
    // Only VIP level 15 registers this screen for the automatic repeat, and does so before the
    // battle begins.
    if (game_.player.vipLevel == 15) battle_.SetRepeatPanel(*this);
    battle_.Begin(*this);
}

}  // namespace dt
