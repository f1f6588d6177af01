#pragma once
// The dungeon screen: a button for each of the twenty dungeons (`ADEnemy` with its row of the
// dungeon table), which checks the level gate, spends a ticket and starts the wave.

#include "engine/Screen.h"
#include "stages/BattleEntry.h"
#include "stages/Challenges.h"
#include "state/GameData.h"

namespace dt {

class DungeonPanel : public Screen {
public:
    DungeonPanel(GameData& game, BattleEntry& battle);
    // A dungeon's button.
    void OnClick(const Dungeon& dungeon);

protected:
    void Created() override;

private:
    GameData& game_;
    BattleEntry& battle_;
};

}  // namespace dt
