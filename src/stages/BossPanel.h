#pragma once
// The two boss screens, one class with a row each: the boss screen (`BossPanel`: the boss
// challenges and the world boss, the boss challenge's attempts and difficulty) and the bonus
// boss screen (`Boss3Panel`: the bonus bosses, their attempts and difficulty). Each boss of the
// catalogue has a button (`Boss01`, `Boss02`, `Boss03` by its kind) that checks the gate, the
// day's allowance and the ticket, and starts the fight.

#include <string>

#include "engine/Screen.h"
#include "stages/BattleEntry.h"
#include "stages/Challenges.h"
#include "state/GameData.h"

namespace dt {

struct BossScreenRow {
    const char* title;
    // The kinds whose bosses it lists; the first names the attempts and the difficulty.
    BossKind kinds[2];
    int kindCount;
    MInt GameData::*difficulty;
    const char* otherLabel;  // the button to the other boss screen
};
extern const BossScreenRow kBossScreen;
extern const BossScreenRow kBonusBossScreen;

class BossPanel : public Screen {
public:
    BossPanel(GameData& game, BattleEntry& battle, const BossScreenRow& row);
    void SetOtherScreen(Screen& other) { other_ = &other; }
    void OnClickBoss(const Boss& boss);

protected:
    void Created() override;
    void Shown() override;

private:
    bool Lists(BossKind kind) const;
    void OnLevelChanged(float value);

    GameData& game_;
    BattleEntry& battle_;
    const BossScreenRow& row_;
    Screen* other_ = nullptr;
};

// The picture of a boss.
std::string BossPicture(const Boss& boss);

}  // namespace dt
