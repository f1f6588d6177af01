// Video rewards, VIP experience, the ladder's daily gold and server item lists.

#include <gtest/gtest.h>

#include "GameFixture.h"

namespace dt {
namespace {

// Stands in for the real bonus timers with one plain number of seconds for each kind, indexed by
// the value of BonusKind. Time is only added and never runs down, so a timer that was started
// stays busy until the test ends.
class Timers : public BonusTimers {
public:
    float TimeLeft(BonusKind kind) const override { return left[static_cast<int>(kind)]; }
    float left[5] = {};

protected:
    void AddTime(BonusKind kind, int seconds) override {
        left[static_cast<int>(kind)] += static_cast<float>(seconds);
    }
};

// Drives rewards through a real game whose clock, random draws and timers are under the test's
// control. Rewarded() selects the reward by clickType, LuckyRoll() queues the draw for the
// critical hit, and AddReward() then pays out. Results are read from memory, from the toasts and
// from the saved files.
class RewardsTest : public testing::GameFixture {
protected:
    // Points the game at the fixture's timers, which keep their time between calls, and sets the
    // daily limit of 20 that the toasts show after the slash.
    GameData& Rewarded(RewardKind kind) {
        GameData& game = Game();
        game.timers = &timers;
        game.clickType = static_cast<int>(kind);
        game.cmEntity.clickCount = 20;
        return game;
    }
    // The draw is queued, so this has to be called before AddReward(): 0.0 gives a critical hit
    // and 0.99 does not.
    void LuckyRoll(bool lucky) { random.Push(lucky ? 0.0 : 0.99); }
    Timers timers;
};

// Walks through counts 1, 2, 9 and 11. Counts 1 and 9 are odd and give a chest (item 29), 2 is
// even, and 11 is odd but past ten.
TEST_F(RewardsTest, GoldVideosGiveAChestOnOddCountsUpToTen) {
    GameData& game = Rewarded(RewardKind::Gold);
    const std::int64_t gold = game.player.glod, name7 = game.player.name7;
    LuckyRoll(false);
    game.AddReward();
    EXPECT_EQ(game.player.glod, gold + 6);
    EXPECT_EQ(game.player.name7, name7 + 6);
    EXPECT_EQ(game.propBagEntity.bagDic->Find(29)->get()->itemCount, 1);
    EXPECT_TRUE(Toasted("获得金币+6 , 金宝箱+1 今日广告次数:1/20"));

    LuckyRoll(false);
    game.AddReward();
    EXPECT_TRUE(Toasted("获得金币+6 , 今日广告次数:2/20"));
    // Makes the next reward the ninth of the day without playing the ones between.
    game.cmEntity.clickDoneCount = 8;
    const std::int64_t resolve = game.player.resolve;
    LuckyRoll(true);
    game.AddReward();
    EXPECT_EQ(game.player.resolve, resolve + 1);
    // The second chest does arrive with the critical hit, although the toast below names only gold
    // and the red soul.
    EXPECT_EQ(game.propBagEntity.bagDic->Find(29)->get()->itemCount, 2);
    EXPECT_TRUE(Toasted("暴击:获得金币+6 , 红魂+1 , 今日广告次数:9/20"));
    game.cmEntity.clickDoneCount = 10;
    LuckyRoll(false);
    game.AddReward();
    EXPECT_EQ(game.propBagEntity.bagDic->Find(29)->get()->itemCount, 2);
    EXPECT_TRUE(Toasted("获得金币+6 , 今日广告次数:11/20"));
    // Saved by the reward itself.
    EXPECT_EQ(Restart().player.glod, gold + 24);
    // The counter was set to 10 and raised by one reward, and it too is read back after the
    // restart.
    EXPECT_EQ(Game().cmEntity.clickDoneCount, 11);
}

// The first reward adds 0.5 to the rate and 5400 seconds to the timer. The second finds the timer
// running, so the rate stays while the time grows to 10800; adding the rate again would stack the
// bonus.
TEST_F(RewardsTest, ABonusIsAddedOnlyWhileItsTimerIsIdleButTheTimeAlwaysGrows) {
    GameData& game = Rewarded(RewardKind::ExpBonus);
    const float rate = game.tmpExp;
    LuckyRoll(false);
    game.AddReward();
    EXPECT_FLOAT_EQ(game.tmpExp, rate + 0.5F);
    LuckyRoll(false);
    game.AddReward();
    EXPECT_FLOAT_EQ(game.tmpExp, rate + 0.5F);
    EXPECT_FLOAT_EQ(timers.left[0], 10800);
    EXPECT_EQ(game.cmEntity.buff1Done, 2);
    EXPECT_EQ(toasts.back(), "获得经验加成 50% 持续 90分钟 奖励!");

    game.clickType = static_cast<int>(RewardKind::AttackBonus);
    // A tenth of the attack stat is expected as the bonus: 1000 gives 100.
    game.player.ak = 1000;
    game.AddReward();
    EXPECT_FLOAT_EQ(game.tmpak, 100);
}

// The timers are shared by all rounds, so they fill up one by one: after round 2, timers 0 to 2
// hold 5400 and timers 3 and 4 are still 0.
TEST_F(RewardsTest, EachBonusRewardTimesItsOwnBonus) {
    const RewardKind kinds[] = {RewardKind::ExpBonus, RewardKind::AttackBonus, RewardKind::DefenceBonus,
                                RewardKind::HpBonus, RewardKind::SilverBonus};
    for (int i = 0; i < 5; ++i) {
        GameData& game = Rewarded(kinds[i]);
        LuckyRoll(false);
        game.AddReward();
        for (int timer = 0; timer < 5; ++timer)
            EXPECT_FLOAT_EQ(timers.left[timer], timer <= i ? 5400 : 0) << i << " " << timer;
    }
}

// With clickType 0 the reward must still raise name9, stamp inClick and write the player record.
TEST_F(RewardsTest, EveryRewardCountsTheVideoAndStampsTheTime) {
    GameData& game = Rewarded(RewardKind::Gold);
    game.clickType = 0;
    const std::int64_t videos = game.player.name9;
    game.AddReward();
    EXPECT_EQ(game.player.name9, videos + 1);
    EXPECT_EQ(game.inClick, clock.StampMs());
    EXPECT_EQ(game.fu->ReadPlayerData().name9, videos + 1);
}

// Remaining time is rounded up to whole seconds: 59,999 ms after a reward, 1 ms is left and the
// answer is 1. At -1 the remainder would be 60,001 ms, yet the answer stays at 60.
TEST_F(RewardsTest, TheNextVideoWaitsAMinuteAndNotAClockSetBack) {
    GameData& game = Rewarded(RewardKind::Gold);
    // Milliseconds since the last reward, and the seconds still to wait; a reward further ahead
    // than the minute is one that the clock was set back from.
    const struct {
        std::int64_t since, wait;
    } rows[] = {{0, 60},  {59'000, 1},   {59'999, 1},  {60'000, 0},
                {-1, 60}, {-60'000, 60}, {-60'001, 0}, {-3'600'000, 0}};
    for (const auto& [since, wait] : rows) {
        game.inClick = clock.StampMs() - since;
        EXPECT_EQ(game.VideoWaitSeconds(), wait) << since;
    }
}

TEST_F(RewardsTest, DoubleDropCopiesTheLastFightsDrops) {
    GameData& game = Rewarded(RewardKind::DoubleDrop);
    auto potions = Item(22);
    potions->itemCount = 3;
    game.itemManager.AddItemToBag(potions);
    auto piece = game.GetItemByID(105, 3);
    // The fight's drops are recorded as copies. Had the bag's own objects been passed, a growing
    // stack would change the recorded count as well.
    game.SetCurrEnemyDrop(std::make_shared<ItemEntity>(*piece));
    game.SetCurrEnemyDrop(std::make_shared<ItemEntity>(*potions));
    const std::size_t pieces = game.equipBagEntity.bagDic->Size();
    LuckyRoll(false);
    game.AddReward();
    EXPECT_EQ(game.equipBagEntity.bagDic->Size(), pieces + 1);
    // Relies on the new piece being the last entry when the bag is iterated.
    const auto& copy = std::prev(game.equipBagEntity.bagDic->end())->second;
    EXPECT_EQ(copy->itemID, 105);
    EXPECT_EQ(copy->itemLevel, 3);
    // The equipment bag is keyed by itemCode, so the doubled piece needs a code of its own to
    // stand beside the first.
    EXPECT_NE(copy->itemCode, piece->itemCode);
    EXPECT_EQ(game.propBagEntity.bagDic->Find(22)->get()->itemCount, 6);
    EXPECT_TRUE(Toasted("今日双倍广告次数:1/" + std::to_string(game.cmEntity.clickDoubleCount.Get())));
}

// Each call adds one point: 298 becomes 299 and asks for nothing, then 300 sends AutoCacl.
TEST_F(RewardsTest, VipExperienceAsksForASettlementAtTheThresholdAndIsSaved) {
    GameData& game = Game();
    game.player.vipexp = 298;
    game.AddPlayVExp();
    // Requests from start-up may already be recorded, so only the last one is looked at.
    EXPECT_TRUE(server.requests.empty() || server.requests.back().first != "AutoCacl");
    // Cleared so that the count below covers the second call alone.
    server.requests.clear();
    game.AddPlayVExp();
    ASSERT_EQ(server.requests.size(), 1U);
    EXPECT_EQ(RequestBodyJson(server.requests[0].second),
              R"({"userID":")" + std::to_string(game.player.id.Get()) +
                  R"(","userName":"阿青","buyCount":"3","buyType":"0","sysTem":"auto"})");
    EXPECT_EQ(game.fu->ReadPlayerData().vipexp, 300);
    EXPECT_TRUE(Toasted("获得 VIP 经验"));
}

// getSkyGlod works as the day's paid flag. The first call pays 500 and sets it to 1; the second
// sees it and only shows the toast.
TEST_F(RewardsTest, LadderGoldIsPaidOnceADay) {
    GameData& game = Game();
    game.cmEntity.getSkyGlod = 0;
    const std::int64_t gold = game.player.glod;
    game.SkyGlodByDay(3, 500);
    game.SkyGlodByDay(3, 500);
    EXPECT_EQ(game.player.glod, gold + 500);
    EXPECT_EQ(toasts, (std::vector<std::string>{"今日天梯排名:第3,获得奖励: 500 金币",
                                                "今日天梯排名:第3,已领取过奖励!"}));
    EXPECT_EQ(game.fu->ReadCountManager().getSkyGlod, 1);
}

// Adds nothing to the fixture; it groups the tests of server item lists under their own suite
// name.
class ServerListTest : public RewardsTest {};

// Ids 0, -1 and -2 stand for gold, points and experience, and an id may come as text or as a
// number. The experience is credited without being named in the toast.
TEST_F(ServerListTest, GoldPointsAndExperienceAreGrantedAndSaved) {
    GameData& game = Game();
    // Raised far above the granted 5000, so that no level-up uses up the experience being checked.
    game.player.nextExp = 1000000000;
    const std::int64_t gold = game.player.glod, points = game.player.taskMark, exp = game.player.currexp;
    game.GetPostItemList(
        R"([{"itemID":"0","itemCount":100},{"itemID":-1,"itemCount":7},{"itemID":"-2","itemCount":5000}])");
    EXPECT_EQ(toasts.back(), "获得金币 100   积分 7   ");
    const PlayerDataEntity saved = game.fu->ReadPlayerData();
    EXPECT_EQ(saved.glod, gold + 100);
    EXPECT_EQ(saved.taskMark, points + 7);
    EXPECT_EQ(saved.currexp, exp + 5000);
}

// The full bag refuses the piece, but the list goes on: item 22 behind it is still granted. The
// refused piece is left out of the summary, and a companion count of 3 adds a single bag entry.
TEST_F(ServerListTest, ItemsNameWhatWasReceived) {
    GameData& game = Game();
    FillEquipBag(158);
    const std::size_t companions = game.attackBagEntity.bagDic->Size();
    game.GetPostItemList(R"([{"itemID":"810","itemCount":3},{"itemID":"105","itemCount":1,"itemLevel":4},)"
                         R"({"itemID":"22","itemCount":2}])");
    const std::string name810 = Item(810)->itemName.Str(), name22 = Item(22)->itemName.Str();
    EXPECT_EQ(toasts.back(), "获得物品: " + name810 + " , 数量: 1   物品: " + name22 + " , 数量: 2   ");
    EXPECT_TRUE(Toasted("背包已满 , 装备获取失败!"));
    EXPECT_EQ(game.attackBagEntity.bagDic->Size(), companions + 1);
}

// Each bad entry stands between 5 and 50 gold. Only the 5 may arrive, which shows that earlier
// entries are kept and later ones are not reached.
TEST_F(ServerListTest, AnEntryThatCannotBeAppliedStopsTheList) {
    for (const char* bad : {R"({"itemID":"5000","itemCount":1})", R"({"itemID":"22","itemCount":0})",
                            R"({"itemID":true,"itemCount":1})", R"({"itemID":"105","itemCount":1})",
                            R"({"itemID":"22","itemCount":"3"})", R"("22")",
                            // A piece's quality runs from 1 to 4.
                            R"({"itemID":"105","itemCount":1,"itemLevel":5})",
                            R"({"itemID":"105","itemCount":1,"itemLevel":0})"}) {
        // Gold is read after the restart in every round, because earlier rounds may already have
        // added to the saved amount.
        GameData& game = Restart();
        const std::int64_t gold = game.player.glod;
        testing::LogCapture log;
        game.GetPostItemList(std::string(R"([{"itemID":"0","itemCount":5},)") + bad +
                             R"(,{"itemID":"0","itemCount":50}])");
        EXPECT_EQ(game.player.glod, gold + 5) << bad;
        EXPECT_EQ(toasts.back(), "获得金币 5   ") << bad;
        EXPECT_FALSE(log.lines.empty()) << bad;
    }
}

}  // namespace
}  // namespace dt
