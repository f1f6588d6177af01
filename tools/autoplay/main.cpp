// autoplay: plays the real game off screen, in fast game time, as a sensible player would, until
// a given stage's chapter quest is claimed. A developers' tool, no part of the game.
//
//   autoplay --data-dir DIR --stage N [--seed S] [--start HH:MM] [--no-gear] [--hours H]
//            [--server URL] [--file-server URL]
//
// It prints a line a claimed stage and exits 0; when the run is stuck, or the game refuses the
// folder's save, it says why and exits 1; a wrong command line exits 2.

#include <QElapsedTimer>
#include <charconv>
#include <csignal>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/Servers.h"
#include "autoplay/Strategy.h"
#include "base/Log.h"
#include "engine/Platform.h"

namespace {

constexpr const char* kUsage =
    "usage: autoplay --data-dir DIR --stage N [--seed S] [--start HH:MM] [--no-gear] [--hours H] "
    "[--server URL] [--file-server URL]\n";

// Every run starts on 2026-03-01 (at 08:00 UTC unless told otherwise), so that the same seed plays
// the same.
constexpr std::int64_t kStartDayMs = 1772323200000;
constexpr int kStartMinute = 8 * 60;

struct CommandLine {
    std::string dataDir, server, fileServer;
    int stage = 0;
    std::uint64_t seed = 20260301;
    int startMinute = kStartMinute;
    bool tendGear = true;
    double mostHours = 0;
};

template <typename Number>
bool ParseNumber(std::string_view text, Number& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} && end == text.data() + text.size();
}

// "HH:MM" of a day into minutes since its midnight.
bool ParseTime(std::string_view text, int& minute) {
    int hours = 0, minutes = 0;
    if (text.size() != 5 || text[2] != ':' || !ParseNumber(text.substr(0, 2), hours) ||
        !ParseNumber(text.substr(3), minutes) || hours > 23 || minutes > 59)
        return false;
    minute = hours * 60 + minutes;
    return true;
}

std::optional<CommandLine> Parse(int argc, char* argv[]) {
    CommandLine line;
    for (int i = 1; i < argc; ++i) {
        const std::string_view option = argv[i];
        if (option == "--no-gear") {
            line.tendGear = false;
            continue;
        }
        if (i + 1 >= argc) return std::nullopt;
        const std::string_view value = argv[++i];
        if (option == "--data-dir")
            line.dataDir = value;
        else if (option == "--server")
            line.server = value;
        else if (option == "--file-server")
            line.fileServer = value;
        else if (option == "--stage") {
            if (!ParseNumber(value, line.stage)) return std::nullopt;
        } else if (option == "--start") {
            if (!ParseTime(value, line.startMinute)) return std::nullopt;
        } else if (option == "--hours") {
            if (!ParseNumber(value, line.mostHours) || !(line.mostHours > 0)) return std::nullopt;
        } else if (option == "--seed") {
            if (!ParseNumber(value, line.seed)) return std::nullopt;
        } else
            return std::nullopt;
    }
    if (line.dataDir.empty() || line.stage < 1 || line.stage > 170) return std::nullopt;
    return line;
}

}  // namespace

int main(int argc, char* argv[]) {
    const std::optional<CommandLine> line = Parse(argc, argv);
    if (!line) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    if (!dt::UseServers(line->server, line->fileServer)) return 2;
    const dt::DataFolderLock lock(line->dataDir);
    if (const std::string refusal = dt::LockRefusal(lock, line->dataDir); !refusal.empty()) {
        std::fprintf(stderr, "%s\n", refusal.c_str());
        return 1;
    }
    // The game's own warnings and errors still show; its running commentary would drown the lines.
    dt::SetLogSink([](dt::LogLevel level, std::string_view text) {
        if (level != dt::LogLevel::Info)
            std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
    });
    // An interrupt (or a time-out's signal) stops the run at its next outing, with what it did.
    for (const int signal : {SIGINT, SIGTERM})
        std::signal(signal, [](int) { dt::autoplay::Run::AskToStop(); });
    dt::ManualClock clock(kStartDayMs + std::int64_t{line->startMinute} * 60000);
    QElapsedTimer wall;
    wall.start();
    try {
        const std::unique_ptr<dt::standin::Server> standIn = dt::StartStandInIfNeeded(line->dataDir, clock);
        dt::autoplay::Run run({.dataFolder = line->dataDir,
                               .targetStage = line->stage,
                               .seed = line->seed,
                               .tendGear = line->tendGear,
                               .mostHours = line->mostHours},
                              clock);
        dt::autoplay::PlayDays(run);
        const std::string counts = run.Counts();
        std::printf("reached stage %d: %d fights, %d lost, %d days, %.2f game hours, %.1f s%s%s\n",
                    line->stage, run.Total().fights, run.Total().losses, run.Days(), run.GameHours(),
                    static_cast<double>(wall.elapsed()) / 1000, counts.empty() ? "" : "; ", counts.c_str());
        return 0;
    } catch (const dt::autoplay::Stuck& stuck) {
        std::fprintf(stderr, "autoplay stopped: %s\n", stuck.what());
    } catch (const dt::test::DriverError& error) {
        std::fprintf(stderr, "autoplay stopped: %s\n", error.what());
    } catch (const std::exception& error) {
        std::fprintf(stderr, "autoplay failed: %s\n", error.what());
    }
    return 1;
}
