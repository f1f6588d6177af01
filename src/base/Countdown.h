#pragma once
// The game's timer idiom: a whole-second count and the time left in the current second, taken
// down by the frame time with the overshoot carried into the next second.

namespace dt {

// Returns true on a frame that took a second off.
inline bool CountDown(float& totalTime, float& intervalTime, float dt) {
    if (totalTime <= 0) return false;
    intervalTime -= dt;
    if (intervalTime > 0) return false;
    totalTime -= 1;
    intervalTime += 1;
    return true;
}

}  // namespace dt
