/*
 * Owns the video and bonus objects, registers the bonuses as the game's timers and ticks them from
 * a routine once a frame.
 */
#include "growth/GrowthServices.h"

#include "engine/Engine.h"
#include "growth/Skills.h"
#include "state/GameData.h"

namespace dt {

GrowthServices::GrowthServices(Engine& engine, GameData& game, RewardedVideo& card, std::string placement,
                               const VideoApp& app)
    : video(game, card, std::move(placement)), bonuses(game, video), engine_(engine), game_(game) {
    game_.timers = &bonuses;
    if (skills::SyncInUse(game_)) game_.SavePlayerData();
    video.InitATK(app);
    video.loadVideo();
    StartRoutine(CountDown());
}

GrowthServices::~GrowthServices() {
    // The routine uses bonuses, so it stops before the members are destroyed.
    StopRoutines();
    // If another object has been registered since, its pointer is left alone.
    if (game_.timers == &bonuses) game_.timers = nullptr;
}

Routine GrowthServices::CountDown() {
    for (;;) {
        co_await NextFrame{};
        bonuses.Tick(engine_.DeltaTime());
    }
}

}  // namespace dt
