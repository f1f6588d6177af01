#pragma once
// The bag screen: one tab each for equipment, props and assist companions, and one for the skill
// fragments once their screen is attached. It tells those around it when it has been drawn and
// when the player closes it, and names the two steps of wearing a first piece, for a guide.

#include "state/GameData.h"

#include <vector>

#include "base/Signal.h"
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

    // The first equipment cell and the equip button, the equipment tab chosen; empty when the bag
    // holds no equipment.
    std::vector<Button> FirstWearSteps();

    // A frame after the bag is shown, once its cells are laid out.
    Signal<> shown;
    // The player closed the bag (its back button, Escape or the back key).
    Signal<> closed;

protected:
    void Created() override;
    void Shown() override;
    void Back() override;

private:
    Routine TellShown();

    GameData& game_;
    EquipPanelManager equip_;
    PropPanelManager prop_;
    AttackPanelManager attack_;
    Screen* fragments_ = nullptr;
    Tab tab_ = Tab::Equipment;
};

}  // namespace dt
