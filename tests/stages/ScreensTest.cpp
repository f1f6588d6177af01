/*
 * Drives the map, stage, quest, challenge and ladder screens by taps, drags and keys, and checks
 * both what they show and what they write into the game data. Entering a fight hands control to
 * the recording battle, which hides the calling screen; a test then ends the fight as won or lost,
 * and the screen is shown again. Time is moved by hand through the clock, which matters for the
 * half second that must pass between leaving a stage and entering one. Screens are built on first
 * use and again after a Restart, so references to them must not be kept across one.
 */
#include "ScreensFixture.h"
#include "stages/Challenges.h"

namespace dt::testing {
namespace {

class StageScreensTest : public ScreensFixture {
protected:
    // Stages are numbered from 1 and stored from 0; n is not checked against the range.
    ClickPanel& Stage(int n) { return *Screens().stages[static_cast<std::size_t>(n - 1)]; }
    void OpenMap() {
        Screens().map.Show();
        Driver().Frames(1);
    }
    // Enters stage n from the map by its landmark.
    void Enter(int n) {
        const std::string name = "stage" + std::to_string(n);
        Name(Screens().map, name, name);
        Driver().Tap(name);
    }
    // Taps the i-th enemy standing on the stage.
    Widget TapEnemy(ClickPanel& stage, int index) {
        const Widget enemies = stage.Find("enemies");
        int seen = 0;
        for (int i = 0; i < enemies.ChildCount(); ++i) {
            Widget enemy = enemies.Child(i);
            // Beaten or unused cells remain as inactive children, so the index counts the active
            // ones alone.
            if (!enemy.IsActive()) continue;
            if (seen++ == index) {
                // The driver finds items by object name. The name is lent for one press and taken
                // back, so that a later "target" cannot match this cell as well.
                enemy.Item()->setObjectName("target");
                Driver().Press("target");
                enemy.Item()->setObjectName("");
                return enemy;
            }
        }
        // An index past the standing enemies fails the test and returns an invalid widget.
        ADD_FAILURE() << "no enemy " << index;
        return {};
    }
    // Counts the visible cells. The tests set it beside EnemyCount(), the stage's own number,
    // because the two could drift apart.
    int Standing(ClickPanel& stage) {
        const Widget enemies = stage.Find("enemies");
        int count = 0;
        for (int i = 0; i < enemies.ChildCount(); ++i)
            count += enemies.Child(i).IsActive() ? 1 : 0;
        return count;
    }
};

TEST_F(StageScreensTest, AStageSpawnsNineAndHandsATappedEnemyToTheBattle) {
    OpenMap();
    Enter(1);
    ClickPanel& stage = Stage(1);
    ASSERT_TRUE(stage.IsShown());
    EXPECT_EQ(Standing(stage), 9);
    EXPECT_EQ(Driver().TextOf("nameTxt"), "第1章 海风渡口 · 简单");
    EXPECT_TRUE(Driver().TextOf("enemyTitle").starts_with("Lv. "));

    const Widget first = TapEnemy(stage, 0);
    EXPECT_EQ(battle.fights, 1);
    EXPECT_EQ(battle.from, &stage);
    EXPECT_FALSE(stage.IsActive());
    EXPECT_EQ(Game().currEnemyType, static_cast<int>(BattleKind::MapEnemy));
    EXPECT_EQ(Game().currEnemy, first.Tag());
    ASSERT_TRUE(Game().currEnemyData);

    battle.End(false);  // lost: the enemy stands again where it stood
    EXPECT_EQ(Standing(stage), 9);
    EXPECT_TRUE(first.IsActive());
    // The recording battle forgets the enemy on a victory alone, so after a defeat it must have
    // been let go through MapEnemy() when the stage came back.
    EXPECT_FALSE(battle.enemy.Valid());

    TapEnemy(stage, 0);
    // A victory empties the battle's enemy before the stage is shown, and that is how the stage
    // learns that the enemy it sent is beaten.
    battle.End(true);  // won: the beaten one goes
    Driver().Frames(1);
    EXPECT_EQ(stage.EnemyCount(), 8);
    EXPECT_EQ(Standing(stage), 8);
}

TEST_F(StageScreensTest, AClearedStageStaysEmptyUntilLeftAndReenteredHalfASecondLater) {
    Game().maps.Find(2)->isActi = 1;
    OpenMap();
    Enter(2);
    ClickPanel& stage = Stage(2);
    for (int i = 0; i < 9; ++i) {
        // Index 0 serves for all nine fights, since a beaten enemy no longer stands and the next
        // one moves up.
        TapEnemy(stage, 0);
        battle.End(true);
        Driver().Frames(1);
    }
    EXPECT_EQ(stage.EnemyCount(), 0);
    EXPECT_TRUE(Driver().TextOf("MesText").find("离开后再来") != std::string::npos);

    Driver().Tap("leaveBtn");
    EXPECT_FALSE(stage.IsActive());
    // One millisecond short of the half second: the entry is refused and the stage is not filled.
    clock.Advance(499);
    Enter(2);
    EXPECT_EQ(LastToast(), "地图未准备好,请稍后再试");
    EXPECT_EQ(stage.EnemyCount(), 0);
    stage.Hide();
    // Neither the refused entry nor Hide starts the wait again, so this one millisecond completes
    // the 500 since the leave button.
    clock.Advance(1);
    Enter(2);
    Driver().Frames(1);
    EXPECT_EQ(stage.EnemyCount(), 9);
}

TEST_F(StageScreensTest, TheReentryGuardHoldsHalfASecondAndNotAClockSetBack) {
    // Milliseconds from leaving a stage to entering one; a time of leaving further ahead than the
    // guard's span is one that the clock was set back from.
    const struct {
        std::int64_t since;
        bool refused;
    } entries[] = {{0, true},    {499, true},   {500, false},       {-1, true},
                   {-500, true}, {-501, false}, {-3'600'000, false}};
    OpenMap();
    for (const auto& [since, refused] : entries) {
        // Emptied for every entry, so that a toast from the one before cannot pass for this one's.
        toasts.clear();
        // Sets the time of leaving directly. An entry is refused from -500 up to 499: with -501
        // the stored time lies 501 ms ahead and the guard no longer holds.
        Game().inMap = Game().clock.StampMs() - since;
        Enter(1);
        EXPECT_EQ(Toasted("地图未准备好,请稍后再试"), refused) << since;
        Stage(1).Hide();
    }
}

TEST_F(StageScreensTest, AStageFilledAgainShowsOnlyTheNewFillOnTheCellsItKeeps) {
    // The first fill brings a hidden enemy, a tenth cell; the second has none.
    Game().player.hide = 1;
    OpenMap();
    Enter(1);
    ClickPanel& stage = Stage(1);
    ASSERT_EQ(Standing(stage), 10);
    Driver().Tap("leaveBtn");
    Driver().Frames(1);
    Game().player.hide = 0;
    clock.Advance(500);
    Enter(1);
    Driver().Frames(1);
    // The stage's count could be right while the tenth cell of the first fill was still on view,
    // so the visible cells are counted too.
    EXPECT_EQ(stage.EnemyCount(), 9);
    EXPECT_EQ(Standing(stage), 9);

    const Widget enemies = stage.Find("enemies");
    for (int i = 0; i < enemies.ChildCount(); ++i) {
        const Widget enemy = enemies.Child(i);
        if (!enemy.IsActive()) continue;
        const std::string tag = enemy.Tag();
        ASSERT_TRUE(tag.starts_with("enemy")) << tag;
        const auto data = Game().EnemyTemplate(tag);
        ASSERT_TRUE(data) << tag;
        const QQuickItem* title = enemy.Find("enemyTitle").Item();
        const std::string picture =
            enemy.Find("enemyImage").Item()->property("source").toString().toStdString();
        EXPECT_EQ(title->property("text").toString().toStdString(), EnemyLabel(*data));
        // The dot ends the number in the path, so that one picture's path cannot match another
        // that merely begins with it.
        EXPECT_NE(picture.find(EnemyPicturePath(EnemyNumber(tag)) + "."), std::string::npos) << tag;
    }
    // A kept cell's tap fights the enemy it shows now, once.
    const Widget tapped = TapEnemy(stage, 0);
    // A cell that kept its old tap handler beside the new one would start two fights here.
    EXPECT_EQ(battle.fights, 1);
    EXPECT_EQ(Game().currEnemy, tapped.Tag());
}

TEST_F(StageScreensTest, TheMapDimsLockedStagesAndRefusesThemAndFightsUnderWay) {
    OpenMap();
    Name(Screens().map, "stage2", "stage2");
    // A locked stage is dimmed but still takes the tap, because the tap is what brings up the
    // reason.
    EXPECT_FLOAT_EQ(Driver().Find("stage2")->opacity(), 0.3F);
    Driver().Tap("stage2");
    EXPECT_EQ(LastToast(), "地图未解锁 , 无法进入该地图");
    EXPECT_FALSE(Stage(2).IsActive());

    // Stage 1 is open, so this refusal is due to the running fight alone.
    Game().isAttacked = true;
    Enter(1);
    EXPECT_EQ(LastToast(), "战斗中 , 无法进入地图");
    EXPECT_FALSE(Stage(1).IsActive());
}

TEST_F(StageScreensTest, TheTierSliderSavesAndRedrawsForTheNewTier) {
    OpenMap();
    EXPECT_EQ(Driver().TextOf("levelTxt"), "简单");
    // The landmarks stand for different records in each tier: stage 1 is record 1 + 34 * (tier -
    // 1), so 35 in tier 2 and 137 in tier 5. Opening 35 lights the landmark in tier 2 and leaves
    // it dim in tier 5.
    Game().maps.Find(35)->isActi = 1;
    Move("enemyLevelSlider", 2);
    EXPECT_EQ(Driver().TextOf("levelTxt"), "普通");
    EXPECT_EQ(Game().enemyLevel, 2);
    Name(Screens().map, "stage1", "stage1");
    EXPECT_FLOAT_EQ(Driver().Find("stage1")->opacity(), 1.0F);  // record 35
    Driver().Drag("enemyLevelSlider", 300, 0);                  // through 3 and 4 to 5
    EXPECT_EQ(Driver().TextOf("levelTxt"), "巅峰");
    EXPECT_FLOAT_EQ(Driver().Find("stage1")->opacity(), 0.3F);  // record 137
    EXPECT_EQ(Restart().player.enemyLevel, 5);
}

TEST_F(StageScreensTest, TheBackKeyLeavesAStageAndThenTheMapAlsoAfterTheSlider) {
    OpenMap();
    Enter(1);
    ASSERT_TRUE(Stage(1).IsActive());
    Driver().PressKey(Qt::Key_Escape);
    Driver().Frames(1);
    EXPECT_FALSE(Stage(1).IsActive());
    EXPECT_EQ(Stage(1).EnemyCount(), 0) << "left as by its button";
    EXPECT_TRUE(Screens().map.IsActive());
    // Using the slider may move the keyboard focus to it, and the back key has to reach the map
    // all the same.
    Driver().Drag("enemyLevelSlider", 40, 0);
    Driver().PressKey(Qt::Key_Escape);
    Driver().Frames(1);
    EXPECT_FALSE(Screens().map.IsActive());
}

TEST_F(StageScreensTest, TheQuestScreenShowsTheChapterAndClaimsOnceTargetsAreMet) {
    OpenMap();
    Driver().Tap("mainBtn");
    const std::string heading = Driver().TextOf("mainTxt");
    EXPECT_TRUE(heading.starts_with("第 1 层梦境")) << heading;
    EXPECT_NE(heading.find("第1章 "), std::string::npos) << heading;
    EXPECT_FALSE(Driver().IsShown("rewBtn"));

    MapEntity& first = *Game().maps.Find(1);
    // A claim needs three targets: the hero's level, the clears and the boss kills. The maximum
    // keeps a hero who is already higher from being lowered.
    Game().player.level = std::max<int>(Game().player.level, first.playerLevel);
    first.clearMapDone = first.clearMapCount.Get();
    first.bossDone = first.bossCount.Get();
    Game().SaveMaps();
    // The quest screen has stayed open since the tap on mainBtn, and the claim button has to
    // appear without showing the screen again.
    ASSERT_TRUE(Driver().IsShown("rewBtn"));
    Driver().Tap("rewBtn");
    EXPECT_EQ(LastToast(), "奖励领取成功!");
    EXPECT_FALSE(Screens().quests.IsActive());
    Name(Screens().map, "stage2", "stage2");
    EXPECT_FLOAT_EQ(Driver().Find("stage2")->opacity(), 1.0F);
}

TEST_F(StageScreensTest, ChallengeButtonsRefuseOrHandTheirWaveToTheBattle) {
    Screens().dungeons.Show();
    Name(Screens().dungeons, "Enemy709", "dungeon10");
    Driver().Tap("dungeon10");
    EXPECT_EQ(LastToast(), "等级未达到10级,无法挑战");
    Game().player.level = 40;
    Give(kDungeonTicket, 1);
    // The refusal left the dungeon screen open, so the same button can be tapped again once level
    // and ticket are there.
    Driver().Tap("dungeon10");
    EXPECT_EQ(battle.from, &Screens().dungeons);
    EXPECT_EQ(Game().currADEnemyData.size(), 3U);

    Screens().bosses.Show();
    Driver().Frames(1);
    EXPECT_EQ(Driver().TextOf("countTxt"), "挑战次数: 0 / 0");
    Name(Screens().bosses, "Enemy907", "worldBoss");
    Game().cmEntity.boss1Count = 2;
    Driver().Tap("worldBoss");
    EXPECT_EQ(battle.from, &Screens().bosses);
    EXPECT_EQ(Game().currEnemyType, static_cast<int>(BattleKind::WorldBoss));
    // The fight hid the boss screen, and it has to be back before its slider can be moved.
    Screens().bosses.Show();
    Move("enemyLevelSlider", 3);
    EXPECT_EQ(Game().bossLevel, 3);
    EXPECT_EQ(Driver().TextOf("levelTxt"), "地狱");

    Screens().sweep.Show();
    Driver().Frames(1);
    EXPECT_EQ(Driver().TextOf("countTxt"), "10");
    Name(Screens().sweep, "sweep1", "sweep1");
    // A whole slider value gives exactly that many enemies: after four names, 4 is no longer
    // greater than the count.
    Move("enemyCountSlider", 4);
    Driver().Tap("sweep1");
    EXPECT_EQ(battle.from, &Screens().sweep);
    EXPECT_EQ(Game().currADEnemyData.size(), 4U);
}

TEST_F(StageScreensTest, TheLadderDrawsItsRecordSavesItAndUploadsOnce) {
    // Above the ladder's gate of level 10, so the refusal below can only come from the missing
    // daily attempts.
    Game().player.level = 20;
    Screens().ladder.Show();
    Driver().Frames(1);
    EXPECT_EQ(Driver().TextOf("titleTxt"), "当前最高0关");
    EXPECT_EQ(Driver().TextOf("adxBtn"), "挑战0");
    EXPECT_EQ(Driver().TextOf("currSortTxt"), "人榜排名");
    EXPECT_EQ(Driver().TextOf("rewTitleTxt"), "第5关奖励");
    ASSERT_EQ(ranking.uploads.size(), 1U);
    Driver().Tap("adxBtn");
    EXPECT_EQ(LastToast(), "今日挑战次数已用完");
    Driver().Tap("pushBtn");
    EXPECT_EQ(battle.from, &Screens().ladder);
    // Ending the fight shows the ladder a second time, and that must not upload the record again.
    battle.End(false);
    EXPECT_EQ(ranking.uploads.size(), 1U);
    EXPECT_EQ(Restart().adxEntity.currLevel, 1);  // written by the showing
}

TEST_F(StageScreensTest, WithEveryStageDoneTheQuestScreenSaysSoAndOffersNoClaim) {
    // 170 records are five tiers of 34 stages, or ten quest layers of 17.
    for (int id = 1; id <= 170; ++id)
        Game().maps.Find(id)->isDone = 1;
    OpenMap();
    Driver().Tap("mainBtn");
    EXPECT_EQ(Driver().TextOf("mainTxt"), "一百七十层梦境都已走遍，所有主线任务均已完成。");
    EXPECT_FALSE(Driver().IsShown("rewBtn"));
}

TEST_F(StageScreensTest, TheAutoSaleTogglesShowAndSaveTheFlags) {
    // Set before the screen is shown, so the checked toggle proves that showing reads the flags;
    // the tap on wtoggle then tests the way back into the game and its save.
    Game().gisauto = true;
    Screens().sweep.Show();
    Driver().Tap("autoSaleBtn");
    EXPECT_TRUE(Driver().Find("gtoggle")->property("checked").toBool());
    Driver().Tap("wtoggle");
    EXPECT_TRUE(Game().wisauto);
    EXPECT_TRUE(Restart().player.autoW);
}

// Every picture a stage, its enemies and the challenge screens name is packed. With
// DT_PICTURES set the screens are also saved as pictures in that folder.
TEST_F(StageScreensTest, EveryPictureOfTheScreensLoads) {
    const char* folder = std::getenv("DT_PICTURES");
    const auto save = [&](const std::string& name) {
        // The frames run even when no folder is set, so save has to come before the pictures are
        // checked: they give the images time to load.
        Driver().Frames(2);
        if (folder != nullptr) Driver().SavePicture(std::string(folder) + "/" + name + ".png");
    };
    // Walks the item tree with a stack of its own. An item with both a status and a source counts
    // as a picture, and status 1 is Qt's Image.Ready. The number found is returned because a
    // screen without pictures would otherwise pass unnoticed.
    const auto allLoaded = [](const Screen& screen) {
        std::vector<QQuickItem*> open{screen.Root().Item()};
        int pictures = 0;
        while (!open.empty()) {
            QQuickItem* item = open.back();
            open.pop_back();
            for (QQuickItem* child : item->childItems())
                open.push_back(child);
            if (item->property("status").isValid() && item->property("source").isValid()) {
                ++pictures;
                EXPECT_EQ(item->property("status").toInt(), 1)
                    << item->property("source").toString().toStdString();
            }
        }
        return pictures;
    };
    Game().player.level = 12;
    Game().player.hide = 1;
    for (int id = 1; id <= 12; ++id)
        Game().maps.Find(id)->isActi = 1;
    OpenMap();
    save("map");
    EXPECT_GE(allLoaded(Screens().map), 1);
    for (const int n : {5, 17, 34}) {
        Game().maps.Find(n)->isActi = 1;
        Enter(n);
        save("stage" + std::to_string(n));
        EXPECT_GE(allLoaded(Stage(n)), 10);
        Stage(n).OnClickPanel000();
        // A full second takes the clock past the half-second guard, which would otherwise leave
        // the next stage unfilled.
        clock.Advance(1000);
    }
    Driver().Tap("mainBtn");
    save("quests");
    Screens().quests.Hide();
    Screens().map.Hide();
    // One screen at a time is shown and hidden again, so that a saved picture is not covered by
    // the one before.
    for (Screen* screen :
         std::initializer_list<Screen*>{&Screens().dungeons, &Screens().sweep, &Screens().ladder,
                                        &Screens().bosses, &Screens().bonusBosses}) {
        screen->Show();
        save(screen->Name());
        allLoaded(*screen);
        screen->Hide();
    }
}

}  // namespace
}  // namespace dt::testing
