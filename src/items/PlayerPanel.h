#pragma once
// The character screen with its two loadout pages, the worn piece's detail (taking off,
// upgrading, refining, growth and god-forging) and the rebirth.

#include "state/GameData.h"

#include <memory>
#include <string>
#include <string_view>

#include "engine/Screen.h"
#include "items/EquipPowerPanel.h"
#include "items/ShowEquipDesc.h"

namespace dt {

class PlayerPanelScript;

// Which worn piece the player opened last: the worn-item detail and the upgrade, refining and
// growth panels all work on it.
class EquipListManager {
public:
    explicit EquipListManager(GameData& game) : game_(game) {}
    // The piece worn in `piece`'s slot of the active loadout becomes the one opened.
    void SetCurrShowItem(const ItemEntity& piece);
    // That piece while it stays in its slot; null once a take-off, a switch or a wear into the
    // slot took it out.
    std::shared_ptr<ItemEntity> CurrShowItem() const;

private:
    GameData& game_;
    std::shared_ptr<ItemEntity> currShowItem_;
};

// Refining or growth of the worn piece the detail shows.
class WornWorkPanel : public Screen {
public:
    enum class Kind { Refine, Growth };
    WornWorkPanel(PlayerPanelScript& owner, GameData& game, Kind kind);
    void OnTypes();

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
    // The tap on the worn slot tagged "head", "clot", "arms", "neck", "ring", "shoes", "field1",
    // "field2" or "field3": opens the detail of its piece; an empty slot opens nothing.
    void ShowEquipDesc(std::string_view itemTag);
    // The piece worn in the slot of that tag; null for an empty slot or another tag.
    std::shared_ptr<ItemEntity> GetItemByTag(std::string_view itemTag) const;
    // The rebirth button: opens the rebirth panel with its conditions.
    void OnClickResPanel();
    // The rebirth panel's close button.
    void OnClickResClosePanel();
    // The worn piece the detail works on; null once it left its slot.
    std::shared_ptr<ItemEntity> CurrShowItem() const { return elm_.CurrShowItem(); }

    EquipManager& Detail() { return detail_; }
    EquipPowerPanel& Upgrade() { return power_; }
    WornWorkPanel& Refining() { return refine_; }
    WornWorkPanel& Growth() { return growth_; }
    RebirthPanel& Rebirth() { return rebirth_; }
    ShowEquipPanel1& Preview() { return preview_; }

protected:
    void Created() override;
    void Shown() override;

private:
    void ImageRef();

    GameData& game_;
    EquipListManager elm_;
    EquipManager detail_;
    EquipPowerPanel power_;
    WornWorkPanel refine_;
    WornWorkPanel growth_;
    RebirthPanel rebirth_;
    ShowEquipPanel1 preview_;
};

}  // namespace dt
