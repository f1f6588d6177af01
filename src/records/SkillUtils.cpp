#include "records/SkillUtils.h"

#include <array>
#include <stdexcept>
#include <string>

namespace dt {

namespace {

struct SystemEffect {
    int id;
    std::string_view fileSuffix;
    const char* descName;
    bool isAttack, isMi, isAdd;
    const char* attr;
    int round;
    float damageCoe, finxedPerc, addHPPerc;
    bool isPause;
};

constexpr std::array<SystemEffect, 10> kEffects = {{
    {1, "01", "恢复自身攻击力200%的气血", true, true, true, "hp", 1, 2.0F, 0, 0, false},
    {2, "11", "150%伤害打击", true, false, false, "hp", 1, 1.5F, 0, 0, false},
    {3, "21", "150%伤害打击", true, false, false, "hp", 1, 1.5F, 0, 0, false},
    {4, "31", "100%伤害打击", true, false, false, "hp", 1, 1.0F, 0, 0, false},
    {5, "41", "120%伤害打击", true, false, false, "hp", 1, 1.2F, 0, 0, false},
    {6, "51", "150%伤害打击", true, false, false, "hp", 1, 1.5F, 0, 0, false},
    {7, "22", "降低敌方20%防御", false, false, false, "bk", 2, 0, 0.2F, 0, false},
    {8, "32", "降低敌方20%攻击", false, false, false, "ak", 2, 0, 0.2F, 0, false},
    {9, "42", "晕眩1回合", false, false, false, "pause", 1, 0, 0, 0, true},
    {10, "52", "攻击吸血15%", true, true, true, "hp", 1, 0, 0, 0.15F, false},
}};

struct SystemSkill {
    int skillID;
    const char* skillName;
    const char* skillDesc;
    int skillMinPlayerLevel;
    bool isActi;
    std::array<int, 2> effects;  // 0: none
};

// In key order "0".."5".
constexpr std::array<SystemSkill, SkillUtils::kSystemSkillCount> kSkills = {{
    {101, "清明决", "回复自身攻击力百分比的气血", 1, false, {1, 0}},
    {1, "重击", "对敌方进行伤害打击", 1, true, {2, 0}},
    {2, "破盾", "对敌方进行伤害打击,并降低敌方防御", 10, false, {3, 7}},
    {3, "挫骨", "对敌方进行伤害打击,并降低敌方攻击", 17, false, {4, 8}},
    {4, "践踏", "对敌方进行伤害打击,晕眩敌方", 24, false, {5, 9}},
    {5, "嗜血", "对敌方进行伤害打击,并吸血", 31, false, {6, 10}},
}};

void CheckRange(int value, int low, int high, const char* what) {
    if (value < low || value > high) throw std::out_of_range(std::string(what) + " " + std::to_string(value));
}

const SystemEffect& EffectRow(int id) {
    CheckRange(id, 1, static_cast<int>(kEffects.size()), "no system effect");
    return kEffects[static_cast<std::size_t>(id - 1)];
}

SkillEntity BuildSystemSkill(const SystemSkill& row) {
    SkillEntity skill;
    skill.skillName = row.skillName;
    skill.skillDesc = row.skillDesc;
    skill.skillID = row.skillID;
    skill.skillLevel = 1;
    skill.skillMinPlayerLevel = row.skillMinPlayerLevel;
    skill.isDIY = false;
    skill.isActi = row.isActi;
    skill.skillactions.emplace();
    for (int effect : row.effects)
        if (effect != 0) skill.skillactions->push_back(SkillUtils::InitSystemEffect(effect));
    return skill;
}

}  // namespace

SkillEntity SkillUtils::InitAddMeHPByAK() {
    return BuildSystemSkill(kSkills[0]);
}

SkillEntity SkillUtils::InitDoubleAttack(int n) {
    CheckRange(n, 1, kSystemSkillCount - 1, "no system skill");
    return BuildSystemSkill(kSkills[static_cast<std::size_t>(n)]);
}

SkillEntity SkillUtils::InitSystemSkill(int key) {
    return key == 0 ? InitAddMeHPByAK() : InitDoubleAttack(key);
}

SkillEntity SkillUtils::InitEmptySkill(int n) {
    CheckRange(n, 1, kCustomSkillCount, "no custom skill");
    SkillEntity skill;
    const std::string name = "自创技能" + std::to_string(n);
    skill.skillName = name.c_str();
    skill.skillDesc = name.c_str();
    skill.skillID = 5 + n;
    skill.skillLevel = 1;
    skill.skillMinPlayerLevel = 1;
    skill.isDIY = true;
    skill.isActi = false;
    skill.skillactions.emplace();
    skill.skillUseCount.emplace();
    for (int m = 1; m <= kStarCount; ++m) {
        skill.skillactions->push_back(InitSDDIYSkill(n, m));
        skill.skillUseCount->push_back(InitSkillUseCount(n, m));
    }
    return skill;
}

SkillDescriptionEntity SkillUtils::InitSystemEffect(int id) {
    const SystemEffect& row = EffectRow(id);
    SkillDescriptionEntity effect;
    effect.ID = row.id;
    effect.descName = row.descName;
    effect.isAttack = row.isAttack;
    effect.isMi = row.isMi;
    effect.isAdd = row.isAdd;
    effect.attr = row.attr;
    effect.round = row.round;
    effect.count = 1;
    effect.damageCoe = row.damageCoe;
    effect.finxedPerc = row.finxedPerc;
    effect.addHPPerc = row.addHPPerc;
    effect.isPause = row.isPause;
    return effect;
}

std::string_view SkillUtils::EffectFileSuffix(int id) {
    return EffectRow(id).fileSuffix;
}

SkillDescriptionEntity SkillUtils::InitSDToMeHPByDoubleAK() {
    return InitSystemEffect(1);
}
SkillDescriptionEntity SkillUtils::InitSDToTargetAttack(int n) {
    CheckRange(n, 1, 5, "no strike effect");
    return InitSystemEffect(n + 1);
}
SkillDescriptionEntity SkillUtils::InitSDToTargetSubBK1() {
    return InitSystemEffect(7);
}
SkillDescriptionEntity SkillUtils::InitSDToTargetSubAK1() {
    return InitSystemEffect(8);
}
SkillDescriptionEntity SkillUtils::InitSDToTargetPause1() {
    return InitSystemEffect(9);
}
SkillDescriptionEntity SkillUtils::InitSDToMeAddHPRec() {
    return InitSystemEffect(10);
}

SkillDescriptionEntity SkillUtils::InitSDDIYSkill(int n, int m) {
    CheckRange(n, 1, kCustomSkillCount, "no custom skill");
    CheckRange(m, 1, kStarCount, "no star");
    SkillDescriptionEntity effect;
    effect.ID = 90 + 3 * (n - 1) + (m - 1);
    const std::string name = "自创技能" + std::to_string(n) + "的第" + std::to_string(m) + "个属性";
    effect.descName = name.c_str();
    return effect;
}

SkillUseCountEntity SkillUtils::InitSkillUseCount(int n, int m) {
    CheckRange(n, 1, kCustomSkillCount, "no custom skill");
    CheckRange(m, 1, kStarCount, "no star");
    SkillUseCountEntity star;
    star.id = 10 * n + m;
    return star;
}

}  // namespace dt
