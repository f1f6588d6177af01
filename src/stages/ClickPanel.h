#pragma once
// The screen of one map stage; the 34 stages are 34 of these, alike but for their number, and
// each serves the stage in all five tiers. A fill spawns nine ordinary enemies of the stage at
// random places and, now and then, a hidden one; tapping an enemy fights it. Shown again after a
// fight, the screen removes an enemy that was beaten and brings back one that won; a screen
// emptied so stays empty until the stage is left and entered again. Leaving clears it, and a
// stage cannot be entered within half a second of leaving one.

#include <memory>
#include <string>
#include <vector>

#include "engine/Screen.h"
#include "stages/BattleEntry.h"
#include "stages/StageContent.h"
#include "stages/StageRules.h"
#include "state/GameData.h"

namespace dt {

class ClickPanel : public Screen {
public:
    ClickPanel(GameData& game, BattleEntry& battle, int stage, StageText text);
    int StageNumber() const { return stage_; }
    // The leave button.
    void OnClickPanel000();
    // The enemies standing or in a fight, in spawn order.
    int EnemyCount() const { return static_cast<int>(enemies_.size()); }

protected:
    void Created() override;
    void Shown() override;
    // The back key leaves the stage as its leaving button does.
    void Back() override { OnClickPanel000(); }

private:
    // One spawned enemy: its picture on the stage, the template name the battle loads, and the
    // template itself (for a hidden enemy the one its kind shares, rescaled by every spawn).
    struct ClickEnemy {
        Widget thisSprite;
        std::string name;
        std::shared_ptr<EnemyData> enemyData;
    };
    void ClearEnemys();
    void CreateNewEnemys();
    Widget Spawn(const StageSpawn& spawn, Widget cell);
    void OnEnemy(Widget sprite);
    void Remove(Widget sprite);
    void ShowLine();

    GameData& game_;
    BattleEntry& battle_;
    int stage_;
    StageText text_;
    Widget panel000_;
    Text mesText_;
    std::vector<ClickEnemy> enemies_;
    // Every enemy cell made so far, in the order of the stage's children. A cell taken off the
    // stage is hidden and kept, and a fill sets the free ones again in this order before it makes
    // more, so the enemies stand in the order and on top of each other as new cells would.
    std::vector<Widget> cells_;
    // Whether a cell was taken off during this frame. Until the frame ends it counts as still on
    // the stage, so the showing that takes off the last enemy does not fill the stage again.
    std::shared_ptr<bool> leaving_ = std::make_shared<bool>(false);
};

}  // namespace dt
