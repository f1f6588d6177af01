#pragma once
// The sweep screen (`AutoPanelInit`): the count slider, whose range is set once by the hero's VIP
// level, and a button for each stage (`AutoPanel`) that checks the stage's lock in the current
// tier, the level gate of its enemy range and a fight under way, and hands a wave of random
// enemies of the range to the battle. Its child, the auto-sale panel, shows and sets the three
// automatic-sale flags.

#include <vector>

#include "engine/Screen.h"
#include "items/AutoSalePanel.h"
#include "stages/BattleEntry.h"
#include "stages/Challenges.h"
#include "stages/StageContent.h"
#include "state/GameData.h"

namespace dt {

class AutoPanelInit : public Screen {
public:
    AutoPanelInit(GameData& game, BattleEntry& battle, std::vector<StageText> names);
    // The sweep button of stage 1..34 (`OnClickAutoKillEnemy`).
    void OnClickAutoKillEnemy(int stage);
    AutoSalePanel& SalePanel() { return sale_; }

protected:
    void Created() override;
    void Shown() override;

private:
    struct AutoPanel {
        Widget img;
        int orderno = 0;
        SweepRange range{};
        MapEntity* en = nullptr;
    };
    void ShowCount(float value);

    GameData& game_;
    BattleEntry& battle_;
    std::vector<StageText> names_;
    std::vector<AutoPanel> buttons_;
    Slider enemyCountSlider_;
    Text countTxt_;
    AutoSalePanel sale_;
};

}  // namespace dt
