// Days: a player plays until midnight, quits, and comes back to the same folder the next day,
// when the server starts the new day. What a player does first thing in a day (the daily
// allowances, sign-ins) belongs here.

#include "autoplay/Strategy.h"

namespace dt::autoplay {

void PlayDays(Run& run) {
    for (;;) {
        run.StartDay();
        try {
            ReachHome(run);
            run.Game().SetDrawing(false);
            PlayStages(run);
            return;
        } catch (const DayOver&) {
        }
    }
}

}  // namespace dt::autoplay
