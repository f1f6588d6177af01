/*
 * Runs the timed bonuses and the two floating gift buttons against a real scene, with a
 * RewardedVideo standing in it as the card. GrowthServices is built inside the scene from the
 * engine, the game and that card, and the panels are then built on its parts. Time is the
 * driver's: Wait moves the bonuses and the video along without the test lasting that long. Results
 * are read from the panel's texts, the toasts and the game's records.
 */
#include <set>
#include <utility>

#include "engine/Video.h"
#include "growth/BonusPanel.h"
#include "growth/GrowthServices.h"
#include "growth/HelpPanel.h"
#include "growth/ScreenFixture.h"
#include "records/Content.h"

namespace dt::testing {
namespace {

class BonusScreenTest : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        CountManager& counts = Game().cmEntity;
        counts.buff1 = counts.buff2 = counts.buff3 = counts.buff4 = counts.buff5 = 15;
        counts.clickCount = 5;
        Open([this](Scene& scene) {
            card = &scene.Add<RewardedVideo>();
            // The card has to be added first, since the services take a reference to it, and the
            // panels below take references to the services.
            services = std::make_unique<GrowthServices>(*Engine::Current(), Game(), *card, "b0123456789abc",
                                                        VideoApp{});
            panel = &scene.Add<BonusPanel>(services->bonuses);
            // Returns the key itself in angle brackets, so a toast shows which text was asked for,
            // whatever its wording.
            const auto lookup = [](std::string_view key) { return "<" + std::string(key) + ">"; };
            gift = &scene.Add<HelpPanel>(Game(), HelpPanel::Gift::Fragment, services->video, lookup);
            goldVideo = &scene.Add<HelpPanel>(Game(), HelpPanel::Gift::GoldVideo, services->video, lookup);
        });
        driver->Frames(1);
    }
    void TearDown() override {
        // The services refer to the engine, the game and the card, so they go before the base
        // takes its turn.
        services.reset();
        ScreenFixture::TearDown();
    }
    RewardedVideo* card = nullptr;
    std::unique_ptr<GrowthServices> services;
    BonusPanel* panel = nullptr;
    HelpPanel* gift = nullptr;
    HelpPanel* goldVideo = nullptr;
};

TEST_F(BonusScreenTest, EachBonusRunsToItsEndInGameTime) {
    Game().player.vipLevel = 3;
    Game().player.ak = 800;
    const float exp = Game().tmpExp;
    panel->Show();
    for (const char* row : {"exp", "ak", "bk", "hp", "sr"})
        driver->Tap(std::string(row) + "Btn");
    driver->Wait(1.1F);
    EXPECT_EQ(driver->TextOf("akAddTxt"), "攻击加成时间:5398秒");
    Picture("bonuses");
    // A bonus that is still running is refused and not stacked or started over.
    driver->Tap("akBtn");
    EXPECT_EQ(LastToast(), "攻击加成生效中 , 无法重叠攻击加成!");
    panel->Hide();
    // The attack value changes while its bonus runs. If the end took back an amount worked out
    // from the new value, tmpak would not return to zero.
    Game().player.ak = 2000;
    // The panel is hidden all this time, so the bonuses must run out without it.
    driver->Wait(5400);
    panel->Show();
    EXPECT_EQ(driver->TextOf("expAddTxt"), "未生效");
    EXPECT_FLOAT_EQ(Game().tmpExp, exp);
    EXPECT_FLOAT_EQ(Game().tmpak, 0);
    EXPECT_FLOAT_EQ(Game().tmpsr, 0);
}

TEST_F(BonusScreenTest, TheFloatingButtonsLandInTheStageAreaAndGiveTheirGift) {
    // Each showing lands the button somewhere new, its centre inside the stage area (y up), whose
    // right and top edges it never reaches.
    std::set<std::pair<int, int>> places;
    for (int showing = 0; showing < 40; ++showing) {
        goldVideo->Show();
        const Button btn = goldVideo->Find<Button>("btn");
        // Turns the button's top-left corner, measured downwards from the canvas's top-left, into
        // its centre measured from the canvas's middle with y up, the form the stage limits are
        // in.
        const float x = btn.X() + btn.Width() / 2 - Engine::kCanvasWidth / 2.0F;
        const float y = Engine::kCanvasHeight / 2.0F - btn.Y() - btn.Height() / 2;
        EXPECT_TRUE(x >= Content::MAP_MIN_X && x < Content::MAP_MAX_X) << x;
        EXPECT_TRUE(y >= Content::MAP_MIN_Y && y < Content::MAP_MAX_Y) << y;
        places.emplace(static_cast<int>(x), static_cast<int>(y));
        goldVideo->Hide();
    }
    // The places are drawn by chance, so a few of the forty may coincide once cut to whole
    // numbers.
    EXPECT_GT(places.size(), 30U);

    gift->Show();
    Picture("gift");
    driver->Tap("btn");
    EXPECT_FALSE(driver->IsShown("btn"));
    int fragments = 0;
    // Which fragment is given is not fixed, so only the sum over all five kinds is checked.
    for (const int id : {901, 904, 907, 911, 914})
        fragments += static_cast<int>(Held(id));
    EXPECT_EQ(fragments, 1);

    // Five done out of the five that SetUp allows: the limit is reached, so the tap gives only a
    // toast.
    Game().cmEntity.clickDoneCount = 5;
    goldVideo->Show();
    driver->Tap("btn");
    EXPECT_EQ(LastToast(), "<m.m.t1>");
    EXPECT_FALSE(driver->IsShown("btn"));
    Game().cmEntity.clickDoneCount = 1;
    goldVideo->Show();
    driver->Tap("btn");
    // One of five is done, so a video starts; the toast shows the count from before its reward.
    EXPECT_EQ(LastToast(), "<m.m.t2>1/5");
    driver->Wait(2);
    Picture("video-card");
    // With the 2 above this makes 5.5 seconds of video before the card is closed.
    driver->Wait(3.5F);
    driver->Tap("closeBtn");
    EXPECT_EQ(Game().cmEntity.clickDoneCount, 2) << "the gold reward came with the video";
}

TEST_F(BonusScreenTest, EitherGiftIsTurnedDownWithEscapeOrTheBackKeyForNothing) {
    for (HelpPanel* shown : {gift, goldVideo})
        for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Back}) {
            shown->Show();
            driver->PressKey(key);
            EXPECT_FALSE(shown->IsShown()) << key;
        }
    // Turning a gift down leaves no trace: no fragment, no counted video and no toast.
    for (const int id : {901, 904, 907, 911, 914})
        EXPECT_EQ(Held(id), 0) << id;
    EXPECT_EQ(Game().cmEntity.clickDoneCount, 0);
    EXPECT_TRUE(toasts.empty());
}

}  // namespace
}  // namespace dt::testing
