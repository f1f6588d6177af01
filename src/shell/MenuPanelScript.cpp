/*
 * Shows how much of each daily allowance is left and how many timed bonuses are running. Redraw
 * does all the drawing from the game's counters and timers, and runs on showing and again on every
 * update, so nothing here has to be told of a change. The buttons lead on through the home menu or
 * start a rewarded video.
 */
#include "shell/MenuPanelScript.h"

#include <fmt/format.h>
#include <algorithm>

#include "engine/Video.h"
#include "shell/MenuBtnControl.h"
#include "state/GameData.h"

namespace dt {
namespace {

// One line of the day: the text that shows it, and its pair of the daily counters.
struct DayRow {
    const char* text;
    // Pointers to members, so that one loop in Redraw can read a different pair of counters for
    // each row.
    MInt CountManager::*allowance;
    MInt CountManager::*used;
};

// Each row fills the slot of the same index in `dayTxt_`, which holds six; a seventh row would
// make `at` throw until that array grows too.
constexpr DayRow kDay[] = {
    {"taskTxt", &CountManager::taskCount, &CountManager::taskDoneCount},
    {"ztaskTxt", &CountManager::ztaskCount, &CountManager::ztaskDoneCount},
    {"luckTxt", &CountManager::btaskCount, &CountManager::btaskDoneCount},
    {"adxTxt", &CountManager::adxCount, &CountManager::adxDoneCount},
    {"bossTxt", &CountManager::bossCount, &CountManager::bossDoneCount},
    {"clickTxt", &CountManager::clickCount, &CountManager::clickDoneCount},
};

constexpr BonusKind kBonuses[] = {BonusKind::Exp, BonusKind::Attack, BonusKind::Defence, BonusKind::Hp,
                                  BonusKind::Silver};

}  // namespace

MenuPanelScript::MenuPanelScript(GameData& game, MenuBtnControl& menu, RewardVideo& video)
    : Screen("shell/MenuPanelScript"), game_(game), menu_(menu), video_(video), bar_(menu) {}

void MenuPanelScript::Created() {
    bar_.Bind(*this);
    for (std::size_t i = 0; i < std::size(kDay); ++i)
        dayTxt_.at(i) = Find<Text>(kDay[i].text);
    bonusTxt_ = Find<Text>("bonusTxt");
    bonusBtn_ = Find<Button>("bonusBtn");
    bonusBtn_.OnClick([this] { menu_.Open(MenuEntry::Bonus); });
    Find<Button>("videoBtn").OnClick([this] { OnClickShowVidoe(); });
}

void MenuPanelScript::Shown() {
    Redraw();
}

void MenuPanelScript::Update(float /*dt*/) {
    Redraw();
}

void MenuPanelScript::Redraw() {
    const CountManager& counts = game_.cmEntity;
    for (std::size_t i = 0; i < std::size(kDay); ++i) {
        const int allowance = counts.*kDay[i].allowance;
        // Held at zero when more was used than allowed: 5 allowed and 7 used shows "0 / 5", not
        // "-2 / 5".
        const int left = std::max(0, allowance - (counts.*kDay[i].used).Get());
        dayTxt_.at(i).Set(fmt::format("{} / {}", left, allowance));
    }
    int running = 0;
    // Without timers the count stays 0 and the text reads as no bonus in effect.
    if (game_.timers != nullptr)
        running =
            static_cast<int>(std::count_if(std::begin(kBonuses), std::end(kBonuses), [this](BonusKind kind) {
                return game_.timers->TimeLeft(kind) > 0;
            }));
    bonusTxt_.Set(running > 0 ? fmt::format("{} 项生效中", running) : "未生效");
    bar_.RefreshButtons();
    bonusBtn_.SetInteractable(menu_.Target(MenuEntry::Bonus) != nullptr);
}

void MenuPanelScript::OnClickShowVidoe() {
    const CountManager& counts = game_.cmEntity;
    // The allowance is checked before the video, so a player with none left is told that, whether
    // or not a video is ready. At 3 used of 3 it already refuses.
    if (counts.clickDoneCount >= counts.clickCount) return game_.toast(kNoVideosLeft);
    game_.clickType = static_cast<int>(RewardKind::Gold);
    if (!video_.isReady()) return game_.toast(RewardVideo::kNotReady);
    video_.showVideo();
}

}  // namespace dt
