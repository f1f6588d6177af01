/*
 * Plays the start scene through its widgets, found by name, and calls the name check and the
 * registration body directly. A tap, typed text or key goes in through the game driver, and the
 * tests read back the texts shown, what is visible and why a widget cannot be tapped, where an
 * empty reason means that it can. The scene opens on a splash, so a test that needs the first
 * panel waits 2.1 s before its first tap.
 */
#include "shell/SceneControl.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QQuickItem>

#include "records/Content.h"
#include "shell/LocalizationManager.h"
#include "support/GameDriver.h"

namespace dt {
namespace {

using test::GameDriver;

TEST(StartScene, SplashGivesWayToTheFirstPanelAfterTwoSeconds) {
    GameDriver game;
    EXPECT_FALSE(game.IsShown("startBtn"));
    // 98 frames of 0.02 s, two short of the two seconds. The 0.06 s that follow bring the total to
    // 2.02 s, one frame past them.
    game.Wait(1.96f);
    EXPECT_FALSE(game.IsShown("startBtn"));
    // Whole seconds counted down in frames of 0.02 s: the last may fall a frame late.
    game.Wait(0.06f);
    EXPECT_EQ(game.WhyNotTappable("startBtn"), "");
}

TEST(StartScene, StartIsRefusedUntilTheAgreementIsAcceptedThenAsksANewPlayerForAName) {
    GameDriver game;
    game.Wait(2.1f);
    game.Tap("startBtn");
    EXPECT_EQ(game.TextOf("errTxt"), Tr("start.sc.t8"));
    EXPECT_FALSE(game.IsShown("image"));

    game.Tap("toggle");
    // Accepting clears the earlier refusal by itself, before start is pressed again.
    EXPECT_EQ(game.TextOf("errTxt"), "");
    game.Tap("startBtn");
    EXPECT_FALSE(game.IsShown("startBtn"));
    EXPECT_EQ(game.WhyNotTappable("nameTxt"), "");

    // A refused name stays on the panel with its reason; back (Escape too) returns to start.
    game.Type("nameTxt", "管理员");
    game.Tap("nextBtn");
    EXPECT_EQ(game.TextOf("errorTxt"), Tr("start.sc.t5"));
    EXPECT_FALSE(game.IsShown("image"));
    game.PressKey(Qt::Key_Escape);
    EXPECT_FALSE(game.IsShown("nameTxt"));
    EXPECT_EQ(game.WhyNotTappable("startBtn"), "");
}

TEST(StartScene, NameRules) {
    struct Case {
        const char* name;
        const char* refusalKey;  // null: accepted
    };
    // The limit is five characters, not bytes: the first name takes 15 bytes in UTF-8 and passes,
    // while six Latin letters are refused. A space, a hyphen and full-width marks are refused, yet
    // a backslash and a bar pass; "a\\b" is three characters long.
    const Case cases[] = {
        {"梦里寻花人", nullptr},          // five characters
        {"梦里寻花的人", "start.sc.t1"},  // six
        {"abcdef", "start.sc.t1"},
        {"", nullptr},  // becomes the default name
        {"系统", "start.sc.t5"},
        {"小 花", "start.sc.t6"},
        {"a-b", "start.sc.t6"},
        {"小，花", "start.sc.t6"},
        {"《花》", "start.sc.t6"},
        {"a\\b", nullptr},
        {"a|b", nullptr},
        {"Ab12", nullptr},
    };
    // CheckName answers with the text of the refusal, and with an empty string when the name is
    // accepted.
    for (const Case& c : cases)
        EXPECT_EQ(SceneControl::CheckName(c.name), c.refusalKey ? Tr(c.refusalKey) : "") << c.name;
    // The length test comes first, the reserved names before the marks.
    EXPECT_EQ(SceneControl::CheckName("系统系统系统"), Tr("start.sc.t1"));
}

TEST(StartScene, RegistrationBodyIsInTheServersOrderWithTheReferrerAsTyped) {
    FirstGameData identity;
    identity.SetPlayerName("");
    // The leading space has to reach the body as it stands, so trimming the referrer would break
    // this test.
    identity.playerID = " 42x";
    identity.myID = 261229093001123;
    identity.deviceID = "device";
    const RequestBody body = SceneControl::RegFormData(identity);
    const RequestBody expected = {
        {"Version", std::string(Content::VERSION)},
        {"UserID", "261229093001123"},
        {"UserName", "梦之客"},
        {"UserPhone", ""},
        {"UserCpuNo", "device"},
        {"Acti", "1"},
        {"ClickCount", "0"},
        {"BuyCount", "0"},
        {"VIPLevel", "0"},
        {"maxSkyLevel", "0"},
        {"Referee", " 42x"},
        {"CreateTime", ""},
        {"LastLoginTime", ""},
    };
    EXPECT_EQ(body, expected);
}

// A registration that records what it was given.
struct RecordingRegistrar : Registrar {
    std::vector<RequestBody> bodies;
    void Register(const RequestBody& body) override { bodies.push_back(body); }
};

TEST(StartScene, RegistersTheNewAccountAndSaysSoWhenTheNextSceneCannotStart) {
    FirstGameData identity;
    // The time stands still, so the account number computed again at the end equals the one made
    // during registration.
    const ManualClock clock(1'800'000'000'000);
    RecordingRegistrar registrar;
    // A game of the start scene alone: there is no scene to go on to.
    GameDriver game([&](Engine& engine) {
        // The scene is handed pointers. The identity, clock and registrar are declared before the
        // game and so are destroyed after it.
        AddStartScene(engine, {.identity = &identity, .clock = &clock, .registrar = &registrar});
        engine.StartScene(0);
    });
    game.Wait(2.1f);
    game.Tap("toggle");
    game.Tap("startBtn");
    game.Type("nameTxt", "小明");
    game.Type("idTxt", "2612");
    game.Tap("nextBtn");
    EXPECT_EQ(game.TextOf("errorTxt"), Tr("start.sc.t7"));
    EXPECT_FALSE(game.IsShown("image"));
    // The account is registered once even though the game then fails to go on to another scene.
    ASSERT_EQ(registrar.bodies.size(), 1U);
    EXPECT_EQ(registrar.bodies[0], SceneControl::RegFormData(identity));
    EXPECT_EQ(identity.playerName, "小明");
    EXPECT_EQ(identity.playerID, "2612");
    EXPECT_EQ(identity.myID, FirstGameData::AccountId(clock.Local()));
}

TEST(StartScene, PrivacyStatementCoversThePanelUntilClosed) {
    GameDriver game;
    game.Wait(2.1f);
    game.Tap("StartReadPanel");
    EXPECT_TRUE(game.IsShown("statement"));
    // The start button is still there, but the reason given is that something lies over it.
    EXPECT_NE(game.WhyNotTappable("startBtn").find("covered"), std::string::npos);
    game.PressKey(Qt::Key_Escape);
    EXPECT_FALSE(game.IsShown("statement"));
    EXPECT_EQ(game.WhyNotTappable("startBtn"), "");
    game.Tap("StartReadPanel");
    EXPECT_TRUE(game.IsShown("statement"));
    game.Tap("closeBtn");
    EXPECT_FALSE(game.IsShown("statement"));
    EXPECT_EQ(game.WhyNotTappable("startBtn"), "");
}

TEST(StartScene, IsDrawnAtTheWindowsSize) {
    GameDriver game;
    game.Wait(2.1f);
    const QImage picture = game.Grab();
    EXPECT_EQ(picture.size(), QSize(1280, 720));
    // The start button's cinnabar stands out from the painting.
    QQuickItem* start = game.Find("startBtn");
    const QPoint centre = start->mapToScene(QPointF(start->width() / 2, 8)).toPoint();
    // The mapped point is in logical units and pixelColor wants device pixels, hence the ratio.
    const QColor colour = picture.pixelColor(centre * picture.devicePixelRatio());
    EXPECT_GT(colour.red(), 150);
    EXPECT_LT(colour.blue(), 120);
}

TEST(StartScene, ExitQuitsTheGame) {
    GameDriver game;
    game.Wait(2.1f);
    game.Tap("exitBtn");
    EXPECT_TRUE(game.Game().QuitRequested());
}

}  // namespace
}  // namespace dt
