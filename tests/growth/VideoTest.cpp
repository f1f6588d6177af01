/*
 * Tests rewarded videos from loading to payment, with the video card in a running engine and the
 * bonuses in a started game. SetUp makes only the card; Start adds the services that initialise
 * it, load a video and pay the reward, so a test can also use a card that was not started. Time
 * moves only through the driver: Frames lets a load or a failure arrive, and Wait plays the video.
 */
#include "engine/Video.h"

#include <algorithm>
#include <optional>

#include "growth/GrowthFixture.h"
#include "growth/GrowthServices.h"
#include "support/GameDriver.h"

namespace dt::testing {
namespace {

constexpr const char* kPlacement = "b0123456789abc";
// The id has 14 characters and the key 32; the table of cases further down tries an id one longer
// and a key one shorter.
constexpr VideoApp kApp{.id = "a0123456789abc", .key = "0123456789abcdef0123456789abcdef"};

// Looks for the text inside each captured line on its own, so whatever stands before or after it
// in the line does not matter.
bool Logged(const LogCapture& log, std::string_view part) {
    return std::any_of(log.lines.begin(), log.lines.end(),
                       [part](const std::string& line) { return line.find(part) != std::string::npos; });
}

// The video card in a running engine, with the bonuses of a started game.
class VideoTest : public GrowthFixture {
protected:
    void SetUp() override {
        GrowthFixture::SetUp();
        driver = std::make_unique<test::GameDriver>([this](Engine& engine) {
            engine.AddScene(0, [this](Scene& scene) { card = &scene.Add<RewardedVideo>(); });
            engine.StartScene(0);
        });
    }
    // What the game scene does once the game has loaded.
    void Start() {
        services = std::make_unique<GrowthServices>(driver->Game(), Game(), *card, kPlacement, kApp);
        // Lets the load begun by the services finish, so that a video is ready when Start returns.
        driver->Frames(1);
    }
    void TearDown() override {
        // Goes first: the services were given the driver's game and a card in its scene, and must
        // not outlive them.
        services.reset();
        driver.reset();
    }
    std::unique_ptr<test::GameDriver> driver;
    RewardedVideo* card = nullptr;
    std::unique_ptr<GrowthServices> services;
};

TEST_F(VideoTest, AWatchedVideoGrantsTheBonusAndLoadsTheNext) {
    Start();
    ASSERT_TRUE(services->video.isReady());
    const float before = Game().tmpExp;
    // Allows the experience bonus for today, so that the click plays the video.
    Game().cmEntity.buff1 = 15;
    services->bonuses.OnClickBonus(BonusKind::Exp);
    EXPECT_TRUE(driver->IsShown("countdownTxt"));
    EXPECT_EQ(driver->TextOf("countdownTxt"), "5 秒后可得奖励");
    driver->Wait(2);
    EXPECT_FLOAT_EQ(Game().tmpExp, before) << "not before the end";
    // 2 and 3.1 seconds together pass the end of the 5-second video, which is when the bonus is
    // granted, before the card is closed.
    driver->Wait(3.1F);
    EXPECT_FLOAT_EQ(Game().tmpExp, before + 0.5F);
    EXPECT_EQ(Game().cmEntity.buff1Done, 1);
    EXPECT_EQ(driver->TextOf("countdownTxt"), "奖励已送达, 可以关闭");
    driver->Tap("closeBtn");
    EXPECT_FALSE(driver->IsShown("countdownTxt"));
    driver->Frames(2);
    EXPECT_TRUE(services->video.isReady()) << "the next video is loaded";
    driver->Wait(3);
    EXPECT_FLOAT_EQ(services->bonuses.TimeLeft(BonusKind::Exp), 5399 - 3) << "counted in game time";
}

TEST_F(VideoTest, ClosingEarlyEarnsNothing) {
    Start();
    // Names the reward directly, because this test shows the video without going through a bonus
    // button.
    Game().clickType = static_cast<int>(RewardKind::Gold);
    const std::int64_t gold = Game().player.glod;
    services->video.showVideo();
    driver->Wait(4);
    driver->Tap("closeBtn");
    // Closed at 4 of 5 seconds; two more go past the moment when the video would have ended, so a
    // reward paid late would show as well.
    driver->Wait(2);
    EXPECT_EQ(Game().player.glod, gold);
    EXPECT_TRUE(services->video.isReady());
}

TEST_F(VideoTest, FailuresToLoadOrPlayAreToasted) {
    Start();
    // Start has already loaded a video, so this failure comes from playing it and not from
    // loading.
    card->SetFailPlays(true);
    services->video.showVideo();
    driver->Frames(1);
    EXPECT_EQ(LastToast(), "广告播放失败 , 请稍后再试!");
    EXPECT_FALSE(driver->IsShown("countdownTxt"));
    card->SetFailLoads(true);
    services->video.loadVideo();
    driver->Frames(1);
    EXPECT_EQ(LastToast(), "广告未准备好 , 请稍后再试!");
    EXPECT_FALSE(services->video.isReady());
    // Leaves bonuses to use today, so that the missing video is the reason for the refusal.
    Game().cmEntity.buff4 = 15;
    services->bonuses.OnClickBonus(BonusKind::Hp);
    EXPECT_EQ(LastToast(), "广告未准备好 , 请稍后再试!");
}

TEST_F(VideoTest, OnlyAServiceStartedWithAWellFormedIdAndKeyLoads) {
    struct Case {
        std::optional<VideoApp> app;    // none: not started
        const char* refusal = nullptr;  // none: it loads
    };
    const std::string_view goodId = kApp.id;
    const std::string_view goodKey = kApp.key;
    // All rows share one card, so the row without an app has to come before the first Initialise.
    // The first bad id follows a load that worked, so a refused load must also make isReady false
    // again.
    const Case cases[] = {
        {std::nullopt, "视频服务未初始化"},
        {kApp, nullptr},
        {VideoApp{"0123456789abcd", goodKey}, "应用 id 格式不对"},  // a digit first
        {VideoApp{"a0123456789ABC", goodKey}, "应用 id 格式不对"},
        {VideoApp{"a0123456789abcd", goodKey}, "应用 id 格式不对"},
        {VideoApp{"", goodKey}, "应用 id 格式不对"},
        {VideoApp{goodId, "0123456789abcdef0123456789abcde"}, "应用密钥格式不对"},
        {VideoApp{goodId, "0123456789abcdef0123456789abcdeg"}, "应用密钥格式不对"},
        {VideoApp{goodId, ""}, "应用密钥格式不对"},
        {VideoApp{}, nullptr},  // a development build
    };
    // Built directly instead of through Start, which would initialise the card with kApp before
    // the first row.
    VidoeScenes video(Game(), *card, kPlacement);
    for (const Case& c : cases) {
        const std::string row =
            c.app ? std::string(c.app->id) + " / " + std::string(c.app->key) : "not started";
        // A new capture for each row, so that a refusal logged by an earlier row cannot satisfy
        // this one.
        LogCapture log;
        if (c.app) card->Initialise(*c.app);
        toasts.clear();
        video.loadVideo();
        driver->Frames(1);
        EXPECT_EQ(video.isReady(), c.refusal == nullptr) << row;
        if (c.refusal == nullptr) continue;
        EXPECT_EQ(LastToast(), RewardVideo::kNotReady) << row;
        EXPECT_TRUE(Logged(log, std::string("广告加载失败 code:1 msg:") + c.refusal)) << row;
    }
}

TEST_F(VideoTest, TheDebugSwitchDecidesTheEventLinesAndTheKeyIsNeverLogged) {
    // Made before Start, so that it also catches the lines logged while the service is
    // initialised.
    LogCapture log;
    Start();
    EXPECT_TRUE(Logged(log, "视频服务已初始化: 应用 id a0123456789abc , 已给出密钥"));
    EXPECT_TRUE(Logged(log, "视频位 b0123456789abc 开始加载")) << "switched on at the start";
    Game().clickType = static_cast<int>(RewardKind::Gold);
    services->video.showVideo();
    // Runs past the end of the video, so that the search for the key covers loading, playing, the
    // reward and closing.
    driver->Wait(RewardedVideo::kLength + 1);
    driver->Tap("closeBtn");
    driver->Frames(2);
    EXPECT_FALSE(Logged(log, kApp.key));
    // Emptied before the switch is turned off, or the loading lines from the first part would
    // still be found below.
    log.lines.clear();
    card->SetDebugLog(false);
    services->video.loadVideo();
    driver->Frames(1);
    EXPECT_FALSE(Logged(log, "开始加载"));
    EXPECT_TRUE(Logged(log, "广告加载成功")) << "the game's own lines stay";
}

}  // namespace
}  // namespace dt::testing
