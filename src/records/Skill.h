#pragma once
// The hero's saved skills: a skill, one effect of a skill and one attribute star of a custom
// skill, each in its plain save form and its in-memory form. An enemy's effect template shares
// the effect's member list and is its third form.

#include "records/Fields.h"

namespace dt {

// clang-format off
// Effect members before and after `descName`, which the battle's copy leaves out.
#define DT_EFFECT_HEAD(F)                                                                            \
    F(Int, ID)                                                                                       \
    F(Str, info)
#define DT_EFFECT_NAME(F) F(Str, descName)
#define DT_EFFECT_TAIL(F)                                                                            \
    F(Bool, isAttack)                /* applied with the strike; else a timed effect */              \
    F(Bool, isMi)                    /* acts on the user's own side */                               \
    F(Bool, isAdd)                                                                                   \
    F(Str, attr)                                                                                     \
    F(Int, round)                                                                                    \
    F(Int, exeRound)                                                                                 \
    F(Int, count)                                                                                    \
    F(Float, fixedNumber)                                                                            \
    F(Float, finxedPerc)             /* share of the acted-on attribute; the spelling is the format's */ \
    F(Float, damageCoe)                                                                              \
    F(Float, addHPPerc)                                                                              \
    F(Float, noBK)                                                                                   \
    F(Int, addHPN)                                                                                   \
    F(Int, subHPN)                                                                                   \
    F(Float, roundVal)                                                                               \
    F(Bool, isPause)                                                                                 \
    F(Bool, isEnd)                                                                                   \
    F(Bool, isAct)
#define DT_EFFECT_FIELDS(F) DT_EFFECT_HEAD(F) DT_EFFECT_NAME(F) DT_EFFECT_TAIL(F)
// clang-format on

// The template form is an effect of an enemy skill, packaged with the enemy templates.
DT_RECORD_WITH_TEMPLATE(SkillDescriptionForms, EnemySkillDescription, SkillDescriptionEntityCom,
                        SkillDescriptionEntity, DT_EFFECT_FIELDS, DT_EFFECT_FIELDS)

// clang-format off
#define DT_STAR_FIELDS(F)                                                                            \
    F(Int, id)                       /* 10 x custom skill 1..3 + star 1..3 */                        \
    F(Int, skillAttrType)            /* fragment type bound to the star, 0 none */                   \
    F(Int, skillCount)               /* fragments spent, at most 20 */                               \
    F(Counts, useMgr)                /* fragment id -> pieces spent; null until the first */
// clang-format on

DT_RECORD(SkillUseCountForms, SkillUseCountEntityCom, SkillUseCountEntity, DT_STAR_FIELDS, DT_STAR_FIELDS)

// clang-format off
#define DT_SKILL_FIELDS(F)                                                                           \
    F(Str, skillName)                                                                                \
    F(Str, skillDesc)                                                                                \
    F(Int, skillID)                  /* 101 and 1..5 system skills, 6..8 custom skills */            \
    F(Int, skillLevel)                                                                               \
    F(Int, skillMinPlayerLevel)                                                                      \
    F(Flag, isDIY)                   /* custom skill */                                              \
    F(Int, displayNo)                                                                                \
    F(Flag, isMain)                                                                                  \
    F(Flag, isActi)                  /* obtained */                                                  \
    F(List<SkillDescriptionForms>, skillactions)                                                     \
    F(List<SkillUseCountForms>, skillUseCount) /* the custom skill's stars; null otherwise */
// clang-format on

DT_RECORD(SkillForms, SkillEntityCom, SkillEntity, DT_SKILL_FIELDS, DT_SKILL_FIELDS)

}  // namespace dt
