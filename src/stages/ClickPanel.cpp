/*
 * Fills a map stage with enemy cells, starts a fight when one is tapped, and settles the outcome
 * when the screen is shown again. Two things carry the result of a fight: whether the enemy's
 * sprite is still hidden, and the sprite held by the battle entry. The list enemies_ holds the
 * current enemies, while cells_ also keeps the hidden cells for reuse. Leaving stamps game_.inMap,
 * which the next showing checks before it does anything else to the enemies.
 */
#include "stages/ClickPanel.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/Engine.h"

namespace dt {

namespace {

constexpr std::int64_t kReentryMs = 500;
constexpr const char* kClearedHint = "这里的梦魇都已散去，离开后再来，会有新的梦魇出没。";

}  // namespace

ClickPanel::ClickPanel(GameData& game, BattleEntry& battle, int stage, StageText text)
    : Screen("stages/ClickPanel"), game_(game), battle_(battle), stage_(stage), text_(std::move(text)) {}

void ClickPanel::Created() {
    panel000_ = Find("enemies");
    mesText_ = Find<Text>("MesText");
    Find<Button>("leaveBtn").OnClick([this] { OnClickPanel000(); });
    ClearEnemys();
    CreateNewEnemys();
}

void ClickPanel::Shown() {
    Find<Text>("nameTxt").Set(fmt::format("第{}章 {} · {}", stage_, text_.name, game_.GetEnemyLevelText()));
    Find<Image>("backdrop").SetSource(StageBackdrop(stage_));
    // A stage left in the future, further ahead than the guard lasts, was left before the clock
    // was set back: that guard is over, or it would hold every stage shut until the clock caught up.
    const std::int64_t sinceLeft = game_.clock.StampMs() - game_.inMap;
    // Left 200 ms ago is refused and 500 ms ago is let in; a stamp 200 ms ahead is refused and one
    // 3000 ms ahead is let in.
    if (sinceLeft < kReentryMs && sinceLeft >= -kReentryMs) {
        game_.toast("地图未准备好,请稍后再试");
        ShowLine();
        return;
    }
    // The enemy of a lost fight stands where it stood.
    Widget& lost = battle_.MapEnemy();
    // This must come before the hidden sprites are gathered, or the enemy that won would be
    // removed as beaten. Since lost is a reference, assigning an empty Widget also clears the
    // battle entry's slot.
    for (const ClickEnemy& enemy : enemies_) {
        if (lost.Valid() && enemy.thisSprite == lost) {
            lost.Show();
            lost = Widget{};
            break;
        }
    }
    // A hidden enemy is one that was beaten.
    std::vector<Widget> beaten;
    // Gathered first and removed afterwards, because Remove erases from enemies_ and would
    // invalidate this loop.
    for (const ClickEnemy& enemy : enemies_)
        if (!enemy.thisSprite.IsActive()) beaten.push_back(enemy.thisSprite);
    for (const Widget& sprite : beaten)
        Remove(sprite);
    if (enemies_.empty() && !*leaving_) CreateNewEnemys();
    ShowLine();
}

void ClickPanel::ShowLine() {
    const int tier = std::clamp<int>(game_.enemyLevel, 1, 5);
    std::string line = text_.lines[static_cast<std::size_t>(tier - 1)];
    if (enemies_.empty()) line += "\r\n" + std::string(kClearedHint);
    mesText_.Set(line);
}

void ClickPanel::OnClickPanel000() {
    Hide();
    ClearEnemys();
    game_.inMap = game_.clock.StampMs();
}

void ClickPanel::ClearEnemys() {
    while (!enemies_.empty())
        Remove(enemies_.back().thisSprite);
}

// Takes the widget by value because ClearEnemys passes one from the very entry that is erased
// here.
void ClickPanel::Remove(Widget sprite) {
    // Otherwise the battle entry could still point at a cell that a later fill gives to another
    // enemy.
    if (battle_.MapEnemy() == sprite) battle_.MapEnemy() = Widget{};
    std::erase_if(enemies_, [&](const ClickEnemy& enemy) { return enemy.thisSprite == sprite; });
    sprite.Hide();
    if (*leaving_) return;
    *leaving_ = true;
    // The callback holds its own share of the flag, so it stays valid even if the panel is
    // destroyed before the frame ends.
    if (Engine* engine = Engine::Current()) engine->AtFrameEnd([leaving = leaving_] { *leaving = false; });
}

void ClickPanel::CreateNewEnemys() {
    const std::vector<StageSpawn> spawns = FillStage(game_, stage_);
    std::vector<Widget> free;
    for (const Widget& cell : cells_)
        if (std::none_of(enemies_.begin(), enemies_.end(),
                         [&](const ClickEnemy& enemy) { return enemy.thisSprite == cell; }))
            free.push_back(cell);
    std::vector<SpawnPoint> places;
    std::vector<Widget> sprites;
    for (const StageSpawn& spawn : spawns) {
        places.push_back(spawn.at);
        const std::size_t reused = sprites.size();
        // Free cells are used up first; after that an empty Widget tells Spawn to make a new one.
        sprites.push_back(Spawn(spawn, reused < free.size() ? free[reused] : Widget{}));
    }
    if (sprites.empty()) return;
    places = SpreadApart(std::move(places), static_cast<int>(sprites.front().Width()),
                         static_cast<int>(sprites.front().Height()));
    // The position is the sprite's top left corner: an 80 by 60 sprite at place (100, 50) goes to
    // x = 100 - 40 = 60 and y = -50 - 30 = -80.
    for (std::size_t i = 0; i < sprites.size(); ++i)
        // Stage places have y up from the centre; the canvas has y down.
        sprites[i].SetPosition(static_cast<float>(places[i].x) - sprites[i].Width() / 2,
                               -static_cast<float>(places[i].y) - sprites[i].Height() / 2);
}

Widget ClickPanel::Spawn(const StageSpawn& spawn, Widget cell) {
    Widget sprite = cell;
    if (sprite.Valid()) {
        sprite.Show();
    } else {
        sprite = FindTemplate("enemy").Instantiate(panel000_);
        // Attached only when the cell is made, since a reused cell still has its handler. It
        // captures the sprite rather than the enemy, and OnEnemy looks up who stands there now.
        Button(sprite.Item()).OnClick([this, sprite] { OnEnemy(sprite); });
        cells_.push_back(sprite);
    }
    sprite.SetTag(spawn.name);
    ClickEnemy enemy{sprite, spawn.name, game_.EnemyTemplate(spawn.name)};
    Image(sprite.Find("enemyImage").Item()).SetSource(EnemyPicturePath(spawn.id));
    Text(sprite.Find("enemyTitle").Item()).Set(enemy.enemyData ? EnemyLabel(*enemy.enemyData) : "");
    enemies_.push_back(std::move(enemy));
    return sprite;
}

void ClickPanel::OnEnemy(Widget sprite) {
    const auto found = std::find_if(enemies_.begin(), enemies_.end(),
                                    [&](const ClickEnemy& enemy) { return enemy.thisSprite == sprite; });
    if (found == enemies_.end()) return;
    game_.BeginMapFight(found->name);
    // Hidden for the length of the fight; unless Shown brings it back as the winner, it counts as
    // beaten.
    Widget(sprite).Hide();
    battle_.Begin(*this, sprite);
}

}  // namespace dt
