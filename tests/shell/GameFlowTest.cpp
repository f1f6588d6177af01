// A new player from the first launch to home, by taps; then the same data folder started again.

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include <QQuickItem>
#include <QQuickWindow>

#include "app/Game.h"
#include "base/Clock.h"
#include "engine/PictureStore.h"
#include "engine/Platform.h"
#include "engine/Video.h"
#include "records/Content.h"
#include "shell/DlalogSystem1.h"
#include "shell/InitNotice.h"
#include "shell/LocalizationManager.h"
#include "standin/Server.h"
#include "state/GameData.h"
#include "support/GameDriver.h"
#include "support/LargestSave.h"

namespace dt {
namespace {

using test::GameDriver;

void CopyFolder(const QString& from, const QString& to) {
    QDirIterator files(from, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString file = files.next();
        const QString target = to + file.mid(from.size());
        QDir().mkpath(QFileInfo(target).path());
        QFile::copy(file, target);
    }
}

// Through the splash and the first panel, with the agreement accepted.
void PressStart(GameDriver& game) {
    game.Wait(2.1f);
    game.Tap("toggle");
    game.Tap("startBtn");
}

// Waits for the scene, a frame at a time: layouts load in the background, in real time.
bool WaitForScene(GameDriver& game, int scene) {
    QElapsedTimer waited;
    waited.start();
    while (game.Game().ActiveScene() != scene && waited.elapsed() < 20000)
        game.Frames(1);
    return game.Game().ActiveScene() == scene;
}

// The game started again on a copy of a kept data folder, through the start panel to the game
// scene, which a returning player reaches without the name panel and the story.
std::unique_ptr<GameDriver> StartAgain(const QTemporaryDir& kept) {
    auto again = std::make_unique<GameDriver>([&kept](Engine& engine) {
        CopyFolder(kept.path(), QString::fromStdString(engine.DataFolder()));
        StartGame(engine);
    });
    PressStart(*again);
    if (WaitForScene(*again, 2)) again->Frames(2);
    return again;
}

// Closes a new player's welcome, which leads into the bag under the guide, and comes home again:
// the back key ends the guide, then closes the bag, and that first closing opens the first hint,
// which it closes too.
void CloseTheWelcomeAndTheFirstBag(GameDriver& game) {
    game.Tap("closeBtn");
    game.Wait(1);
    EXPECT_TRUE(game.IsShown("hole"));
    for (int key = 0; key < 3; ++key) {
        game.PressKey(Qt::Key_Escape);
        game.Frames(2);
    }
}

TEST(GameFlow, ANewPlayerReachesHomeByTapsAndComesBackToTheSameHero) {
    QTemporaryDir kept;
    {
        GameDriver game;
        PressStart(game);
        game.Type("nameTxt", "小明");
        game.Tap("nextBtn");
        EXPECT_TRUE(game.IsShown("image"));
        ASSERT_TRUE(WaitForScene(game, 1));

        // The story: the first line is the hero's, typed out; a tap finishes a line at the next
        // character, the tap after that starts the next line.
        game.Wait(0.5f);
        EXPECT_EQ(game.TextOf("showText").rfind("小明", 0), 0U);
        for (int tap = 0; tap < 200 && game.IsShown("dlalogPanel"); ++tap) {
            game.Tap("dlalogPanel");
            game.Wait(0.12f);
        }
        ASSERT_TRUE(WaitForScene(game, 2));
        game.Frames(2);

        // Home, with the welcome panel of a first run and the notice above it.
        EXPECT_TRUE(game.IsShown("noticeTxt"));
        EXPECT_TRUE(game.IsShown("WorldBtn"));
        EXPECT_EQ(game.TextOf("playerName"), "小明");
        EXPECT_EQ(game.TextOf("level"), Tr("m.m.i.t1") + "1");
        game.Wait(4.1f);
        EXPECT_FALSE(game.IsShown("noticeTxt"));
        EXPECT_TRUE(game.IsShown("welcomeText"));
        CloseTheWelcomeAndTheFirstBag(game);
        // The screens that stand so far open from home, and their back buttons lead home again.
        for (const char* button : {"HelpBtn", "AboutBtn", "TKSBtn"}) {
            game.Tap(button);
            EXPECT_NE(game.WhyNotTappable("WorldBtn"), "") << button;
            EXPECT_NE(game.TextOf("bodyTxt"), "") << button;
            game.PressKey(Qt::Key_Escape);
            EXPECT_EQ(game.WhyNotTappable(button), "") << button;
        }
        CopyFolder(QString::fromStdString(game.DataFolder()), kept.path());
    }

    const std::unique_ptr<GameDriver> restarted = StartAgain(kept);
    GameDriver& again = *restarted;
    // A returning player passes the name panel and the story.
    ASSERT_EQ(again.Game().ActiveScene(), 2);
    EXPECT_EQ(again.TextOf("playerName"), "小明");
    EXPECT_TRUE(again.IsShown("noticeTxt"));
    EXPECT_FALSE(again.IsShown("welcomeText"));
}

void NewGameAtHome(GameDriver& game);

TEST(GameFlow, ADamagedRecordAtStartIsNamedOnThePanelThatQuitsAndNothingIsWritten) {
    QTemporaryDir kept;
    {
        GameDriver game;
        NewGameAtHome(game);
        CopyFolder(QString::fromStdString(game.DataFolder()), kept.path());
    }
    const QString player = kept.path() + "/Player/Player.json";
    {
        QFile file(player);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("not a save");
    }
    const std::unique_ptr<GameDriver> restarted = StartAgain(kept);
    GameDriver& again = *restarted;
    ASSERT_EQ(again.Game().ActiveScene(), 2);
    EXPECT_TRUE(again.IsShown("confirmBtn"));
    EXPECT_NE(again.TextOf("messageTxt").find("Player.json"), std::string::npos)
        << again.TextOf("messageTxt");
    QFile file(QString::fromStdString(again.DataFolder()) + "/Player/Player.json");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("not a save"));
}

// A new player named 小明, past the story (skipped) into the game scene.
void NewGameInTheGameScene(GameDriver& game) {
    PressStart(game);
    game.Type("nameTxt", "小明");
    game.Tap("nextBtn");
    ASSERT_TRUE(WaitForScene(game, 1));
    game.PressKey(Qt::Key_Escape);
    ASSERT_TRUE(WaitForScene(game, 2));
}

// A new player's game with the welcome closed, which leads into the bag under the guide.
void NewGameInTheBag(GameDriver& game) {
    NewGameInTheGameScene(game);
    game.Frames(2);
    game.Wait(4.1f);
    game.Tap("closeBtn");
    game.Wait(1);
}

// The same, back home.
void NewGameAtHome(GameDriver& game) {
    NewGameInTheGameScene(game);
    game.Frames(2);
    game.Wait(4.1f);
    CloseTheWelcomeAndTheFirstBag(game);
}

TEST(GameFlow, EveryHomeButtonOfANewGameOpensItsScreenAndBackLeadsHome) {
    GameDriver game;
    NewGameAtHome(game);
    // The task screen first: Z姐 talks only once the task system exists.
    for (const char* button :
         {"TaskBtn", "BagBtn", "PlayerBtn", "SkillBtn", "MakeBtn", "shopBtn", "ConvertBtn", "RedBtn",
          "WorldBtn", "bossBtn", "npc1Btn", "npc2Btn", "HelpBtn", "MoreBtn"}) {
        ASSERT_EQ(game.WhyNotTappable(button), "") << button;
        game.Tap(button);
        game.Frames(2);
        EXPECT_NE(game.WhyNotTappable("PlayerBtn"), "") << button;
        // Z姐's lines go on with each tap (and the back key) until the last one closes them.
        if (std::string_view(button) == "npc1Btn")
            for (int tap = 0; tap < 100 && game.IsShown("dialogBtn"); ++tap) {
                game.Tap("dialogBtn");
                game.Wait(0.12f);
            }
        else
            game.PressKey(Qt::Key_Escape);
        game.Frames(2);
        EXPECT_EQ(game.WhyNotTappable(button), "") << button;
    }
}

TEST(GameFlow, TheMoreScreenLeadsToTheTitles) {
    GameDriver game;
    NewGameAtHome(game);
    game.Tap("MoreBtn");
    game.Frames(2);
    EXPECT_EQ(game.TextOf("link0"), "称号");
    EXPECT_FALSE(game.IsShown("link1"));
    game.Tap("link0");
    game.Frames(2);
    EXPECT_NE(game.WhyNotTappable("link0"), "") << "the titles cover the list";
    game.PressKey(Qt::Key_Escape);
    game.Frames(2);
    EXPECT_EQ(game.WhyNotTappable("link0"), "");
}

TEST(GameFlow, AReturningPlayersPaintingsAndItemPicturesAreDrawnBeforeTheirScreensShowThem) {
    GameDriver game([](Engine& engine) {
        test::WriteLargestSave(engine.DataFolder());
        StartGame(engine);
    });
    PressStart(game);
    ASSERT_TRUE(WaitForScene(game, 2));
    game.Frames(2);
    PictureStore& pictures = game.Game().Pictures();
    // The loading screen over the first story painting, then home's village: both drawn while
    // the scenes loaded.
    for (const char* painting : {"story1", "home"})
        EXPECT_EQ(pictures.DrawnOnRequest(QStringLiteral(":/assets/pictures/scenes/") + painting), 0)
            << painting;

    game.Wait(4.1f);
    pictures.WaitForDrawing();
    const int waiting = pictures.WaitingCount();
    game.Tap("BagBtn");
    // The cells below the view follow in the frames after the first.
    game.Frames(10);
    // The bag's 158 pieces, of more than a hundred kinds, take their pictures ready.
    EXPECT_GT(waiting - pictures.WaitingCount(), 100);
    EXPECT_EQ(pictures.DrawnOnRequest(QStringLiteral(":/assets/pictures/icons/items/")), 0);
}

// From home, onto the first stage, and an enemy tapped there fought to its end: answers
// "victory", "defeat", or empty when neither screen came.
std::string FightOnTheFirstStage(GameDriver& game) {
    game.Tap("WorldBtn");
    game.Frames(2);
    // The landmarks and the enemies are made from templates: the driver names them by path.
    game.Tap("road/stage1");
    game.Wait(0.5f);
    EXPECT_GT(game.ShownParts("enemies"), 0);
    EXPECT_EQ(game.TextOf("enemies/0/enemyTitle").rfind("Lv. ", 0), 0U);
    EXPECT_EQ(game.WhyNotTappable("enemies/99"), "there is no widget enemies/99");
    bool tapped = false;
    // Enemies stand at random places; one that another stands over cannot be tapped.
    for (int place = 0; place < game.ShownParts("enemies") && !tapped; ++place) {
        const std::string enemy = "enemies/" + std::to_string(place);
        if (!game.WhyNotTappable(enemy).empty()) continue;
        game.Tap(enemy);
        tapped = true;
    }
    EXPECT_TRUE(tapped);
    for (int step = 0; step < 1200 && tapped; ++step) {
        game.Wait(0.5f);
        if (game.IsShown("doubleBtn")) return "victory";
        if (game.IsShown("equipUpBtn")) return "defeat";
    }
    return "";
}

TEST(GameFlow, AnEnemyTappedOnTheFirstStageIsFoughtToTheEnd) {
    GameDriver game;
    NewGameAtHome(game);
    EXPECT_NE(FightOnTheFirstStage(game), "");
}

// Once the task screen has been opened, won fights on the first stage now and then offer the
// hidden task over the victory screen, as the game wires its payout to the task system; taken, it
// is counted by the kills that follow, and its done panel, left by the back key, pays it.
TEST(GameFlow, AWonStageFightOffersTheHiddenTaskAndItsKillsFinishIt) {
    // Moved on by hand past the half second that a left stage stays shut.
    ManualClock clock(1'800'000'000'000);
    GameDriver game(GameDriver::Options{.game = {.clock = &clock}});
    NewGameAtHome(game);
    game.Tap("TaskBtn");
    game.Frames(2);
    game.PressKey(Qt::Key_Escape);
    game.Frames(2);
    GameData& data = *GameData::Instance;
    data.cmEntity.staskCount = 10;  // as a day's counters from the server allow
    data.player.ak = 1e6F;
    data.player.hp = 1e6F;
    game.Tap("WorldBtn");
    game.Frames(2);
    bool offered = false;
    std::int64_t goldBefore = 0;
    for (int fight = 0; fight < 400 && data.cmEntity.staskDoneCount == 0; ++fight) {
        if (!game.IsShown("leaveBtn")) {
            clock.Advance(1000);
            game.Tap("road/stage1");
            game.Wait(0.5f);
        }
        std::string enemy;
        for (int place = 0; place < game.ShownParts("enemies") && enemy.empty(); ++place)
            if (game.WhyNotTappable("enemies/" + std::to_string(place)).empty())
                enemy = "enemies/" + std::to_string(place);
        if (enemy.empty()) {
            game.Tap("leaveBtn");
            game.Frames(2);
            continue;
        }
        game.Tap(enemy);
        for (int step = 0; step < 600 && !game.IsShown("doubleBtn"); ++step)
            game.Wait(0.5f);
        ASSERT_TRUE(game.IsShown("doubleBtn")) << "fight " << fight;
        // The victory's pay, and the hidden task's panel over it.
        if (game.IsShown("acceptBtn")) {
            offered = true;
            game.Tap("acceptBtn");
            game.Frames(1);
        }
        if (game.IsShown("handInBtn")) {
            goldBefore = data.player.glod;
            game.PressKey(Qt::Key_Escape);
            game.Frames(1);
        }
        game.Tap("closeBtn");
        game.Frames(2);
    }
    EXPECT_TRUE(offered);
    EXPECT_EQ(data.cmEntity.staskDoneCount, 1);
    EXPECT_EQ(data.player.glod, goldBefore + 5);
}

// Each shortcut of the defeat screen leads to its screen with the map and the stage closed
// beneath it, so that closing that screen comes home.
TEST(GameFlow, TheDefeatShortcutsLeadOnWithTheMapAndTheStageClosed) {
    GameDriver game;
    NewGameAtHome(game);
    for (const auto& [shortcut, target] :
         {std::pair{"equipUpBtn", "switchBtn"}, {"createEquipBtn", "makeBtn"}, {"equipLvBtn", "buyBtn"}}) {
        GameData::Instance->player.hp = 1;
        ASSERT_EQ(FightOnTheFirstStage(game), "defeat") << shortcut;
        game.Tap(shortcut);
        game.Frames(2);
        EXPECT_EQ(game.WhyNotTappable(target), "") << shortcut;
        EXPECT_FALSE(game.IsShown("equipUpBtn")) << shortcut;
        EXPECT_FALSE(game.IsShown("road")) << shortcut;
        EXPECT_FALSE(game.IsShown("leaveBtn")) << shortcut;
        game.PressKey(Qt::Key_Escape);
        game.Frames(2);
        ASSERT_EQ(game.WhyNotTappable("WorldBtn"), "") << shortcut;
    }
}

// Names the first cell of the shown item grid `grid`, so that the driver can tap it.
bool NameFirstCell(GameDriver& game, std::string_view grid, const QString& name) {
    QQuickItem* found = game.Find(grid);
    if (found == nullptr) return false;
    const QList<QQuickItem*> cells = found->property("cells").value<QQuickItem*>()->childItems();
    if (cells.isEmpty()) return false;
    cells.first()->setObjectName(name);
    return true;
}

int CellCount(GameDriver& game, std::string_view grid) {
    return game.Find(grid)->property("count").toInt();
}

TEST(GameFlow, ANewPlayersFirstBagIsGuidedThroughWearingAPieceWhichStaysWorn) {
    QTemporaryDir kept;
    int pieces = 0;
    {
        GameDriver game;
        NewGameInTheBag(game);
        // The server's notice, come late, lies above the guide and goes at a tap.
        GameData::Instance->noticePanel();
        game.Frames(2);
        ASSERT_EQ(game.WhyNotTappable("noticeTap"), "");
        game.Tap("noticeTap");
        game.Frames(2);
        EXPECT_FALSE(game.IsShown("noticeTxt"));
        // Only the first cell lets a tap through.
        EXPECT_NE(game.WhyNotTappable("propTab").find("covered"), std::string::npos);
        ASSERT_TRUE(NameFirstCell(game, "content", "firstCell"));
        pieces = CellCount(game, "content");
        ASSERT_GT(pieces, 0);
        game.Tap("firstCell");
        game.Wait(1);
        EXPECT_NE(game.WhyNotTappable("firstCell").find("covered"), std::string::npos);
        game.Tap("equipBtn");
        game.Frames(2);
        EXPECT_EQ(game.WhyNotTappable("propTab"), "") << "the guide is over";
        EXPECT_EQ(CellCount(game, "content"), pieces - 1) << "the piece went from the bag onto the hero";

        // The first closing of the bag opens the first hint; later ones, and later showings, do not.
        game.PressKey(Qt::Key_Escape);
        game.Frames(2);
        EXPECT_TRUE(game.IsShown("showText"));
        game.PressKey(Qt::Key_Escape);
        game.Tap("BagBtn");
        game.Wait(1);
        EXPECT_EQ(game.WhyNotTappable("propTab"), "");
        game.PressKey(Qt::Key_Escape);
        game.Frames(2);
        EXPECT_FALSE(game.IsShown("showText"));
        EXPECT_EQ(game.WhyNotTappable("BagBtn"), "");
        CopyFolder(QString::fromStdString(game.DataFolder()), kept.path());
    }

    const std::unique_ptr<GameDriver> restarted = StartAgain(kept);
    GameDriver& again = *restarted;
    ASSERT_EQ(again.Game().ActiveScene(), 2);
    again.Wait(4.1f);
    again.Tap("BagBtn");
    again.Wait(1);
    // A returning player is not guided, and the piece is still worn.
    EXPECT_EQ(again.WhyNotTappable("propTab"), "");
    EXPECT_EQ(CellCount(again, "content"), pieces - 1);
}

std::string PictureOf(GameDriver& game, std::string_view name) {
    return game.Find(name)->property("source").toUrl().toString().toStdString();
}

// Taps, a step apart, until the story shows the whole line.
bool TapUntil(GameDriver& game, const std::string& line) {
    for (int tap = 0; tap < 40 && game.TextOf("showText") != line; ++tap) {
        game.Tap("dlalogPanel");
        game.Wait(0.12f);
    }
    return game.TextOf("showText") == line;
}

// The stand-in game and file servers, set as the game's servers while it lives.
struct StandInServers {
    QTemporaryDir folder;
    const Clock clock;
    standin::Server server{folder.path().toStdString(), std::string(Content::KEY),
                           LoadResourceText("data/standin.json").value_or(""), clock};
    StandInServers() { Content::SetServers(server.GameServerUrl(), server.FileServerUrl()); }
    ~StandInServers() { Content::SetServers("", ""); }
};

// A new player's game up to the notice that the server's answer filled, and so the day's
// allowances; the notice is still up.
void WaitForServerNotice(GameDriver& game) {
    QElapsedTimer waited;
    waited.start();
    while (game.TextOf("noticeTxt") == InitNotice::kWaitingNotice && waited.elapsed() < 10000)
        game.Frames(1);
}

void NewGameWithServerNotice(GameDriver& game) {
    NewGameInTheGameScene(game);
    WaitForServerNotice(game);
}

TEST(GameFlow, WithAServerTheNewAccountIsRegisteredAndTheNoticeShowsTheServersWord) {
    const StandInServers servers;
    {
        GameDriver game;
        NewGameWithServerNotice(game);
        EXPECT_NE(game.TextOf("noticeTxt"), InitNotice::kWaitingNotice);
        EXPECT_TRUE(game.IsShown("noticeTxt"));
        // The server's screens open from home once a server is there, and lead back home.
        game.Wait(4.1f);
        CloseTheWelcomeAndTheFirstBag(game);
        for (const std::string_view button : {"AccBtn", "BuyBtn", "codeBtn"}) {
            ASSERT_EQ(game.WhyNotTappable(button), "") << button;
            game.Tap(button);
            game.Frames(2);
            EXPECT_NE(game.WhyNotTappable("PlayerBtn"), "") << button;
            if (button == "AccBtn") {
                EXPECT_EQ(game.TextOf("nameTxt"), "小明");
            }
            game.PressKey(Qt::Key_Escape);
            game.Frames(2);
        }
    }
}

// A video card played to its end and closed.
void WatchVideo(GameDriver& game) {
    game.Wait(RewardedVideo::kLength + 0.5f);
    game.Tap("closeBtn");
    game.Frames(2);
}

TEST(GameFlow, TheGoldVideosAndHomesPanelTellTheDayAndTheTimedBonusesRunToTheirEnd) {
    const StandInServers servers;
    QTemporaryDir kept;
    std::string keptGold;
    {
        GameDriver game;
        NewGameWithServerNotice(game);
        game.Wait(4.1f);
        CloseTheWelcomeAndTheFirstBag(game);

        // The gold button offers its video on a floating button, then waits a minute.
        std::string gold = game.TextOf("glod");
        game.Tap("lookBtn");
        game.Frames(2);
        game.Tap("btn");
        WatchVideo(game);
        EXPECT_NE(game.TextOf("glod"), gold);
        game.Wait(1.1f);
        game.Tap("lookBtn");
        EXPECT_NE(game.TextOf("showTxt").find("秒后 , 可以再次观看广告"), std::string::npos);
        EXPECT_FALSE(game.IsShown("btn"));

        game.Tap("HomeBtn");
        game.Frames(2);
        EXPECT_EQ(game.TextOf("clickTxt"), "9 / 10");
        EXPECT_EQ(game.TextOf("luckTxt"), "3 / 3");
        gold = game.TextOf("glod");
        game.Tap("videoBtn");
        WatchVideo(game);
        EXPECT_EQ(game.TextOf("clickTxt"), "8 / 10");
        EXPECT_NE(game.TextOf("glod"), gold);
        game.Tap("RoleBtn");
        game.Frames(2);
        EXPECT_NE(game.WhyNotTappable("videoBtn"), "") << "the character screen covers home's panel";
        game.PressKey(Qt::Key_Escape);
        game.Frames(2);

        game.Tap("bonusBtn");
        game.Frames(2);
        for (const char* row : {"exp", "ak", "bk", "hp", "sr"}) {
            EXPECT_EQ(game.TextOf(std::string(row) + "AddTxt"), "未生效") << row;
            game.Tap(std::string(row) + "Btn");
            WatchVideo(game);
        }
        EXPECT_EQ(game.TextOf("srAddTxt").rfind("银币加成时间:", 0), 0U) << game.TextOf("srAddTxt");
        game.PressKey(Qt::Key_Escape);
        game.Frames(2);
        EXPECT_EQ(game.TextOf("bonusTxt"), "5 项生效中");
        // Each runs out in game time, also while its panel is closed.
        game.Wait(5400);
        EXPECT_EQ(game.TextOf("bonusTxt"), "未生效");
        game.Tap("bonusBtn");
        game.Frames(2);
        for (const char* row : {"exp", "ak", "bk", "hp", "sr"})
            EXPECT_EQ(game.TextOf(std::string(row) + "AddTxt"), "未生效") << row;
        keptGold = game.TextOf("glod");
        CopyFolder(QString::fromStdString(game.DataFolder()), kept.path());
    }

    // The same day goes on after a restart: the gold videos stay taken, and their gold kept.
    const std::unique_ptr<GameDriver> restarted = StartAgain(kept);
    GameDriver& again = *restarted;
    ASSERT_EQ(again.Game().ActiveScene(), 2);
    WaitForServerNotice(again);
    again.Wait(4.1f);
    EXPECT_EQ(again.TextOf("glod"), keptGold);
    again.Tap("HomeBtn");
    again.Frames(2);
    EXPECT_EQ(again.TextOf("clickTxt"), "8 / 10");
    EXPECT_EQ(again.TextOf("bonusTxt"), "未生效");
}

TEST(Story, TypesEachLineWhileTheMarkersSwitchSpeakerAndPictureAndSkipEndsIt) {
    GameDriver game;
    PressStart(game);
    // A hero named like another speaker: his own lines still show him, not her.
    game.Type("nameTxt", "小花");
    game.Tap("nextBtn");
    ASSERT_TRUE(WaitForScene(game, 1));
    const std::vector<std::string> lines = DlalogSystem1::StoryLines("小花");
    game.Wait(0.25f);
    const std::string typed = game.TextOf("showText");
    EXPECT_FALSE(typed.empty());
    EXPECT_LT(typed.size(), lines[0].size());
    EXPECT_EQ(lines[0].rfind(typed, 0), 0U);
    // The hero speaks: the left portrait is the hero's.
    EXPECT_TRUE(game.IsShown("leftImage"));
    EXPECT_FALSE(game.IsShown("rightImage"));

    // A tap shows the whole line at the next character; the next tap types the next line.
    game.Tap("dlalogPanel");
    game.Wait(0.12f);
    EXPECT_EQ(game.TextOf("showText"), lines[0]);
    ASSERT_TRUE(TapUntil(game, lines[1]));
    // Xiaohua's marker: her portrait on the right, the second picture behind.
    EXPECT_FALSE(game.IsShown("leftImage"));
    EXPECT_TRUE(game.IsShown("rightImage"));
    EXPECT_NE(PictureOf(game, "rightImage").find("portrait-xiaohua"), std::string::npos);
    EXPECT_TRUE(game.IsShown("s2"));
    for (int line = 2; line <= 5; ++line)
        ASSERT_TRUE(TapUntil(game, lines[static_cast<std::size_t>(line)]));
    EXPECT_NE(PictureOf(game, "rightImage").find("portrait-stranger"), std::string::npos);
    EXPECT_TRUE(game.IsShown("s3"));

    // Skipping (Escape too) ends the story and loads home.
    game.PressKey(Qt::Key_Escape);
    EXPECT_TRUE(game.IsShown("imageObj"));
    ASSERT_TRUE(WaitForScene(game, 2));
}

TEST(Story, EveryOtherLineOrSoIsTheHerosAndTheDefaultNameSpeaksThem) {
    const std::vector<std::string> lines = DlalogSystem1::StoryLines("梦之客");
    ASSERT_EQ(lines.size(), 27U);
    std::vector<int> spoken;
    for (int n = 0; n < 27; ++n)
        if (lines[static_cast<std::size_t>(n)].rfind("梦之客", 0) == 0) spoken.push_back(n);
    EXPECT_EQ(spoken, (std::vector<int>{0, 2, 4, 6, 8, 10, 13, 14, 15, 17, 20, 22, 24, 26}));
    EXPECT_EQ(lines[1], Tr("l.d.t2"));
}

}  // namespace
}  // namespace dt
