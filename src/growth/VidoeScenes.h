#pragma once
// The game's side of the rewarded video: it starts the video service, keeps one video loaded,
// tells whether one is ready, shows it, and on its reward grants what the caller chose beforehand
// in GameData's `clickType`.
// Load and play failures are shown as toasts; the close and end events load the next video.

#include <string>

#include "engine/Video.h"
#include "growth/VoidManager.h"

namespace dt {

class GameData;

class VidoeScenes : public RewardVideo, public VideoListener {
public:
    static constexpr const char* kShowingScenario = "aabbcc";

    VidoeScenes(GameData& game, RewardedVideo& video, std::string placement);
    ~VidoeScenes() override;
    VidoeScenes(const VidoeScenes&) = delete;
    VidoeScenes& operator=(const VidoeScenes&) = delete;

    // Starts the video service with the application's id and key and turns its event lines on.
    void InitATK(const VideoApp& app);
    void loadVideo();
    bool isReady() const override;
    void showVideo() override;

    void OnVideoLoaded() override;
    void OnVideoLoadFailed(int code, const std::string& message) override;
    void OnPlayStarted() override;
    void OnVideoClicked() override;
    void OnPlayEnded() override;
    void OnVideoClosed(bool rewarded) override;
    void OnPlayFailed(int code, const std::string& message) override;
    void OnReward() override;

private:
    GameData& game_;
    RewardedVideo& video_;
    std::string placement_;
    int loadConnection_ = -1;
};

}  // namespace dt
