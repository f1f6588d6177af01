#pragma once
// A started game and a running engine whose one scene holds the screens a test adds.

#include <functional>
#include <memory>

#include "engine/Engine.h"
#include "growth/GrowthFixture.h"
#include "support/GameDriver.h"

namespace dt::testing {

class ScreenFixture : public GrowthFixture {
protected:
    using Build = std::function<void(Scene&)>;

    // A new engine with the screens that `build` adds; the previous one goes first.
    test::GameDriver& Open(const Build& build) {
        driver.reset();
        driver = std::make_unique<test::GameDriver>([build](Engine& engine) {
            engine.AddScene(0, build);
            engine.StartScene(0);
        });
        return *driver;
    }
    void TearDown() override { driver.reset(); }
    // Saves a picture of the window for a look by eye, under the build folder.
    void Picture(const std::string& name) {
        driver->SavePicture(std::string(DT_PICTURES_DIR "/") + name + ".png");
    }

    std::unique_ptr<test::GameDriver> driver;
};

}  // namespace dt::testing
