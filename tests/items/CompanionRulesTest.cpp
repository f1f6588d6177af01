/*
 * Runs the companion rules against a started game and reads the results from the returned bool,
 * the last toast and the fields of player and items. AddCompanion puts companions into the
 * companion bag. Carrying writes their item codes into the player's a1, a2 and a3, and a companion
 * held there can be neither released nor used up as material. Where saving matters, a Restart()
 * follows and the same facts are looked up by item code in the game it returns.
 */
#include <gtest/gtest.h>

#include "items/CompanionRules.h"
#include "items/ItemsFixture.h"
#include "records/FileUtils.h"

namespace dt::testing {
namespace {

class CompanionRulesTest : public ItemsFixture {
protected:
    // Built anew on each call, so the rules act on the game that Game() returns at that moment,
    // also after a Restart().
    CompanionRules Rules() { return CompanionRules(Game()); }
    bool InCompanionBag(const ItemEntity& companion) {
        return Game().attackBagEntity.bagDic->Contains(companion.itemCode);
    }
};

TEST_F(CompanionRulesTest, CarryingFillsTheFirstEmptySlotOncePerEffect) {
    auto wolf = AddCompanion(810);
    // Same catalogue id but its own item code: it is refused for its kind, with another toast than
    // the wolf that is itself carried.
    auto wolfTwin = AddCompanion(810);
    auto turtle = AddCompanion(811);
    auto tree = AddCompanion(812);
    auto falcon = AddCompanion(821);
    ASSERT_TRUE(Rules().Carry(wolf));
    EXPECT_EQ(Game().player.a1.Str(), std::to_string(wolf->itemCode.Get()));
    EXPECT_FALSE(Rules().Carry(wolf));
    EXPECT_EQ(LastToast(), "助战已携带中!");
    EXPECT_FALSE(Rules().Carry(wolfTwin));
    EXPECT_EQ(LastToast(), "相同助战只能携带一只!");
    ASSERT_TRUE(Rules().Carry(turtle));
    ASSERT_TRUE(Rules().Carry(tree));
    // a1 to a3 now hold wolf, turtle and tree, so a companion of a fresh id is refused for lack of
    // a slot.
    EXPECT_FALSE(Rules().Carry(falcon));
    EXPECT_EQ(LastToast(), "助战已满!");

    // Taking off the middle one leaves a hole at a2 and does not move the tree up from a3; the
    // falcon then fills that hole.
    ASSERT_TRUE(Rules().TakeOff(turtle));
    EXPECT_EQ(LastToast(), "助战 玄龟 已卸下!");
    EXPECT_TRUE(Game().player.a2.IsNull());
    EXPECT_FALSE(Rules().TakeOff(turtle));
    EXPECT_EQ(LastToast(), "助战未携带!");
    ASSERT_TRUE(Rules().Carry(falcon));
    EXPECT_EQ(Restart().player.a2.Str(), std::to_string(falcon->itemCode.Get()));
    EXPECT_EQ(Game().player.a3.Str(), std::to_string(tree->itemCode.Get()));
}

TEST_F(CompanionRulesTest, TextsShowLevelExperienceEffectAndCarrying) {
    auto wolf = AddCompanion(810);
    EXPECT_EQ(wolf->itemLevel, 1);
    EXPECT_EQ(wolf->itemResolve, 100);
    EXPECT_EQ(CompanionEffectText(*wolf), "<color=yellow>攻击3%</color>");
    const std::string text = CompanionDescription(*wolf, false);
    // rfind with position 0 can match at the start alone, so this checks a prefix and leaves open
    // what follows.
    EXPECT_EQ(
        text.rfind("等级: 1\r\n经验: 0.00% \r\n效果: <color=yellow>攻击3%</color>\r\n携带状态: 未助战", 0),
        0U);
    wolf->itemSale = 37;
    EXPECT_NE(CompanionDescription(*wolf, true).find("经验: 37.00% \r\n"), std::string::npos);
    // The wolf is not carried in this test: the flag decides this text, not the player's slots.
    EXPECT_NE(CompanionDescription(*wolf, true).find("助战状态: 已助战"), std::string::npos);
    EXPECT_EQ(CompanionLabel(*wolf, true), "战 1 +0");

    ItemEntity rage;
    rage.itemUseAttr = "hpn";
    rage.itemUseAttrVal = 20;
    // The fixed value and the bonus are added, 20 + 0.1, which gives the 20.1 in the text.
    rage.itemEquipHPN = 0.1F;
    EXPECT_EQ(CompanionEffectText(rage), "<color=red>初始怒气20.1</color>");
    rage.itemUseAttr = "unknown";
    EXPECT_EQ(CompanionEffectText(rage), "");
}

TEST_F(CompanionRulesTest, ReleasingChecksAgainAndDeletesTheFile) {
    auto wolf = AddCompanion(810);
    ASSERT_TRUE(Rules().Carry(wolf));
    EXPECT_FALSE(Rules().CanRelease(wolf));
    EXPECT_EQ(LastToast(), "该助战携带中 , 无法离去!");
    // Release refuses a carried companion by itself, without relying on an earlier CanRelease, and
    // leaves it in the bag.
    EXPECT_FALSE(Rules().Release(wolf));
    EXPECT_TRUE(InCompanionBag(*wolf));
    ASSERT_TRUE(Rules().TakeOff(wolf));
    const float drops = Game().player.name24;
    ASSERT_TRUE(Rules().Release(wolf));
    EXPECT_FLOAT_EQ(Game().player.name24, drops + 0.01F);
    EXPECT_FALSE(Rules().Release(wolf));  // a second confirmation finds it gone
    EXPECT_EQ(LastToast(), "未选中助战");
    EXPECT_FALSE(Restart().attackBagEntity.bagDic->Contains(wolf->itemCode));
}

TEST_F(CompanionRulesTest, MaterialsComeFromTheTargetsBandOnly) {
    auto target = AddCompanion(810);
    auto twin = AddCompanion(810);
    auto sameBand = AddCompanion(812);
    auto otherBand = AddCompanion(821);
    // The target is left out of its own list while its twin of the same id qualifies; 821 lies in
    // another band than 810 and 812.
    const auto materials = Rules().Materials(*target);
    ASSERT_EQ(materials.size(), 2U);
    EXPECT_EQ(materials[0], twin);
    EXPECT_EQ(materials[1], sameBand);
    EXPECT_EQ(CompanionBand(835), 3);
    EXPECT_EQ(CompanionBand(840), 0);
    (void)otherBand;
}

TEST_F(CompanionRulesTest, RankingUpChargesConsumesTheMaterialAndStopsAtTheCap) {
    auto target = AddCompanion(810);
    auto material = AddCompanion(811);
    auto other = AddCompanion(821);
    auto& player = Game().player;
    // One silver short of the price of 10000000, which the successful step below takes down to 0.
    player.silver = 9999999;
    EXPECT_FALSE(Rules().RankUp(target, material));
    EXPECT_EQ(LastToast(), "银币不足!");
    player.silver = 10000000;
    EXPECT_FALSE(Rules().RankUp(target, nullptr));
    EXPECT_EQ(LastToast(), "未选中助战");
    // With enough silver the partner decides: a companion cannot be its own material, nor can one
    // from another band be used.
    EXPECT_FALSE(Rules().RankUp(target, target));
    EXPECT_FALSE(Rules().RankUp(target, other));
    ASSERT_TRUE(Rules().Carry(material));
    EXPECT_FALSE(Rules().RankUp(target, material));
    EXPECT_EQ(LastToast(), "该助战携带中 , 无法消耗!");
    ASSERT_TRUE(Rules().TakeOff(material));

    ASSERT_TRUE(Rules().RankUp(target, material));
    EXPECT_EQ(player.silver, 0);
    EXPECT_EQ(target->itemPowerLevel, 1);
    EXPECT_FLOAT_EQ(target->itemEquipHPN, 0.001F);
    EXPECT_FALSE(Rules().RankUp(target, material));  // consumed: no longer in the bag

    auto& again = Restart();
    const auto reread = GameData::FindItemByBag(again.attackBagEntity, target->itemCode);
    EXPECT_EQ(reread->itemPowerLevel, 1);
    EXPECT_FALSE(again.attackBagEntity.bagDic->Contains(material->itemCode));

    // The first step gave 0.001, and 99 more bring itemEquipHPN to about 0.1. That value marks the
    // cap, since itemPowerLevel is still 1 here, and the refusal leaves the silver alone.
    for (int i = 1; i < 100; ++i)
        reread->itemEquipHPN += 0.001F;
    auto fodder = AddCompanion(812);
    again.player.silver = 10000000;
    EXPECT_FALSE(CompanionRules(again).RankUp(reread, fodder));
    EXPECT_EQ(LastToast(), "该助战已升到满级");
    EXPECT_EQ(again.player.silver, 10000000);
}

}  // namespace
}  // namespace dt::testing
