#pragma once
// The daily counters: every daily limit of the game as a pair of the day's allowance and the
// count used today, the ladder's daily rank-reward flag and a date text; `CountManager` in
// memory, `CountManagerCom` in "CountManager.json".

#include "records/Fields.h"

namespace dt {

class Clock;

// clang-format off
// The file puts the `boss2` pair before the `spian` pair.
#define DT_COUNTS_HEAD(F)                                                                            \
    F(Int, taskCount)                /* daily kill tasks per day */                                  \
    F(Int, staskCount)               /* hidden tasks per day */                                      \
    F(Int, staskDoneCount)                                                                           \
    F(Int, ztaskCount)               /* chained tasks per day */                                     \
    F(Int, btaskCount)               /* lottery draws per day */                                     \
    F(Int, adxCount)                 /* ladder attempts per day */                                   \
    F(Int, clickCount)               /* gold videos per day */                                       \
    F(Str, taskDate)                 /* yyyyMMdd of the first run; read by nothing */                \
    F(Int, getSkyGlod)               /* 1 once the ladder's rank reward is paid today */             \
    F(Int, taskDoneCount)                                                                            \
    F(Int, ztaskDoneCount)                                                                           \
    F(Int, btaskDoneCount)                                                                           \
    F(Int, adxDoneCount)                                                                             \
    F(Int, clickDoneCount)                                                                           \
    F(Int, clickDoubleDoneCount)                                                                     \
    F(Int, clickDoubleCount)         /* double-drop rewards per day */                               \
    F(Int, bossCount)                /* boss challenge entries per day */                            \
    F(Int, bossDoneCount)                                                                            \
    F(Int, boss1Count)               /* world boss entries per day */                                \
    F(Int, boss1DoneCount)                                                                           \
    F(Int, attrCount)                /* daily cap on drops of items 22 to 27 */                      \
    F(Int, attrDoneCount)
#define DT_COUNTS_SPIAN(F)                                                                           \
    F(Int, spianCount)               /* daily cap on skill-fragment drops */                         \
    F(Int, spianDoneCount)
#define DT_COUNTS_BOSS2(F)                                                                           \
    F(Int, boss2Count)               /* daily limit on paying hidden-enemy kills */                  \
    F(Int, boss2DoneCount)
#define DT_COUNTS_TAIL(F)                                                                            \
    F(Int, boss3Count)               /* bonus boss entries per day */                                \
    F(Int, boss3DoneCount)                                                                           \
    F(Int, buff1)                    /* experience-bonus videos per day */                           \
    F(Int, buff2)                    /* attack-bonus videos per day */                               \
    F(Int, buff3)                    /* defence-bonus videos per day */                              \
    F(Int, buff4)                    /* HP-bonus videos per day */                                   \
    F(Int, buff5)                    /* silver-bonus videos per day */                               \
    F(Int, buff1Done)                                                                                \
    F(Int, buff2Done)                                                                                \
    F(Int, buff3Done)                                                                                \
    F(Int, buff4Done)                                                                                \
    F(Int, buff5Done)

#define DT_COUNTS_MEMORY_ORDER(F) DT_COUNTS_HEAD(F) DT_COUNTS_SPIAN(F) DT_COUNTS_BOSS2(F) DT_COUNTS_TAIL(F)
#define DT_COUNTS_FILE_ORDER(F) DT_COUNTS_HEAD(F) DT_COUNTS_BOSS2(F) DT_COUNTS_SPIAN(F) DT_COUNTS_TAIL(F)
// clang-format on

DT_RECORD(CountManagerForms, CountManagerCom, CountManager, DT_COUNTS_MEMORY_ORDER, DT_COUNTS_FILE_ORDER)

// Kill tasks a day, from the first run on.
inline constexpr std::int32_t kDailyKillTasks = 10;

struct CountManagerUtils {
    // The first-run counters: today's date, the day's kill tasks, 3 chained tasks and 3 lottery draws;
    // every other allowance waits for the first new day. (The name is the game's own.)
    static CountManager InitADEnemy(const Clock& clock);
};

}  // namespace dt
