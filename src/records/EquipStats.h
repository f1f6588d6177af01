#pragma once
// The eighteen stats of an equipment piece: which player member each one adds to when the piece
// is worn, and how the piece's description lists it.

#include <array>

#include "records/Item.h"
#include "records/Player.h"

namespace dt {

struct EquipStat {
    MFloat ItemEntity::*item;
    MFloat PlayerDataEntity::*player;
    const char* label;  // null: the description leaves the stat out
    bool isRate;        // described as the value x 100 followed by "%"
};

inline constexpr std::array<EquipStat, 18> kEquipStats = {{
    {&ItemEntity::itemEquipHP, &PlayerDataEntity::hp, "气血: ", false},
    {&ItemEntity::itemEquipAk, &PlayerDataEntity::ak, "攻击: ", false},
    {&ItemEntity::itemEquipBk, &PlayerDataEntity::bk, "防御: ", false},
    {&ItemEntity::itemEquipHPN, &PlayerDataEntity::initHPN, "初始怒气值: ", false},
    {&ItemEntity::itemEquipHPNAdd, &PlayerDataEntity::hpNAdd, nullptr, false},
    {&ItemEntity::itemEquipHPNRcp, &PlayerDataEntity::hpNRcp, nullptr, false},
    {&ItemEntity::itemEquipRetHp, &PlayerDataEntity::retHp, "每回合回血: ", false},
    {&ItemEntity::itemEquipBob, &PlayerDataEntity::bob, "暴击率: ", true},
    {&ItemEntity::itemEquipZoz, &PlayerDataEntity::zoz, "致命一击率: ", true},
    {&ItemEntity::itemEquipMiss, &PlayerDataEntity::miss, "闪避率: ", true},
    {&ItemEntity::itemEquipExp, &PlayerDataEntity::exp, "经验百分比: ", true},
    {&ItemEntity::itemEquipHide, &PlayerDataEntity::hide, "隐藏BOSS率: ", true},
    {&ItemEntity::itemEquipGlodprc, &PlayerDataEntity::glodprc, "银币百分比: ", true},
    {&ItemEntity::itemEquipNoBK, &PlayerDataEntity::nobk, "无视防御率: ", true},
    {&ItemEntity::itemEquipAKRun, &PlayerDataEntity::akrun, "吸血率: ", true},
    {&ItemEntity::itemEquipRetHps, &PlayerDataEntity::retHps, "每回合回血百分比: ", true},
    {&ItemEntity::itemEquipDiffKills, &PlayerDataEntity::diffKills, "免伤率: ", true},
    {&ItemEntity::itemEquipFullHPN, &PlayerDataEntity::fullHPN, "初始满怒率: ", true},
}};

}  // namespace dt
