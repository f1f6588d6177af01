/*
 * Pins down the records that the builders make: system and custom skills, first-run counters and
 * bags, titles, chest rows, and the battle copies of skills. The builders are called directly,
 * with no game running; the date comes from a clock set by hand and title templates from a small
 * reader function. Some results are compared as JSON text, which fixes member names, their order
 * and which members are null.
 */
#include <gtest/gtest.h>

#include "base/Clock.h"
#include "records/BattleSkill.h"
#include "records/ConvertEntity.h"
#include "records/Item.h"
#include "records/Json.h"
#include "records/SkillUtils.h"

namespace dt {
namespace {

using C = ConvertEntity;

TEST(SkillUtils, BuildsTheSystemSkillsAsTabled) {
    struct Row {
        // `key` is the builder's argument and differs from the skill's own id in the first row,
        // where key 0 gives skill 101.
        int key, skillID, minLevel;
        const char* name;
        std::vector<int> effects;
    };
    const Row rows[] = {{0, 101, 1, "清明决", {1}}, {1, 1, 1, "重击", {2}},     {2, 2, 10, "破盾", {3, 7}},
                        {3, 3, 17, "挫骨", {4, 8}}, {4, 4, 24, "践踏", {5, 9}}, {5, 5, 31, "嗜血", {6, 10}}};
    for (const Row& row : rows) {
        const SkillEntity skill = SkillUtils::InitSystemSkill(row.key);
        EXPECT_EQ(skill.skillID, row.skillID);
        EXPECT_EQ(skill.skillName.Str(), row.name);
        EXPECT_EQ(skill.skillMinPlayerLevel, row.minLevel);
        EXPECT_EQ(skill.skillLevel, 1);
        EXPECT_EQ(skill.isActi, row.skillID == 1) << "only 重击 is obtained from the start";
        EXPECT_FALSE(skill.isDIY);
        // System skills have no use counts at all, whereas custom skills carry a list of three.
        EXPECT_FALSE(skill.skillUseCount);
        std::vector<int> effects;
        for (const auto& effect : *skill.skillactions) {
            effects.push_back(effect.ID);
            EXPECT_EQ(effect.count, 1);
        }
        // The lists are compared element by element, so the order of a skill's effects matters as
        // well as their ids.
        EXPECT_EQ(effects, row.effects);
    }
}

TEST(SkillUtils, EffectsCarryTheirAmounts) {
    for (int id = 1; id <= 10; ++id) {
        const SkillDescriptionEntity effect = SkillUtils::InitSystemEffect(id);
        // Effects 7 and 8 last two rounds and carry 0.2; the other eight last one round and carry
        // nothing.
        EXPECT_EQ(effect.round, id == 7 || id == 8 ? 2 : 1) << id;
        // The F is needed: 0.2 as a double is not equal to the nearest float, and the comparison
        // is exact.
        EXPECT_EQ(effect.finxedPerc, id == 7 || id == 8 ? 0.2F : 0.0F) << id;
    }
    EXPECT_EQ(SkillUtils::InitSDToTargetPause1().attr.Str(), "pause");
    EXPECT_TRUE(SkillUtils::InitSDToTargetPause1().isPause);
    EXPECT_EQ(SkillUtils::InitSDToMeAddHPRec().addHPPerc, 0.15F);
    EXPECT_EQ(SkillUtils::InitSDToMeHPByDoubleAK().damageCoe, 2.0F);
    EXPECT_EQ(SkillUtils::InitSDToTargetAttack(4).damageCoe, 1.2F);
    // The suffix is not simply the padded id: 1 gives 01, but 10 gives 52.
    EXPECT_EQ(SkillUtils::EffectFileSuffix(10), "52");
    EXPECT_EQ(SkillUtils::EffectFileSuffix(1), "01");

    // Two calls give two records.
    SkillEntity first = SkillUtils::InitDoubleAttack(1);
    const SkillEntity second = SkillUtils::InitDoubleAttack(1);
    (*first.skillactions)[0].damageCoe = 9.0F;
    // If the two skills shared one list of effects, the 9 written above would show up here.
    EXPECT_EQ((*second.skillactions)[0].damageCoe, 1.5F);
}

TEST(SkillUtils, CustomSkillsHaveThreeEmptyStars) {
    const SkillEntity skill = SkillUtils::InitEmptySkill(2);
    // Ids 1 to 5 belong to system skills, and the second custom skill gets 7.
    EXPECT_EQ(skill.skillID, 7);
    EXPECT_EQ(skill.skillName.Str(), "自创技能2");
    EXPECT_EQ(skill.skillDesc.Str(), "自创技能2");
    EXPECT_TRUE(skill.isDIY);
    EXPECT_FALSE(skill.isActi);
    ASSERT_EQ(skill.skillactions->size(), 3U);
    ASSERT_EQ(skill.skillUseCount->size(), 3U);
    // Effect ids run on from 90 with three to a skill: the third star of skill 2 is 90 + 3 + 2 =
    // 95, and the first star of skill 1 is 90.
    EXPECT_EQ((*skill.skillactions)[2].ID, 95);
    EXPECT_EQ((*skill.skillactions)[2].descName.Str(), "自创技能2的第3个属性");
    // Use-count ids put the skill's number before the star's, so skill 2 has 21 for its first star
    // and 23 for its third.
    EXPECT_EQ((*skill.skillUseCount)[0].id, 21);
    EXPECT_EQ(ToJson(C::Convert2SkillUseCountEntityCom((*skill.skillUseCount)[2])),
              R"({"id":23,"skillAttrType":0,"skillCount":0,"useMgr":null})");
    // Odd spellings such as finxedPerc are part of the text compared, so renaming a key breaks
    // this check.
    EXPECT_EQ(
        ToJson(C::Convert2SkillDescriptionEntityCom(SkillUtils::InitSDDIYSkill(1, 1))),
        R"({"ID":90,"info":null,"descName":"自创技能1的第1个属性","isAttack":false,"isMi":false,)"
        R"("isAdd":false,"attr":null,"round":0,"exeRound":0,"count":0,"fixedNumber":0.0,"finxedPerc":0.0,)"
        R"("damageCoe":0.0,"addHPPerc":0.0,"noBK":0.0,"addHPN":0,"subHPN":0,"roundVal":0.0,)"
        R"("isPause":false,"isEnd":false,"isAct":false})");
    // A number out of range throws instead of giving a half-filled skill.
    EXPECT_THROW(SkillUtils::InitEmptySkill(4), std::out_of_range);
}

TEST(FirstRunBuilders, WriteTheirFirstRecords) {
    const ManualClock clock(1767225600000);  // 2026-01-01 00:00 UTC
    const CountManagerCom counts = C::Convert2CountManagerCom(CountManagerUtils::InitADEnemy(clock));
    EXPECT_EQ(counts.taskDate, clock.Today());
    // Members not named here keep their defaults, so comparing whole records also checks that the
    // remaining counters start there.
    CountManagerCom expected{.taskCount = 10, .ztaskCount = 3, .btaskCount = 3, .taskDate = clock.Today()};
    EXPECT_EQ(counts, expected);

    // The two enemy lists are written as empty arrays, not as null.
    EXPECT_EQ(ToJson(C::Convert2ADXEntityCom(ADEnemyUtils::InitADEnemy())),
              R"({"id":1,"currLevel":0,"maxLevel":0,"maxLevelFinal":0,"isResMax":0,"isMaxAttack":false,)"
              R"("enemys":[],"enemysDes":[]})");

    // Likewise a new bag holds an empty dictionary, which reads back differently from a missing
    // one.
    EXPECT_EQ(ToJson(C::Convert2BagCom(BagUtils::InitPropBag())), R"({"bagName":"道具背包","bagDic":{}})");
    EXPECT_EQ(BagUtils::InitEquipBag().bagName, NullableText("装备背包"));
    EXPECT_EQ(BagUtils::InitRingBag().bagName, NullableText("技能碎片背包"));
    EXPECT_EQ(BagUtils::InitAttackBag().bagName, NullableText("助战背包"));
}

TEST(FirstRunBuilders, TitlesComeFromTheirTemplates) {
    // Records each path the builder asks for, so the check at the end can compare the requests
    // themselves.
    std::vector<std::string> asked;
    const ResourceReader read = [&](std::string_view path) -> std::optional<std::string> {
        asked.emplace_back(path);
        // A template that is not found makes InitTitle give back nothing; it does not throw.
        if (path != "Title/Title7") return std::nullopt;
        return R"({"titleID":7,"titleType":1,"titleName":"屠夫","titleAttr1":"ak","titleVal1":50,)"
               R"("titleExp":3000000000,"isUpload":1})";
    };
    const auto title = TitleUtils::InitTitle(7, read);
    ASSERT_TRUE(title);
    EXPECT_EQ(title->titleName.Str(), "屠夫");
    // The value is above 2147483647, so it would not fit a signed 32-bit member.
    EXPECT_EQ(title->titleExp, 3000000000LL);
    EXPECT_EQ(title->titleVal1, 50.0F);
    EXPECT_EQ(title->isUpload, 1);
    EXPECT_FALSE(TitleUtils::InitTitle(8, read));
    // One request for each title and no second attempt under another name.
    EXPECT_EQ(asked, (std::vector<std::string>{"Title/Title7", "Title/Title8"}));
}

TEST(ItemUtils, ChestRowsAreOneAnIdOfTheRange) {
    // Arguments are the first id, the last id, the drop value and the count. Both ends are
    // included: 20 to 27 gives 27 - 20 + 1 = 8 rows.
    const EnemyDropList rows = ItemUtils::CreateEDEntity(20, 27, 20, 1);
    ASSERT_EQ(rows.size(), 8U);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].ItemID, 20 + static_cast<int>(i));
        EXPECT_EQ(rows[i].Drop, 20);
        EXPECT_EQ(rows[i].Count, 1);
        // ID and EnemyID are left at 0; chest rows are told apart by ItemID.
        EXPECT_EQ(rows[i].ID, 0);
        EXPECT_EQ(rows[i].EnemyID, 0);
    }
    EXPECT_EQ(ItemUtils::CreateEDEntity(901, 901, 2, 3).size(), 1U);
    // A last id below the first gives no rows, while equal ids give one.
    EXPECT_TRUE(ItemUtils::CreateEDEntity(5, 4, 10, 1).empty());
}

TEST(BattleSkills, CopyEveryMemberButTheDisplayText) {
    SkillEntity skill = SkillUtils::InitDoubleAttack(2);
    // This number and the flags below are moved off their defaults, so a member forgotten in the
    // copy would be noticed.
    skill.displayNo = 4;
    (*skill.skillactions)[1].isMi = true;
    (*skill.skillactions)[1].isAdd = true;
    (*skill.skillactions)[1].isAttack = true;
    const SkillEntitys battle = ConventSkillEntity(skill);
    EXPECT_EQ(battle.skillID, 2);
    EXPECT_EQ(battle.displayNo, 4);
    EXPECT_EQ(battle.skillName, NullableText("破盾"));
    ASSERT_EQ(battle.skillactions.size(), 2U);
    EXPECT_EQ(battle.skillactions[0].ID, 3);
    EXPECT_EQ(battle.skillactions[0].damageCoe, 1.5F);
    EXPECT_EQ(battle.skillactions[1].ID, 7);
    EXPECT_TRUE(battle.skillactions[1].isMi && battle.skillactions[1].isAdd &&
                battle.skillactions[1].isAttack);
    EXPECT_EQ(battle.skillactions[1].attr, NullableText("bk"));
    EXPECT_FALSE(battle.attrs);

    // The cast says which pointer type is meant, as a bare nullptr has none. A null effect becomes
    // a default action.
    EXPECT_EQ(ConventSkillAction(static_cast<const SkillDescriptionEntity*>(nullptr)), SkillAction{});

    const EnemySkills enemySkill = FromJson<EnemySkills>(
        R"({"skillName":"撕咬","skillID":12,"isMain":true,"skillactions":[{"ID":3,"descName":"x","damageCoe":1.1}]})");
    const SkillEntitys enemy = ConventSkillEntity(enemySkill);
    EXPECT_TRUE(enemy.isMain);
    // The enemy skill's text gives no display number, so the battle copy has 0.
    EXPECT_EQ(enemy.displayNo, 0);
    ASSERT_EQ(enemy.skillactions.size(), 1U);
    EXPECT_EQ(enemy.skillactions[0].damageCoe, 1.1F);
}

TEST(EnemyData, TemplatesReadWithTheirSkills) {
    const EnemyData enemy = FromJson<EnemyData>(
        R"({"id":12,"objName":"山魈","level":30,"addExp":400,"hp":900,"skills":[{"skillID":1,"skillactions":null}]})");
    EXPECT_EQ(enemy.objName, NullableText("山魈"));
    EXPECT_EQ(enemy.addExp, 400);
    EXPECT_EQ(enemy.hp, 900.0F);
    ASSERT_TRUE(enemy.skills);
    EXPECT_EQ((*enemy.skills)[0].skillID, 1);
    // A null list in the text stays unset and is not turned into an empty one, so readers must
    // test it before use.
    EXPECT_FALSE((*enemy.skills)[0].skillactions);
}

}  // namespace
}  // namespace dt
