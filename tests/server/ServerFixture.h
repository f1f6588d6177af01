#pragma once
// A started game, the server client attached to it and a scripted server on loopback, with the
// engine that runs the client's routines. Screens of the account folder can be added to the
// engine's one scene. Toasts of the game and of the client are recorded together.

#include <QCoreApplication>
#include <QThread>

#include <chrono>
#include <functional>
#include <memory>

#include "ScriptedServer.h"
#include "records/Content.h"
#include "server/NewWork.h"
#include "state/GameFixture.h"
#include "support/GameDriver.h"

namespace dt::testing {

// NOLINTNEXTLINE(cppcoreguidelines-virtual-class-destructor): deleted through ::testing::Test
class ServerFixture : public GameFixture {
protected:
    using Screens = std::function<void(Scene&)>;

    ServerFixture() { Content::SetServers(http.Url(), http.Url()); }
    ~ServerFixture() override { driver.reset(); }

    // The engine, with these screens in its scene; made once, before the first request.
    test::GameDriver& Driver(const Screens& screens = {}) {
        if (!driver) {
            driver = std::make_unique<test::GameDriver>([&](Engine& engine) {
                engine.AddScene(0, [&](Scene& scene) {
                    if (screens) screens(scene);
                });
                engine.StartScene(0);
            });
        }
        return *driver;
    }
    // The client, attached to the game; the screens' lambda may take it before the engine runs.
    NewWork& Client() {
        if (!net) {
            net = std::make_unique<NewWork>(std::string(Content::KEY));
            net->Attach(&Game());
            net->toast.Connect([this](const std::string& text) { toasts.push_back(text); });
        }
        return *net;
    }
    // The client with the engine running.
    NewWork& Net() {
        Driver();
        return Client();
    }
    // Runs frames until the condition holds or five seconds have passed.
    bool Until(const std::function<bool()>& done, int milliseconds = 5000) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            Driver().Frames(1);
            QThread::msleep(1);
        }
        return true;
    }
    // Runs frames until every request of the client has been answered and applied.
    bool Settled() {
        return Until([this] { return net->RunningRoutines() == 0; });
    }
    // The player as the save file holds it.
    PlayerDataEntity SavedPlayer() { return FileUtils(folder.str()).ReadPlayerData(); }

    ScriptedServer http;
    std::unique_ptr<NewWork> net;
    std::unique_ptr<test::GameDriver> driver;
};

}  // namespace dt::testing
