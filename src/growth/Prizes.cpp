#include "growth/Prizes.h"

#include "state/EquipUtils.h"
#include "state/GameData.h"

namespace dt {

std::shared_ptr<ItemEntity> MakePrize(GameData& game, int id) {
    auto item = game.itemManager.AddItemByID(id, 1);
    if (!item || item->itemType != static_cast<int>(ItemKind::Equipment)) return item;
    // The bag's own making gives an affix, and attributes only below the wings.
    item->itemEquipTypes = 0;
    if (id >= 700) EquipUtils::CreateEquipAttr(*item, true, game.random);
    return item;
}

}  // namespace dt
