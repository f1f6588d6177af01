#pragma once
// Timed skill effects: the effects a cast skill queues on a fighter take hold at the next round
// start, count down at each round end and, when they run out, give back exactly what they took.
// A stun switches its list's stun flag on for the round it takes hold in.

#include <vector>

#include "battle/ComboEntity.h"

namespace dt {

// The running effects on one fighter. Entries point at the effect records of the snapshots'
// skills, so a skill cast twice stands in the list twice with one record.
using EffectList = std::vector<SkillAction*>;

// Round start when `roundStart`, else round end; `pause` is the stun flag of the list's fighter.
void ExecuteBufferAction(EffectList& list, ComboEntity& target, bool& pause, bool roundStart);

}  // namespace dt
