/*
 * Checks the battle's arithmetic without running a fight: how player and enemy records become
 * ComboEntity snapshots, how a strike, a dodge and multiplied damage are worked out, how skills
 * take turns, and what one cast does to both sides. Where chance matters, draws are pushed into a
 * ScriptedRandom before the call that takes them, so pushes and calls must stay in step. For
 * casts, a fixture holds both fighters, their effect lists and two receivers that add up what they
 * are told.
 */
#include <gtest/gtest.h>

#include <climits>
#include <map>

#include "battle/AttackUtils.h"
#include "battle/Fighters.h"
#include "records/Item.h"

namespace dt {
namespace {

using test::Fighter;
using test::Hit;
using test::Skill;
using test::Timed;

struct Bonus {
    std::map<std::string, float> assist;
    std::map<std::string, float> affix;
    // The returned functions read this object's maps through its address. The Bonus must therefore
    // outlive the result, and later changes to the maps show through it. A key that is not in a
    // map counts as 0.
    HeroBonuses Get() const {
        HeroBonuses b;
        b.assist = [this](const std::string& k) { return assist.contains(k) ? assist.at(k) : 0.0F; };
        b.affix = [this](const std::string& k) { return affix.contains(k) ? affix.at(k) : 0.0F; };
        return b;
    }
};

TEST(HeroSnapshot, CapsTakeTheBaseOnlyOrDropTheBonusOrCapTheSum) {
    PlayerDataEntity p;
    p.bob = 0.6F;
    p.def14 = 0.1F;
    p.diffKills = 0.45F;
    p.def26 = 0.3F;
    p.hide = 0.4F;  // single-precision 0.4 is above the double 0.4
    p.def17 = 0.1F;
    p.nobk = 0.4F;  // not above the single-precision cap
    p.def27 = 0.1F;
    p.initHPN = 30;
    p.def20 = 15;
    p.hpNAdd = 60;
    p.fullHPN = 0.5F;
    p.def21 = 0.3F;
    p.vipLevel = 14;
    Bonus bonus;
    bonus.assist["hpn"] = 10;
    bonus.affix["df"] = 0.2F;

    ComboEntity ce = ConventPlayEntity(p, bonus.Get());
    // The base of 0.6 is kept above its cap, but its bonus of 0.1 is dropped.
    EXPECT_FLOAT_EQ(ce.bob, 0.6F);
    // The base of 0.45 is itself cut to 0.4, unlike the one above.
    EXPECT_FLOAT_EQ(ce.diffKills, 0.4F);
    EXPECT_FLOAT_EQ(ce.hide, 0.4F);
    // 0.4 + 0.1: the bonus still counts, because the base is not above the cap. The same figures
    // for hide stay at 0.4, since that cap is compared in double precision.
    EXPECT_FLOAT_EQ(ce.nobk, 0.5F);
    // Here the sum is capped: 30 + 15 + 10 = 55 becomes 50.
    EXPECT_FLOAT_EQ(ce.initHPN, 50);
    EXPECT_FLOAT_EQ(ce.hpNAdd, 50);
    // 0.5 + 0.3 = 0.8 is cut to 0.6 at level 14 and to 0.7 at level 15, checked further down.
    EXPECT_FLOAT_EQ(ce.fullHPN, 0.6F);

    p.vipLevel = 15;
    p.diffKills = 0.3F;
    p.def26 = 0.2F;
    bonus.affix.clear();
    ce = ConventPlayEntity(p, bonus.Get());
    EXPECT_FLOAT_EQ(ce.fullHPN, 0.7F);
    // 0.3 + 0.2: a base under the cap takes its whole bonus, even where the sum ends above 0.4.
    EXPECT_FLOAT_EQ(ce.diffKills, 0.5F);  // no cap on the sum
}

TEST(HeroSnapshot, AttackDefenceAndHpAddEveryBonusAndRoundDown) {
    PlayerDataEntity p;
    p.ak = 100.9F;
    p.bk = 100;
    p.def25 = 0.1F;
    p.hp = 1000;
    Bonus bonus;
    bonus.affix["bk"] = 0.05F;
    bonus.assist["hp"] = 20;
    HeroBonuses b = bonus.Get();
    b.tmphp = 150;
    const ComboEntity ce = ConventPlayEntity(p, b);
    EXPECT_FLOAT_EQ(ce.ak, 100);
    // Shares raise the base: 10 % and 5 % of 100 give 115. For HP the bonuses are plain amounts:
    // 1000 + 20 + 150 = 1170.
    EXPECT_FLOAT_EQ(ce.bk, 115);
    EXPECT_FLOAT_EQ(ce.hp, 1170);
}

TEST(Snapshot, EnemyIsCopiedUncappedAndHeroRotationStartsAtTheRecord) {
    EnemyData e;
    e.bob = 0.9F;
    e.hp = 500;
    e.level = 7;
    e.skills = std::vector<EnemySkills>{EnemySkills{}, EnemySkills{}};
    const ComboEntity enemy = ConventPlayEntity(e);
    EXPECT_FLOAT_EQ(enemy.bob, 0.9F);
    EXPECT_EQ(enemy.level, 7);
    EXPECT_EQ(enemy.skills.size(), 2U);
    EXPECT_EQ(enemy.currSkillsNo, 0);

    PlayerDataEntity p;
    p.currSkillsNo = 1;
    p.skills = std::vector<SkillEntity>(2);
    ComboEntity hero = ConventPlayEntity(p, {});
    AttackUtils::getCurrSkillEntity(hero);
    // The snapshot starts at the record's position 1, hands out that skill and moves on to 2, one
    // past the last index. The record keeps its 1, because the snapshot counts for itself.
    EXPECT_EQ(hero.currSkillsNo, 2);
    EXPECT_EQ(p.currSkillsNo, 1);
}

TEST(Snapshot, SampleFightersDrawTheirStatsInRangeAndCarryTheirTwoSkills) {
    ScriptedRandom random(3);
    // All three draws are equal, so the test does not depend on which stat is drawn first.
    for (double draw : {0.0, 0.0, 0.0})
        random.Push(draw);
    const ComboEntity enemy = InitEnemyVal(random);
    EXPECT_FLOAT_EQ(enemy.hp, 100);
    EXPECT_FLOAT_EQ(enemy.ak, 30);
    EXPECT_FLOAT_EQ(enemy.bk, 5);
    ASSERT_EQ(enemy.skills.size(), 2U);
    EXPECT_EQ(enemy.skills[0].skillName, "清明决");
    EXPECT_TRUE(enemy.skills[0].skillactions.at(0).isMi) << "the heal strikes its own caster";
    for (double draw : {0.9999, 0.9999, 0.9999})
        random.Push(draw);
    const ComboEntity hero = InitPlayVal(random);
    EXPECT_FLOAT_EQ(hero.hp, 149) << "the upper bound is never drawn";
    EXPECT_FLOAT_EQ(hero.ak, 49);
    EXPECT_FLOAT_EQ(hero.bk, 24);
    EXPECT_FLOAT_EQ(hero.hpNAdd, 40);
    ASSERT_EQ(hero.skills.size(), 2U);
    EXPECT_EQ(hero.skills[1].skillName, "武神在世");
    EXPECT_FALSE(hero.skills[1].skillactions.at(0).isAttack);
    EXPECT_FLOAT_EQ(hero.skills[1].skillactions.at(0).finxedPerc, 0.1F);
}

TEST(Strike, PlainHitAddsLevelToTheScaledDifference) {
    ScriptedRandom random;
    const ComboEntity defender = Fighter(100, 0, 150);
    ComboEntity attacker = Fighter(100, 100, 0, 10);
    random.Push(0);  // r = 0.9
    // Attack 100 against defence 150 leaves nothing, so the difference is taken as 1: 1 x 0.9 +
    // level 10 = 10.9, truncated to 10. With r = 1.1 it is 11.1, hence 11.
    EXPECT_EQ(AttackUtils::attackAction(attacker, defender, random), 10);
    random.Push(1);  // r = 1.1
    EXPECT_EQ(AttackUtils::attackAction(attacker, defender, random), 11);

    attacker.nobk = 0.5F;  // defence 120 counts as 60
    const ComboEntity armoured = Fighter(100, 0, 120);
    random.Push(1);
    // (100 - 60) x 1.1 = 44, plus level 10.
    EXPECT_EQ(AttackUtils::attackAction(attacker, armoured, random), 54);

    ComboEntity weak = Fighter(100, 100.5F, 0, 0);
    random.Push(1);  // 0.5 x 1.1, not raised to 1
    EXPECT_EQ(AttackUtils::attackAction(weak, Fighter(1, 0, 100), random), 0);
}

TEST(Strike, BareHitIsAPositiveDifferenceTruncatedElseOne) {
    // A difference between 0 and 1 truncates to 0; only one of 0 or below gives 1.
    const struct {
        float ak, bk;
        int hit;
    } rows[] = {{150, 100, 50}, {100.9F, 100, 0}, {100, 100, 1}, {10, 500, 1}, {1e12F, 0, INT_MAX}};
    for (const auto& row : rows)
        EXPECT_EQ(AttackUtils::attackAction(row.ak, row.bk), row.hit) << row.ak << " on " << row.bk;
}

TEST(Strike, AFloatMemberIsRaisedByItsName) {
    PlayerDataEntity player;
    player.ak = 100;
    EXPECT_TRUE(AttackUtils::SetModelValue("ak", 2.5F, player));
    EXPECT_FLOAT_EQ(player.ak, 102.5F);
    EXPECT_TRUE(AttackUtils::SetModelValue("bob", -0.25F, player));
    EXPECT_FLOAT_EQ(player.bob, -0.25F);
    player.level = 3;
    // The match is by exact spelling, so "Ak" does not find ak, and a member that is not a float
    // is refused as well. A refusal returns false and leaves the record as it was.
    for (const char* refused : {"level", "objName", "Ak", ""})
        EXPECT_FALSE(AttackUtils::SetModelValue(refused, 1, player)) << refused;
    EXPECT_EQ(player.level, 3);
    ItemEntity sword;
    EXPECT_TRUE(AttackUtils::SetModelValue("itemEquipAk", 7, sword));
    EXPECT_FLOAT_EQ(sword.itemEquipAk, 7);
}

TEST(Strike, DodgeOfZeroDrawsNothingAndOfOneAlwaysHolds) {
    ScriptedRandom random;
    ComboEntity ce = Fighter(1, 1, 1);
    random.Push(0.25);
    EXPECT_FALSE(AttackUtils::missExec(ce, random));
    EXPECT_FLOAT_EQ(random.Value(), 0.25F);  // the scripted draw is still there
    ce.miss = 1;
    // Nothing is scripted for these calls, so the dodge must hold whatever the generator gives.
    for (int i = 0; i < 50; ++i)
        EXPECT_TRUE(AttackUtils::missExec(ce, random));
}

TEST(Strike, TripleAndDoubleRollsSaturate) {
    ScriptedRandom random;
    random.Push(0.1);
    // A draw below the chance of 0.2 triples the 7; the 0.3 pushed next is above it and leaves the
    // damage alone.
    EXPECT_EQ(AttackUtils::zozExec(7, 0.2F, random), 21);
    random.Push(0.3);
    EXPECT_EQ(AttackUtils::zozExec(7, 0.2F, random), 7);
    random.Push(0);
    // Twice 2e9 is 4e9, more than an int can hold, so the result stops at INT_MAX.
    EXPECT_EQ(AttackUtils::bobExec(2e9F, 0.5F, random), INT_MAX);
}

TEST(Rotation, WrapsAroundFromAnyPosition) {
    ComboEntity ce;
    ce.skills = {Skill("a", {}), Skill("b", {}), Skill("c", {})};
    // A position past the end starts again at the first skill. It is not reduced modulo the size,
    // which would give 5 % 3 = 2 and begin with "c".
    ce.currSkillsNo = 5;
    std::string order;
    for (int i = 0; i < 4; ++i)
        order += *AttackUtils::getCurrSkillEntity(ce)->skillName;
    EXPECT_EQ(order, "abca");
    ComboEntity none;
    EXPECT_EQ(AttackUtils::getCurrSkillEntity(none), nullptr);
}

// Adds up the amounts instead of keeping the last one, so a second call would show as a larger
// total.
struct Receiver : SkillReceiver {
    int healed = 0;
    int drained = 0;
    int UpdateHp(int amount) override { return healed += amount; }
    int SubHPN(int amount) override { return drained += amount; }
};

struct CastFixture : ::testing::Test {
    ComboEntity caster = Fighter(1000, 100, 0);
    ComboEntity target = Fighter(2000, 0, 50);
    EffectList onCaster, onTarget;
    Receiver casterActor, targetActor;
    // Starts at 7 so that tests can tell a pending value that was replaced from one that was left
    // alone.
    MInt addHPN = 7;
    SkillCast Cast() { return {caster, target, onCaster, onTarget, casterActor, targetActor, addHPN}; }
};

TEST_F(CastFixture, HitTakesTheLastCoefficientAndHealsByItsShare) {
    SkillAction heal;
    heal.isAttack = true;
    heal.addHPPerc = 0.15F;
    SkillAction drain;
    drain.isAttack = true;
    drain.subHPN = 30;
    drain.addHPN = 40;
    drain.noBK = 0.5F;
    SkillEntitys se = Skill("s", {Hit(1.5F), heal, drain});
    // 150 - (50 - 25) = 125; a heal of 15 % of it; the gauges move at once.
    EXPECT_EQ(AttackUtils::MAttackAction(se, Cast()), 125);
    // 125 x 0.15 = 18.75, truncated to 18.
    EXPECT_EQ(casterActor.healed, 18);
    EXPECT_EQ(targetActor.drained, 30);
    // The 40 replaces the pending 7 and is not added to it.
    EXPECT_EQ(addHPN, 40);
}

TEST_F(CastFixture, SelfHitHealsAndOtherAttributesDoNothing) {
    SkillAction self = Hit(0.5F, true);
    self.fixedNumber = 10;
    self.finxedPerc = 0.1F;  // of the caster's own HP
    SkillEntitys se = Skill("s", {self});
    EXPECT_EQ(AttackUtils::MAttackAction(se, Cast()), 0);
    // The fixed 10, a tenth of the caster's 1000 HP and half of its 100 attack. All of it goes to
    // the caster as healing, so the cast reports a damage of 0.
    EXPECT_EQ(casterActor.healed, 10 + 100 + 50);

    SkillAction other = Hit(2);
    other.attr = "ak";
    SkillEntitys odd = Skill("o", {other});
    EXPECT_EQ(AttackUtils::MAttackAction(odd, Cast()), 0);
    EXPECT_EQ(addHPN, 7);  // no gauge of its own: the pending value stays
}

TEST_F(CastFixture, ShareOfAHugeHpSaturatesInsteadOfWrapping) {
    target.hp = 1e10F;
    SkillAction hit = Hit(1);
    hit.finxedPerc = 0.5F;
    SkillEntitys se = Skill("s", {hit});
    // Half of 1e10 is 5e9, beyond the range of an int.
    EXPECT_EQ(AttackUtils::MAttackAction(se, Cast()), INT_MAX);
}

TEST_F(CastFixture, TimedEffectsAreQueuedByAimAndReArmedWhenCastAgain) {
    SkillAction lower = Timed("bk", 2, 0.2F);
    SkillAction raise = Timed("ak", 2, 0.1F, true, true);
    SkillEntitys se = Skill("s", {lower, raise});
    EXPECT_EQ(AttackUtils::MAttackAction(se, Cast()), 0);
    ASSERT_EQ(onTarget.size(), 1U);
    ASSERT_EQ(onCaster.size(), 1U);
    // The list points into the skill's own action vector, so that vector must not be resized or
    // destroyed while an effect is queued.
    EXPECT_EQ(onTarget[0], &se.skillactions[0]);

    // Puts the record into the state of an effect that is in force with one round left, before the
    // same skill is cast again.
    se.skillactions[0].exeRound = 1;
    se.skillactions[0].isAct = true;
    se.skillactions[0].roundVal = 10;
    AttackUtils::MAttackAction(se, Cast());
    ASSERT_EQ(onTarget.size(), 2U);
    EXPECT_EQ(onTarget[1], onTarget[0]);
    EXPECT_EQ(se.skillactions[0].exeRound, 2);
    EXPECT_FALSE(se.skillactions[0].isAct);
    // Casting again restarts the countdown and clears isAct, but the amount recorded earlier
    // stays.
    EXPECT_FLOAT_EQ(se.skillactions[0].roundVal, 10);
}

}  // namespace
}  // namespace dt
