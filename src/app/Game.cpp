#include "app/Game.h"

#include <fmt/format.h>
#include <memory>

#include "base/Clock.h"
#include "base/Log.h"
#include "base/Random.h"
#include "build/BuildSettings.h"
#include "engine/Platform.h"
#include "records/Catalogue.h"
#include "records/Content.h"
#include "records/FirstGameData.h"
#include "server/AccPanel.h"
#include "server/BuyPanel.h"
#include "server/CodePanel.h"
#include "server/NewWork.h"
#include "shell/DlalogSystem1.h"
#include "shell/GameShell.h"
#include "shell/SceneControl.h"
#include "state/GameData.h"

namespace dt {

namespace {

// The start scene's registration, sent by the game-server client.
struct ServerRegistrar : Registrar {
    explicit ServerRegistrar(NewWork& client) : server(client) {}
    void Register(const RequestBody& body) override { server.Register(body); }
    NewWork& server;
};

// What lives across the three scenes of one game: the identity that the start scene fills and
// the first run reads, the sources of time and chance, the packed content, the game-server
// client when a server is configured, and the game itself once the game scene has started.
struct Session {
    FirstGameData identity;
    Clock clock;
    Random random;
    Catalogue catalogue{[](std::string_view name) { return LoadResourceText(fmt::format("data/{}", name)); }};
    std::unique_ptr<NewWork> server;
    std::unique_ptr<ServerRegistrar> registrar;
    std::unique_ptr<GameData> game;

    Session() {
        if (Content::SERVERS_URL().empty()) return;
        server = std::make_unique<NewWork>(std::string(Content::KEY));
        registrar = std::make_unique<ServerRegistrar>(*server);
    }
    ~Session() {
        if (server) server->Attach(nullptr);
    }
    std::string Notice() const { return server ? server->notice : std::string(InitNotice::kWaitingNotice); }
};

// The screens of the server's part, which open from home.
void AddServerScreens(Scene& scene, GameData& game, NewWork& server, const GameShell& shell) {
    shell.menu.Register(MenuEntry::Acc,
                        scene.Add<AccPanel>(game, server, std::string(build::kArchivePassword)));
    shell.menu.Register(MenuEntry::Buy, scene.Add<BuyPanel>(game, server));
    shell.menu.Register(MenuEntry::Code, scene.Add<CodePanel>(game, server));
    server.toast.DisconnectAll();
    server.toast.Connect([&ium = shell.ium](const std::string& text) { ium.ShowTxt(text); });
}

void AddGameScene(Engine& engine, const std::shared_ptr<Session>& session) {
    engine.AddScene(2, [session, &engine](Scene& scene) {
        if (session->server) session->server->Attach(nullptr);
        session->game.reset();
        session->game = std::make_unique<GameData>(GameSources{
            .dataFolder = engine.DataFolder(),
            .resources = session->catalogue.Reader(),
            .random = session->random,
            .clock = session->clock,
            .identity = &session->identity,
        });
        GameData& game = *session->game;
        GameShell shell = GameShell::Add(scene, game, [session] { return session->Notice(); });
        if (session->server) {
            game.server = session->server.get();
            session->server->Attach(&game);
            AddServerScreens(scene, game, *session->server, shell);
        }
        scene.OnStart([shell, &game]() mutable {
            if (const std::optional<StartFailure> failure = game.Start()) {
                shell.ium.ShowTxt(fmt::format("存档读取失败: {}", failure->file));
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
                              .registrar = session->registrar.get(),
                          });
    AddStoryScene(engine, session->identity, session->random);
    AddGameScene(engine, session);
    engine.StartScene(0);
}

}  // namespace dt
