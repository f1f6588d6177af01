/*
 * Looks up the player's level in a fixed table each time the panel is shown, sets the text found
 * there and calls the row's red-dot method, if it has one.
 */
#include "shell/DlalogSystem2.h"

#include "shell/RedPointSystem.h"
#include "state/GameData.h"

namespace dt {

namespace {
struct Hint {
    int level;
    const char* text;
    // Null when the hint only has a text to show.
    void (RedPointSystem::*dot)();
};

// Levels match exactly, not as ranges: level 16 finds neither the row of 15 nor that of 17.
const Hint kHints[] = {
    {1,
     "穿戴好装备 , 就可以踏上征途了. 现在去 <color=yellow> 闯关 </color> , 里面有神秘人和小花的线索 !"
     "<color=red>系统赠送了自创技能相关材料,现在可以去自创自己独一无二的技能!</color>",
     &RedPointSystem::SetRedByLevel},
    {10,
     "恭喜升到10级 , 打开背包把10级可用的装备穿戴上. 然后进入"
     "<color=yellow>角色</color> , 点击<color=red>“装备”</color>后通过升级装备来提升实力!",
     &RedPointSystem::SetRedByAD},
    {15, "恭喜等级提升到15级 , 记得10级之后每5级更换一次装备并升级装备 , 提升整体实力 , 继续追踪线索!",
     nullptr},
    {17,
     "恭喜获得新的技能 <color=yellow>挫骨</color> , 给敌人造成伤害的同时 , 还能降低敌人攻击. 前往"
     "<color=red>技能</color>页面可以调整技能的优先顺序",
     nullptr},
    {20, "恭喜等级提升到20级 , 挑战梦境天梯可获得大量经验,技能碎片以及特殊装备!",
     &RedPointSystem::SetRedByADX},
    {24,
     "恭喜获得新的技能 <color=yellow>践踏</color> , 给敌人造成伤害的同时 , 还能晕眩敌人.前往"
     "<color=red>技能</color>页面可以调整技能的优先顺序",
     nullptr},
    {31,
     "恭喜获得新的技能 <color=yellow>嗜血</color> , 给敌人造成伤害的同时 , 还能吸血.前往"
     "<color=red>技能</color>页面可以调整技能的优先顺序",
     &RedPointSystem::SetRedBySkill},
};
}  // namespace

DlalogSystem2::DlalogSystem2(GameData& game, RedPointSystem& redPoints)
    : Screen("shell/DlalogSystem2"), game_(game), redPoints_(redPoints) {}

void DlalogSystem2::Created() {
    showText_ = Find<Text>("showText");
}

void DlalogSystem2::Shown() {
    const int level = game_.player.level;
    // The loop does not stop at a match: should two rows share a level, the later text would stay
    // while the dots of both were set.
    for (const Hint& hint : kHints) {
        if (hint.level != level) continue;
        showText_.Set(hint.text);
        if (hint.dot != nullptr) (redPoints_.*hint.dot)();
    }
}

}  // namespace dt
