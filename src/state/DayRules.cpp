/*
 * Holds the day's arithmetic as functions without state of their own: one fills a fresh set of
 * counters, one filters the bonus text, one maps a rank to gold.
 */
#include "state/DayRules.h"

#include <cmath>
#include <limits>

#include "base/Text.h"
#include "records/Content.h"

namespace dt {

CountManager NewDayCounts(const ServerAllowances& allowances) {
    CountManager day;
    day.taskCount = kDailyKillTasks;
    day.staskCount = kDailyHiddenTasks;
    day.btaskCount = allowances.luckDraws;
    day.ztaskCount = allowances.ringTasks;
    day.adxCount = allowances.ladderFights;
    day.clickCount = allowances.goldVideos;
    day.bossCount = allowances.bossEntries;
    day.clickDoubleCount = kDailyDoubleRewards;
    day.boss1Count = kDailyWorldBossEntries;
    day.boss2Count = kDailyPayingHiddenKills;
    day.boss3Count = kDailyBonusBossEntries;
    day.attrCount = Content::ATTR_DROPDAY_COUNT;
    day.spianCount = kDailyFragmentDrops;
    for (MInt* buff : {&day.buff1, &day.buff2, &day.buff3, &day.buff4, &day.buff5})
        *buff = kDailyBonusVideos;
    return day;
}

// Both bounds are inclusive, so -1 passes and -1.01 does not; 1e39 exceeds the largest float,
// about 3.4e38. The finite test is needed for NaN, which would slip through both comparisons.
std::optional<double> DayExpBonus(std::string_view text) {
    const std::optional<double> bonus = ParseNumber(text);
    // The rates are single precision: a larger number would be infinite there.
    if (!bonus || !std::isfinite(*bonus) || *bonus < kLowestDayExpBonus ||
        *bonus > std::numeric_limits<float>::max())
        return std::nullopt;
    return bonus;
}

// Ranks count from 1, and each test relies on the earlier ones having returned: rank 4 lands in
// the band up to 5, for 160 or 120.
std::int64_t LadderGold(std::int32_t rank, bool myRank) {
    if (rank == 1) return myRank ? 300 : 200;
    if (rank == 2) return myRank ? 248 : 180;
    if (rank == 3) return myRank ? 200 : 160;
    if (rank <= 5) return myRank ? 160 : 120;
    if (rank <= 10) return 100;
    if (rank <= 50) return 60;
    if (rank <= 100) return myRank ? 40 : 30;
    return 0;
}

}  // namespace dt
