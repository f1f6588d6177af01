#pragma once
// The five timed bonuses that rewarded videos buy (experience, attack, defence, HP, silver): the
// buttons that offer them, their countdowns in whole seconds of game time, their labels, and the
// take-back of a bonus when its time runs out. The bonus rates live in GameData; nothing here
// is saved, so ending the game ends every bonus. A reward refused for a failed write leaves its
// timer as it was, as it leaves the rate.
//
// A bonus takes back exactly what was added for it, whatever happened to the hero's stats since:
// the granter asks whether the bonus runs (TimeLeft), adds its rate, then adds time, and the
// difference between the rate at those two moments is what it added.

#include <array>
#include <string>

#include "base/Masked.h"
#include "state/Services.h"

namespace dt {

class GameData;
class RewardVideo;

class VoidManager : public BonusTimers {
public:
    static constexpr float kMaxTotalTime = 10800;
    static constexpr int kBonusCount = 5;

    // The live bonuses of the screens; set by the first made and cleared with it.
    static VoidManager* vm;

    VoidManager(GameData& game, RewardVideo& video);
    ~VoidManager() override;
    VoidManager(const VoidManager&) = delete;
    VoidManager& operator=(const VoidManager&) = delete;

    float TimeLeft(BonusKind kind) const override;

    // The bonus button: a video, or the reward at once from VIP 3.
    void OnClickBonus(BonusKind kind);
    // Counts every running bonus down by the frame time and takes back what has ended.
    void Tick(float dt);
    // "经验加成时间:5398秒" while it runs, empty otherwise.
    const std::string& Label(BonusKind kind) const;

protected:
    void AddTime(BonusKind kind, int seconds) override;

private:
    struct Timer {
        float total = -1;  // -1: not run since the game started
        float interval = 1;
        bool ended = false;
        bool takenBack = false;
        std::string label;
        float rateBeforeGrant = 0;
        float added = 0;
    };
    MFloat& Rate(BonusKind kind) const;
    void TakeBack(BonusKind kind, Timer& timer);

    GameData& game_;
    RewardVideo& video_;
    mutable std::array<Timer, kBonusCount> timers_;
};

}  // namespace dt
