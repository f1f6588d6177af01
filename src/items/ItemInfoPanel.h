#pragma once
// The item information pop-up: a drop of the victory screen as it was rolled, or a preview of a
// catalogue item with its template values and what a red piece of it would carry.

#include <memory>

#include "engine/Screen.h"
#include "state/GameData.h"

namespace dt {

class ItemInfoPanel : public Screen {
public:
    explicit ItemInfoPanel(GameData& game) : Screen("items/ItemInfoPanel"), game_(game) {}

    // Shows the item as it is.
    void ShowEquipInfo(const ItemEntity& item);
    // Remembers the catalogue id to preview and shows it; a later showing shows the last id.
    void ShowPreview(int itemID);

protected:
    void Shown() override;

private:
    void Fill(const ItemEntity& item, const std::string& name, const std::string& desc);

    GameData& game_;
    std::shared_ptr<ItemEntity> shown_;
};

}  // namespace dt
