#include <gtest/gtest.h>

#include <QQuickItem>

#include "app/StartScenes.h"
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
    EXPECT_EQ(game.TextOf("errTxt"), SceneControl::kAgreeFirst);
    EXPECT_FALSE(game.IsShown("image"));

    game.Tap("toggle");
    EXPECT_EQ(game.TextOf("errTxt"), "");
    game.Tap("startBtn");
    // No scene follows the start scene yet, so starting fails and says so.
    EXPECT_EQ(game.TextOf("errTxt"), SceneControl::kStartFailed);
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

TEST(StartScene, ExitQuitsTheGame) {
    GameDriver game;
    game.Wait(2.1f);
    game.Tap("exitBtn");
    EXPECT_TRUE(game.Game().QuitRequested());
}

}  // namespace
}  // namespace dt
