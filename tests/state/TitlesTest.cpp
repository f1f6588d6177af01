// Titles earned on statistics counters, their bonuses and texts.

#include <gtest/gtest.h>

#include "GameFixture.h"

namespace dt {
namespace {

// Builds one-attribute titles that the tests hand to the game, then earn by setting a player
// counter and calling the matching AddNameNCount. Other tests pass such a title straight to the
// load, unload and text methods. The type selects the counter, and the key selects the player
// value that the bonus raises.
TitlesEntity Title(int id, int type, int level, std::int64_t target, int passive, const char* key = "ak",
                   float value = 10) {
    TitlesEntity title;
    title.titleID = id;
    title.titleType = type;
    title.titleLevel = level;
    title.titleExp = target;
    title.isMain = passive;
    title.titleAttr1 = key;
    title.titleAttrType1 = 1;
    title.titleVal1 = value;
    return title;
}

class TitlesTest : public testing::GameFixture {
protected:
    // Clears def11, which "ak" raises, so that tests can compare the sum of bonuses with a plain
    // number. Tests on other keys clear their own field.
    GameData& WithTitles(TitlesEntitys titles) {
        GameData& game = Game();
        game.titles = std::move(titles);
        game.player.def11 = 0;
        return game;
    }
};

TEST_F(TitlesTest, ACounterAtTheTargetEarnsEveryGradeItPassed) {
    // Titles 4 and 5 have a target of 1, so only the grade or the type can keep them unearned.
    GameData& game = WithTitles({Title(1, 1, 1, 10, 1), Title(2, 1, 2, 100, 1), Title(3, 1, 3, 1000, 1),
                                 Title(4, 1, 4, 1, 1), Title(5, 2, 1, 1, 1)});
    // One short of the lowest target of type 1.
    game.player.name1 = 9;
    game.AddName1Count();
    EXPECT_EQ(game.titles[0].isDone, 0);
    // Exactly the third target: reaching it is enough, and one call earns all three grades.
    game.player.name1 = 1000;
    game.AddName1Count();
    for (const int i : {0, 1, 2})
        EXPECT_EQ(game.titles[i].isDone, 1) << i;
    EXPECT_EQ(game.titles[3].isDone, 0);  // grade 4 is never earned
    EXPECT_EQ(game.titles[4].isDone, 0);  // another counter
    // The grades add up: 3 titles of 10 each.
    EXPECT_FLOAT_EQ(game.player.def11, 30);
    // The bonuses are applied once, and they last without another save.
    game.AddName1Count();
    // A second round of bonuses would give 60 here.
    EXPECT_FLOAT_EQ(game.player.def11, 30);
    EXPECT_FLOAT_EQ(game.fu->ReadPlayerData().def11, 30);
    EXPECT_EQ(game.fu->ReadTitleEntity()[2].isAct, 1);
}

TEST_F(TitlesTest, AnActiveEffectTitleIsOnlyEarned) {
    GameData& game = WithTitles({Title(1, 7, 1, 5, 0, "bk")});
    game.player.name7 = 5;
    game.AddName7Count();
    EXPECT_EQ(game.titles[0].isDone, 1);
    EXPECT_EQ(game.titles[0].isAct, 0);
    EXPECT_FLOAT_EQ(game.player.def12, 0);
}

TEST_F(TitlesTest, AnEarnedPassiveTitleFoundOffIsSwitchedOn) {
    // Earned but not active; the test sets no counter, so only the switching on is left to see.
    TitlesEntity title = Title(1, 3, 1, 5, 1, "hpx", 0.1F);
    title.isDone = 1;
    GameData& game = WithTitles({title});
    game.player.def21 = 0;
    game.AddName3Count();
    EXPECT_EQ(game.titles[0].isAct, 1);
    EXPECT_FLOAT_EQ(game.player.def21, 0.1F);
}

TEST_F(TitlesTest, LoadingAndUnloadingCancelOut) {
    GameData& game = Game();
    TitlesEntity title = Title(1, 1, 1, 1, 1, "bob", 0.05F);
    title.titleAttr2 = "miss";
    title.titleVal2 = 0.02F;
    // Starting values are kept because this test does not clear the fields.
    const float bob = game.player.def14, miss = game.player.def15;
    game.LoadTitel(title);
    EXPECT_FLOAT_EQ(game.player.def14, bob + 0.05F);
    game.UnLoadTitel(title);
    EXPECT_FLOAT_EQ(game.player.def14, bob);
    EXPECT_FLOAT_EQ(game.player.def15, miss);
    title.titleAttr1 = "AK";  // keys are exact
    game.LoadTitel(title);
    EXPECT_FLOAT_EQ(game.player.def11, 0);
}

TEST_F(TitlesTest, DescriptionAndProgressTexts) {
    TitlesEntity title = Title(1, 7, 1, 10000, 1, "bob", 0.05F);
    // Attribute type 2 prints a share as a percentage, 0.05 as 5%, while type 1 prints the number
    // as it is.
    title.titleAttrType1 = 2;
    title.titleAttr2 = "hp";
    title.titleAttrType2 = 1;
    title.titleVal2 = 100;
    // "hp" has no label, so its value stands alone.
    EXPECT_EQ(GameData::GetTitlesDesc(title), "暴击:5%;100;");
    TitlesEntity gold = Title(2, 7, 1, 1, 1, "glod", 10);
    EXPECT_EQ(GameData::GetTitlesDesc(gold), "10;");
    TitlesEntity plain = Title(3, 7, 1, 1, 1, "ak", 0.5F);
    plain.titleAttr2 = "bk";
    plain.titleAttrType2 = 1;
    plain.titleVal2 = 3;
    EXPECT_EQ(GameData::GetTitlesDesc(plain), "攻击:0.5;防御:3;");
    TitlesEntity none;
    EXPECT_EQ(GameData::GetTitlesDesc(none), "");

    GameData& game = Game();
    game.player.name7 = 2500;
    EXPECT_EQ(game.GetTitlesExp(title), "2500 / 10000");
    title.isDone = 1;
    EXPECT_EQ(game.GetTitlesExp(title), "经验已满");
    title.isDone = 0;
    // Type 16 has no progress text; isDone is cleared first so that the text for an earned title
    // plays no part.
    title.titleType = 16;
    EXPECT_EQ(game.GetTitlesExp(title), "");
}

TEST_F(TitlesTest, RankLabelByLevel) {
    GameData& game = Game();
    std::string label;
    game.rankTexts.Connect([&](const std::string& rank, const std::string&) { label = rank; });
    // Levels on both sides of the borders at 70 and 100. The first entry names std::pair because
    // bare braces alone give the list no element type.
    for (const auto& [level, text] : {std::pair{69, "人榜排名: 100"},
                                      {70, "地榜排名: 100"},
                                      {99, "地榜排名: 100"},
                                      {100, "天榜排名: 100"}}) {
        game.player.level = level;
        game.UpdateSkyRank("100", "");
        EXPECT_EQ(label, text) << level;
    }
}

}  // namespace
}  // namespace dt
