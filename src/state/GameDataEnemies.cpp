// Enemies scaled for each kind of fight, the ladder's opponents and reward tier, the display
// rules of enemies, and what the state keeps of the hand-off to the battle.

#include <fmt/format.h>

#include <cctype>
#include <cmath>

#include "base/Log.h"
#include "base/Text.h"
#include "records/Content.h"
#include "records/Json.h"
#include "state/GameData.h"

namespace dt {

namespace {

// The tier's name prefix and the bonus to double hits, triple hits and dodging, tiers 2..5.
struct Tier {
    const char* prefix;
    float bonus;
};
// Indexed by tier - 2, so tier 3 takes the second row and a bonus of 0.10. Tier 1 has no row.
constexpr Tier kTiers[] = {{"(殇)", 0.05F}, {"(妖)", 0.10F}, {"(魔)", 0.15F}, {"(神)", 0.20F}};

float Scaled(float value, int tier) {
    // The floor comes after the tier is multiplied in, so the fraction left by the ratio still
    // counts: 10.4 at tier 3 gives 31, where flooring first would give 30.
    return static_cast<float>(std::floor(static_cast<double>(value * Content::AD_BAS_RATIO) * tier));
}

void ScaleByTier(EnemyData& ed, int tier) {
    ed.hp = Scaled(ed.hp, tier);
    ed.ak = Scaled(ed.ak, tier);
    ed.bk = Scaled(ed.bk, tier);
}

// Strength of a boss by difficulty 1..3.
struct BossRow {
    // `hpFactor` multiplies the player's hp, `statRate` is the share added on top of the player's
    // ak and bk, and `rates` is written to bob, zoz and miss alike.
    float hpFactor, statRate, rates;
};
constexpr BossRow kBossRows[] = {{2.0F, 0.10F, 0.15F}, {2.5F, 0.15F, 0.25F}, {3.0F, 0.20F, 0.35F}};
// The middle column stays zero because EditBoss3EnemyData derives ak and bk without `statRate`.
constexpr BossRow kBonusBossRows[] = {{3.0F, 0, 0.15F}, {6.0F, 0, 0.25F}, {9.0F, 0, 0.35F}};

// Replaces the template's rates, whereas the stage tiers add their bonus to them.
void SetRates(EnemyData& ed, float rate) {
    ed.bob = ed.zoz = ed.miss = rate;
}

// Picture offsets of stage enemies: id ranges by number, each with its offset.
struct OffsetRange {
    // Both ends are included. The listed ranges do not overlap, so their order does not affect the
    // result; a new range has to keep that true, since the first match wins.
    int first, last;
    float offset;
};
constexpr OffsetRange kOffsets[] = {
    {2, 2, 5},    {22, 26, 5},  {40, 42, 5},  {52, 52, 5},  {72, 76, 5},  {90, 92, 5},    {10, 12, 10},
    {43, 49, 10}, {60, 62, 10}, {93, 99, 10}, {3, 6, 15},   {17, 18, 15}, {27, 27, 15},   {31, 36, 15},
    {50, 50, 15}, {53, 56, 15}, {67, 68, 15}, {77, 77, 15}, {81, 86, 15}, {100, 100, 15},
};

// The prefix test is case-sensitive, so an id spelled "Enemy" gets no offset. For example,
// "enemy100" parses to 100, matches the last range and gives 15.
float EnemyOffset(const std::string& id) {
    // Only the stage form "enemy" + three digits is listed.
    if (id.size() != 8 || id.compare(0, 5, "enemy") != 0) return 0;
    const auto number = ParseInt(id.substr(5));
    if (!number) return 0;
    for (const OffsetRange& range : kOffsets)
        if (*number >= range.first && *number <= range.last) return range.offset;
    return 0;
}

}  // namespace

// Returns the cached record itself, shared by later lookups. Anything that scales an enemy must
// copy it first, as PrepareFight does, or the scaling would pile up from fight to fight.
std::shared_ptr<EnemyData> GameData::EnemyTemplate(const std::string& name) {
    std::string key = name;
    // The key is all lower case, so spellings that differ only in case share one cache entry. The
    // cast to unsigned char matters because tolower is undefined for negative values.
    for (char& c : key)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (const auto found = enemyTemplates_.find(key); found != enemyTemplates_.end()) return found->second;
    // The test for an empty name must stay ahead of the first-letter swap below, which reads and
    // writes index 0.
    if (!sources_.resources || name.empty()) return nullptr;
    std::string other = name;
    other[0] = static_cast<char>(std::isupper(static_cast<unsigned char>(name[0]))
                                     ? std::tolower(static_cast<unsigned char>(name[0]))
                                     : std::toupper(static_cast<unsigned char>(name[0])));
    // The spelling as given is tried first, then the one with its first letter's case flipped. A
    // missing resource moves on to the next spelling, but a malformed one ends the search.
    // Failures are not cached, so a later call tries again.
    for (const std::string& candidate : {name, other}) {
        const std::string path = "Prefabs/EnemyData/" + candidate;
        const auto text = sources_.resources(path);
        if (!text) continue;
        try {
            auto enemy = std::make_shared<EnemyData>(FromJson<EnemyData>(*text));
            enemyTemplates_.emplace(key, enemy);
            return enemy;
        } catch (const RecordError& error) {
            LogError("{}: {}", path, error.what());
            return nullptr;
        }
    }
    return nullptr;
}

// Above tier 1, Enemy101 is added on top of the scaled stats, tier - 1 times. At tier 3, hp
// becomes the scaled hp plus twice that of Enemy101, and an addExp of 100 becomes 220 plus
// Enemy101's own addExp.
void GameData::EditEnemyLevelData(EnemyData& ed) {
    const int tier = enemyLevel;
    ScaleByTier(ed, tier);
    if (tier < 2) return;
    const auto base = EnemyTemplate("Enemy101");
    // Stands in when Enemy101 cannot be loaded, so the fight still gets an enemy instead of
    // dereferencing null.
    const EnemyData none{};
    const EnemyData& addend = base ? *base : none;
    if (!base) LogWarning("缺少 Enemy101");
    ed.hp += addend.hp * static_cast<float>(tier - 1);
    ed.ak += addend.ak * static_cast<float>(tier - 1);
    ed.bk += addend.bk * static_cast<float>(tier - 1);
    // Keeps the index inside kTiers. A higher tier would still get the stat and experience
    // scaling, but no prefix or bonus.
    if (tier <= 5) {
        const Tier& extra = kTiers[tier - 2];
        ed.objName = extra.prefix + ed.objName.value_or("");
        ed.bob += extra.bonus;
        ed.zoz += extra.bonus;
        ed.miss += extra.bonus;
    }
    ed.addExp =
        AddSaturated(SaturateLong(std::floor((tier - 0.8) * static_cast<double>(ed.addExp))), addend.addExp);
}

void GameData::EditADEnemyData(EnemyData& ed) const {
    ScaleByTier(ed, enemyLevel);
}

// Nothing of the template's level, hp, ak or bk survives: all four follow from the floor, and the
// three stats grow linearly with it.
void GameData::EditEnemyData(EnemyData& ed) const {
    const int n = AddSaturatedInt(adxEntity.currLevel, Content::ADX_BAS_LEVEL);
    ed.level = n;
    ed.hp = static_cast<float>(Content::ADX_BAS_HPRATIO) * static_cast<float>(n);
    ed.ak = static_cast<float>(Content::ADX_BAS_AKRATIO) * static_cast<float>(n);
    ed.bk = static_cast<float>(Content::ADX_BAS_BKRATIO) * static_cast<float>(n);
}

// Outside difficulties 1 to 3 only the level is changed. At difficulty 2 the boss has 2.5 times
// the player's hp and 115% of the player's ak and bk.
void GameData::EditBossEnemyData(EnemyData& ed) const {
    ed.level = player.level;
    const int level = bossLevel;
    if (level < 1 || level > 3) return;
    const BossRow& row = kBossRows[level - 1];
    ed.hp = player.hp * row.hpFactor;
    ed.ak = player.ak + player.ak * row.statRate;
    ed.bk = player.bk + player.bk * row.statRate;
    SetRates(ed, row.rates);
}

// Ignores difficulty: hp is a fixed value, while ak and bk follow the player at 115%.
void GameData::EditBoss1EnemyData(EnemyData& ed) const {
    SetRates(ed, 0.15F);
    ed.hp = 1e10F;
    ed.ak = player.ak + player.ak * 0.15F;
    ed.bk = player.bk + player.bk * 0.15F;
    ed.level = player.level;
}

// The two stats are crossed over: a player with ak 100 and bk 40 meets a boss with ak 80 and bk
// 50.
void GameData::EditBoss3EnemyData(EnemyData& ed) const {
    ed.level = player.level;
    const int level = boss3Level;
    if (level < 1 || level > 3) return;
    const BossRow& row = kBonusBossRows[level - 1];
    ed.hp = player.hp * row.hpFactor;
    SetRates(ed, row.rates);
    ed.ak = 2 * player.bk;
    ed.bk = 0.5F * player.ak;
}

// Changes the record in place, so pass a copy and scale it once.
void GameData::ScaleEnemy(BattleKind kind, EnemyData& ed) {
    switch (kind) {
        case BattleKind::MapEnemy:
        case BattleKind::Sweep:
            EditEnemyLevelData(ed);
            break;
        case BattleKind::Dungeon:
            EditADEnemyData(ed);
            break;
        case BattleKind::Ladder:
            EditEnemyData(ed);
            break;
        case BattleKind::BossChallenge:
            EditBossEnemyData(ed);
            break;
        case BattleKind::WorldBoss:
            EditBoss1EnemyData(ed);
            break;
        case BattleKind::BonusBoss:
            EditBoss3EnemyData(ed);
            break;
        case BattleKind::None:
            break;
    }
}

// The fraction is dropped before the factor is applied, so 10.9 becomes 12. Ids other than 901 to
// 903 keep their own experience and silver.
void GameData::UPDateEnemyData(EnemyData& enemyData, const EnemyData& maxEnemy) {
    enemyData.level = maxEnemy.level;
    enemyData.hp = std::trunc(maxEnemy.hp) * 1.2F;
    enemyData.ak = std::trunc(maxEnemy.ak) * 1.2F;
    enemyData.bk = std::trunc(maxEnemy.bk) * 1.2F;
    if (enemyData.id == 903) {
        enemyData.addExp = SaturateLong(std::trunc(static_cast<double>(maxEnemy.addExp) * 1.5));
        enemyData.addSilver = SaturateLong(static_cast<double>(maxEnemy.addSilver) * 3);
    } else if (enemyData.id == 901 || enemyData.id == 902) {
        enemyData.addExp = SaturateLong(static_cast<double>(maxEnemy.addExp) * 2);
        enemyData.addSilver = SaturateLong(static_cast<double>(maxEnemy.addSilver) * 2);
    }
}

// ---- Ladder ----

std::string GameData::GetEnemyFileName() {
    if (allEnemys.empty()) return "";
    // One index serves both lists, so `allEnemysDes` needs an entry for each entry in `allEnemys`.
    const auto i = static_cast<std::size_t>(random.Range(0, static_cast<int>(allEnemys.size())));
    return allEnemys[i] + "_" + allEnemysDes[i];
}

void GameData::CreateADXEntity() {
    std::vector<std::string> names, descriptions;
    // The same sum that EditEnemyData uses, so the level shown for an opponent matches the level
    // fought.
    const int floor = AddSaturatedInt(adxEntity.currLevel, Content::ADX_BAS_LEVEL);
    // Each of the five draws is independent, so an opponent can appear twice. The two lists stay
    // parallel by position, with blanks where there is no enemy to draw.
    for (int i = 0; i < 5; ++i) {
        const auto pieces = Split(GetEnemyFileName(), '_');
        names.push_back(pieces.empty() ? "" : pieces[0]);
        descriptions.push_back((pieces.size() > 1 ? pieces[1] : "") + " 等级 " + std::to_string(floor));
    }
    adxEntity.enemys = std::move(names);
    adxEntity.enemysDes = std::move(descriptions);
    SaveADXEntityData();
}

void GameData::RefRew() {
    static const char* const kLines[5][2] = {
        {"碎片*1", "药水*1"}, {"碎片*1", "药水*2"}, {"碎片*2", "药水*2"},
        {"碎片*2", "药水*3"}, {"碎片*3", "药水*3"},
    };
    const int best = adxEntity.maxLevelFinal;
    // Each hundred floors opens the next tier up to the fifth: a best of 199 is tier 2 and 200 is
    // tier 3.
    const int tier = best < 100 ? 1 : best < 200 ? 2 : best < 300 ? 3 : best < 400 ? 4 : 5;
    maxLevel = tier;
    const std::string text = fmt::format("{}\r\n{}\r\n经验百分比1", kLines[tier - 1][0], kLines[tier - 1][1]);
    // Names the next multiple of five strictly above the best floor: 253 gives 255, and 255 gives
    // 260. The 64-bit type keeps the final addition from overflowing near the top of the int
    // range.
    ladderRewardTexts(fmt::format("第{}关奖励", std::int64_t{best} / 5 * 5 + 5), text);
}

// ---- Display ----

float GameData::SetEnemyLocaY(float y, const std::string& id) {
    return y + EnemyOffset(id);
}
float GameData::SetEnemyLocaY1(float y, const std::string& id) {
    return y - EnemyOffset(id);
}

std::string GameData::GetEnemyLevelText() const {
    static const char* const kNames[] = {"简单", "普通", "困难", "地狱", "巅峰"};
    const int level = enemyLevel;
    return level >= 1 && level <= 5 ? kNames[level - 1] : "";
}

std::string GameData::GetBossLevelText() const {
    static const char* const kNames[] = {"普通", "困难", "地狱"};
    const int level = bossLevel;
    return level >= 1 && level <= 3 ? kNames[level - 1] : "";
}

int GameData::AutoEnemyCountByLevel() const {
    static constexpr int kBonus[] = {12, 15, 17, 19, 21, 28, 40};  // VIP 9..15
    const int vip = player.vipLevel;
    // Outside 9 to 15 the VIP level is itself the bonus: level 8 adds 8, level 9 adds 12.
    return Content::BASE_AUTOENEMY_COUNT + (vip >= 9 && vip <= 15 ? kBonus[vip - 9] : vip);
}

// ---- Hand-off ----

void GameData::BeginMapFight(const std::string& enemyId) {
    currEnemy = enemyId;
    // This is the shared, unscaled template; PrepareFight later puts a scaled copy in its place.
    currEnemyData = EnemyTemplate(enemyId);
    currEnemyType = static_cast<int>(BattleKind::MapEnemy);
}

void GameData::BeginWave(BattleKind kind, std::vector<std::string> enemies) {
    adEnemyIndex = 0;
    currEnemyType = static_cast<int>(kind);
    currADEnemyData = std::move(enemies);
}

std::shared_ptr<EnemyData> GameData::PrepareFight() {
    isAttacked = true;
    // Runs for wave fights too, so the stage enemy is rebuilt from its template at the current
    // tier, whatever the kind.
    if (const auto stageEnemy = EnemyTemplate(currEnemy)) {
        currEnemyData = std::make_shared<EnemyData>(*stageEnemy);
        EditEnemyLevelData(*currEnemyData);
    }
    const int kind = currEnemyType;
    if (kind == static_cast<int>(BattleKind::MapEnemy)) return currEnemyData;
    const int index = adEnemyIndex;
    // A wave fight needs BeginWave first; an index outside the wave gives null, which the caller
    // has to handle.
    if (kind < 1 || kind > 6 || index < 0 || index >= static_cast<int>(currADEnemyData.size()))
        return nullptr;
    const auto wave = EnemyTemplate(currADEnemyData[static_cast<std::size_t>(index)]);
    if (!wave) return nullptr;
    auto enemy = std::make_shared<EnemyData>(*wave);
    ScaleEnemy(static_cast<BattleKind>(kind), *enemy);
    // The scaled copy is kept in the list as well as returned, so both refer to the same enemy.
    // The index is read here but not advanced.
    currADEnemyDatas.push_back(enemy);
    return enemy;
}

void GameData::YieldOpenPanel() {
    reopenBattle();
}

void GameData::ClearAdEnemyDatas() {
    currEnemyType = static_cast<int>(BattleKind::None);
    // With the index at -1, PrepareFight returns null for a wave fight until BeginWave sets it
    // back to 0.
    adEnemyIndex = -1;
    currADEnemyData.clear();
    currADEnemyDatas.clear();
}

MapEntity* GameData::GetCurrNoDoneMap() {
    if (currMap == nullptr) return nullptr;
    // Looks for the stage with the id just below the current one, so stage 5 gives stage 4. Stage
    // 1 has none before it and gives itself; any other gap gives null.
    if (MapEntity* before = maps.Find(currMap->id - 1)) return before;
    return currMap->id == 1 ? maps.Find(1) : nullptr;
}

void GameData::ShowNotice(const std::string& notice) {
    // The waiting notice is only a toast and returns before the bag flash and the notice panel.
    if (notice == kWaitingNotice) {
        toast(notice);
        return;
    }
    if (!isFirst) flashBagPanel();
    noticePanel();
}

}  // namespace dt
