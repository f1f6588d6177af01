// A new player from the first launch to home, by taps; then the same data folder started again.

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include "app/Game.h"
#include "shell/LocalizationManager.h"
#include "support/GameDriver.h"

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
        game.Tap("closeBtn");
        EXPECT_EQ(game.WhyNotTappable("HelpBtn"), "");
        CopyFolder(QString::fromStdString(game.DataFolder()), kept.path());
    }

    GameDriver again([&](Engine& engine) {
        CopyFolder(kept.path(), QString::fromStdString(engine.DataFolder()));
        StartGame(engine);
    });
    PressStart(again);
    // A returning player passes the name panel and the story.
    ASSERT_TRUE(WaitForScene(again, 2));
    again.Frames(2);
    EXPECT_EQ(again.TextOf("playerName"), "小明");
    EXPECT_TRUE(again.IsShown("noticeTxt"));
    EXPECT_FALSE(again.IsShown("welcomeText"));
}

}  // namespace
}  // namespace dt
