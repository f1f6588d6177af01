// Enemies scaled per kind of fight, the ladder's opponents and reward tier, enemy display
// rules and the hand-off state.

#include <gtest/gtest.h>

#include "GameFixture.h"

namespace dt {
namespace {

// Adds a ready-made enemy to the game fixture. The scaling tests set a tier, floor or hero on the
// game, pass a Template() through ScaleEnemy and compare what comes back with the numbers set
// here.
class EnemyTest : public testing::GameFixture {
protected:
    // hp and ak carry fractions so that rounding shows: 100.5 must end as 100, and times three as
    // 301 rather than 301.5. The two parameters are the values that single tests need to vary.
    static EnemyData Template(float hp = 100.5F, std::int64_t exp = 50) {
        EnemyData enemy;
        enemy.id = 7;
        enemy.objName = "泡泡蟹";
        enemy.level = 7;
        enemy.hp = hp;
        enemy.ak = 40.9F;
        enemy.bk = 10;
        enemy.bob = 0.05F;
        enemy.zoz = 0.01F;
        enemy.miss = 0.02F;
        enemy.addExp = exp;
        enemy.addSilver = 30;
        return enemy;
    }
};

TEST_F(EnemyTest, TierOneOnlyRoundsDown) {
    GameData& game = Game();
    game.enemyLevel = 1;
    EnemyData enemy = Template();
    game.ScaleEnemy(BattleKind::MapEnemy, enemy);
    EXPECT_FLOAT_EQ(enemy.hp, 100);
    EXPECT_FLOAT_EQ(enemy.ak, 40);
    EXPECT_EQ(enemy.objName, "泡泡蟹");
    EXPECT_EQ(enemy.addExp, 50);
    EXPECT_FLOAT_EQ(enemy.bob, 0.05F);
}

// At tier 3 the enemy's own values are tripled and rounded down first, then twice those of
// Enemy101 are added: 100.5 x 3 gives 301, plus 2 x 1000, and 40.9 x 3 gives 122, plus 2 x 500.
// The rates bob and miss rise by 0.1 each, while silver stays as it was.
TEST_F(EnemyTest, HigherTiersAddTheBaseEnemyAPrefixAndRates) {
    GameData& game = Game();
    game.enemyLevel = 3;
    EnemyData enemy = Template();
    game.ScaleEnemy(BattleKind::Sweep, enemy);
    EXPECT_FLOAT_EQ(enemy.hp, 301 + 2000);
    EXPECT_FLOAT_EQ(enemy.ak, 122 + 1000);
    EXPECT_EQ(enemy.objName, "(妖)泡泡蟹");
    EXPECT_FLOAT_EQ(enemy.bob, 0.15F);
    EXPECT_FLOAT_EQ(enemy.miss, 0.12F);
    EXPECT_EQ(enemy.addExp, 110 + 900);
    EXPECT_EQ(enemy.addSilver, 30);
    // The template itself is left alone.
    EXPECT_FLOAT_EQ(game.EnemyTemplate("Enemy101")->hp, 1000);

    // A dungeon fight uses the same tier but takes only the multiplication: no share of Enemy101,
    // no name prefix and no extra experience.
    EnemyData dungeon = Template();
    game.ScaleEnemy(BattleKind::Dungeon, dungeon);
    EXPECT_FLOAT_EQ(dungeon.hp, 301);
    EXPECT_EQ(dungeon.objName, "泡泡蟹");
    EXPECT_EQ(dungeon.addExp, 50);
}

TEST_F(EnemyTest, ExperienceOfHugeTemplatesSaturates) {
    GameData& game = Game();
    game.enemyLevel = 5;
    // Half of the largest 64-bit value leaves no room for the growth of tier 5, so the sum must
    // stop at the maximum. Wrapping would be undefined for a signed type and could turn the reward
    // negative.
    EnemyData enemy = Template(1, std::numeric_limits<std::int64_t>::max() / 2);
    game.EditEnemyLevelData(enemy);
    EXPECT_EQ(enemy.addExp, std::numeric_limits<std::int64_t>::max());
}

TEST_F(EnemyTest, LadderStrengthFollowsTheFloor) {
    GameData& game = Game();
    // Floors count from 0 while levels shown count from 1, so floor 0 gives a level 1 enemy with
    // 250 hp. The template's own strength is replaced, not multiplied; its experience stays.
    game.adxEntity.currLevel = 0;
    EnemyData enemy = Template();
    game.ScaleEnemy(BattleKind::Ladder, enemy);
    EXPECT_EQ(enemy.level, 1);
    EXPECT_FLOAT_EQ(enemy.hp, 250);
    EXPECT_FLOAT_EQ(enemy.ak, 100);
    EXPECT_FLOAT_EQ(enemy.bk, 50);
    EXPECT_EQ(enemy.addExp, 50);
}

TEST_F(EnemyTest, BossesAreBuiltFromTheHero) {
    GameData& game = Game();
    // Round hero values make the factors readable: at bossLevel 2 the boss gets 2.5 times the
    // hero's 1000 hp, and 230 and 115 are 1.15 times 200 and 100.
    game.player.hp = 1000;
    game.player.ak = 200;
    game.player.bk = 100;
    game.player.level = 33;
    game.bossLevel = 2;
    EnemyData boss = Template();
    game.ScaleEnemy(BattleKind::BossChallenge, boss);
    EXPECT_FLOAT_EQ(boss.hp, 2500);
    EXPECT_FLOAT_EQ(boss.ak, 230);
    EXPECT_FLOAT_EQ(boss.bk, 115);
    EXPECT_FLOAT_EQ(boss.zoz, 0.25F);
    EXPECT_EQ(boss.level, 33);
    // Levels just outside 1..3 leave the template's hp alone, yet the boss still takes the hero's
    // level.
    for (const int level : {0, 4}) {
        game.bossLevel = level;
        EnemyData kept = Template();
        game.EditBossEnemyData(kept);
        EXPECT_FLOAT_EQ(kept.hp, 100.5F);
        EXPECT_EQ(kept.level, 33);
    }

    // bossLevel is still 4 from the loop above, a value that gives no boss strength. The world
    // boss gets its fixed hp and an ak of 230 all the same, so it does not depend on that setting.
    EnemyData world = Template();
    game.ScaleEnemy(BattleKind::WorldBoss, world);
    EXPECT_FLOAT_EQ(world.hp, 1e10F);
    EXPECT_FLOAT_EQ(world.ak, 230);
    EXPECT_FLOAT_EQ(world.miss, 0.15F);

    // The bonus boss reads boss3Level instead of bossLevel; at 3 its hp is nine times the hero's
    // 1000.
    game.boss3Level = 3;
    EnemyData bonus = Template();
    game.ScaleEnemy(BattleKind::BonusBoss, bonus);
    EXPECT_FLOAT_EQ(bonus.hp, 9000);
    EXPECT_FLOAT_EQ(bonus.ak, 200);  // twice the hero's defence
    EXPECT_FLOAT_EQ(bonus.bk, 100);  // half the hero's attack
    EXPECT_FLOAT_EQ(bonus.bob, 0.35F);
    EXPECT_EQ(bonus.addExp, 50);
}

TEST_F(EnemyTest, HiddenEnemiesTakeTheStagesStrongestEnemy) {
    // Odd values expose the rounding: 1000.7 x 1.2 is cut to 1200 and 41 x 1.5 to 61. Id 903 pays
    // one and a half times the experience and three times the silver, id 901 twice of both.
    EnemyData strongest = Template(1000.7F, 41);
    EnemyData hidden;
    hidden.id = 903;
    GameData::UPDateEnemyData(hidden, strongest);
    EXPECT_FLOAT_EQ(hidden.hp, 1200);
    EXPECT_EQ(hidden.addExp, 61);
    EXPECT_EQ(hidden.addSilver, 90);
    hidden.id = 901;
    // The same object is filled again, and 82 is 2 x 41: a second call starts from the strongest
    // enemy, not from the values of the first.
    GameData::UPDateEnemyData(hidden, strongest);
    EXPECT_EQ(hidden.addExp, 82);
    EXPECT_EQ(hidden.addSilver, 60);
}

TEST_F(EnemyTest, LadderOpponentsAreDrawnFromTheTemplatesAndSaved) {
    // Templates have to be added before the first Game() call, because that call starts the game
    // and the list is already complete when it returns. Listing stops at the first missing number,
    // so Enemy005 is not found behind the absent Enemy004.
    resources.AddEnemy("Enemy003", 3, 1, 1, 1, 1);
    resources.AddEnemy("Enemy005", 5, 1, 1, 1, 1);  // after a gap: never listed
    GameData& game = Game();
    ASSERT_EQ(game.allEnemys, (std::vector<std::string>{"Enemy001", "Enemy002", "Enemy003"}));
    EXPECT_EQ(game.allEnemysDes[1], "梦化怪2");
    // The underscores test the caption: only the part before the first one is shown, followed by
    // the floor plus one, so floor 41 reads as level 42.
    game.allEnemysDes[2] = "梦化_双_影";
    game.adxEntity.currLevel = 41;
    // One draw per opponent, scaled by the three templates and cut: 0.9 x 3 gives index 2, 0.0
    // gives 0 and 0.5 x 3 gives 1. Repeats are allowed.
    for (const double pick : {0.9, 0.0, 0.5, 0.9, 0.9})
        random.Push(pick);
    game.CreateADXEntity();
    EXPECT_EQ(*game.adxEntity.enemys,
              (std::vector<std::string>{"Enemy003", "Enemy001", "Enemy002", "Enemy003", "Enemy003"}));
    EXPECT_EQ(game.adxEntity.enemysDes->front(), "梦化 等级 42");
    EXPECT_EQ(game.adxEntity.enemysDes->at(1), "梦化怪1 等级 42");
    // Read back from disk: CreateADXEntity saves the draw itself, without a separate call.
    EXPECT_EQ(*game.fu->ReadADXEntity().enemys, *game.adxEntity.enemys);
}

TEST_F(EnemyTest, LadderRewardTierByBestFloor) {
    GameData& game = Game();
    std::string title, lines;
    game.ladderRewardTexts.Connect([&](const std::string& t, const std::string& l) { title = t, lines = l; });
    // The tier is best / 100 + 1 in whole numbers, so 99 is still tier 1 and 100 is tier 2. The
    // title names the next multiple of five above the best floor: 99 gives 100, but 100 gives 105.
    for (const auto& [best, tier, name] : {std::tuple{0, 1, "第5关奖励"},
                                           {99, 1, "第100关奖励"},
                                           {100, 2, "第105关奖励"},
                                           {450, 5, "第455关奖励"}}) {
        game.adxEntity.maxLevelFinal = best;
        game.RefRew();
        EXPECT_EQ(game.maxLevel, tier) << best;
        EXPECT_EQ(title, name) << best;
    }
    // The text left from the last case, tier 5. Rewards are parted by line breaks, with none after
    // the last.
    EXPECT_EQ(lines, "碎片*3\r\n药水*3\r\n经验百分比1");
}

TEST_F(EnemyTest, DisplayOffsetsLevelNamesAndSweepSize) {
    // Offsets hang on the enemy's name: +5 and +10 here, -15 in SetEnemyLocaY1. A name without one
    // gets the height back unchanged.
    EXPECT_FLOAT_EQ(GameData::SetEnemyLocaY(10, "enemy022"), 15);
    EXPECT_FLOAT_EQ(GameData::SetEnemyLocaY(10, "enemy049"), 20);
    EXPECT_FLOAT_EQ(GameData::SetEnemyLocaY1(10, "enemy100"), -5);
    EXPECT_FLOAT_EQ(GameData::SetEnemyLocaY(10, "Enemy002"), 10);
    EXPECT_FLOAT_EQ(GameData::SetEnemyLocaY(10, "enemy001"), 10);
    GameData& game = Game();
    game.enemyLevel = 5;
    EXPECT_EQ(game.GetEnemyLevelText(), "巅峰");
    // A tier past the last name gives an empty text instead of reading beyond the list.
    game.enemyLevel = 6;
    EXPECT_EQ(game.GetEnemyLevelText(), "");
    game.bossLevel = 3;
    EXPECT_EQ(game.GetBossLevelText(), "地狱");
    // The pairs sit on both sides of the jumps: the count grows by 4 from VIP 8 to 9 and by 12
    // from 14 to 15.
    for (const auto& [vip, count] : {std::pair{0, 10}, {8, 18}, {9, 22}, {14, 38}, {15, 50}}) {
        game.player.vipLevel = vip;
        EXPECT_EQ(game.AutoEnemyCountByLevel(), count) << vip;
    }
}

TEST_F(EnemyTest, AMapFightScalesACopyByTier) {
    GameData& game = Game();
    game.enemyLevel = 2;
    // The lower-case name still finds the template Enemy002. At tier 2 its 200 hp double and
    // Enemy101's 1000 is added once; the template must keep 200, or the next fight would scale an
    // already scaled enemy.
    game.BeginMapFight("enemy002");
    const auto enemy = game.PrepareFight();
    EXPECT_TRUE(game.isAttacked);
    ASSERT_EQ(enemy, game.currEnemyData);
    EXPECT_FLOAT_EQ(enemy->hp, 400 + 1000);
    EXPECT_FLOAT_EQ(game.EnemyTemplate("Enemy002")->hp, 200);
}

TEST_F(EnemyTest, AWaveFightsItsEnemiesInOrderAndReopensTheBattleBetween) {
    GameData& game = Game();
    game.adxEntity.currLevel = 9;
    int reopened = 0;
    game.reopenBattle.Connect([&] { ++reopened; });
    game.BeginWave(BattleKind::Ladder, {"Enemy001", "Enemy002", "Enemy001"});
    std::vector<int> fought;
    for (int fight = 0; fight < 3; ++fight) {
        if (fight > 0) {
            // PrepareFight does not advance the wave. The caller moves adEnemyIndex on and then
            // asks for the battle to be reopened, so three fights reopen it twice.
            game.adEnemyIndex += 1;
            game.YieldOpenPanel();
        }
        fought.push_back(game.adEnemyIndex);
        const auto enemy = game.PrepareFight();
        ASSERT_TRUE(enemy);
        // Floor 9 gives 250 x (9 + 1).
        EXPECT_FLOAT_EQ(enemy->hp, 2500);
    }
    EXPECT_EQ(fought, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(reopened, 2);
    // Enemy001 appears twice in the wave and still has two entries, one for each position.
    EXPECT_EQ(game.currADEnemyDatas.size(), 3U);
    EXPECT_EQ(game.currADEnemyDatas[1]->id, 2);
    game.ClearAdEnemyDatas();
    EXPECT_EQ(game.PrepareFight(), nullptr);
}

TEST_F(EnemyTest, AWaveEndsWithEmptyListsAndTheStageBeforeIsFound) {
    GameData& game = Game();
    game.currEnemyType = static_cast<int>(BattleKind::Dungeon);
    game.currADEnemyData = {"Enemy001"};
    game.ClearAdEnemyDatas();
    EXPECT_EQ(game.currEnemyType, -1);
    EXPECT_EQ(game.adEnemyIndex, -1);
    EXPECT_TRUE(game.currADEnemyData.empty());
    // The stage before 35 is 34; the first stage has none before it and returns itself, and no
    // current stage gives null.
    game.currMap = game.maps.Find(35);
    EXPECT_EQ(game.GetCurrNoDoneMap()->id, 34);
    game.currMap = game.maps.Find(1);
    EXPECT_EQ(game.GetCurrNoDoneMap()->id, 1);
    game.currMap = nullptr;
    EXPECT_EQ(game.GetCurrNoDoneMap(), nullptr);
}

TEST_F(EnemyTest, NoticeWaitsForTheServersText) {
    GameData& game = Game();
    int flashes = 0, notices = 0;
    game.flashBagPanel.Connect([&] { ++flashes; });
    game.noticePanel.Connect([&] { ++notices; });
    // This waiting text is only toasted. The panel opens when a different text arrives.
    game.ShowNotice("正在获取最新通知...");
    EXPECT_EQ(toasts.back(), "正在获取最新通知...");
    EXPECT_EQ(notices, 0);
    game.ShowNotice("今日开放");
    EXPECT_EQ(flashes, 0);  // a first run does not flash the bag
    EXPECT_EQ(notices, 1);
    // The restarted game is a new object without handlers, so the flash counter is connected
    // again. The earlier reference is dead by now, hence Game() below.
    Restart().flashBagPanel.Connect([&] { ++flashes; });
    Game().ShowNotice("今日开放");
    EXPECT_EQ(flashes, 1);
}

}  // namespace
}  // namespace dt
