/*
 * Computes the three growth tables once from formulas, then shares them through one instance built
 * on first use.
 */
#include "state/ExpControlScript.h"

namespace dt {

ExpControlScript::ExpControlScript() {
    for (int level = 1; level <= kMaxLevel; ++level) {
        const std::int64_t l = level;
        // Bands of ten levels with multipliers 20, 30, ... 90; levels 81 to 100 all take 100.
        const std::int64_t band = level > 80 ? 100 : ((level - 1) / 10 + 2) * 10;
        const auto at = static_cast<std::size_t>(level - 1);
        // Level 25 lies in band 40, giving 15625 * 40 = 625000.
        expDict_[at] = l * l * l * band;
        restExpDict_[at] = l * l * l * l * 2;
        equipDict_[at] = l * 100;
    }
}

const ExpControlScript& ExpControlScript::Tables() {
    static const ExpControlScript tables;
    return tables;
}

}  // namespace dt
