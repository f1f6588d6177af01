/*
 * Tests the lottery wheel without a screen, by ticking it by hand. A draw is counted against the
 * allowance when it is asked for, while its prizes are paid during the spin, and each paid prize
 * is seen as a toast with a fixed beginning. The tests follow that gap between counting and paying
 * through normal, skipped, early finished and destroyed spins, and check the lights that the cells
 * show on the way. A separate test covers a single cell with no game behind it.
 */
#include "growth/GrowthFixture.h"
#include "growth/Lottery.h"

namespace dt::testing {
namespace {

class LotteryTest : public GrowthFixture {
protected:
    void SetUp() override {
        GrowthFixture::SetUp();
        Game().cmEntity.btaskCount = 5;
        Game().cmEntity.btaskDoneCount = 0;
        wheel = std::make_unique<LotteryWheel>(Game());
    }
    // Frames of 1/50 s until the spin ends; the seconds it took.
    float PlayToEnd(float limit = 60) {
        // The limit keeps a wheel that never stops from hanging the test run. The result is then
        // about the limit, and the wheel still reports that it is playing.
        float played = 0;
        while (wheel->IsOnClickPlaying() && played < limit) {
            wheel->Tick(0.02F);
            played += 0.02F;
        }
        return played;
    }
    // Only toasts that begin with the prize text count, so refusals and other messages do not
    // disturb the number.
    int Prizes() const {
        int count = 0;
        for (const auto& text : toasts)
            count += text.rfind("恭喜获得 ", 0) == 0 ? 1 : 0;
        return count;
    }
    std::unique_ptr<LotteryWheel> wheel;
};

TEST_F(LotteryTest, ThePrizesComeFromThePool) {
    for (int cell = 0; cell < LotteryWheel::kCells; ++cell) {
        const auto& prize = wheel->Prize(cell);
        EXPECT_NE(std::find(LotteryWheel::kPool.begin(), LotteryWheel::kPool.end(), prize),
                  LotteryWheel::kPool.end());
        EXPECT_TRUE(Game().GetItemByID(LotteryWheel::PrizeId(prize))) << prize;
    }
}

TEST_F(LotteryTest, ASingleDrawSlowsDownPaysThenStopsOnItsCell) {
    wheel->OnClickDrawFun(false);
    EXPECT_EQ(wheel->CounterText(), "今日抽奖次数:1 / 5");
    wheel->OnClickDrawFun(false);
    EXPECT_EQ(Game().cmEntity.btaskDoneCount, 1) << "a tap during a spin does nothing";
    // 150 frames of 0.02 s are 3 s, which is the 3 added to the remaining time further down.
    for (int frame = 0; frame < 150; ++frame)
        wheel->Tick(0.02F);
    EXPECT_EQ(Prizes(), 0) << "not before the wheel has slowed";
    EXPECT_FALSE(wheel->DrawWinning());
    const float took = PlayToEnd();
    EXPECT_EQ(Prizes(), 1);
    EXPECT_GE(3 + took, 4.2F) << "speed-up, hold, slow-down and settle";
    EXPECT_TRUE(wheel->DrawEnd());
    EXPECT_TRUE(wheel->Cell(wheel->Halo()).SelectShown());
    EXPECT_EQ(Restart().cmEntity.btaskDoneCount, 1) << "the counted draw is saved";
}

// Uses a bare cell, as the lights depend on nothing but the calls made on it.
TEST(RotaryCellTest, EachKindOfEffectLightsItsOwnLights) {
    using EffType = RotaryCell::EffType;
    struct Case {
        EffType type;
        bool turn, select;
    };
    for (const Case c : {Case{EffType::turn, true, false}, Case{EffType::select, false, true},
                         Case{EffType::all, true, true}}) {
        RotaryCell cell;
        cell.ShowEff(c.type, true);
        EXPECT_EQ(cell.TurnShown(), c.turn) << static_cast<int>(c.type);
        EXPECT_EQ(cell.SelectShown(), c.select) << static_cast<int>(c.type);
        // Lighting both first shows that switching one kind off leaves the other alone: after turn
        // is put out, select still shines. For all, both go dark.
        cell.ShowEff(EffType::all, true);
        cell.ShowEff(c.type, false);
        EXPECT_EQ(cell.TurnShown(), !c.turn) << static_cast<int>(c.type);
        EXPECT_EQ(cell.SelectShown(), !c.select) << static_cast<int>(c.type);
        cell.HideAllEff();
        EXPECT_FALSE(cell.TurnShown() || cell.SelectShown());
    }
}

TEST_F(LotteryTest, TheHaloLightsOneCellAtATimeAndTheStopKeepsOnlyItsMark) {
    // Takes the getter as a member pointer, so one loop counts either the moving halo or the stop
    // marks over all cells.
    const auto lit = [&](bool (RotaryCell::*shown)() const) {
        int count = 0;
        for (int cell = 0; cell < LotteryWheel::kCells; ++cell)
            count += (wheel->Cell(cell).*shown)() ? 1 : 0;
        return count;
    };
    wheel->OnClickDrawFun(false);
    for (int frame = 0; frame < 200; ++frame) {
        wheel->Tick(0.02F);
        // No cell is lit before the halo first appears. From then on exactly one is, so the cell
        // just left must go dark in the same tick that lights the next.
        ASSERT_EQ(lit(&RotaryCell::TurnShown), wheel->Halo() < 0 ? 0 : 1) << frame;
    }
    PlayToEnd();
    EXPECT_EQ(lit(&RotaryCell::TurnShown), 0);
    EXPECT_EQ(lit(&RotaryCell::SelectShown), 1);
    wheel->RestoreDefault(wheel->Halo() + 1);
    EXPECT_EQ(lit(&RotaryCell::SelectShown), 0);

    wheel->OnClickDrawFunThree(false);
    wheel->Tick(0.5F);
    wheel->Finish();
    EXPECT_EQ(lit(&RotaryCell::TurnShown), 0) << "a spin finished early leaves no halo";
    // Three draws need not leave three marks, so the test asks only for at least one.
    EXPECT_GE(lit(&RotaryCell::SelectShown), 1);
    wheel->OnClickDrawFun(false);
    EXPECT_EQ(lit(&RotaryCell::SelectShown), 0) << "a new draw puts out the last one's marks";
}

TEST_F(LotteryTest, ATripleDrawStopsAndPaysThreeTimes) {
    wheel->OnClickDrawFunThree(false);
    PlayToEnd(120);
    EXPECT_EQ(Prizes(), 3);
    EXPECT_TRUE(wheel->DrawEnd());
    EXPECT_EQ(Game().cmEntity.btaskDoneCount, 3);
}

TEST_F(LotteryTest, SkippingPaysAtOnceAndRacesToTheStop) {
    wheel->OnClickDrawFun(true);
    EXPECT_EQ(Prizes(), 1);
    EXPECT_TRUE(wheel->DrawWinning());
    // At most 12 frames of 0.02 s, which is 0.24 s. The extra 0.01 absorbs the rounding from
    // adding up the frames.
    EXPECT_LE(PlayToEnd(), 12 * 0.02F + 0.01F);
    wheel->OnClickDrawFunThree(true);
    // One prize from the single draw and the first of the triple. The remaining two arrive during
    // the spin, for 4 in all.
    EXPECT_EQ(Prizes(), 2);
    PlayToEnd();
    EXPECT_EQ(Prizes(), 4);
    EXPECT_EQ(wheel->CounterText(), "今日抽奖次数:4 / 5");
}

// Each kind of draw has its own observer, and the order of the calls is checked too. Finish must
// report the end just as a spin that runs out does, or a listener would go on believing that the
// wheel turns.
TEST_F(LotteryTest, TheObserversHearEachSpinStartAndEndAlsoWhenItIsFinishedEarly) {
    std::vector<std::string> heard;
    wheel->SetPlayingAction([&](bool on) { heard.push_back(on ? "single on" : "single off"); },
                            [&](bool on) { heard.push_back(on ? "triple on" : "triple off"); });
    wheel->OnClickDrawFun(true);
    PlayToEnd();
    wheel->OnClickDrawFunThree(false);
    wheel->Finish();
    EXPECT_EQ(heard, (std::vector<std::string>{"single on", "single off", "triple on", "triple off"}));
}

TEST_F(LotteryTest, TheAllowanceRefusesAtOrAboveIt) {
    // 5 - 3 = 2 draws are left, too few for a triple. It is refused whole, not cut down to two.
    Game().cmEntity.btaskDoneCount = 3;
    wheel->OnClickDrawFunThree(false);
    EXPECT_EQ(LastToast(), "今日剩余次数只有 2 次  , 不能进行3抽");
    EXPECT_FALSE(wheel->IsOnClickPlaying());
    // 5 is exactly the allowance and 6 is beyond it. Both must refuse and leave the count as it
    // was, so the check cannot be for equality alone.
    for (int done : {5, 6}) {
        Game().cmEntity.btaskDoneCount = done;
        wheel->OnClickDrawFun(false);
        EXPECT_EQ(LastToast(), "今日已经没有抽奖次数 , 请明日再来!");
        EXPECT_EQ(Game().cmEntity.btaskDoneCount, done);
    }
}

TEST_F(LotteryTest, FinishingASpinPaysWhatIsOwedAndFreesTheWheel) {
    wheel->OnClickDrawFunThree(false);
    wheel->Tick(0.5F);
    wheel->Finish();
    EXPECT_EQ(Prizes(), 3);
    EXPECT_FALSE(wheel->IsOnClickPlaying());
    EXPECT_TRUE(wheel->DrawEnd());
    // A new draw is accepted only if Finish has cleared the playing state as well as paid the
    // prizes.
    wheel->OnClickDrawFun(false);
    EXPECT_TRUE(wheel->IsOnClickPlaying());
}

TEST_F(LotteryTest, AWheelEndingMidSpinPaysTheRestOfItsCountedDraw) {
    wheel->OnClickDrawFunThree(false);
    while (Prizes() == 0)
        wheel->Tick(0.02F);  // the first prize is told
    // Destroying the wheel has to settle the draw. All three were counted at the tap, so without
    // this the player would lose two prizes and still have used three draws.
    wheel.reset();
    EXPECT_EQ(Prizes(), 3);
    EXPECT_EQ(Restart().cmEntity.btaskDoneCount, 3);
}

}  // namespace
}  // namespace dt::testing
