#pragma once
// The character screen with its two loadout pages, the worn piece's detail (taking off,
// upgrading, refining, growth and god-forging) and the rebirth.

#include "state/GameData.h"

#include <memory>
#include <string>

#include "engine/Screen.h"
#include "items/UpgradePanel.h"

namespace dt {

class PlayerPanelScript;

// Refining or growth of the worn piece the detail shows.
class WornWorkPanel : public Screen {
public:
    enum class Kind { Refine, Growth };
    WornWorkPanel(PlayerPanelScript& owner, GameData& game, Kind kind);
    void Act();

protected:
    void Created() override;
    void Shown() override;

private:
    void Refresh();

    PlayerPanelScript& owner_;
    GameData& game_;
    Kind kind_;
    Text titleTxt_, currTypes_, typesCount_, costTxt_;
};

// The worn piece's detail.
class EquipManager : public Screen {
public:
    EquipManager(PlayerPanelScript& owner, GameData& game);
    void Refresh();
    void UnLoadEquip();
    void PowerPanel();
    void OnEquipTypesPanel();
    void OnEquipCZPanel();
    void OnClickRed();

protected:
    void Created() override;
    void Shown() override { Refresh(); }

private:
    PlayerPanelScript& owner_;
    GameData& game_;
    Text titleTxt_, redTxt_, typesTxt_, showAttrTxt_, levelTxt_;
    Image image_;
    Button czBtn_;
};

class RebirthPanel : public Screen {
public:
    RebirthPanel(PlayerPanelScript& owner, GameData& game);

protected:
    void Created() override;
    void Shown() override;
    void Back() override;

private:
    PlayerPanelScript& owner_;
    GameData& game_;
    Text needTxt_;
};

class PlayerPanelScript : public Screen {
public:
    explicit PlayerPanelScript(GameData& game);

    // Recounts the sets and affixes and redraws every text and worn icon.
    void Refresh();
    void Switch();
    // The worn slot's tap: opens the detail of its piece; an empty slot opens nothing.
    void ShowEquipDesc(int slot);
    // The rebirth button: opens the rebirth panel with its conditions.
    void OnClickResPanel();
    // The rebirth panel's close button.
    void OnClickResClosePanel();
    // The worn piece the detail works on; null once it left its slot.
    std::shared_ptr<ItemEntity> CurrShowItem() const;

    EquipManager& Detail() { return detail_; }
    UpgradePanel& Upgrade() { return power_; }
    WornWorkPanel& Refining() { return refine_; }
    WornWorkPanel& Growth() { return growth_; }
    RebirthPanel& Rebirth() { return rebirth_; }

protected:
    void Created() override;
    void Shown() override;

private:
    void ImageRef();

    GameData& game_;
    int currSlot_ = -1;
    EquipManager detail_;
    UpgradePanel power_;
    WornWorkPanel refine_;
    WornWorkPanel growth_;
    RebirthPanel rebirth_;
};

}  // namespace dt
