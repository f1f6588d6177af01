#include "growth/ScreenFixture.h"
#include "growth/SkillPanel.h"
#include "growth/Skills.h"

namespace dt::testing {
namespace {

class SkillScreenTest : public ScreenFixture {
protected:
    void OpenSkills() {
        Open([this](Scene& scene) {
            panel = &scene.Add<SkillPanel>(Game());
            scene.OnStart([this] { panel->Show(); });
        });
    }
    SkillPanel* panel = nullptr;
};

TEST_F(SkillScreenTest, BuildACustomSkillByTapsAndItStrikesWithItsNewAmountsAfterARestart) {
    Give(skills::kSkillStarItem, 1);
    Give(901, 2);
    OpenSkills();
    driver->Tap("skill6");
    EXPECT_EQ(driver->TextOf("showTxt").rfind("自创技能1", 0), 0U);
    driver->Tap("buildBtn");
    EXPECT_EQ(driver->TextOf("titleTxt"), "自创技能1");
    driver->Tap("attr1");
    EXPECT_EQ(driver->TextOf("starTxt"), "还未使用技能碎片,请使用右侧背包中的碎片增强属性");
    driver->Tap("actBtn");
    driver->Frames(1);
    driver->Tap("cell(Clone)");  // the skill star is spent: only the fragment is left
    driver->Tap("useBtn");
    EXPECT_EQ(LastToast(), "使用碎片成功");
    EXPECT_EQ(driver->TextOf("starTxt"), "10%伤害打击");
    EXPECT_EQ(driver->TextOf("useCountTxt"), "1 / 20");
    driver->Frames(1);
    Picture("skill-builder");
    driver->Tap("closeBtn");
    driver->Tap("skillImage6");
    EXPECT_EQ(driver->TextOf("skillNo6"), "2");
    Picture("skill-screen");

    Restart();
    OpenSkills();
    driver->Tap("skill6");
    driver->Tap("buildBtn");
    driver->Tap("attr1");
    driver->Tap("cell(Clone)");
    driver->Tap("useBtn");
    driver->Tap("closeBtn");
    driver->Tap("renameBtn");
    driver->Type("nameTxt", "青锋诀");
    driver->Tap("renameOkBtn");
    EXPECT_EQ(LastToast(), "技能名称修改成功");
    EXPECT_EQ(driver->TextOf("skill6"), "青锋诀");

    driver.reset();
    const SkillEntity& inUse = (*Restart().player.skills)[1];
    EXPECT_EQ(inUse.skillName.Str(), "青锋诀");
    EXPECT_FLOAT_EQ((*inUse.skillactions)[0].damageCoe, 0.2F);
}

TEST_F(SkillScreenTest, TheToolsNeedASelectedCustomSkill) {
    OpenSkills();
    EXPECT_FALSE(driver->IsShown("buildBtn"));
    driver->Tap("skill2");
    EXPECT_EQ(driver->TextOf("showTxt"), "破盾\r\n150%伤害打击\r\n降低敌方20%防御\r\n技能效果影响 2 回合");
    EXPECT_FALSE(driver->IsShown("buildBtn"));
    driver->Tap("skillImage3");
    EXPECT_EQ(LastToast(), "角色等级未达到 17 级");
    EXPECT_EQ(driver->TextOf("skillNo1"), "1");
}

}  // namespace
}  // namespace dt::testing
