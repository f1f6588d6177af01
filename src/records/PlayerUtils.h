#pragma once
// The player record of a new game, from the identity that the registration made.

#include <cstdint>

#include "records/FirstGameData.h"
#include "records/Player.h"

namespace dt {

struct PlayerUtils {
    // Level 1 with 100 gold, 1000 silver and system skill 1; `vipexp` and `nextVexp` are
    // GameData's current values.
    static PlayerDataEntity InitPlayerData(const FirstGameData& identity, std::int32_t vipexp,
                                           std::int32_t nextVexp);
};

}  // namespace dt
