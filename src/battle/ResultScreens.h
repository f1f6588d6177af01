#pragma once
// The three result screens of a fight. The victory screen pays the fight when it is shown, lists
// the drops, counts three seconds down for the automatic sweep repeat and offers the double
// reward; the next-wave screen moves a wave on to its next enemy; the defeat screen pays the
// world boss by its damage and leads back, or on to where the hero can grow stronger.

#include <memory>
#include <string>
#include <vector>

#include "base/Signal.h"
#include "battle/BattleServices.h"
#include "battle/Victory.h"
#include "engine/Engine.h"
#include "engine/Screen.h"

namespace dt {

class MainScript;

class AttackSuccessScript : public Screen {
public:
    AttackSuccessScript(MainScript& battle, BattleServices& services);

    void OnClick();
    void AutoAttack();
    void CloseAuto();
    void OnClickShowVidoe();

    // The hidden-task offer's text, for the task system's offer panel.
    Signal<const std::string&> taskOffered;
    // A drop cell was tapped: the equipment description shows the item.
    Signal<const ItemEntity&> showItem;
    const PayoutResult& LastPayout() const { return payout_; }

protected:
    void Created() override;
    void Shown() override;
    void Update(float dt) override;
    void Back() override { OnClick(); }

private:
    // The drop list: emptied, then a cell (`DropSlot`) for each item that dropped.
    void ClearSuccessPanelItems();
    void CreateNewItemToSuccessPanel(const std::shared_ptr<ItemEntity>& item);
    MainScript& battle_;
    BattleServices& services_;
    Countdown countdown_;
    PayoutResult payout_;
    Text expTxt_;
    Text glodTxt_;
    Text damTxt_;
    Grid drops_;
};

class AttackSuccessScript1 : public Screen {
public:
    explicit AttackSuccessScript1(MainScript& battle);

protected:
    void Shown() override;

private:
    MainScript& battle_;
};

class AttackFailedScript : public Screen {
public:
    explicit AttackFailedScript(MainScript& battle);

    void OnClick();
    void OnEquipUp();
    void OnCreateEquip();
    void OnEquipLv();

    // The screens of other parts of the game that the shortcuts lead to, and those that they
    // close beneath it (the stage screens and the map), so that closing it comes home; set when
    // the scene is wired, and an unset one is skipped.
    Screen* playPanel = nullptr;
    Screen* makePanel = nullptr;
    Screen* shopPanel = nullptr;
    std::vector<Screen*> mapsPanel;
    Screen* worldPanel = nullptr;

protected:
    void Created() override;
    void Shown() override;
    void Back() override { OnClick(); }

private:
    void CloseTo(Screen* target);
    MainScript& battle_;
    Text damTxt_;
};

struct BattleScreens {
    MainScript& battle;
    AttackSuccessScript& victory;
    AttackSuccessScript1& nextWave;
    AttackFailedScript& defeat;
};

// Adds the battle screen and its three result screens to the scene, wired to each other.
BattleScreens AddBattleScreens(Scene& scene, GameData& game, BattleServices& services);

}  // namespace dt
