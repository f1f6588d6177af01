#pragma once
// What the battle's result screens ask of the subsystems around them: the kill tasks, the
// automatic sale of equipment, the rewarded video (`RewardVideo` of the engine), the localised
// texts and the gift that a won sweep may turn up. app/ connects them; each may be absent, and is
// then skipped as the task system is before its screen exists.

#include <functional>
#include <optional>
#include <string>

#include "build/BuildSettings.h"
#include "engine/Video.h"
#include "records/Enemy.h"

namespace dt {

// The kill tasks of the task system.
class KillTasks {
public:
    virtual ~KillTasks() = default;
    // One kill of the enemy for the daily, the chained and the accepted hidden task.
    virtual void CheckTask(const EnemyData& enemy) = 0;
    virtual void CheckZTask(const EnemyData& enemy) = 0;
    virtual void CheckSTask(const EnemyData& enemy) = 0;
    // A hidden task has been accepted and is not finished.
    virtual bool HasHiddenTask() const = 0;
    // Makes the hidden task that is offered (task id 1000) and answers its description.
    virtual std::string OfferHiddenTask() = 0;
};

// Sells every unlocked, unimproved equipment piece of one quality from the bag, crediting the
// proceeds; it is a rule of the bags, not of the bag screen.
class EquipSale {
public:
    virtual ~EquipSale() = default;
    // The white, green and yellow pieces.
    virtual void WSaleItem() = 0;
    virtual void GSaleItem() = 0;
    virtual void YSaleItem() = 0;
};

struct BattleServices {
    KillTasks* tasks = nullptr;
    EquipSale* sale = nullptr;
    RewardVideo* video = nullptr;
    // The text of a localisation key; none when the key is missing.
    std::function<std::optional<std::string>(const std::string&)> localise;
    // Shows the floating gift that a won sweep turns up now and then.
    std::function<void()> luckyFind;
    // The account whose won sweeps repeat by themselves; empty for none.
    std::string developerId = build::kDeveloperId;
};

}  // namespace dt
