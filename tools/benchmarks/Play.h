#pragma once
// The game as the benchmarks play it: a fresh copy of the largest save in a folder beside the
// program (on the disk the build lives on), started through the real window off screen and
// driven by widget names.

#include <filesystem>
#include <memory>
#include <string_view>

#include "support/Driver.h"

namespace dt::bench {

// Where the saves live: the kept largest save and the copy that a game plays on.
std::filesystem::path SaveFolder();

// Writes the largest save afresh, for the games that follow to copy.
void PrepareLargestSave();

// A fresh copy of the largest save for a game to play on.
std::filesystem::path FreshCopy();

// The options of a game on that copy.
test::Driver::Options GameOn(const std::filesystem::path& folder);

class Play {
public:
    // A fresh copy of the largest save, started at the splash.
    Play();
    ~Play();
    Play(const Play&) = delete;
    Play& operator=(const Play&) = delete;

    test::Driver& Driver() { return *driver_; }

    // Past the splash with the agreement ticked, up to the start button.
    void ToStartButton();
    // Presses the start button, then steps frames until the game scene is active and drawn.
    void StartToHome();
    // From the start, home with the day's notice gone.
    void ReachHome();

    // One frame of game time, drawn.
    void DrawnFrame();
    // Presses the button and draws the frame that follows.
    void PressAndDraw(std::string_view name);
    // The back key, and two frames.
    void Back();

    // The sweep screen of the map, with a sweep of `enemies` enemies chosen.
    void OpenSweep(int enemies);
    // Presses the sweep screen's first stage, which starts the sweep.
    void StartSweep();
    // Starts the sweep and plays it through; the real time, in seconds, of the frame that
    // ran the payout and drew the victory screen. Throws when the hero lost.
    double SweepToVictory();
    // Closes the victory screen back to the sweep screen.
    void CloseVictory();

private:
    std::filesystem::path folder_;
    std::unique_ptr<test::Driver> driver_;
};

// The resident and the peak resident memory of this process, in MiB.
double ResidentMiB();
double PeakResidentMiB();

}  // namespace dt::bench
