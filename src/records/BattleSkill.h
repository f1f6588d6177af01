#pragma once
// The plain copies of a fighter's skills that one battle works on: `SkillEntitys` is a skill and
// `SkillAction` one of its effects. They are made when a battle is set up and never saved.

#include "records/Enemy.h"
#include "records/Skill.h"

namespace dt {

// clang-format off
#define DT_ACTION_FIELDS(F) DT_EFFECT_HEAD(F) DT_EFFECT_TAIL(F)
// clang-format on

DT_SINGLE_FORM(SkillActionForms, SkillAction, DT_ACTION_FIELDS)

struct SkillEntitys {
    NullableText skillName;
    NullableText skillDesc;
    std::int32_t skillID = 0;
    std::int32_t displayNo = 0;
    bool isMain = false;
    std::vector<SkillAction> skillactions;
    TextList attrs;   // never filled
    TextList mattrs;  // never filled
    bool operator==(const SkillEntitys&) const = default;
};

// The battle's copies of a hero skill and of an enemy skill template, effects in order.
SkillEntitys ConventSkillEntity(const SkillEntity& skill);
SkillEntitys ConventSkillEntity(const EnemySkills& skill);
// An absent effect gives an action with every member empty.
SkillAction ConventSkillAction(const SkillDescriptionEntity* effect);
SkillAction ConventSkillAction(const EnemySkillDescription* effect);

}  // namespace dt
