#pragma once
// The gold figures of the game scene before, during and after a change; made with the first
// game scene and kept while the program runs. No rule reads or writes them yet.

#include <cstdint>

namespace dt {

struct GameDataUtils {
    // The first one made, until it goes.
    inline static GameDataUtils* Instance = nullptr;

    std::int64_t oldglod = 0;
    std::int64_t upglod = 0;
    std::int64_t curglod = 0;

    GameDataUtils() {
        if (Instance == nullptr) Instance = this;
    }
    ~GameDataUtils() {
        if (Instance == this) Instance = nullptr;
    }
    GameDataUtils(const GameDataUtils&) = delete;
    GameDataUtils& operator=(const GameDataUtils&) = delete;
};

}  // namespace dt
