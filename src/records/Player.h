#pragma once
// The one player of the game: identity, currencies, level, base stats and bonus pools, rebirth,
// enabled skills, assist slots and statistics counters, as the masked `PlayerDataEntity` that
// the game holds and the plain `PlayerDataEntityCom` that "Player.json" holds.

#include "records/Skill.h"

namespace dt {

// clang-format off
// The list is cut where the file order departs from the memory order: the file puts
// `equipingNum` where memory has `enemyCount` and the other way round, and `restLevel` before
// `isRest`.
#define DT_PLAYER_IDENTITY(F)                                                                        \
    F(Long, id)                      /* account id, the creation time as yyMMddHHmmssfff */          \
    F(Str, phone, "")                /* phone number of the cloud copy */                            \
    F(Str, saveDate, "")             /* day of the last cloud upload, yyyyMMdd */                    \
    F(Str, loadDate, "")             /* day of the last cloud restore, yyyyMMdd */                   \
    F(Str, codes, "")                /* redeemed codes, each after a comma */                        \
    F(Int, enemyLevel)               /* difficulty tier 1..5 */
#define DT_PLAYER_ENEMY_COUNT(F) F(Long, enemyCount) /* kills not yet spent on growth */
#define DT_PLAYER_AUTO_SALE(F)                                                                       \
    F(Bool, autoW)                   /* sell white equipment */                                      \
    F(Bool, autoG)                   /* sell green equipment */                                      \
    F(Bool, autoY)                   /* sell yellow equipment */
#define DT_PLAYER_LOADOUT(F) F(Int, equipingNum) /* active loadout 0 or 1 */
#define DT_PLAYER_PROGRESS(F)                                                                        \
    F(Long, glod)                    /* gold; the spelling is the save format's */                   \
    F(Long, silver)                                                                                  \
    F(Int, vipLevel)                                                                                 \
    F(Long, buyCount)                /* total recharge */                                            \
    F(Long, taskMark)                /* task points */                                               \
    F(Str, cpuSerial)                /* device identifier */                                         \
    F(Str, objName)                  /* player name */                                               \
    F(Str, title)                                                                                    \
    F(Int, level)                                                                                    \
    F(Long, currexp)                                                                                 \
    F(Long, nextExp)                                                                                 \
    F(Long, addExp)                                                                                  \
    F(Long, resolve)                 /* red souls */                                                 \
    F(Float, hp)                                                                                     \
    F(Float, addLevelHP)                                                                             \
    F(Float, hpN)                    /* energy gauge */                                              \
    F(Float, initHPN)                                                                                \
    F(Float, hpNAdd)                                                                                 \
    F(Float, hpNRcp)                                                                                 \
    F(Float, ak)                     /* attack */                                                    \
    F(Float, addLevelAK)                                                                             \
    F(Float, bk)                     /* defence */                                                   \
    F(Float, addLevelBK)                                                                             \
    F(Float, retHp)                                                                                  \
    F(Float, bob)                    /* double-hit chance */                                         \
    F(Float, zoz)                    /* triple-hit chance */                                         \
    F(Float, miss)                   /* dodge chance */                                              \
    F(Float, exp)                    /* experience rate */                                           \
    F(Float, hide)                   /* hidden-enemy stat */                                         \
    F(Float, glodprc)                /* silver rate */                                               \
    F(Float, nobk)                   /* share of the defender's defence ignored */                   \
    F(Float, akrun)                  /* life steal */                                                \
    F(Float, retHps)                                                                                 \
    F(Float, diffKills)              /* share of incoming damage removed */                          \
    F(Float, fullHPN)                /* chance of a full gauge at battle start */                    \
    F(Int, currSkillsNo)             /* rename counter */
#define DT_PLAYER_IS_REST(F) F(Int, isRest)       /* rebirth done */
#define DT_PLAYER_REST_LEVEL(F) F(Int, restLevel) /* rebirth level */
#define DT_PLAYER_REST_OF(F)                                                                         \
    F(List<SkillForms>, skills)      /* skills enabled for battle */                                 \
    F(Str, verion)                   /* version of the last save; the spelling is the format's */    \
    F(Str, def1)                     /* attack from props, decimal text */                           \
    F(Str, def2)                     /* defence from props */                                        \
    F(Str, def3)                     /* hit points from props */                                     \
    F(Str, def4)                     /* experience bonus of the daily notice */                      \
    F(Str, def5)                                                                                     \
    F(Str, def6)                                                                                     \
    F(Float, def11)                  /* title bonus: attack */                                       \
    F(Float, def12)                  /* title bonus: defence */                                      \
    F(Float, def13)                  /* title bonus: hit points */                                   \
    F(Float, def14)                  /* title bonus: double-hit chance */                            \
    F(Float, def15)                  /* title bonus: dodge chance */                                 \
    F(Float, def16)                  /* title bonus: triple-hit chance */                            \
    F(Float, def17)                  /* title bonus: hidden-enemy stat */                            \
    F(Float, def18)                  /* title bonus: experience rate */                              \
    F(Float, def19)                  /* title bonus: silver rate */                                  \
    F(Float, def20)                  /* title bonus: gauge at battle start */                        \
    F(Float, def21)                  /* title bonus: full-gauge chance */                            \
    F(Int, def22)                    /* above 0: an active-effect title is on */                     \
    F(Recomputed, def23)             /* named-set rate of hit points */                              \
    F(Recomputed, def24)             /* named-set rate of attack */                                  \
    F(Recomputed, def25)             /* named-set rate of defence */                                 \
    F(Recomputed, def26)             /* named-set share of damage removed */                         \
    F(Recomputed, def27)             /* named-set share of defence ignored */                        \
    F(Recomputed, def28)                                                                             \
    F(Int, vipexp)                                                                                   \
    F(Int, nextVexp)                                                                                 \
    F(Str, a1)                       /* assist slot: companion code as decimal text */               \
    F(Str, a2)                                                                                       \
    F(Str, a3)                                                                                       \
    F(Long, name1)                   /* statistics: monsters killed */                               \
    F(Long, name2)                   /* dungeon runs */                                              \
    F(Long, name3)                   /* ladder fights */                                             \
    F(Long, name4)                   /* bosses beaten */                                             \
    F(Long, name5)                   /* boss challenges */                                           \
    F(Long, name6)                   /* red equipment obtained */                                    \
    F(Long, name7)                   /* gold obtained */                                             \
    F(Long, name8)                   /* gold spent */                                                \
    F(Long, name9)                   /* rewarded videos watched */                                   \
    F(Long, name10)                  /* login days */                                                \
    F(Long, name11)                  /* VIP-experience grants */                                     \
    F(Long, name12)                  /* tasks completed */                                           \
    F(Long, name13)                  /* items crafted */                                             \
    F(Long, name14)                  /* god-forgings */                                              \
    F(Long, name15)                  /* skill fragments obtained */                                  \
    F(Long, name17)                                                                                  \
    F(Long, name18)                                                                                  \
    F(Long, name19)                                                                                  \
    F(Float, name24)                 /* drop-roll offset */

#define DT_PLAYER_MEMORY_ORDER(F)                                                                    \
    DT_PLAYER_IDENTITY(F)                                                                            \
    DT_PLAYER_ENEMY_COUNT(F) DT_PLAYER_AUTO_SALE(F) DT_PLAYER_LOADOUT(F) DT_PLAYER_PROGRESS(F)       \
    DT_PLAYER_IS_REST(F) DT_PLAYER_REST_LEVEL(F) DT_PLAYER_REST_OF(F)
#define DT_PLAYER_FILE_ORDER(F)                                                                      \
    DT_PLAYER_IDENTITY(F)                                                                            \
    DT_PLAYER_LOADOUT(F) DT_PLAYER_AUTO_SALE(F) DT_PLAYER_ENEMY_COUNT(F) DT_PLAYER_PROGRESS(F)       \
    DT_PLAYER_REST_LEVEL(F) DT_PLAYER_IS_REST(F) DT_PLAYER_REST_OF(F)
// clang-format on

DT_RECORD(PlayerForms, PlayerDataEntityCom, PlayerDataEntity, DT_PLAYER_MEMORY_ORDER, DT_PLAYER_FILE_ORDER)

}  // namespace dt
