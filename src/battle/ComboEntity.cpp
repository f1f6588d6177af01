/*
 * Builds the fighter snapshots that the combat rules work on, from an enemy record, from the
 * player's record, or from random sample values. For both records, ConventPlayEntity converts the
 * skills and then has ConventComboEntityFromPlayEntity fill in the figures, which leaves the skill
 * list alone. Enemy figures are copied as they are, while the player's take in bonuses and caps,
 * and the order of those two steps differs from figure to figure.
 */
#include "battle/ComboEntity.h"

#include <cmath>

namespace dt {

namespace {

// The single-precision cap of the base value alone.
float Capped(float value, float cap) {
    return value > cap ? cap : value;
}

}  // namespace

ComboEntity ConventPlayEntity(const EnemyData& enemy) {
    ComboEntity ce;
    // A record without skills gives an empty list, for which getCurrSkillEntity answers null.
    if (enemy.skills)
        for (const EnemySkills& skill : *enemy.skills)
            ce.skills.push_back(ConventSkillEntity(skill));
    ConventComboEntityFromPlayEntity(enemy, ce);
    return ce;
}

// Only the fields named here change; others, such as title, hide or initHPN, keep what ce already
// held.
void ConventComboEntityFromPlayEntity(const EnemyData& enemy, ComboEntity& ce) {
    ce.level = enemy.level;
    ce.ak = enemy.ak;
    ce.akrun = enemy.akrun;
    ce.bk = enemy.bk;
    ce.bob = enemy.bob;
    ce.diffKills = enemy.diffKills;
    ce.fullHPN = enemy.fullHPN;
    ce.hp = enemy.hp;
    ce.hpN = enemy.hpN;
    ce.hpNAdd = enemy.hpNAdd;
    ce.miss = enemy.miss;
    ce.nobk = enemy.nobk;
    ce.retHp = enemy.retHp;
    ce.retHps = enemy.retHps;
    ce.zoz = enemy.zoz;
}

ComboEntity ConventPlayEntity(const PlayerDataEntity& p, const HeroBonuses& bonuses) {
    ComboEntity ce;
    if (p.skills)
        for (const SkillEntity& skill : *p.skills)
            ce.skills.push_back(ConventSkillEntity(skill));
    ConventComboEntityFromPlayEntity(p, bonuses, ce);
    return ce;
}

void ConventComboEntityFromPlayEntity(const PlayerDataEntity& p, const HeroBonuses& bonuses,
                                      ComboEntity& ce) {
    // A bonus source that is not connected counts as 0.
    const auto assist = [&](const char* key) { return bonuses.assist ? bonuses.assist(key) : 0.0F; };
    const auto affix = [&](const char* key) { return bonuses.affix ? bonuses.affix(key) : 0.0F; };

    ce.title = p.title;
    ce.level = p.level;
    ce.hpN = p.hpN;
    ce.retHp = p.retHp;
    ce.currSkillsNo = p.currSkillsNo;

    const float ak = p.ak;
    const float bk = p.bk;
    const float hp = p.hp;
    // The percentages apply to the base value, not to the running sum, and rounding down comes
    // last: base 100, tmpak 20, def11 5, def24 0.25 and an affix of 0.125 give 162.5, so 162.
    ce.ak = std::floor(ak + bonuses.tmpak + assist("ak") + p.def11 + p.def24 * ak + ak * affix("ak"));
    ce.bk = std::floor(bk + bonuses.tmpbk + assist("bk") + p.def12 + p.def25 * bk + bk * affix("bk"));
    ce.hp = std::floor(hp + bonuses.tmphp + assist("hp") + p.def13 + p.def23 * hp + hp * affix("hp"));
    ce.akrun = Capped(p.akrun, 0.4F);
    // The cap binds the base value alone, and bonuses may lift the result above it: a bob of 0.7
    // with an assist of 0.1 gives 0.6.
    ce.bob = Capped(p.bob, 0.5F) + assist("bob") + p.def14 + affix("bob");
    ce.miss = Capped(p.miss, 0.4F) + assist("miss") + p.def15 + affix("miss");
    ce.zoz = Capped(p.zoz, 0.25F) + assist("zoz") + p.def16;

    // These two compare the widened float with the double 0.4, so a stored 0.4 counts as above.
    const float diffKills = p.diffKills;
    // A base above the limit becomes 0.4 and takes no bonuses; one below it gets them without a
    // further cap, so 0.35 with a def26 of 0.1 gives 0.45.
    ce.diffKills = static_cast<double>(diffKills) > 0.4 ? 0.4F : diffKills + p.def26 + affix("df");
    const float hide = p.hide;
    ce.hide = static_cast<double>(hide) > 0.4 ? 0.4F : hide + p.def17 + affix("hide");
    const float nobk = p.nobk;
    // Compared in single precision, so a stored 0.4 is not above the limit and still gets its
    // bonuses, unlike the two before.
    ce.nobk = nobk > 0.4F ? 0.4F : nobk + p.def27 + affix("nobk");

    const float fullHPN = p.fullHPN + assist("hpx") + p.def21;
    // Here the bonuses count towards the cap.
    ce.fullHPN = static_cast<double>(fullHPN) > 0.6 ? 0.6F : fullHPN;
    // Added after the cap, so level 15 can reach 0.7.
    if (p.vipLevel == 15) ce.fullHPN += 0.1F;
    // The sum is capped, not the base: 30 with bonuses of 25 gives 50.
    ce.initHPN = Capped(p.initHPN + assist("hpn") + p.def20, 50.0F);
    ce.hpNAdd = Capped(p.hpNAdd, 50.0F);
    ce.hpNRcp = Capped(p.hpNRcp, 0.5F);
    ce.retHps = Capped(p.retHps, 0.03F);
    // Neither this nor glod has an upper limit.
    ce.exp = p.exp + p.def18 + affix("exp");
    ce.glod = p.glodprc + p.def19 + affix("sr");
}

namespace {

SkillEntitys SampleSkill(const char* name, int id, int displayNo, SkillAction action) {
    SkillEntitys skill;
    skill.skillName = name;
    skill.skillID = id;
    skill.displayNo = displayNo;
    skill.skillactions.push_back(std::move(action));
    return skill;
}

// One action on "hp": a strike of `coefficient` times the attack against the other side, or, with
// `onSelf`, on the caster and adding to it.
SkillAction SampleStrike(float coefficient, bool onSelf) {
    SkillAction action;
    action.isAttack = true;
    action.isMi = onSelf;
    action.isAdd = onSelf;
    action.attr = "hp";
    action.round = 1;
    action.count = 1;
    action.damageCoe = coefficient;
    return action;
}

// The integer ranges leave out their upper bound, so hp is 100 to 149, ak 30 to 49 and bk 5 to 24.
// They are drawn in that order, which scripted fractions have to follow.
ComboEntity SampleFighter(Random& random) {
    ComboEntity fighter;
    fighter.hp = static_cast<float>(random.Range(100, 150));
    fighter.ak = static_cast<float>(random.Range(30, 50));
    fighter.bk = static_cast<float>(random.Range(5, 25));
    fighter.hpN = 0;
    fighter.bob = 0.5F;
    fighter.zoz = 0.2F;
    return fighter;
}

}  // namespace

ComboEntity InitEnemyVal(Random& random) {
    ComboEntity enemy = SampleFighter(random);
    enemy.hpNAdd = 20;
    enemy.miss = 0.1F;
    // A strike on the caster itself, which ExecuteAttackAction turns into a heal: 2.5 times an
    // attack of 40 restores up to 100. The rotation follows the order of these insertions, not
    // displayNo.
    enemy.skills.push_back(SampleSkill("清明决", 2, 1, SampleStrike(2.5F, true)));
    enemy.skills.push_back(SampleSkill("远程打击", 1, 0, SampleStrike(2.0F, false)));
    return enemy;
}

ComboEntity InitPlayVal(Random& random) {
    ComboEntity hero = SampleFighter(random);
    hero.hpNAdd = 40;
    hero.miss = 0.2F;
    hero.akrun = 0.15F;
    hero.retHp = 15;
    SkillAction fury;
    fury.isMi = true;
    fury.isAdd = true;
    // With "ak" instead of "hp" this action yields no immediate hit.
    fury.attr = "ak";
    fury.round = 2;
    fury.count = 1;
    fury.finxedPerc = 0.1F;
    hero.skills.push_back(SampleSkill("远程打击", 1, 0, SampleStrike(2.0F, false)));
    hero.skills.push_back(SampleSkill("武神在世", 2, 1, std::move(fury)));
    return hero;
}

}  // namespace dt
