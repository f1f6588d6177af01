#include <gtest/gtest.h>

#include <QImage>
#include <QQuickItem>

#include "app/StartScenes.h"
#include "engine/Platform.h"
#include "support/GameDriver.h"

namespace dt {
namespace {

using test::GameDriver;

TEST(StartScene, SplashGivesWayToTheFirstPanelAfterTwoSeconds) {
    GameDriver game;
    EXPECT_FALSE(game.IsShown("startBtn"));
    game.Wait(1.96f);
    EXPECT_FALSE(game.IsShown("startBtn"));
    // Whole seconds counted down in frames of 0.02 s: the last may fall a frame late.
    game.Wait(0.06f);
    EXPECT_EQ(game.WhyNotTappable("startBtn"), "");
}

TEST(StartScene, StartIsRefusedUntilTheAgreementIsAccepted) {
    GameDriver game;
    game.Wait(2.1f);
    game.Tap("startBtn");
    EXPECT_EQ(game.TextOf("errTxt"), "请先阅读并勾选同意用户协议与隐私政策");
    EXPECT_FALSE(game.IsShown("image"));

    game.Tap("toggle");
    game.Tap("startBtn");
    // No scene follows the start scene yet, so starting fails and says so.
    EXPECT_EQ(game.TextOf("errTxt"), "进入游戏失败，请稍后再试");
}

TEST(StartScene, PrivacyStatementCoversThePanelUntilClosed) {
    GameDriver game;
    game.Wait(2.1f);
    game.Tap("privacyBtn");
    EXPECT_TRUE(game.IsShown("statement"));
    EXPECT_NE(game.WhyNotTappable("startBtn").find("covered"), std::string::npos);
    game.PressKey(Qt::Key_Escape);
    EXPECT_FALSE(game.IsShown("statement"));
    EXPECT_EQ(game.WhyNotTappable("startBtn"), "");
}

TEST(StartScene, IsDrawnAtTheWindowsSize) {
    GameDriver game;
    game.Wait(2.1f);
    const QImage picture = game.Grab();
    EXPECT_EQ(picture.size(), QSize(1280, 720));
    // The start button's cinnabar stands out from the night ground.
    QQuickItem* start = game.Find("startBtn");
    const QPoint centre = start->mapToScene(QPointF(start->width() / 2, 8)).toPoint();
    const QColor colour = picture.pixelColor(centre * picture.devicePixelRatio());
    EXPECT_GT(colour.red(), 150);
    EXPECT_LT(colour.blue(), 120);
}

TEST(Program, CarriesItsAssetsByResourcePath) {
    GameDriver game;
    const auto table = LoadResourceText("data/ZH_CN");
    ASSERT_TRUE(table.has_value());
    EXPECT_NE(table->find("start.sc.t1="), std::string::npos);
}

TEST(StartScene, ExitQuitsTheGame) {
    GameDriver game;
    game.Wait(2.1f);
    game.Tap("exitBtn");
    EXPECT_TRUE(game.Game().QuitRequested());
}

}  // namespace
}  // namespace dt
