#pragma once
// The task system as a won fight reaches it in the game once the task screen exists: each check
// goes to the live task manager. Header only, for the rule tests that pay victories.

#include <string>

#include "battle/BattleServices.h"
#include "growth/TaskManager.h"

namespace dt::test {

struct TaskKills : KillTasks {
    void CheckTask(const EnemyData& enemy) override { TaskManager::tm->CheckTask(enemy); }
    void CheckZTask(const EnemyData& enemy) override { TaskManager::tm->CheckZTask(enemy); }
    void CheckSTask(const EnemyData& enemy) override { TaskManager::tm->CheckSTask(enemy); }
    bool HasHiddenTask() const override { return TaskManager::tm->sTask.has_value(); }
    std::string OfferHiddenTask() override { return TaskManager::tm->OfferHiddenTask(); }
};

}  // namespace dt::test
