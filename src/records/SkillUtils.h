#pragma once
// The factory of the hero's built-in skills: the six system skills with their effects and the
// three empty custom skills with their star effects and star counters. Every call returns newly
// made records.

#include <string_view>

#include "records/Skill.h"

namespace dt {

struct SkillUtils {
    static constexpr int kSystemSkillCount = 6;  // healing skill 101 and skills 1..5
    static constexpr int kCustomSkillCount = 3;  // skills 6..8
    static constexpr int kStarCount = 3;         // stars of a custom skill
    static constexpr int kMaxInUse = 3;          // skills the hero fights with at once

    // System skill 101, "清明决".
    static SkillEntity InitAddMeHPByAK();
    // System skill n = 1..5.
    static SkillEntity InitDoubleAttack(int n);
    // Custom skill n = 1..3, that is skill 5 + n.
    static SkillEntity InitEmptySkill(int n);
    // The system skill stored under key "0".."5": 101 for key 0, else skill `key`.
    static SkillEntity InitSystemSkill(int key);

    // Effect 1: heals the user by twice its attack.
    static SkillDescriptionEntity InitSDToMeHPByDoubleAK();
    // Effects 2..6: the strike of system skill n = 1..5.
    static SkillDescriptionEntity InitSDToTargetAttack(int n);
    // Effect 7: the opponent's defence down by 20 % for 2 rounds.
    static SkillDescriptionEntity InitSDToTargetSubBK1();
    // Effect 8: the opponent's attack down by 20 % for 2 rounds.
    static SkillDescriptionEntity InitSDToTargetSubAK1();
    // Effect 9: stuns the opponent for 1 round.
    static SkillDescriptionEntity InitSDToTargetPause1();
    // Effect 10: heals the user by 15 % of the damage dealt.
    static SkillDescriptionEntity InitSDToMeAddHPRec();
    // System effect 1..10.
    static SkillDescriptionEntity InitSystemEffect(int id);
    // The two digits that name the stored copy of system effect 1..10 ("01", "11", ... "52").
    static std::string_view EffectFileSuffix(int id);

    // Star effect of custom skill n = 1..3, star m = 1..3: effect 90 + 3 (n - 1) + (m - 1).
    static SkillDescriptionEntity InitSDDIYSkill(int n, int m);
    // Star counter of custom skill n = 1..3, star m = 1..3: id 10 n + m.
    static SkillUseCountEntity InitSkillUseCount(int n, int m);
};

}  // namespace dt
