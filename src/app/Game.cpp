#include "app/Game.h"

#include <fmt/format.h>
#include <QSize>
#include <memory>

#include "base/Clock.h"
#include "base/Log.h"
#include "base/Random.h"
#include "battle/BattleServices.h"
#include "battle/MainScript.h"
#include "battle/ResultScreens.h"
#include "build/BuildSettings.h"
#include "engine/Platform.h"
#include "engine/Video.h"
#include "engine/Widgets.h"
#include "growth/BonusPanel.h"
#include "growth/DialogPanel.h"
#include "growth/GrowthServices.h"
#include "growth/HelpPanel.h"
#include "growth/HiddenTaskPanel.h"
#include "growth/RingPanelManager.h"
#include "growth/RotaryTablePanel.h"
#include "growth/SkillPanelData.h"
#include "growth/TaskManager.h"
#include "growth/TaskPanel.h"
#include "growth/TitlePanelMgr.h"
#include "items/BagPanel.h"
#include "items/EquipRules.h"
#include "items/ItemCells.h"
#include "items/MakePanel.h"
#include "items/PlayerPanel.h"
#include "items/ShopPanel.h"
#include "items/ShowEquipDesc.h"
#include "records/Catalogue.h"
#include "records/Content.h"
#include "records/FirstGameData.h"
#include "server/AccPanel.h"
#include "server/BuyPanel.h"
#include "server/CloudSave.h"
#include "server/CodePanel.h"
#include "server/NewWork.h"
#include "shell/DlalogSystem1.h"
#include "shell/GameShell.h"
#include "shell/LocalizationManager.h"
#include "shell/MenuPanelScript.h"
#include "shell/MorePanel.h"
#include "shell/SceneControl.h"
#include "stages/StageScreens.h"
#include "state/GameData.h"
#include "state/GameDataUtils.h"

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
    explicit Session(const GameOptions& options)
        : clock(options.clock ? *options.clock : systemClock),
          random(options.seed ? Random(*options.seed) : Random()) {
        if (Content::SERVERS_URL().empty()) return;
        server = std::make_unique<NewWork>(std::string(Content::KEY));
        registrar = std::make_unique<ServerRegistrar>(*server);
    }
    FirstGameData identity;
    Clock systemClock;
    const Clock& clock;
    Random random;
    Catalogue catalogue{[](std::string_view name) { return LoadResourceText(fmt::format("data/{}", name)); }};
    std::unique_ptr<NewWork> server;
    std::unique_ptr<ServerRegistrar> registrar;
    std::unique_ptr<GameData> game;
    // Made with the first game scene and kept while the program runs.
    std::unique_ptr<GameDataUtils> utils;

    ~Session() {
        if (server) server->Attach(nullptr);
    }
    std::string Notice() const { return server ? server->notice : std::string(InitNotice::kWaitingNotice); }
};

// The screens of the server's part, which open from home.
void AddServerScreens(Scene& scene, GameData& game, NewWork& server, const GameShell& shell) {
    shell.menu.Register(MenuEntry::AccPanel,
                        scene.Add<AccPanel>(game, server, std::string(build::kArchivePassword)));
    shell.menu.Register(MenuEntry::BuyPanel, scene.Add<BuyPanel>(game, server));
    shell.menu.Register(MenuEntry::CodePanel, scene.Add<CodePanel>(game, server));
    server.toast.DisconnectAll();
    server.toast.Connect([&ium = shell.ium](const std::string& text) { ium.ShowTxt(text); });
}

// The kill tasks of the task system, which exists once the task screen has been shown.
struct TaskSystemKills : KillTasks {
    void CheckTask(const EnemyData& enemy) override {
        if (TaskManager::tm) TaskManager::tm->CheckTask(enemy);
    }
    void CheckZTask(const EnemyData& enemy) override {
        if (TaskManager::tm) TaskManager::tm->CheckZTask(enemy);
    }
    void CheckSTask(const EnemyData& enemy) override {
        if (TaskManager::tm) TaskManager::tm->CheckSTask(enemy);
    }
    // Without the task system there is nothing to offer, as if a hidden task were under way.
    bool HasHiddenTask() const override { return !TaskManager::tm || TaskManager::tm->sTask.has_value(); }
    std::string OfferHiddenTask() override { return TaskManager::tm->OfferHiddenTask(); }
};

struct BagSale : EquipSale {
    explicit BagSale(GameData& game) : game_(game) {}
    void WSaleItem() override { EquipRules(game_).SellAll(1); }
    void GSaleItem() override { EquipRules(game_).SellAll(2); }
    void YSaleItem() override { EquipRules(game_).SellAll(3); }
    GameData& game_;
};

// The rewarded-video card of the game scene, which also owns the growth services once the game
// has loaded: they go before the card does. Until then the video is not ready.
class VideoCard : public RewardedVideo, public RewardVideo {
public:
    ~VideoCard() override { services.reset(); }
    bool isReady() const override { return services && services->video.isReady(); }
    void showVideo() override {
        if (services) services->video.showVideo();
    }
    std::unique_ptr<GrowthServices> services;
};

std::string Localised(std::string_view key) {
    return LocalizationManager::GetInstance().GetVal(key).value_or(std::string(key));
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
            .pictures = [](std::string_view path) -> std::optional<PictureSize> {
                const QSize size = PackedPictureSize(path);
                if (size.isEmpty()) return std::nullopt;
                return PictureSize{size.width(), size.height()};
            },
        });
        GameData& game = *session->game;
        if (!session->utils) session->utils = std::make_unique<GameDataUtils>();
        const ResourceReader resources = session->catalogue.Reader();
        GameShell shell = GameShell::Add(scene, game, [session] { return session->Notice(); });
        MenuBtnControl& menu = shell.menu;

        // Items.
        auto& bag = scene.Add<BagPanel>(game);
        bag.AttachFragments(scene.Add<RingPanelManager>(game, &bag));
        auto& player = scene.Add<PlayerPanelScript>(game);
        auto& make = scene.Add<MakePanelInit>(game, resources);
        auto& shop = scene.Add<ShopPanel>(game, resources, ShopKind::Shop);
        auto& convert = scene.Add<ShopPanel>(game, resources, ShopKind::TaskPoints);
        auto& red = scene.Add<ShopPanel>(game, resources, ShopKind::RedSouls);
        menu.Register(MenuEntry::BagPanel, bag);
        menu.Register(MenuEntry::PlayerPanel, player);
        menu.Register(MenuEntry::MakePanel, make);
        menu.Register(MenuEntry::ShopPanel, shop);
        menu.Register(MenuEntry::ConvertPanel, convert);
        menu.Register(MenuEntry::RedPanel, red);
        game.flashBagPanel.Connect([&bag] {
            if (bag.IsShown()) bag.Equipment().RefreshBagItem();
        });
        // A new player's first look into the bag is guided through wearing a first piece; with
        // no piece yet, the guide waits for a bag that holds one. The first closing of the bag
        // then opens the first hint.
        bag.shown.Connect([&game, &bag, &tutorial = shell.tutorial] {
            if (game.isFirst && !tutorial.guide.Started()) tutorial.guide.StartAfter(bag.FirstWearSteps());
        });
        bag.closed.Connect([&ium = shell.ium] { ium.OnCloseBagPanel(); });

        // Growth.
        auto& hidden = scene.Add<HiddenTaskPanel>();
        auto& tasks = scene.Add<TaskPanel>(game, hidden);
        menu.Register(MenuEntry::SkillPanel, scene.Add<SkillPanelData>(game));
        menu.Register(MenuEntry::TaskPanel, tasks);
        menu.SetTaskManagerReady([] { return TaskManager::tm != nullptr; });
        menu.Register(MenuEntry::NpcDialog, scene.Add<DialogPanel>(game));
        menu.Register(MenuEntry::Lottery, scene.Add<RotaryTablePanel>(game));
        auto& titles = scene.Add<TitlePanelMgr>(game);
        titles.heroChanged.Connect([&player] { player.Refresh(); });
        menu.Register(MenuEntry::MorePanel,
                      scene.Add<MorePanel>(std::vector<MorePanel::Link>{
                          {"称号", "查看称号的加成与进度 , 启用主动称号的效果", "title", &titles}}));

        // The rewarded video, the floating gifts and home's own panel.
        auto& card = scene.Add<VideoCard>();
        menu.Register(MenuEntry::HelpPanel1,
                      scene.Add<HelpPanel>(game, HelpPanel::Gift::GoldVideo, card, Localised));
        auto& gift = scene.Add<HelpPanel>(game, HelpPanel::Gift::Fragment, card, Localised);
        menu.Register(MenuEntry::HomePanel, scene.Add<MenuPanelScript>(game, menu, card));

        // The battle and the stages.
        auto kills = std::make_shared<TaskSystemKills>();
        auto sale = std::make_shared<BagSale>(game);
        auto services = std::make_shared<BattleServices>(BattleServices{
            .tasks = kills.get(),
            .sale = sale.get(),
            .video = &card,
            .localise = [](const std::string& key) { return LocalizationManager::GetInstance().GetVal(key); },
            .luckyFind = [&gift] { gift.Show(); },
        });
        BattleScreens battle = AddBattleScreens(scene, game, *services);
        auto entry = std::make_shared<BattleEntryOf<MainScript>>(battle.battle);
        std::shared_ptr<LadderRanking> ranking;
        if (session->server) ranking = std::make_shared<LadderRankingOf<NewWork>>(*session->server);
        StageScreens stages = AddStageScreens(scene, game, *entry, ranking.get());
        menu.Register(MenuEntry::WorldPanel, stages.map);
        menu.Register(MenuEntry::AdEnemyPanel, stages.dungeons);
        menu.Register(MenuEntry::AdxEnemyPanel, stages.ladder);
        menu.Register(MenuEntry::BossPanel, stages.bosses);
        auto& itemInfo = scene.Add<ShowEquipDesc>(game);
        battle.victory.taskOffered.Connect([&hidden](const std::string& text) { hidden.Offer(text); });
        game.openEquipDescPanel.Connect([&itemInfo] { itemInfo.Show(); });
        battle.victory.showItem.Connect(
            [&itemInfo](const ItemEntity& item) { itemInfo.ShowEquipInfo(item); });
        game.itemManager.showItemPanel.Connect(
            [&itemInfo](const ItemEntity& item) { itemInfo.ShowItemDesc(item); });
        battle.defeat.playPanel = &player;
        battle.defeat.makePanel = &make;
        battle.defeat.shopPanel = &shop;
        battle.defeat.mapsPanel.assign(stages.stages.begin(), stages.stages.end());
        battle.defeat.worldPanel = &stages.map;

        if (session->server) {
            game.server = session->server.get();
            session->server->Attach(&game);
            AddServerScreens(scene, game, *session->server, shell);
        }
        // The objects behind the screens live as long as the scene's start routine holds them.
        scene.OnStart([shell, &scene, &game, &engine, &card, kills, sale, services, entry,
                       ranking]() mutable {
            if (!CloudSave::Recover(engine.DataFolder())) {
                shell.message.ShowMessage("存档恢复未完成, 请重新启动游戏");
                return;
            }
            // A record or a packaged data file that cannot be read names its file on the panel
            // that quits; nothing in the folder is written.
            if (const std::optional<StartFailure> failure = game.Start()) {
                shell.message.ShowMessage(
                    failure->packaged
                        ? fmt::format("游戏数据损坏 : {} , 请重新安装游戏", failure->file)
                        : fmt::format("存档读取失败 : {} , 请关闭游戏后检查存档", failure->file));
                return;
            }
            EquipRules(game).DropWornFromBag();
            const VideoApp app{.id = build::kAdAppId, .key = build::kAdAppKey};
            card.services = std::make_unique<GrowthServices>(engine, game, card, build::kAdPlacementId, app);
            shell.menu.Register(MenuEntry::Bonus, scene.Add<BonusPanel>(card.services->bonuses));
            shell.Start(game);
            DrawItemIconsAhead();
        });
    });
}

}  // namespace

void StartGame(Engine& engine, const GameOptions& options) {
    auto session = std::make_shared<Session>(options);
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
