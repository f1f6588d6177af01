/*
 * Plays a countdown card as a state machine: Load() leads to Loading, a routine turns that into
 * Ready a frame later, ShowVideo() starts Playing and Back() returns to None. Update() runs the
 * clock and pays the reward once per showing. Load and start results reach the listener through
 * routines, a frame after the call, while clicks, the reward and closing are reported directly.
 * The listener may be null.
 */
#include "engine/Video.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "base/Log.h"

namespace dt {
namespace {

// True for empty text, so callers check the length first.
bool IsLowerHex(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// Why a service would refuse to start with this id and key; empty when it takes them.
std::string_view Refusal(const VideoApp& app) {
    if (app.id.empty() && app.key.empty()) return {};
    if (app.id.size() != 14 || app.id[0] < 'a' || app.id[0] > 'z' || !IsLowerHex(app.id.substr(1)))
        return "应用 id 格式不对";
    if (app.key.size() != 32 || !IsLowerHex(app.key)) return "应用密钥格式不对";
    return {};
}

}  // namespace

RewardedVideo::RewardedVideo() : Screen("engine/VideoCard") {}

void RewardedVideo::Created() {
    countdownTxt_ = Find<Text>("countdownTxt");
    progress_ = Find<Bar>("progressBar");
    progress_.SetRange(0, kLength);
    Find<Button>("learnBtn").OnClick([this] {
        if (listener_ != nullptr && state_ == State::Playing) listener_->OnVideoClicked();
    });
}

void RewardedVideo::Initialise(const VideoApp& app) {
    loadRefusal_ = Refusal(app);
    if (!loadRefusal_.empty()) return LogWarning("视频服务拒绝初始化: {}", loadRefusal_);
    LogInfo("视频服务已初始化: 应用 id {} , {}", app.id.empty() ? std::string_view("未设置") : app.id,
            app.key.empty() ? "未给出密钥" : "已给出密钥");
}

void RewardedVideo::Load(const std::string& placement, const Extras& /*extras*/) {
    if (debugLog_) LogInfo("视频位 {} 开始加载", placement);
    if (state_ == State::Playing) return;
    if (!loadRefusal_.empty() || failLoads_) {
        state_ = State::None;
        StartRoutine(DeliverFailure(true, loadRefusal_.empty() ? "没有可用的视频" : loadRefusal_));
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
    // A failed show leaves state_ alone, so a Ready video stays ready for another try.
    if (state_ != State::Ready || failPlays_) {
        StartRoutine(DeliverFailure(false, state_ == State::Ready ? "视频无法播放" : "没有准备好的视频"));
        return;
    }
    state_ = State::Playing;
    rewarded_ = false;
    remaining_ = kLength;
    // The first Show() loads the layout and runs Created(), which fills the widgets that
    // ShowRemaining() writes to, so it has to come first.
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
    // Rounds up: 4.2 seconds left reads as 5, and 1 stays until the time is out. Update() calls
    // this before it sets rewarded_, hence the test on remaining_.
    countdownTxt_.Set(rewarded_ || remaining_ <= 0
                          ? "奖励已送达, 可以关闭"
                          : fmt::format("{} 秒后可得奖励", static_cast<int>(std::ceil(remaining_))));
}

void RewardedVideo::Back() {
    if (state_ != State::Playing) return Hide();
    // State and visibility are settled before the listener hears of it, so it can call Load() from
    // inside OnVideoClosed().
    state_ = State::None;
    Hide();
    if (listener_ != nullptr) listener_->OnVideoClosed(rewarded_);
}

Routine RewardedVideo::Deliver(Event event) {
    co_await NextFrame{};
    // Done before the event, so IsReady() is already true inside OnVideoLoaded().
    if (state_ == State::Loading) state_ = State::Ready;
    if (listener_ != nullptr) event(*listener_);
}

// Takes the message by value, so that the coroutine frame keeps it through the wait. The listener
// is checked after the wait, as it may have changed.
Routine RewardedVideo::DeliverFailure(bool load, std::string message) {
    co_await NextFrame{};
    if (listener_ == nullptr) co_return;
    if (load)
        listener_->OnVideoLoadFailed(1, message);
    else
        listener_->OnPlayFailed(2, message);
}

}  // namespace dt
