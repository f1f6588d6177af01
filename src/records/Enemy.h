#pragma once
// The packaged enemy templates (`EnemyData` with its `EnemySkills`, whose effects are
// `EnemySkillDescription`) and the drop-table row `EnemyDropEntity`. A battle works on a copy of
// a template, never on the template itself.

#include "records/Skill.h"

namespace dt {

// clang-format off
#define DT_ENEMY_SKILL_FIELDS(F)                                                                     \
    F(Str, skillName)                                                                                \
    F(Str, skillDesc)                                                                                \
    F(Int, skillID)                                                                                  \
    F(Int, skillLevel)                                                                               \
    F(Flag, isMain)                                                                                  \
    F(List<SkillDescriptionForms>, skillactions)
// clang-format on

DT_SINGLE_FORM(EnemySkillForms, EnemySkills, DT_ENEMY_SKILL_FIELDS)

// clang-format off
#define DT_ENEMY_FIELDS(F)                                                                           \
    F(Int, id)                       /* 901..903 for the hidden enemies */                           \
    F(Str, objName)                                                                                  \
    F(Int, level)                                                                                    \
    F(Long, addExp)                  /* experience yield */                                          \
    F(Long, addSilver)               /* silver yield */                                              \
    F(Float, hp)                                                                                     \
    F(Float, hpN)                                                                                    \
    F(Float, hpNAdd)                                                                                 \
    F(Float, ak)                                                                                     \
    F(Float, bk)                                                                                     \
    F(Str, title)                                                                                    \
    F(Float, retHp)                                                                                  \
    F(Float, bob)                                                                                    \
    F(Float, zoz)                                                                                    \
    F(Float, miss)                                                                                   \
    F(Float, nobk)                                                                                   \
    F(Float, akrun)                                                                                  \
    F(Float, retHps)                                                                                 \
    F(Float, diffKills)                                                                              \
    F(Float, fullHPN)                                                                                \
    F(List<EnemySkillForms>, skills)
// clang-format on

// A copy made with the copy constructor is the battle's own: scaling it leaves the template
// as it was.
DT_SINGLE_FORM(EnemyDataForms, EnemyData, DT_ENEMY_FIELDS)

// clang-format off
#define DT_DROP_FIELDS(F)                                                                            \
    F(Int, ID)                                                                                       \
    F(Int, EnemyID)                  /* enemy id; 1000 for the ladder's rows */                      \
    F(Int, ItemID)                                                                                   \
    F(Int, Drop)                     /* chance per 1000 */                                           \
    F(Int, Count)
// clang-format on

DT_SINGLE_FORM(EnemyDropForms, EnemyDropEntity, DT_DROP_FIELDS)

using EnemyDropList = std::vector<EnemyDropEntity>;

}  // namespace dt
