#pragma once
// The titles screen: one row per title in stored order, tapped to switch a title with an active
// effect on or off. `heroChanged` tells the character screen to redraw.

#include "base/Signal.h"
#include "engine/Screen.h"

namespace dt {

class GameData;

class TitlePanel : public Screen {
public:
    explicit TitlePanel(GameData& game);

    Signal<> heroChanged;

protected:
    void Shown() override;

private:
    void RefreshTitle();

    GameData& game_;
};

}  // namespace dt
