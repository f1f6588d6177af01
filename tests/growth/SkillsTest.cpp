/*
 * Covers the rules for custom and system skills: activating stars, feeding fragments, putting
 * skills into use, renaming and resetting. The Builder holds the chosen star and fragment, the
 * skills functions change the game's records, and refusals are told by toasts. An in-use skill is
 * a copy in the player's list and must follow its record, so many tests look at both. Restart
 * loads the game again, which shows whether a change was saved and not just held in memory.
 */
#include "growth/Skills.h"

#include <map>
#include <string>
#include <utility>

#include "growth/GrowthFixture.h"
#include "records/ConvertEntity.h"
#include "records/Json.h"

namespace dt::testing {
namespace {

// One builder serves a whole test, so the star and fragment chosen by one call stay selected until
// the next call replaces them.
class SkillsTest : public GrowthFixture {
protected:
    // Activates the star with a skill star from the bag.
    void Activate(SkillEntity& skill, int star) {
        Give(skills::kSkillStarItem, 1);
        builder.star = star;
        builder.ActivateStar(Game(), &skill);
        // A failed ASSERT in a helper leaves only the helper. The calling test goes on, so its
        // later failures may merely follow from this one.
        ASSERT_TRUE(skills::StarEffect(skill, star)->isAct);
    }
    // Looks the fragment up anew each time. If the bag holds none, the selection is empty and
    // UseFragment refuses, which some tests rely on.
    bool Feed(SkillEntity& skill, int star, int fragmentId) {
        builder.star = star;
        builder.fragment = GameData::FindItemByBag(Game().ringBagEntity, fragmentId);
        return builder.UseFragment(Game(), &skill);
    }
    skills::Builder builder;
};

TEST_F(SkillsTest, DescriptionListsEffectsAndLastingRounds) {
    EXPECT_EQ(skills::Description(System(2)),
              "破盾\r\n150%伤害打击\r\n降低敌方20%防御\r\n技能效果影响 2 回合");
    EXPECT_EQ(skills::Description(Custom(1)),
              "自创技能1\r\n自创技能1的第1个属性\r\n自创技能1的第2个属性\r\n自创技能1的第3个属性\r\n");
}

TEST_F(SkillsTest, PuttingIntoUseNumbersByOrderAndRefusesAFourthOrTooLowALevel) {
    GameData& game = Game();
    // High enough that the level does not get in the way of the three-skill limit tested first.
    game.player.level = 40;
    ASSERT_EQ(skills::GetSkillNo(game.player, 1), 1);  // a new hero starts with 重击
    skills::ToggleInUse(game, System(5));
    skills::ToggleInUse(game, System(2));
    EXPECT_EQ(skills::GetSkillNo(game.player, 5), 2);
    skills::ToggleInUse(game, System(3));
    EXPECT_EQ(LastToast(), "最多启用三个技能");
    skills::ToggleInUse(game, System(1));
    // Taking out the first skill moves the others up: 5 goes from 2 to 1 and 2 goes from 3 to 2. A
    // skill not in use has number 0.
    EXPECT_EQ(skills::GetSkillNo(game.player, 5), 1);
    EXPECT_EQ(skills::GetSkillNo(game.player, 2), 2);
    EXPECT_EQ(skills::GetSkillNo(game.player, 1), 0);

    game.player.level = 9;
    // Only two skills are in use by now, so the refusal comes from the level and not from the
    // limit.
    skills::ToggleInUse(game, System(3));
    EXPECT_EQ(LastToast(), "角色等级未达到 17 级");
    EXPECT_EQ(skills::GetSkillNo(Restart().player, 5), 1) << "each tap is saved";
}

TEST_F(SkillsTest, ACustomSkillNeedsAFedStarBeforeUse) {
    skills::ToggleInUse(Game(), Custom(1));
    EXPECT_EQ(LastToast(), "自创技能没有属性 , 不能启用");
    // An activated star alone is not enough. The skill is refused until a fragment has given that
    // star an effect.
    Activate(Custom(1), 2);
    skills::ToggleInUse(Game(), Custom(1));
    EXPECT_EQ(LastToast(), "自创技能没有属性 , 不能启用");
    Give(901, 1);
    ASSERT_TRUE(Feed(Custom(1), 2, 901));
    skills::ToggleInUse(Game(), Custom(1));
    // Number 2, as a new hero already has one skill in use. Custom(1) has the id 6.
    EXPECT_EQ(skills::GetSkillNo(Game().player, 6), 2);
}

TEST_F(SkillsTest, ActivatingAStarSpendsOneSkillStarAndOnlyOnce) {
    SkillEntity& skill = Custom(1);
    Game().ringBagEntity.bagDic->Remove(skills::kSkillStarItem);  // the first run gives one
    builder.ActivateStar(Game(), &skill);
    EXPECT_EQ(LastToast(), "请先选中属性星");
    builder.star = 3;
    builder.ActivateStar(Game(), &skill);
    EXPECT_EQ(LastToast(), "没有技能星,无法激活属性");
    Give(skills::kSkillStarItem, 1);
    builder.ActivateStar(Game(), &skill);
    EXPECT_EQ(Held(skills::kSkillStarItem), 0);
    EXPECT_EQ(skills::ActivatedStars(skill), 1);
    Give(skills::kSkillStarItem, 1);
    builder.ActivateStar(Game(), &skill);
    EXPECT_EQ(LastToast(), "当前属性已是激活状态");
    // The refused second try must not spend the skill star just given.
    EXPECT_EQ(Held(skills::kSkillStarItem), 1);
    EXPECT_TRUE(skills::StarEffect(*Restart().skillDIYDic.Find("6"), 3)->isAct);
}

TEST_F(SkillsTest, FragmentsAddUpOnAStarAndRewriteItsText) {
    SkillEntity& skill = Custom(1);
    Activate(skill, 1);
    Give(901, 1);
    Give(902, 1);
    Give(903, 1);
    for (const char* expected : {"10%伤害打击", "25%伤害打击", "45%伤害打击"}) {
        // The count so far picks the next fragment: 0 gives 901, 1 gives 902 and 2 gives 903. They
        // add 10, 15 and 20, so the text goes from 10 to 25 to 45 percent.
        const int id = 901 + static_cast<int>(skills::StarCounter(skill, 1)->skillCount.Get());
        ASSERT_TRUE(Feed(skill, 1, id));
        EXPECT_EQ(skills::StarEffect(skill, 1)->descName.Str(), expected);
    }
    const SkillUseCountEntity& counter = *skills::StarCounter(skill, 1);
    EXPECT_EQ(counter.skillCount, 3);
    EXPECT_EQ(counter.skillAttrType, 1);
    EXPECT_EQ(counter.useMgr->Find(902)->Get(), 1);
    EXPECT_EQ(builder.CountText(skill), "3 / 20");
    EXPECT_FALSE(builder.fragment) << "the last piece left the bag";
    EXPECT_FALSE(Feed(skill, 1, 903));
    EXPECT_EQ(LastToast(), "请选中技能碎片");
}

TEST_F(SkillsTest, FragmentFamiliesBuildTheirEffects) {
    struct Case {
        int id;
        int pieces;
        const char* text;
    };
    // Feeds the effect directly, with no star or bag. Where the pieces add up the text shows the
    // sum, as two of 905 give 4%, while two of 910 still read one round.
    for (const Case& c :
         {Case{905, 2, "4%吸血率"}, Case{909, 1, "3%无视防御率"}, Case{910, 2, "晕眩敌方1回合"},
          Case{912, 2, "增加自身 4 怒气"}, Case{916, 1, "减少敌方 3 怒气"}}) {
        SkillDescriptionEntity effect;
        ItemEntity fragment;
        fragment.itemID = c.id;
        for (int i = 0; i < c.pieces; ++i)
            skills::BuildSkillDescription(effect, fragment);
        EXPECT_EQ(effect.descName.Str(), c.text) << c.id;
        EXPECT_EQ(effect.count, 1);
        EXPECT_EQ(effect.isPause.Get(), c.id == 910);
        EXPECT_EQ(effect.isMi.Get(), c.id >= 911 && c.id <= 913);
    }
}

TEST_F(SkillsTest, FeedingRefusalsChangeNothing) {
    SkillEntity& skill = Custom(1);
    // Enough for the 20 pieces that a star takes and 5 more. Those 5 must still be there after all
    // the refusals.
    Give(901, 25);
    Give(904, 1);
    EXPECT_FALSE(Feed(skill, 1, 901));
    EXPECT_EQ(LastToast(), "当前属性星未激活,不能使用碎片");
    Activate(skill, 1);
    Activate(skill, 2);
    for (int i = 0; i < skills::kMaxPiecesPerStar; ++i)
        ASSERT_TRUE(Feed(skill, 1, 901));
    EXPECT_EQ(builder.CountText(skill), "20 / 20");
    EXPECT_FALSE(Feed(skill, 1, 901));
    // A feed beyond the cap gives two messages, so the first of them is the last but one toast.
    EXPECT_EQ(toasts[toasts.size() - 2], "当前类型技能碎片已使用20次");
    EXPECT_EQ(LastToast(), "技能碎片已经达到上限");
    EXPECT_FALSE(Feed(skill, 1, 904));
    EXPECT_EQ(LastToast(), "当前技能碎片与属性星的类型不一致");
    // Star 2 is active and empty, but star 1 of the same skill already uses this type. The rule
    // holds within one skill, as the last lines show with a second skill.
    EXPECT_FALSE(Feed(skill, 2, 901));
    EXPECT_EQ(LastToast(), "已经有属性星使用过该类型的技能碎片");
    EXPECT_EQ(Held(901), 5);

    // A fragment used up elsewhere while still selected.
    builder.star = 2;
    // The builder keeps its own pointer to the entry, so the selection outlives the bag's last
    // piece. UseFragment therefore has to check the stock and not only that something is selected.
    builder.fragment = GameData::FindItemByBag(Game().ringBagEntity, 904);
    Game().SubItemByBag(Game().ringBagEntity, 904, 1);
    EXPECT_FALSE(builder.UseFragment(Game(), &skill));
    EXPECT_EQ(LastToast(), "物品数量不足");
    EXPECT_EQ(skills::StarCounter(skill, 2)->skillCount, 0);

    // Another custom skill takes the same type.
    Activate(Custom(2), 1);
    EXPECT_TRUE(Feed(Custom(2), 1, 901));
}

TEST_F(SkillsTest, AnInUseSkillFollowsItsBuildAndNameAcrossARestart) {
    Activate(Custom(1), 1);
    Give(901, 2);
    ASSERT_TRUE(Feed(Custom(1), 1, 901));
    skills::ToggleInUse(Game(), Custom(1));
    ASSERT_EQ(skills::GetSkillNo(Game().player, 6), 2);

    Restart();
    builder.Clear();
    ASSERT_TRUE(Feed(Custom(1), 1, 901));
    ASSERT_TRUE(skills::Rename(Game(), &Custom(1), "青锋"));
    // The first pass reads the copy in memory and the second the one loaded after a restart. Index
    // 1 is the custom skill, behind the skill a new hero starts with, and two pieces of 10% make
    // the 0.2.
    for (const bool restart : {false, true}) {
        const SkillEntity& inUse = (*(restart ? Restart() : Game()).player.skills)[1];
        EXPECT_EQ(inUse.skillName.Str(), "青锋");
        EXPECT_FLOAT_EQ((*inUse.skillactions)[0].damageCoe, 0.2F);
        EXPECT_EQ((*inUse.skillactions)[0].descName.Str(), "20%伤害打击");
    }
}

TEST_F(SkillsTest, AStaleInUseCopyIsMendedFromItsRecord) {
    (*Game().player.skills)[0].skillName = "旧名";
    // The result tells whether something was changed, so a second run right after it must return
    // false.
    EXPECT_TRUE(skills::SyncInUse(Game()));
    EXPECT_EQ((*Game().player.skills)[0].skillName.Str(), "重击");
    EXPECT_FALSE(skills::SyncInUse(Game())) << "nothing left to mend";
}

TEST_F(SkillsTest, RenameCountsTextUnitsAndNeedsACustomSkill) {
    EXPECT_FALSE(skills::Rename(Game(), nullptr, "剑"));
    EXPECT_FALSE(skills::Rename(Game(), &System(1), "剑"));
    // With no skill or a system skill the call refuses silently. Only a bad name for a custom
    // skill brings a message.
    EXPECT_TRUE(toasts.empty());
    EXPECT_FALSE(skills::Rename(Game(), &Custom(2), ""));
    EXPECT_EQ(LastToast(), "请输入技能名称");
    EXPECT_FALSE(skills::Rename(Game(), &Custom(2), "一二三四五六七"));
    EXPECT_EQ(LastToast(), "技能名称不能超过6个字");
    // Six characters pass and seven do not, although six of these take 18 bytes in UTF-8. Counting
    // bytes would refuse a name that is allowed.
    EXPECT_TRUE(skills::Rename(Game(), &Custom(2), "一二三四五六"));
    EXPECT_EQ(Restart().skillDIYDic.Find("7")->skillName.Str(), "一二三四五六");
}

TEST_F(SkillsTest, ResetRefundsEveryPieceChargesAndTakesTheSkillOutOfUse) {
    SkillEntity& skill = Custom(1);
    Give(901, 5);
    Give(905, 3);
    Activate(skill, 1);
    Activate(skill, 3);
    for (int i = 0; i < 5; ++i)
        Feed(skill, 1, 901);
    for (int i = 0; i < 3; ++i)
        Feed(skill, 3, 905);
    skills::ToggleInUse(Game(), skill);
    // Exactly the price of one reset. The gold ends at 0, name8 grows by the same 100, and the
    // second reset below fails for want of gold.
    Game().player.glod = 100;
    const std::int64_t spent = Game().player.name8;

    ASSERT_TRUE(skills::Reset(Game(), &skill));
    EXPECT_EQ(Held(901), 5);
    EXPECT_EQ(Held(905), 3);
    EXPECT_EQ(LastToast(), "自创技能自创技能1已重置 , 并返还所有碎片!");
    GameData& again = Restart();
    SkillEntity& reset = *again.skillDIYDic.Find("6");
    EXPECT_EQ(again.player.glod, 0);
    EXPECT_EQ(again.player.name8, spent + 100);
    EXPECT_EQ(skills::GetSkillNo(again.player, 6), 0);
    // A reset clears what was fed but not the activation, so the skill stars spent on it are
    // neither lost nor given back.
    EXPECT_EQ(skills::ActivatedStars(reset), 2) << "stars stay activated";
    EXPECT_EQ(skills::StarEffect(reset, 1)->descName.Str(), "");
    EXPECT_EQ(skills::StarEffect(reset, 1)->count, 1);
    EXPECT_EQ(skills::StarCounter(reset, 3)->skillCount, 0);
    // Read from the restarted game, so the refund is in the saved bag and not only in memory.
    EXPECT_EQ(GameData::FindItemByBag(again.ringBagEntity, 901)->itemCount, 5);

    EXPECT_FALSE(skills::Reset(again, &reset));
    EXPECT_EQ(LastToast(), "金币不足!");
}

TEST_F(SkillsTest, ResetAddsUpOneFragmentNamedByTwoStars) {
    SkillEntity& skill = Custom(1);
    // Feeding refuses one type on two stars of a skill, so this state is written straight into the
    // records.
    for (int star = 1; star <= 2; ++star) {
        skills::StarEffect(skill, star)->isAct = true;
        auto& counter = *skills::StarCounter(skill, star);
        counter.skillAttrType = 1;
        counter.skillCount = 2;
        counter.useMgr.emplace();
        (*counter.useMgr)[901] = 2;
    }
    Game().player.glod = 500;
    ASSERT_TRUE(skills::Reset(Game(), &skill));
    // 2 + 2 pieces. A refund that kept one entry for each fragment id without adding would give
    // back only 2.
    EXPECT_EQ(Held(901), 4);
}

// The star effects and star counters that memory holds, each as its file would hold it, by key.
using StarRecords = std::pair<std::map<std::int32_t, std::string>, std::map<std::int32_t, std::string>>;
// Turns each record into text, so the result shares nothing with the game and can still be
// compared after a restart. The maps are sorted by key, so the order in the game's own tables does
// not matter.
StarRecords Stars(GameData& game) {
    StarRecords held;
    for (const auto& [key, effect] : game.skillDIYSDDic)
        held.first[key] = ToJson(ConvertEntity::Convert2SkillDescriptionEntityCom(effect));
    for (const auto& [key, counter] : game.skillUseCountDic)
        held.second[key] = ToJson(ConvertEntity::Convert2SkillUseCountEntityCom(counter));
    return held;
}

TEST_F(SkillsTest, StarRecordsAreHeldAsANewStartReadsThemAfterABuildAndAReset) {
    Activate(Custom(2), 2);
    Give(901, 1);
    ASSERT_TRUE(Feed(Custom(2), 2, 901));
    // Taken before Restart on purpose: it must hold what memory had, not what was loaded. A
    // difference would mean that play before and after a restart works on unlike records.
    const StarRecords built = Stars(Game());
    EXPECT_EQ(built, Stars(Restart())) << "after a build";
    Game().player.glod = 100;
    ASSERT_TRUE(skills::Reset(Game(), &Custom(2)));
    const StarRecords reset = Stars(Game());
    EXPECT_EQ(reset, Stars(Restart())) << "after a reset";
}

}  // namespace
}  // namespace dt::testing
