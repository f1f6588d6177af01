#pragma once
// The skill-fragment bag's screen: the fragments held, the tapped one's name and description,
// and decomposing it a piece at a time. The selection stays between showings.

#include <memory>

#include "engine/Screen.h"
#include "items/ItemCells.h"
#include "records/Item.h"

namespace dt {

class GameData;

class RingPanelManager : public Screen {
public:
    explicit RingPanelManager(GameData& game, Screen* parent = nullptr);

    const std::shared_ptr<ItemEntity>& Selected() const { return currSelectItem_; }

protected:
    void Created() override;
    void Shown() override;

private:
    void RefreshBagItem();

    GameData& game_;
    std::shared_ptr<ItemEntity> currSelectItem_;
    ItemGrid grid_;
};

}  // namespace dt
