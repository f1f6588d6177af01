#include "engine/Video.h"

#include "growth/GrowthFixture.h"
#include "growth/GrowthServices.h"
#include "support/GameDriver.h"

namespace dt::testing {
namespace {

// The video card in a running engine, with the bonuses of a started game.
class VideoTest : public GrowthFixture {
protected:
    void SetUp() override {
        GrowthFixture::SetUp();
        driver = std::make_unique<test::GameDriver>([this](Engine& engine) {
            engine.AddScene(0, [this](Scene& scene) { card = &scene.Add<RewardedVideo>(); });
            engine.StartScene(0);
        });
        services = std::make_unique<GrowthServices>(driver->Game(), Game(), *card, "b0123456789abc");
        driver->Frames(1);
    }
    void TearDown() override {
        services.reset();
        driver.reset();
    }
    std::unique_ptr<test::GameDriver> driver;
    RewardedVideo* card = nullptr;
    std::unique_ptr<GrowthServices> services;
};

TEST_F(VideoTest, AWatchedVideoGrantsTheBonusAndLoadsTheNext) {
    ASSERT_TRUE(services->video.isReady());
    const float before = Game().tmpExp;
    Game().cmEntity.buff1 = 15;
    services->bonuses.OnClickBonus(BonusKind::Exp);
    EXPECT_TRUE(driver->IsShown("countdownTxt"));
    EXPECT_EQ(driver->TextOf("countdownTxt"), "5 秒后可得奖励");
    driver->Wait(2);
    EXPECT_FLOAT_EQ(Game().tmpExp, before) << "not before the end";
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
    Game().clickType = static_cast<int>(RewardKind::Gold);
    const std::int64_t gold = Game().player.glod;
    services->video.showVideo();
    driver->Wait(4);
    driver->Tap("closeBtn");
    driver->Wait(2);
    EXPECT_EQ(Game().player.glod, gold);
    EXPECT_TRUE(services->video.isReady());
}

TEST_F(VideoTest, FailuresToLoadOrPlayAreToasted) {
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
    Game().cmEntity.buff4 = 15;
    services->bonuses.OnClickBonus(BonusKind::Hp);
    EXPECT_EQ(LastToast(), "广告未准备好 , 请稍后再试!");
}

}  // namespace
}  // namespace dt::testing
