#pragma once
// Small fighters and skills for the battle's tests.

#include <string>

#include "battle/ComboEntity.h"

namespace dt::test {

inline ComboEntity Fighter(float hp, float ak, float bk, int level = 1) {
    ComboEntity ce;
    ce.hp = hp;
    ce.ak = ak;
    ce.bk = bk;
    ce.level = level;
    return ce;
}

// A timed effect on an attribute; aimed at the opponent unless `self`.
inline SkillAction Timed(const char* attr, int round, float perc, bool add = false, bool self = false) {
    SkillAction a;
    a.attr = attr;
    a.round = round;
    a.count = 1;
    a.finxedPerc = perc;
    a.isAdd = add;
    a.isMi = self;
    return a;
}

inline SkillAction Stun() {
    SkillAction a = Timed("pause", 1, 0);
    a.isPause = true;
    return a;
}

// The immediate hit of a skill: `coe` times the caster's attack on "hp".
inline SkillAction Hit(float coe, bool self = false) {
    SkillAction a;
    a.isAttack = true;
    a.attr = "hp";
    a.damageCoe = coe;
    a.isMi = self;
    return a;
}

inline SkillEntitys Skill(std::string name, std::vector<SkillAction> actions) {
    SkillEntitys s;
    s.skillName = std::move(name);
    s.skillactions = std::move(actions);
    return s;
}

}  // namespace dt::test
