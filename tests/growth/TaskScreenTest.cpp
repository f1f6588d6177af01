/*
 * Plays the daily, hidden and chained tasks through their panels as a player would, with fights
 * paid by PayVictory. SetUp sets the day's allowances and opens a scene with the three panels; the
 * tests then tap, press keys and read widgets by name. Kills reach the tasks through
 * services.tasks, so Win calls no check by hand. Task state is read through the static
 * TaskManager::tm, which the tests use only after tasks->Show(). Restart loads the game again from
 * its files, which shows whether a step was saved.
 */
#include <fmt/format.h>

#include <functional>
#include <utility>

#include "battle/Victory.h"
#include "growth/DialogPanel.h"
#include "growth/HiddenTaskPanel.h"
#include "growth/ScreenFixture.h"
#include "growth/TaskPanel.h"
#include "support/TaskKills.h"

namespace dt::testing {
namespace {

class TaskScreenTest : public ScreenFixture {
protected:
    // Runs before SetUp, so the stage's enemies are added before the base fixture's SetUp. The
    // services keep a pointer to `side`, a member of the same fixture, so it lives as long as they
    // do.
    TaskScreenTest() {
        AddStageEnemies();
        services.tasks = &side;
    }
    void SetUp() override {
        ScreenFixture::SetUp();
        CountManager& counts = Game().cmEntity;
        counts.taskCount = 10;
        // Zero done, so the count of 1 checked after the first hand-in comes from that hand-in
        // alone.
        counts.taskDoneCount = 0;
        counts.ztaskCount = 5;
        counts.staskCount = 10;
        Open([this](Scene& scene) {
            // Added first because TaskPanel takes this panel by reference.
            hidden = &scene.Add<HiddenTaskPanel>();
            tasks = &scene.Add<TaskPanel>(Game(), *hidden);
            dialog = &scene.Add<DialogPanel>(Game());
        });
    }
    // Won fights on the task's enemy, paid by the battle's own payout, until the task is done.
    void Win(const Task& task, bool sweep = false) {
        GameData& game = Game();
        auto enemy = std::make_shared<EnemyData>();
        enemy->id = task.exeEnemyID;
        enemy->level = 1;
        // resCount is read once, before the first fight, so the kills that raise it do not shorten
        // the loop: a task at 0 of 4 gets four wins.
        for (int i = task.resCount; i < task.exeCount; ++i) {
            // Set again for each win, so no fight depends on what the payout before it left in
            // these fields.
            game.currEnemyType = static_cast<int>(sweep ? BattleKind::Sweep : BattleKind::MapEnemy);
            game.currEnemyData = enemy;
            // The same enemy is given alone and as a list of one, so the helper serves both the
            // map fight and the sweep.
            game.currADEnemyDatas = {enemy};
            PayVictory(game, services);
        }
    }
    // A won fight on the stage whose draw brings the hidden-task offer, which shows as the victory
    // screen shows it; the kill counts for no task.
    void WinAnOffer() {
        GameData& game = Game();
        auto enemy = std::make_shared<EnemyData>();
        enemy->id = 50;
        enemy->level = 1;
        game.currEnemyType = static_cast<int>(BattleKind::MapEnemy);
        game.currEnemyData = enemy;
        // Drops draws still queued from earlier, so that the 0 pushed next is the one the payout
        // takes.
        random.Clear();
        random.Push(0);  // the offer's draw
        const PayoutResult payout = PayVictory(game, services);
        // Guards the dereference below. A failed ASSERT leaves only this helper, not the test that
        // called it, and needs a function returning void.
        ASSERT_TRUE(payout.taskOffer);
        hidden->Offer(*payout.taskOffer);
    }
    // Null until SetUp's scene callback fills them in; the scene makes the panels and the fixture
    // only points at them.
    HiddenTaskPanel* hidden = nullptr;
    TaskPanel* tasks = nullptr;
    DialogPanel* dialog = nullptr;
    test::TaskKills side;
    BattleServices services;
};

TEST_F(TaskScreenTest, FinishADailyAHiddenAndAChainedTaskThroughTheVictoryHook) {
    // Before the task screen was first shown, Z姐 turns the player away. Showing it is enough: the
    // back-key test below gets the dialogue after Show and Hide, with no daily task finished.
    dialog->ClickNPC();
    EXPECT_EQ(LastToast(), "请先完成每日任务后再来!");
    tasks->Show();
    ASSERT_NE(TaskManager::tm, nullptr);
    EXPECT_FALSE(driver->IsShown("btn0"));

    // Daily.
    Win(TaskManager::tm->dayTask[0]);
    EXPECT_TRUE(Toasted("第 1 个日常任务完成!"));
    // Opened afresh after the win, so that the row is drawn with its task done and btn0 is there
    // to tap.
    tasks->Hide();
    tasks->Show();
    Picture("tasks");
    const std::int64_t gold = Game().player.glod;
    driver->Tap("btn0");
    // The base pay of 5 gold; TasksTest gets 10 for the same hand-in at VIP level 13.
    EXPECT_EQ(Game().player.glod, gold + 5);
    EXPECT_TRUE(driver->IsShown("done0"));
    EXPECT_FALSE(driver->IsShown("btn0"));
    EXPECT_EQ(Game().cmEntity.taskDoneCount, 1);

    // Hidden.
    WinAnOffer();
    ASSERT_TRUE(driver->IsShown("acceptBtn"));
    // An offer waits in tmpTask. Accepting it fills sTask, which the fights and the hand-in then
    // work on.
    ASSERT_TRUE(TaskManager::tm->tmpTask);
    EXPECT_EQ(TaskManager::tm->tmpTask->taskID, TaskManager::kHiddenTaskId);
    EXPECT_EQ(driver->TextOf("hiddenTxt"), "(0/10)恭喜您获得隐藏任务:" + *TaskManager::tm->tmpTask->taskInfo);
    Picture("hidden-offer");
    driver->Tap("acceptBtn");
    EXPECT_FALSE(driver->IsShown("hiddenTxt"));
    EXPECT_FALSE(TaskManager::tm->OnSTaskDone()) << "not done yet";
    Win(*TaskManager::tm->sTask);
    ASSERT_TRUE(driver->IsShown("handInBtn"));
    // rfind from position 0 can match only at the start, so 0 means that the text begins with the
    // reward; the amounts after it depend on the task.
    EXPECT_EQ(driver->TextOf("hiddenTxt").rfind("经验:", 0), 0U);
    EXPECT_EQ(Game().cmEntity.staskDoneCount, 1) << "counted when done";
    Picture("hidden-done");
    driver->Tap("handInBtn");
    EXPECT_FALSE(TaskManager::tm->sTask);
    // Still 1: the hand-in pays but does not count the task a second time.
    EXPECT_EQ(Game().cmEntity.staskDoneCount, 1);

    // Chained, counted by a sweep.
    tasks->Hide();
    dialog->ClickNPC();
    EXPECT_EQ(driver->TextOf("showText"), "Z姐:少侠 , 来领连环任务的吗?");
    driver->Tap("dialogBtn");
    // Lines are typed at a tenth of a second per character, so 8 seconds cover about 80
    // characters.
    driver->Wait(8);
    Picture("dialog");
    EXPECT_EQ(driver->TextOf("showText").rfind("Z姐:少侠 , 今天的第 1 个连环任务是:", 0), 0U);
    driver->Tap("dialogBtn");
    EXPECT_FALSE(driver->IsShown("showText"));
    Win(*TaskManager::tm->zTask, true);
    // Read after the fights, so that the rise checked below is the chain's reward and not their
    // pay. ClickNPC pays it on opening, before a line is tapped.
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
    // The test makes no save of its own, so the counts read here were written by the hand-in and
    // the dialogue.
    GameData& again = Restart();
    EXPECT_EQ(again.cmEntity.ztaskDoneCount, 1);
    EXPECT_EQ(again.cmEntity.staskDoneCount, 1);
}

// However the done hidden task's panel is left, the reward is paid once and the task is over, so
// that the next offer of the run can be taken.
TEST_F(TaskScreenTest, EveryWayOutOfTheDoneHiddenTaskPaysItOnceAndLetsTheNextOfferIn) {
    // Showing the screen once makes TaskManager::tm available; it is hidden again because these
    // steps need only the hidden-task panel.
    tasks->Show();
    tasks->Hide();
    // Declined, an offer leaves nothing held.
    WinAnOffer();
    driver->PressKey(Qt::Key_Escape);
    driver->Frames(1);
    EXPECT_FALSE(driver->IsShown("hiddenTxt"));
    EXPECT_FALSE(TaskManager::tm->sTask);

    // Each entry leaves the same done task by another route, and each must end in the same state.
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"its button", [this] { driver->Tap("handInBtn"); }},
        {"the close button", [this] { driver->Tap("closeBtn"); }},
        {"Escape", [this] { driver->PressKey(Qt::Key_Escape); }},
        {"the back key", [this] { driver->PressKey(Qt::Key_Back); }},
    };
    int done = 0;
    for (const auto& [way, leave] : ways) {
        WinAnOffer();
        driver->Tap("acceptBtn");
        ASSERT_TRUE(TaskManager::tm->sTask) << way;
        Win(*TaskManager::tm->sTask);
        ASSERT_TRUE(driver->IsShown("handInBtn")) << way;
        // Read after the fights, so that the 5 gold below can only come from leaving the panel.
        const std::int64_t gold = Game().player.glod;
        leave();
        driver->Frames(1);
        EXPECT_FALSE(driver->IsShown("hiddenTxt")) << way;
        EXPECT_FALSE(TaskManager::tm->sTask) << way;
        EXPECT_EQ(Game().player.glod, gold + 5) << way;
        // The expected count rises by one per round, from 1 after the button to 4 after the back
        // key; a second count in one round would break it and the rounds after it.
        EXPECT_EQ(Game().cmEntity.staskDoneCount, ++done) << way;
    }
    WinAnOffer();
    driver->Tap("acceptBtn");
    EXPECT_TRUE(TaskManager::tm->sTask);
    // Copied before the restart, then compared with what the new start reads from the files.
    const std::int64_t gold = Game().player.glod;
    EXPECT_EQ(Restart().player.glod, gold) << "saved as paid";
}

// A hand-in that could not be saved leaves the done task held, and leaving its panel then does not
// strand it: the task screen brings the panel back, and the reward is taken once the write holds.
TEST_F(TaskScreenTest, ADoneHiddenTaskWhoseHandInFailedComesBackWithTheTaskScreen) {
    tasks->Show();
    tasks->Hide();
    WinAnOffer();
    driver->Tap("acceptBtn");
    Win(*TaskManager::tm->sTask);
    ASSERT_TRUE(driver->IsShown("handInBtn"));
    const std::int64_t gold = Game().player.glod;
    {
        // The disk is full only inside this block. The back key tries to hand the task in here,
        // and the retry further down runs with writes working again.
        testing::FullDisk full(Game().fu->persistDataPath);
        driver->PressKey(Qt::Key_Back);
        driver->Frames(1);
    }
    EXPECT_FALSE(driver->IsShown("hiddenTxt"));
    EXPECT_EQ(Game().player.glod, gold);
    // The panel has closed although nothing was paid, so the held sTask is what lets the task
    // screen bring it back.
    ASSERT_TRUE(TaskManager::tm->sTask);

    tasks->Show();
    driver->Frames(1);
    ASSERT_TRUE(driver->IsShown("handInBtn"));
    driver->Tap("handInBtn");
    driver->Frames(1);
    EXPECT_FALSE(TaskManager::tm->sTask);
    EXPECT_EQ(Game().player.glod, gold + 5);
    // Handed in, it does not come back.
    tasks->Hide();
    tasks->Show();
    driver->Frames(1);
    EXPECT_FALSE(driver->IsShown("hiddenTxt"));
}

TEST_F(TaskScreenTest, TheBackKeyTakesZJiesLinesOnAsATapDoes) {
    tasks->Show();
    tasks->Hide();
    dialog->ClickNPC();
    ASSERT_TRUE(driver->IsShown("showText"));
    // The limit of 20 presses makes a dialogue that will not close fail the check below instead of
    // looping for ever. The 0.2 seconds between presses type about two characters, so presses also
    // land in the middle of a line.
    for (int press = 0; press < 20 && driver->IsShown("showText"); ++press) {
        driver->PressKey(Qt::Key_Escape);
        driver->Wait(0.2F);
    }
    EXPECT_FALSE(driver->IsShown("showText"));
    // Closing the dialogue by key keeps the chained task that it gave.
    EXPECT_TRUE(TaskManager::tm->zTask.has_value());
}

}  // namespace
}  // namespace dt::testing
