/*
 * Builds the counters for a first run; members not assigned here keep their initial value.
 */
#include "records/CountManager.h"

#include "base/Clock.h"

namespace dt {

CountManager CountManagerUtils::InitADEnemy(const Clock& clock) {
    CountManager counts;
    counts.taskDate = NullableText(clock.Today());
    counts.taskCount = kDailyKillTasks;
    counts.ztaskCount = 3;
    counts.btaskCount = 3;
    return counts;
}

}  // namespace dt
