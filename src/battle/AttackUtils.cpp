/*
 * Computes hits, chance rolls and skill effects from the fighter snapshots. getCurrSkillEntity
 * picks the skill to cast, and MAttackAction queues its timed actions and hands the immediate ones
 * to ExecuteAttackAction. Heals and gauge drains go out through the receivers at once, but the hit
 * on the target is only returned, for the caller to apply.
 */
#include "battle/AttackUtils.h"

#include "base/Text.h"

namespace dt {

int AttackUtils::attackAction(const ComboEntity& m, const ComboEntity& t, Random& random) {
    // nobk is the share of the defence that is ignored: 0.25 against a defence of 20 leaves 15.
    const float defence = m.nobk > 0 ? t.bk * (1 - m.nobk) : t.bk.Get();
    const float diff = m.ak - defence;
    const float d = diff > 0 ? diff : 1.0F;
    const float r = random.Range(0.9F, 1.1F);
    // The level stays outside the draw: level 10, attack 40, defence 15 and a draw of 1.1 give
    // 37.5, cut to 37.
    return SaturateInt(static_cast<float>(m.level) + d * r);
}

int AttackUtils::attackAction(float ak, float bk) {
    const float diff = ak - bk;
    return diff > 0 ? SaturateInt(diff) : 1;
}

bool AttackUtils::missExec(const ComboEntity& ce, Random& random) {
    // Without a chance to dodge no number is drawn; the draw can be exactly 0, which would pass
    // the test below.
    if (!(ce.miss > 0)) return false;
    return random.Value() <= ce.miss;
}

int AttackUtils::zozExec(float val, float pac, Random& random) {
    return SaturateInt(random.Value() <= pac ? val * 3 : val);
}

int AttackUtils::bobExec(float val, float pac, Random& random) {
    return SaturateInt(random.Value() <= pac ? val + val : val);
}

bool AttackUtils::random(float pac, Random& random) {
    return random.Value() <= pac;
}

SkillEntitys* AttackUtils::getCurrSkillEntity(ComboEntity& m) {
    if (m.skills.empty()) return nullptr;
    int p = m.currSkillsNo;
    // After the last skill the stored number equals the list size and starts over here, so two
    // skills run 0, 1, 0.
    if (p < 0 || p >= static_cast<int>(m.skills.size())) {
        p = 0;
        m.currSkillsNo = 0;
    }
    m.currSkillsNo = p + 1;
    return &m.skills[static_cast<std::size_t>(p)];
}

int AttackUtils::MAttackAction(SkillEntitys& se, const SkillCast& cast) {
    std::vector<SkillAction*> attacks;
    for (SkillAction& action : se.skillactions) {
        if (action.isAttack) {
            attacks.push_back(&action);
            continue;
        }
        // The progress is kept in the skill's own action, so each cast resets it to run the full
        // rounds again.
        action.exeRound = action.round;
        action.isEnd = false;
        action.isAct = false;
        (action.isMi ? cast.onCaster : cast.onTarget).push_back(&action);
    }
    if (attacks.empty()) return 0;
    return ExecuteAttackAction(attacks, cast);
}

int AttackUtils::ExecuteAttackAction(const std::vector<SkillAction*>& saList, const SkillCast& cast) {
    const SkillAction* hit = nullptr;
    float subHPN = 0;
    float addHPN = 0;
    float addHPPerc = 0;
    float noBK = 0;
    for (const SkillAction* action : saList) {
        // For each field the last positive value wins, and a heal or noBK on one action works
        // together with the strike of another.
        if (action->damageCoe > 0) hit = action;
        if (action->subHPN > 0) subHPN = static_cast<float>(action->subHPN);
        if (action->addHPN > 0) addHPN = static_cast<float>(action->addHPN);
        if (action->addHPPerc > 0) addHPPerc = action->addHPPerc;
        if (action->noBK > 0) noBK = action->noBK;
    }

    int value = 0;
    // Without a strike on "hp" the value stays 0, but the gauge changes below still happen.
    if (hit && hit->attr == "hp") {
        // Each part becomes a whole number on its own before they are added.
        const ComboEntity& aimed = hit->isMi ? cast.caster : cast.target;
        // Summed in 64 bits, since two parts at the int limit would overflow an int.
        std::int64_t sum = hit->fixedNumber > 0 ? SaturateInt(hit->fixedNumber) : 0;
        if (hit->finxedPerc > 0) sum += SaturateInt(aimed.hp * hit->finxedPerc);
        if (hit->isMi) {
            sum += SaturateInt(cast.caster.ak * hit->damageCoe);
            // A strike on the caster heals it, and the returned hit stays 0.
            cast.casterActor.UpdateHp(SaturateInt(static_cast<double>(sum)));
        } else {
            // Attack 40, coefficient 2, defence 20 and noBK 0.25 give 80 - 15 = 65.
            const float g = cast.caster.ak * hit->damageCoe - (cast.target.bk - noBK * cast.target.bk);
            sum += SaturateInt(g > 0 ? g : 1.0F);
            value = SaturateInt(static_cast<double>(sum));
            // The caster's share is taken from the final hit: 0.1 of 65 heals 6.
            if (addHPPerc > 0) cast.casterActor.UpdateHp(SaturateInt(addHPPerc * static_cast<float>(value)));
        }
    }
    if (subHPN > 0) cast.targetActor.SubHPN(SaturateInt(subHPN));
    if (addHPN > 0) cast.addHPN = SaturateInt(addHPN);
    return value;
}

}  // namespace dt
