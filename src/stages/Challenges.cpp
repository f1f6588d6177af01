/*
 * Decides whether a dungeon, boss, sweep or ladder fight may start, takes its cost and hands the
 * wave to BeginWave. Entries that spend or save something test level and allowance first, then
 * open a GameData::Operation, make their changes, and call BeginWave last. The sweep costs nothing
 * and opens no operation. Dungeons and bosses are read from constant tables, while the ladder
 * works on the ADXEntity and CountManager records held by GameData.
 */
#include "stages/Challenges.h"

#include <algorithm>
#include <chrono>
#include <limits>

#include <fmt/format.h>

#include "base/Text.h"
#include "records/Content.h"
#include "stages/StageRules.h"

namespace dt {

namespace {

// The floor that the day's attempts have reached below `best`: never below the ground floor, and
// counted in 64 bits, so that no count held in the save wraps it round.
int FloorBelow(std::int32_t best, const CountManager& counts) {
    // With a best of 20 and 5 attempts a day, the first attempt gives 0 + 20 - 5 = 15 and the
    // fifth 4 + 20 - 5 = 19, so the day climbs one floor per attempt.
    const std::int64_t floor = std::int64_t{counts.adxDoneCount} + best - counts.adxCount;
    return static_cast<int>(std::clamp<std::int64_t>(floor, 0, std::numeric_limits<std::int32_t>::max()));
}

std::string LevelRefusal(int gate) {
    return fmt::format("等级未达到{}级,无法挑战", gate);
}

// Takes one ticket when the prop bag holds it; else toasts `missing`.
bool SpendTicket(GameData& game, int item, const char* missing) {
    // Checked before anything is subtracted, so a refusal leaves the bag as it was.
    if (!GameData::CheckItemCount(game.propBagEntity, item, 1)) {
        game.toast(missing);
        return false;
    }
    game.SubItemByBag(game.propBagEntity, item, 1);
    return true;
}

}  // namespace

// ---- Dungeons ----

const std::array<Dungeon, 20> kDungeons = {{
    {10, "Enemy709", 3},
    {15, "Enemy715", 3},
    {20, "Enemy718", 3},
    {25, "Enemy724", 3},
    {30, "Enemy730", 3},
    {35, "Enemy733", 3},
    {40, "Enemy739", 3},
    {45, "Enemy745", 3},
    {50, "Enemy748", 3},
    {55, "Enemy754", 3},
    {60, "Enemy760", 4},
    {65, "Enemy763", 4},
    {70, "Enemy769", 4},
    {75, "Enemy775", 4},
    {80, "Enemy778", 4},
    {85, "Enemy784", 4},
    {90, "Enemy790", 4},
    {95, "Enemy793", 4},
    {100, "Enemy799", 4},
    // The last dungeon opens with the one before it and differs only by its enemy.
    {100, "Enemy800", 4},
}};

bool EnterDungeon(GameData& game, const Dungeon& dungeon) {
    if (game.player.level < dungeon.gate) {
        game.toast(LevelRefusal(dungeon.gate));
        return false;
    }
    GameData::Operation operation(game);
    // The order matters: the ticket is taken first, and Holds is asked afterwards so that its
    // answer covers that change. A missing ticket skips the second test.
    if (!SpendTicket(game, kDungeonTicket, "缺少副本券 , 无法进入") || !operation.Holds()) return false;
    // The wave is one enemy name repeated, so the first dungeon yields "Enemy709" three times.
    game.BeginWave(BattleKind::Dungeon,
                   std::vector<std::string>(static_cast<std::size_t>(dungeon.copies), dungeon.enemy));
    return true;
}

// ---- Bosses ----

namespace {

// What differs between the kinds of boss. The member pointers name the CountManager fields for the
// day's limit and the entries used, which lets EnterBoss and BossAttemptsText serve every kind
// with one body.
struct BossRule {
    BattleKind battle;
    int gate;
    MInt CountManager::*allowance;
    MInt CountManager::*used;
    int ticket;  // 0: none
    const char* missingTicket;
    int copies;
};

const BossRule& RuleOf(BossKind kind) {
    // Rows must stand in the order of BossKind, Challenge, World, Bonus, because the kind's number
    // is the index.
    static const BossRule kRules[] = {
        {BattleKind::BossChallenge, 30, &CountManager::bossCount, &CountManager::bossDoneCount, 30,
         "缺少Boss挑战券 , 无法进入", 4},
        {BattleKind::WorldBoss, 40, &CountManager::boss1Count, &CountManager::boss1DoneCount, 0, "", 1},
        {BattleKind::BonusBoss, 25, &CountManager::boss3Count, &CountManager::boss3DoneCount, 34,
         "缺少冲券 , 无法进入", 4},
    };
    return kRules[static_cast<int>(kind)];
}

}  // namespace

const std::array<Boss, 7> kBosses = {{
    {BossKind::Challenge, 904},
    {BossKind::Challenge, 905},
    {BossKind::Challenge, 906},
    {BossKind::World, 907},
    {BossKind::Bonus, 984},
    {BossKind::Bonus, 985},
    {BossKind::Bonus, 986},
}};

std::string BossEnemyName(const Boss& boss) {
    return fmt::format("Enemy{}", boss.enemyId);
}

bool EnterBoss(GameData& game, const Boss& boss) {
    const BossRule& rule = RuleOf(boss.kind);
    if (game.player.level < rule.gate) {
        game.toast(LevelRefusal(rule.gate));
        return false;
    }
    // A reference into the game's own record, so that the increment below is what SaveCountManager
    // stores.
    MInt& used = game.cmEntity.*rule.used;
    if (used >= game.cmEntity.*rule.allowance) {
        game.toast("今日挑战次数不足 , 请明日再来!");
        return false;
    }
    GameData::Operation operation(game);
    // The world boss has ticket 0 and skips this step. Taking the ticket before counting the entry
    // means that a missing ticket does not use up an attempt.
    if (rule.ticket != 0 && !SpendTicket(game, rule.ticket, rule.missingTicket)) return false;
    used += 1;
    if (!game.SaveCountManager() || !operation.Holds()) return false;
    game.BeginWave(rule.battle,
                   std::vector<std::string>(static_cast<std::size_t>(rule.copies), BossEnemyName(boss)));
    return true;
}

int BossGate(BossKind kind) {
    return RuleOf(kind).gate;
}

std::string BossAttemptsText(const GameData& game, BossKind kind) {
    const BossRule& rule = RuleOf(kind);
    return fmt::format("挑战次数: {} / {}", (game.cmEntity.*rule.used).Get(),
                       (game.cmEntity.*rule.allowance).Get());
}

std::string BossLevelName(int level) {
    static const char* const kNames[kBossLevels] = {"普通", "困难", "地狱"};
    return level >= 1 && level <= kBossLevels ? kNames[level - 1] : "";
}

// ---- Sweep ----

SweepRange SweepRangeOf(int stage) {
    const StageKinds kinds = KindsOf(stage);
    // Only the first and last ids are kept, and the sweep draws from every number between them.
    // This needs at least one kind and ids in ascending order.
    return {kinds.ids[0], kinds.ids[static_cast<std::size_t>(kinds.count - 1)]};
}

std::string SweepEnemyName(int id) {
    // Padded to three digits, so id 7 becomes "Enemy007".
    return fmt::format("Enemy{:03d}", id);
}

bool EnterSweep(GameData& game, const MapEntity* stage, SweepRange range, float count) {
    // Stage 1 is open even when its isActi is 0; other stages need the flag.
    if (stage == nullptr || (stage->isActi == 0 && stage->id != 1)) {
        game.toast("地图未解锁 , 无法进入该地图");
        return false;
    }
    const PlayerDataEntity& hero = game.player;
    // While isRest is below 1 the hero's level is compared: level 20 admits a highest id of 24.
    // From 1 on, restLevel is compared instead, and only when enemyLevel is 3 or more. The sums
    // are made in 64 bits so that a huge level cannot overflow.
    if (hero.isRest < 1) {
        if (range.maxId > std::int64_t{hero.level} + 4) {
            game.toast("等级不够,无法进入!");
            return false;
        }
    } else if (game.enemyLevel >= 3 && range.maxId > std::int64_t{hero.restLevel} + 4) {
        game.toast("转生等级不够,无法进入!");
        return false;
    }
    if (game.isAttacked) {
        game.toast("已经在战斗中");
        return false;
    }
    std::vector<std::string> wave;
    // The slider's value is a float, and a fraction rounds up: 2.5 gives three enemies. Zero or
    // less gives an empty wave. The upper end of Range is exclusive, hence maxId + 1.
    while (count > static_cast<float>(wave.size()))
        wave.push_back(SweepEnemyName(game.random.Range(range.minId, range.maxId + 1)));
    const bool repeat = hero.vipLevel == 15;
    if (repeat) game.isAutoAttacked = true;
    game.BeginWave(BattleKind::Sweep, std::move(wave));
    // Only a repeating sweep records its range and count; for other heroes these three fields keep
    // their earlier values.
    if (repeat) {
        game.minID = range.minId;
        game.maxID = range.maxId;
        game.enemyCount = SaturateInt(count);
    }
    return true;
}

// ---- Ladder ----

std::string RankBand(int level) {
    // Level 69 is in the first band, 70 to 99 in the second, and 100 and above in the third.
    if (level < 70) return "人榜排名";
    if (level < 100) return "地榜排名";
    return "天榜排名";
}

bool IsSunday(const LocalTime& date) {
    using namespace std::chrono;
    // The type is written std::chrono::day because the variable being declared is itself named day
    // and hides it.
    const year_month_day day{year{date.year}, month{static_cast<unsigned>(date.month)},
                             std::chrono::day{static_cast<unsigned>(date.day)}};
    return weekday{sys_days{day}} == Sunday;
}

void PrepareLadder(GameData& game, bool sunday) {
    GameData::Operation operation(game);
    ADXEntity& ladder = game.adxEntity;
    // isResMax makes the Sunday reset happen once however often the screen is shown that day; a
    // showing on another day clears it for the next Sunday.
    if (!sunday) {
        ladder.isResMax = 0;
    } else if (ladder.maxLevelFinal > 1 && ladder.isResMax == 0) {
        // Half of the final best, rounded down: 41 gives 20. The test for more than 1 above keeps
        // the result from reaching 0.
        ladder.maxLevel = ladder.maxLevelFinal / 2;
        ladder.isResMax = 1;
    }
    if (ladder.currLevel == 0) {
        ladder.currLevel = 1;
        game.CreateADXEntity();
    }
    game.SaveADXEntityData();
}

std::string LadderTitle(const ADXEntity& ladder) {
    return fmt::format("当前最高{}关", ladder.maxLevel.Get());
}

std::string LadderEnemiesText(const ADXEntity& ladder) {
    std::string text = "当前关挑战:\r\n\r\n";
    // value_or returns a vector by value, which the loop keeps alive; without a description only
    // the heading is returned.
    for (const std::string& line : ladder.enemysDes.value_or(std::vector<std::string>{}))
        text += line + "\r\n\r\n";
    return text;
}

int LadderLabelNumber(const ADXEntity& ladder, const CountManager& counts) {
    // Counts from maxLevelFinal, which the Sunday reset leaves alone, so halving maxLevel does not
    // lower this number.
    if (ladder.maxLevelFinal < 14) return 0;
    // Bounded as the attempt's floor is: the label names no floor below the one that is fought.
    return FloorBelow(ladder.maxLevelFinal, counts);
}

std::string LadderAttemptsText(const CountManager& counts) {
    return fmt::format("{} / {}", counts.adxDoneCount.Get(), counts.adxCount.Get());
}

int DailyAttemptFloor(const ADXEntity& ladder, const CountManager& counts) {
    // A best of 10 fights floor 0, while a best of 11 with none of 5 attempts used fights floor 6.
    if (ladder.maxLevel <= 10) return 0;
    return FloorBelow(ladder.maxLevel, counts);
}

namespace {

bool LadderLevelGate(GameData& game) {
    if (game.player.level >= 10) return true;
    game.toast(LevelRefusal(10));
    return false;
}

}  // namespace

bool EnterDailyAttempt(GameData& game) {
    CountManager& counts = game.cmEntity;
    if (counts.adxDoneCount >= counts.adxCount) {
        game.toast("今日挑战次数已用完");
        return false;
    }
    if (!LadderLevelGate(game)) return false;
    GameData::Operation operation(game);
    ADXEntity& ladder = game.adxEntity;
    ladder.isMaxAttack = false;
    // Must run before the attempt is counted: with a best of 20 and 0 of 5 used it gives 15, but
    // after the increment it would give 16.
    ladder.currLevel = DailyAttemptFloor(ladder, counts);
    counts.adxDoneCount += 1;
    game.SaveCountManager();
    game.SaveADXEntityData();
    if (!operation.Holds()) return false;
    game.BeginWave(BattleKind::Ladder, ladder.enemys.value_or(std::vector<std::string>{}));
    return true;
}

bool EnterPush(GameData& game) {
    if (!LadderLevelGate(game)) return false;
    GameData::Operation operation(game);
    ADXEntity& ladder = game.adxEntity;
    ladder.isMaxAttack = true;
    // A push neither tests nor raises adxDoneCount, so it is open even when the day's attempts are
    // used up.
    ladder.currLevel = ladder.maxLevel.Get();
    if (!game.SaveADXEntityData()) return false;
    game.BeginWave(BattleKind::Ladder, ladder.enemys.value_or(std::vector<std::string>{}));
    return true;
}

}  // namespace dt
