#pragma once
// The battle screen: showing it sets up one fight from the hand-off in GameData, every frame ticks
// the fight and draws it (fighters that breathe, lunge, cast and flinch, bars, gauges, stun marks,
// skill names and flying numbers), and in the first frame in which a side has fallen it shows the
// victory, next-wave or defeat screen.
//
// A screen starts a fight by filling GameData's hand-off (`currEnemy` and `currEnemyData`, or the
// wave in `currADEnemyData` with `adEnemyIndex` 0, and `currEnemyType`) and then calling Begin
// with itself, through whatever app/ connects to its own request.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/Fight.h"
#include "engine/Screen.h"
#include "engine/Tween.h"
#include "state/GameData.h"

namespace dt {

class AttackSuccessScript;
class AttackSuccessScript1;
class AttackFailedScript;

// The scene objects of a fight that GameData, below the engine, cannot hold.
struct BattleHandOff {
    // The screen shown again when the fight or the wave ends.
    Screen* currMapPanel = nullptr;
    // The tapped stage enemy; the victory clears it, a defeat keeps it.
    Widget currEnemyByMap;
    // The sweep screen that the victory screen's automatic repeat returns to.
    Screen* thisPanel = nullptr;

    void SetCurrMapPanel(Screen& panel) { currMapPanel = &panel; }
    Screen* GetCurrMapPanel() const { return currMapPanel; }
    void SetCurrEnemyByMap(Widget enemy) { currEnemyByMap = enemy; }
    Widget GetCurrEnemyByMap() const { return currEnemyByMap; }
};

class MainScript : public Screen, public FightEvents {
public:
    explicit MainScript(GameData& game);
    ~MainScript() override;

    // Starts the fight that `from` has handed over in GameData: hides `from` and shows the battle.
    void Begin(Screen& from, Widget mapEnemy = {});

    // The greeting of the battle screen's help button.
    void ShowSayHello();

    void SetResultScreens(AttackSuccessScript& victory, AttackSuccessScript1& nextWave,
                          AttackFailedScript& defeat);
    BattleHandOff handOff;
    // The enemy picture of the last lost fight, until the defeat screen closes.
    Widget desEnemy;
    void SetDesEnemy(Widget enemy) { desEnemy = enemy; }
    Widget GetDesEnemy() const { return desEnemy; }
    Fight* CurrentFight() { return fight_.get(); }
    GameData& Game() { return game_; }

    void Fly(Side over, FlyKind kind, const std::string& text) override;
    void ShowSkillTo(Side caster, const std::string& name) override;

protected:
    void Created() override;
    void Shown() override;
    void Update(float dt) override;

private:
    void SetUp();
    void Render();
    void EndStep(FightEnd end);
    // Moves `text` from `from` to `hold` as it appears, holds it for a second, and moves it on to
    // `to` as it fades; then destroys it and calls `done`.
    TweenHandle FlyTo(Widget text, float from, float hold, float to, float in, std::function<void()> done);
    // The nearest top, at `top` or lower down, where a number never touches those flying over `over`.
    float FreeFlyTop(Side over, float top) const;
    // Whether the window is shown: a hidden one draws nothing, so what only moves on screen waits.
    bool WindowShows() const;
    Widget FighterWidget(Side side) const { return side == Side::Hero ? hero_ : enemy_; }

    GameData& game_;
    AttackSuccessScript* SuccessPanel = nullptr;
    AttackSuccessScript1* SuccessPanel1 = nullptr;
    AttackFailedScript* FailedPanel = nullptr;
    std::unique_ptr<Fight> fight_;
    std::shared_ptr<EnemyData> fought_;
    int reopenConnection_ = 0;
    bool heroPlaced_ = false;
    Point playerPos_;
    // The flying numbers still shown over the hero, resp. the enemy, oldest first, with the
    // height of each one's lower edge while it holds.
    struct FlyBand {
        int id = 0;
        float bottom = 0;
        Widget text;
        TweenHandle tween;
    };
    std::vector<FlyBand> flying_[2];
    // The hero's plate, as tall as the enemy's: no number rises over the plates. Its height
    // follows its lines' type size, so it is read where a number is placed.
    Widget heroPlate_;
    int nextFlyId_ = 0;

    // What the fight's widgets show now, as the last frame set them; not valid before a fight's
    // first frame.
    struct Drawn {
        bool valid = false;
        std::string heroMotion, enemyMotion;
        BarValue heroHp, heroGauge, enemyHp, enemyGauge;
        std::string heroHpLabel, heroGaugeLabel, enemyHpLabel, round;
        bool heroStunned = false, enemyStunned = false;
    };
    Drawn drawn_;

    Widget arena_;
    Widget hero_;
    Widget enemy_;
    Widget effects_;
    Text time_;
    Text currTxt_;
    Text playInfoTxt_;
    Text enemyInfoTxt_;
    Text expTxt_;
    Text titleTxt_;
    Text playerHP_;
    Text playerHPN_;
    Text enemyHP_;
    Bar playerSlider_;
    Bar playerSliderN_;
    Bar enemySlider_;
    Bar enemySliderN_;
    Text heroMotion_;
    Text enemyMotion_;
    Image heroPic_;
    Image enemyPic_;
    Image backdrop_;
    Widget playerPauseImage_;
    Widget enemyPauseImage_;
    Image assists_[3];
};

}  // namespace dt
