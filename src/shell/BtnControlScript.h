#pragma once
// A short bar of three buttons on one of home's screens: the character screen, the bag and the
// shop, each opened as the home menu opens it. The screen that carries the bar lays out the
// buttons `RoleBtn`, `BagBtn` and `ShopBtn`.

#include <array>

#include "engine/Widgets.h"

namespace dt {

class MenuBtnControl;
class Screen;

class BtnControlScript {
public:
    explicit BtnControlScript(MenuBtnControl& menu) : menu_(menu) {}

    // Binds the three buttons of the screen that carries the bar, once it is loaded.
    void Bind(const Screen& host);
    // Fades the buttons whose screen is not there.
    void RefreshButtons();

    void GoRolePanel();
    void GoBagPanel();
    void GoShopPanel();

private:
    MenuBtnControl& menu_;
    std::array<Button, 3> buttons_;
};

}  // namespace dt
