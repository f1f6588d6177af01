/*
 * Tests the task rules without a screen: the daily list, the counting of kills, the pay for a
 * hand-in, and the dialogue that gives and pays chained tasks. Kills are passed straight to the
 * check methods and typing is moved on with Tick, so both are exact. TaskManager and DlalogSystem
 * share zTask: OnShown makes it, CheckZTask advances it, and the next OnShown after it is done
 * pays and clears it. The day's counts in cmEntity limit the list and number the chained tasks.
 */
#include "growth/DlalogSystem.h"
#include "growth/GrowthFixture.h"
#include "growth/TaskManager.h"

#include <fmt/format.h>

namespace dt::testing {
namespace {

class TasksTest : public GrowthFixture {
protected:
    TasksTest() { AddStageEnemies(); }
    void SetUp() override {
        GrowthFixture::SetUp();
        CountManager& counts = Game().cmEntity;
        counts.taskCount = 10;
        // Three of ten done leaves the seven rows that the first test expects.
        counts.taskDoneCount = 3;
        counts.ztaskCount = 5;
        counts.ztaskDoneCount = 0;
        counts.staskCount = 10;
        counts.staskDoneCount = 0;
        // The constructor does not build the daily list; the first GetDayTaskList call does, so a
        // test can still change the counts after this point.
        tasks = std::make_unique<TaskManager>(Game());
    }
    // The id is what ties a kill to a task here; the other fields keep their defaults.
    EnemyData Enemy(int id) {
        EnemyData enemy;
        enemy.id = id;
        return enemy;
    }
    // Kills until the task is done.
    void Finish(const Task& task, const std::function<void(const EnemyData&)>& check) {
        // The caller's `check` decides which kind of task the kills count for, CheckTask for daily
        // and CheckZTask for chained ones.
        for (int i = task.resCount; i < task.exeCount; ++i)
            check(Enemy(task.exeEnemyID));
    }
    std::unique_ptr<TaskManager> tasks;
};

TEST_F(TasksTest, TheDayListTakesWhatIsLeftUpToTenRows) {
    auto& list = tasks->GetDayTaskList();
    ASSERT_EQ(list.size(), 7U);
    EXPECT_EQ(list.back().taskID, 7);
    for (const Task& task : list) {
        // Stage 1 sends the player after templates 2 and 3.
        EXPECT_TRUE(task.exeEnemyID == 2 || task.exeEnemyID == 3) << task.exeEnemyID;
        EXPECT_GE(task.exeCount, 1);
        EXPECT_LE(task.exeCount, 9);
        // For example, five kills of template 2 give 2 * 5 * 102 = 1020 experience and twice that,
        // 2040, in silver.
        EXPECT_EQ(task.resExp, 2LL * task.exeCount * (100 + task.exeEnemyID));
        EXPECT_EQ(task.resSilver, 4LL * task.exeCount * (100 + task.exeEnemyID));
        EXPECT_EQ(TaskManager::InfoText(task), fmt::format("任务{}:击杀 {} 只 怪{} (Lv.{})", task.taskID,
                                                           task.exeCount, task.exeEnemyID, task.exeEnemyID));
    }
    EXPECT_EQ(tasks->GetDayTaskList().size(), 7U) << "kept while the game runs";

    // A second manager is needed because the first keeps the list it has built. 25 allowed less 3
    // done would be 22 rows, which the cap cuts to 10.
    TaskManager more(Game());
    Game().cmEntity.taskCount = 25;
    EXPECT_EQ(more.GetDayTaskList().size(), 10U);
}

TEST_F(TasksTest, OneKillAdvancesEveryMatchingTaskInTheSelectedTierOnly) {
    // Held by reference: the edits below must reach the manager's own rows, which CheckTask
    // advances.
    auto& list = tasks->GetDayTaskList();
    // The first two rows are made alike, so that one kill has to advance both.
    list[0].exeEnemyID = list[1].exeEnemyID = 2;
    list[0].exeCount = list[1].exeCount = 2;
    Game().enemyLevel = 2;
    tasks->CheckTask(Enemy(2));
    EXPECT_EQ(list[0].resCount, 0) << "another tier than the stage's";
    Game().enemyLevel = 1;
    tasks->CheckTask(Enemy(2));
    EXPECT_EQ(list[0].resCount, 1);
    EXPECT_EQ(list[1].resCount, 1);
    EXPECT_EQ(TaskManager::RewardText(list[0]), fmt::format("经验:{}  积分:1", list[0].resExp));
    EXPECT_EQ(TaskManager::ProgressText(list[0]), "1/2");
    tasks->CheckTask(Enemy(2));
    EXPECT_TRUE(Toasted("第 1 个日常任务完成!"));
    EXPECT_TRUE(list[1].isDone);
}

TEST_F(TasksTest, HandingInPaysByVipAndCountsTheDay) {
    auto& list = tasks->GetDayTaskList();
    EXPECT_FALSE(tasks->OnClickDoneTask(0));
    EXPECT_EQ(LastToast(), "当前任务1还没有完成");
    Finish(list[0], [this](const EnemyData& e) { tasks->CheckTask(e); });
    PlayerDataEntity& player = Game().player;
    // VIP level 13 doubles the pay: gold goes from 5 to 10 and marks from 1 to 2.
    player.vipLevel = 13;
    // Fixes the extra experience in the toast: two hundredths of 1234 are 24.68, shown as 24.
    player.nextExp = 1234;
    const std::int64_t silver = player.silver;
    const std::int64_t gold = player.glod;
    const std::int64_t marks = player.taskMark;
    ASSERT_TRUE(tasks->OnClickDoneTask(0));
    EXPECT_EQ(player.silver, silver + 2 * list[0].resSilver);
    EXPECT_EQ(player.glod, gold + 10);
    EXPECT_EQ(player.taskMark, marks + 2);
    EXPECT_EQ(LastToast(), fmt::format("经验:{} 额外奖励经验:24  银币:{}  金币:10  任务积分:2",
                                       2 * list[0].resExp, 2 * list[0].resSilver));
    EXPECT_FALSE(tasks->OnClickDoneTask(0)) << "collected once";
    GameData& again = Restart();
    // The three tasks that SetUp counts as done and this one.
    EXPECT_EQ(again.cmEntity.taskDoneCount, 4);
    EXPECT_EQ(again.player.glod, gold + 10);
}

TEST_F(TasksTest, ZJieOffersAChainedTaskAndPaysItByItsNumber) {
    // With two chained tasks done today, the one made by OnShown is number 3, and that number also
    // sets its pay.
    Game().cmEntity.ztaskDoneCount = 2;
    DlalogSystem dialog(Game(), *tasks);
    dialog.OnShown();
    EXPECT_EQ(dialog.Text(), DlalogSystem::kGreeting);
    ASSERT_TRUE(tasks->zTask);
    EXPECT_EQ(tasks->zTask->taskID, 3);
    dialog.OnClickShowNext();  // types the offer
    dialog.OnClickShowNext();  // asks to finish it
    dialog.Tick(0.1F);
    EXPECT_FALSE(dialog.Typing());
    EXPECT_EQ(dialog.Lines().size(), 1U);
    dialog.OnClickShowNext();  // closes
    EXPECT_TRUE(dialog.Lines().empty());

    // Opening the dialogue again must not make a new task while one is held.
    dialog.OnShown();
    EXPECT_EQ(tasks->zTask->taskID, 3) << "the held task is offered again";
    dialog.OnClickShowNext();
    dialog.Tick(100);
    dialog.OnClickShowNext();

    // Task 3 pays one and a half times its experience and three times its silver. 1001 gives
    // 1501.5, so the toast's 1501 also shows that the fraction is dropped.
    tasks->zTask->resExp = 1001;
    Finish(*tasks->zTask, [this](const EnemyData& e) { tasks->CheckZTask(e); });
    EXPECT_TRUE(Toasted("Z 姐连环任务完成!"));
    const std::int64_t silver = Game().player.silver;
    // Copied now because OnShown clears zTask once it has paid.
    const std::int64_t resSilver = tasks->zTask->resSilver;
    dialog.OnShown();
    EXPECT_TRUE(Toasted(fmt::format("经验:1501  银币:{}  金币:5  任务积分:1", 3 * resSilver)));
    EXPECT_EQ(Game().player.silver, silver + 3 * resSilver);
    EXPECT_FALSE(tasks->zTask);
    EXPECT_EQ(Restart().cmEntity.ztaskDoneCount, 3);
}

TEST_F(TasksTest, TypingShowsACharacterATenthOfASecondAndThePortraitOfTheSpeaker) {
    // With no chained tasks allowed today, OnShown queues only the closing line.
    Game().cmEntity.ztaskCount = 0;
    DlalogSystem dialog(Game(), *tasks);
    dialog.OnShown();
    ASSERT_EQ(dialog.Lines(), std::vector<std::string>{DlalogSystem::kEndTask});
    dialog.OnClickShowNext();
    // The click itself shows the first character and each tenth of a second adds one. 姐 takes
    // three bytes in UTF-8, so the step from Z to Z姐 shows that typing goes by character and not
    // by byte.
    EXPECT_EQ(dialog.Text(), "Z");
    EXPECT_TRUE(dialog.NpcSpeaks());
    dialog.Tick(0.1F);
    EXPECT_EQ(dialog.Text(), "Z姐");
    for (int i = 0; i < 40; ++i)
        dialog.Tick(0.1F);
    EXPECT_EQ(dialog.Text(), DlalogSystem::kEndTask);
    EXPECT_FALSE(tasks->zTask) << "nothing is made once the day's chain is done";
}

TEST_F(TasksTest, ALinesTextReplacesTheQueueAndIsTypedFromItsFirstLine) {
    Game().cmEntity.ztaskCount = 0;
    DlalogSystem dialog(Game(), *tasks);
    dialog.OnShown();
    dialog.GetTextFormFile("Z姐:一\n少侠:二");
    EXPECT_EQ(dialog.Lines(), (std::vector<std::string>{"Z姐:一", "少侠:二"}));
    dialog.OnClickShowNext();
    // The line has four characters: the click typed the first and three ticks type the rest. The
    // spare ticks must not start the next line, which waits for a click.
    for (int i = 0; i < 10; ++i)
        dialog.Tick(0.1F);
    EXPECT_EQ(dialog.Text(), "Z姐:一");
    dialog.OnClickShowNext();
    EXPECT_EQ(dialog.Text(), "少");
    // The speaker has changed along with the line, although only its first character is typed.
    EXPECT_FALSE(dialog.NpcSpeaks());
}

}  // namespace
}  // namespace dt::testing
