/*
 * Drives the lottery panel by taps in a running engine and judges it by its texts, its toasts and
 * the state of its wheel. The fixture opens one scene with the panel and shows it at the start,
 * and waiting on the driver lets the spin run on.
 */
#include "growth/RotaryTablePanel.h"
#include "growth/ScreenFixture.h"

namespace dt::testing {
namespace {

class LotteryScreenTest : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        // An allowance of 10 leaves room for the longest test, which draws 1 + 3 + 1 + 3 = 8
        // times.
        Game().cmEntity.btaskCount = 10;
        Game().cmEntity.btaskDoneCount = 0;
        Open([this](Scene& scene) {
            panel = &scene.Add<RotaryTablePanel>(Game());
            scene.OnStart([this] { panel->Show(); });
        });
    }
    int Prizes() const {
        return static_cast<int>(std::count_if(
            toasts.begin(), toasts.end(), [](const std::string& t) { return t.rfind("恭喜获得 ", 0) == 0; }));
    }
    RotaryTablePanel* panel = nullptr;
};

TEST_F(LotteryScreenTest, DrawSinglyAndByThreeWithAndWithoutSkipping) {
    driver->Tap("drawBtn");
    EXPECT_EQ(driver->TextOf("drawTxt"), "今日抽奖次数:1 / 10");
    driver->Wait(2);
    Picture("lottery-spinning");
    driver->Tap("drawBtn");
    EXPECT_EQ(driver->TextOf("drawTxt"), "今日抽奖次数:1 / 10") << "no second draw during a spin";
    driver->Wait(10);
    EXPECT_EQ(Prizes(), 1);
    EXPECT_FALSE(panel->Wheel().IsOnClickPlaying());

    driver->Tap("drawThreeBtn");
    driver->Wait(40);
    EXPECT_EQ(Prizes(), 4);
    Picture("lottery-three");

    driver->Tap("jumpTgl");
    driver->Tap("drawBtn");
    EXPECT_EQ(Prizes(), 5) << "paid at once";
    driver->Wait(0.5F);
    driver->Tap("drawThreeBtn");
    // With skipping on, the tap pays only the first of the three prizes, 5 to 6. The other two
    // follow as the wheel runs on, which makes 8.
    EXPECT_EQ(Prizes(), 6);
    driver->Wait(2);
    EXPECT_EQ(Prizes(), 8);
    EXPECT_EQ(Restart().cmEntity.btaskDoneCount, 8);
}

TEST_F(LotteryScreenTest, TheHalosTimedPutOutWaitsATenthOfASecond) {
    driver->Tap("drawBtn");
    // Halo is negative until the first cell lights up, and a negative number names no cell to put
    // out.
    while (panel->Wheel().Halo() < 0)
        driver->Wait(0.02F);
    const int cell = panel->Wheel().Halo();
    panel->StartRoutine(panel->HideEffAni(cell));
    driver->Wait(0.06F);
    EXPECT_TRUE(panel->Wheel().Cell(cell).TurnShown());
    driver->Wait(0.06F);
    // Had the halo moved on, the cell would be dark for that reason and the next check would prove
    // nothing about HideEffAni. The two waits add up to 0.12 s, just past the tenth.
    ASSERT_EQ(panel->Wheel().Halo(), cell) << "the halo has not moved on yet";
    EXPECT_FALSE(panel->Wheel().Cell(cell).TurnShown());
}

TEST_F(LotteryScreenTest, LeavingDuringASpinKeepsThePrizeAndFreesTheWheel) {
    driver->Tap("drawThreeBtn");
    driver->Wait(1);
    driver->Tap("backBtn");
    EXPECT_FALSE(driver->IsShown("drawBtn"));
    // The wait is long enough for a whole triple spin, so a prize paid a second time after leaving
    // would raise the count above 3.
    driver->Wait(40);
    EXPECT_EQ(Prizes(), 3);
    panel->Show();
    EXPECT_FALSE(panel->Wheel().IsOnClickPlaying());
    driver->Tap("drawBtn");
    EXPECT_TRUE(panel->Wheel().IsOnClickPlaying());
}

}  // namespace
}  // namespace dt::testing
