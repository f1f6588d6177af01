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

struct EnemySkills;
// Enemy skills exist only as templates.
struct EnemySkillForms {
    using Template = EnemySkills;
    using Plain = EnemySkills;
    using Memory = EnemySkills;
};

struct EnemySkills {
    DT_FORM(DT_ENEMY_SKILL_FIELDS, DT_TEMPLATE_MEMBER)
    bool operator==(const EnemySkills&) const = default;
};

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
struct EnemyData {
    DT_FORM(DT_ENEMY_FIELDS, DT_TEMPLATE_MEMBER)
    bool operator==(const EnemyData&) const = default;
};

// clang-format off
#define DT_DROP_FIELDS(F)                                                                            \
    F(Int, ID)                                                                                       \
    F(Int, EnemyID)                  /* enemy id; 1000 for the ladder's rows */                      \
    F(Int, ItemID)                                                                                   \
    F(Int, Drop)                     /* chance per 1000 */                                           \
    F(Int, Count)
// clang-format on

struct EnemyDropEntity {
    DT_FORM(DT_DROP_FIELDS, DT_PLAIN_MEMBER)
    bool operator==(const EnemyDropEntity&) const = default;
};

using EnemyDropList = std::vector<EnemyDropEntity>;

}  // namespace dt
