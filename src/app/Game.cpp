#include "app/Game.h"

#include <memory>

#include "base/Clock.h"
#include "base/Log.h"
#include "base/Random.h"
#include "build/BuildSettings.h"
#include "engine/Platform.h"
#include "records/Catalogue.h"
#include "records/FirstGameData.h"
#include "shell/DlalogSystem1.h"
#include "shell/GameShell.h"
#include "shell/SceneControl.h"
#include "state/GameData.h"

namespace dt {

namespace {

// What lives across the three scenes of one game: the identity that the start scene fills and
// the first run reads, the sources of time and chance, the packed content, and the game itself
// once the game scene has started.
struct Session {
    FirstGameData identity;
    Clock clock;
    Random random;
    Catalogue catalogue{[](std::string_view name) { return LoadResourceText("data/" + std::string(name)); }};
    std::unique_ptr<GameData> game;
};

void AddGameScene(Engine& engine, const std::shared_ptr<Session>& session) {
    engine.AddScene(2, [session, &engine](Scene& scene) {
        session->game.reset();
        session->game = std::make_unique<GameData>(GameSources{
            .dataFolder = engine.DataFolder(),
            .resources = session->catalogue.Reader(),
            .random = session->random,
            .clock = session->clock,
            .identity = &session->identity,
        });
        GameData& game = *session->game;
        GameShell shell = GameShell::Add(scene, game, [] { return std::string(InitNotice::kWaitingNotice); });
        scene.OnStart([shell, &game]() mutable {
            if (const std::optional<StartFailure> failure = game.Start()) {
                shell.ium.ShowTxt("存档读取失败: " + failure->file);
                return;
            }
            shell.Start(game);
        });
    });
}

}  // namespace

void StartGame(Engine& engine) {
    auto session = std::make_shared<Session>();
    AddStartScene(engine, StartSceneOptions{
                              .privacyUrl = build::kPrivacyUrl,
                              .identity = &session->identity,
                              .clock = &session->clock,
                              .registrar = nullptr,
                          });
    AddStoryScene(engine, session->identity, session->random);
    AddGameScene(engine, session);
    engine.StartScene(0);
}

}  // namespace dt
