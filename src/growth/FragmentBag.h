#pragma once
// The rule of the skill-fragment bag screen: decomposing the selected fragment a piece at a time.
// The skill souls it names are not kept anywhere; the piece only leaves the bag.

#include <memory>
#include <string>
#include <vector>

#include "records/Item.h"

namespace dt {

class GameData;

// The entries of the skill-fragment bag (fragments and skill stars), in key order.
std::vector<std::shared_ptr<ItemEntity>> HeldFragments(const GameData& game);
// What a fragment's cell says: its kind and size without the word for fragment, which the lists
// of fragments need not repeat and which would not leave the size room to show.
std::string FragmentCellLabel(const ItemEntity& fragment);
// Takes one piece of the selected fragment out of the bag and writes the result; the selection
// is cleared once its last piece is gone. True when a piece was taken.
bool ResolveItem(GameData& game, std::shared_ptr<ItemEntity>& selected);

}  // namespace dt
