// Times what a player waits for, on the largest save, in the real game window off screen with
// the software renderer. Each benchmark starts its own game on a fresh copy of the save; what a
// benchmark prepares is kept out of its times. docs/performance.md gives the targets.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "Play.h"
#include "state/GameData.h"

namespace dt::bench {

namespace {

using Clock = std::chrono::steady_clock;

// Every button of home that opens a screen.
constexpr const char* kHomeButtons[] = {"TaskBtn", "BagBtn",  "PlayerBtn",  "SkillBtn",
                                        "MakeBtn", "shopBtn", "ConvertBtn", "RedBtn",
                                        "bossBtn", "HelpBtn", "MoreBtn",    "HomeBtn"};

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

double ProcessCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// Engine, first scene and its first picture: what a launch waits for once the program runs.
void LaunchToFirstPicture(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        const test::Driver::Options options = GameOn(FreshCopy());
        std::optional<test::Driver> game;
        state.ResumeTiming();
        game.emplace(options);
        game->Grab();
        state.PauseTiming();
        game.reset();
        state.ResumeTiming();
    }
}

// A returning player's start button, to home drawn.
void StartButtonToHome(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto play = std::make_unique<Play>();
        play->ToStartButton();
        state.ResumeTiming();
        play->StartToHome();
        state.PauseTiming();
        play.reset();
        state.ResumeTiming();
    }
}

// The first opening of a home screen in a game: its layout is built then.
void FirstOpening(benchmark::State& state, const char* button) {
    for (auto _ : state) {
        state.PauseTiming();
        auto play = std::make_unique<Play>();
        play->ReachHome();
        state.ResumeTiming();
        play->PressAndDraw(button);
        state.PauseTiming();
        play.reset();
        state.ResumeTiming();
    }
}

// A later opening of a home screen, with the frame it draws; the way back is not timed.
void LaterOpening(benchmark::State& state, const char* button) {
    Play play;
    play.ReachHome();
    play.PressAndDraw(button);
    play.Back();
    for (auto _ : state) {
        play.PressAndDraw(button);
        state.PauseTiming();
        play.Back();
        play.Driver().Grab();
        state.ResumeTiming();
    }
}

// The bag's grid of 158 cells built again: a switch to its tab from another tab.
void RebuiltGrid(benchmark::State& state, const char* tab) {
    Play play;
    play.ReachHome();
    play.PressAndDraw("BagBtn");
    for (auto _ : state) {
        state.PauseTiming();
        play.PressAndDraw("propTab");
        state.ResumeTiming();
        play.PressAndDraw(tab);
    }
}

// The frame of a won fight that runs the payout, with its synced writes, and draws the victory
// screen: one enemy a sweep.
void VictoryPayout(benchmark::State& state) {
    Play play;
    play.ReachHome();
    play.OpenSweep(1);
    for (auto _ : state) {
        state.SetIterationTime(play.SweepToVictory());
        play.CloseVictory();
    }
}

// A frame at home with nothing moving.
void StillFrame(benchmark::State& state) {
    Play play;
    play.ReachHome();
    for (auto _ : state)
        play.Driver().Frames(1);
}

// A frame of a long sweep's fights: drawn, or with the window hidden, as the long runs play.
void FightFrame(benchmark::State& state, bool drawn) {
    Play play;
    play.ReachHome();
    play.OpenSweep(GameData::Instance->AutoEnemyCountByLevel());
    play.StartSweep();
    play.Driver().SetDrawing(drawn);
    play.Driver().Wait(1);
    for (auto _ : state) {
        if (!GameData::Instance->isAttacked) {
            state.PauseTiming();
            // A hidden window lays out the victory screen only when drawn.
            if (!drawn) play.Driver().Grab();
            play.CloseVictory();
            play.StartSweep();
            state.ResumeTiming();
        }
        if (drawn) {
            play.DrawnFrame();
        } else {
            play.Driver().Frames(1);
        }
    }
}

// The share of a core that the game takes in ten seconds of real time, its frames paced at 50 a
// second as the program's timer paces them: at home with nothing moving, or in a long sweep.
void CpuShare(benchmark::State& state, bool fighting) {
    constexpr double kSeconds = 10;
    constexpr auto kFrame = std::chrono::milliseconds(20);
    Play play;
    play.ReachHome();
    if (fighting) {
        play.OpenSweep(GameData::Instance->AutoEnemyCountByLevel());
        play.StartSweep();
        play.Driver().Wait(1);
    }
    for (auto _ : state) {
        const double cpuStart = ProcessCpuSeconds();
        const auto start = Clock::now();
        for (auto next = start + kFrame; SecondsSince(start) < kSeconds; next += kFrame) {
            if (fighting && !GameData::Instance->isAttacked) {
                play.CloseVictory();
                play.StartSweep();
            }
            // The window draws what changed by itself, as the program's does.
            play.Driver().Frames(1);
            std::this_thread::sleep_until(next);
        }
        state.counters["core_percent"] = 100 * (ProcessCpuSeconds() - cpuStart) / SecondsSince(start);
    }
}

// Every screen that home opens, opened once and closed: the peak memory then.
void EveryScreen(benchmark::State& state) {
    for (auto _ : state) {
        Play play;
        play.ReachHome();
        for (const char* button : kHomeButtons) {
            play.PressAndDraw(button);
            play.Driver().Wait(0.5f);
            play.Back();
        }
        play.OpenSweep(1);
        play.SweepToVictory();
        play.CloseVictory();
        state.counters["rss_MiB"] = ResidentMiB();
        state.counters["peak_MiB"] = PeakResidentMiB();
    }
}

// Memory over a thousand fights, every frame drawn: the resident memory after the first full
// sweep, and what it grew by over the fights that followed.
void ThousandFights(benchmark::State& state) {
    constexpr std::int64_t kFights = 1000;
    for (auto _ : state) {
        Play play;
        play.ReachHome();
        play.OpenSweep(GameData::Instance->AutoEnemyCountByLevel());
        play.SweepToVictory();
        play.CloseVictory();
        const double before = ResidentMiB();
        const std::int64_t killed = GameData::Instance->player.name1.Get();
        while (GameData::Instance->player.name1.Get() - killed < kFights) {
            play.SweepToVictory();
            play.CloseVictory();
        }
        state.counters["fights"] = static_cast<double>(GameData::Instance->player.name1.Get() - killed);
        state.counters["rss_before_MiB"] = before;
        state.counters["rss_after_MiB"] = ResidentMiB();
        state.counters["growth_MiB"] = ResidentMiB() - before;
        state.counters["peak_MiB"] = PeakResidentMiB();
    }
}

}  // namespace

}  // namespace dt::bench

namespace {

using namespace dt::bench;

void Register() {
    using benchmark::kMillisecond;
    // The first game of the process also loads the type face, the QML types and their cache:
    // run alone, "cold" is what a launch of the program waits for.
    benchmark::RegisterBenchmark("LaunchToFirstPicture/cold", LaunchToFirstPicture)
        ->Unit(kMillisecond)
        ->UseRealTime()
        ->Iterations(1);
    benchmark::RegisterBenchmark("LaunchToFirstPicture/warm", LaunchToFirstPicture)
        ->Unit(kMillisecond)
        ->UseRealTime()
        ->Iterations(10);
    benchmark::RegisterBenchmark("StartButtonToHome", StartButtonToHome)
        ->Unit(kMillisecond)
        ->UseRealTime()
        ->Iterations(5);
    for (const char* button : kHomeButtons)
        benchmark::RegisterBenchmark((std::string("FirstOpening/") + button).c_str(), FirstOpening, button)
            ->Unit(kMillisecond)
            ->UseRealTime()
            ->Iterations(5);
    for (const char* button : {"BagBtn", "PlayerBtn"})
        benchmark::RegisterBenchmark((std::string("LaterOpening/") + button).c_str(), LaterOpening, button)
            ->Unit(kMillisecond)
            ->UseRealTime();
    benchmark::RegisterBenchmark("LaterOpening/HelpBtn", LaterOpening, "HelpBtn")
        ->Unit(kMillisecond)
        ->UseRealTime();
    for (const char* tab : {"equipTab", "attackTab"})
        benchmark::RegisterBenchmark((std::string("RebuiltGrid/") + tab).c_str(), RebuiltGrid, tab)
            ->Unit(kMillisecond)
            ->UseRealTime();
    benchmark::RegisterBenchmark("VictoryPayout", VictoryPayout)
        ->Unit(kMillisecond)
        ->UseManualTime()
        ->Iterations(30);
    benchmark::RegisterBenchmark("StillFrame", StillFrame)->Unit(benchmark::kMicrosecond)->UseRealTime();
    benchmark::RegisterBenchmark("FightFrame", FightFrame, true)->Unit(kMillisecond)->UseRealTime();
    benchmark::RegisterBenchmark("FightFrame/hidden", FightFrame, false)->Unit(kMillisecond)->UseRealTime();
    benchmark::RegisterBenchmark("CpuShare/still", CpuShare, false)->Unit(benchmark::kSecond)->Iterations(1);
    benchmark::RegisterBenchmark("CpuShare/fight", CpuShare, true)->Unit(benchmark::kSecond)->Iterations(1);
    benchmark::RegisterBenchmark("EveryScreen", EveryScreen)->Unit(benchmark::kSecond)->Iterations(1);
    benchmark::RegisterBenchmark("ThousandFights", ThousandFights)->Unit(benchmark::kSecond)->Iterations(1);
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    try {
        PrepareLargestSave();
        Register();
        benchmark::RunSpecifiedBenchmarks();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "benchmarks: %s\n", error.what());
        return 1;
    }
    benchmark::Shutdown();
    return 0;
}
