/*
 * Tests the rules for entering dungeons, bosses, sweeps and the ladder on the game data alone,
 * without screens. An entry function checks its conditions in a fixed order, and a refusal returns
 * false and leaves its reason as the last toast. An accepted entry puts the enemy names and the
 * kind of battle into the game data, where the tests read them. Several tests leave two conditions
 * unmet at once, so that the toast tells which is checked first. Restart loads the game again and
 * so shows what had been saved by then.
 */
#include "StagesFixture.h"
#include "stages/Challenges.h"

namespace dt::testing {
namespace {

using Names = std::vector<std::string>;

class Challenges : public StagesFixture {
protected:
    void SetLevel(int level) { Game().player.level = level; }
};

TEST_F(Challenges, DungeonGateComesBeforeTheTicketAndOpensAtExactlyItsLevel) {
    const Dungeon& last = kDungeons.back();
    EXPECT_EQ(last.gate, 100);
    EXPECT_STREQ(last.enemy, "Enemy800");
    // No ticket is held in either call. At 99 the toast names the level and at 100 the ticket,
    // which proves the order of the two checks.
    SetLevel(99);
    EXPECT_FALSE(EnterDungeon(Game(), last));
    EXPECT_EQ(LastToast(), "等级未达到100级,无法挑战");
    SetLevel(100);
    EXPECT_FALSE(EnterDungeon(Game(), last));
    EXPECT_EQ(LastToast(), "缺少副本券 , 无法进入");
    EXPECT_EQ(Game().currEnemyType, 0);  // refusals hand nothing over
}

TEST_F(Challenges, ADungeonSpendsItsTicketAndHandsOverItsWave) {
    SetLevel(10);
    Give(kDungeonTicket, 1);
    ASSERT_TRUE(EnterDungeon(Game(), kDungeons.front()));
    EXPECT_EQ(Game().currADEnemyData, (Names{"Enemy709", "Enemy709", "Enemy709"}));
    EXPECT_EQ(Game().currEnemyType, static_cast<int>(BattleKind::Dungeon));
    EXPECT_EQ(Game().adEnemyIndex, 0);
    EXPECT_EQ(Held(kDungeonTicket), 0);
    EXPECT_EQ(Restart().propBagEntity.bagDic->Find(kDungeonTicket), nullptr);  // its file went too
    // The single ticket went on the first entry, so the same dungeon now refuses.
    EXPECT_FALSE(EnterDungeon(Game(), kDungeons.front()));
    EXPECT_EQ(kDungeons[10].copies, 4);
}

TEST_F(Challenges, BossesRefuseByGateThenAllowanceThenTicketAndSpendNothingOnRefusal) {
    // Each step below lifts one condition and leaves the later ones unmet: level 30, then an
    // allowance of 2, then the ticket, which is item 30.
    const Boss challenge = kBosses[0];
    SetLevel(29);
    EXPECT_FALSE(EnterBoss(Game(), challenge));
    EXPECT_EQ(LastToast(), "等级未达到30级,无法挑战");
    SetLevel(30);
    EXPECT_FALSE(EnterBoss(Game(), challenge));  // no allowance before the first daily answer
    EXPECT_EQ(LastToast(), "今日挑战次数不足 , 请明日再来!");
    Game().cmEntity.bossCount = 2;
    EXPECT_FALSE(EnterBoss(Game(), challenge));
    EXPECT_EQ(LastToast(), "缺少Boss挑战券 , 无法进入");
    EXPECT_EQ(Game().cmEntity.bossDoneCount, 0);

    Give(30, 1);
    ASSERT_TRUE(EnterBoss(Game(), challenge));
    // The parentheses build four equal names, whereas braces, as in Names{"Enemy907"}, build a
    // list of the names given.
    EXPECT_EQ(Game().currADEnemyData, Names(4, "Enemy904"));
    EXPECT_EQ(Game().currEnemyType, static_cast<int>(BattleKind::BossChallenge));
    EXPECT_EQ(Restart().cmEntity.bossDoneCount, 1);  // saved before the fight
    EXPECT_EQ(Held(30), 0);
}

TEST_F(Challenges, TheWorldBossTakesNoTicketAndTheBonusBossItsOwn) {
    SetLevel(40);
    Game().cmEntity.boss1Count = 2;
    ASSERT_TRUE(EnterBoss(Game(), kBosses[3]));
    EXPECT_EQ(Game().currADEnemyData, Names{"Enemy907"});
    EXPECT_EQ(Game().currEnemyType, static_cast<int>(BattleKind::WorldBoss));
    // The allowance of 2 covers this second fight but not a third, and the refused third leaves
    // the count at 2 / 2. No ticket was given for any of them.
    EXPECT_TRUE(EnterBoss(Game(), kBosses[3]));
    EXPECT_FALSE(EnterBoss(Game(), kBosses[3]));
    EXPECT_EQ(BossAttemptsText(Game(), BossKind::World), "挑战次数: 2 / 2");

    // This boss counts against its own allowance, so the spent world boss attempts do not block
    // it.
    Game().cmEntity.boss3Count = 6;
    EXPECT_FALSE(EnterBoss(Game(), kBosses[6]));
    EXPECT_EQ(LastToast(), "缺少冲券 , 无法进入");
    Give(34, 2);
    ASSERT_TRUE(EnterBoss(Game(), kBosses[6]));
    EXPECT_EQ(Game().currADEnemyData, Names(4, "Enemy986"));
    EXPECT_EQ(Held(34), 1);
    EXPECT_EQ(BossLevelName(2), "困难");
    // A tier without a name gives an empty text.
    EXPECT_EQ(BossLevelName(4), "");
}

TEST_F(Challenges, SweepRefusesLockedThenLevelThenRunningFight) {
    Game().enemyLevel = 2;
    const SweepRange range = SweepRangeOf(1);  // 1..3
    // Record 35 is the first stage in tier 2: a tier takes 34 records, so stage 1 of tier 2 is 1 +
    // 34. It is still locked in a new game.
    EXPECT_FALSE(EnterSweep(Game(), Game().maps.Find(35), range, 5));
    EXPECT_EQ(LastToast(), "地图未解锁 , 无法进入该地图");
    const MapEntity* first = Game().maps.Find(1);
    Game().maps.Find(1)->isActi = 0;  // the first stage is open all the same
    const SweepRange far{90, 99};
    // For the range 90 to 99, level 94 is refused and 95 is enough, so the level asked for lies
    // inside the range and not at either end.
    SetLevel(94);
    EXPECT_FALSE(EnterSweep(Game(), first, far, 5));
    EXPECT_EQ(LastToast(), "等级不够,无法进入!");
    SetLevel(95);
    Game().isAttacked = true;
    EXPECT_FALSE(EnterSweep(Game(), first, far, 5));
    EXPECT_EQ(LastToast(), "已经在战斗中");

    Game().isAttacked = false;
    Game().player.isRest = 1;
    Game().player.restLevel = 1;
    EXPECT_TRUE(EnterSweep(Game(), first, far, 5));  // a reborn hero passes in tiers 1 and 2
    // Nothing but the tier changes from the accepted call above, so this refusal comes from the
    // hero's rebirth level.
    Game().enemyLevel = 3;
    EXPECT_FALSE(EnterSweep(Game(), first, far, 5));
    EXPECT_EQ(LastToast(), "转生等级不够,无法进入!");
}

TEST_F(Challenges, ASweepWaveHasTheSliderLengthAndPaddedNames) {
    const MapEntity* first = Game().maps.Find(1);
    SetLevel(10);
    PushInt(7, 7, 8);
    ASSERT_TRUE(EnterSweep(Game(), first, {7, 7}, 1));
    EXPECT_EQ(Game().currADEnemyData, Names{"Enemy007"});
    EXPECT_EQ(Game().currEnemyType, static_cast<int>(BattleKind::Sweep));
    EXPECT_FALSE(Game().isAutoAttacked);
    // Numbers are padded to three digits, and a longer one such as 1234 is kept whole.
    EXPECT_EQ(SweepEnemyName(45), "Enemy045");
    EXPECT_EQ(SweepEnemyName(1234), "Enemy1234");

    Game().player.vipLevel = 15;
    // Names are added while 50.7 is greater than the number already drawn: at 50 it still is, so a
    // 51st is added. The stored enemyCount is cut to 50, so the two numbers differ.
    ASSERT_TRUE(EnterSweep(Game(), first, {1, 3}, 50.7F));
    EXPECT_EQ(Game().currADEnemyData.size(), 51U);  // while the value exceeds the count
    // Comparing the names as text works here because the padding gives them equal length.
    for (const std::string& name : Game().currADEnemyData)
        EXPECT_TRUE(name >= "Enemy001" && name <= "Enemy003");
    EXPECT_TRUE(Game().isAutoAttacked);
    EXPECT_EQ(Game().minID, 1);
    EXPECT_EQ(Game().maxID, 3);
    EXPECT_EQ(Game().enemyCount, 50);
}

TEST_F(Challenges, TheFirstLadderShowingDrawsAWaveOfFloorOne) {
    PrepareLadder(Game(), false);
    const ADXEntity& ladder = Game().adxEntity;
    EXPECT_EQ(ladder.currLevel, 1);
    ASSERT_EQ(ladder.enemysDes->size(), 5U);
    for (const std::string& line : *ladder.enemysDes)
        EXPECT_TRUE(line.ends_with(" 等级 2")) << line;
    // The title still shows 0 as the best floor although the wave drawn is that of floor 1.
    EXPECT_EQ(LadderTitle(ladder), "当前最高0关");
    EXPECT_EQ(LadderLabelNumber(ladder, Game().cmEntity), 0);
    EXPECT_TRUE(LadderEnemiesText(ladder).starts_with("当前关挑战:\r\n\r\n"));
}

TEST_F(Challenges, TheSundayResetHalvesTheBestFloorOncePerSunday) {
    ADXEntity& ladder = Game().adxEntity;
    ladder.currLevel = 3;
    ladder.maxLevel = 15;
    ladder.maxLevelFinal = 15;
    // The flag says whether it is Sunday. Halving is integer division, so 15 becomes 7, and
    // isResMax records that this Sunday's reset is done.
    PrepareLadder(Game(), true);
    EXPECT_EQ(ladder.maxLevel, 7);
    EXPECT_EQ(ladder.isResMax, 1);
    // With the mark set, another showing on the same Sunday must leave 9 alone.
    ladder.maxLevel = 9;
    PrepareLadder(Game(), true);
    EXPECT_EQ(ladder.maxLevel, 9);
    // A showing on any other day clears the mark, which lets the next Sunday halve the floor
    // again.
    PrepareLadder(Game(), false);
    EXPECT_EQ(ladder.isResMax, 0);
    EXPECT_TRUE(IsSunday({2024, 3, 3, 12, 0, 0, 0}));
    EXPECT_FALSE(IsSunday({2024, 3, 4, 12, 0, 0, 0}));
}

TEST_F(Challenges, DailyAttemptsFightBelowTheBestFloorAndNeverBelowTheGround) {
    SetLevel(10);
    ADXEntity& ladder = Game().adxEntity;
    CountManager& counts = Game().cmEntity;
    ladder.enemys = Names(5, "Enemy001");
    ladder.maxLevel = 50;
    counts.adxCount = 5;
    // The floor is the best floor less the allowance plus the attempts already made: 50 - 5 + 0 =
    // 45 for the first and 50 - 5 + 4 = 49 for the fifth.
    for (const int floor : {45, 46, 47, 48, 49}) {
        ASSERT_TRUE(EnterDailyAttempt(Game()));
        EXPECT_EQ(ladder.currLevel, floor);
        EXPECT_FALSE(ladder.isMaxAttack);
    }
    EXPECT_FALSE(EnterDailyAttempt(Game()));
    EXPECT_EQ(LastToast(), "今日挑战次数已用完");
    EXPECT_EQ(Restart().cmEntity.adxDoneCount, 5);
    EXPECT_EQ(Game().adxEntity.currLevel, 49);

    // An allowance above the best floor would have named a floor below 0.
    Game().adxEntity.maxLevel = 11;
    Game().cmEntity.adxCount = 20;
    Game().cmEntity.adxDoneCount = 0;
    Game().player.level = 10;
    // 11 - 20 + 0 would be -9, and the floor is held at 0.
    ASSERT_TRUE(EnterDailyAttempt(Game()));
    EXPECT_EQ(Game().adxEntity.currLevel, 0);
}

TEST_F(Challenges, PushFightsTheBestFloorAndBothButtonsWantLevelTen) {
    SetLevel(9);
    // A new game has no daily attempts yet, and this refusal comes before the one for the level. A
    // push has no allowance, so its toast names the level.
    EXPECT_FALSE(EnterDailyAttempt(Game()));
    EXPECT_EQ(LastToast(), "今日挑战次数已用完");
    EXPECT_FALSE(EnterPush(Game()));
    EXPECT_EQ(LastToast(), "等级未达到10级,无法挑战");
    SetLevel(10);
    Game().adxEntity.maxLevel = 12;
    Game().adxEntity.enemys = Names(5, "Enemy002");
    ASSERT_TRUE(EnterPush(Game()));
    EXPECT_EQ(Game().adxEntity.currLevel, 12);
    EXPECT_EQ(Game().currADEnemyData, Names(5, "Enemy002"));
    EXPECT_EQ(Game().currEnemyType, static_cast<int>(BattleKind::Ladder));
    EXPECT_TRUE(Restart().adxEntity.isMaxAttack);
}

TEST_F(Challenges, TheLabelAndTheRankBandFollowTheirOwnThresholds) {
    ADXEntity& ladder = Game().adxEntity;
    CountManager& counts = Game().cmEntity;
    counts.adxCount = 5;
    ladder.maxLevelFinal = 13;
    EXPECT_EQ(LadderLabelNumber(ladder, counts), 0);
    ladder.maxLevelFinal = 14;
    // The label is the final best floor less the allowance, 14 - 5 = 9, but only from floor 14 on:
    // 13 gives 0 and not 8.
    EXPECT_EQ(LadderLabelNumber(ladder, counts), 9);
    // An allowance above the best floor names the ground floor, which the attempt fights.
    counts.adxCount = 20;
    ladder.maxLevel = 14;
    EXPECT_EQ(LadderLabelNumber(ladder, counts), 0);
    EXPECT_EQ(DailyAttemptFloor(ladder, counts), 0);
    counts.adxCount = 5;
    EXPECT_EQ(LadderAttemptsText(counts), "0 / 5");
    // The first band ends at 69, the second runs from 70 to 99 and the third starts at 100.
    EXPECT_EQ(RankBand(69), "人榜排名");
    EXPECT_EQ(RankBand(70), "地榜排名");
    EXPECT_EQ(RankBand(99), "地榜排名");
    EXPECT_EQ(RankBand(100), "天榜排名");
}

}  // namespace
}  // namespace dt::testing
