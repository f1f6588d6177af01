#pragma once
// A character met on the road: its number and the name it is shown under. No screen reads it.

#include <cstdint>
#include <string>

namespace dt {

struct NPC {
    std::int32_t npcID = 0;
    std::string npcName;
};

}  // namespace dt
