#pragma once
// The combat rules: the value of a plain hit, the dodge, triple- and double-hit rolls, the skill
// rotation and what a cast skill does at once (its hit, heals and gauge changes) and later (the
// timed effects it queues). They work on the fighter snapshots only.

#include <string_view>
#include <type_traits>

#include "base/Masked.h"
#include "base/Random.h"
#include "battle/ComboEntity.h"
#include "battle/SkillEffects.h"

namespace dt {

// What a skill does to the fighters' actors: a heal of the caster and a gauge drain of the target.
class SkillReceiver {
public:
    virtual ~SkillReceiver() = default;
    // Heals by the amount, at most to the maximum; answers the amount asked for.
    virtual int UpdateHp(int amount) = 0;
    // Lowers the gauge by the amount, not below 0.
    virtual int SubHPN(int amount) = 0;
};

// Who casts a skill, seen from its side: where its effects go and what it affects.
struct SkillCast {
    ComboEntity& caster;
    ComboEntity& target;
    EffectList& onCaster;  // effects aimed at the caster (`isMi`)
    EffectList& onTarget;
    SkillReceiver& casterActor;
    SkillReceiver& targetActor;
    // The gauge the caster receives when its action hands over; a skill's `addHPN` replaces it.
    MInt& addHPN;
};

struct AttackUtils {
    // The plain hit of m on t: level + (attack - defence, at least 1) x a draw in [0.9, 1.1].
    static int attackAction(const ComboEntity& m, const ComboEntity& t, Random& random);
    // The bare hit of an attack on a defence: their difference, at least 1. No fight uses it.
    static int attackAction(float ak, float bk);
    static bool missExec(const ComboEntity& ce, Random& random);
    static int zozExec(float val, float pac, Random& random);
    static int bobExec(float val, float pac, Random& random);
    static bool random(float pac, Random& random);
    // The next skill of the rotation, which wraps around; null without skills.
    static SkillEntitys* getCurrSkillEntity(ComboEntity& m);
    // Queues the skill's timed effects and answers its immediate hit value.
    static int MAttackAction(SkillEntitys& se, const SkillCast& cast);
    static int ExecuteAttackAction(const std::vector<SkillAction*>& saList, const SkillCast& cast);

    // Adds `value` to the float member named `fieldName` of a record with a field list (the
    // player, an item, an enemy, ...). False when the record has no such member or it holds no
    // float, and then nothing changes. No fight uses it.
    template <typename Record>
    static bool SetModelValue(std::string_view fieldName, float value, Record& obj) {
        bool added = false;
        Record::Fields(obj, [&](std::string_view key, auto& member) {
            using Member = std::remove_cvref_t<decltype(member)>;
            if constexpr (std::is_same_v<Member, MFloat> || std::is_same_v<Member, float>) {
                if (!added && key == fieldName) {
                    member += value;
                    added = true;
                }
            }
        });
        return added;
    }
};

}  // namespace dt
