#include <fmt/format.h>

#include "growth/DialogPanel.h"
#include "growth/HiddenTaskPanel.h"
#include "growth/ScreenFixture.h"
#include "growth/TaskPanel.h"

namespace dt::testing {
namespace {

class TaskScreenTest : public ScreenFixture {
protected:
    TaskScreenTest() { AddStageEnemies(); }
    void SetUp() override {
        ScreenFixture::SetUp();
        CountManager& counts = Game().cmEntity;
        counts.taskCount = 10;
        counts.taskDoneCount = 0;
        counts.ztaskCount = 5;
        counts.staskCount = 10;
        Open([this](Scene& scene) {
            hidden = &scene.Add<HiddenTaskPanel>();
            tasks = &scene.Add<TaskPanel>(Game(), *hidden);
            dialog = &scene.Add<DialogPanel>(Game());
        });
    }
    // What the victory screen reports after won fights until the task is done.
    void Win(const Task& task, bool sweep = false) {
        EnemyData enemy;
        enemy.id = task.exeEnemyID;
        for (int i = task.resCount; i < task.exeCount; ++i) {
            if (sweep)
                TaskManager::tm->OnSweepVictory({enemy});
            else
                TaskManager::tm->OnMapVictory(enemy, false, 99);
        }
    }
    HiddenTaskPanel* hidden = nullptr;
    TaskPanel* tasks = nullptr;
    DialogPanel* dialog = nullptr;
};

TEST_F(TaskScreenTest, FinishADailyAHiddenAndAChainedTaskThroughTheVictoryHook) {
    dialog->ClickNPC();
    EXPECT_EQ(LastToast(), "请先完成每日任务后再来!");
    tasks->Show();
    ASSERT_NE(TaskManager::tm, nullptr);
    EXPECT_FALSE(driver->IsShown("btn0"));

    // Daily.
    Win(TaskManager::tm->dayTask[0]);
    EXPECT_TRUE(Toasted("第 1 个日常任务完成!"));
    tasks->Hide();
    tasks->Show();
    Picture("tasks");
    const std::int64_t gold = Game().player.glod;
    driver->Tap("btn0");
    EXPECT_EQ(Game().player.glod, gold + 5);
    EXPECT_TRUE(driver->IsShown("done0"));
    EXPECT_FALSE(driver->IsShown("btn0"));
    EXPECT_EQ(Game().cmEntity.taskDoneCount, 1);

    // Hidden.
    EnemyData first;
    first.id = 2;
    TaskManager::tm->OnMapVictory(first, true, 3);
    ASSERT_TRUE(driver->IsShown("acceptBtn"));
    Picture("hidden-offer");
    driver->Tap("acceptBtn");
    EXPECT_FALSE(driver->IsShown("hiddenTxt"));
    Win(*TaskManager::tm->sTask);
    ASSERT_TRUE(driver->IsShown("handInBtn"));
    EXPECT_EQ(driver->TextOf("hiddenTxt").rfind("经验:", 0), 0U);
    driver->Tap("handInBtn");
    EXPECT_FALSE(TaskManager::tm->sTask);
    EXPECT_EQ(Game().cmEntity.staskDoneCount, 1);

    // Chained, counted by a sweep.
    tasks->Hide();
    dialog->ClickNPC();
    EXPECT_EQ(driver->TextOf("showText"), "Z姐:少侠 , 来领连环任务的吗?");
    driver->Tap("dialogBtn");
    driver->Wait(8);
    Picture("dialog");
    EXPECT_EQ(driver->TextOf("showText").rfind("Z姐:少侠 , 今天的第 1 个连环任务是:", 0), 0U);
    driver->Tap("dialogBtn");
    EXPECT_FALSE(driver->IsShown("showText"));
    Win(*TaskManager::tm->zTask, true);
    const std::int64_t silver = Game().player.silver;
    dialog->ClickNPC();
    EXPECT_GT(Game().player.silver, silver);
    driver->Tap("dialogBtn");
    driver->Tap("dialogBtn");  // finishes the line at once
    driver->Wait(0.2F);
    EXPECT_EQ(driver->TextOf("showText"), "Z姐:恭喜你完成今天的第 1 个任务!\r\n 任务奖励请查收!");
    driver->Tap("dialogBtn");
    driver->Wait(1);
    EXPECT_EQ(driver->TextOf("showText"), "谢谢 Z姐 !");
    EXPECT_TRUE(driver->IsShown("leftImage")) << "the line names Z姐";
    EXPECT_FALSE(driver->IsShown("rightImage"));
    driver->Tap("dialogBtn");
    EXPECT_FALSE(driver->IsShown("showText"));
    EXPECT_EQ(Restart().cmEntity.ztaskDoneCount, 1);
}

}  // namespace
}  // namespace dt::testing
