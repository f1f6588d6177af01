/*
 * Checks how timed skill effects change a fighter from round to round. Tests queue effects on one
 * list, then call Start and End in turn, which run ExecuteBufferAction on the same list, fighter
 * and pause flag as a round opens and closes. The list holds pointers to actions local to the
 * test, so a queued action must stay alive and in place until its last End.
 */
#include <gtest/gtest.h>

#include "battle/Fighters.h"
#include "battle/SkillEffects.h"

namespace dt {
namespace {

using test::Fighter;
using test::Timed;

// One list and its fighter, with the queueing the skill rules do.
struct Effects : ::testing::Test {
    ComboEntity enemy = Fighter(1000, 500, 200);
    EffectList list;
    bool pause = false;
    void Queue(SkillAction& a) {
        a.exeRound = a.round;
        a.isAct = false;
        a.isEnd = false;
        list.push_back(&a);
    }
    void Start() { ExecuteBufferAction(list, enemy, pause, true); }
    void End() { ExecuteBufferAction(list, enemy, pause, false); }
};

TEST_F(Effects, LoweredAttackHoldsForItsRoundsAndIsGivenBackExactly) {
    SkillAction lower = Timed("ak", 2, 0.2F);
    Queue(lower);  // cast in round 3
    End();         // round 3 ends: not yet in force
    EXPECT_FLOAT_EQ(enemy.ak, 500);
    Start();  // round 4
    EXPECT_FLOAT_EQ(enemy.ak, 400);
    EXPECT_FLOAT_EQ(lower.roundVal, 100);
    End();
    Start();  // round 5: applied once only
    EXPECT_FLOAT_EQ(enemy.ak, 400);
    End();
    EXPECT_FLOAT_EQ(enemy.ak, 500);
    EXPECT_TRUE(list.empty());
}

TEST_F(Effects, TwoEffectsCompoundAndEachGivesBackItsOwnAmount) {
    SkillAction a = Timed("ak", 1, 0.2F);
    SkillAction b = Timed("ak", 2, 0.2F);
    Queue(a);
    Queue(b);
    Start();
    // The second effect takes 20 % of the 400 that the first one left, so 500 falls by 100 and
    // then by 80. The way back is by those stored amounts: 320 + 100 = 420, then 420 + 80 = 500.
    EXPECT_FLOAT_EQ(enemy.ak, 320);
    End();
    EXPECT_FLOAT_EQ(enemy.ak, 420);
    Start();
    End();
    EXPECT_FLOAT_EQ(enemy.ak, 500);
}

TEST_F(Effects, GaugeChangeIsKeptAndOtherAttributesStayDoingNothing) {
    SkillAction gauge = Timed("hpN", 1, 0);
    gauge.fixedNumber = 30;
    gauge.isAdd = true;
    SkillAction odd = Timed("speed", 1, 0.5F);
    SkillAction zero = Timed("bk", 2, 0);
    Queue(gauge);
    Queue(odd);
    Queue(zero);
    Start();
    EXPECT_FLOAT_EQ(enemy.hpN, 30);
    End();
    EXPECT_FLOAT_EQ(enemy.hpN, 30);
    Start();
    End();
    // The entry for "speed", an attribute that has no effect here, outlives its one round, while
    // the zero-sized one leaves after its two.
    ASSERT_EQ(list.size(), 1U);
    EXPECT_EQ(list[0], &odd);
    EXPECT_FLOAT_EQ(enemy.bk, 200);
}

TEST_F(Effects, HpEffectCanDropHpBelowZeroWithoutEndingIt) {
    SkillAction drain = Timed("hp", 1, 0);
    drain.fixedNumber = 1500;
    Queue(drain);
    Start();
    EXPECT_FLOAT_EQ(enemy.hp, -500);
    End();
    EXPECT_FLOAT_EQ(enemy.hp, 1000);
}

TEST_F(Effects, StunLastsOneRoundAndEffectsCastAgainRunOutSooner) {
    SkillAction stun = test::Stun();
    Queue(stun);
    End();
    EXPECT_FALSE(pause);
    Start();
    EXPECT_TRUE(pause);
    End();
    EXPECT_FALSE(pause);
    EXPECT_TRUE(list.empty());

    SkillAction lower = Timed("bk", 3, 0.5F);
    Queue(lower);
    Start();
    EXPECT_FLOAT_EQ(enemy.bk, 100);
    End();
    Queue(lower);  // cast again: one record, listed twice, counted down twice a round
    Start();
    End();
    EXPECT_FLOAT_EQ(enemy.bk, 100);
    End();
    // The recast put the count back to 3. Two entries bring it to 1 in the first End and use it up
    // in the second, yet the 100 is given back once.
    EXPECT_FLOAT_EQ(enemy.bk, 200);
    EXPECT_TRUE(list.empty());
}

}  // namespace
}  // namespace dt
