#pragma once
// One autoplay run: the game of the current day in a driver, the clock that the driver's frames
// move, and what the run has counted so far. The strategy files play through it; each asks the
// driver only what a player could see or do.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "base/Clock.h"
#include "support/Driver.h"

namespace dt::autoplay {

// Why a run cannot go on; main() prints it and exits 1.
struct Stuck : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The day is over: the player quits, and comes back on the same folder.
struct DayOver {};

struct RunOptions {
    std::string dataFolder;
    int targetStage = 1;
    std::uint64_t seed = 1;
    // False keeps the first outfit all the way: it is put on, and nothing is ever worn in its
    // place or beside it, upgraded, crafted or used.
    bool tendGear = true;
    // Game hours after which a run that has not claimed the target stage is stopped; 0 for none.
    double mostHours = 0;
};

class Run {
public:
    Run(RunOptions options, ManualClock& clock);

    // Starts the game of a new day on the folder, after quitting the one before.
    void StartDay();
    test::Driver& Game() { return *driver_; }
    const RunOptions& Options() const { return options_; }

    // Steps game time until the condition holds, at most `seconds` of it (and as long again in
    // wall time for what loads in the background); false when it never held.
    bool WaitFor(float seconds, const std::function<bool()>& condition);
    // As WaitFor, but the run is stuck when the condition never holds.
    void Expect(float seconds, std::string_view what, const std::function<bool()>& condition);
    // Waits until a player could press the button, as WaitFor, tapping away what opens over it
    // by itself; the run is stuck, saying what is in the way, when they never could.
    void ExpectPressable(float seconds, std::string_view name);
    // Presses a button that a player could press now, drawing first only when the layout as last
    // drawn refuses it and tapping away what opened over it; a button that stays hidden or
    // covered is a stuck run.
    void Press(std::string_view name);
    // Taps the widget, or drags a finger from its centre by so many canvas units, on the screen as
    // drawn now, tapping away what opened over it as Press does.
    void Tap(std::string_view name);
    void Drag(std::string_view name, float dx, float dy);
    // Drags the grid until its cell is in view, as a player brings a cell below or above the
    // grid's edge to sight; it may stay out of view after a bounded number of drags.
    void Reveal(const std::string& cell, std::string_view grid);

    // Game time since the run began, in hours.
    double GameHours() const;
    // Throws DayOver once the clock has passed midnight since the day began, and Stuck once a
    // stop was asked for.
    void CheckDay() const;
    // Asks every run to stop at its next check of the day, as an interrupt does; safe to call
    // from a signal handler.
    static void AskToStop();

    // What the run has counted: fights and losses since the last stage line, and in all.
    struct Tally {
        int fights = 0;
        int losses = 0;
    };
    void CountFight(bool won);
    // A visit to a stage, fought or not.
    void CountOuting();
    // Something moved on (a kill counted, a level, a stage): the stuck bound starts again.
    void Progressed() { fightsSinceProgress_ = outingsSinceProgress_ = 0; }
    // Prints the line of a claimed stage and starts the tally of the next.
    void ReportStage(int stage, int level);
    const Tally& Total() const { return total_; }
    // What the concerns count of their own (challenges won, days renewed, ...), by name, and
    // their tally as the summary prints it: "name n, name n".
    void Count(std::string_view what, int by = 1);
    int CountOf(std::string_view what) const;
    std::string Counts() const;
    int Days() const { return days_; }

    // What the gear concern remembers over the run: the recipes already made.
    struct GearMemory {
        std::set<std::string> recipesMade;
        int craftedAtLevel = -100;     // the hero's level at the last look through the recipes
        bool firstOutfitWorn = false;  // without the gear concern: the one look at the bag
        // The levels gained in all as the character screen last showed them, the rebirth's own
        // included: home's top bar shows the level alone, which stands still after the rebirth.
        int growthSeen = 0;
    };
    GearMemory& Gear() { return gear_; }

private:
    // Taps away what opened over the widget by itself until a player could use it as the layout
    // was last drawn; the run is stuck, saying what is in the way, when they cannot `use` it.
    void ClearTheWay(std::string_view name, std::string_view use);
    // Taps away the panel over everything (the day's notice, a hint, ...); false when there is
    // none that a player could close. It judges by the layout as last drawn: it follows a
    // drawing that found the button refused.
    bool Dismiss();

    RunOptions options_;
    ManualClock& clock_;
    std::int64_t startMs_;
    std::string today_;
    std::unique_ptr<test::Driver> driver_;
    Tally stage_, total_;
    GearMemory gear_;
    int fightsSinceProgress_ = 0;
    int outingsSinceProgress_ = 0;
    int days_ = 0;
    std::map<std::string, int, std::less<>> counts_;
};

// The whole numbers in a text, in order ("Lv. 12" gives 12): how the strategy reads what the
// screens say.
std::vector<int> NumbersIn(const std::string& text);
// As NumbersIn, for amounts beyond an int (silver runs to ten digits and more).
std::vector<std::int64_t> AmountsIn(const std::string& text);
// The number in the picture of a grid's cell, ".../item905" gives 905: the kind of item that the
// cell shows; 0 for none.
int PictureNumber(test::Driver& game, const std::string& cell);

}  // namespace dt::autoplay
