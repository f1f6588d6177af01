#pragma once
// A rewarded video of our own, in place of an advertising service: starting with the
// application's id and key, loading, a readiness test and showing, with the eight events such a
// service sends. The video is a card that counts down five seconds of game time and has a close
// button; closing it early earns nothing. It fetches nothing and shows no advertisement. Every
// event is delivered on the main thread, one frame after the call that causes it, or from the
// frame in which the countdown ends.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Screen.h"

namespace dt {

// What the video tells its one listener.
class VideoListener {
public:
    virtual ~VideoListener() = default;
    virtual void OnVideoLoaded() = 0;
    virtual void OnVideoLoadFailed(int code, const std::string& message) = 0;
    virtual void OnPlayStarted() = 0;
    virtual void OnVideoClicked() = 0;
    virtual void OnPlayEnded() = 0;
    virtual void OnVideoClosed(bool rewarded) = 0;
    virtual void OnPlayFailed(int code, const std::string& message) = 0;
    virtual void OnReward() = 0;
};

// The rewarded video as the screens that offer it see it: a readiness test and showing. The
// reward comes later, through GameData::AddReward, for what the caller chose in `clickType`.
class RewardVideo {
public:
    // What a screen shows when the video it offers is not ready.
    static constexpr const char* kNotReady = "广告未准备好 , 请稍后再试!";

    virtual ~RewardVideo() = default;
    virtual bool isReady() const = 0;
    virtual void showVideo() = 0;
};

// The application's id and key with the video service, from the build settings: both empty in a
// development build.
struct VideoApp {
    std::string_view id;
    std::string_view key;
};

class RewardedVideo : public Screen {
public:
    using Extras = std::vector<std::pair<std::string, std::string>>;
    static constexpr float kLength = 5;

    RewardedVideo();

    void SetListener(VideoListener* listener) { listener_ = listener; }
    // Until the service has started, and after an id or key that it refuses, every load fails. It
    // takes a well-formed pair (the id a lowercase letter and 13 hexadecimal digits, the key 32
    // lowercase hexadecimal digits) or, for development, none. The key is only checked, never kept.
    void Initialise(const VideoApp& app);
    // Whether the video writes its own event lines to the log.
    void SetDebugLog(bool on) { debugLog_ = on; }
    void Load(const std::string& placement, const Extras& extras);
    bool IsReady(const std::string& placement) const;
    // "ready", "loading", "playing" or "none".
    std::string Status(const std::string& placement) const;
    void ShowVideo(const std::string& placement, const Extras& extras);

    // For tests: every later load or show fails.
    void SetFailLoads(bool fail) { failLoads_ = fail; }
    void SetFailPlays(bool fail) { failPlays_ = fail; }

protected:
    void Created() override;
    void Update(float dt) override;
    void Back() override;

private:
    enum class State { None, Loading, Ready, Playing };
    using Event = void (*)(VideoListener&);
    // Tells the listener in the next frame.
    Routine Deliver(Event event);
    Routine DeliverFailure(bool load, std::string message);
    void ShowRemaining();

    VideoListener* listener_ = nullptr;
    State state_ = State::None;
    // Why loads fail before any video is looked at; empty once the service has started.
    std::string loadRefusal_ = "视频服务未初始化";
    bool debugLog_ = false;
    bool failLoads_ = false;
    bool failPlays_ = false;
    bool rewarded_ = false;
    float remaining_ = 0;
    Text countdownTxt_;
    Bar progress_;
};

}  // namespace dt
