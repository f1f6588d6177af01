#pragma once
// Walks a game by taps from screen to screen and saves a picture of each, under a plain name,
// in a fixed order. A screen that cannot be reached is reported and the walk goes on from home.

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "support/Driver.h"

namespace dt::gallery {

class Tour {
public:
    Tour(test::Driver& driver, std::string outFolder) : driver_(driver), out_(std::move(outFolder)) {}

    // The first launch of a new player: splash, agreement, name, story, home's first panels.
    void FirstRun();
    // Every screen of home and what opens from it, in a lived-in game.
    void LivedIn();
    // A game that cannot read its save: the message panel that quits.
    void UnreadableSave();

    const std::vector<std::string>& Failures() const { return failures_; }

private:
    // Draws a frame, saves `name`.png and prints the name.
    void Shot(const std::string& name);
    // Runs one part of the walk; a refused tap is noted and the walk goes home.
    void Part(const std::string& what, const std::function<void()>& walk);
    void GoHome();
    void Tap(std::string_view name, float settle = 0.3f);
    // Steps game time until one of the widgets shows: its name, or empty after `seconds`.
    std::string WaitForAny(std::initializer_list<std::string_view> names, float seconds);
    // Steps frames until the server's answer has come, in real time: it runs on a thread. One
    // that never comes is a screen not reached.
    void WaitForServer(const std::function<bool()>& answered);
    // Steps frames until the scene is active, in real time too: layouts load in the background.
    bool WaitForScene(int scene);

    // The first cell of the companions' grid that holds one not carried into fights.
    int FirstCompanionAtHome();

    void Fight();
    void Items();
    void Growth();
    void Stages();
    void Shell();

    test::Driver& driver_;
    std::string out_;
    std::vector<std::string> failures_;
};

}  // namespace dt::gallery
