#pragma once
// The player's progress on the daily challenge ladder and the five enemies of its current
// floor: `ADXEntity` in memory, `ADXEntityCom` in "ADEnemy.json".

#include "records/Fields.h"

namespace dt {

// clang-format off
#define DT_LADDER_FIELDS(F)                                                                          \
    F(Int, id)                       /* 1, never changed */                                          \
    F(Int, currLevel)                /* floor of the current or last fight */                        \
    F(Int, maxLevel)                 /* best floor of the week */                                    \
    F(Int, maxLevelFinal)            /* best floor ever */                                           \
    F(Int, isResMax)                 /* 1 once this Sunday's reset is done */                        \
    F(Flag, isMaxAttack)             /* the current fight is a push */                               \
    F(Texts, enemys)                 /* resource names of the floor's enemies */                     \
    F(Texts, enemysDes)              /* one description line per enemy */
// clang-format on

DT_RECORD(LadderForms, ADXEntityCom, ADXEntity, DT_LADDER_FIELDS, DT_LADDER_FIELDS)

struct ADEnemyUtils {
    // The first ladder record: id 1, every floor 0, not a push, two empty enemy lists.
    static ADXEntity InitADEnemy();
};

}  // namespace dt
