#pragma once
// The rules of the ways into a fight other than a stage enemy: the twenty ticketed dungeons, the
// boss buttons, the sweep of a stage and the daily ladder. Each entry either refuses with a toast
// and changes nothing, or fills GameData's hand-off and answers true; the caller then shows the
// battle screen.

#include <array>
#include <string>
#include <vector>

#include "state/GameData.h"

namespace dt {

// ---- Dungeons ----

struct Dungeon {
    int gate;           // hero level that opens it
    const char* enemy;  // the template fought
    int copies;
};
inline constexpr int kDungeonTicket = 21;
extern const std::array<Dungeon, 20> kDungeons;
bool EnterDungeon(GameData& game, const Dungeon& dungeon);

// ---- Bosses ----

enum class BossKind { Challenge, World, Bonus };
struct Boss {
    BossKind kind;
    int enemyId;
};
// A button for each boss of the catalogue.
extern const std::array<Boss, 7> kBosses;
std::string BossEnemyName(const Boss& boss);
bool EnterBoss(GameData& game, const Boss& boss);
// The hero level that opens a kind of boss.
int BossGate(BossKind kind);
// "挑战次数: " with the day's used entries and allowance of that kind.
std::string BossAttemptsText(const GameData& game, BossKind kind);
inline constexpr int kBossLevels = 3;
// The name of a boss difficulty 1..kBossLevels; empty for any other value.
std::string BossLevelName(int level);

// ---- Sweep ----

// The enemy ids a stage's sweep draws from: those of its ordinary kinds.
struct SweepRange {
    int minId;
    int maxId;
};
SweepRange SweepRangeOf(int stage);
std::string SweepEnemyName(int id);
// `stage` is the record the button read when the sweep screen was last shown; `count` the
// slider's value. A VIP-15 hero's sweep also arms the automatic repeat.
bool EnterSweep(GameData& game, const MapEntity* stage, SweepRange range, float count);

// ---- Ladder ----

// The title of the rank band by hero level.
std::string RankBand(int level);
// What each showing of the ladder screen does to the record before drawing it: the Sunday reset
// and the first wave, saved as one operation. `sunday` is the device's local date.
void PrepareLadder(GameData& game, bool sunday);
bool IsSunday(const LocalTime& date);
// "当前最高N关" and the current floor's enemies.
std::string LadderTitle(const ADXEntity& ladder);
std::string LadderEnemiesText(const ADXEntity& ladder);
// The number the daily attempt button names, never below 0.
int LadderLabelNumber(const ADXEntity& ladder, const CountManager& counts);
std::string LadderAttemptsText(const CountManager& counts);
// The floor a daily attempt fights: a little below the best floor, never below 0.
int DailyAttemptFloor(const ADXEntity& ladder, const CountManager& counts);
// A daily attempt uses one of the day's attempts; a push fights the best floor itself. Both save
// what they changed.
bool EnterDailyAttempt(GameData& game);
bool EnterPush(GameData& game);

}  // namespace dt
