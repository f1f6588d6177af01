#pragma once
// The one place that builds the game's scenes on an engine and wires them together; main() and
// the test driver both start the game through it.

#include "engine/Engine.h"

namespace dt {

// Adds every scene of the game to the engine and makes the first one active.
void StartGame(Engine& engine);

}  // namespace dt
