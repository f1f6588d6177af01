#pragma once
// The main line: one chapter quest per stage record, each with three targets (hero level, stage
// kills, hidden-enemy kills) and a reward list; claiming it pays the rewards, marks the stage
// done and opens the next.

#include <string>

#include "state/GameData.h"

namespace dt {

// The quest of the first stage not yet done, made `currMap`; null when all 170 are done, and
// `currMap` is then left as it was.
MapEntity* CurrentQuest(GameData& game);
// The layer of the dream that a stage record lies in, as the quest screen names it.
int LayerOf(int stageId);
// "第 L 层梦境" and the chapter's text.
std::string QuestHeading(const MapEntity& stage, const std::string& chapter);
// The three targets with the progress so far, each number in red.
std::string QuestTargets(const MapEntity& stage, int heroLevel);
// The reward list: numbered lines, without the red piece once the hero has reached level 90.
std::string Rews(const MapEntity& stage, int heroLevel);
std::string GetRewItemStr(const std::string& kind);
// Pays the rewards of `currMap`, marks it done, opens the next stage and makes it current, and
// saves. A stage already done pays nothing again: false.
bool ClaimQuest(GameData& game);

}  // namespace dt
