#pragma once
// What the growth screens share across the game scene: the rewarded video and the timed
// bonuses, which count down every frame, also while none of their screens is shown. Made when the
// game scene starts, and goes before the video card and the game; it starts the video service and
// loads the first video, and brings the in-use skills up to their records.

#include <string>

#include "engine/Routine.h"
#include "growth/VidoeScenes.h"
#include "growth/VoidManager.h"

namespace dt {

class Engine;
class GameData;
class RewardedVideo;

class GrowthServices : public RoutineOwner {
public:
    GrowthServices(Engine& engine, GameData& game, RewardedVideo& card, std::string placement,
                   const VideoApp& app);
    ~GrowthServices() override;
    GrowthServices(const GrowthServices&) = delete;
    GrowthServices& operator=(const GrowthServices&) = delete;

    VidoeScenes video;
    VoidManager bonuses;

private:
    Routine CountDown();

    Engine& engine_;
    GameData& game_;
};

}  // namespace dt
