/*
 * Connects the game to the video service: requests go out for one placement, and the service's
 * events come back as log lines, toasts, reloads or the reward. The object registers itself as the
 * listener when made and loads a video whenever the game's loadVideo signal fires.
 */
#include "growth/VidoeScenes.h"

#include "base/Log.h"
#include "state/GameData.h"

namespace dt {

VidoeScenes::VidoeScenes(GameData& game, RewardedVideo& video, std::string placement)
    : game_(game), video_(video), placement_(std::move(placement)) {
    video_.SetListener(this);
    loadConnection_ = game_.loadVideo.Connect([this] { loadVideo(); });
}

VidoeScenes::~VidoeScenes() {
    // Both the signal and the service hold a way back to this object, so both are cut here; a
    // later event would otherwise call into a destroyed object.
    game_.loadVideo.Disconnect(loadConnection_);
    video_.SetListener(nullptr);
}

void VidoeScenes::InitATK(const VideoApp& app) {
    video_.Initialise(app);
    video_.SetDebugLog(true);
}

void VidoeScenes::loadVideo() {
    video_.Load(placement_, {{"UserId", "test_user_id"}, {"UserExtraData", "test_user_extra_daa"}});
}

bool VidoeScenes::isReady() const {
    (void)video_.Status(placement_);
    return video_.IsReady(placement_);
}

void VidoeScenes::showVideo() {
    if (!video_.IsReady(placement_)) LogInfo("广告没有准备好");
    video_.ShowVideo(placement_, {{"Scenario", kShowingScenario}});
}

void VidoeScenes::OnVideoLoaded() {
    LogInfo("广告加载成功");
}

void VidoeScenes::OnVideoLoadFailed(int code, const std::string& message) {
    LogInfo("广告加载失败 code:{} msg:{}", code, message);
    game_.toast(kNotReady);
}

void VidoeScenes::OnPlayStarted() {
    LogInfo("广告开始播放");
}

void VidoeScenes::OnVideoClicked() {
    LogInfo("广告被点击");
}

void VidoeScenes::OnPlayEnded() {
    LogInfo("广告播放结束");
    game_.LoadVideo();
}

// The flag is only logged. The grant is made in OnReward(), so closing the video pays nothing by
// itself.
void VidoeScenes::OnVideoClosed(bool rewarded) {
    LogInfo("广告被关闭");
    LogInfo("广告关闭时是否获得奖励:{}", rewarded);
    game_.LoadVideo();
}

void VidoeScenes::OnPlayFailed(int code, const std::string& message) {
    LogInfo("广告播放失败 code:{} msg:{}", code, message);
    game_.toast("广告播放失败 , 请稍后再试!");
}

void VidoeScenes::OnReward() {
    LogInfo("广告播放完毕 , 奖励");
    // AddReward() takes no argument, so the choice must already be in clickType, as
    // VoidManager::OnClickBonus() sets it before showing the video.
    game_.AddReward();
    game_.inClick = game_.clock.StampMs();
}

}  // namespace dt
