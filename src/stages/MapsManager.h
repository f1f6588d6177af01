#pragma once
// The map picker: a landmark per stage on the road of the dream, dimmed while the stage is locked
// in the chosen difficulty tier, which opens that stage's screen when tapped; the tier slider,
// whose every change is saved at once; and the ways to the chapter quests and the sweep.

#include <vector>

#include "engine/Screen.h"
#include "stages/StageContent.h"
#include "state/GameData.h"

namespace dt {

class ClickPanel;

class MapsManager : public Screen {
public:
    MapsManager(GameData& game, std::vector<Landmark> landmarks, std::vector<StageText> names);
    // The stage screens by stage number 1..34, the chapter quest screen and the sweep screen.
    void SetScreens(std::vector<ClickPanel*> stages, Screen& mainPanel, Screen& autoPanel);

    // A landmark's tap for stage 1..34.
    void OnClickImage000(int stage);
    // The buttons to the chapter quests and to the sweep.
    void OpenMainPanel();
    void OnAutoEnemy();

protected:
    void Created() override;
    void Shown() override;

private:
    struct ClickImage000 {
        Widget img;
        int orderno = 0;
        MapEntity* en = nullptr;
    };
    void InitMap(ClickImage000& icon);
    void EnemyLevelChange(float value);

    GameData& game_;
    std::vector<Landmark> landmarks_;
    std::vector<StageText> names_;
    std::vector<ClickPanel*> stages_;
    Screen* mainPanel_ = nullptr;
    Screen* autoPanel_ = nullptr;
    std::vector<ClickImage000> icons_;
    Slider enemyLevelSlider_;
    Text levelTxt_;
};

}  // namespace dt
