#pragma once
// The largest save a player can hold, for the benchmarks and the other developer tools: a
// returning late-game hero with a full equipment bag, a full companion bag and a stack of every
// prop and skill fragment. It is built through the game's own rules (the first run, then items
// given as drops give them), so it reads back as any player's save does.

#include <string>

namespace dt::test {

struct LargestSaveContents {
    int pieces = 0;
    int companions = 0;
    // Kinds of prop and of skill fragment, one stack each.
    int props = 0;
    int fragments = 0;
};

// Writes the save into `dataFolder`, which holds no save yet. Throws std::runtime_error when the
// first run fails or a bag does not fill.
LargestSaveContents WriteLargestSave(const std::string& dataFolder);

}  // namespace dt::test
