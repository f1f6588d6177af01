#include "stages/StageRules.h"

#include <algorithm>
#include <optional>

#include <fmt/format.h>

#include "base/Text.h"
#include "records/Content.h"

namespace dt {

StageKinds KindsOf(int stage) {
    // Stages 1..16 hold three kinds each from enemy 1 on; stage 17 holds 49 and 50, and the
    // stages after it go on three by three from 51.
    if (stage == 17) return StageKinds{{49, 50, 0}, 2};
    const int first = stage < 17 ? 3 * stage - 2 : 3 * stage - 3;
    return StageKinds{{first, first + 1, first + 2}, 3};
}

int StageRecordId(int stage, int tier) {
    return stage + kStagesPerTier * tier - kStagesPerTier;
}

bool ChooseTier(GameData& game, int tier) {
    bool held = false;
    {
        GameData::Operation operation(game);
        game.player.enemyLevel = tier;
        game.SavePlayerData();
        held = operation.Holds();
    }
    // The tier in play follows the player's record, which a failed write has put back.
    game.enemyLevel = game.player.enemyLevel.Get();
    return held;
}

std::string StageBackdrop(int stage) {
    stage = std::clamp(stage, 1, 34);
    return stage <= 17 ? fmt::format("pictures/backdrops/stage{:02d}", stage)
                       : fmt::format("pictures/backdrops/stage{:02d}-dark", stage - 17);
}

int StageOfEnemy(int number) {
    number = std::clamp(number, 1, 101);
    if (number <= 48) return (number - 1) / 3 + 1;
    if (number <= 50) return 17;
    return std::min((number - 51) / 3 + 18, 34);
}

std::string StageEnemyName(int id) {
    return fmt::format("enemy{:03d}", id);
}

std::string HiddenEnemyName(int id) {
    return fmt::format("Enemy{}", id);
}

int EnemyNumber(std::string_view name) {
    if (name.size() < 6 || (!name.starts_with("Enemy") && !name.starts_with("enemy"))) return -1;
    const auto number = ParseInt(name.substr(5));
    return number ? static_cast<int>(*number) : -1;
}

std::string EnemyPicturePath(int number) {
    if (number >= 984 && number <= 986) return fmt::format("pictures/creatures/boss{:03d}", number - 900);
    if (number == 907) return "pictures/creatures/worldboss";
    if ((number >= 901 && number <= 906) || (number > 700 && number <= 800))
        return fmt::format("pictures/creatures/enemy{}", number);
    return fmt::format("pictures/creatures/enemy{:03d}", std::clamp(number, 1, 101));
}

SpawnPoint RollSpawn(Random& random) {
    SpawnPoint at;
    at.x = random.Range(Content::MAP_MIN_X, Content::MAP_MAX_X);
    at.y = random.Range(Content::MAP_MIN_Y, Content::MAP_MAX_Y);
    return at;
}

int RollKind(Random& random, int stage) {
    const int bound = Content::MAP_ENEMY_COUNT;
    const int first = random.Range(0, bound);
    if (stage == 17) return first < 8 ? 0 : 1;
    if (first < 4) return 0;
    return random.Range(0, bound) < 7 ? 1 : 2;
}

bool HiddenGatePasses(GameData& game, int strongest) {
    const PlayerDataEntity& hero = game.player;
    if (!(hero.hide > 0)) return false;
    if (strongest - hero.level >= -5) return true;
    const int tier = game.enemyLevel;
    if (hero.isRest >= 1 && tier >= 3 && strongest - hero.restLevel >= -5) return true;
    if (game.currMap == nullptr) return false;
    const MapEntity* progress = game.GetCurrNoDoneMap();
    if (progress == nullptr) return false;
    // Places in enemy levels: three a stage, 102 a tier.
    return 3 * progress->Mapid + 102 * progress->MapLevel - 102 <= strongest + 102 * tier - 101;
}

int RollHiddenKind(Random& random) {
    const float r = random.Value();
    if (r <= 0.3F) return 901;
    if (r <= 0.6F) return 902;
    return 903;
}

namespace {

// Picks the hidden enemy's kind and place, and scales its kind's template after the stage's
// strongest enemy.
StageSpawn CreateHideEnemy(GameData& game, const EnemyData* strongest) {
    const int id = RollHiddenKind(game.random);
    StageSpawn hidden{HiddenEnemyName(id), id, RollSpawn(game.random), true};
    // The hidden kinds have one template each for the whole run: the latest spawn sets its values.
    if (const auto shared = game.EnemyTemplate(hidden.name); shared && strongest)
        GameData::UPDateEnemyData(*shared, *strongest);
    return hidden;
}

}  // namespace

std::vector<StageSpawn> FillStage(GameData& game, int stage) {
    const StageKinds kinds = KindsOf(stage);
    std::vector<StageSpawn> spawns;
    for (int i = 0; i < Content::MAP_ENEMY_COUNT; ++i) {
        const int id = kinds.ids[static_cast<std::size_t>(RollKind(game.random, stage))];
        spawns.push_back({StageEnemyName(id), id, RollSpawn(game.random), false});
    }
    const auto strongest =
        game.EnemyTemplate(StageEnemyName(kinds.ids[static_cast<std::size_t>(kinds.count - 1)]));
    const int strongestLevel = strongest ? strongest->level : 0;
    if (!HiddenGatePasses(game, strongestLevel)) return spawns;
    if (!(game.player.hide >= game.random.Value())) return spawns;
    spawns.push_back(CreateHideEnemy(game, strongest.get()));
    return spawns;
}

namespace {

// Whether the place covers one of the first `count` places.
bool Covers(const std::vector<SpawnPoint>& places, std::size_t count, SpawnPoint at, int width, int height) {
    for (std::size_t i = 0; i < count; ++i)
        if (std::abs(places[i].x - at.x) < width && std::abs(places[i].y - at.y) < height) return true;
    return false;
}

long SquaredDistance(SpawnPoint a, SpawnPoint b) {
    const long dx = a.x - b.x;
    const long dy = a.y - b.y;
    return dx * dx + dy * dy;
}

// The nearest place to `drawn` on the grid that covers none of the first `count` places.
std::optional<SpawnPoint> NearestFree(const std::vector<SpawnPoint>& places, std::size_t count,
                                      SpawnPoint drawn, const std::vector<SpawnPoint>& grid, int width,
                                      int height) {
    std::optional<SpawnPoint> best;
    for (const SpawnPoint at : grid)
        if ((!best || SquaredDistance(at, drawn) < SquaredDistance(*best, drawn)) &&
            !Covers(places, count, at, width, height))
            best = at;
    return best;
}

// Evenly spaced places of the spawn area, `across` by `down`, the corners included.
std::vector<SpawnPoint> AreaGrid(int across, int down) {
    const int spanX = Content::MAP_MAX_X - 1 - Content::MAP_MIN_X;
    const int spanY = Content::MAP_MAX_Y - 1 - Content::MAP_MIN_Y;
    std::vector<SpawnPoint> grid;
    for (int i = 0; i < across; ++i)
        for (int j = 0; j < down; ++j)
            grid.push_back({Content::MAP_MIN_X + (across > 1 ? spanX * i / (across - 1) : 0),
                            Content::MAP_MIN_Y + (down > 1 ? spanY * j / (down - 1) : 0)});
    return grid;
}

}  // namespace

std::vector<SpawnPoint> SpreadApart(std::vector<SpawnPoint> places, int width, int height) {
    // In draw order, each enemy keeps its place when it covers none placed before it, else takes
    // the nearest free place on a fine grid of the area.
    constexpr int kStep = 6;
    // The same for every fill: made once.
    static const std::vector<SpawnPoint> fine =
        AreaGrid((Content::MAP_MAX_X - Content::MAP_MIN_X) / kStep + 1,
                 (Content::MAP_MAX_Y - Content::MAP_MIN_Y) / kStep + 1);
    std::vector<SpawnPoint> spread = places;
    bool placedAll = true;
    for (std::size_t n = 0; n < spread.size() && placedAll; ++n) {
        if (!Covers(spread, n, spread[n], width, height)) continue;
        const std::optional<SpawnPoint> free = NearestFree(spread, n, places[n], fine, width, height);
        placedAll = free.has_value();
        if (free) spread[n] = *free;
    }
    if (placedAll) return spread;
    // Those placed first can leave no room for a later one: then each takes the nearest free
    // place of the coarsest grid whose places are a size apart, which holds the most enemies.
    const int spanX = Content::MAP_MAX_X - 1 - Content::MAP_MIN_X;
    const int spanY = Content::MAP_MAX_Y - 1 - Content::MAP_MIN_Y;
    const std::vector<SpawnPoint> slots =
        AreaGrid(spanX / std::max(width, 1) + 1, spanY / std::max(height, 1) + 1);
    for (std::size_t n = 0; n < spread.size(); ++n)
        spread[n] = NearestFree(spread, n, places[n], slots, width, height).value_or(places[n]);
    return spread;
}

std::string EnemyLabel(const EnemyData& enemy) {
    return fmt::format("Lv. {}{}", enemy.level, enemy.objName.value_or(""));
}

}  // namespace dt
