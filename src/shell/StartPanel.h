#pragma once
// The built-in privacy statement over the start scene's first panel; its close button, Escape
// and the back key hide it.

#include "engine/Screen.h"

namespace dt {

class StartPanel : public Screen {
public:
    explicit StartPanel(Screen* parent) : Screen("shell/StartPanel", parent) {}

    // Close pressed.
    void Onclick() { Hide(); }

protected:
    void Back() override { Onclick(); }
};

}  // namespace dt
