#pragma once
// Progress on one of the 170 map stages: unlock and quest flags, the chapter quest's three
// targets with the counts reached and its reward list; `MapEntity` in memory, `MapEntityCom`
// in "Maps.json".

#include "records/Fields.h"

namespace dt {

// clang-format off
#define DT_MAP_FIELDS(F)                                                                             \
    F(Int, id)                       /* stage id 1..170: (tier - 1) x 34 + stage number */           \
    F(Int, Mapid)                    /* stage number within its tier, 1..34 */                       \
    F(Int, MapLevel)                 /* difficulty tier 1..5 */                                      \
    F(Int, isActi)                   /* 1 when unlocked */                                           \
    F(Int, isDone)                   /* 1 when the quest reward is taken */                          \
    F(Str, actiRew)                  /* reward list: type_amount pairs joined by "," */              \
    F(Int, clearMapCount)                                                                            \
    F(Int, clearMapDone)                                                                             \
    F(Int, playerLevel)                                                                              \
    F(Int, bossCount)                                                                                \
    F(Int, bossDone)
// clang-format on

DT_RECORD(MapForms, MapEntityCom, MapEntity, DT_MAP_FIELDS, DT_MAP_FIELDS)

// Stage id -> stage, in the order the file lists them.
using MapsEntityCom = OrderedMap<std::int32_t, MapEntityCom>;
using MapsEntity = OrderedMap<std::int32_t, MapEntity>;

}  // namespace dt
