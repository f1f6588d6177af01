#pragma once
// Puts items into a started game's bags as a drop does, and saves them: for the tests and the
// tools that need a game with something in it. Header only, so that the rule tests use it
// without the game window.

#include <cstdint>
#include <memory>

#include "state/GameData.h"

namespace dt::test {

// `count` of catalogue item `id` in its bag, saved: a new piece (with its rolled affixes) or a
// new companion, or more of a prop or fragment. The bag's entry; null when the catalogue has no
// such item or the bag is full.
inline std::shared_ptr<ItemEntity> Give(GameData& game, int id, std::int64_t count = 1) {
    auto item = game.itemManager.AddItemByID(id, count);
    if (!item || !game.itemManager.AddItemToBag(item)) return nullptr;
    game.SaveItem(item);
    const bool stacks = item->itemType == static_cast<int>(ItemKind::Prop) ||
                        item->itemType == static_cast<int>(ItemKind::SkillFragment);
    return stacks ? GameData::FindItemByBag(*game.BagOf(item->itemType), id) : item;
}

}  // namespace dt::test
