#pragma once
// The rules of the result screens. The payout of a won fight (experience, silver and drops by
// battle kind, statistics, stage progress, kill tasks, the ladder's milestone) and its
// settlement (items into the bags, the automatic sale, crediting and saving); the world boss's
// pay by damage; the double reward and the next sweep wave of the victory screen.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/BattleServices.h"
#include "state/GameData.h"

namespace dt {

struct PayoutResult {
    std::int64_t exp = 0;
    std::int64_t silver = 0;
    std::string expText;
    std::string silverText;
    // The cells of the drop list: each item as it dropped.
    std::vector<std::shared_ptr<ItemEntity>> drops;
    // The hidden-task offer's text, when one is offered.
    std::optional<std::string> taskOffer;
    // The world boss's damage line.
    std::optional<std::string> damageText;
    // A write failed and the whole payout was undone: nothing else is set, since nothing was paid.
    bool refused = false;
};

// Runs the payout and the settlement of the fight just won; every record it changes is saved.
PayoutResult PayVictory(GameData& game, BattleServices& services);

// The world boss's pay by the damage dealt, measured against the hero's own attack, defence and
// HP; answers the damage line, or nothing when a write failed and the pay was undone. Also ends
// the fight as a defeat does.
std::optional<std::string> PayWorldBoss(GameData& game);

// The ladder's milestone reward by the tier `maxLevel`.
void MaxLevelRew(GameData& game);

// How the double reward went.
enum class DoubleReward { Refused, Granted, VideoStarted };
DoubleReward OnClickShowVidoe(GameData& game, BattleServices& services);

// Whether the victory screen repeats the sweep by itself now that its countdown is over.
bool ShouldRepeatSweep(const GameData& game, const BattleServices& services);
// Hands a new sweep wave of the stored range and length to the battle.
void HandNextSweepWave(GameData& game);

// A whole-second countdown with its interval, the overshoot carried into the next second.
struct Countdown {
    float totalTime = 3;
    float intervalTime = 1;
    // Answers true in each frame once the count has reached 0.
    bool Step(float dt);
};

}  // namespace dt
