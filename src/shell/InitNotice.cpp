/*
 * Runs a timed notice whose endings, the countdown, a tap and the back key, share OnClick. Each
 * opening goes through Restart, which takes fresh text and rewinds the clock; OnClick then settles
 * the bonus and hides the screen.
 */
#include "shell/InitNotice.h"

#include <fmt/format.h>

#include "base/Countdown.h"
#include "state/GameData.h"

namespace dt {

InitNotice::InitNotice(GameData& game, std::function<std::string()> notice)
    : Screen("shell/InitNotice"), game_(game), notice_(std::move(notice)) {}

void InitNotice::Created() {
    noticeTxt_ = Find<Text>("noticeTxt");
    v_ = Find<Text>("v");
    Find<Button>("noticeTap").OnClick([this] { OnClick(); });
}

void InitNotice::Open() {
    if (IsActive()) {
        Restart();
    } else {
        Show();
    }
}

void InitNotice::Shown() {
    Restart();
}

void InitNotice::Restart() {
    noticeTxt_.Set(notice_ ? notice_() : kWaitingNotice);
    v_.Set(fmt::format("V{}", game_.player.vipLevel.Get()));
    totalTime_ = 4;
    intervalTime_ = 1;
    isEnd_ = false;
}

void InitNotice::Update(float dt) {
    if (totalTime_ > 0) {
        CountDown(totalTime_, intervalTime_, dt);
        return;
    }
    isEnd_ = true;
    OnClick();
}

void InitNotice::OnClick() {
    if (!IsActive()) return;
    PlayerDataEntity& player = game_.player;
    v_.Set(fmt::format("V{}", player.vipLevel.Get()));
    if (player.def4.IsNull()) {
        player.def4 = "0";
        game_.SavePlayerData();
    }
    const float latest = game_.ServerExpBonus();
    // Only the change since the last closing is added: a bonus of 0.2 that later reads 0.5 adds
    // 0.2 and then 0.3, so the rate gains 0.5 in all, not 0.7.
    game_.tmpExp += latest - counted_;
    counted_ = latest;
    Hide();
}

}  // namespace dt
