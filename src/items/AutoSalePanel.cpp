#include "items/AutoSalePanel.h"

#include <array>

#include "base/Log.h"
#include "items/EquipRules.h"

namespace dt {

namespace {

// The three switches by the names of their change handlers, with the quality each one sells.
struct SaleSwitch {
    const char* handler;
    const char* toggle;
    int quality;
};
constexpr std::array<SaleSwitch, 3> kSaleSwitches = {{
    {"OnWToggleClick", "wtoggle", 1},
    {"OnGToggleClick", "gtoggle", 2},
    {"OnYToggleClick", "ytoggle", 3},
}};

}  // namespace

void AutoSalePanel::Created() {
    for (std::size_t i = 0; i < kSaleSwitches.size(); ++i) {
        const SaleSwitch& row = kSaleSwitches[i];
        toggles_[i] = Find<Toggle>(row.toggle);
        toggles_[i].OnChanged([this, &row](bool on) {
            if (setting_) return;
            // The log follows the player's choices by the handlers' names, as the menu's does.
            LogInfo("自动售卖: {}", row.handler);
            EquipRules(game_).SetAutoSale(row.quality, on);
        });
    }
}

void AutoSalePanel::Shown() {
    setting_ = true;
    toggles_[0].SetOn(game_.wisauto);
    toggles_[1].SetOn(game_.gisauto);
    toggles_[2].SetOn(game_.yisauto);
    setting_ = false;
}

}  // namespace dt
