#pragma once
// What the autoplay player does, a file per concern. Each concern is a function that the day's
// play calls at its moments; a concern that plays no part yet does nothing there, and the next
// one (equipment, skills, tasks, draws, bonuses) fills its own file without touching the rest.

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

// Gear.cpp: what the hero wears, upgrades, crafts and sells.
void TendGear(Run& run, Moment moment);
// What the gear tally counted, for the run's summary line.
std::string GearSummary(Run& run);

// Growth.cpp: skills, tasks, draws and bonuses.
void TendGrowth(Run& run, Moment moment);

}  // namespace dt::autoplay
