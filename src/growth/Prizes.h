#pragma once
// Prize items made from their template by id, for the lottery wheel.

#include <memory>

#include "records/Item.h"

namespace dt {

class GameData;

// One piece of the item; equipment gets a new code and rolled attributes without an affix (wings
// too), a companion starts at level 1. Null when the id has no template.
std::shared_ptr<ItemEntity> MakePrize(GameData& game, int id);

}  // namespace dt
