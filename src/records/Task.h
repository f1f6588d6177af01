#pragma once
// One kill or fetch task: a daily task, the chained task of the NPC dialog or a hidden task.
// Tasks live in memory only and are built again when needed.

#include <cstdint>
#include <optional>
#include <string>

namespace dt {

struct Task {
    std::int32_t taskID = 0;    // 1, 2, ... for daily tasks; the chain number; 1000 for a hidden task
    std::int32_t taskType = 0;  // 0 kill, 1 fetch
    std::optional<std::string> taskInfo;
    std::int32_t exeNpcID = 0;
    std::int32_t exeMapID = 0;
    std::int32_t exeEnemyID = 0;  // kill task: the enemy whose kills count
    std::int32_t exeItemID = 0;   // fetch task: the item asked for
    std::int32_t exeCount = 0;    // target count
    std::int32_t runCount = 0;
    bool isDone = false;
    bool isGet = false;        // the daily task's reward has been handed in
    std::int32_t resMark = 0;  // reward: task points
    std::int64_t resGlod = 0;  // reward: gold; the spelling is the game's
    std::int64_t resSilver = 0;
    std::int64_t resExp = 0;
    std::int32_t resItemID = 0;
    std::int32_t resCount = 0;  // kills counted so far

    bool operator==(const Task&) const = default;
};

}  // namespace dt
