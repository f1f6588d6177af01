/*
 * Runs fights frame by frame through Fight::Tick and checks turn order, timing, gauges, damage,
 * jumps and endings. In the fixture a test first adjusts the setup, then Start moves it into a
 * Fight that is given the scripted random source, the damage counter and the event recorder, and
 * Until ticks until a condition holds. Some tests call Attack or ReceiveDamage directly to look at
 * one action without waiting for its turn. The jump and frame-time tests at the end build their
 * own fights, without the fixture.
 */
#include <gtest/gtest.h>

#include <memory>
#include <random>

#include "base/Log.h"
#include "battle/Fight.h"
#include "battle/Fighters.h"

namespace dt {
namespace {

using test::Fighter;
using test::Hit;
using test::Skill;

struct Flown {
    Side over;
    FlyKind kind;
    std::string text;
};

// Keeps the events in call order, so flown.back() is the latest text shown. The side given to
// ShowSkillTo is dropped, so tests can tell which skill was cast but not over whom it was shown.
struct Recorder : FightEvents {
    std::vector<Flown> flown;
    std::vector<std::string> skills;
    void Fly(Side over, FlyKind kind, const std::string& text) override {
        flown.push_back({over, kind, text});
    }
    void ShowSkillTo(Side, const std::string& name) override { skills.push_back(name); }
};

struct FightFixture : ::testing::Test {
    ScriptedRandom random{7};
    Recorder events;
    // Starts away from 0 so that a test can see the new fight clear it.
    MLong dam = 99;
    // Declared after random, events and dam, and so destroyed before the objects whose addresses
    // it was given.
    std::unique_ptr<Fight> fight;
    FightSetup setup;

    FightFixture() {
        setup.hero = Fighter(1000, 100, 0, 1);
        setup.enemy = Fighter(1000, 100, 0, 1);
        setup.heroPos = {-200, 0};
    }
    // Moves the setup away, so a test that starts a second fight must fill the setup again first;
    // the two pointers are set here because such a test resets them along with the rest. The
    // former fight is destroyed, which leaves any reference returned by an earlier Start dangling.
    Fight& Start() {
        setup.random = &random;
        setup.dam = &dam;
        fight = std::make_unique<Fight>(std::move(setup), &events);
        return *fight;
    }
    // Frames of `dt` until the condition holds; fails after `limit` frames.
    template <typename Cond>
    int Until(Cond cond, float dt = 0.02F, int limit = 10000) {
        // Ticks before it looks, so at least one frame runs even if the condition already holds.
        // The result is the number of frames run: four frames of 0.25 make up the one second
        // before the first round.
        for (int i = 1; i <= limit; ++i) {
            fight->Tick(dt);
            if (cond()) return i;
        }
        ADD_FAILURE() << "never happened";
        return limit;
    }
};

TEST_F(FightFixture, EnemyActsFirstOneSecondAfterSetUpAndTheHeroAnswers) {
    Fight& f = Start();
    EXPECT_EQ(f.RoundLabel(), "第1回合");
    EXPECT_EQ(dam, 0);
    EXPECT_EQ(Until([&] { return f.Hero().hpBar.value < 1000; }, 0.25F), 4);
    EXPECT_EQ(f.Enemy().hpBar.value, 1000);
    Until([&] { return f.Enemy().hpBar.value < 1000; });
    // The hero's answer closes the round, so the count already reads 2 while the enemy is still
    // short of the HP it just lost.
    EXPECT_EQ(f.RoundCount(), 2);
    EXPECT_EQ(dam, static_cast<std::int64_t>(1000 - f.Enemy().hpBar.value));
    EXPECT_EQ(f.Enemy().hpLabel, fmt::format("{} / 1000", static_cast<int>(f.Enemy().hpBar.value)));
}

TEST_F(FightFixture, ClockCarriesItsOvershoot) {
    Fight& f = Start();
    f.Tick(0.9F);
    EXPECT_FALSE(f.Hero().hpBar.value < 1000);
    f.Tick(0.3F);  // 0.1 of the second left: the round starts and 0.8 carries over
    EXPECT_LT(f.Hero().hpBar.value, 1000);
    Until([&] { return f.RoundCount() == 2; }, 0.25F);  // the hero's step
    const float hp = f.Hero().hpBar.value;
    // 0.5 + 0.25 = 0.75 stays below the 0.8 still to run, so nothing may happen yet; the further
    // 0.06 makes 0.81 and crosses it.
    f.Tick(0.5F);
    f.Tick(0.25F);
    EXPECT_EQ(f.Hero().hpBar.value, hp);
    f.Tick(0.06F);  // 0.8 after the hero's step the next round starts
    EXPECT_LT(f.Hero().hpBar.value, hp);
}

TEST_F(FightFixture, StunnedEnemyLosesItsActionAndTheHeroActsInTheSameFrame) {
    setup.hero.skills = {Skill("定身", {test::Stun(), Hit(1)})};
    setup.hero.fullHPN = 1;  // one cast, in round 1
    std::vector<std::string> log;
    // The sink writes to a local vector, so the previous sink has to be put back before this test
    // returns.
    auto previous = SetLogSink([&](LogLevel, std::string_view line) { log.emplace_back(line); });
    Fight& f = Start();
    Until([&] { return f.RoundCount() == 2; });  // the hero's skill in round 1 stuns
    EXPECT_EQ(events.skills, std::vector<std::string>{"定身"});
    // Read after the enemy's blow of round 1, so an unchanged value at the end of round 2 shows
    // that the enemy's action there was lost.
    const float heroHp = f.Hero().hpBar.value;
    const float enemyHp = f.Enemy().hpBar.value;
    Until([&] { return f.RoundCount() == 3; });
    EXPECT_EQ(f.Hero().hpBar.value, heroHp);
    EXPECT_LT(f.Enemy().hpBar.value, enemyHp);
    // The pause flag is cleared when the round ends, while the sign of the stun is still showing
    // in that same frame.
    EXPECT_TRUE(f.EnemyStunShown());
    EXPECT_FALSE(f.EnemyPause());
    SetLogSink(previous);
    EXPECT_NE(std::find(log.begin(), log.end(), "怪物被晕眩2"), log.end());
}

TEST_F(FightFixture, WorldBossIsLostWhenTheTwentiethRoundEnds) {
    setup.kind = 5;
    // Neither side can win by blows: the hero's 100 attack faces a defence of a million, and the
    // enemy's attack of 1 takes too little in twenty rounds to use up 1000 HP. The result must
    // therefore come from the round limit.
    setup.enemy = Fighter(1e10F, 1, 1e6F, 1);
    Fight& f = Start();
    FightEnd end = FightEnd::None;
    Until([&] { return (end = f.Tick(0.02F)) != FightEnd::None; });
    EXPECT_EQ(end, FightEnd::Lost);
    EXPECT_EQ(f.RoundCount(), 21);
    EXPECT_GT(f.Hero().hpBar.value, 0);
    // The result is reported by a single Tick; later ones return None, so a caller must not miss
    // it.
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(f.Tick(0.5F), FightEnd::None);
}

TEST_F(FightFixture, FullGaugeChanceFillsEitherSidesGauge) {
    setup.hero.initHPN = 30;
    setup.hero.fullHPN = 1;
    setup.enemy.fullHPN = 1;
    Fight& f = Start();
    // The gauge is filled to 100, not raised by 100: the hero began with 30.
    EXPECT_FLOAT_EQ(f.pce().hpN, 100);
    EXPECT_FLOAT_EQ(f.ece().hpN, 100);
    EXPECT_EQ(f.Enemy().gaugeBar.value, 100);
}

TEST_F(FightFixture, BothDeadInOneFrameIsALoss) {
    Fight& f = Start();
    f.Hero().isDead = true;
    f.Enemy().isDead = true;
    // Both flags are set by hand before the frame, so this shows which check wins: the hero's
    // death outranks the enemy's.
    EXPECT_EQ(f.Tick(0.02F), FightEnd::Lost);
}

TEST_F(FightFixture, DamageReductionIsTruncatedAndCounted) {
    setup.enemy.diffKills = 0.25F;
    Fight& f = Start();
    f.Enemy().ReceiveDamage(7, false, false);
    // The part taken off is truncated, not the damage left: 7 x 0.25 = 1.75 becomes 1, and 7 - 1 =
    // 6. Truncating 5.25 would have given 5. The counter takes the reduced figure.
    EXPECT_EQ(events.flown.back().text, "-6");
    EXPECT_EQ(dam, 6);
    f.Enemy().ReceiveDamage(5000, true, false);
    EXPECT_EQ(events.flown.back().text, "-3750 暴击!");
    EXPECT_EQ(f.Enemy().hpLabel, "0 / 1000");
    EXPECT_TRUE(f.Enemy().isDead);
}

TEST_F(FightFixture, HealsFillToTheMaximumAndShowTheAmountAsked) {
    Fight& f = Start();
    f.Hero().ReceiveDamage(20, false, false);
    // 980 + 50 would be 1030, so the bar stops at 1000, yet both the return value and the text
    // keep the 50 that was asked for.
    EXPECT_EQ(f.Hero().UpdateHp(50), 50);
    EXPECT_EQ(f.Hero().hpBar.value, 1000);
    EXPECT_EQ(events.flown.back().text, "+50");
}

TEST_F(FightFixture, RegenerationDoublesWithVip) {
    // The base of 10 is doubled from level 12 and doubled again at 14. The 500 damage beforehand
    // leaves room, so the maximum cannot hide part of the gain.
    for (auto [vip, gained] : {std::pair{11, 10}, {12, 20}, {13, 20}, {14, 40}}) {
        setup = {};
        setup.hero = Fighter(1000, 1, 1);
        setup.enemy = Fighter(1000, 1, 1);
        setup.vipLevel = vip;
        Fight& f = Start();
        f.Hero().ReceiveDamage(500, false, false);
        EXPECT_EQ(f.Hero().UpdateReHp(10), gained) << vip;
        EXPECT_EQ(f.Hero().hpBar.value, 500 + gained);
    }
}

TEST_F(FightFixture, EnemyDodgeStopsTheHeroByVipButAlwaysStopsTheEnemy) {
    // With a certain dodge on both sides, level 12 is stopped both ways, 13 gets its skill through
    // but not its plain strike, and 15 gets both through. The enemy's strike is dodged in all
    // three rows.
    for (auto [vip, plainStopped, skillStopped] :
         {std::tuple{12, true, true}, {13, true, false}, {15, false, false}}) {
        setup = {};
        setup.hero = Fighter(1e6F, 100, 0);
        setup.enemy = Fighter(1e6F, 100, 0);
        setup.enemy.miss = 1;
        setup.hero.miss = 1;
        setup.vipLevel = vip;
        setup.hero.skills = {Skill("s", {Hit(1)})};
        Fight& f = Start();
        f.Hero().Attack();
        EXPECT_EQ(f.Enemy().hpBar.value < 1e6F, !plainStopped) << vip;
        // A gauge of 100 turns the hero's next action from a plain strike into a cast.
        f.pce().hpN = 100;
        const float before = f.Enemy().hpBar.value;
        f.Hero().Attack();
        EXPECT_EQ(f.Enemy().hpBar.value < before, !skillStopped) << vip;
        f.Enemy().Attack();
        EXPECT_EQ(f.Hero().hpBar.value, 1e6F);
        EXPECT_EQ(events.flown.back().text, "闪避");
    }
}

TEST_F(FightFixture, GaugeOverflowsCastsNextTurnAndTakesThePendingBonus) {
    SkillAction bonus = Hit(1);
    bonus.addHPN = 15;
    setup.hero.skills = {Skill("s", {bonus})};
    setup.hero.initHPN = 95;
    setup.hero.hpNAdd = 20;
    Fight& f = Start();
    f.Hero().Attack();
    EXPECT_EQ(f.Hero().gaugeLabel, "115");
    // The bar is capped at 100 while the label shows the true 95 + 20 = 115.
    EXPECT_EQ(f.Hero().gaugeBar.value, 100);
    f.Tick(1);  // the plain strike hands over
    f.Hero().Attack();
    EXPECT_EQ(events.skills.size(), 1U);
    EXPECT_EQ(f.Hero().gaugeLabel, "95");
    // The skill's own 15 is held back at the cast, where the label still reads 95, and comes in
    // some frames later: 95 + 15 = 110.
    Until([&] { return f.Hero().gaugeLabel == "110"; }, 0.02F, 100);
}

TEST_F(FightFixture, FullGaugeWithoutSkillsPassesTheHerosTurn) {
    setup.hero.initHPN = 100;
    Fight& f = Start();
    f.Hero().Attack();
    // The turn is passed without a strike, so no text flies, nothing is left waiting and the gauge
    // keeps its 100.
    EXPECT_TRUE(events.flown.empty());
    EXPECT_FALSE(f.Hero().Waiting());
    EXPECT_EQ(f.Hero().gaugeLabel, "100");
    f.Enemy().Attack();  // the enemy without skills strikes plainly
    EXPECT_FALSE(events.flown.empty());
}

TEST_F(FightFixture, JumpStopsSeventyShortOrStepsBackWhenClose) {
    setup.heroPos = {-25, 0};  // 50 apart
    Fight& near = Start();
    near.Hero().Attack();
    // The enemy stands at 25, mirrored from the hero's -25, and 25 - 70 = -45: the hero moves back
    // by 20 to gain the same distance that a long jump leaves.
    EXPECT_FLOAT_EQ(near.Hero().pos.x, -45);
    setup = {};
    setup.hero = Fighter(1000, 1, 1);
    setup.enemy = Fighter(1000, 1, 1);
    setup.heroPos = {-150, 0};
    Fight& far = Start();
    far.Hero().Attack();
    // 150 - 70 = 80. The first fight is gone by now, so its reference must not be used from here
    // on.
    EXPECT_FLOAT_EQ(far.Hero().pos.x, 80);
    far.Tick(1);
    EXPECT_FLOAT_EQ(far.Hero().pos.x, -150);
}

// The picture stands by the enemy's name as given, while both jumps aim by its first eight
// characters in lower case: a wave's "Enemy003" stands on the hero's line, yet is jumped at and
// jumps 15 off it, as a stage's "enemy003" that stands 15 higher.
TEST(FightJump, AimsByTheLowerCasedNameAndStandsByTheNameAsGiven) {
    const struct Case {
        const char* name;
        float standsAt;
        float heroLandsAt;  // a jump of 400 across, aimed 15 off, lands 330 / 400.28 of that off
        float enemyLandsAt;
    } cases[] = {
        {"enemy003", 15, 0, 15},
        {"Enemy003", 0, -12.3663F, 12.3663F},
        {"Enemy003(Clone)", 0, -12.3663F, 12.3663F},
        {"Enemy901", 0, 0, 0},
    };
    for (const Case& c : cases) {
        // A fresh fight for each side, since a jump moves its fighter and would change the line
        // the other one aims along.
        for (const Side side : {Side::Hero, Side::Enemy}) {
            FightSetup setup;
            setup.hero = Fighter(1000, 1, 1);
            setup.enemy = Fighter(1000, 1, 1);
            setup.heroPos = {-200, 0};
            setup.enemyName = c.name;
            Fight fight(std::move(setup));
            EXPECT_FLOAT_EQ(fight.Enemy().pos.y, c.standsAt) << c.name;
            if (side == Side::Hero) {
                fight.Hero().Attack();
                EXPECT_NEAR(fight.Hero().pos.y, c.heroLandsAt, 1e-3) << c.name;
            } else {
                fight.Enemy().Attack();
                EXPECT_NEAR(fight.Enemy().pos.y, c.enemyLandsAt, 1e-3) << c.name;
            }
        }
    }
}

TEST_F(FightFixture, AStrikeStillWaitingIsFinishedBeforeTheOtherSideActs) {
    Fight& f = Start();
    f.Hero().Attack();
    ASSERT_TRUE(f.Hero().Waiting());
    // Cleared by hand, so that finding it set below proves that finishing the hero's strike handed
    // the turn over.
    f.Enemy().isAttack = false;
    f.Enemy().Attack();  // before the hero's strike has played far enough
    EXPECT_FALSE(f.Hero().Waiting());
    EXPECT_EQ(f.Hero().pos, f.Hero().srcPos);
    EXPECT_TRUE(f.Enemy().isAttack);  // set by the hero's hand-over, before the enemy's action
    f.Enemy().isAttack = false;
    Until([&] { return f.Hero().isAttack; });
    // The enemy's strike now plays out and gives the turn to the hero. The hero's strike, already
    // finished early, must not hand over a second time.
    EXPECT_FALSE(f.Enemy().isAttack);
}

// Whatever the frame times, every fight ends: a late hand-over never leaves both turn flags set.
TEST(FightEnds, AtAnyMixOfFrameTimes) {
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        // Frame lengths and the fight's own draws come from two generators with the same seed
        // number, so a failing seed can be run again with the same result.
        std::mt19937_64 frames(seed);
        std::uniform_real_distribution<float> longFrame(0.001F, 5.0F);
        std::uniform_real_distribution<float> shortFrame(0.001F, 0.05F);
        Random random(seed);
        FightSetup setup;
        setup.hero = Fighter(3000, 180, 40, 20);
        setup.enemy = Fighter(2500, 150, 50, 20);
        setup.hero.hpNAdd = 35;
        setup.enemy.hpNAdd = 30;
        setup.hero.retHp = 5;
        setup.hero.bob = setup.enemy.bob = 0.2F;
        setup.hero.zoz = setup.enemy.zoz = 0.1F;
        setup.hero.miss = setup.enemy.miss = 0.2F;
        setup.hero.fullHPN = setup.enemy.fullHPN = 0.5F;
        SkillAction gauge = Hit(1.5F);
        gauge.addHPN = 30;
        setup.hero.skills = {Skill("a", {test::Stun(), Hit(2)}),
                             Skill("b", {test::Timed("ak", 2, 0.2F), gauge})};
        SkillAction drain = Hit(1.2F);
        drain.subHPN = 40;
        setup.enemy.skills = {Skill("c", {drain}),
                              Skill("d", {test::Timed("hp", 1, 0.05F, true, true), Hit(1)})};
        setup.random = &random;
        Fight fight(std::move(setup));
        FightEnd end = FightEnd::None;
        double time = 0;
        long long ticks = 0;
        // The limit counts seconds of fight time, so a fight that never ends fails the check below
        // instead of hanging the test.
        while (end == FightEnd::None && time < 3600) {
            // About one frame in three may last up to five seconds, long enough for several steps
            // to fall due at once; the rest stay at or below 0.05.
            const float dt = frames() % 3 == 0 ? longFrame(frames) : shortFrame(frames);
            end = fight.Tick(dt);
            time += dt;
            ++ticks;
            ASSERT_FALSE(fight.Hero().isAttack && fight.Enemy().isAttack && !fight.Ended()) << seed;
        }
        EXPECT_NE(end, FightEnd::None) << "seed " << seed << " after " << ticks << " frames";
    }
}

}  // namespace
}  // namespace dt
