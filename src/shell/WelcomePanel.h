#pragma once
// The first thing a new player reads at home; closing it leads on into the bag.

#include "base/Signal.h"
#include "engine/Screen.h"

namespace dt {

class WelcomePanel : public Screen {
public:
    WelcomePanel() : Screen("shell/WelcomePanel") {}

    // The player has closed the panel.
    Signal<> closed;

protected:
    void Back() override;
};

}  // namespace dt
