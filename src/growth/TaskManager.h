#pragma once
// The kill tasks: the day's list of the task screen, the chained task of Z姐's dialog and the
// hidden task that a won stage fight may offer. Tasks live in memory only; the day's allowances
// and used counts are the daily counters, saved at once. A victory that is refused for a failed
// write leaves the tasks as they were: no kill counted, no offer made, and no task told done.
//
// The manager comes into being when the task screen is first shown, and until then `tm` is
// empty: the victory screen counts no kills and Z姐 does not talk. The victory screen counts the
// beaten enemies through the three checks and offers the hidden task through OfferHiddenTask().

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/Signal.h"
#include "records/Enemy.h"
#include "records/Task.h"

namespace dt {

class GameData;

class TaskManager {
public:
    // The screen has ten rows, so a day's list holds at most ten tasks.
    static constexpr int kMaxDayTasks = 10;
    static constexpr int kEnemyCount = 100;
    static constexpr std::int32_t kHiddenTaskId = 1000;

    static TaskManager* tm;

    explicit TaskManager(GameData& game);
    ~TaskManager();
    TaskManager(const TaskManager&) = delete;
    TaskManager& operator=(const TaskManager&) = delete;

    // A new kill task on an enemy of the two stages before the current one.
    Task CreateOneTask(std::int32_t id);

    // The day's list; an empty one is built from what is left of the allowance.
    std::vector<Task>& GetDayTaskList();
    // "任务1:击杀 3 只 山鼠 (Lv.4)", its reward "经验:600  积分:1" and its progress "0/3": three texts,
    // so that the row gives each its own column.
    static std::string InfoText(const Task& task);
    static std::string RewardText(const Task& task);
    static std::string ProgressText(const Task& task);

    // One kill of the template for the day's tasks, the chained task and the hidden task.
    void CheckTask(const EnemyData& enemy);
    void CheckZTask(const EnemyData& enemy);
    void CheckSTask(const EnemyData& enemy);

    // The hidden task that the victory screen offers, in place of an earlier offer; answers its
    // description.
    std::string OfferHiddenTask();

    // The row's hand-in button; true when paid.
    bool OnClickDoneTask(int index);
    // Accepting the offered hidden task, and handing in the done one.
    void GetSTask();
    bool OnSTaskDone();
    // The done hidden task's panel again, while its reward waits to be taken (after a hand-in that
    // could not be saved); nothing otherwise.
    void ShowHiddenDone();

    // Z姐's reward for the done chained task, the day's i-th.
    void PayChainReward(const Task& task, int i);

    std::vector<Task> dayTask;
    std::optional<Task> zTask;
    std::optional<Task> tmpTask;
    std::optional<Task> sTask;

    // The done panel with its text; the hidden task's panel closes.
    Signal<const std::string&> hiddenDone;
    Signal<> hiddenClosed;

private:
    struct Target {
        std::int32_t id = 0;
        std::string name;
        std::int32_t level = 0;
        std::int64_t exp = 0;
        std::int64_t silver = 0;
    };
    // Counts the kill for the task when it is the task's enemy in the selected tier; true when
    // the kill finished it.
    bool CountKill(Task& task, const EnemyData& enemy);
    // Every task as it is, to go back should the open operation be refused.
    void KeepProgress();
    // The reward multiplier of the VIP level.
    int Multiplier() const;
    void PayHandIn(const Task& task);
    // The gold, task points and statistics that every kind of task pays, by the multiplier.
    void PayGoldAndMarks(const Task& task, int m);

    GameData& game_;
    std::vector<std::optional<Target>> enemyList_;
};

}  // namespace dt
