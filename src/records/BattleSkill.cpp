/*
 * Copies hero skills and enemy skill templates into the plain records of a battle, with one shared
 * template reading the members both sources have.
 */
#include "records/BattleSkill.h"

#include "records/RecordCopy.h"

namespace dt {

namespace {

template <typename Skill>
SkillEntitys BattleSkill(const Skill& skill) {
    SkillEntitys battle;
    battle.skillName = copy::Value<NullableText>(skill.skillName);
    battle.skillDesc = copy::Value<NullableText>(skill.skillDesc);
    battle.skillID = skill.skillID;
    battle.isMain = skill.isMain;
    // A skill without an effect list gives empty skillactions. The element's type selects the
    // matching ConventSkillAction overload.
    if (skill.skillactions)
        for (const auto& effect : *skill.skillactions)
            battle.skillactions.push_back(ConventSkillAction(&effect));
    return battle;
}

}  // namespace

SkillEntitys ConventSkillEntity(const SkillEntity& skill) {
    SkillEntitys battle = BattleSkill(skill);
    // Only a hero skill brings a displayNo; a copy of an enemy skill keeps the default 0.
    battle.displayNo = skill.displayNo;
    return battle;
}

SkillEntitys ConventSkillEntity(const EnemySkills& skill) {
    return BattleSkill(skill);
}

SkillAction ConventSkillAction(const SkillDescriptionEntity* effect) {
    return effect ? copy::Record<SkillAction>(*effect) : SkillAction{};
}

SkillAction ConventSkillAction(const EnemySkillDescription* effect) {
    return effect ? copy::Record<SkillAction>(*effect) : SkillAction{};
}

}  // namespace dt
