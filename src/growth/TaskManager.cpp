#include "growth/TaskManager.h"

#include <algorithm>
#include <tuple>

#include <fmt/format.h>

#include "base/Text.h"
#include "state/GameData.h"

namespace dt {
namespace {

const char* TierMark(int tier) {
    switch (tier) {
        case 2:
            return "(殇)";
        case 3:
            return "(妖)";
        case 4:
            return "(魔)";
        case 5:
            return "(神)";
        default:
            return "";
    }
}

std::int64_t Times(std::int64_t value, std::int64_t factor) {
    return SaturateLong(static_cast<double>(value) * static_cast<double>(factor));
}

}  // namespace

TaskManager* TaskManager::tm = nullptr;

TaskManager::TaskManager(GameData& game) : game_(game) {
    if (tm == nullptr) tm = this;
    for (int n = 1; n <= kEnemyCount; ++n) {
        const auto enemy = game_.EnemyTemplate(fmt::format("enemy{:03d}", n));
        if (!enemy) {
            enemyList_.emplace_back();
            continue;
        }
        enemyList_.push_back(
            Target{enemy->id, enemy->objName.value_or(""), enemy->level, enemy->addExp, enemy->addSilver});
    }
}

TaskManager::~TaskManager() {
    if (tm == this) tm = nullptr;
}

Task TaskManager::CreateOneTask(std::int32_t id) {
    Task task;
    task.taskID = id;
    task.resGlod = 5;
    task.resMark = 1;
    const MapEntity* map = game_.GetCurrNoDoneMap();
    const int stage = map != nullptr ? map->Mapid.Get() : 1;
    const int tier = map != nullptr ? map->MapLevel.Get() : 1;
    // The enemies of the two stages before the current one.
    const int low = stage >= 3 ? 3 * stage - 9 : 1;
    const int high = stage - 34 * tier + 34 > 16 ? 3 * stage - 4 : (stage != 1 ? 3 * stage - 3 : 3);
    const int index = std::clamp(game_.random.Range(low, std::max(high, low + 1)), 0, kEnemyCount - 1);
    task.exeCount = game_.random.Range(1, 10);
    if (const auto& target = enemyList_[static_cast<std::size_t>(index)]) {
        task.exeEnemyID = target->id;
        task.resExp = Times(target->exp, 2LL * task.exeCount);
        task.resSilver = Times(target->silver, 2LL * task.exeCount);
        task.taskInfo =
            fmt::format("击杀 {} 只 {} (Lv.{})", task.exeCount, TierMark(tier) + target->name, target->level);
    }
    return task;
}

std::vector<Task>& TaskManager::GetDayTaskList() {
    if (!dayTask.empty()) return dayTask;
    const CountManager& counts = game_.cmEntity;
    const int left = std::min(counts.taskCount - counts.taskDoneCount, kMaxDayTasks);
    for (int k = 1; k <= left; ++k)
        dayTask.push_back(CreateOneTask(k));
    return dayTask;
}

std::string TaskManager::InfoText(const Task& task) {
    return fmt::format("任务{}:{}", task.taskID, task.taskInfo.value_or(""));
}

std::string TaskManager::RewardText(const Task& task) {
    return fmt::format("经验:{}  积分:{}", task.resExp, task.resMark);
}

std::string TaskManager::ProgressText(const Task& task) {
    return fmt::format("{}/{}", task.resCount, task.exeCount);
}

bool TaskManager::CountKill(Task& task, const EnemyData& enemy) {
    const MapEntity* map = game_.GetCurrNoDoneMap();
    if (task.exeEnemyID != enemy.id || map == nullptr || map->MapLevel != game_.enemyLevel) return false;
    if (task.isDone) return false;
    KeepProgress();
    task.resCount += 1;
    if (task.resCount < task.exeCount) return false;
    task.isDone = true;
    return true;
}

void TaskManager::KeepProgress() {
    game_.UndoIfRefused([this, kept = std::tuple(dayTask, zTask, tmpTask, sTask)] {
        std::tie(dayTask, zTask, tmpTask, sTask) = kept;
    });
}

void TaskManager::CheckTask(const EnemyData& enemy) {
    for (Task& task : dayTask)
        if (CountKill(task, enemy)) game_.toast(fmt::format("第 {} 个日常任务完成!", task.taskID));
}

void TaskManager::CheckZTask(const EnemyData& enemy) {
    if (zTask && CountKill(*zTask, enemy)) game_.toast("Z 姐连环任务完成!");
}

namespace {
std::string HiddenDoneText(const Task& task) {
    return fmt::format("经验:{} + 额外1%经验  银币:{}  金币:{}  任务积分:{}", task.resExp, task.resSilver,
                       task.resGlod, task.resMark);
}
}  // namespace

void TaskManager::CheckSTask(const EnemyData& enemy) {
    if (!sTask || !CountKill(*sTask, enemy)) return;
    game_.WhenHeld([this, text = HiddenDoneText(*sTask)] { hiddenDone(text); });
    game_.cmEntity.staskDoneCount = AddSaturatedInt(game_.cmEntity.staskDoneCount, 1);
    game_.SaveCountManager();
}

std::string TaskManager::OfferHiddenTask() {
    KeepProgress();
    tmpTask = CreateOneTask(kHiddenTaskId);
    return tmpTask->taskInfo.value_or("");
}

int TaskManager::Multiplier() const {
    const int vip = game_.player.vipLevel;
    return vip >= 14 ? 4 : (vip >= 10 ? 2 : 1);
}

void TaskManager::PayGoldAndMarks(const Task& task, int m) {
    PlayerDataEntity& player = game_.player;
    player.glod = AddSaturated(player.glod, Times(task.resGlod, m));
    player.name7 = AddSaturated(player.name7, Times(task.resGlod, m));
    game_.AddName7Count();
    player.name12 = AddSaturated(player.name12, 1);
    game_.AddName12Count();
    player.taskMark = AddSaturated(player.taskMark, Times(task.resMark, m));
}

void TaskManager::PayHandIn(const Task& task) {
    PlayerDataEntity& player = game_.player;
    const int m = Multiplier();
    const std::int64_t extra = player.nextExp / 100;
    game_.AddPlayerExp(player, Times(AddSaturated(task.resExp, extra), m));
    player.silver = AddSaturated(player.silver, Times(task.resSilver, m));
    PayGoldAndMarks(task, m);
    game_.toast(fmt::format("经验:{} 额外奖励经验:{}  银币:{}  金币:{}  任务积分:{}", Times(task.resExp, m),
                            Times(extra, m), Times(task.resSilver, m), Times(task.resGlod, m),
                            Times(task.resMark, m)));
}

bool TaskManager::OnClickDoneTask(int index) {
    if (index < 0 || index >= static_cast<int>(dayTask.size())) return false;
    Task& task = dayTask[static_cast<std::size_t>(index)];
    if (task.isGet) return false;
    if (!task.isDone) return game_.toast(fmt::format("当前任务{}还没有完成", task.taskID)), false;
    GameData::Operation operation(game_);
    PayHandIn(task);
    game_.SavePlayerData();
    game_.topBarChanged();
    game_.cmEntity.taskDoneCount = AddSaturatedInt(game_.cmEntity.taskDoneCount, 1);
    game_.SaveCountManager();
    // A hand-in that could not be saved leaves the task to be handed in again.
    if (!operation.Holds()) return false;
    task.isGet = true;
    return true;
}

void TaskManager::GetSTask() {
    sTask = tmpTask;
    hiddenClosed();
}

bool TaskManager::OnSTaskDone() {
    if (!sTask || !sTask->isDone) return false;
    GameData::Operation operation(game_);
    PayHandIn(*sTask);
    game_.SavePlayerData();
    game_.topBarChanged();
    if (!operation.Holds()) return false;
    tmpTask.reset();
    sTask.reset();
    hiddenClosed();
    return true;
}

void TaskManager::ShowHiddenDone() {
    if (sTask && sTask->isDone) hiddenDone(HiddenDoneText(*sTask));
}

void TaskManager::PayChainReward(const Task& task, int i) {
    GameData::Operation operation(game_);
    PlayerDataEntity& player = game_.player;
    const int m = Multiplier();
    const std::int64_t exp = player.vipLevel >= 10 ? Times(task.resExp, i) : Times(task.resExp, i) / 2;
    game_.AddPlayerExp(player, exp);
    const std::int64_t silver = Times(Times(task.resSilver, i), m);
    player.silver = AddSaturated(player.silver, silver);
    PayGoldAndMarks(task, m);
    game_.toast(fmt::format("经验:{}  银币:{}  金币:{}  任务积分:{}", exp, silver, Times(task.resGlod, m),
                            Times(task.resMark, m)));
    game_.SavePlayerData();
    game_.cmEntity.ztaskDoneCount = AddSaturatedInt(game_.cmEntity.ztaskDoneCount, 1);
    game_.SaveCountManager();
    if (operation.Holds()) zTask.reset();
    game_.topBarChanged();
}

}  // namespace dt
