#pragma once
// The one place that builds the game's scenes on an engine and wires them together; main() and
// the test driver both start the game through it.

#include <cstdint>
#include <optional>

#include "engine/Engine.h"

namespace dt {

class Clock;

// What a game may be given instead of the real world's time and chance, as the developers' tools
// do to play fast and repeatably.
struct GameOptions {
    // Kept by the caller for the life of the engine; null takes the system clock.
    const Clock* clock = nullptr;
    // Empty seeds the random source from the system.
    std::optional<std::uint64_t> seed;
};

// Adds every scene of the game to the engine and makes the first one active.
void StartGame(Engine& engine, const GameOptions& options = {});

}  // namespace dt
