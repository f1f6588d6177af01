// The stat recomputation, the affix and named sets, and the carried companions.

#include <gtest/gtest.h>

#include "GameFixture.h"

namespace dt {
namespace {

// Checks how the player's stats are built from level, worn pieces, sets and companions. Bare()
// strips the started game to a known base and Wear() puts on blank pieces with only the values a
// test needs. The recount, such as ExceptionCheck(), TypesCount() or ComCount(), is then called by
// hand, because changing a slot directly updates nothing.
class StatsTest : public testing::GameFixture {
protected:
    // Clears everything that would add to the base stats: worn pieces, level gains, rebirth and
    // the prop totals kept as text in def1 to def3.
    GameData& Bare() {
        GameData& game = Game();
        for (const auto slot : kEquipSlots)
            game.equipEntity.*slot = nullptr;
        game.player.level = 1;
        game.player.isRest = 0;
        game.player.def1 = "0";
        game.player.def2 = "0";
        game.player.def3 = "0";
        return game;
    }
    // Makes a blank piece and not a catalogue copy, so its stats are zero unless the test sets
    // them. The slot and the caller share the object, which lets a test change a piece that is
    // already worn; the piece worn there before is replaced.
    std::shared_ptr<ItemEntity> Wear(int slot, int id, int affix = 0) {
        auto piece = std::make_shared<ItemEntity>();
        piece->itemType = 1;
        piece->itemID = id;
        piece->itemEquipType = slot;
        piece->itemEquipTypes = affix;
        EquipSlot(Game().equipEntity, slot) = piece;
        return piece;
    }
};

// Level 1 counts no gain, but from level 2 the full level is counted: 100 + 2 x 100 = 300 hp.
// After a rebirth the rest levels are added, so 100 and 3 give 103 gains and 100 + 103 x 100 =
// 10400 hp.
TEST_F(StatsTest, RecomputationCountsLevelsAsGainsAndRebirthLevelsOnTop) {
    GameData& game = Bare();
    const struct {
        int level, isRest, restLevel;
        float hp, ak, bk;
    } rows[] = {
        {1, 0, 0, 100, 30, 15},
        {2, 0, 0, 300, 130, 55},
        {100, 1, 3, 100 + 103 * 100, 30 + 103 * 50, 15 + 103 * 20},
    };
    for (const auto& row : rows) {
        game.player.level = row.level;
        game.player.isRest = row.isRest;
        game.player.restLevel = row.restLevel;
        game.ExceptionCheck();
        EXPECT_FLOAT_EQ(game.player.hp, row.hp) << row.level;
        EXPECT_FLOAT_EQ(game.player.ak, row.ak) << row.level;
        EXPECT_FLOAT_EQ(game.player.bk, row.bk) << row.level;
    }
    EXPECT_FLOAT_EQ(game.player.bob, 0.05F);
    EXPECT_FLOAT_EQ(game.player.zoz, 0.02F);
    EXPECT_FLOAT_EQ(game.player.miss, 0.05F);
    EXPECT_FLOAT_EQ(game.player.initHPN, 0);
}

// The hp are summed before the fraction is dropped: 100 + 12.7 + 10.6 = 123.3 gives 123, where
// cutting each piece first would give 122. The negative dodge of the weapon is ignored, and attack
// is 30 + 25 = 55.
TEST_F(StatsTest, RecomputationAddsWornPiecesAndPropTotalsAndIsSaved) {
    GameData& game = Bare();
    Wear(1, 101)->itemEquipHP = 12.7F;
    Wear(6, 700)->itemEquipHP = 10.6F;  // an extra slot counts here
    Wear(2, 201)->itemEquipMiss = -0.02F;
    game.player.def1 = "25";
    game.player.def2 = "藏";  // not a number: nothing
    game.ExceptionCheck();
    EXPECT_FLOAT_EQ(game.player.hp, 123);
    EXPECT_FLOAT_EQ(game.player.ak, 55);
    EXPECT_FLOAT_EQ(game.player.bk, 15);
    EXPECT_FLOAT_EQ(game.player.miss, 0.05F);
    // The recomputation writes the record itself; no save is called here.
    EXPECT_FLOAT_EQ(game.fu->ReadPlayerData().hp, 123);
}

// Taking off must skip the same stats as wearing. If only one side ignored the negative attack,
// each change of gear would shift the player's stat.
TEST_F(StatsTest, WearingAndTakingOffApplyOnlyPositiveStats) {
    GameData& game = Bare();
    ItemEntity piece;
    piece.itemEquipMiss = 0.02F;
    piece.itemEquipHPN = 3;
    piece.itemEquipAk = -5;
    const float miss = game.player.miss, ak = game.player.ak, hpn = game.player.initHPN;
    game.PlayerLoadEquip(piece);
    EXPECT_FLOAT_EQ(game.player.miss, miss + 0.02F);
    EXPECT_FLOAT_EQ(game.player.initHPN, hpn + 3);
    EXPECT_FLOAT_EQ(game.player.ak, ak);
    game.PlayerUnloadEquip(piece);
    EXPECT_FLOAT_EQ(game.player.miss, miss);
    EXPECT_FLOAT_EQ(game.player.initHPN, hpn);
}

// Two pieces give nothing and the text is only the heading. Three give 0.1 experience, and four
// give the 0.15 of their own row and not the sum of both rows.
TEST_F(StatsTest, AffixSetsGiveTheirRowByCountAndAddAcrossAffixes) {
    GameData& game = Bare();
    Wear(2, 201, 3);
    Wear(1, 101, 3);
    game.TypesCount();
    EXPECT_EQ(game.GetAttrByTypes("exp"), 0);
    EXPECT_EQ(game.GetCurrTypesCount(), "装备词缀");
    Wear(4, 301, 3);
    game.TypesCount();
    EXPECT_FLOAT_EQ(game.GetAttrByTypes("exp"), 0.1F);
    EXPECT_FLOAT_EQ(game.GetAttrByTypes("hide"), 0.03F);
    Wear(0, 401, 3);
    game.TypesCount();
    EXPECT_FLOAT_EQ(game.GetAttrByTypes("exp"), 0.15F);
    EXPECT_FLOAT_EQ(game.GetAttrByTypes("hide"), 0.06F);
    EXPECT_EQ(game.GetCurrTypesCount(), "透视4件\r\n");

    // Three of 长生 and three of 突击; the extra slots never count.
    Wear(2, 201, 1);
    Wear(1, 101, 1);
    Wear(4, 301, 1);
    Wear(0, 401, 5);
    Wear(5, 501, 5);
    Wear(3, 601, 5);
    Wear(6, 700, 5);
    // Defence gets a share from both sets, 0.2 in total. Slot 6 also carries affix 5, but the text
    // still counts three pieces of it.
    game.TypesCount();
    EXPECT_FLOAT_EQ(game.GetAttrByTypes("hp"), 0.1F);
    EXPECT_FLOAT_EQ(game.GetAttrByTypes("ak"), 0.1F);
    EXPECT_FLOAT_EQ(game.GetAttrByTypes("bk"), 0.2F);
    EXPECT_EQ(game.GetCurrTypesCount(), "长生3件\r\n突击3件\r\n");
}

// Slots 0 to 5 are all the slots that count, so six is the largest set possible.
TEST_F(StatsTest, SixPiecesOfOneAffixTakeTheTopRow) {
    Bare();
    for (const int slot : {0, 1, 2, 3, 4, 5})
        Wear(slot, 101, 7);
    Game().TypesCount();
    EXPECT_FLOAT_EQ(Game().GetAttrByTypes("ak"), 0.2F);
    EXPECT_FLOAT_EQ(Game().GetAttrByTypes("miss"), 0.03F);
    EXPECT_FLOAT_EQ(Game().GetAttrByTypes("nobk"), 0.03F);
}

// Two pieces raise only def23; the third raises def24 as well.
TEST_F(StatsTest, NamedSetsCountTheirSlotsAndCombine) {
    GameData& game = Bare();
    Wear(1, 121);
    game.ComCount();
    EXPECT_EQ(game.c120, 1);
    EXPECT_FLOAT_EQ(game.player.def23, 0);
    Wear(2, 221);
    // The id belongs to the set, but slot 6 is outside it, so the count stays at 2.
    Wear(6, 221);  // not a set slot
    game.ComCount();
    EXPECT_EQ(game.c120, 2);
    EXPECT_FLOAT_EQ(game.player.def23, 0.1F);
    EXPECT_FLOAT_EQ(game.player.def24, 0);
    Wear(4, 321);
    Wear(0, 420);
    Wear(5, 510);
    Wear(3, 610);
    game.ComCount();
    EXPECT_EQ(game.c110, 3);
    EXPECT_EQ(game.c120, 3);
    // Both sets add up: three of c120 alone give 0.11, and three of c110 bring 0.06 more.
    EXPECT_FLOAT_EQ(game.player.def23, 0.17F);
    EXPECT_FLOAT_EQ(game.player.def24, 0.17F);
    EXPECT_FLOAT_EQ(game.player.def25, 0);
}

// Adds the step of carrying a companion to the stat fixture.
class CompanionTest : public StatsTest {
protected:
    // The player's slot holds the companion's itemCode as text, so the companion must also be in
    // its bag to be found again. The slot is chosen by a member pointer, and the returned object
    // is the one put in the bag, so later changes to it take effect.
    std::shared_ptr<ItemEntity> Carry(MaskedText PlayerDataEntity::*slot, int id, const char* kind,
                                      float rate, float extra = 0) {
        auto companion = Game().itemManager.AddItemByID(id, 1);
        companion->itemUseAttr = kind;
        companion->itemUseAttrPer = rate;
        companion->itemEquipHPN = extra;
        Game().itemManager.AddItemToBag(companion);
        Game().player.*slot = NullableText(std::to_string(companion->itemCode.Get()));
        return companion;
    }
};

// Attack is 1000 x (0.06 + 0.02) = 80. Rage adds 5 from the combined kind, its 0.05 read as 5
// points, and 3 + 1 from the third companion.
TEST_F(CompanionTest, BonusesOfSingleAndCombinedKinds) {
    GameData& game = Bare();
    game.player.ak = 1000;
    game.player.hp = 2000;
    Carry(&PlayerDataEntity::a1, 810, "ak", 0.06F, 0.02F);
    Carry(&PlayerDataEntity::a2, 833, "hpn,hpx,exp", 0.05F);
    auto rage = Carry(&PlayerDataEntity::a3, 831, "hpn", 0);
    rage->itemUseAttrVal = 3;
    rage->itemEquipHPN = 1;
    EXPECT_FLOAT_EQ(game.AddAttackAttr("ak"), 80);
    EXPECT_FLOAT_EQ(game.AddAttackAttr("hpn"), 5 + 4);
    EXPECT_FLOAT_EQ(game.AddAttackAttr("hpx"), 0.05F);
    EXPECT_FLOAT_EQ(game.AddAttackAttr("hp"), 100);  // "hp" is found inside "hpn,hpx,exp"
    EXPECT_EQ(game.GetCurrAttackSprite(1), CompanionFrame::Base);
    EXPECT_EQ(game.GetCurrAttackSprite(2), CompanionFrame::Final);
    EXPECT_TRUE(game.IsAttack(*rage));
}

// Looking a slot up also cleans it. Text that is no number and a code that no companion has both
// become null and are saved, while the valid third slot is kept.
TEST_F(CompanionTest, ASlotThatNamesNoCompanionIsEmptiedAndSaved) {
    GameData& game = Bare();
    auto carried = Carry(&PlayerDataEntity::a3, 810, "ak", 0.03F);
    game.player.a2 = "不是数字";
    game.player.a1 = "12345";
    EXPECT_EQ(game.GetAttack2(), nullptr);
    EXPECT_EQ(game.GetAttack1(), nullptr);
    EXPECT_EQ(game.GetCurrAttackSprite(2), CompanionFrame::None);
    const PlayerDataEntity saved = game.fu->ReadPlayerData();
    EXPECT_TRUE(saved.a1.IsNull());
    EXPECT_TRUE(saved.a2.IsNull());
    EXPECT_TRUE(game.IsAttack(*carried));
    // Being carried depends on the slot alone: once it is null the companion no longer counts,
    // though it was not taken from the bag.
    game.player.a3 = std::nullopt;
    EXPECT_FALSE(game.IsAttack(*carried));
}

// At level 20 the rate depends on the kind: 0.03 for "bob" and 0.09 for "ak". For "hpn" each call
// adds 1 to the value, so two calls turn 10 into 12 and the function must run once per rank.
TEST_F(CompanionTest, RankRecomputationByLevelAndKind) {
    ItemEntity companion;
    companion.itemLevel = 20;
    companion.itemUseAttr = "bob";
    GameData::AttackAttrAdd(companion);
    EXPECT_FLOAT_EQ(companion.itemUseAttrPer, 0.03F);
    companion.itemUseAttr = "ak";
    GameData::AttackAttrAdd(companion);
    EXPECT_FLOAT_EQ(companion.itemUseAttrPer, 0.09F);
    companion.itemUseAttr = "hpn";
    companion.itemUseAttrVal = 10;
    GameData::AttackAttrAdd(companion);
    GameData::AttackAttrAdd(companion);
    EXPECT_FLOAT_EQ(companion.itemUseAttrVal, 12);
}

}  // namespace
}  // namespace dt
