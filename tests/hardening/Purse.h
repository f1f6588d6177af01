#pragma once
// The player's purse as the runs that try to break the game check it: every amount that must
// never fall below zero, whatever was tapped, answered or found on disk.

#include <cstdint>
#include <string>
#include <utility>

#include "records/Player.h"

namespace dt::testing {

// The amounts below zero, named with their values; empty when there are none.
inline std::string NegativeCurrencies(const PlayerDataEntity& player) {
    const std::pair<const char*, std::int64_t> purse[] = {
        {"gold", player.glod},         {"silver", player.silver},
        {"red souls", player.resolve}, {"task points", player.taskMark},
        {"kills", player.enemyCount},  {"recharge", player.buyCount}};
    std::string below;
    for (const auto& [what, amount] : purse)
        if (amount < 0)
            below += (below.empty() ? "" : ", ") + std::string(what) + " " + std::to_string(amount);
    return below;
}

}  // namespace dt::testing
