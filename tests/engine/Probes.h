#pragma once
// Screens for the engine's tests, with a log of their hooks.

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Screen.h"
#include "support/GameDriver.h"

namespace dt::test {

class LoggedScreen : public Screen {
public:
    LoggedScreen(std::string layout, std::vector<std::string>& log, std::string name,
                 Screen* parent = nullptr)
        : Screen(std::move(layout), parent), log_(log), name_(std::move(name)) {}
    ~LoggedScreen() override { log_.push_back(name_ + " destroyed"); }
    int updates = 0;

protected:
    void Created() override { log_.push_back(name_ + " created"); }
    void Shown() override { log_.push_back(name_ + " shown"); }
    void Update(float) override { ++updates; }

private:
    std::vector<std::string>& log_;
    std::string name_;
};

// A game of one scene: the probe screen (shown), a dialog inside it and a second full screen
// (both hidden).
struct ProbeGame {
    std::vector<std::string> log;
    LoggedScreen* probe = nullptr;
    LoggedScreen* panel = nullptr;
    LoggedScreen* plain = nullptr;
    GameDriver driver{[this](Engine& engine) {
        engine.AddScene(0, [this](Scene& scene) {
            probe = &scene.Add<LoggedScreen>("/tests/engine/Probe", log, "probe");
            panel = &scene.Add<LoggedScreen>("/tests/engine/ProbePanel", log, "panel", probe);
            plain = &scene.Add<LoggedScreen>("/tests/engine/Plain", log, "plain");
            scene.OnStart([this] { probe->Show(); });
        });
        engine.StartScene(0);
    }};
};

}  // namespace dt::test
