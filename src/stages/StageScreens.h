#pragma once
// Adds the screens of the map and the challenges to the game scene and wires them to each other:
// the map with its 34 stage screens, the chapter quests and the sweep, the dungeons, the ladder
// and the two boss screens. The main menu opens `map`, `dungeons`, `ladder` and `bosses`.

#include <vector>

#include "engine/Engine.h"
#include "stages/ADXPanelInit.h"
#include "stages/AutoPanelInit.h"
#include "stages/BattleEntry.h"
#include "stages/BossPanel.h"
#include "stages/ClickPanel.h"
#include "stages/DungeonPanel.h"
#include "stages/MainPanel.h"
#include "stages/MapsManager.h"

namespace dt {

struct StageScreens {
    MapsManager& map;
    std::vector<ClickPanel*> stages;  // stage 1 first
    MainPanel& quests;
    AutoPanelInit& sweep;
    DungeonPanel& dungeons;
    ADXPanelInit& ladder;
    BossPanel& bosses;
    BossPanel& bonusBosses;
};

// `ranking` may be null: the ladder then sends no ranking.
StageScreens AddStageScreens(Scene& scene, GameData& game, BattleEntry& battle, LadderRanking* ranking);

}  // namespace dt
