#pragma once
// The rules of the 34 map stages, apart from their screens: which enemies a stage holds and how a
// fill draws them, where they stand, when the rare hidden enemy may come, and which stage record
// and backdrop a stage has in each difficulty tier.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "state/GameData.h"

namespace dt {

inline constexpr int kStagesPerTier = 34;
inline constexpr int kTiers = 5;

// The ordinary enemies of a stage: three kinds, or two on stage 17.
struct StageKinds {
    std::array<int, 3> ids{};
    int count = 3;
};
StageKinds KindsOf(int stage);

// The stage record of stage 1..34 in tier 1..5: 1..170.
int StageRecordId(int stage, int tier);
// The tier slider's change: the tier in play becomes `tier`, saved with the player. When the
// write fails the tier stays as it was and the answer is false.
bool ChooseTier(GameData& game, int tier);
// The backdrop of stage 1..34: stages 1 to 17 each have their own place, and stages 18 to 34
// are those places again, seen from the second dream in its darker palette.
std::string StageBackdrop(int stage);
// Stage 1..34 where a stage enemy of number 1..101 lives: three a stage, two on stage 17.
int StageOfEnemy(int number);
// The resource name of a stage enemy ("enemy007") and of a hidden one ("Enemy901").
std::string StageEnemyName(int id);
std::string HiddenEnemyName(int id);
// The number of an enemy template name ("Enemy709", "enemy010"); -1 for any other name.
int EnemyNumber(std::string_view name);
// The picture of an enemy by the number of its template: stage enemies, dungeon elites, hidden
// enemies, boss challenges, the world boss (907) and the bonus bosses (984 to 986).
std::string EnemyPicturePath(int number);

// A place on the stage, origin at its centre and y up, in whole units.
struct SpawnPoint {
    int x = 0;
    int y = 0;
};
SpawnPoint RollSpawn(Random& random);

// Index 0..2 of the ordinary kind that one spawn of a fill takes.
int RollKind(Random& random, int stage);

// Whether the hero may meet a hidden enemy on a stage whose strongest enemy has level
// `strongest`: a chance of it, and a stage near the hero's level, rebirth level or progress.
bool HiddenGatePasses(GameData& game, int strongest);
// 901, 902 or 903.
int RollHiddenKind(Random& random);

struct StageSpawn {
    std::string name;  // the template name the battle loads
    int id = 0;
    SpawnPoint at;
    bool hidden = false;
};
// One fill of a stage: nine ordinary enemies and, when the gate and the roll allow, a hidden one,
// whose shared template is rescaled from the stage's strongest enemy.
std::vector<StageSpawn> FillStage(GameData& game, int stage);

// Where a fill's enemies are drawn: their drawn places, moved apart as little as needed so that no
// two of the given size cover each other's picture and label, within the spawn area. The drawn
// places stay the rule's; this only keeps a crowded draw readable and every enemy tappable.
std::vector<SpawnPoint> SpreadApart(std::vector<SpawnPoint> places, int width, int height);

// The label of an enemy: "Lv. " with its level, then its name.
std::string EnemyLabel(const EnemyData& enemy);

}  // namespace dt
