/*
 * Follows screens and scenes through their life: when a layout loads and the hooks run, who gets a
 * tap or the Escape key, how one scene gives way to the next, and how the canvas fits its window.
 * LoggedScreens write their hooks into one shared log, so a single comparison checks both the
 * calls and their order. The driver supplies the frames and the input. A log has to be declared
 * before the driver that owns the screens, because they still write to it while being destroyed.
 */
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include "Probes.h"

namespace dt::test {
namespace {

using Log = std::vector<std::string>;

TEST(Screen, LayoutLoadsOnFirstShowAndShownRunsOnlyOnTheChangeToShown) {
    ProbeGame game;
    // The scene's start has shown the probe only. The panel and the plain screen were added too,
    // yet have loaded nothing and left no line.
    EXPECT_EQ(game.log, (Log{"probe created", "probe shown"}));
    EXPECT_FALSE(game.plain->IsLoaded());

    game.probe->Show();
    game.probe->Hide();
    game.probe->Show();
    // Of the three calls only the last adds a line: the first Show finds the screen shown already,
    // Hide logs nothing, and the layout is not created a second time.
    EXPECT_EQ(game.log, (Log{"probe created", "probe shown", "probe shown"}));
}

TEST(Screen, ChildShowsThroughItsParent) {
    ProbeGame game;
    game.probe->Hide();
    game.panel->Show();  // its parent is hidden: nothing is shown yet
    EXPECT_FALSE(game.panel->IsShown());
    EXPECT_FALSE(game.panel->IsLoaded());

    game.log.clear();
    game.probe->Show();
    // The panel's earlier Show was remembered. It takes effect now, after the parent's own hook,
    // and only now does its layout load.
    EXPECT_EQ(game.log, (Log{"probe shown", "panel created", "panel shown"}));
    EXPECT_TRUE(game.panel->IsShown());

    game.probe->Hide();
    EXPECT_FALSE(game.panel->IsShown());
    // IsActive is the screen's own switch, while IsShown needs its parent shown as well. Hiding
    // the parent leaves the switch on, so the panel would come back with it.
    EXPECT_TRUE(game.panel->IsActive());
}

TEST(Screen, UpdateRunsEveryFrameOnlyWhileShown) {
    ProbeGame game;
    game.driver.Frames(3);
    game.probe->Hide();
    game.driver.Frames(2);
    // The count is exact: three frames while shown, none for the two after Hide, and none spent on
    // building the game.
    EXPECT_EQ(game.probe->updates, 3);
    EXPECT_EQ(game.plain->updates, 0);
}

TEST(Screen, AWidgetTheLayoutLacksFailsNamingScreenAndWidget) {
    ProbeGame game;
    try {
        // Caught by hand to read the message, as EXPECT_THROW checks only the type. The message
        // has the last part of the layout's path, Probe, as the screen's name.
        game.probe->Find<Button>("noSuchBtn");
        FAIL() << "found a widget that is not there";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "screen Probe has no widget noSuchBtn");
    }
    EXPECT_THROW(game.probe->Find<Button>("label"), std::logic_error);  // a text is no button
    EXPECT_THROW(game.probe->Find<InputField>("okBtn"), std::logic_error);
    EXPECT_THROW(game.probe->FindTemplate("noTemplate"), std::logic_error);
    EXPECT_THROW(game.plain->Find("plainBtn"), std::logic_error);  // not loaded before it shows
    EXPECT_NO_THROW(game.probe->Find<Toggle>("toggle"));
}

TEST(Screen, FullScreenCoversWhatIsBelowButLeavesItShownForTheRules) {
    ProbeGame game;
    game.plain->Show();
    EXPECT_TRUE(game.probe->IsShown());
    // The opacity is set on the item around the screen's root, so that is the one to read. The
    // screen below stays shown and is only left undrawn.
    EXPECT_EQ(game.probe->Root().Item()->parentItem()->opacity(), 0.0);  // not drawn
    EXPECT_EQ(game.driver.WhyNotTappable("okBtn"), "okBtn is covered by screen Plain");
    game.driver.Tap("plainBtn");

    game.plain->Hide();
    EXPECT_EQ(game.probe->Root().Item()->parentItem()->opacity(), 1.0);
    EXPECT_EQ(game.driver.WhyNotTappable("okBtn"), "");
}

TEST(Screen, TheTopScreenTakesEveryTapAndOthersAreRefused) {
    ProbeGame game;
    int presses = 0;
    game.probe->Find<Button>("okBtn").OnClick([&] { ++presses; });
    game.driver.Tap("okBtn");
    EXPECT_EQ(presses, 1);

    const struct {
        const char* widget;
        const char* why;
    } refused[] = {
        {"hiddenBtn", "hiddenBtn is hidden"},
        {"coveredBtn", "coveredBtn is covered by 'cover'"},
        {"farBtn", "farBtn is off the canvas"},
        {"missingBtn", "there is no widget missingBtn"},
    };
    // WhyNotTappable gives the reason as text, and an empty string when a tap would land.
    for (const auto& r : refused)
        EXPECT_EQ(game.driver.WhyNotTappable(r.widget), r.why);

    // A dialog takes every tap, also beside its card.
    game.panel->Show();
    EXPECT_EQ(game.driver.WhyNotTappable("okBtn"), "okBtn is covered by screen ProbePanel");
    EXPECT_EQ(game.driver.WhyNotTappable("panelBtn"), "");
    // A refused tap is reported as a failure of the running test. This macro expects exactly one
    // such failure with the given text, and so keeps the test itself passing.
    EXPECT_NONFATAL_FAILURE(game.driver.Tap("okBtn"), "cannot tap: okBtn is covered by screen ProbePanel");
    EXPECT_NONFATAL_FAILURE(game.driver.Press("okBtn"),
                            "cannot press: okBtn is covered by screen ProbePanel");
    // Still the one press from before the dialog: neither refused call reached the button.
    EXPECT_EQ(presses, 1);
    game.driver.Tap("closeBtn");
    EXPECT_FALSE(game.panel->IsShown());
    game.driver.Tap("okBtn");
    game.driver.Press("okBtn");
    // One press before the dialog, then one by Tap and one by Press after it closed, makes three.
    EXPECT_EQ(presses, 3);
}

TEST(Screen, EscapeClosesTheTopScreenOnly) {
    ProbeGame game;
    game.panel->Show();
    game.driver.PressKey(Qt::Key_Escape);
    // IsActive is checked here because the key has to switch the panel off itself, not merely hide
    // it along with a parent.
    EXPECT_FALSE(game.panel->IsActive());
    EXPECT_TRUE(game.probe->IsShown());
    game.driver.PressKey(Qt::Key_Back);  // Android's back key
    EXPECT_FALSE(game.probe->IsShown());
}

TEST(Scene, LoadsTheNextSceneInTheBackgroundAndEndsTheOldOne) {
    Log log;
    LoggedScreen* first = nullptr;
    GameDriver driver([&](Engine& engine) {
        engine.AddScene(0, [&](Scene& scene) {
            first = &scene.Add<LoggedScreen>("/tests/engine/Plain", log, "first");
            scene.OnStart([&] { first->Show(); });
        });
        engine.AddScene(1, [&](Scene& scene) {
            auto& second = scene.Add<LoggedScreen>("/tests/engine/Probe", log, "second");
            scene.Add<LoggedScreen>("/tests/engine/ProbePanel", log, "dialog", &second);
            scene.OnStart([&second] { second.Show(); });
        });
        engine.StartScene(0);
    });
    Engine& engine = driver.Game();
    // A scene number that was never added is refused at the call, before any loading starts.
    EXPECT_THROW(engine.LoadScene(5), std::out_of_range);

    const SceneLoad load = engine.LoadScene(1);
    // LoadScene only begins the work. The old scene stays active until the frames below carry the
    // change through.
    EXPECT_EQ(engine.ActiveScene(), 0);
    std::vector<float> progress;
    // The layouts compile on a loader thread, so this waits in real time as well.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            // Sampled before each frame, so the list starts at the state LoadScene returned and
            // must never fall from one frame to the next.
            progress.push_back(load.Progress());
            driver.Frames(1);
            return load.Done();
        },
        5000));
    EXPECT_EQ(load.Progress(), 1.0f);
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_EQ(engine.ActiveScene(), 1);
    // The old screen is destroyed before the new one is created. The dialog was added but never
    // shown, so it has no line at all.
    EXPECT_EQ(log,
              (Log{"first created", "first shown", "first destroyed", "second created", "second shown"}));
    EXPECT_TRUE(driver.IsShown("okBtn"));
}

TEST(Scene, ARoutineThatOutlivesTheSceneResumesOnceTheNextIsActive) {
    Log log;
    GameDriver driver([&](Engine& engine) {
        engine.AddScene(0, [&](Scene&) {});
        engine.AddScene(1,
                        [&](Scene& scene) { scene.Add<LoggedScreen>("/tests/engine/Plain", log, "next"); });
        engine.StartScene(0);
    });
    Engine& engine = driver.Game();
    // Declared outside both scenes, so the end of scene 0 does not end the routine it runs.
    RoutineOwner lasting;  // as a service that lives across scenes
    int activeWhenResumed = -1;
    // The lambda is kept in a variable because a coroutine reaches its captures through the
    // closure object. A temporary one would be gone when the routine resumes.
    auto load = [&]() -> Routine {
        co_await engine.LoadScene(1);
        activeWhenResumed = engine.ActiveScene();
    };
    lasting.StartRoutine(load());
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            driver.Frames(1);
            return activeWhenResumed >= 0;
        },
        5000));
    EXPECT_EQ(activeWhenResumed, 1);
}

TEST(Canvas, ScalesToAnyWindowKeepingItsShape) {
    ProbeGame game;
    QQuickItem& canvas = game.driver.Game().Canvas();
    QQuickWindow& window = game.driver.Game().Window();
    EXPECT_EQ(window.size(), QSize(1280, 720));
    EXPECT_EQ(canvas.size(), QSizeF(960, 540));
    const struct {
        QSize window;
        double scale = 0;
    } sizes[] = {
        {{1280, 720}, 1280.0 / 960}, {{1920, 1080}, 2}, {{800, 800}, 800.0 / 960}, {{2340, 1080}, 2}};
    // The scale is the smaller of width / 960 and height / 540, so the whole canvas fits. For
    // 800x800 that is 0.83 and not 1.48; for 2340x1080 it is 2 and not 2.44.
    for (const auto& size : sizes) {
        window.resize(size.window);
        // The resize reaches the canvas through the event loop, so the events are run before
        // anything is measured.
        QCoreApplication::processEvents();
        EXPECT_DOUBLE_EQ(canvas.scale(), size.scale) << size.window.width() << "x" << size.window.height();
        // The canvas's middle must fall on the window's middle, so spare room is split evenly. At
        // 800x800 the canvas is 450 high, with 175 above and below.
        const QPointF centre = canvas.mapToScene(QPointF(480, 270));
        EXPECT_DOUBLE_EQ(centre.x(), size.window.width() / 2.0);
        EXPECT_DOUBLE_EQ(centre.y(), size.window.height() / 2.0);
    }
    // Taps find their widgets at any size.
    int presses = 0;
    game.probe->Find<Button>("okBtn").OnClick([&] { ++presses; });
    game.driver.Tap("okBtn");
    EXPECT_EQ(presses, 1);
}

}  // namespace
}  // namespace dt::test
