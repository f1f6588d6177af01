/*
 * Lists the dungeons of kDungeons as buttons labelled with enemy, level gate and number of fights
 * in a row. A tap passes the dungeon to EnterDungeon, and the battle begins only if that accepts.
 */
#include "stages/DungeonPanel.h"

#include <fmt/format.h>

#include "base/Text.h"
#include "stages/StageRules.h"

namespace dt {

DungeonPanel::DungeonPanel(GameData& game, BattleEntry& battle)
    : Screen("stages/DungeonPanel"), game_(game), battle_(battle) {}

void DungeonPanel::Created() {
    const Grid grid = Find<Grid>("dungeons");
    const Template cell = FindTemplate("dungeon");
    for (const Dungeon& dungeon : kDungeons) {
        Widget button = grid.Add(cell);
        // Skips the five letters of "Enemy", so "Enemy709" gives 709; a name in the table must
        // have at least that prefix, and an unreadable number becomes 0.
        const int id = static_cast<int>(ParseInt(std::string_view(dungeon.enemy).substr(5)).value_or(0));
        button.SetTag(dungeon.enemy);
        Image(button.Find("enemyImage").Item()).SetSource(EnemyPicturePath(id));
        const auto elite = game_.EnemyTemplate(dungeon.enemy);
        Text(button.Find("nameTxt").Item())
            .Set(elite ? elite->objName.value_or(dungeon.enemy) : dungeon.enemy);
        Text(button.Find("gateTxt").Item()).Set(fmt::format("{}级·{}连战", dungeon.gate, dungeon.copies));
        Button(button.Item()).OnClick([this, &dungeon] { OnClick(dungeon); });
    }
}

void DungeonPanel::OnClick(const Dungeon& dungeon) {
    if (EnterDungeon(game_, dungeon)) battle_.Begin(*this);
}

}  // namespace dt
