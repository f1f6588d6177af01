#pragma once
// How a screen of the stages starts a fight without knowing the battle: it fills GameData's
// hand-off and calls Begin, which app/ connects to the battle screen. The battle keeps the scene
// objects of a fight that GameData cannot hold: the screen to show again afterwards, the tapped
// stage enemy (cleared by a victory, kept after a defeat) and the sweep screen of an automatic
// repeat.

#include "engine/Screen.h"

namespace dt {

class BattleEntry {
public:
    virtual ~BattleEntry() = default;
    // Hides `from` and shows the battle screen, whose showing sets up the fight handed over.
    virtual void Begin(Screen& from, Widget mapEnemy = {}) = 0;
    // The stage enemy of the fight under way or of a lost one; invalid once a victory cleared it.
    virtual Widget& MapEnemy() = 0;
    // The screen that the victory screen's automatic repeat of a sweep returns to.
    virtual void SetRepeatPanel(Screen& sweep) = 0;
};

// The entry of a battle screen that has Begin(from, enemy) and a hand-off with the members
// `currEnemyByMap` and `thisPanel`.
template <typename Battle>
class BattleEntryOf : public BattleEntry {
public:
    explicit BattleEntryOf(Battle& battle) : battle_(battle) {}
    void Begin(Screen& from, Widget mapEnemy = {}) override { battle_.Begin(from, mapEnemy); }
    Widget& MapEnemy() override { return battle_.handOff.currEnemyByMap; }
    void SetRepeatPanel(Screen& sweep) override { battle_.handOff.thisPanel = &sweep; }

private:
    Battle& battle_;
};

}  // namespace dt
