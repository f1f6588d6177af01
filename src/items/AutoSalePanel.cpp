#include "items/AutoSalePanel.h"

#include "items/EquipRules.h"

namespace dt {

void AutoSalePanel::Created() {
    const char* names[3] = {"wtoggle", "gtoggle", "ytoggle"};
    for (int quality = 1; quality <= 3; ++quality) {
        toggles_[quality - 1] = Find<Toggle>(names[quality - 1]);
        toggles_[quality - 1].OnChanged([this, quality](bool on) {
            if (!setting_) EquipRules(game_).SetAutoSale(quality, on);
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
