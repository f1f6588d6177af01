// Experience shared with companions, level-ups and the skills that levels unlock and upgrade.

#include <gtest/gtest.h>

#include "GameFixture.h"

namespace dt {
namespace {

// Adds two helpers: Hero() puts the hero just where a level-up is wanted or kept away, and Carry()
// equips a companion. The tests then drive everything through AddPlayerExp.
class ExperienceTest : public testing::GameFixture {
protected:
    // The default nextExp is so large that no test reaches it by accident. Passing 1 instead makes
    // a single point of experience raise the level.
    GameData& Hero(int level, std::int64_t nextExp = 1000000000000) {
        GameData& game = Game();
        game.player.level = level;
        game.player.currexp = 0;
        game.player.nextExp = nextExp;
        game.player.vipLevel = 0;
        return game;
    }
    // A slot holds the item code as text, not the companion itself, so the companion must also lie
    // in the bag for the game to find it by that code. The returned pointer shares the bag's
    // object, which lets tests watch it change.
    std::shared_ptr<ItemEntity> Carry(MaskedText PlayerDataEntity::*slot, int level = 1) {
        auto companion = Game().itemManager.AddItemByID(810, 1);
        companion->itemLevel = level;
        Game().itemManager.AddItemToBag(companion);
        Game().player.*slot = NullableText(std::to_string(companion->itemCode.Get()));
        return companion;
    }
};

TEST_F(ExperienceTest, TheServersBonusIsANumberThatFightsCanTakeOrNothing) {
    GameData& game = Game();
    // A save written before the notice's bonus was checked may hold one that no fight can take.
    for (const auto& [text, bonus] : {std::pair{"0.5", 0.5F},
                                      {"-1", -1.0F},
                                      {"", 0.0F},
                                      {"半", 0.0F},
                                      {"nan", 0.0F},
                                      {"inf", 0.0F},
                                      {"1e300", 0.0F},
                                      {"-1.5", 0.0F}}) {
        game.player.def4 = text;
        EXPECT_FLOAT_EQ(game.ServerExpBonus(), bonus) << text;
    }
    game.player.def4 = std::nullopt;
    EXPECT_FLOAT_EQ(game.ServerExpBonus(), 0);
}

TEST_F(ExperienceTest, CompanionsTakeAShareCappedByVip) {
    GameData& game = Hero(5);
    auto a = Carry(&PlayerDataEntity::a1);
    auto b = Carry(&PlayerDataEntity::a2);
    auto c = Carry(&PlayerDataEntity::a3, 100);
    // On a companion itemSale holds the experience gathered and itemResolve the amount its next
    // level takes. A billion keeps both from levelling, which would reset itemSale.
    a->itemResolve = 1000000000;
    b->itemResolve = 1000000000;
    game.AddPlayerExp(game.player, 1000);
    EXPECT_EQ(a->itemSale, 200);
    EXPECT_EQ(b->itemSale, 200);
    EXPECT_EQ(c->itemSale, 0);  // level 100 takes nothing
    // Two shares of 200, a fifth of 1000 each, are taken out of the hero's own gain.
    EXPECT_EQ(game.player.currexp, 600);

    game.player.vipLevel = 2;
    // A fifth would be 2000000, but VIP 2 limits each companion to 200000. The hero loses only
    // what the companions really took, 400000 in all.
    game.AddPlayerExp(game.player, 10000000);
    EXPECT_EQ(a->itemSale, 200 + 200000);
    EXPECT_EQ(game.player.currexp, 600 + 10000000 - 400000);
    // Shares are rounded down: a fifth of 7 is 1.4, so each companion takes 1 and the hero keeps
    // 5.
    game.AddPlayerExp(game.player, 7);
    EXPECT_EQ(game.player.currexp, 600 + 10000000 - 400000 + 5);
}

TEST_F(ExperienceTest, ACompanionGainsOneLevelAndItsRankAtTwenty) {
    GameData& game = Hero(5);
    auto a = Carry(&PlayerDataEntity::a1, 19);
    a->itemUseAttr = "ak";
    a->itemResolve = 10;
    // The companion's share is far above the 10 it needs, yet it rises one level and the surplus
    // is dropped. The next need follows the new level: 20 cubed times 30 is 240000.
    game.AddPlayerExp(game.player, 5000);
    EXPECT_EQ(a->itemLevel, 20);
    EXPECT_EQ(a->itemSale, 0);
    EXPECT_EQ(a->itemResolve, 20LL * 20 * 20 * 30);
    EXPECT_FLOAT_EQ(a->itemUseAttrPer, 0.09F);
    EXPECT_TRUE(Toasted(a->itemName.Str() + " 等级提升至:20级!"));
    // Its file holds the new level.
    EXPECT_EQ(Restart().attackBagEntity.bagDic->Find(a->itemCode)->get()->itemLevel, 20);
}

TEST_F(ExperienceTest, OneLevelAtMostAndTheRestIsDropped) {
    GameData& game = Hero(5, 100);
    const float hp = game.player.hp;
    // 500 would cover the need of 100 several times, but one call gives one level and the
    // remaining 400 are lost. The new need is 6 cubed times 20, which is 4320.
    game.AddPlayerExp(game.player, 500);
    EXPECT_EQ(game.player.level, 6);
    EXPECT_EQ(game.player.currexp, 0);
    EXPECT_EQ(game.player.nextExp, 6 * 6 * 6 * 20);
    EXPECT_FLOAT_EQ(game.player.hp, hp + game.player.addLevelHP);
    EXPECT_EQ(toasts.back(), "等级提升至:6级!");
    EXPECT_EQ(game.fu->ReadPlayerData().level, 6);  // kept without the caller's save

    // The need is inclusive: 29 of 30 is not enough, and exactly 30 raises the level.
    game.player.nextExp = 30;
    game.AddPlayerExp(game.player, 29);
    EXPECT_EQ(game.player.level, 6);
    game.AddPlayerExp(game.player, 1);
    EXPECT_EQ(game.player.level, 7);
}

TEST_F(ExperienceTest, HintsAtTenAndTwentyAndTheYoungBonusEndsAtEighty) {
    GameData& game = Hero(9, 1);
    int hints = 0;
    game.helpPanel.Connect([&] { ++hints; });
    game.AddPlayerExp(game.player, 1);
    EXPECT_EQ(hints, 1);
    game.player.level = 79;
    game.player.nextExp = 1;
    // Read before the step from 79 to 80, which lowers tmpExp by exactly 1. That step shows no
    // hint, so the count stays at 1.
    const float rate = game.tmpExp;
    game.AddPlayerExp(game.player, 1);
    EXPECT_FLOAT_EQ(game.tmpExp, rate - 1);
    EXPECT_EQ(hints, 1);
}

TEST_F(ExperienceTest, ARebornHeroRaisesItsRebirthLevel) {
    GameData& game = Hero(100, 1);
    // With isRest set, level stays at 100 and restLevel rises in its place. The need then grows
    // with the fourth power: 4 x 4 x 4 x 4 x 2 is 512.
    game.player.isRest = 1;
    game.player.restLevel = 3;
    game.AddPlayerExp(game.player, 1);
    EXPECT_EQ(game.player.level, 100);
    EXPECT_EQ(game.player.restLevel, 4);
    EXPECT_EQ(game.player.nextExp, 4LL * 4 * 4 * 4 * 2);
    EXPECT_EQ(toasts.back(), "等级提升至:100(4)级!");
}

// Every unlock is kept and announced; the skill joins those in use only while fewer than three are.
TEST_F(ExperienceTest, UnlocksAreKeptAndJoinTheSkillsInUseWhileFewerThanThreeAre) {
    const struct {
        int level;
        const char* key;
        const char* name;
    } unlocks[] = {{10, "2", "破盾"}, {17, "3", "挫骨"}, {24, "4", "践踏"}, {31, "5", "嗜血"}};
    for (const auto& unlock : unlocks)
        for (const std::size_t inUse : {2U, 3U}) {
            // Starting one level below the unlock with a need of 1 makes the next point trigger
            // it. The game itself is kept between rounds, so the list of skills in use is cut or
            // filled to the wanted size first.
            GameData& game = Hero(unlock.level - 1, 1);
            game.player.skills->resize(inUse);
            game.AddPlayerExp(game.player, 1);
            EXPECT_EQ(toasts.back(), std::string("获得新的技能:") + unlock.name);
            // Both cases end at three: two in use gain the new skill at the back, three stay as
            // they are.
            ASSERT_EQ(game.player.skills->size(), 3U) << unlock.level << " with " << inUse << " in use";
            if (inUse == 2) {
                EXPECT_EQ(game.player.skills->back().skillName.Str(), unlock.name);
            }
            // Read from the file, so the unlock has to be written even when the skill finds no
            // place among those in use.
            EXPECT_TRUE(game.fu->ReadSYSSkillByNO(unlock.key).isActi) << unlock.level;
        }
    EXPECT_TRUE(Restart().skillSYSDic.Find("4")->isActi);
}

TEST_F(ExperienceTest, UpgradesChangeTheRecordItsFilesAndTheActiveEntry) {
    GameData& game = Hero(21, 1);
    ASSERT_EQ(game.player.skills->front().skillID, 1);
    // Reaching 22 upgrades skill 1. Its values live in the skill record and in the hero's active
    // entry, and both must change and be saved, or they would disagree after a restart.
    game.AddPlayerExp(game.player, 1);
    const SkillEntity& active = game.player.skills->front();
    EXPECT_EQ(active.skillLevel, 2);
    EXPECT_EQ(active.skillMinPlayerLevel, 22);
    EXPECT_EQ(active.skillactions->front().descName.Str(), "190%伤害打击");
    EXPECT_FLOAT_EQ(active.skillactions->front().damageCoe, 1.9F);
    // Restart destroys the game that active points into, so it is not read again from here on.
    GameData& again = Restart();
    EXPECT_EQ(again.skillSYSDic.Find("1")->skillLevel, 2);
    EXPECT_EQ(again.player.skills->front().skillLevel, 2);
    EXPECT_FLOAT_EQ(again.skillSYSDic.Find("1")->skillactions->front().damageCoe, 1.9F);
}

TEST_F(ExperienceTest, SecondEffectsOfUpgrades) {
    GameData& game = Hero(28, 1);
    game.AddPlayerExp(game.player, 1);
    // Index 1 is the skill's second effect, here reached at level 29. The number in its text and
    // finxedPerc have to agree: 25% and 0.25.
    const auto& cut = game.skillSYSDic.Find("2")->skillactions->at(1);
    EXPECT_EQ(cut.descName.Str(), "降低敌方25%防御");
    EXPECT_FLOAT_EQ(cut.finxedPerc, 0.25F);
    EXPECT_EQ(cut.round, 3);
    // Jumping from 29 to 49 skips the level that unlocks skill 5. The step to 50 upgrades its
    // record nevertheless.
    game.player.level = 49;
    game.player.nextExp = 1;
    game.AddPlayerExp(game.player, 1);
    EXPECT_FLOAT_EQ(game.skillSYSDic.Find("5")->skillactions->at(1).addHPPerc, 0.2F);
}

}  // namespace
}  // namespace dt
