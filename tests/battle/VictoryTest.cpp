#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "base/AtomicFile.h"
#include "battle/Victory.h"
#include "state/GameFixture.h"

namespace dt {
namespace {

// The three checks share one counter, so a single win that reaches all of them shows as 3 kills.
struct Tasks : KillTasks {
    int kills = 0;
    bool hidden = false;
    void CheckTask(const EnemyData&) override { ++kills; }
    void CheckZTask(const EnemyData&) override { ++kills; }
    void CheckSTask(const EnemyData&) override { ++kills; }
    bool HasHiddenTask() const override { return hidden; }
    std::string OfferHiddenTask() override { return "击败 怪1 3 只"; }
};

// The numbers tell which of the three sales ran, and in what order.
struct Sale : EquipSale {
    std::vector<int> sold;
    void WSaleItem() override { sold.push_back(1); }
    void GSaleItem() override { sold.push_back(2); }
    void YSaleItem() override { sold.push_back(3); }
};

struct Video : RewardVideo {
    bool ready = true;
    int shown = 0;
    bool isReady() const override { return ready; }
    void showVideo() override { ++shown; }
};

class Victory : public testing::GameFixture {
protected:
    Victory() {
        services.tasks = &tasks;
        services.sale = &sale;
        services.video = &video;
        services.localise = [](const std::string& key) -> std::optional<std::string> {
            if (key == "m.m.t4") return "今日次数已用完";
            if (key == "m.m.t5") return "双倍次数:";
            // A key without a translation gives nullopt, not an empty text.
            return std::nullopt;
        };
    }
    // A player whose rates are exactly 1 and whose level is `level`.
    GameData& Player(int level) {
        GameData& g = Game();
        g.player.level = level;
        g.player.exp = 1;
        g.player.glodprc = 1;
        g.player.def18 = 0;
        g.tmpExp = 0;  // the start's bonus below level 80
        return g;
    }
    static std::shared_ptr<EnemyData> Enemy(int id, int level, std::int64_t exp, std::int64_t silver) {
        auto e = std::make_shared<EnemyData>();
        e->id = id;
        e->level = level;
        e->addExp = exp;
        e->addSilver = silver;
        return e;
    }
    // Sets the kind of battle and its enemies together, since the payout depends on both.
    void Wave(BattleKind kind, std::vector<std::shared_ptr<EnemyData>> enemies) {
        Game().currEnemyType = static_cast<int>(kind);
        Game().currADEnemyDatas = std::move(enemies);
    }
    // Adds up the stack sizes of the items whose id lies from lo to hi, both ends included. Three
    // of an item in one slot count as 3.
    std::int64_t CountIn(const BagEntity& bag, int lo, int hi) {
        std::int64_t n = 0;
        for (const auto& [key, item] : *bag.bagDic)
            if (item->itemID >= lo && item->itemID <= hi) n += item->itemCount;
        return n;
    }
    Tasks tasks;
    Sale sale;
    Video video;
    BattleServices services;
};

TEST_F(Victory, MapEnemySharesAreTruncatedCreditedAndSaved) {
    GameData& g = Player(3);
    g.currEnemyType = 0;
    g.currEnemyData = Enemy(7, 7, 10, 4);
    g.isAttacked = true;
    const std::int64_t silver = g.player.silver;
    ASSERT_NE(g.currMap, nullptr);
    const int stage = g.currMap->id;
    const int cleared = g.currMap->clearMapDone;
    int topBar = 0;
    g.topBarChanged.Connect([&] { ++topBar; });

    const PayoutResult r = PayVictory(g, services);
    EXPECT_EQ(r.expText, "经验:23");  // 7 / 3 x 10
    // 7 / 3 x 4 = 9.33, truncated to 9. The ratio of the levels keeps its fraction: with a whole 2
    // the figures would be 20 and 8.
    EXPECT_EQ(r.silverText, "银币:9");
    EXPECT_EQ(tasks.kills, 3);
    EXPECT_FALSE(g.isAttacked);
    EXPECT_EQ(topBar, 1);

    // Everything below is read from the saved records, so it also proves that the payout was
    // written.
    GameData& again = Restart();
    EXPECT_EQ(again.player.silver, silver + 9);
    EXPECT_EQ(again.player.name1, 1);
    EXPECT_EQ(again.maps.Find(stage)->clearMapDone, cleared + 1);
}

// The records that the watched writes replaced, by file name.
std::vector<std::string>* replaced = nullptr;
// Notes a write at its rename step alone, so the other steps of the same write add nothing to the
// list. While the pointer is null nothing is noted.
void NoteReplaced(WriteStep step, const std::filesystem::path& path) {
    if (replaced && step == WriteStep::Renamed) replaced->push_back(path.filename().string());
}

TEST_F(Victory, AWinRewritesTheStageRecordsOnlyWhenItCountsForTheQuest) {
    GameData& g = Player(3);
    g.currEnemyType = 0;
    ASSERT_NE(g.currMap, nullptr);
    // Every other target of the stage's quest is met: each win tells that its reward is ready.
    g.currMap->playerLevel = 1;
    g.currMap->bossDone = g.currMap->bossCount.Get();
    g.currMap->clearMapDone = g.currMap->clearMapCount.Get();
    g.SaveMaps();
    const int stage = g.currMap->id;
    const int cleared = g.currMap->clearMapDone;
    int rewardReady = 0;
    g.mapRewardReady.Connect([&] { ++rewardReady; });
    std::vector<std::string> written;
    replaced = &written;
    // The previous watcher is kept and put back below, and the pointer is cleared, because the
    // list being filled is local to this test.
    const WriteWatcher before = WatchWrites(NoteReplaced);
    const auto count = [&](const char* file) { return std::count(written.begin(), written.end(), file); };

    // Below the stage's quest level a kill counts for nothing there: the records stay as saved.
    g.currEnemyData = Enemy(7, 0, 10, 4);
    PayVictory(g, services);
    EXPECT_EQ(count("Maps.json"), 0);
    EXPECT_EQ(count("Title.json"), 0);  // no title earned by one kill
    EXPECT_EQ(g.currMap->clearMapDone, cleared);
    // The kill did not count for the stage, but the quest was already complete, so the signal
    // comes all the same.
    EXPECT_EQ(rewardReady, 1);

    g.currEnemyData = Enemy(7, 7, 10, 4);
    PayVictory(g, services);
    EXPECT_EQ(count("Maps.json"), 1);
    EXPECT_EQ(rewardReady, 2);
    WatchWrites(before);
    replaced = nullptr;

    GameData& again = Restart();
    // The player's own count takes both wins, while the stage's rises by the one that counted.
    EXPECT_EQ(again.player.name1, 2);
    EXPECT_EQ(again.maps.Find(stage)->clearMapDone, cleared + 1);
}

TEST_F(Victory, RebornPlayerInALowTierIsPaidNothing) {
    GameData& g = Player(50);
    g.player.isRest = 1;
    g.player.restLevel = 5;
    g.enemyLevel = 2;
    g.currEnemyData = Enemy(7, 7, 1000, 1000);
    // The enemy would be worth 1000 of each, so the zeros below come from the rule and not from
    // rounding. The win is not counted either, and no task hears of it.
    const PayoutResult r = PayVictory(g, services);
    EXPECT_EQ(r.expText, "经验:0");
    EXPECT_EQ(r.silverText, "银币:0");
    EXPECT_EQ(g.player.name1, 0);
    EXPECT_EQ(tasks.kills, 0);
}

TEST_F(Victory, HiddenEnemiesRollDropsForAllButTheLastOfTheDay) {
    // The row gives one of item 30 for enemy 901.
    resources.SetDrops({EnemyDropEntity{1, 901, 30, 1000, 1}});
    GameData& g = Player(10);
    g.cmEntity.boss2Count = 3;
    for (int i = 0; i < 3; ++i) {
        g.currEnemyData = Enemy(901, 10, 5, 5);
        PayVictory(g, services);
    }
    // Three wins, two drops: the third reaches the day's count of 3 and rolls nothing, though it
    // still counts as a win and as done for the day.
    EXPECT_EQ(CountIn(g.propBagEntity, 30, 30), 2);
    EXPECT_EQ(g.player.name4, 3);
    EXPECT_EQ(Restart().cmEntity.boss2DoneCount, 3);
}

// A hidden task is offered after a kill that counts for the stage, on a draw of 5 or less, while
// none is held and the day's done hidden tasks are at most the day's count.
TEST_F(Victory, HiddenTaskIsOfferedOnACountedKillAndALowDrawUpToTheDaysCount) {
    const struct Case {
        int enemyLevel;  // 0 is below the stage's quest level: the kill counts for nothing there
        double draw;     // the offer's draw, as a fraction of 100
        bool held;
        int done;
        bool offered;
    } cases[] = {
        {7, 0.0, false, 2, true},  {7, 0.055, false, 2, true}, {7, 0.065, false, 2, false},
        {0, 0.0, false, 2, false}, {7, 0.0, true, 2, false},   {7, 0.0, false, 3, true},
        {7, 0.0, false, 4, false},
    };
    GameData& g = Player(10);
    g.cmEntity.staskCount = 3;
    for (const Case& c : cases) {
        g.cmEntity.staskDoneCount = c.done;
        tasks.hidden = c.held;
        g.currEnemyData = Enemy(7, c.enemyLevel, 5, 5);
        // Drops what an earlier case left unused, so that the draw pushed next is the first one
        // taken.
        random.Clear();
        random.Push(c.draw);
        const PayoutResult r = PayVictory(g, services);
        ASSERT_EQ(r.taskOffer.has_value(), c.offered) << c.enemyLevel << " " << c.draw << " " << c.done;
        if (c.offered) {
            // The text shows the done count before this task, so the last offer of the day reads
            // (3/3).
            EXPECT_EQ(*r.taskOffer, fmt::format("({}/3)恭喜您获得隐藏任务:击败 怪1 3 只", c.done));
        }
    }
}

TEST_F(Victory, BonusBossIsPaidByAStageTemplateInSixtyFourBits) {
    GameData& g = Player(2);
    g.boss3Level = 2;
    g.currMap = g.maps.Find(1);  // stage 1 pays by Enemy002: level 2, 12 experience, 24 silver
    Wave(BattleKind::BonusBoss, {Enemy(85, 50, 0, 0)});
    PayoutResult r = PayVictory(g, services);
    EXPECT_EQ(r.exp, 0);
    // The enemy itself is worth 0, so the pay comes from the stage's template: 24 silver x 10 x 2
    // = 480. Enemy 85 pays silver and no experience; 84, used below, pays experience.
    EXPECT_EQ(r.silver, 2 * 10 * 24);

    resources.AddEnemy("Enemy002", 2, 200, 60, 30, 4000000000LL);
    GameData& rich = Restart();
    rich.player.level = 2;
    rich.player.exp = 1;
    rich.boss3Level = 2;
    rich.currMap = rich.maps.Find(1);
    Wave(BattleKind::BonusBoss, {Enemy(84, 50, 0, 0)});
    r = PayVictory(rich, services);
    // The template's 4000000000 stops at 2147483647 first, then 2 x 15 times that is 64424509410,
    // which needs 64 bits.
    EXPECT_EQ(r.exp, 2LL * 15 * 2147483647LL);  // the share saturates, the multiples do not wrap
    // Both wins are in the saved count, the one before the first restart included.
    EXPECT_EQ(Restart().player.name5, 2);
}

TEST_F(Victory, LadderCatchUpPushPaysHalfAndMovesTheFloors) {
    GameData& g = Player(10);
    g.adxEntity.isMaxAttack = true;
    // The current floor stands at 4 while the final one is 9, so this win climbs over ground
    // already cleared.
    g.adxEntity.currLevel = 4;
    g.adxEntity.maxLevel = 4;
    g.adxEntity.maxLevelFinal = 9;
    Wave(BattleKind::Ladder, {Enemy(5, 10, 1001, 7)});
    const PayoutResult r = PayVictory(g, services);
    // 1001 / 2 and 7 / 2 are truncated to 500 and 3.
    EXPECT_EQ(r.exp, 500);
    EXPECT_EQ(r.silver, 3);
    // A win on the way back up is not added to the player's ladder count; the win at the top in
    // the next test is.
    EXPECT_EQ(g.player.name3, 0);
    EXPECT_EQ(Restart().adxEntity.currLevel, 5);
}

TEST_F(Victory, LadderMilestoneGrantsItsTierAndAHundredthOfALevel) {
    GameData& g = Player(10);
    g.adxEntity.maxLevel = 9;
    g.adxEntity.maxLevelFinal = 9;
    g.maxLevel = 4;
    g.player.nextExp = 12345;
    g.player.currexp = 0;
    const std::int64_t fragments = CountIn(g.ringBagEntity, 901, 916);
    const std::int64_t potions = CountIn(g.propBagEntity, 22, 27);
    // The enemy is worth no experience, so what the player gains below comes from the milestone
    // alone: 12345 / 100 = 123.
    Wave(BattleKind::Ladder, {Enemy(5, 10, 0, 0)});
    PayVictory(g, services);
    EXPECT_EQ(CountIn(g.ringBagEntity, 901, 916), fragments + 2);
    EXPECT_EQ(CountIn(g.propBagEntity, 22, 27), potions + 3);
    EXPECT_EQ(g.player.currexp, 123);
    EXPECT_EQ(g.player.name3, 1);

    // The same win from floor 8 adds no fragments, so the reward belongs to the step up from 9.
    g.adxEntity.maxLevel = 8;
    g.adxEntity.maxLevelFinal = 8;
    PayVictory(g, services);
    EXPECT_EQ(CountIn(g.ringBagEntity, 901, 916), fragments + 2);
}

TEST_F(Victory, SettlementFilesTheDropsAndSellsOnlyWhenSomethingDropped) {
    // Both rows belong to enemy 7: three of item 901 and two of item 101. Enemy 8 has none.
    resources.SetDrops({EnemyDropEntity{1, 7, 901, 1000, 3}, EnemyDropEntity{2, 7, 101, 1000, 2}});
    GameData& g = Player(10);
    g.cmEntity.spianCount = 10;
    g.wisauto = true;
    g.currEnemyData = Enemy(8, 7, 1, 1);  // no rows
    PayVictory(g, services);
    // The automatic sale is switched on, but a win without drops must not start it.
    EXPECT_TRUE(sale.sold.empty());
    EXPECT_TRUE(g.currEnemyDrop.empty());

    g.currEnemyData = Enemy(7, 7, 1, 1);
    const std::size_t pieces = g.equipBagEntity.bagDic->Size();
    const PayoutResult r = PayVictory(g, services);
    ASSERT_EQ(r.drops.size(), 2U);
    EXPECT_EQ(r.drops[0]->itemCount, 3);
    EXPECT_EQ(g.player.name15, 1);
    // The bag grows by one piece, although the row for item 101 names a count of 2.
    EXPECT_EQ(g.equipBagEntity.bagDic->Size(), pieces + 1);
    EXPECT_EQ(sale.sold, std::vector<int>{1});
    EXPECT_EQ(g.currEnemyDrop.size(), 2U);

    FillEquipBag(158);
    PayVictory(g, services);
    // At 158 pieces the bag takes no more, so the new one is left out.
    EXPECT_EQ(g.equipBagEntity.bagDic->Size(), 158U);
    EXPECT_EQ(g.currEnemyDrop.size(), 2U);  // still recorded for the double reward
}

// A win whose save fails is undone whole: it lists nothing, and its drops are not left for the
// double reward to pay after all.
TEST_F(Victory, ARefusedWinListsNothingAndLeavesNoDropsToDouble) {
    resources.SetDrops({EnemyDropEntity{1, 7, 101, 1000, 1}, EnemyDropEntity{2, 7, 1, 1000, 4}});
    GameData& g = Player(30);
    g.currEnemyData = Enemy(7, 30, 10, 4);
    const std::size_t pieces = g.equipBagEntity.bagDic->Size();
    const std::int64_t stones = CountIn(g.propBagEntity, 1, 1);
    // Run twice: after the refused win, and again after the double reward has been asked for.
    const auto unchanged = [&] {
        EXPECT_EQ(g.equipBagEntity.bagDic->Size(), pieces);
        EXPECT_EQ(CountIn(g.propBagEntity, 1, 1), stones);
        EXPECT_EQ(g.player.name1, 0);
    };
    PayoutResult r;
    {
        testing::FullDisk full(g.fu->persistDataPath);
        // Without this check the test could go on where the full disk cannot be simulated, and the
        // win would then be saved normally.
        ASSERT_TRUE(full.Works());
        r = PayVictory(g, services);
    }
    EXPECT_TRUE(r.refused);
    EXPECT_TRUE(r.drops.empty());
    EXPECT_EQ(r.exp, 0);
    EXPECT_EQ(r.expText, "");
    // The player is told of the failure once, however many records the payout tried to write.
    EXPECT_EQ(std::count(toasts.begin(), toasts.end(), FileUtils::kWriteFailedMessage), 1);
    unchanged();
    EXPECT_TRUE(g.currEnemyDrop.empty());

    // The disk has room again here, so any drops still listed would now be paid. The empty list is
    // what keeps the bags unchanged.
    g.clickType = static_cast<int>(RewardKind::DoubleDrop);
    g.AddReward();
    unchanged();
    EXPECT_EQ(Restart().equipBagEntity.bagDic->Size(), pieces);
}

TEST_F(Victory, WorldBossIsPaidByDamageTiersWonOrLost) {
    struct Case {
        std::int64_t dam;
        const char* line;
        int medium, small;
    };
    // The rows sit on the edges of the tiers: with the stats set below, 20000 reaches the first
    // and one less falls to the second, while 5000 is still in the third and 4999 earns the
    // consolation.
    for (const Case c : {Case{20000, "总伤害: 20000 第1档", 1, 0}, Case{19999, "总伤害: 19999 第2档", 0, 10},
                         Case{5000, "总伤害: 5000 第3档", 0, 5}, Case{4999, "总伤害: 4999 参与奖", 0, 2}}) {
        GameData& g = Restart();
        g.player.ak = 300;
        g.player.bk = 200;
        g.player.hp = 500;
        g.dam = c.dam;
        const int vip = g.player.vipexp;
        const auto medium = [&] {
            std::int64_t n = 0;
            // These ids count as medium fragments. The small ones are found as the growth of the
            // whole range 901 to 916 less the medium ones.
            for (int id : {902, 905, 908, 912, 915})
                n += CountIn(g.ringBagEntity, id, id);
            return n;
        };
        // Counted before each payment, because the bag still holds what the earlier rows paid.
        const std::int64_t mediumBefore = medium();
        const std::int64_t allBefore = CountIn(g.ringBagEntity, 901, 916);
        EXPECT_EQ(PayWorldBoss(g), std::optional<std::string>{c.line});
        // The damage is used up by the payment, so the same total cannot be paid again.
        EXPECT_EQ(g.dam, 0);
        EXPECT_EQ(medium() - mediumBefore, c.medium);
        EXPECT_EQ(CountIn(g.ringBagEntity, 901, 916) - allBefore, c.medium + c.small);
        EXPECT_EQ(Restart().player.vipexp, vip + 1);
    }
    GameData& g = Restart();
    Wave(BattleKind::WorldBoss, {Enemy(907, 1, 0, 0)});
    g.dam = 1;
    // The same settlement reached through a won battle, which reports its line as damageText.
    EXPECT_EQ(*PayVictory(g, services).damageText, "总伤害: 1 参与奖");
}

TEST_F(Victory, DoubleRewardLimitsByVipAndSpacesVideosAMinuteApart) {
    GameData& g = Game();
    g.cmEntity.clickDoubleCount = 3;
    g.cmEntity.clickDoubleDoneCount = 3;
    g.player.vipLevel = 7;
    EXPECT_EQ(OnClickShowVidoe(g, services), DoubleReward::Refused);
    EXPECT_EQ(toasts.back(), "今日双倍奖励广告已无次数!");

    g.player.vipLevel = 13;
    g.cmEntity.clickDoubleCount = 5;
    g.cmEntity.clickDoubleDoneCount = 0;
    // At level 13 the limit of 5 becomes 10, and the reward is granted at once without a video.
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(OnClickShowVidoe(g, services), DoubleReward::Granted);
    EXPECT_EQ(toasts.back(), "双倍次数:10/10");
    EXPECT_EQ(OnClickShowVidoe(g, services), DoubleReward::Refused);
    EXPECT_EQ(toasts.back(), "今日次数已用完");

    g.player.vipLevel = 3;
    g.cmEntity.clickDoubleDoneCount = 0;
    // The wait runs from the last reward the video paid, as the reward stamps it.
    g.clickType = 0;
    g.AddReward();
    clock.Advance(59999);
    EXPECT_EQ(OnClickShowVidoe(g, services), DoubleReward::Refused);
    // One millisecond of the minute is left, and the message rounds it up to a whole second.
    EXPECT_EQ(toasts.back(), "1秒后 , 可以再次观看广告");
    clock.Advance(1);
    // At this level the call only starts the video; the reward itself is not yet granted.
    EXPECT_EQ(OnClickShowVidoe(g, services), DoubleReward::VideoStarted);
    EXPECT_EQ(video.shown, 1);
    video.ready = false;
    EXPECT_EQ(OnClickShowVidoe(g, services), DoubleReward::Refused);
    EXPECT_EQ(toasts.back(), "广告未准备好 , 请稍后再试!");
}

// A double reward whose save fails is undone: it is refused, so the victory screen stays for
// another try, and no count of rewards taken is told after the message that it failed.
TEST_F(Victory, ARefusedDoubleRewardIsNotCountedAsGranted) {
    GameData& g = Game();
    g.player.vipLevel = 8;
    g.cmEntity.clickDoubleCount = 5;
    g.SetCurrEnemyDrop(Item(101));
    const std::size_t pieces = g.equipBagEntity.bagDic->Size();
    {
        testing::FullDisk full(g.fu->persistDataPath);
        ASSERT_TRUE(full.Works());
        // At level 8 the reward is paid within this call, without a video, so a failed save shows
        // in its result.
        EXPECT_EQ(OnClickShowVidoe(g, services), DoubleReward::Refused);
    }
    EXPECT_EQ(toasts.back(), FileUtils::kWriteFailedMessage);
    EXPECT_EQ(std::count(toasts.begin(), toasts.end(), FileUtils::kWriteFailedMessage), 1);
    // The try is not used up, so the player can ask again once there is room.
    EXPECT_EQ(g.cmEntity.clickDoubleDoneCount, 0);
    EXPECT_EQ(g.equipBagEntity.bagDic->Size(), pieces);
}

TEST_F(Victory, AWonSweepTurnsUpTheGiftTwiceInAHundredBelowVip15UnlessItIsUndone) {
    struct Case {
        double draw;  // every fraction the payout draws
        int vip;
        bool refused;  // every write of the payout fails
        bool gift;
    };
    // A draw of 1 in [0, 100) still finds it, one of 2 does not; a win that was undone finds none.
    const Case cases[] = {{0.015, 14, false, true},
                          {0.025, 14, false, false},
                          {0.015, 15, false, false},
                          {0.015, 14, true, false}};
    for (const Case& c : cases) {
        // No drops: the hero is far above the enemy.
        GameData& g = Player(40);
        g.player.vipLevel = c.vip;
        Wave(BattleKind::Sweep, {Enemy(7, 7, 10, 4)});
        // The payout may take other draws before the gift's, so enough equal ones are scripted for
        // the gift's draw to have this value wherever it comes.
        for (int i = 0; i < 64; ++i)
            random.Push(c.draw);
        int gifts = 0;
        services.luckyFind = [&gifts] { ++gifts; };
        int hints = 0;
        g.helpPanel.Connect([&hints] { ++hints; });
        {
            // Holds a full disk for the refused case alone and is empty otherwise. The disk is
            // freed at the end of this block, before the next case starts.
            std::optional<testing::FullDisk> full;
            if (c.refused) full.emplace(g.fu->persistDataPath);
            EXPECT_EQ(PayVictory(g, services).refused, c.refused);
        }
        EXPECT_EQ(gifts, c.gift ? 1 : 0) << c.draw << " " << c.vip << " " << c.refused;
        EXPECT_EQ(hints, 0) << "the level hint is not the sweep's";
        // The connected function refers to a counter local to this pass of the loop, so it is
        // removed before that counter goes away.
        g.helpPanel.DisconnectAll();
        // Scripted draws left over would come before those of the next case.
        random.Clear();
    }
}

TEST_F(Victory, SweepRepeatsOnlyForTheDeveloperAfterTheCountdown) {
    GameData& g = Game();
    g.isAutoAttacked = true;
    g.currEnemyType = static_cast<int>(BattleKind::Sweep);
    // Automatic repetition is on and the battle is a sweep, yet without a matching developer id
    // there is no repeat.
    EXPECT_FALSE(ShouldRepeatSweep(g, services));
    services.developerId = std::to_string(g.player.id.Get());
    EXPECT_TRUE(ShouldRepeatSweep(g, services));

    Countdown countdown;
    int frames = 1;
    while (!countdown.Step(1))
        ++frames;
    // Steps of one second return false three times and true on the fourth, so the countdown does
    // not end in the very frame that uses up its last second.
    EXPECT_EQ(frames, 4);  // the frame after the third second ran out

    g.enemyCount = 3;
    // Equal bounds leave a single possible id, so the wave is known without scripting a draw. The
    // id is padded to three digits in the name, and the index goes back to the first enemy.
    g.minID = 7;
    g.maxID = 7;
    g.adEnemyIndex = 2;
    HandNextSweepWave(g);
    EXPECT_EQ(g.currADEnemyData, (std::vector<std::string>{"Enemy007", "Enemy007", "Enemy007"}));
    EXPECT_EQ(g.adEnemyIndex, 0);
}

}  // namespace
}  // namespace dt
