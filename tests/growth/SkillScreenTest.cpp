#include <QQuickItem>
#include <QQuickWindow>

#include "battle/AttackUtils.h"
#include "battle/ComboEntity.h"
#include "growth/ScreenFixture.h"
#include "growth/SkillPanelData.h"
#include "growth/Skills.h"

namespace dt::testing {
namespace {

// The hero's and the target's side of a cast, for its immediate hit only.
struct Bystander : SkillReceiver {
    int UpdateHp(int amount) override { return amount; }
    int SubHPN(int amount) override { return amount; }
};

// The hit of the hero's in-use skill with this id on a target without defence, the hero's
// attack set to 1000: the battle's own snapshot and cast.
int StrikeOf(const PlayerDataEntity& player, int skillID) {
    HeroBonuses bonuses;
    bonuses.assist = [](const std::string&) { return 0.0F; };
    bonuses.affix = [](const std::string&) { return 0.0F; };
    ComboEntity hero = ConventPlayEntity(player, bonuses);
    hero.ak = 1000;
    ComboEntity target;
    target.hp = 100000;
    EffectList onHero;
    EffectList onTarget;
    Bystander heroActor;
    Bystander targetActor;
    MInt addHPN = 0;
    for (SkillEntitys& skill : hero.skills)
        if (skill.skillID == skillID)
            return AttackUtils::MAttackAction(
                skill, {hero, target, onHero, onTarget, heroActor, targetActor, addHPN});
    return -1;
}

class SkillScreenTest : public ScreenFixture {
protected:
    void OpenSkills() {
        Open([this](Scene& scene) {
            panel = &scene.Add<SkillPanelData>(Game());
            scene.OnStart([this] { panel->Show(); });
        });
    }
    SkillPanelData* panel = nullptr;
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
    driver->Tap("ActiSkillScript");
    driver->Frames(1);
    driver->Tap("RingSlot(Clone)");  // the skill star is spent: only the fragment is left
    driver->Tap("UseSkillItem");
    EXPECT_EQ(LastToast(), "使用碎片成功");
    EXPECT_EQ(driver->TextOf("starTxt"), "10%伤害打击");
    EXPECT_EQ(driver->TextOf("useCountTxt"), "1 / 20");
    driver->Frames(1);
    Picture("skill-builder");
    driver->Tap("BuildPanelClose");
    driver->Tap("skillImage6");
    EXPECT_EQ(driver->TextOf("skillNo6"), "2");
    const int skillID = skills::Find(Game(), "6", true)->skillID;
    EXPECT_EQ(StrikeOf(Game().player, skillID), 100);
    Picture("skill-screen");

    Restart();
    OpenSkills();
    driver->Tap("skill6");
    driver->Tap("buildBtn");
    driver->Tap("attr1");
    driver->Tap("RingSlot(Clone)");
    driver->Tap("UseSkillItem");
    driver->Tap("BuildPanelClose");
    driver->Tap("renameBtn");
    driver->Type("nameTxt", "青锋诀");
    driver->Tap("renameOkBtn");
    EXPECT_EQ(LastToast(), "技能名称修改成功");
    EXPECT_EQ(driver->TextOf("skill6"), "青锋诀");

    driver.reset();
    const PlayerDataEntity& player = Restart().player;
    const SkillEntity& inUse = (*player.skills)[1];
    EXPECT_EQ(inUse.skillName.Str(), "青锋诀");
    EXPECT_FLOAT_EQ((*inUse.skillactions)[0].damageCoe, 0.2F);
    EXPECT_EQ(StrikeOf(player, skillID), 200);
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

TEST_F(SkillScreenTest, EachTilesLabelShowsWholeAndKeepsApartFromItsNeighbours) {
    OpenSkills();
    // The smallest window, where the type is largest against the canvas.
    driver->Game().Window().resize(800, 450);
    driver->Grab();
    // The painted extent of a tile's label on the canvas: its text is centred in its box.
    const auto painted = [this](int tile) {
        const std::string name = "skLevel" + std::to_string(tile);
        QQuickItem* label = driver->Find(name);
        EXPECT_FALSE(label->property("truncated").toBool()) << driver->TextOf(name);
        const QRectF box = driver->Bounds(name);
        const double margin = (box.width() - label->property("contentWidth").toDouble()) / 2;
        return std::pair{box.left() + margin, box.right() - margin};
    };
    // The custom skills' default names are the longest labels of a new game.
    EXPECT_EQ(driver->TextOf("skLevel7"), "自创技能2 Lv.1");
    // They keep at least as far apart as the tiles themselves, and above the line below them.
    for (int tile = 5; tile < 8; ++tile)
        EXPECT_GE(painted(tile + 1).first - painted(tile).second, 12) << tile;
    for (int tile = 1; tile <= 8; ++tile) {
        const std::string below = "skpLevel" + std::to_string(tile);
        const QRectF above = driver->Bounds("skLevel" + std::to_string(tile));
        EXPECT_LE(above.bottom(), driver->Bounds(below).top() + 0.5) << tile;
    }
}

}  // namespace
}  // namespace dt::testing
