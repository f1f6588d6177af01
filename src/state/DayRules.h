#pragma once
// The day's rules: the allowances a new day grants, some of which the server's daily notice
// names, the day's experience bonus, and the ladder gold that a rank earns.

#include <cstdint>
#include <optional>
#include <string_view>

#include "records/CountManager.h"

namespace dt {

// The allowances of a new day that the server decides.
struct ServerAllowances {
    std::int32_t luckDraws = 0;
    std::int32_t ringTasks = 0;
    std::int32_t ladderFights = 0;
    std::int32_t goldVideos = 0;
    std::int32_t bossEntries = 0;
};

// The allowances of a new day that the game decides itself.
inline constexpr std::int32_t kDailyHiddenTasks = 10;
inline constexpr std::int32_t kDailyDoubleRewards = 20;
inline constexpr std::int32_t kDailyWorldBossEntries = 2;
inline constexpr std::int32_t kDailyPayingHiddenKills = 300;
inline constexpr std::int32_t kDailyBonusBossEntries = 6;
inline constexpr std::int32_t kDailyFragmentDrops = 50;
inline constexpr std::int32_t kDailyBonusVideos = 15;

// The counters of a new day: every allowance set and nothing used yet.
CountManager NewDayCounts(const ServerAllowances& allowances);

// The lowest experience bonus a day may bring. Every hero's own experience rate is at least 1, so
// a bonus down to this takes a won fight's pay down to nothing at most, never below.
inline constexpr double kLowestDayExpBonus = -1.0;

// The day's experience bonus as the daily notice writes it, when the rules can take it: a number
// from kLowestDayExpBonus up to what a single-precision rate holds. Empty for anything else.
std::optional<double> DayExpBonus(std::string_view text);

// The ladder gold of a rank; 0 above 100. `myRank` picks the table of the rank fetch.
std::int64_t LadderGold(std::int32_t rank, bool myRank);

}  // namespace dt
