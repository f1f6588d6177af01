#pragma once
// What the autoplay player does, a file per concern. Each concern is a function that the day's
// play calls at its moments, and lives in its own file, so one changes without touching the rest.

#include <optional>
#include <string>
#include <vector>

#include "autoplay/Run.h"

namespace dt::autoplay {

// When a concern is asked what to do, always at home: as the day's play starts, before each
// outing to the map, or back from a lost fight.
enum class Moment { DayStarts, SettingOut, AfterDefeat };

// Days.cpp: plays day after day on the folder until the target stage's quest is claimed.
void PlayDays(Run& run);

// Start.cpp: from the launch to home, as a new player (agreement, name, story) or a returning
// one. A record that the game refuses at start makes the run stuck, naming it.
void ReachHome(Run& run);

// Stages.cpp: plays from home until the target stage's quest is claimed or the day is over.
void PlayStages(Run& run);

// Stages.cpp: the hero's level as home shows it.
int HeroLevel(Run& run);
// Stages.cpp: the levels the hero has gained in all, the rebirth's own after its level (as the
// character screen showed them at the gear's last look): what the concerns that look again every
// few levels count, since the level itself stands still after a rebirth.
int HeroGrowth(Run& run);

// Gear.cpp: what the hero wears, upgrades, crafts and sells.
void TendGear(Run& run, Moment moment);

// Modes.cpp: the day's challenge modes: dungeons, the ladder, the bosses, the sweep.
void PlayModes(Run& run, Moment moment);

// Builder.cpp: the custom skill built with skill stars and fragments, the spare fragments
// decomposed.
void BuildSkills(Run& run, Moment moment);

// Growth.cpp: skills, tasks, draws and bonuses.
void TendGrowth(Run& run, Moment moment);
// Growth.cpp: an outing for the day's kill tasks: a stage before the quest's (1..170) and the
// enemies there that they want, by name. None while no task wants one, or once the outings
// allowed since the last look at the tasks are made; `questStage` is the quest's own.
struct Errand {
    int stage = 0;
    std::vector<std::string> enemies;
};
std::optional<Errand> NextErrand(int questStage);
// Growth.cpp: what a won fight offers over its result: a hidden task, a floating gift.
void TendVictory(Run& run);
// Growth.cpp: the floating gift, when one shows (after a won sweep), picked up.
void PickUpGift(Run& run);

}  // namespace dt::autoplay
