// The autoplay player in this process, against a scripted server: the day's notice, which the
// server's answer to the game's start brings whenever it comes, is waited for as the day starts,
// and one that opens over a screen later is tapped away before the screen is used.

#include <gtest/gtest.h>

#include <QQuickItem>
#include <QTemporaryDir>
#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "autoplay/Strategy.h"
#include "records/Content.h"
#include "server/ScriptedServer.h"
#include "state/GameData.h"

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

// A notice that opens over a screen, as one that a slow server's answer brings does, is tapped
// away before the screen is dragged or tapped.
TEST(AutoplayDay, TapsAwayANoticeThatOpensOverTheScreenItUses) {
    struct Use {
        const char* what;
        std::vector<const char*> buttons;  // pressed from home to the screen
        std::function<void(autoplay::Run&)> use;
        std::function<bool(dt::test::Driver&)> done;
    };
    const std::vector<Use> table = {
        {"the list of titles dragged to its last",
         {"MoreBtn", "link0"},
         [](autoplay::Run& run) { run.Reveal("content/44", "content"); },
         [](dt::test::Driver& game) { return game.WhyNotPressable("content/44").empty(); }},
        {"a tick of the auto-sale tapped",
         {"BagBtn", "autoBtn"},
         [](autoplay::Run& run) { run.Tap("wtoggle"); },
         [](dt::test::Driver& game) { return game.Find("wtoggle")->property("checked").toBool(); }},
        // From the middle of the slider, where the third tier is, back to the second.
        {"the map's tiers dragged",
         {"WorldBtn"},
         [](autoplay::Run& run) { run.Drag("enemyLevelSlider", -42, 0); },
         [](dt::test::Driver& game) { return game.TextOf("levelTxt") == "普通"; }},
    };
    for (const Use& row : table) {
        Day day(0);
        autoplay::ReachHome(day.run);
        day.Game().SetDrawing(false);
        for (const char* button : row.buttons) {
            day.run.Press(button);
            day.Game().Frames(2);
        }
        // The screen laid out, as one shown a while; then what the server's late answer does.
        day.Game().Grab();
        dt::GameData::Instance->noticePanel();
        day.Game().Frames(1);
        ASSERT_TRUE(day.Game().IsShown("noticeTxt")) << row.what;
        EXPECT_NO_THROW(row.use(day.run)) << row.what;
        EXPECT_FALSE(day.Game().IsShown("noticeTxt")) << row.what;
        EXPECT_TRUE(row.done(day.Game())) << row.what;
    }
}

}  // namespace
