// Days: a player plays until midnight, quits, and comes back to the same folder the next day,
// when the server starts the new day: its notice comes, and with it the day's allowances. What a
// player does first thing in a day belongs here; the day's challenge modes follow at the day's
// first moment at home.

#include <cstdio>
#include <exception>

#include "autoplay/Strategy.h"

namespace dt::autoplay {

namespace {

// Below this level the home screen's first lessons may still hold the taps; the allowances are
// looked at from then on.
constexpr int kLookFromLevel = 10;

// The boss screen shows the day's boss attempts, "挑战次数: used / allowed": a day that the
// server began shows none used out of its allowance. Counted when so.
void LookAtAllowances(Run& run) {
    test::Driver& game = run.Game();
    const std::vector<int> level = NumbersIn(game.TextOf("level"));
    if (level.empty() || level.back() < kLookFromLevel) return;
    run.Press("bossBtn");
    run.Expect(10, "the bosses", [&] { return game.IsShown("countTxt") && game.IsShown("bosses"); });
    game.Frames(1);
    const std::vector<int> attempts = NumbersIn(game.TextOf("countTxt"));
    if (attempts.size() == 2 && attempts[0] == 0 && attempts[1] > 0) run.Count("days renewed");
    run.Press("backBtn");
    run.ExpectPressable(10, "WorldBtn");
}

}  // namespace

void PlayDays(Run& run) {
    for (;;) {
        run.StartDay();
        try {
            ReachHome(run);
            run.Game().SetDrawing(false);
            LookAtAllowances(run);
            PlayStages(run);
            return;
        } catch (const DayOver&) {
        } catch (const std::exception&) {
            // A run that stops says what it did until then, as a finished one does.
            const std::string counts = run.Counts();
            std::printf("stopped: %d fights, %d lost, %d days, %.2f game hours%s%s\n", run.Total().fights,
                        run.Total().losses, run.Days(), run.GameHours(), counts.empty() ? "" : "; ",
                        counts.c_str());
            throw;
        }
    }
}

}  // namespace dt::autoplay
