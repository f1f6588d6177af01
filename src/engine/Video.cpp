#include "engine/Video.h"

#include <cmath>

#include <fmt/format.h>

#include "base/Log.h"

namespace dt {

RewardedVideo::RewardedVideo() : Screen("engine/VideoCard") {}

void RewardedVideo::Created() {
    countdownTxt_ = Find<Text>("countdownTxt");
    progress_ = Find<Bar>("progressBar");
    progress_.SetRange(0, kLength);
    Find<Button>("learnBtn").OnClick([this] {
        if (listener_ != nullptr && state_ == State::Playing) listener_->OnVideoClicked();
    });
}

void RewardedVideo::Load(const std::string& placement, const Extras& /*extras*/) {
    LogInfo("视频位 {} 开始加载", placement);
    if (state_ == State::Playing) return;
    if (failLoads_) {
        state_ = State::None;
        StartRoutine(DeliverFailure(true, "没有可用的视频"));
        return;
    }
    state_ = State::Loading;
    StartRoutine(Deliver([](VideoListener& listener) { listener.OnVideoLoaded(); }));
}

bool RewardedVideo::IsReady(const std::string& /*placement*/) const {
    return state_ == State::Ready;
}

std::string RewardedVideo::Status(const std::string& /*placement*/) const {
    switch (state_) {
        case State::Loading:
            return "loading";
        case State::Ready:
            return "ready";
        case State::Playing:
            return "playing";
        case State::None:
            break;
    }
    return "none";
}

void RewardedVideo::ShowVideo(const std::string& /*placement*/, const Extras& /*extras*/) {
    if (state_ != State::Ready || failPlays_) {
        StartRoutine(DeliverFailure(false, state_ == State::Ready ? "视频无法播放" : "没有准备好的视频"));
        return;
    }
    state_ = State::Playing;
    rewarded_ = false;
    remaining_ = kLength;
    Show();
    SetAsLastSibling();
    ShowRemaining();
    StartRoutine(Deliver([](VideoListener& listener) { listener.OnPlayStarted(); }));
}

void RewardedVideo::Update(float dt) {
    if (state_ != State::Playing || rewarded_) return;
    remaining_ = std::max(0.0F, remaining_ - dt);
    ShowRemaining();
    if (remaining_ > 0) return;
    rewarded_ = true;
    if (listener_ == nullptr) return;
    listener_->OnReward();
    listener_->OnPlayEnded();
}

void RewardedVideo::ShowRemaining() {
    progress_.SetValue(kLength - remaining_);
    countdownTxt_.Set(rewarded_ || remaining_ <= 0
                          ? "奖励已送达, 可以关闭"
                          : fmt::format("{} 秒后可得奖励", static_cast<int>(std::ceil(remaining_))));
}

void RewardedVideo::Back() {
    if (state_ != State::Playing) return Hide();
    state_ = State::None;
    Hide();
    if (listener_ != nullptr) listener_->OnVideoClosed(rewarded_);
}

Routine RewardedVideo::Deliver(Event event) {
    co_await NextFrame{};
    if (state_ == State::Loading) state_ = State::Ready;
    if (listener_ != nullptr) event(*listener_);
}

Routine RewardedVideo::DeliverFailure(bool load, std::string message) {
    co_await NextFrame{};
    if (listener_ == nullptr) co_return;
    if (load)
        listener_->OnVideoLoadFailed(1, message);
    else
        listener_->OnPlayFailed(2, message);
}

}  // namespace dt
