#pragma once
// The item information pop-ups: ShowEquipDesc shows a drop of the victory screen as it was
// rolled, or an item's name and description; ShowEquipPanel1 previews the catalogue item that a
// showcase control names, with its template values and what a red piece of it would carry.

#include <string>

#include "engine/Screen.h"
#include "state/GameData.h"

namespace dt {

class ShowEquipDesc : public Screen {
public:
    explicit ShowEquipDesc(GameData& game, Screen* parent = nullptr)
        : ShowEquipDesc("items/ShowEquipDesc", game, parent) {}

    // Shows the item as it is.
    void ShowEquipInfo(const ItemEntity& item);
    // Shows the item's name and its description.
    void ShowItemDesc(const ItemEntity& item);

protected:
    ShowEquipDesc(std::string layout, GameData& game, Screen* parent)
        : Screen(std::move(layout), parent), game_(game) {}
    void Fill(const ItemEntity& item, const std::string& name, const std::string& desc);

    GameData& game_;
};

class ShowEquipPanel1 : public ShowEquipDesc {
public:
    explicit ShowEquipPanel1(GameData& game, Screen* parent = nullptr)
        : ShowEquipDesc("items/ShowEquipPanel1", game, parent) {}

    // Remembers the catalogue id to preview and shows it; a later showing shows the last id.
    void ShowPreview(int itemID);

protected:
    void Shown() override;
};

}  // namespace dt
