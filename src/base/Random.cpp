/*
 * Turns fractions from the virtual Unit() into integer and float ranges, so scripted fractions go
 * through the same arithmetic as engine draws.
 */
#include "base/Random.h"

#include <algorithm>
#include <cmath>

namespace dt {

double Random::Unit() {
    return std::generate_canonical<double, 53>(engine_);
}

int Random::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    // Widened first, because the difference of two ints can overflow int.
    const auto span = static_cast<double>(maxExclusive) - min;
    const auto offset = static_cast<std::int64_t>(std::floor(Unit() * span));
    return static_cast<int>(std::min<std::int64_t>(min + offset, maxExclusive - 1));
}

float Random::Range(float min, float maxInclusive) {
    if (maxInclusive <= min) return min;
    // Unit() stays below 1; stretch it slightly so that the upper bound can be reached.
    const double t = std::min(1.0, Unit() * (1.0 + 1e-7));
    return static_cast<float>(min + (maxInclusive - min) * t);
}

double ScriptedRandom::Unit() {
    if (script_.empty()) return Random::Unit();
    const double next = script_.front();
    script_.pop_front();
    // A scripted 1.0 lands just below 1, so Range(100, 150) gives 149.
    return std::clamp(next, 0.0, 1.0 - 1e-12);
}

}  // namespace dt
