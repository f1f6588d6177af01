#pragma once
// The upgrade panel, in its two kinds: for the worn piece that the worn-item detail shows (a
// success also raises the hero's stat) and, laid out as EquipPowerPanel1, for the piece chosen in
// the equipment bag.

#include "state/GameData.h"

#include <functional>
#include <memory>

#include "engine/Screen.h"
#include "items/EquipRules.h"

namespace dt {

class EquipPowerPanel : public Screen {
public:
    using Piece = std::function<std::shared_ptr<ItemEntity>()>;
    // `piece` names the piece each time the panel is shown; `changed` runs after every step.
    EquipPowerPanel(Screen* parent, GameData& game, bool worn, Piece piece, std::function<void()> changed);

    void EquipUpLevelByGlod();
    void EquipUpLevel();

protected:
    void Created() override;
    void Shown() override;

private:
    void Init();

    GameData& game_;
    bool worn_;
    Piece piece_;
    std::function<void()> changed_;
    std::shared_ptr<ItemEntity> currShowItem_;
    Image currImage_;
    Text titleTxt_, itemLevelTxt_, attrNameTxt_, attrValTxt_, roseTxt_, itemCountTxt_, glodCountTxt_,
        showAttrTxt_;
};

}  // namespace dt
