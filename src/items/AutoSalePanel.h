#pragma once
// The auto-sale switches: which qualities of equipment are sold by themselves after each won
// fight. The equipment bag and the sweep open the same panel.

#include "engine/Screen.h"
#include "engine/Widgets.h"
#include "state/GameData.h"

namespace dt {

class AutoSalePanel : public Screen {
public:
    AutoSalePanel(Screen* parent, GameData& game) : Screen("items/AutoSalePanel", parent), game_(game) {}

protected:
    void Created() override;
    void Shown() override;

private:
    GameData& game_;
    Toggle toggles_[3];
    bool setting_ = false;
};

}  // namespace dt
