/*
 * These tests pin the stage tables and the random filling of a stage. The plain tests check fixed
 * mappings from stage, tier and enemy number to ids, paths and names. The StageFill tests run on
 * the fixture's started game and, where exact odds or bounds matter, queue scripted draws in the
 * order the code under test consumes them. A fill combines these parts: nine enemies of the
 * stage's kinds, then a hidden one if its gate passes.
 */
#include <set>

#include "StagesFixture.h"
#include "stages/StageRules.h"

namespace dt::testing {
namespace {

// The ids run on from stage to stage: 33 stages of three kinds and stage 17 with two give 33 x 3 +
// 2 = 101. The multiset keeps duplicates, so an id claimed by two stages shows as a count of 2.
TEST(StageKinds, EveryStageEnemyBelongsToExactlyOneStageAndStage17HasTwo) {
    std::multiset<int> seen;
    for (int stage = 1; stage <= kStagesPerTier; ++stage) {
        const StageKinds kinds = KindsOf(stage);
        EXPECT_EQ(kinds.count, stage == 17 ? 2 : 3) << stage;
        for (int i = 0; i < kinds.count; ++i)
            seen.insert(kinds.ids[static_cast<std::size_t>(i)]);
    }
    ASSERT_EQ(seen.size(), 101U);
    for (int id = 1; id <= 101; ++id)
        EXPECT_EQ(seen.count(id), 1U) << id;
    // Stage 17 ends at 50 instead of 51, which shifts each later stage down by one: stage 18
    // starts at 51.
    EXPECT_EQ(KindsOf(17).ids[1], 50);
    EXPECT_EQ(KindsOf(18).ids[0], 51);
    EXPECT_EQ(KindsOf(34).ids[2], 101);
}

TEST(StageRecords, TierAndStageNameTheRecordAndItsBackdrop) {
    // Records count through a whole tier before the next: stage + 34 x (tier - 1), so stage 34 of
    // tier 5 is 34 + 136 = 170.
    EXPECT_EQ(StageRecordId(1, 1), 1);
    EXPECT_EQ(StageRecordId(1, 2), 35);
    EXPECT_EQ(StageRecordId(34, 5), 170);
    EXPECT_EQ(StageBackdrop(1), "pictures/backdrops/stage01");
    EXPECT_EQ(StageBackdrop(17), "pictures/backdrops/stage17");
    EXPECT_EQ(StageBackdrop(18), "pictures/backdrops/stage01-dark") << "the second dream revisits the first";
    EXPECT_EQ(StageBackdrop(34), "pictures/backdrops/stage17-dark");
    EXPECT_EQ(StageOfEnemy(1), 1);
    EXPECT_EQ(StageOfEnemy(50), 17);
    EXPECT_EQ(StageOfEnemy(51), 18);
    EXPECT_EQ(StageOfEnemy(101), 34);
    // The number picks the picture family, whatever the case of the name's first letter: 985 maps
    // to boss085 and 907 has a picture of its own. A name without the enemy prefix yields -1.
    EXPECT_EQ(EnemyPicturePath(EnemyNumber("enemy007")), "pictures/creatures/enemy007");
    EXPECT_EQ(EnemyPicturePath(EnemyNumber("Enemy709")), "pictures/creatures/enemy709");
    EXPECT_EQ(EnemyPicturePath(EnemyNumber("Enemy985")), "pictures/creatures/boss085");
    EXPECT_EQ(EnemyPicturePath(EnemyNumber("Enemy907")), "pictures/creatures/worldboss");
    EXPECT_EQ(EnemyNumber("Boss1"), -1);
    EXPECT_EQ(StageEnemyName(7), "enemy007");
}

class StageFill : public StagesFixture {};

TEST_F(StageFill, KindOddsFollowTheTwoDrawsAndStage17NeverHasAThird) {
    ScriptedRandom& r = random;
    // Draws are whole numbers from 0 to 8. The first kind takes 4 of 9; otherwise a second draw
    // decides, giving 35/81 for the second kind and 10/81 for the third.
    PushInt(3, 0, 9);  // below 4: first kind
    EXPECT_EQ(RollKind(r, 1), 0);
    PushInt(4, 0, 9);
    PushInt(6, 0, 9);  // second draw below 7: second kind
    EXPECT_EQ(RollKind(r, 1), 1);
    PushInt(8, 0, 9);
    PushInt(7, 0, 9);
    EXPECT_EQ(RollKind(r, 1), 2);
    // Stage 17 decides with a single draw, 0 to 7 for the first kind and 8 for the second, so one
    // push per roll is enough here.
    PushInt(7, 0, 9);
    EXPECT_EQ(RollKind(r, 17), 0);
    PushInt(8, 0, 9);
    EXPECT_EQ(RollKind(r, 17), 1);
}

TEST_F(StageFill, SpawnsStayInsideTheAreaWithTheLowerBoundsReachable) {
    // The scripted fractions are the two ends of the range. Across a width of 660, 0.999999 scales
    // to 659.99 and is cut to 659, so x ends at 329 and 330 is excluded.
    random.Push(0.0);
    random.Push(0.0);
    const SpawnPoint low = RollSpawn(random);
    EXPECT_EQ(low.x, -330);
    EXPECT_EQ(low.y, -120);
    random.Push(0.999999);
    random.Push(0.999999);
    const SpawnPoint high = RollSpawn(random);
    EXPECT_EQ(high.x, 329);
    EXPECT_EQ(high.y, 139);
}

TEST(StageSpread, CrowdedDrawsArePartedWithinTheAreaAndOthersStayWhereDrawn) {
    // The bounds apply to the spawn points, not to the edges of the boxes. Steps of 124 and 112
    // fit 6 columns and 3 rows into the area, so ten enemies have room in 18 places.
    constexpr int kWidth = 124;
    constexpr int kHeight = 112;
    // The fixed seed makes each run draw the same 300 fills, so a failure can be repeated.
    Random random(7);
    for (int fill = 0; fill < 300; ++fill) {
        std::vector<SpawnPoint> drawn;
        for (int i = 0; i < 10; ++i)
            drawn.push_back(RollSpawn(random));
        if (fill == 0) drawn.assign(10, SpawnPoint{0, 0});  // all on one spot
        const std::vector<SpawnPoint> shown = SpreadApart(drawn, kWidth, kHeight);
        ASSERT_EQ(shown.size(), drawn.size());
        for (std::size_t i = 0; i < shown.size(); ++i) {
            EXPECT_GE(shown[i].x, -330);
            EXPECT_LT(shown[i].x, 330);
            EXPECT_GE(shown[i].y, -120);
            EXPECT_LT(shown[i].y, 140);
            // Two boxes overlap only when they are too close on both axes; a full width or height
            // apart on one axis is enough.
            for (std::size_t j = i + 1; j < shown.size(); ++j)
                EXPECT_FALSE(std::abs(shown[i].x - shown[j].x) < kWidth &&
                             std::abs(shown[i].y - shown[j].y) < kHeight)
                    << "fill " << fill << ": " << i << " and " << j << " overlap";
        }
    }
    const std::vector<SpawnPoint> apart{{-300, -100}, {0, 0}, {300, 100}};
    const std::vector<SpawnPoint> kept = SpreadApart(apart, kWidth, kHeight);
    for (std::size_t i = 0; i < apart.size(); ++i)
        EXPECT_TRUE(kept[i].x == apart[i].x && kept[i].y == apart[i].y) << i;
}

struct GateCase {
    const char* what;
    float hide;
    int level, isRest, restLevel, tier, strongest;
    bool passes;
};

TEST_F(StageFill, HiddenGateTestsLevelRebirthAndProgress) {
    // The progress stage is the record before `currMap`: stage 10 of tier 1.
    Game().currMap = Game().maps.Find(11);
    // A zero chance blocks even a fitting level. Otherwise one of three ways suffices: the
    // strongest level plus 5 reaches the hero's (3 + 5 = 8), rebirth at a high enough tier, or
    // progress.
    const GateCase cases[] = {
        {"no chance, level fits", 0, 1, 0, 0, 1, 3, false},
        {"five below the hero", 0.1F, 8, 0, 0, 1, 3, true},
        {"six below the hero", 0.1F, 9, 0, 0, 1, 3, false},
        {"reborn at tier 3", 0.1F, 120, 1, 5, 3, 3, true},
        {"reborn at tier 2 falls to progress", 0.1F, 120, 1, 5, 2, 3, true},
        {"progress at tier 1, L 29", 0.1F, 120, 0, 0, 1, 29, true},
        {"progress at tier 1, L 28", 0.1F, 120, 0, 0, 1, 28, false},
        {"reborn at tier 1, far", 0.1F, 120, 1, 5, 1, 3, false},
    };
    for (const GateCase& c : cases) {
        PlayerDataEntity& hero = Game().player;
        hero.hide = c.hide;
        hero.level = c.level;
        hero.isRest = c.isRest;
        hero.restLevel = c.restLevel;
        Game().enemyLevel = c.tier;
        EXPECT_EQ(HiddenGatePasses(Game(), c.strongest), c.passes) << c.what;
    }
    // The hero keeps the last row's values: level 120 and reborn. At tier 2 that hero passed above
    // through progress alone, so without a current map the gate now fails.
    Game().currMap = nullptr;  // no progress stage: only level and rebirth count
    Game().enemyLevel = 2;
    EXPECT_FALSE(HiddenGatePasses(Game(), 3));
}

TEST_F(StageFill, AFillHasNineEnemiesAndAHiddenOneRescaledFromTheStrongest) {
    // A chance of 1 and a hero at the level of the stage's strongest enemy, 30, let the gate pass.
    Game().player.hide = 1;
    Game().player.level = 30;
    const auto spawns = FillStage(Game(), 10);
    ASSERT_EQ(spawns.size(), 10U);
    for (int i = 0; i < 9; ++i) {
        EXPECT_FALSE(spawns[static_cast<std::size_t>(i)].hidden);
        EXPECT_GE(spawns[static_cast<std::size_t>(i)].id, 28);
        EXPECT_LE(spawns[static_cast<std::size_t>(i)].id, 30);
    }
    const StageSpawn& hidden = spawns.back();
    ASSERT_TRUE(hidden.hidden);
    // The rescaled values are read from the game's template under the hidden enemy's name. The
    // fixture registers hidden kinds with level 1, so 30 and 360 come from the fill.
    const auto shared = Game().EnemyTemplate(hidden.name);
    ASSERT_TRUE(shared);
    EXPECT_EQ(shared->level, 30);
    EXPECT_FLOAT_EQ(shared->hp, 360.0F);  // 300 x 1.2

    Game().player.hide = 0;
    EXPECT_EQ(FillStage(Game(), 10).size(), 9U);
}

TEST_F(StageFill, TheLabelRunsLevelAndNameTogether) {
    EnemyData enemy;
    enemy.level = 12;
    enemy.objName = "雾妖";
    EXPECT_EQ(EnemyLabel(enemy), "Lv. 12雾妖");
}

}  // namespace
}  // namespace dt::testing
