#pragma once
// Home of a new player, in a game started on a fresh data folder with the packed content: the
// shell's screens of the game scene, one stand-in screen registered for chosen menu entries, a
// clock that stands still and a notice text that the test sets.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Clock.h"
#include "base/Random.h"
#include "engine/Platform.h"
#include "records/Catalogue.h"
#include "records/FileUtils.h"
#include "shell/GameShell.h"
#include "state/GameData.h"
#include "support/GameDriver.h"

namespace dt::test {

class Home {
public:
    // Adds more screens to the scene, after the shell's.
    using More = std::function<void(Scene&, Home&)>;

private:
    std::vector<MenuEntry> registered_;
    More more_;

public:
    explicit Home(std::vector<MenuEntry> registered = {}, More more = {})
        : registered_(std::move(registered)), more_(std::move(more)) {}

    ManualClock clock{1'800'000'000'000};
    FirstGameData identity = [this] {
        FirstGameData chosen;
        chosen.SetPlayerName("小明");
        chosen.InitMyID(clock, "device");
        return chosen;
    }();
    Random random{7};
    Catalogue catalogue{[](std::string_view name) { return LoadResourceText("data/" + std::string(name)); }};
    std::string noticeText = InitNotice::kWaitingNotice;
    std::unique_ptr<GameData> game;
    std::optional<GameShell> shell;
    Screen* probe = nullptr;

    GameDriver driver{[this](Engine& engine) {
        engine.AddScene(0, [this, &engine](Scene& scene) {
            game = std::make_unique<GameData>(GameSources{
                .dataFolder = engine.DataFolder(),
                .resources = catalogue.Reader(),
                .random = random,
                .clock = clock,
                .identity = &identity,
            });
            shell.emplace(GameShell::Add(scene, *game, [this] { return noticeText; }));
            probe = &scene.Add<Screen>("/tests/shell/Probe");
            for (const MenuEntry entry : registered_)
                shell->menu.Register(entry, *probe);
            if (more_) more_(scene, *this);
            scene.OnStart([this] {
                ASSERT_FALSE(game->Start());
                shell->Start(*game);
            });
        });
        engine.StartScene(0);
    }};

    PlayerDataEntity& Player() { return game->player; }
    // Past the notice and the welcome panel, and back from the bag that closing the welcome
    // opens where a screen stands for it, to the village itself.
    void CloseStartPanels() {
        driver.Tap("noticeTap");
        driver.Tap("closeBtn");
        if (probe->IsActive()) driver.PressKey(Qt::Key_Escape);
    }
};

}  // namespace dt::test
