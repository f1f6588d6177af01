#pragma once
// The save of a player some weeks into the game, written over a folder that a first run has set
// up: a hero near level 80 working on stage 60, full bags, built skills, earned titles and days
// of tasks behind. The gallery pictures the screens on it, since a new game's are mostly empty.

#include <cstdint>
#include <string>

namespace dt {

class Clock;

namespace gallery {

// Starts the game records on `folder` without a window, grows them and saves them. Throws
// std::runtime_error naming the record that could not be read.
void WriteLivedIn(const std::string& folder, const Clock& clock, std::uint64_t seed);

}  // namespace gallery
}  // namespace dt
