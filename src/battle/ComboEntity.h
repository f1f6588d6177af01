#pragma once
// A fighter snapshot: the numbers and skills one fight works on, built afresh for every enemy
// from the enemy's scaled template or from the player record. Nothing a fight does to it goes
// back to the template or the record.

#include <functional>
#include <string>
#include <vector>

#include "base/Masked.h"
#include "base/Random.h"
#include "records/BattleSkill.h"
#include "records/Enemy.h"
#include "records/Player.h"

namespace dt {

struct ComboEntity {
    MaskedText title;
    MInt level;
    MFloat hp;   // current; the maximum is the value at set-up
    MFloat hpN;  // energy gauge: a skill fires at 100 or more
    MFloat hpNAdd;
    MFloat initHPN;
    MFloat hpNRcp;  // carried over from the player; no step reads it
    MFloat ak;
    MFloat bk;
    MFloat retHp;
    MFloat bob;
    MFloat zoz;
    MFloat miss;
    MFloat exp;   // no step reads it
    MFloat hide;  // no step reads it
    MFloat glod;  // the silver rate; no step reads it
    MFloat nobk;
    MFloat akrun;
    MFloat retHps;
    MFloat diffKills;
    MFloat fullHPN;
    MInt currSkillsNo;  // index of the next skill of the rotation
    std::vector<SkillEntitys> skills;
};

// What the hero's snapshot adds to the player record: the video bonuses (absolute amounts, 0
// while not running), the carried companions' bonus by attribute key and the affix sets' bonus
// by key. The caller brings the set counts up to date before asking.
struct HeroBonuses {
    float tmpak = 0;
    float tmpbk = 0;
    float tmphp = 0;
    std::function<float(const std::string&)> assist;
    std::function<float(const std::string&)> affix;
};

// The enemy's snapshot: a plain copy of the template's numbers, without caps.
ComboEntity ConventPlayEntity(const EnemyData& enemy);
// The hero's snapshot: the player's stats with every bonus, under the caps.
ComboEntity ConventPlayEntity(const PlayerDataEntity& player, const HeroBonuses& bonuses);
// The numbers (and the hero's title) of a snapshot, filled from the template or the player
// record; the skills are left as they are.
void ConventComboEntityFromPlayEntity(const EnemyData& enemy, ComboEntity& ce);
void ConventComboEntityFromPlayEntity(const PlayerDataEntity& player, const HeroBonuses& bonuses,
                                      ComboEntity& ce);

// Two stand-alone sample fighters with two skills each, for trying the rules by hand; the game
// itself never fights them.
ComboEntity InitEnemyVal(Random& random);
ComboEntity InitPlayVal(Random& random);

}  // namespace dt
