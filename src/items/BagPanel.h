#pragma once
// The bag screen: one tab each for equipment, props and assist companions.

#include "state/GameData.h"

#include "engine/Screen.h"
#include "items/AttackPanel.h"
#include "items/EquipPanel.h"
#include "items/PropPanel.h"

namespace dt {

class GameData;

class BagPanel : public Screen {
public:
    enum class Tab { Equipment, Props, Companions };

    explicit BagPanel(GameData& game);

    void ShowTab(Tab tab);
    EquipPanelManager& Equipment() { return equip_; }
    PropPanelManager& Props() { return prop_; }
    AttackPanelManager& Companions() { return attack_; }

protected:
    void Created() override;
    void Shown() override;

private:
    GameData& game_;
    EquipPanelManager equip_;
    PropPanelManager prop_;
    AttackPanelManager attack_;
    Tab tab_ = Tab::Equipment;
};

}  // namespace dt
