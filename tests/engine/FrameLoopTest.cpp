/*
 * Steps a game by hand and checks that routines, tweens and animator states move on at the
 * expected frame or game time. A ProbeGame supplies the engine, and its driver advances it by
 * frames or by seconds; one frame is worth 0.02 s. The drawing and timer tests also run Qt's event
 * loop for some real time, since rendering and timers depend on it.
 */
#include <gtest/gtest.h>

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include "Probes.h"
#include "engine/Routine.h"
#include "engine/Tween.h"

namespace dt::test {
namespace {

using Log = std::vector<std::string>;

std::string At(Engine& engine, const char* what) {
    return std::string(what) + "@" + std::to_string(engine.Frame());
}

TEST(FrameLoop, RoutinesRunToTheirFirstWaitAndResumeInGameTimeInStartOrder) {
    ProbeGame game;
    Engine& engine = game.driver.Game();
    Log log;
    auto slow = [&]() -> Routine {
        log.push_back(At(engine, "slow starts"));
        // At 0.02 s a frame this takes five frames, from 0 to 5; the zero wait after it still
        // gives up a frame, hence 6.
        co_await Seconds{0.1f};
        log.push_back(At(engine, "slow after 0.1 s"));
        co_await Seconds{0};
        log.push_back(At(engine, "slow after 0 s"));
    };
    auto quick = [&]() -> Routine {
        log.push_back(At(engine, "quick starts"));
        co_await NextFrame{};
        log.push_back(At(engine, "quick next frame"));
        co_await Until([&] { return engine.Frame() >= 5; });
        log.push_back(At(engine, "quick until"));
    };
    // The routines have different owners, yet in frame 5, where both resume, slow logs first
    // because it was started first.
    game.probe->StartRoutine(slow());
    game.plain->StartRoutine(quick());
    EXPECT_EQ(log, (Log{"slow starts@0", "quick starts@0"}));
    game.driver.Frames(6);
    EXPECT_EQ(log, (Log{"slow starts@0", "quick starts@0", "quick next frame@1", "slow after 0.1 s@5",
                        "quick until@5", "slow after 0 s@6"}));
}

TEST(FrameLoop, RoutinesEndWithTheirScreen) {
    bool resumed = false;
    bool unwound = false;
    // Lives in the routine's frame, so its destructor shows that the frame was destroyed while
    // still suspended in the 10 s wait.
    struct Guard {
        bool& flag;
        ~Guard() { flag = true; }
    };
    {
        ProbeGame game;
        auto waiting = [&]() -> Routine {
            Guard guard{unwound};
            co_await Seconds{10};
            resumed = true;
        };
        game.plain->StartRoutine(waiting());
        EXPECT_EQ(game.plain->RunningRoutines(), 1);
        game.driver.Frames(2);
    }
    EXPECT_FALSE(resumed);
    EXPECT_TRUE(unwound);
}

TEST(FrameLoop, ARoutineMayStopItsOwnOwnersRoutines) {
    ProbeGame game;
    int steps = 0;
    auto selfStopping = [&]() -> Routine {
        ++steps;
        co_await NextFrame{};
        ++steps;
        // The body runs on to its next co_await and is not resumed from there: one step at the
        // start, one in frame 1, no third.
        game.probe->StopRoutines();
        co_await NextFrame{};
        ++steps;
    };
    game.probe->StartRoutine(selfStopping());
    game.driver.Frames(4);
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(game.probe->RunningRoutines(), 0);
}

TEST(FrameLoop, WhatARoutineThrowsBeforeItsFirstWaitGoesToTheCaller) {
    ProbeGame game;
    // The co_return is never reached but makes this a coroutine; without it failing() would throw
    // as a plain function, before StartRoutine is entered.
    auto failing = []() -> Routine {
        throw std::runtime_error("no scene");
        co_return;
    };
    EXPECT_THROW(game.probe->StartRoutine(failing()), std::runtime_error);
    EXPECT_EQ(game.probe->RunningRoutines(), 0);
}

TEST(Tween, ASequenceOfMovesFadesAndAPauseFollowsItsTimeline) {
    ProbeGame game;
    Widget label = game.probe->Find("label");
    label.SetOpacity(0);
    const float y0 = label.Y();
    bool completed = false;
    // Append starts where the sequence so far ends, and Join runs beside the step just appended:
    // fade in until 0.5 s, pause until 1.5 s, fade out until 2 s.
    Play(Sequence()
             .Append(MoveY(label, y0 + 50, 0.5f))
             .Join(Fade(label, 1, 0.5f))
             .AppendInterval(1)
             .Append(MoveY(label, y0 + 100, 0.5f))
             .Join(Fade(label, 0, 0.5f))
             .OnComplete([&] { completed = true; }));
    game.driver.Wait(0.24f);
    // At 0.24 of 0.5 s, 1 - 0.52 * 0.52 gives about 0.73; linear easing would give 0.48 and fail.
    EXPECT_GT(label.Opacity(), 0.5f);  // OutQuad: past half way at half time
    EXPECT_LT(label.Opacity(), 1.0f);
    game.driver.Wait(0.26f);
    EXPECT_FLOAT_EQ(label.Y(), y0 + 50);
    EXPECT_FLOAT_EQ(label.Opacity(), 1);
    game.driver.Wait(1.0f);
    EXPECT_FLOAT_EQ(label.Y(), y0 + 50);  // held through the pause
    EXPECT_FALSE(completed);
    game.driver.Wait(0.5f);
    EXPECT_FLOAT_EQ(label.Y(), y0 + 100);
    EXPECT_FLOAT_EQ(label.Opacity(), 0);
    EXPECT_TRUE(completed);
}

TEST(Tween, StopsWithItsWidgetAndWhenKilled) {
    ProbeGame game;
    Grid grid = game.probe->Find<Grid>("grid");
    Widget cell = grid.Add(game.probe->FindTemplate("cellTemplate"));
    const TweenHandle fading = Play(Fade(cell, 0, 1));
    const TweenHandle scaling = Play(ScaleTo(game.probe->Find("okBtn"), 2, 1));
    game.driver.Frames(1);
    cell.Destroy();
    game.driver.Frames(2);
    EXPECT_FALSE(fading.IsPlaying());
    EXPECT_TRUE(scaling.IsPlaying());
    // The handle is const, so a copy is killed; the original then reports the stop too, as both
    // refer to one tween.
    TweenHandle(scaling).Kill();
    EXPECT_FALSE(scaling.IsPlaying());
}

TEST(Animator, PlaysNamedStatesWithNormalisedTime) {
    ProbeGame game;
    Animator animator("Base Layer");
    std::vector<float> poses;
    animator.AddState({.name = "Idle", .length = 1, .loop = true});
    animator.AddState(
        {.name = "Attack", .length = 0.5f, .next = "Idle", .pose = [&](float t) { poses.push_back(t); }});
    animator.AddState({.name = "Die", .length = 0.4f});
    EXPECT_THROW(animator.Play("Fly"), std::invalid_argument);

    animator.Play("Attack");
    game.driver.Wait(0.4f);
    EXPECT_EQ(animator.CurrentStateName(), "Base Layer.Attack");
    EXPECT_NEAR(animator.NormalisedTime(), 0.8f, 1e-4f);
    // Attack has 0.1 s left of its 0.5 s, so the other 0.1 s of this wait is carried over into
    // Idle.
    game.driver.Wait(0.2f);  // 0.1 s into the next state
    EXPECT_TRUE(animator.IsInState("Idle"));
    EXPECT_NEAR(animator.NormalisedTime(), 0.1f, 1e-4f);
    EXPECT_FLOAT_EQ(poses.back(), 1.0f);

    animator.Play("Die");
    game.driver.Wait(0.8f);
    EXPECT_TRUE(animator.IsInState("Die"));
    EXPECT_NEAR(animator.NormalisedTime(), 2.0f, 1e-4f);  // past its end, as it has no next state
}

TEST(SmoothDamp, ArrivesWithoutOvershootAndKeepsItsVelocity) {
    float value = 0;
    float velocity = 0;
    float largest = 0;
    // The velocity is updated by each call and must be kept between them. Fifteen steps of 0.02 s
    // make up the 0.3 s smooth time.
    for (int frame = 0; frame < 15; ++frame) {
        value = SmoothDamp(value, 10, velocity, 0.3f, 0.02f);
        largest = std::max(largest, value);
    }
    EXPECT_GT(value, 5);  // well on its way after the smooth time
    EXPECT_GT(velocity, 0);
    for (int frame = 0; frame < 150; ++frame) {
        value = SmoothDamp(value, 10, velocity, 0.3f, 0.02f);
        largest = std::max(largest, value);
    }
    EXPECT_NEAR(value, 10, 1e-3f);
    EXPECT_LE(largest, 10);
}

TEST(FrameLoop, AFrameThatChangesNothingDrawsNothing) {
    ProbeGame game;
    int drawn = 0;
    QObject::connect(&game.driver.Game().Window(), &QQuickWindow::afterRendering, [&] { ++drawn; });
    game.driver.Frames(3);
    QTest::qWait(50);
    drawn = 0;
    for (int frame = 0; frame < 10; ++frame) {
        game.driver.Frames(1);
        // Gives a redraw time to happen, or the zero below would prove little.
        QTest::qWait(5);
    }
    EXPECT_EQ(drawn, 0);
    game.probe->Find<Text>("label").Set("新");
    game.driver.Frames(1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return drawn >= 1; }, 2000));
}

TEST(FrameLoop, TheTimerKeepsTheGameGoingWhileTheWindowIsHidden) {
    ProbeGame game;
    Engine& engine = game.driver.Game();
    engine.Window().hide();  // as when minimised: nothing is drawn
    engine.SetTimerRunning(true);
    QTest::qWait(300);
    engine.SetTimerRunning(false);
    // Both bounds are about half of 0.3 s and 15 frames, which leaves room for a late timer.
    EXPECT_GT(engine.Time(), 0.15);
    EXPECT_GT(game.probe->updates, 7);
}

}  // namespace
}  // namespace dt::test
