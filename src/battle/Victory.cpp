/*
 * Works out what a won fight pays and books it. PayVictory opens an operation on GameData, lets
 * currEnemyType choose the Payout method that gathers experience, silver and drops, and then has
 * Settle put them into the player and the bag and fill the result for the screen. Settle must come
 * after the gathering, and the check that the operation holds after Settle, since a payout that
 * fails to save is reported as refused. The world boss is paid by damage through its own function,
 * on defeat too. The remaining functions serve the double reward and the automatic sweep.
 */
#include "battle/Victory.h"

#include <span>

#include <fmt/format.h>

#include "base/Countdown.h"
#include "base/Text.h"
#include "records/Content.h"

namespace dt {

namespace {

// Passed to GetItemsByEID by ladder fights in place of an enemy's id.
constexpr int kLadderRows = 1000;

// These are enemy ids. The 901 to 915 in the fragment lists further down are item ids and have
// nothing to do with them.
bool IsHidden(int id) {
    return id >= 901 && id <= 903;
}

// The working values of one payout.
struct Payout {
    GameData& game;
    BattleServices& services;
    PlayerDataEntity& player;
    DropResult drops;
    // Pending experience (x) and silver (y). Nothing reaches the player before Settle, so a method
    // may still halve or discard them.
    std::int64_t x = 0;
    std::int64_t y = 0;
    PayoutResult result;
    bool luckyFind = false;

    // The sources are added together, not multiplied, and the sum is the factor in Share: 1 and
    // 0.5 make 1.5 times the experience.
    float ExpRate() {
        return player.exp + game.tmpExp + player.def18 + game.AddAttackAttr("exp") +
               game.GetAttrByTypes("exp");
    }
    float SilverRate() { return player.glodprc + game.tmpsr + game.GetAttrByTypes("sr"); }
    // The level that sweeps and stage fights divide by. The bosses, the dungeon and the ladder use
    // player.level even when isRest is set.
    int RestLevel() const { return player.isRest >= 1 ? player.restLevel.Get() : player.level.Get(); }

    // An enemy's share at reward level L, in single precision; a share too large for 32 bits
    // saturates instead of wrapping.
    static std::int64_t Share(const EnemyData& t, int level, std::int64_t amount, float rate) {
        // Both levels become floats before the division, which would otherwise drop the fraction.
        // A level 10 enemy at reward level 20 with amount 300 and rate 1.5 pays 0.5 * 300 * 1.5 =
        // 225; an enemy above the reward level pays more than its amount. The reward level must
        // not be 0.
        const float quotient = static_cast<float>(t.level) / static_cast<float>(level);
        return SaturateInt(quotient * static_cast<float>(amount) * rate);
    }
    void AddShares(const EnemyData& t, int level) {
        x = AddSaturated(x, Share(t, level, t.addExp, ExpRate()));
        y = AddSaturated(y, Share(t, level, t.addSilver, SilverRate()));
    }
    // Range leaves out its upper bound, as its use for an index in CreateItemByID shows, so the
    // roll is 0 to 99 and atMost itself still wins: 79 means 80 values of 100, 4 means 5.
    void VipChance(int atMost) {
        if (game.random.Range(0, 100) <= atMost) game.AddPlayVExp();
    }
    void CountKills(std::int64_t n) {
        player.name1 = AddSaturated(player.name1, n);
        GrowthPoints(n);
    }
    // Below level 100 these points are dropped, not saved up, while CountKills still raises name1.
    void GrowthPoints(std::int64_t n) {
        if (player.level >= 100) player.enemyCount = AddSaturated(player.enemyCount, n);
    }
    // The whole wave, since the victory pays for all its enemies at once and the next-wave screen
    // pays none.
    std::int64_t WaveSize() const { return static_cast<std::int64_t>(game.currADEnemyDatas.size()); }

    void BonusBoss();
    void BossChallenge();
    void Sweep();
    void Dungeon();
    void Ladder();
    void MapEnemy();
    void Settle();
};

// The first enemy's id selects what is paid, and a stage enemy's template sets how much. A missing
// template leaves experience and silver at 0, but the counters at the end still move.
void Payout::BonusBoss() {
    if (!game.currADEnemyDatas.empty()) {
        const EnemyData& boss = *game.currADEnemyDatas.front();
        // Paid by a stage enemy's template; without a current stage, by the first stage's.
        const int stage = game.currMap ? game.currMap->Mapid.Get() : 1;
        // Stage 4 gives 3 * 4 - 1 = 11 and so "Enemy011"; without a stage it is "Enemy002".
        const auto paid = game.EnemyTemplate(fmt::format("Enemy{:03d}", 3 * stage - 1));
        if (paid) {
            const std::int64_t e = Share(*paid, player.level, paid->addExp, ExpRate());
            const std::int64_t s = Share(*paid, player.level, paid->addSilver, SilverRate());
            const std::int64_t k = game.boss3Level;
            // Multiplies in double, so that three large factors cannot overflow a 64-bit integer
            // before SaturateLong limits the product.
            const auto times = [](std::int64_t a, std::int64_t b, std::int64_t c) {
                return SaturateLong(static_cast<double>(a) * static_cast<double>(b) * static_cast<double>(c));
            };
            // With boss3Level 2 and shares of 100 experience and 40 silver, id 84 pays 2 * 15 *
            // 100 = 3000 and 2 * 5 * 40 = 400, id 85 pays 800 silver and id 86 pays 6000
            // experience. Other ids pay neither.
            switch (boss.id) {
                case 84:
                    x = times(k, 15, e);
                    y = times(k, 5, s);
                    break;
                case 85:
                    y = times(k, 10, s);
                    break;
                case 86:
                    x = times(k, 30, e);
                    break;
                default:
                    break;
            }
        }
    }
    VipChance(79);
    CountKills(WaveSize());
    player.name5 = AddSaturated(player.name5, 1);
    game.AddName5Count();
}

// Every enemy of the wave pays its share and rolls its own drops, while name5 rises by one for the
// whole fight.
void Payout::BossChallenge() {
    for (const auto& enemy : game.currADEnemyDatas) {
        AddShares(*enemy, player.level);
        game.GetItemsByEID(enemy->id, drops, 1);
    }
    VipChance(79);
    CountKills(WaveSize());
    player.name5 = AddSaturated(player.name5, 1);
    game.AddName5Count();
}

void Payout::Sweep() {
    for (const auto& enemy : game.currADEnemyDatas) {
        AddShares(*enemy, RestLevel());
        // From player level 40 on, enemies up to level 20 drop nothing but still pay their share.
        // At player level 39, or against a level 21 enemy, the roll takes place.
        if (!(enemy->level <= 20 && player.level >= 40)) game.GetItemsByEID(enemy->id, drops, 1);
        if (services.tasks) {
            services.tasks->CheckTask(*enemy);
            services.tasks->CheckZTask(*enemy);
        }
    }
    // Only the wave's first enemy is compared: at restLevel 100 it needs level 97 or more. The
    // test for an empty wave has to stand before front().
    const bool reborn = player.isRest >= 1;
    if (reborn && !game.currADEnemyDatas.empty() &&
        game.currADEnemyDatas.front()->level + 3 >= player.restLevel)
        game.ResDrop(drops);
    // Has to follow the loop and ResDrop, because it throws away all they gathered. The kills are
    // then missing from name1, though the task checks have run and GrowthPoints below still counts
    // the wave.
    if (reborn && game.enemyLevel <= 1) {
        drops = DropResult{};
        x = y = 0;
    } else {
        player.name1 = AddSaturated(player.name1, WaveSize());
    }
    // Now and then a sweep turns up the floating gift (not the level hint, which says nothing of
    // a sweep), once the win is saved.
    luckyFind = game.random.Range(0, 100) <= 1 && player.vipLevel <= 14;
    GrowthPoints(WaveSize());
}

void Payout::Dungeon() {
    for (const auto& enemy : game.currADEnemyDatas)
        AddShares(*enemy, player.level);
    // All enemies pay shares, but only the first one's drops are rolled, once per dungeon.
    if (!game.currADEnemyDatas.empty()) game.GetItemsByEID(game.currADEnemyDatas.front()->id, drops, 1);
    player.name2 = AddSaturated(player.name2, 1);
    CountKills(WaveSize());
    game.AddName2Count();
}

void Payout::Ladder() {
    for (const auto& enemy : game.currADEnemyDatas)
        AddShares(*enemy, player.level);
    ADXEntity& ladder = game.adxEntity;
    // The levels differ while a push is still below the best floor. Such a win also has its drops
    // rolled at 0.2, gets no VipChance and does not raise name3. Halving truncates: 301 becomes
    // 150.
    if (ladder.isMaxAttack && ladder.maxLevel != ladder.maxLevelFinal) {
        // A push that catches up on the week's floors pays half.
        x /= 2;
        y /= 2;
        game.GetItemsByEID(kLadderRows, drops, 0.2F);
    } else {
        game.GetItemsByEID(kLadderRows, drops, 1);
        VipChance(79);
        player.name3 = AddSaturated(player.name3, 1);
        game.AddName3Count();
    }
    CountKills(WaveSize());
    // Settle raises the ladder levels later, so these are the values from before this win. A push
    // from a best of 4 wins floor 5 and gets the extra reward; the next ones come from 9 and 14.
    // Widening to 64 bits keeps best + 1 from overflowing.
    const int best = ladder.maxLevelFinal;
    if (best >= 4 && ladder.maxLevel == best && (std::int64_t{best} + 1) % 5 == 0) MaxLevelRew(game);
}

void Payout::MapEnemy() {
    // The stage records change only with a kill that counts for the quest or a hidden enemy;
    // every other change to them is saved where it is made, so a win that changes none writes none.
    if (!game.currEnemyData) return game.CheckMapReward();
    const EnemyData& m = *game.currEnemyData;
    // This kill pays no experience, silver or drops and is not counted here; Settle still runs
    // afterwards with zeros.
    if (player.isRest >= 1 && game.enemyLevel <= 2) return game.CheckMapReward();

    AddShares(m, RestLevel());
    if (player.isRest >= 1 && m.level + 3 >= player.restLevel) game.ResDrop(drops);

    bool progress = false;
    if (MapEntity* map = game.currMap) {
        // One step of enemyLevel weighs as much as 34 enemy levels. For Mapid 5 and MapLevel 2 the
        // target is 15 + 68 - 36 = 47, which a level 13 enemy at enemyLevel 2 just reaches (13 +
        // 34) and a level 12 one misses. From Mapid 18 on, the subtracted number is 37.
        const int t = game.enemyLevel;
        const int g = m.level + 34 * (t - 1);
        const int target = 3 * map->Mapid + 34 * map->MapLevel - (map->Mapid <= 17 ? 36 : 37);
        if (g >= target) {
            map->clearMapDone = AddSaturatedInt(map->clearMapDone, 1);
            progress = true;
        }
    }

    bool roll = true;
    // From level 100 a hidden enemy brings six growth points: five here and the one that each
    // counted stage kill adds below.
    if (IsHidden(m.id)) {
        if (game.currMap) game.currMap->bossDone = AddSaturatedInt(game.currMap->bossDone, 1);
        GrowthPoints(5);
        player.name4 = AddSaturated(player.name4, 1);
        game.AddName4Count();
        // Raised before the comparison with boss2Count below, so the kill being paid already
        // counts against the allowance.
        game.cmEntity.boss2DoneCount = AddSaturatedInt(game.cmEntity.boss2DoneCount, 1);
        game.SaveCountManager();
        // With an allowance of N, the day's first N - 1 hidden enemies roll their drops.
        roll = game.cmEntity.boss2DoneCount < game.cmEntity.boss2Count;
        if (roll) VipChance(4);
    } else if (m.level <= 20 && player.level >= 40) {
        roll = false;
    }
    if (roll) game.GetItemsByEID(m.id, drops, 1);

    // Values 0 to 5 of 0 to 99 win, so 6 of 100 rolls can lead to an offer, and then only if the
    // kill made progress and no hidden task is open.
    const int r = game.random.Range(0, 100);
    const CountManager& counts = game.cmEntity;
    // Offered while the day's done hidden tasks are at most the day's count, so also once it is reached.
    if (progress && services.tasks && r <= 5 && !services.tasks->HasHiddenTask() &&
        counts.staskDoneCount <= counts.staskCount) {
        result.taskOffer = fmt::format("({}/{})恭喜您获得隐藏任务:{}", counts.staskDoneCount.Get(),
                                       counts.staskCount.Get(), services.tasks->OfferHiddenTask());
    }
    // Runs after the offer, so a hidden task offered for this kill is already in place when
    // CheckSTask looks at the enemy.
    if (services.tasks) {
        services.tasks->CheckTask(m);
        services.tasks->CheckZTask(m);
        services.tasks->CheckSTask(m);
    }
    player.name1 = AddSaturated(player.name1, 1);
    GrowthPoints(1);
    if (progress || IsHidden(m.id)) {
        game.SaveMaps();
    } else {
        game.CheckMapReward();
    }
}

// Runs for every kind of fight, including those that gathered nothing: the player still passes
// through AddPlayerExp and is saved. The ladder levels move here, after Ladder has read the old
// ones.
void Payout::Settle() {
    game.AddName1Count();
    if (!drops.Empty()) {
        for (const auto& [id, count] : drops) {
            auto item = game.itemManager.AddItemByID(id, count);
            // An id that yields no item is skipped without stopping the other drops.
            if (!item) continue;
            if (item->itemType == static_cast<int>(ItemKind::Equipment) && item->itemLevel == 4) {
                player.name6 = AddSaturated(player.name6, 1);
                game.AddName6Count();
            }
            // Counts drop entries, not pieces: one entry with a count of 5 raises name15 by one.
            if (item->itemType == static_cast<int>(ItemKind::SkillFragment)) {
                player.name15 = AddSaturated(player.name15, 1);
                game.AddName15Count();
            }
            // The list for the double reward and the result each get a copy of their own, so
            // neither changes when the bag takes the item.
            game.SetCurrEnemyDrop(std::make_shared<ItemEntity>(*item));
            // The cell shows the drop as it came, before a stack in the bag takes it in.
            result.drops.push_back(std::make_shared<ItemEntity>(*item));
            if (game.itemManager.AddItemToBag(item)) game.SaveItem(item);
        }
        // Comes after the loop, so the automatic sales run with all of this fight's drops already
        // handed to the bag. A fight without drops triggers no sale.
        if (services.sale) {
            if (game.wisauto) services.sale->WSaleItem();
            if (game.gisauto) services.sale->GSaleItem();
            if (game.yisauto) services.sale->YSaleItem();
        }
    }
    result.exp = x;
    result.silver = y;
    result.expText = fmt::format("经验:{}", x);
    result.silverText = fmt::format("银币:{}", y);
    player.silver = AddSaturated(player.silver, y);
    // Saves the player, silver and all.
    game.AddPlayerExp(player, x);

    if (game.currEnemyType == static_cast<int>(BattleKind::Ladder)) {
        ADXEntity& ladder = game.adxEntity;
        if (ladder.isMaxAttack) {
            ladder.currLevel = AddSaturatedInt(ladder.currLevel, 1);
            ladder.maxLevel = AddSaturatedInt(ladder.maxLevel, 1);
            // The best follows only when it is overtaken: from 7 to 8 with a best of 10 it stays
            // 10, from 10 to 11 it becomes 11.
            if (ladder.maxLevelFinal < ladder.maxLevel) ladder.maxLevelFinal = ladder.maxLevel.Get();
            game.RefRew();
        }
        game.CreateADXEntity();
        game.SaveADXEntityData();
    }
    game.isAttacked = false;
    game.topBarChanged();
}

// One random item of the list, `qty` of it, into its bag.
void CreateItemByID(GameData& game, std::span<const int> ids, std::int64_t qty) {
    // The list must not be empty. The excluded upper bound keeps the index valid: six ids give 0
    // to 5. The quantity goes to the one id drawn.
    const int id = ids[static_cast<std::size_t>(game.random.Range(0, static_cast<int>(ids.size())))];
    auto item = game.itemManager.AddItemByID(id, qty);
    if (item && game.itemManager.AddItemToBag(item)) game.SaveItem(item);
}

// One hundredth of the next level's experience, granted on its own so that it can bring a level-up
// before the settlement's.
void MaxLevelExp(GameData& game) {
    game.AddPlayerExp(game.player, game.player.nextExp / 100);
}

}  // namespace

// The operation is opened before the first change so that it covers them all. The previous fight's
// drops are cleared before Settle records new ones.
PayoutResult PayVictory(GameData& game, BattleServices& services) {
    GameData::Operation operation(game);
    game.ClearCurrEnemyDrop();
    Payout payout{game, services, game.player};
    // Any value without a case of its own, including one that names no BattleKind, is paid as a
    // stage enemy.
    switch (static_cast<BattleKind>(game.currEnemyType.Get())) {
        case BattleKind::BonusBoss:
            payout.BonusBoss();
            break;
        case BattleKind::BossChallenge:
            payout.BossChallenge();
            break;
        case BattleKind::Sweep:
            payout.Sweep();
            break;
        case BattleKind::Dungeon:
            payout.Dungeon();
            break;
        case BattleKind::Ladder:
            payout.Ladder();
            break;
        // A world boss that falls before its round limit is paid by its damage, as a lost one is.
        case BattleKind::WorldBoss:
            payout.result.damageText = PayWorldBoss(game);
            break;
        default:
            payout.MapEnemy();
            break;
    }
    payout.Settle();
    if (!operation.Holds()) {
        // Undone when the operation ends: the fight's drops are not left for the double reward,
        // and nothing of the payout is shown or offered.
        game.ClearCurrEnemyDrop();
        return PayoutResult{.refused = true};
    }
    // Called only after the operation has held, so a refused win announces no find.
    if (payout.luckyFind && services.luckyFind) services.luckyFind();
    return payout.result;
}

// Measures the damage dealt against the sum of the player's ak, bk and hp, and pays fragments by
// the tier reached. An empty result means that the payout did not hold.
std::optional<std::string> PayWorldBoss(GameData& game) {
    GameData::Operation operation(game);
    static constexpr int kMedium[] = {902, 905, 908, 912, 915};
    static constexpr int kSmall[] = {901, 904, 907, 911, 914};
    struct Tier {
        float times;
        const char* label;
        const char* toast;
        bool medium;
        int pieces;
    };
    static constexpr Tier kTiers[] = {
        {20, " 第1档", "恭喜获得第 1 档奖励 , 获得随机中碎片1枚", true, 1},
        {10, " 第2档", "恭喜获得第 2 档奖励 , 获得随机小碎片10枚", false, 10},
        {5, " 第3档", "恭喜获得第 3 档奖励 , 获得随机小碎片5枚", false, 5},
        {0, " 参与奖", "恭喜获得 参与奖 , 获得随机小碎片2枚", false, 2},
    };
    const PlayerDataEntity& player = game.player;
    const float s = player.ak + player.bk + player.hp;
    const float d = static_cast<float>(game.dam.Get());
    const Tier* tier = &kTiers[3];
    // The tiers run from highest to lowest, so the first match is the best one. With a sum of
    // 1000, damage of 12000 misses 20000 but reaches 10000 and takes the second tier; 4999 matches
    // none and keeps the last row, whose 0 bars it from matching.
    for (const Tier& t : kTiers)
        if (t.times > 0 && t.times * s <= d) {
            tier = &t;
            break;
        }
    // Built before dam is set back to 0 below, since it shows that number.
    std::string text = fmt::format("总伤害: {}{}", game.dam.Get(), tier->label);
    game.toast(tier->toast);
    // Each piece is drawn anew, so ten pieces can be a mix of several ids.
    for (int i = 0; i < tier->pieces; ++i)
        CreateItemByID(game, tier->medium ? std::span<const int>(kMedium) : std::span<const int>(kSmall), 1);
    game.dam = 0;
    game.AddPlayVExp();
    game.SavePlayerData();
    game.isAttacked = false;
    if (!operation.Holds()) return std::nullopt;
    return text;
}

void MaxLevelRew(GameData& game) {
    static constexpr int kFragments[] = {901, 904, 907, 911, 914};
    static constexpr int kPotions[] = {25, 26, 27, 22, 23, 24};
    static constexpr int kAmounts[5][2] = {{1, 1}, {1, 2}, {2, 2}, {2, 3}, {3, 3}};
    // This is the game's own maxLevel, not the ladder's. The range check also guards the table
    // index: tier 4 reads row 3 and gives 2 of one fragment and 3 of one potion.
    const int tier = game.maxLevel;
    if (tier < 1 || tier > 5) return;
    CreateItemByID(game, kFragments, kAmounts[tier - 1][0]);
    CreateItemByID(game, kPotions, kAmounts[tier - 1][1]);
    MaxLevelExp(game);
}

// From vipLevel 8 the reward is granted at once, without a video; below that a video must be ready
// and the waiting time over. Each refusal found by these checks shows a message and changes no
// count here.
DoubleReward OnClickShowVidoe(GameData& game, BattleServices& services) {
    const auto text = [&](const char* key) {
        // Without a localiser, or for a key it does not know, the text is empty.
        return services.localise ? services.localise(key).value_or("") : std::string{};
    };
    const std::string done = text("m.m.t5");
    const int vip = game.player.vipLevel;
    CountManager& counts = game.cmEntity;
    const std::int64_t used = counts.clickDoubleDoneCount;
    const std::int64_t allowed = counts.clickDoubleCount;
    if (vip >= 8) {
        // With 5 allowed, levels 8 to 13 get 10 and levels from 14 get 20.
        const std::int64_t limit = (vip >= 14 ? 4 : 2) * allowed;
        if (used >= limit) {
            game.toast(text("m.m.t4"));
            return DoubleReward::Refused;
        }
        // AddReward takes no argument, so the kind of reward is put here first.
        game.clickType = static_cast<int>(RewardKind::DoubleDrop);
        // One operation with the reward, so that a reward that could not be saved is refused
        // here: the screen stays, and no count is told after the message that it failed.
        GameData::Operation operation(game);
        game.AddReward();
        if (!operation.Holds()) return DoubleReward::Refused;
        // Reads the count again, because the copy in used dates from before the reward.
        game.toast(fmt::format("{}{}/{}", done, counts.clickDoubleDoneCount.Get(), limit));
        return DoubleReward::Granted;
    }
    if (used >= allowed) {
        game.toast("今日双倍奖励广告已无次数!");
        return DoubleReward::Refused;
    }
    game.clickType = static_cast<int>(RewardKind::DoubleDrop);
    if (!services.video || !services.video->isReady()) {
        game.toast(RewardVideo::kNotReady);
        return DoubleReward::Refused;
    }
    if (const std::int64_t wait = game.VideoWaitSeconds(); wait > 0) {
        game.toast(fmt::format("{}秒后 , 可以再次观看广告", wait));
        return DoubleReward::Refused;
    }
    // Only starts the video; the reward is not granted in this function, which is why the result
    // differs from Granted.
    services.video->showVideo();
    return DoubleReward::VideoStarted;
}

// All conditions must hold together. With no developerId configured the sweep does not repeat for
// any player.
bool ShouldRepeatSweep(const GameData& game, const BattleServices& services) {
    return game.isAutoAttacked && game.currEnemyType == static_cast<int>(BattleKind::Sweep) &&
           !services.developerId.empty() && std::to_string(game.player.id.Get()) == services.developerId;
}

// Draws enemyCount names independently, so one enemy can appear several times. Both ids are
// included: minID 4 and maxID 6 draw from 4, 5 and 6, giving for example "Enemy005".
void HandNextSweepWave(GameData& game) {
    std::vector<std::string> names;
    for (int i = 0; i < game.enemyCount; ++i)
        names.push_back(fmt::format("Enemy{:03d}", game.random.Range(game.minID, game.maxID + 1)));
    // Switches the repeat on at level 15 and leaves the flag as it is at other levels.
    if (game.player.vipLevel == 15) game.isAutoAttacked = true;
    game.adEnemyIndex = 0;
    game.currEnemyType = static_cast<int>(BattleKind::Sweep);
    game.currADEnemyData = std::move(names);
}

// A call that still counts returns false even if it uses up the time, so the end is reported from
// the next call on, and in every later one until the countdown is replaced. A total below zero
// would not be reported.
bool Countdown::Step(float dt) {
    if (totalTime > 0) {
        CountDown(totalTime, intervalTime, dt);
        return false;
    }
    return totalTime == 0;
}

}  // namespace dt
