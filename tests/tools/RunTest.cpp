// The autoplay player in this process, against a scripted server: the day's notice, which the
// server's answer to the game's start brings whenever it comes, is waited for as the day starts.

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "autoplay/Strategy.h"
#include "records/Content.h"
#include "server/ScriptedServer.h"

namespace {

namespace autoplay = dt::autoplay;
using dt::testing::Answer;
using dt::testing::Heard;
using dt::testing::ScriptedServer;
using dt::testing::Sealed;

constexpr const char* kWord = "今日公告：梦境开放";

// A new game's day on a fresh folder. Its server answers the game's start (the notice) once the
// game has played so many milliseconds since asking, and nothing else (the rest is not found,
// which the game passes over quietly).
class Day {
public:
    explicit Day(std::int64_t lateMs) {
        dt::Content::SetServers(http.Url(), http.Url());
        http.On(std::string(dt::Content::NEW_NOTICE), [this, lateMs](const Heard&) {
            const std::int64_t due = clock.NowMs() + lateMs;
            // Bounded, so that a test that stops the game early still ends.
            const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
            while (clock.NowMs() < due && !over && std::chrono::steady_clock::now() < giveUp)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            return Answer{200, Sealed({{"isSuccess", true}, {"notice", kWord}})};
        });
        run.StartDay();
    }
    Day(const Day&) = delete;
    Day& operator=(const Day&) = delete;
    ~Day() {
        over = true;
        dt::Content::SetServers("", "");
    }

    dt::test::Driver& Game() { return run.Game(); }

    // Before the server, whose script reads them until it has stopped.
    dt::ManualClock clock{1772352000000};  // 2026-03-01, 08:00 UTC
    std::atomic<bool> over = false;
    ScriptedServer http;
    QTemporaryDir root;
    autoplay::Run run{{.dataFolder = root.filePath(QStringLiteral("save")).toStdString()}, clock};
};

TEST(AutoplayDay, StartsOnceTheServersNoticeHasComeAndGoneHoweverLateItComes) {
    // At once, and after the notice that the game opens itself while it waits has gone.
    for (const std::int64_t lateMs : {0, 10000}) {
        Day day(lateMs);
        autoplay::ReachHome(day.run);
        EXPECT_EQ(day.Game().TextOf("noticeTxt"), kWord) << lateMs;
        EXPECT_FALSE(day.Game().IsShown("noticeTxt")) << lateMs;
    }
}

}  // namespace
