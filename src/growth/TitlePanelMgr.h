#pragma once
// The titles screen: one row per title in stored order, tapped to switch a title with an active
// effect on or off. `heroChanged` tells the character screen to redraw.

#include "base/Signal.h"
#include "engine/Screen.h"

namespace dt {

class GameData;

class TitlePanelMgr : public Screen {
public:
    explicit TitlePanelMgr(GameData& game);

    Signal<> heroChanged;

protected:
    void Shown() override;

private:
    void RefreshTitle();
    // The row (`TitlePanel`) of the title at this place of the list.
    void CreateNewItem(const Grid& grid, std::size_t title);

    GameData& game_;
};

}  // namespace dt
