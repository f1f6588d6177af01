/*
 * Checks what using and selling props does to the game record, its bags and the toasts. Chance is
 * scripted by pushing draws into the fixture's `random`, and bonus time is held by a fake, so
 * results can be compared exactly. Gains that must be saved are read again after Restart.
 */
#include <gtest/gtest.h>

#include "items/ItemsFixture.h"
#include "items/PropRules.h"

namespace dt::testing {
namespace {

// Holds the experience bonus in a plain number that never runs down. Other kinds read as 0 and
// adding to them is ignored.
class FakeTimers : public BonusTimers {
public:
    float TimeLeft(BonusKind kind) const override { return kind == BonusKind::Exp ? exp : 0; }
    float exp = 0;

protected:
    void AddTime(BonusKind kind, int seconds) override {
        // The total stops at 10800 seconds: 5400 and 5400 reach it, and a third 5400 changes
        // nothing.
        if (kind == BonusKind::Exp) exp = std::min(exp + static_cast<float>(seconds), 10800.0F);
    }
};

class PropRulesTest : public ItemsFixture {
protected:
    PropRules Rules() { return PropRules(Game()); }
    // Looks the entry up anew on each call. A null result means the bag has no such entry, which
    // is how the tests see the last unit go.
    std::shared_ptr<ItemEntity> Prop(int id) { return GameData::FindItemByBag(Game().propBagEntity, id); }
    // Scripts a chest roll of 0..999 and the pick within its row.
    void RollChest(int roll, double pick = 0) {
        // The half step aims at the middle of a thousandth, so rounding cannot tip the roll into
        // its neighbour: 400 becomes 0.4005. The roll must be pushed before the pick, as they are
        // drawn in that order.
        random.Push((roll + 0.5) / 1000.0);
        random.Push(pick);
    }
};

TEST_F(PropRulesTest, APotionsGainLastsBeyondARestartAndTheLastUnitTakesTheFile) {
    AddProps(22, 1);
    const float ak = Game().player.ak;
    ASSERT_TRUE(Rules().Use(Prop(22)));
    EXPECT_FLOAT_EQ(Game().player.ak, ak + 60);
    EXPECT_EQ(Game().player.def1.Str(), "60");
    EXPECT_FALSE(Prop(22));

    auto& again = Restart();
    // def1 keeps the potion's gain as text, and after loading ak must contain that gain once, not
    // twice.
    EXPECT_EQ(again.player.def1.Str(), "60");
    EXPECT_FLOAT_EQ(again.player.ak, ak + 60);
    EXPECT_FALSE(GameData::FindItemByBag(again.propBagEntity, 22));
    EXPECT_FALSE(Rules().Use(nullptr));
    EXPECT_EQ(LastToast(), "未选中物品");
}

TEST_F(PropRulesTest, AnExperiencePillRaisesTheRateOnlyWhenNoBonusRuns) {
    FakeTimers timers;
    Game().timers = &timers;
    AddProps(4, 3);
    const float rate = Game().tmpExp;
    ASSERT_TRUE(Rules().Use(Prop(4)));
    EXPECT_FLOAT_EQ(Game().tmpExp, rate + 0.5F);
    EXPECT_FLOAT_EQ(timers.exp, 5400);
    // With a bonus running, further pills add time only; the rate stays 0.5 above its start
    // instead of climbing to 1.5.
    ASSERT_TRUE(Rules().Use(Prop(4)));
    ASSERT_TRUE(Rules().Use(Prop(4)));
    EXPECT_FLOAT_EQ(Game().tmpExp, rate + 0.5F);
    EXPECT_FLOAT_EQ(timers.exp, 10800);
}

TEST_F(PropRulesTest, ChestThresholdsIncludeTheirOwnRoll) {
    const ChestTable box0 = PropRules::ChestTableOf("box0");
    ASSERT_EQ(box0.Size(), 6U);
    EXPECT_EQ(box0.Find(650)->size(), 9U);
    EXPECT_EQ(PropRules::ChestTableOf("box1").Find(970)->size(), 3U);

    AddProps(28, 2);
    AddProps(1, 20);
    // 400 is the last roll of the stone row and 401 belongs to the next. The toast's 25 is the new
    // total, 20 held plus 5 won, and the second chest leaves it at 25.
    RollChest(400);
    ASSERT_TRUE(Rules().Use(Prop(28)));
    EXPECT_EQ(LastToast(), "获得物品:强化石 , 数量:25");
    RollChest(401);
    ASSERT_TRUE(Rules().Use(Prop(28)));
    EXPECT_EQ(Held(1), 25);
    EXPECT_FALSE(Prop(28));
    EXPECT_EQ(Restart().propBagEntity.bagDic->Size(), Game().propBagEntity.bagDic->Size());
    EXPECT_EQ(Held(1), 25);
}

TEST_F(PropRulesTest, AChestPrizeMeetingAFullBagIsLostAndTheChestStillGoes) {
    auto chest = Game().GetItemByID(29);
    ASSERT_EQ(chest->itemUseAttr.Str(), "box1");
    AddProps(29, 1);
    FillEquipBag();
    RollChest(982);  // the first wing
    ASSERT_TRUE(Rules().Use(Prop(29)));
    EXPECT_EQ(LastToast(), "背包已满 , 装备获取失败!");
    EXPECT_FALSE(Prop(29));
    EXPECT_EQ(BagSize(), static_cast<std::size_t>(Content::BAG_EQUIP_COUNT));
}

// An entry left at nothing (as a hand-edited count of 0 would leave it) gives no effect of any
// kind, and selling it pays nothing.
TEST_F(PropRulesTest, APropHeldZeroTimesDoesNothing) {
    FakeTimers timers;
    Game().timers = &timers;
    // A potion, an experience pill and a chest, so three different kinds of effect are tried.
    for (const int id : {22, 4, 28}) {
        AddProps(id, 1);
        Prop(id)->itemCount = 0;
        const float ak = Game().player.ak;
        const float rate = Game().tmpExp;
        const std::string def1 = Game().player.def1.Str();
        const std::int64_t silver = Game().player.silver;
        const std::size_t kinds = Game().propBagEntity.bagDic->Size();
        // Draws are supplied although none should be taken: a chest opened by mistake would then
        // give a prize that the checks below notice.
        RollChest(0);
        EXPECT_FALSE(Rules().Use(Prop(id))) << id;
        EXPECT_EQ(LastToast(), "物品数量不足") << id;
        EXPECT_FALSE(Rules().Sell(Prop(id))) << id;
        EXPECT_FLOAT_EQ(Game().player.ak, ak) << id;
        EXPECT_EQ(Game().player.def1.Str(), def1) << id;
        EXPECT_FLOAT_EQ(Game().tmpExp, rate) << id;
        EXPECT_FLOAT_EQ(timers.exp, 0) << id;
        EXPECT_EQ(Game().player.silver, silver) << id;
        EXPECT_EQ(Game().propBagEntity.bagDic->Size(), kinds) << id;
        // Drops the unused draws so they do not pile up for the next id.
        random.Clear();
    }
}

TEST_F(PropRulesTest, SellingCreditsOneUnitAPressAndSavesTheSilver) {
    AddProps(2, 2);
    const std::int64_t silver = Game().player.silver;
    // One press sells one of the two pills, so 500 silver is credited and not 1000.
    ASSERT_TRUE(Rules().Sell(Prop(2)));
    EXPECT_EQ(LastToast(), "售卖 小经验丹 所得:500银币");
    EXPECT_EQ(Held(2), 1);
    auto& again = Restart();
    EXPECT_EQ(again.player.silver, silver + 500);
    EXPECT_EQ(Held(2), 1);
}

}  // namespace
}  // namespace dt::testing
