/*
 * Drives the equipment rules through wearing, taking off, locking, selling, upgrading, refining,
 * growth, god forging, loadout switching and rebirth. A piece enters the bag with AddPiece, a rule
 * moves or changes it, and the tests compare bag, worn slot, player stats and toast before and
 * after. The attributes of a worn piece are added into the player's stats, so a change to such a
 * piece has to reach both. Several refusal tests meet the conditions one at a time, which fixes
 * the order of the checks. Restarts show what was saved.
 */
#include <gtest/gtest.h>

#include "items/EquipRules.h"
#include "items/ItemsFixture.h"
#include "records/FileUtils.h"

namespace dt::testing {
namespace {

class EquipRulesTest : public ItemsFixture {
protected:
    EquipRules Rules() { return EquipRules(Game()); }
    // High enough for the pieces worn here, so that a level refusal turns up just where a test
    // lowers the level.
    void SetUp() override { Game().player.level = 100; }
};

TEST_F(EquipRulesTest, WearingMovesThePieceAndItsStatsAndSurvivesARestart) {
    auto helmet = AddPiece(401);
    const float hp = Game().player.hp;
    const float regen = Game().player.retHp;
    // Counted with the helmet still in the bag, hence before - 1 once it is worn.
    const std::size_t before = BagSize();

    ASSERT_TRUE(Rules().Equip(helmet));
    EXPECT_EQ(BagSize(), before - 1);
    EXPECT_EQ(Game().equipEntity.headItem, helmet);
    EXPECT_FLOAT_EQ(Game().player.hp, hp + 525);
    EXPECT_FLOAT_EQ(Game().player.retHp, regen + 35);

    auto& again = Restart();
    ASSERT_TRUE(again.equipEntity.headItem);
    // Compared by code, because the restarted game has its own object for the piece.
    EXPECT_EQ(again.equipEntity.headItem->itemCode, helmet->itemCode);
    EXPECT_FALSE(again.equipBagEntity.bagDic->Contains(helmet->itemCode));
}

TEST_F(EquipRulesTest, WearRefusalsChangeNothing) {
    auto weapon = AddPiece(201);
    EXPECT_FALSE(Rules().Equip(nullptr));
    EXPECT_EQ(LastToast(), "未选中装备");

    Game().player.level = 9;
    EXPECT_FALSE(Rules().Equip(weapon));
    EXPECT_EQ(LastToast(), "未达到装备等级");
    Game().player.level = 10;  // the piece's own level is enough

    // A type without a slot is refused even at a sufficient level; 2 is the type that goes to
    // armsItem.
    weapon->itemEquipType = 9;
    EXPECT_FALSE(Rules().Equip(weapon));
    weapon->itemEquipType = 2;
    // The loadouts are numbered 0 and 1. With 2 as the active number there is nowhere to put the
    // piece, so it must stay in the bag.
    Game().player.equipingNum = 2;
    EXPECT_FALSE(Rules().Equip(weapon));
    EXPECT_TRUE(InBag(*weapon));
    Game().player.equipingNum = 0;
    EXPECT_TRUE(Rules().Equip(weapon));
}

TEST_F(EquipRulesTest, ReplacingAWornPieceWorksWithAFullBag) {
    auto first = AddPiece(201);
    ASSERT_TRUE(Rules().Equip(first));
    // Marks on the piece about to be replaced: it must come back into the bag locked and at +4,
    // and still be so after a restart.
    first->itemResolve = 1;
    first->itemPowerLevel = 4;
    FillEquipBag();
    // Whichever filler piece comes first will do; with its type set to 2 it competes for the slot
    // of the worn one.
    auto second =
        GameData::FindItemByBag(Game().equipBagEntity, Game().equipBagEntity.bagDic->begin()->first);
    second->itemEquipType = 2;
    const float ak = Game().player.ak;

    ASSERT_TRUE(Rules().Equip(second));
    // The swap needs no spare place: one piece leaves the bag and one enters, so the count stays
    // at the limit.
    EXPECT_EQ(BagSize(), static_cast<std::size_t>(Content::BAG_EQUIP_COUNT));
    ASSERT_TRUE(InBag(*first));
    EXPECT_EQ(Game().equipEntity.armsItem, second);
    EXPECT_FLOAT_EQ(Game().player.ak, ak - first->itemEquipAk + second->itemEquipAk);

    auto& again = Restart();
    const auto back = GameData::FindItemByBag(again.equipBagEntity, first->itemCode);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->itemResolve, 1);
    EXPECT_EQ(back->itemPowerLevel, 4);
}

TEST_F(EquipRulesTest, APieceLeftInBothPlacesByAStopIsKeptOnlyWhereItIsWorn) {
    auto piece = AddPiece(201);
    // A stop after the loadout's file took the piece and before the bag's file let it go.
    Game().equipEntity.armsItem = piece;
    // Saves the loadout alone, so the bag's file still lists the piece and the restart finds it in
    // both places.
    Game().SaveEquipingData();

    auto& again = Restart();
    ASSERT_TRUE(again.equipBagEntity.bagDic->Contains(piece->itemCode));
    EquipRules(again).DropWornFromBag();
    EXPECT_FALSE(again.equipBagEntity.bagDic->Contains(piece->itemCode));
    // A second restart proves that the removal reached the bag's file and not just the memory.
    EXPECT_FALSE(Restart().equipBagEntity.bagDic->Contains(piece->itemCode));
}

TEST_F(EquipRulesTest, TakingOffIntoAFullBagIsRefusedWithTheBagsToast) {
    auto shield = AddPiece(301);
    ASSERT_TRUE(Rules().Equip(shield));
    FillEquipBag();
    const float bk = Game().player.bk;
    // Slot 4 is ringItem, where the shield went. A refusal has to leave slot and stats as they
    // were, or the piece would be lost with no place in the bag.
    EXPECT_FALSE(Rules().UnloadEquip(4));
    EXPECT_EQ(LastToast(), "背包已满 , 装备获取失败!");
    EXPECT_EQ(Game().equipEntity.ringItem, shield);
    EXPECT_FLOAT_EQ(Game().player.bk, bk);

    // One free place is enough for the same call to succeed.
    Game().equipBagEntity.bagDic->Remove(Game().equipBagEntity.bagDic->begin()->first);
    ASSERT_TRUE(Rules().UnloadEquip(4));
    EXPECT_FALSE(Game().equipEntity.ringItem);
    EXPECT_FLOAT_EQ(Game().player.bk, bk - 175);
    EXPECT_TRUE(Restart().equipBagEntity.bagDic->Contains(shield->itemCode));
    // Read from the restarted game: the emptied slot was saved along with the bag.
    EXPECT_FALSE(Game().equipEntity.ringItem);
}

TEST_F(EquipRulesTest, LockingGuardsASaleAndSurvivesARestart) {
    auto piece = AddPiece(110, 3);
    // itemSale is the price in silver. It comes through the restart below, as the reread piece
    // sells for 1500.
    piece->itemSale = 1500;
    EXPECT_FALSE(Rules().Unlock(piece));
    EXPECT_EQ(LastToast(), "只有装备且已锁定才可以解锁");
    ASSERT_TRUE(Rules().Lock(piece));
    EXPECT_FALSE(Rules().Lock(piece));
    EXPECT_EQ(LastToast(), "装备是锁定状态");
    EXPECT_FALSE(Rules().Sell(piece));
    EXPECT_EQ(LastToast(), "请解除装备锁定后再出售!");

    auto& again = Restart();
    auto reread = GameData::FindItemByBag(again.equipBagEntity, piece->itemCode);
    EXPECT_EQ(reread->itemResolve, 1);
    // From here on the reread piece is used, since the restarted bag does not hold the old object.
    // InBag still accepts the old pointer because it looks up the code.
    ASSERT_TRUE(Rules().Unlock(reread));
    const std::int64_t silver = again.player.silver;
    ASSERT_TRUE(Rules().Sell(reread));
    EXPECT_EQ(LastToast(), "售卖 紫电战甲 所得:1500银魂币");
    EXPECT_EQ(Restart().player.silver, silver + 1500);
    EXPECT_FALSE(InBag(*piece));
}

TEST_F(EquipRulesTest, ARedPieceSellsForARedSoulToo) {
    auto piece = AddPiece(120, 4);
    piece->itemSale = 8000;
    // player.resolve counts the red souls; a piece of quality 4 brings one of them on top of its
    // silver price.
    const std::int64_t souls = Game().player.resolve;
    ASSERT_TRUE(Rules().Sell(piece));
    EXPECT_EQ(LastToast(), "售卖 光明圣铠 所得: 8000 银魂币 + 红魂: 1");
    EXPECT_EQ(Game().player.resolve, souls + 1);
}

TEST_F(EquipRulesTest, ABulkSaleTakesOnlyPlainUnlockedPiecesUpToLevelHundred) {
    // Of the six pieces SellAll(3) takes plain and hundred: 4500 + 500 = 5000. The lock, the
    // upgrade and catalogue id 120 protect three pieces of the right quality, white has the wrong
    // quality, and level 100 itself still counts as sellable.
    auto locked = AddPiece(110, 3);
    locked->itemResolve = 1;
    auto upgraded = AddPiece(110, 3);
    upgraded->itemPowerLevel = 1;
    auto set = AddPiece(120, 3);
    auto plain = AddPiece(110, 3);
    plain->itemSale = 4500;
    auto hundred = AddPiece(110, 3);
    hundred->itemEquipLevel = 100;
    hundred->itemSale = 500;
    auto white = AddPiece(110, 1);
    const std::int64_t silver = Game().player.silver;

    EXPECT_EQ(Rules().SellAll(3), 2);
    EXPECT_EQ(LastToast(), "售卖黄装 2 件 , 所得:5000银币");
    EXPECT_EQ(Game().player.silver, silver + 5000);
    for (const auto& kept : {locked, upgraded, set, white})
        EXPECT_TRUE(InBag(*kept));
    // Cleared so that the empty list proves that a bulk sale of nothing is silent.
    toasts.clear();
    EXPECT_EQ(Rules().SellAll(2), 0);
    EXPECT_TRUE(toasts.empty());

    auto& again = Restart();
    EXPECT_FALSE(again.equipBagEntity.bagDic->Contains(plain->itemCode));
    EXPECT_TRUE(again.equipBagEntity.bagDic->Contains(white->itemCode));
}

TEST_F(EquipRulesTest, AutomaticSaleFollowsTheSavedChoices) {
    // The quality picks the flag: 3 sets yisauto and 2 sets gisauto. Quality 1 was not chosen, so
    // wisauto stays false and the white piece is kept.
    Rules().SetAutoSale(3, true);
    Rules().SetAutoSale(2, true);
    auto& again = Restart();
    EXPECT_TRUE(again.yisauto);
    EXPECT_TRUE(again.gisauto);
    EXPECT_FALSE(again.wisauto);
    auto green = AddPiece(110, 2);
    auto white = AddPiece(110, 1);
    EquipRules(again).AutoSell();
    EXPECT_FALSE(InBag(*green));
    EXPECT_TRUE(InBag(*white));
    EXPECT_EQ(LastToast().rfind("售卖绿装 1 件", 0), 0U);
}

TEST(UpgradeCost, FollowsLevelAndUpgrade) {
    struct Case {
        int level, power;
        std::int64_t gold, stones;
        const char* rate;
    };
    // In these rows gold equals the upgrade level, and stones are half the equip level, rounded
    // down, plus the upgrade level: 101 and 5 give 50 + 5 = 55, 60 and 17 give 30 + 17 = 47. With
    // level 0 or upgrade 0 both costs are 1. At 18 the rate text turns into the full-level notice.
    for (const Case& c : {Case{100, 0, 1, 1, "100%"}, Case{0, 7, 1, 1, "100%"}, Case{100, 5, 5, 55, "100%"},
                          Case{101, 5, 5, 55, "100%"}, Case{60, 10, 10, 40, "90%"},
                          Case{60, 17, 17, 47, "20%"}, Case{60, 18, 18, 48, "已满级"}}) {
        ItemEntity piece;
        piece.itemEquipLevel = c.level;
        piece.itemPowerLevel = c.power;
        EXPECT_EQ(UpgradeCostOf(piece).gold, c.gold);
        EXPECT_EQ(UpgradeCostOf(piece).stones, c.stones);
        EXPECT_EQ(UpgradeRateText(piece), c.rate);
    }
}

TEST_F(EquipRulesTest, AWornUpgradeRaisesPieceAndPlayerAlikeAndABagUpgradeOnlyThePiece) {
    auto worn = AddPiece(201);
    ASSERT_TRUE(Rules().Equip(worn));
    auto bagged = AddPiece(201);
    Game().player.glod = 10;
    const float ak = Game().player.ak;
    const float wornAk = worn->itemEquipAk;
    // The second argument chooses gold over stones as payment; the third says that the piece is
    // worn, so its gain goes to the player too. name8 rises by the gold paid.
    ASSERT_TRUE(Rules().Upgrade(worn, true, true));
    EXPECT_EQ(worn->itemPowerLevel, 1);
    const float gain = worn->itemEquipAk - wornAk;
    EXPECT_GE(gain, 35);  // 10 % to 13 % of the template's 350
    EXPECT_LE(gain, 45);
    EXPECT_FLOAT_EQ(Game().player.ak, ak + gain);
    EXPECT_EQ(Game().player.glod, 9);
    EXPECT_EQ(Game().player.name8, 1);

    AddProps(1, 1);
    const float bagAk = bagged->itemEquipAk;
    // Paid with the single stone and not worn: the player's ak must stay where the first upgrade
    // left it.
    ASSERT_TRUE(Rules().Upgrade(bagged, false, false));
    EXPECT_GT(bagged->itemEquipAk, bagAk);
    EXPECT_FLOAT_EQ(Game().player.ak, ak + gain);
    EXPECT_EQ(Held(1), 0);  // the last stone went, with its file
    auto& again = Restart();
    EXPECT_EQ(GameData::FindItemByBag(again.equipBagEntity, bagged->itemCode)->itemPowerLevel, 1);
    EXPECT_EQ(again.equipEntity.armsItem->itemPowerLevel, 1);
}

TEST_F(EquipRulesTest, UpgradeRefusalsAndFailedStepsKeepThePayment) {
    auto piece = AddPiece(201);
    piece->itemPowerLevel = 18;
    Game().player.glod = 100;
    EXPECT_FALSE(Rules().Upgrade(piece, true, false));
    EXPECT_EQ(LastToast(), "已满级");
    piece->itemPowerLevel = 17;
    // A step from level 17 costs 17 gold, so 16 is one short.
    Game().player.glod = 16;
    EXPECT_FALSE(Rules().Upgrade(piece, true, false));
    EXPECT_EQ(LastToast(), "升级所需金币不足");
    EXPECT_FALSE(Rules().Upgrade(piece, false, false));
    EXPECT_EQ(LastToast(), "升级所需强化石不足");

    Game().player.glod = 17;
    random.Push(0.95);  // a roll of 10 fails at level 17
    // True means that the attempt was made and paid for, not that it succeeded: the level stays at
    // 17 while the 17 gold are gone.
    ASSERT_TRUE(Rules().Upgrade(piece, true, false));
    EXPECT_EQ(LastToast(), "装备升级失败!");
    EXPECT_EQ(piece->itemPowerLevel, 17);
    EXPECT_EQ(Game().player.glod, 0);
    EXPECT_EQ(Game().player.name8, 17);
}

TEST_F(EquipRulesTest, RefiningChecksInOrderAndTakesEveryMaterial) {
    auto piece = AddPiece(201);
    ASSERT_TRUE(Rules().Equip(piece));
    auto& player = Game().player;
    // The checks run through gold, silver, prop 1, prop 17, prop 18 and last the limit; supplying
    // one at a time brings up the next toast. A successful refine costs 15 gold, 1000000 silver,
    // 1000 of prop 1, 2 of prop 17 and 1 of prop 18.
    player.glod = 14;
    player.silver = 0;
    EXPECT_FALSE(Rules().Refine(*piece));
    EXPECT_EQ(LastToast(), "金币不够 , 不能进行洗练");
    player.glod = 15;
    EXPECT_FALSE(Rules().Refine(*piece));
    EXPECT_EQ(LastToast(), "银币不够 , 不能进行洗练");
    player.silver = 1000000;
    piece->itemEquipTypesCount = 3;  // at the limit: the materials are named first
    EXPECT_FALSE(Rules().Refine(*piece));
    EXPECT_EQ(LastToast(), "所需打造石不足");
    AddProps(1, 1500);
    EXPECT_FALSE(Rules().Refine(*piece));
    EXPECT_EQ(LastToast(), "所需龙鳞不足");
    AddProps(17, 2);
    EXPECT_FALSE(Rules().Refine(*piece));
    EXPECT_EQ(LastToast(), "所需龙晶不足");
    AddProps(18, 1);
    EXPECT_FALSE(Rules().Refine(*piece));
    EXPECT_EQ(LastToast(), "该装备洗练次数已达到上限!");
    piece->itemEquipTypesCount = 2;
    ASSERT_TRUE(Rules().Refine(*piece));
    EXPECT_EQ(LastToast(), "装备洗练成功");
    EXPECT_EQ(player.glod, 0);
    EXPECT_EQ(player.silver, 0);
    EXPECT_EQ(player.name8, 15);
    // 1500 - 1000 = 500: the material was taken once, so the refused tries before took nothing.
    EXPECT_EQ(Held(1), 500);
    EXPECT_EQ(Held(17), 0);
    auto& again = Restart();
    EXPECT_EQ(again.equipEntity.armsItem->itemEquipTypesCount, 3);
    // A prop that is used up leaves no entry behind, rather than one with count 0.
    EXPECT_FALSE(GameData::FindItemByBag(again.propBagEntity, 18));

    auto wing = AddPiece(700);
    EXPECT_FALSE(EquipRules(again).Refine(*wing));
    EXPECT_EQ(LastToast(), "翅膀不能进行洗练");
}

TEST_F(EquipRulesTest, GrowthSpendsKillsAndAddsTheSameGainToPieceAndPlayer) {
    auto piece = AddPiece(201);
    ASSERT_TRUE(Rules().Equip(piece));
    auto& player = Game().player;
    // Exactly enough for two steps at 15 gold, 1000000 silver and 1000 stones a step.
    player.glod = 30;
    player.silver = 2000000;
    AddProps(1, 2000);
    player.enemyCount = 99;
    EXPECT_FALSE(Rules().Grow(*piece));
    EXPECT_EQ(LastToast(), "杀敌数量不足!");
    player.enemyCount = 300;
    const float ak = player.ak;
    const float pieceAk = piece->itemEquipAk;
    ASSERT_TRUE(Rules().Grow(*piece));
    ASSERT_TRUE(Rules().Grow(*piece));
    EXPECT_EQ(piece->itemUseTime, 2);
    EXPECT_EQ(player.enemyCount, 0);                       // 100 for the first step, 200 for the second
    EXPECT_FLOAT_EQ(piece->itemEquipAk, pieceAk + 2 * 5);  // 1.5 % of 350, in whole points
    EXPECT_FLOAT_EQ(player.ak, ak + 2 * 5);
    EXPECT_EQ(Held(1), 0);
    EXPECT_FALSE(Rules().Grow(*piece));
    EXPECT_EQ(LastToast(), "金币不够 , 不能进行装备成长");

    auto necklace = AddPiece(601);
    // The gold is already spent, yet the toast names the kind of piece, so that check comes before
    // the payment.
    EXPECT_FALSE(Rules().Grow(*necklace));
    EXPECT_EQ(LastToast(), "鞋子和项链不能进行成长");
    // 100 steps are the limit. Payment and kills are supplied again so that the limit is the one
    // reason left to refuse.
    piece->itemUseTime = 100;
    player.glod = 15;
    player.silver = 1000000;
    AddProps(1, 1000);
    player.enemyCount = 999999999;
    EXPECT_FALSE(Rules().Grow(*piece));
    EXPECT_EQ(LastToast(), "该装备成长次数已达到上限!");
}

TEST_F(EquipRulesTest, GodForgingRefusesInOrderThenAddsOneAttribute) {
    auto piece = AddPiece(120, 3);
    auto& player = Game().player;
    EXPECT_FALSE(Rules().GodForge(*piece));
    EXPECT_EQ(LastToast(), "只有红装才能神锻!");
    // itemLevel holds the quality, 4 being red, and itemRedPower marks a piece as already forged.
    // The price is three souls, so 2 are refused.
    piece->itemLevel = 4;
    piece->itemRedPower = 1;
    EXPECT_FALSE(Rules().GodForge(*piece));
    EXPECT_EQ(LastToast(), "该红装已经进行过神锻!");
    piece->itemRedPower = 0;
    player.resolve = 2;
    EXPECT_FALSE(Rules().GodForge(*piece));
    EXPECT_EQ(LastToast(), "红魂数量不足 , 不能进行神锻!");
    player.resolve = 3;
    ASSERT_TRUE(Rules().GodForge(*piece));
    EXPECT_EQ(player.resolve, 0);
    EXPECT_EQ(piece->itemRedPower, 1);
    EXPECT_EQ(player.name14, 1);
}

TEST_F(EquipRulesTest, SwitchingLoadoutsMovesTheWornStats) {
    auto sword = AddPiece(201);
    ASSERT_TRUE(Rules().Equip(sword));
    const float ak = Game().player.ak;
    // The sword stays behind in loadout 0, and its 350 leave the player's ak because the arms slot
    // of loadout 1 is empty.
    Rules().SwitchLoadout();
    EXPECT_EQ(Game().player.equipingNum, 1);
    EXPECT_FALSE(Game().equipEntity.armsItem);
    EXPECT_FLOAT_EQ(Game().player.ak, ak - 350);
    EXPECT_EQ(Restart().player.equipingNum, 1);
    EXPECT_FALSE(Game().equipEntity.armsItem);
    const float bare = Game().player.ak;  // the start recomputes the stats for the hero's level
    Rules().SwitchLoadout();
    EXPECT_FLOAT_EQ(Game().player.ak, bare + 350);
    EXPECT_EQ(Game().equipEntity.armsItem->itemCode, sword->itemCode);
}

TEST_F(EquipRulesTest, RebirthChecksEveryConditionBeforeTakingThePill) {
    auto& player = Game().player;
    // Level, silver and ladder level are tried one below their bounds and then met, so that the
    // next condition shows; the map and the pill follow last.
    player.level = 99;
    EXPECT_FALSE(Rules().ResetPlayer());
    EXPECT_EQ(LastToast(), "等级未达到100级 , 无法转生");
    player.level = 100;
    player.silver = 9999999999;
    EXPECT_FALSE(Rules().ResetPlayer());
    EXPECT_EQ(LastToast(), "银币未达到 10000000000 , 无法转生");
    player.silver = 10000000000;
    Game().adxEntity.maxLevel = 379;
    EXPECT_FALSE(Rules().ResetPlayer());
    EXPECT_EQ(LastToast(), "天梯等级未达到 380 级 , 无法转生");
    Game().adxEntity.maxLevel = 380;
    EXPECT_FALSE(Rules().ResetPlayer());
    EXPECT_EQ(LastToast(), "转生需要解锁所有普通难度地图");
    Game().maps.Find(68)->isDone = 1;
    EXPECT_FALSE(Rules().ResetPlayer());
    EXPECT_EQ(LastToast(), "转生需要转生丹 , 请到商店购买");
    AddProps(32, 2);
    Game().ExceptionCheck();  // the stats of level 100, as a start computes them
    ASSERT_TRUE(Rules().ResetPlayer());
    EXPECT_EQ(LastToast(), "人物转生成功!");
    EXPECT_EQ(Held(32), 1);
    // A copy, so that the stats right after the rebirth remain for comparison with those of the
    // restarted game.
    const PlayerDataEntity reborn = Game().player;
    auto& again = Restart();
    EXPECT_EQ(again.player.silver, 0);
    EXPECT_EQ(again.player.isRest, 1);
    EXPECT_EQ(again.player.restLevel, 1);
    // Neither gained nor lost by starting again.
    for (const auto stat : {&PlayerDataEntity::hp, &PlayerDataEntity::ak, &PlayerDataEntity::bk})
        EXPECT_FLOAT_EQ(again.player.*stat, reborn.*stat);
    // Rebirth works once: isRest is already 1, and this is reported ahead of the silver, which is
    // 0 by now.
    EXPECT_FALSE(EquipRules(again).ResetPlayer());
    EXPECT_EQ(LastToast(), "已经进行了转生");
}

}  // namespace
}  // namespace dt::testing
