/*
 * Tests which titles can be switched, what a switch does to the player's stats and shown name, and
 * how decomposing a fragment uses up its pieces. Refusals are told apart by their toasts, and
 * restarts show what was saved. Titles and items are fetched again after a restart, since it gives
 * a new game state.
 */
#include "growth/FragmentBag.h"
#include "growth/GrowthFixture.h"
#include "growth/TitleRules.h"

namespace dt::testing {
namespace {

class TitlesTest : public GrowthFixture {
protected:
    // Makes the title earned, not passive and switched off, whatever the started game held. The
    // reference is to the game's own entry, so SwitchTitle works on the same object.
    TitlesEntity& Earned(int index, const char* attr, float value) {
        TitlesEntity& title = Game().titles[static_cast<std::size_t>(index)];
        title.isDone = 1;
        title.isMain = 0;
        title.isAct = 0;
        title.titleAttr1 = attr;
        title.titleVal1 = value;
        return title;
    }
};

TEST_F(TitlesTest, OneActiveTitleAtATimeWithItsBonusAndShownName) {
    TitlesEntity& first = Earned(0, "ak", 50);
    TitlesEntity& second = Earned(1, "bk", 30);
    const float attack = Game().player.def11;
    ASSERT_TRUE(SwitchTitle(Game(), &first));
    EXPECT_EQ(LastToast(), "已切换为 启用");
    EXPECT_FLOAT_EQ(Game().player.def11, attack + 50);
    EXPECT_EQ(DescribeTitle(Game(), first).state, "生效");
    EXPECT_EQ(DescribeTitle(Game(), first).colourLevel, 4);

    EXPECT_FALSE(SwitchTitle(Game(), &second));
    EXPECT_EQ(LastToast(), "当前已启用主动效果称号 , 主动效果称号只能启用一个");

    GameData& again = Restart();
    // def22 is 1 while an active title is on. Switching that title off sets it to 0, which lets in
    // the second title that was refused above.
    EXPECT_EQ(again.player.def22, 1);
    EXPECT_EQ(again.titles[0].isAct, 1);
    // The same call switches a title that is on off again.
    ASSERT_TRUE(SwitchTitle(again, &again.titles[0]));
    EXPECT_EQ(LastToast(), "已切换为 未启用");
    EXPECT_EQ(again.player.def22, 0);
    EXPECT_EQ(again.player.title.Str(), again.titles[0].titleName.Str()) << "the name stays shown";
    EXPECT_TRUE(SwitchTitle(again, &again.titles[1]));
}

TEST_F(TitlesTest, PassiveComesBeforeUnearned) {
    // Unearned and passive at once, so both refusals apply and the toast shows which is checked
    // first. Clearing isMain then brings out the other.
    TitlesEntity& title = Game().titles[2];
    title.isDone = 0;
    title.isMain = 1;
    EXPECT_FALSE(SwitchTitle(Game(), &title));
    EXPECT_EQ(LastToast(), "被动技能无法切换");
    title.isMain = 0;
    EXPECT_FALSE(SwitchTitle(Game(), &title));
    EXPECT_EQ(LastToast(), "未达成称号 , 不能启用");
    const TitleRow row = DescribeTitle(Game(), title);
    EXPECT_EQ(row.colourLevel, 0);
    EXPECT_EQ(row.name, title.titleName.Str() + "(主)");
}

using FragmentBagTest = GrowthFixture;

TEST_F(FragmentBagTest, DecomposingTakesOnePieceAndClearsTheSelectionWithTheLast) {
    auto selected = Give(901, 2);
    ASSERT_TRUE(ResolveItem(Game(), selected));
    EXPECT_EQ(toasts.back(), "分解得到:10技魂");
    EXPECT_EQ(GameData::FindItemByBag(Restart().ringBagEntity, 901)->itemCount, 1) << "written at once";
    selected = GameData::FindItemByBag(Game().ringBagEntity, 901);
    // Takes the last piece. ResolveItem also empties the caller's pointer, so the next call finds
    // nothing selected.
    ASSERT_TRUE(ResolveItem(Game(), selected));
    EXPECT_FALSE(selected);
    EXPECT_FALSE(GameData::FindItemByBag(Restart().ringBagEntity, 901)) << "its file is gone";
    EXPECT_FALSE(ResolveItem(Game(), selected));
    EXPECT_EQ(toasts.back(), "未选中物品");
}

TEST_F(FragmentBagTest, AFragmentGoneElsewhereShowsOnlyTheShortage) {
    auto selected = Give(904, 1);
    Game().SubItemByBag(Game().ringBagEntity, 904, 1);
    // Cleared so that the comparison with the whole list proves that ResolveItem adds one toast
    // and no other.
    toasts.clear();
    EXPECT_FALSE(ResolveItem(Game(), selected));
    EXPECT_EQ(toasts, std::vector<std::string>{"物品数量不足"});
}

}  // namespace
}  // namespace dt::testing
