/*
 * Tests the chain of chapter quests: finding the open stage, describing its targets and rewards,
 * and claiming it. A claim pays the stage's reward string into the hero and the bags, marks the
 * stage done and moves currMap on to the next one. Rewards are written as kind_amount pairs joined
 * by commas.
 */
#include "StagesFixture.h"
#include "stages/ChapterQuest.h"

namespace dt::testing {
namespace {

class ChapterQuests : public StagesFixture {
protected:
    MapEntity& Stage(int id) { return *Game().maps.Find(id); }
    // Adds up the amounts over the ring bag, so tests compare the sum before and after a claim
    // instead of expecting an empty bag.
    std::int64_t Fragments() {
        std::int64_t count = 0;
        for (const auto& [key, item] : *Game().ringBagEntity.bagDic)
            count += item->itemCount;
        return count;
    }
    // Makes stage `id` the open quest with those rewards, every stage before it done.
    MapEntity& Current(int id, const char* rewards) {
        for (int i = 1; i < id; ++i) {
            Stage(i).isDone = 1;
            Stage(i).isActi = 1;
        }
        MapEntity& stage = Stage(id);
        stage.isActi = 1;
        stage.isDone = 0;
        stage.actiRew = rewards;
        Game().currMap = &stage;
        return stage;
    }
};

TEST_F(ChapterQuests, ANewGameShowsTheFirstStageOfTheFirstLayer) {
    // With nothing set, CurrentQuest has to find the open stage itself and store it in currMap.
    Game().currMap = nullptr;
    MapEntity* quest = CurrentQuest(Game());
    ASSERT_NE(quest, nullptr);
    EXPECT_EQ(quest->id, 1);
    EXPECT_EQ(Game().currMap, quest);
    EXPECT_EQ(QuestHeading(*quest, "第1章 海风"), "第 1 层梦境\r\n第1章 海风");
    EXPECT_EQ(QuestTargets(*quest, 3).substr(0, QuestTargets(*quest, 3).find("\r\n")),
              "1. 人物等级需要达到: <color=red>" + std::to_string(quest->playerLevel.Get()) +
                  " </color>级 , 当前人物等级: 3");
}

TEST(ChapterLayers, LayersCountSeventeenIdsFromTheFirstSeventeenOn) {
    // The layer is the id divided by 17 without remainder, and at least 1: 16 gives 0 and is
    // raised to 1, 33 gives 1, 34 gives 2.
    const std::pair<int, int> cases[] = {{16, 1}, {17, 1}, {33, 1}, {34, 2}, {35, 2}, {51, 3}, {170, 10}};
    for (const auto& [id, layer] : cases)
        EXPECT_EQ(LayerOf(id), layer) << id;
}

TEST_F(ChapterQuests, TheRewardListNumbersEveryPieceAndHidesTheRedPieceFromLevel90) {
    MapEntity& stage = Stage(3);
    stage.actiRew = "0_10,1_2,2_2,5_2,6_1,3_1";
    EXPECT_EQ(Rews(stage, 89),
              "1. 金币-10\r\n2. 随机小碎片-2\r\n3. 随机小药水-2\r\n4. 经验百分比-2\r\n5. 随机红装-1\r\n6. "
              "随机中碎片-1\r\n");
    // The hidden fifth reward leaves a gap: the last line keeps number 6.
    EXPECT_EQ(Rews(stage, 90),
              "1. 金币-10\r\n2. 随机小碎片-2\r\n3. 随机小药水-2\r\n4. 经验百分比-2\r\n6. 随机中碎片-1\r\n");
    EXPECT_EQ(GetRewItemStr("7"), "");
}

TEST_F(ChapterQuests, AClaimPaysMarksTheStageDoneAndOpensTheNextTier) {
    Current(34, "0_25,5_3,9_1,1_4");
    PlayerDataEntity& hero = Game().player;
    hero.level = 50;
    hero.nextExp = 12345;
    const std::int64_t gold = hero.glod, gained = hero.name7;
    const std::int64_t exp = hero.currexp;
    const std::int64_t fragmentsBefore = Fragments();

    ASSERT_TRUE(ClaimQuest(Game()));
    EXPECT_EQ(LastToast(), "奖励领取成功!");
    EXPECT_EQ(hero.glod - gold, 25);
    EXPECT_EQ(hero.name7 - gained, 25);
    // One percent of 12345 is cut to 123 before it is multiplied by 3, giving 369; multiplying
    // first would give 370.
    EXPECT_EQ(hero.currexp - exp, 369);
    EXPECT_EQ(Fragments() - fragmentsBefore, 4);  // four of one small fragment id
    ASSERT_NE(Game().currMap, nullptr);
    EXPECT_EQ(Game().currMap->id, 35);

    // From here on the checks read the reloaded game and no longer hero, which refers to the game
    // before the restart.
    GameData& again = Restart();
    EXPECT_EQ(again.maps.Find(34)->isDone, 1);
    EXPECT_EQ(again.maps.Find(35)->isActi, 1);
    EXPECT_EQ(again.player.glod - gold, 25);
    EXPECT_EQ(LayerOf(CurrentQuest(again)->id), 2);
}

TEST_F(ChapterQuests, ADoneStageIsNotPaidTwiceAndTheLastLeavesNoQuest) {
    MapEntity& last = Current(170, "0_5");
    ASSERT_TRUE(ClaimQuest(Game()));
    EXPECT_EQ(Game().currMap, &last);  // no stage after the last
    const std::int64_t gold = Game().player.glod;
    EXPECT_FALSE(ClaimQuest(Game()));
    EXPECT_EQ(Game().player.glod, gold);
    // With no open stage left the answer is null, and currMap is not cleared along with it.
    EXPECT_EQ(CurrentQuest(Game()), nullptr);
    EXPECT_EQ(Game().currMap, &last);
}

}  // namespace
}  // namespace dt::testing
