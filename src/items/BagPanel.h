#pragma once
// The bag screen: one tab each for equipment, props and assist companions, and one for the skill
// fragments once their screen is attached.

#include "state/GameData.h"

#include "engine/Screen.h"
#include "items/AttackPanel.h"
#include "items/EquipPanel.h"
#include "items/PropPanel.h"

namespace dt {

class GameData;

class BagPanel : public Screen {
public:
    enum class Tab { Equipment, Props, Companions, Fragments };

    explicit BagPanel(GameData& game);

    void ShowTab(Tab tab);
    // The skill-fragment screen, made with this screen as its parent; its tab appears.
    void AttachFragments(Screen& fragments) { fragments_ = &fragments; }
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
    Screen* fragments_ = nullptr;
    Tab tab_ = Tab::Equipment;
};

}  // namespace dt
