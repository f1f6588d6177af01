/*
 * Ties three buttons to three menu entries through one table, which serves both the lookup by name
 * and the fading. Bind has to run before RefreshButtons, which works on the buttons it found.
 */
#include "shell/BtnControlScript.h"

#include <array>
#include <utility>

#include "engine/Screen.h"
#include "shell/MenuBtnControl.h"

namespace dt {
namespace {

// Row order matters: Bind attaches the click handlers by index, so row 0 must stay the button that
// GoRolePanel answers.
constexpr std::array<std::pair<const char*, MenuEntry>, 3> kButtons = {{
    {"RoleBtn", MenuEntry::PlayerPanel},
    {"BagBtn", MenuEntry::BagPanel},
    {"ShopBtn", MenuEntry::ShopPanel},
}};

}  // namespace

void BtnControlScript::Bind(const Screen& host) {
    for (std::size_t i = 0; i < kButtons.size(); ++i)
        buttons_.at(i) = host.Find<Button>(kButtons.at(i).first);
    buttons_[0].OnClick([this] { GoRolePanel(); });
    buttons_[1].OnClick([this] { GoBagPanel(); });
    buttons_[2].OnClick([this] { GoShopPanel(); });
}

void BtnControlScript::RefreshButtons() {
    for (std::size_t i = 0; i < kButtons.size(); ++i)
        buttons_.at(i).SetInteractable(menu_.Target(kButtons.at(i).second) != nullptr);
}

void BtnControlScript::GoRolePanel() {
    menu_.Open(MenuEntry::PlayerPanel);
}

void BtnControlScript::GoBagPanel() {
    menu_.Open(MenuEntry::BagPanel);
}

void BtnControlScript::GoShopPanel() {
    menu_.Open(MenuEntry::ShopPanel);
}

}  // namespace dt
