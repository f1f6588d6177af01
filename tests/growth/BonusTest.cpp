/*
 * Runs the timed bonuses from reward to expiry against a started game and a fake video. Reward
 * puts a kind into clickType and has the game's AddReward start the bonus, Play feeds the
 * VoidManager small ticks, and the tests then read the time left, the label and the rate held in
 * the game. SetUp links the manager into Game().timers first, because a reward goes through the
 * game and not straight to the manager.
 */
#include "engine/Video.h"
#include "growth/GrowthFixture.h"
#include "growth/VoidManager.h"

namespace dt::testing {
namespace {

// Counts the videos asked for instead of playing one. Showing grants nothing by itself, so a test
// calls Reward when it wants the outcome of a finished video.
class FakeVideo : public RewardVideo {
public:
    bool isReady() const override { return ready; }
    void showVideo() override { ++shown; }
    bool ready = true;
    int shown = 0;
};

class BonusTest : public GrowthFixture {
protected:
    void SetUp() override {
        GrowthFixture::SetUp();
        bonuses = std::make_unique<VoidManager>(Game(), video);
        Game().timers = bonuses.get();
    }
    // The game holds a bare pointer to the manager, which the fixture owns and destroys after this
    // step, so the pointer is cleared first.
    void TearDown() override { Game().timers = nullptr; }
    // The reward that a finished video grants.
    void Reward(RewardKind kind) {
        Game().clickType = static_cast<int>(kind);
        Game().AddReward();
    }
    // Game time in frames of a quarter second, which add up without rounding.
    void Play(float seconds) {
        // Four ticks make one second, so Play(1) runs 4 frames and Play(5398) runs 21592. The cast
        // drops any part of a frame.
        for (int frames = static_cast<int>(seconds * 4); frames > 0; --frames)
            bonuses->Tick(0.25F);
    }
    FakeVideo video;
    std::unique_ptr<VoidManager> bonuses;
};

TEST_F(BonusTest, AnExperienceBonusRunsItsTimeAndIsTakenBackOnce) {
    const float before = Game().tmpExp;
    Reward(RewardKind::ExpBonus);
    EXPECT_FLOAT_EQ(bonuses->TimeLeft(BonusKind::Exp), 5399);
    EXPECT_FLOAT_EQ(Game().tmpExp, before + 0.5F);
    Play(1);
    EXPECT_EQ(bonuses->Label(BonusKind::Exp), "经验加成时间:5398秒");
    Play(5398);
    EXPECT_FLOAT_EQ(bonuses->TimeLeft(BonusKind::Exp), 0);
    EXPECT_EQ(bonuses->Label(BonusKind::Exp), "");
    EXPECT_FLOAT_EQ(Game().tmpExp, before);
    // The rate was already taken back when the time reached 0. Ticking on shows that an idle bonus
    // does not subtract it again.
    Play(10);
    EXPECT_FLOAT_EQ(Game().tmpExp, before);

    Reward(RewardKind::ExpBonus);
    EXPECT_FLOAT_EQ(bonuses->TimeLeft(BonusKind::Exp), 5400) << "after an ended bonus";
}

TEST_F(BonusTest, EachBonusTakesBackWhatItAddedThoughTheStatGrew) {
    struct Case {
        RewardKind reward;
        BonusKind kind;
        MFloat GameData::*rate;
    };
    Game().player.ak = 1000;
    Game().player.bk = 400;
    Game().player.hp = 9000;
    for (const Case& c : {Case{RewardKind::AttackBonus, BonusKind::Attack, &GameData::tmpak},
                          Case{RewardKind::DefenceBonus, BonusKind::Defence, &GameData::tmpbk},
                          Case{RewardKind::HpBonus, BonusKind::Hp, &GameData::tmphp},
                          Case{RewardKind::SilverBonus, BonusKind::Silver, &GameData::tmpsr}}) {
        const float before = Game().*c.rate;
        Reward(c.reward);
        EXPECT_GT(Game().*c.rate, before);
    }
    // The stats change while the bonuses run. Taking back a share worked out from the new stats
    // would leave a remainder, so the zeros below hold only if the amount first added is what gets
    // subtracted.
    Game().player.ak = 1200;
    Game().player.bk = 900;
    Game().player.hp = 20000;
    Play(5400);
    EXPECT_FLOAT_EQ(Game().tmpak, 0);
    EXPECT_FLOAT_EQ(Game().tmpbk, 0);
    EXPECT_FLOAT_EQ(Game().tmphp, 0);
    EXPECT_FLOAT_EQ(Game().tmpsr, 0);
}

TEST_F(BonusTest, APropsOwnRateIsTakenBackWhole) {
    // The experience prop adds its own rate to an idle bonus, then its duration.
    const float before = Game().tmpExp;
    ASSERT_LE(bonuses->TimeLeft(BonusKind::Exp), 0);
    Game().tmpExp += 0.8F;
    bonuses->AddExpTime(4000);
    bonuses->AddExpTime(9000);
    EXPECT_FLOAT_EQ(bonuses->TimeLeft(BonusKind::Exp), VoidManager::kMaxTotalTime);
    Play(VoidManager::kMaxTotalTime);
    EXPECT_FLOAT_EQ(Game().tmpExp, before);
}

TEST_F(BonusTest, ALongFrameCountsOneSecondAndCarriesTheRest) {
    Reward(RewardKind::SilverBonus);
    // From 5399, the 1.7 s frame takes off one second and keeps 0.7. The next 0.3 fills that up to
    // a whole second, giving 5397.
    bonuses->Tick(1.7F);
    EXPECT_FLOAT_EQ(bonuses->TimeLeft(BonusKind::Silver), 5398);
    bonuses->Tick(0.3F);
    EXPECT_FLOAT_EQ(bonuses->TimeLeft(BonusKind::Silver), 5397);
}

TEST_F(BonusTest, ButtonsRefuseARunningOrUsedUpBonusAndSkipTheVideoFromVip3) {
    CountManager& counts = Game().cmEntity;
    counts.buff2 = 15;
    counts.buff2Done = 15;
    Game().clickType = 0;
    bonuses->OnClickBonus(BonusKind::Attack);
    EXPECT_EQ(LastToast(), "今日次数已用完!");
    EXPECT_EQ(Game().clickType, 0);

    counts.buff1 = 15;
    bonuses->OnClickBonus(BonusKind::Exp);
    EXPECT_EQ(video.shown, 1);
    // The kind is noted when the video is shown, since AddReward later reads clickType to know
    // what to grant.
    EXPECT_EQ(Game().clickType, static_cast<int>(RewardKind::ExpBonus));
    video.ready = false;
    counts.buff3 = 15;
    bonuses->OnClickBonus(BonusKind::Defence);
    EXPECT_EQ(LastToast(), "广告未准备好 , 请稍后再试!");

    Game().player.vipLevel = 3;
    bonuses->OnClickBonus(BonusKind::Defence);
    EXPECT_GT(bonuses->TimeLeft(BonusKind::Defence), 0);
    // One use in total: the earlier try, turned away because no video was ready, was not counted.
    EXPECT_EQ(counts.buff3Done, 1);
    EXPECT_EQ(video.shown, 1);
    bonuses->OnClickBonus(BonusKind::Defence);
    EXPECT_EQ(LastToast(), "防御加成生效中 , 无法重叠防御加成!");
}

}  // namespace
}  // namespace dt::testing
