// The experience tables, the equipment attribute rules and the bag rules.

#include <gtest/gtest.h>

#include "GameFixture.h"
#include "state/EquipUtils.h"
#include "state/ExpControlScript.h"
#include "state/NumberText.h"

namespace dt {
namespace {

// Checks both sides of each band edge. Level 10 still uses the factor 20 (10 x 10 x 10 x 20 =
// 20000) while level 11 uses 30, and the factor changes again between 80 and 81. A level outside 1
// to 100, even a negative one, answers 999999999, a need so high that it acts as a stop.
TEST(ExpControlScriptTest, TablesChangeBandAtTheirBoundsAndAnswerMissingLevels) {
    const ExpControlScript& t = ExpControlScript::Tables();
    const struct {
        int level;
        std::int64_t exp;
    } rows[] = {{1, 20},
                {10, 20000},
                {11, 11 * 11 * 11 * 30},
                {80, 80LL * 80 * 80 * 90},
                {81, 81LL * 81 * 81 * 100},
                {100, 100000000},
                {0, 999999999},
                {101, 999999999},
                {-3, 999999999}};
    for (const auto& row : rows)
        EXPECT_EQ(t.GetNextLevelExp(row.level), row.exp) << row.level;
    // The rebirth and equipment tables share the upper end of 100 and the same answer beyond it,
    // but have their own values.
    EXPECT_EQ(t.GetRestNextLevelExp(1), 2);
    EXPECT_EQ(t.GetRestNextLevelExp(100), 200000000);
    EXPECT_EQ(t.GetRestNextLevelExp(101), 999999999);
    EXPECT_EQ(t.GetNextEquipLevelExp(1), 100);
    EXPECT_EQ(t.GetNextEquipLevelExp(100), 10000);
    EXPECT_EQ(t.GetNextEquipLevelExp(101), 999999999);
}

// Seven significant digits hide the float error: 0.05F times 100 must read as 5. The eight digits
// of 12345678 are rounded to seven and move to exponent form.
TEST(NumberTextTest, GeneralFormHasSevenDigitsAndNoTrailingZeros) {
    EXPECT_EQ(GeneralText(0.05F * 100), "5");
    EXPECT_EQ(GeneralText(0.05F), "0.05");
    EXPECT_EQ(GeneralText(2.0F), "2");
    EXPECT_EQ(GeneralText(12345678.0F), "1.234568E+07");
    EXPECT_EQ(GeneralText(-1.5F), "-1.5");
}

// Pairs on both sides of every bound. Over an even roll from 1 to 1000 this gives 500 chances for
// quality 1, 300 for 2, 190 for 3 and 10 for 4.
TEST(EquipUtilsTest, QualityFollowsTheRollBounds) {
    const std::pair<int, int> rows[] = {{1, 1},   {500, 1}, {501, 2}, {800, 2},
                                        {801, 3}, {990, 3}, {991, 4}, {1000, 4}};
    for (const auto& [roll, quality] : rows)
        EXPECT_EQ(EquipUtils::LevelOfRoll(roll), quality) << roll;
}

// Builds a bare piece of equipment (itemType 1) with no id or code. Its quality, itemLevel, is
// left for the test to set, and all stats but attack and defence keep their defaults.
ItemEntity Piece(int slot, int level, float ak = 0, float bk = 0) {
    ItemEntity item;
    item.itemType = 1;
    item.itemEquipType = slot;
    item.itemEquipLevel = level;
    item.itemEquipAk = ak;
    item.itemEquipBk = bk;
    return item;
}

// Counts the members that became positive. A repeated draw from one list would hit the same member
// twice and leave the count short, so exact counts over 50 pieces show that the draws are
// distinct. The fixed seed makes a failure repeatable.
TEST(EquipUtilsTest, RedPieceGetsDistinctAttributesOfEachList) {
    Random random(3);
    for (int i = 0; i < 50; ++i) {
        // The helmet starts with every stat at zero, so whatever is positive afterwards was added
        // by the attributes.
        ItemEntity item = Piece(0, 40);
        item.itemLevel = 4;
        EquipUtils::CreateEquipAttr(item, false, random);
        // A helmet has no main stat; two base stats, two bonuses and one rate are added.
        int base = (item.itemEquipHP > 0) + (item.itemEquipAk > 0) + (item.itemEquipBk > 0);
        int bonus = (item.itemEquipExp > 0) + (item.itemEquipHide > 0) + (item.itemEquipGlodprc > 0) +
                    (item.itemEquipHPN > 0) + (item.itemEquipRetHp > 0);
        int rates = (item.itemEquipBob > 0) + (item.itemEquipZoz > 0) + (item.itemEquipMiss > 0) +
                    (item.itemEquipNoBK > 0) + (item.itemEquipAKRun > 0) + (item.itemEquipDiffKills > 0) +
                    (item.itemEquipFullHPN > 0);
        ASSERT_EQ(base, 2);
        ASSERT_EQ(bonus, 2);
        ASSERT_EQ(rates, 1);
    }
}

// Scripted draws are used up in the order they are pushed, so the pushes must follow the order in
// which CreateEquipAttr draws: first the attributes, then the boost.
TEST(EquipUtilsTest, MainStatBoostIsAShareOfTheStatButOfTheLevelForAShield) {
    ScriptedRandom random;
    // Quality 2 weapon: one base attribute, the draw picks attack (index 1), boost f = 0.10.
    ItemEntity weapon = Piece(2, 40, 1000);
    weapon.itemLevel = 2;
    // The base list has three entries: 0.5 x 3 = 1.5, cut down to index 1.
    random.Push(0.5);  // attribute index 1: attack
    random.Push(1.0);  // boost at the top of 0.05..0.10
    random.Push(0.0);  // factor of the attack attribute, drawn though the weapon takes 1
    EquipUtils::CreateEquipAttr(weapon, false, random);
    EXPECT_FLOAT_EQ(weapon.itemEquipAk, 1101);  // 1000 x 1.1, then +1

    ItemEntity shield = Piece(4, 40, 0, 500);
    shield.itemLevel = 4;
    for (const double f : {0.0, 0.5, 0.0, 0.3, 0.0})  // l1: 1, 2; l2: 1, 2; l3: 1
        random.Push(f);
    // The top boost for quality 4 is 0.20, and 0.20 x 40 = 8 is added to 500. A share of the stat
    // itself would have given 600.
    random.Push(1.0);  // boost 0.20 of level 40: +8
    EquipUtils::CreateEquipAttr(shield, false, random);
    EXPECT_FLOAT_EQ(shield.itemEquipBk, 508);
}

// Neither quality adds an attribute. The text shows the attack label with no number behind it,
// because without a catalogue item the main attribute comes back empty.
TEST(EquipUtilsTest, QualityOneAndUnrolledQualityZeroChangeNothing) {
    Random random(1);
    for (const int quality : {0, 1}) {
        ItemEntity item = Piece(2, 40, 500);
        item.itemLevel = quality;
        EquipUtils::CreateEquipAttr(item, false, random);
        EXPECT_FLOAT_EQ(item.itemEquipAk, 500);
        EXPECT_EQ(EquipUtils::ShowItemAttr(item, nullptr), "<color=white>攻击: </color>\r\n");
    }
}

// The forge changes the piece and the player's stat together by the same 0.02, so the player gains
// it without the piece being put on again.
TEST(EquipUtilsTest, GodForgeAddsToPieceAndPlayer) {
    ScriptedRandom random;
    ItemEntity item = Piece(2, 40);
    PlayerDataEntity player;
    player.miss = 0.1F;
    // 2.5 / 7 falls in the middle of the third of seven equal parts, so rounding in the division
    // cannot shift the index.
    random.Push(2.5 / 7);  // l3 index 2: dodge
    EquipUtils::RedEquipAddAttr(item, player, random);
    EXPECT_FLOAT_EQ(item.itemEquipMiss, 0.02F);
    EXPECT_FLOAT_EQ(player.miss, 0.12F);
}

// The negative dodge leaves no line at all. Rates are shown as percentages, 0.05 as 5%, while the
// starting rage is shown as the plain number 2.
TEST(EquipUtilsTest, AttributeTextListsPositiveMembersInColour) {
    ItemEntity item;
    item.itemEquipExp = 0.05F;
    item.itemEquipBob = 0.02F;
    item.itemEquipMiss = -0.02F;
    EXPECT_EQ(EquipUtils::ShowItemAttr(item, nullptr),
              "<color=green>经验百分比: 5%</color>\r\n<color=red>暴击率: 2%</color>\r\n");
    EXPECT_EQ(EquipUtils::ShowItemAttr(ItemEntity{}, nullptr), "");
    // The catalogue item gives the base value: 350 worn against 300 listed is shown as 300 plus a
    // green 50.
    ItemEntity catalogue = Piece(2, 40, 300);
    ItemEntity weapon = Piece(2, 40, 350);
    weapon.itemEquipHPN = 2;
    EXPECT_EQ(EquipUtils::ShowItemAttr(weapon, &catalogue),
              "<color=white>攻击: 350(300+<color=green>50</color>)</color>\r\n"
              "<color=green>初始怒气值: 2</color>\r\n");
}

// A weapon's own stat is attack, so only "ak" is split into base and gain; its defence of 20 is
// plain text. A null catalogue item or an item that is not equipment gives an empty string.
TEST(EquipUtilsTest, MainAttributeShowsTheGainOnTheOwnStatOnly) {
    ItemEntity catalogue = Piece(2, 40, 300);
    ItemEntity weapon = Piece(2, 40, 350, 20);
    EXPECT_EQ(EquipUtils::GetItemMainAttr(weapon, "ak", &catalogue), "350(300+<color=green>50</color>)");
    EXPECT_EQ(EquipUtils::GetItemMainAttr(weapon, "bk", &catalogue), "20");
    EXPECT_EQ(EquipUtils::GetItemMainAttr(weapon, "ak", nullptr), "");
    ItemEntity prop;
    EXPECT_EQ(EquipUtils::GetItemMainAttr(prop, "ak", &catalogue), "");
}

// Gives the bag tests a started game and their own suite name.
class BagRulesTest : public testing::GameFixture {};

// The equipment bag holds 158 pieces. The 158th is taken but already brings the warning, and the
// next one is refused and leaves the size unchanged.
TEST_F(BagRulesTest, EquipmentBagWarnsAtItsLastPlaceAndRefusesWhenFull) {
    GameData& game = Game();
    FillEquipBag(157);
    auto& bag = *game.equipBagEntity.bagDic;
    // The whole list is compared below, so toasts from filling the bag must go first.
    toasts.clear();
    EXPECT_TRUE(game.itemManager.AddItemToBag(game.itemManager.AddItemByID(101, 1)));
    EXPECT_EQ(toasts, std::vector<std::string>{"装备背包已满 , 请清理装备背包!"});
    EXPECT_FALSE(game.itemManager.AddItemToBag(game.itemManager.AddItemByID(101, 1)));
    EXPECT_EQ(toasts.back(), "背包已满 , 装备获取失败!");
    EXPECT_EQ(bag.Size(), 158U);
    // The companion bag counts apart.
    EXPECT_TRUE(game.itemManager.AddItemToBag(game.itemManager.AddItemByID(810, 1)));
}

// The first object passed in becomes the bag entry itself. A later one of the same id is merged
// into it (5 + 3 = 8) and gets the total written back, so a caller must not read its count as the
// amount just added.
TEST_F(BagRulesTest, PropsStackAndThePassedItemCarriesTheTotal) {
    GameData& game = Game();
    auto five = Item(22);
    five->itemCount = 5;
    ASSERT_TRUE(game.itemManager.AddItemToBag(five));
    auto three = Item(22);
    three->itemCount = 3;
    ASSERT_TRUE(game.itemManager.AddItemToBag(three));
    EXPECT_EQ(three->itemCount, 8);
    EXPECT_EQ(game.propBagEntity.bagDic->Find(22)->get()->itemCount, 8);
    EXPECT_EQ(game.propBagEntity.bagDic->Find(22)->get(), five.get());
}

// Equipment ignores the asked count of 5, gets a code and draws an affix from 1 to 7. A wing gets
// no affix and keeps its catalogue quality. A companion starts at level 1 with itemResolve 100,
// and an unknown id gives null.
TEST_F(BagRulesTest, CreationByIdGivesPiecesCodesAndCompanionsAStart) {
    GameData& game = Game();
    auto piece = game.itemManager.AddItemByID(101, 5);
    EXPECT_EQ(piece->itemCount, 1);
    EXPECT_NE(piece->itemCode, 0);
    EXPECT_GE(piece->itemEquipTypes, 1);
    EXPECT_LE(piece->itemEquipTypes, 7);
    auto wing = game.itemManager.AddItemByID(700, 1);
    EXPECT_EQ(wing->itemEquipTypes, 0);
    EXPECT_EQ(wing->itemLevel, Item(700)->itemLevel);
    auto companion = game.itemManager.AddItemByID(810, 4);
    EXPECT_EQ(companion->itemCount, 1);
    EXPECT_EQ(companion->itemLevel, 1);
    EXPECT_EQ(companion->itemResolve, 100);
    EXPECT_NE(companion->itemCode, 0);
    EXPECT_EQ(game.itemManager.AddItemByID(5000, 1), nullptr);
}

// Differs from creation by id in three ways: the count of 2 is kept, the affix stays that of the
// catalogue, and a wing's quality is rolled too. The name must be "Item" followed by a known id,
// otherwise the result is null.
TEST_F(BagRulesTest, CreationByNameRollsEveryPieceButDrawsNoAffix) {
    GameData& game = Game();
    auto piece = game.itemManager.AddItemByName("Item101", 2);
    ASSERT_TRUE(piece);
    EXPECT_EQ(piece->itemID, 101);
    EXPECT_EQ(piece->itemCount, 2) << "the count stays as asked";
    EXPECT_NE(piece->itemCode, 0);
    EXPECT_EQ(piece->itemEquipTypes, Item(101)->itemEquipTypes);
    // Must be queued before the wing is created; 0.999 lands in the top band, which starts at 991
    // of 1000.
    random.Push(0.999);  // the quality roll: red, with attributes
    auto wing = game.itemManager.AddItemByName("Item700", 1);
    EXPECT_EQ(wing->itemLevel, 4);
    EXPECT_NE(game.ShowItemAttr(*wing), game.ShowItemAttr(*Item(700)));
    EXPECT_EQ(game.itemManager.AddItemByName("Item22", 3)->itemCount, 3);
    auto companion = game.itemManager.AddItemByName("Item810", 1);
    EXPECT_NE(companion->itemCode, 0);
    EXPECT_EQ(companion->itemLevel, 1);
    for (const char* name : {"Item5000", "Item", "Stone22", ""})
        EXPECT_EQ(game.itemManager.AddItemByName(name, 1), nullptr) << name;
}

// UpdateItem only looks an entry up and returns the stored object or null. The other calls change
// a bag or file and answer whether the entry was found; the restart at the end shows that their
// changes were written.
TEST_F(BagRulesTest, OperationsOnANamedBagsEntryWriteWhatTheyChange) {
    GameData& game = Game();
    ItemManager& bags = game.itemManager;
    game.GetItemByItemID(22, 3);
    game.GetItemByItemID(901, 2);
    auto piece = game.GetItemByItemID(101, 1);
    // A copy from the catalogue and not the bag's object, so the prop bag has to match it by id.
    const ItemEntity prop = *Item(22);
    EXPECT_EQ(bags.UpdateItem("Prop", prop)->itemCount, 3);
    EXPECT_EQ(bags.UpdateItem("Ring", *Item(901)), *game.ringBagEntity.bagDic->Find(901))
        << "any other name is the fragment bag";
    EXPECT_EQ(bags.UpdateItem("Equip", *piece), piece);
    EXPECT_EQ(bags.UpdateItem("Equip", prop), nullptr) << "the equipment bag is keyed by code";
    EXPECT_EQ(bags.UpdateItem("Prop", *Item(23)), nullptr);

    // Takes one from the stack: the three potions are two after the restart.
    EXPECT_TRUE(bags.UpdateBagByItem("Prop", prop));
    EXPECT_FALSE(bags.UpdateBagByItem("Prop", *Item(23)));
    // The copy keeps the itemCode, which is how the stored piece is found; its count of 2 is what
    // the restart reads back.
    ItemEntity pair = *piece;
    pair.itemCount = 2;
    EXPECT_TRUE(bags.UpdateEquipBagItem(pair));
    EXPECT_FALSE(bags.UpdateEquipBagItem(*game.itemManager.AddItemByID(102, 1))) << "not in the bag";
    EXPECT_TRUE(bags.DeleteBagByItem("Ring", *Item(901)));
    EXPECT_FALSE(bags.DeleteBagByItem("Ring", *Item(901)));
    // This set goes to the file alone and the game's own equipEntity is untouched, so isEquip()
    // still answers false.
    EquipingEntity worn;
    worn.armsItem = piece;
    EXPECT_TRUE(bags.UpdateEquipingEntity(worn));
    EXPECT_FALSE(bags.isEquip(*piece)) << "written, not worn";
    game.equipEntity.filed2Item = Item(703);
    EXPECT_TRUE(bags.isEquip(*Item(703))) << "any piece of the id, in any slot";

    GameData& again = Restart();
    EXPECT_EQ(again.propBagEntity.bagDic->Find(22)->get()->itemCount, 2);
    EXPECT_EQ(again.equipBagEntity.bagDic->Find(piece->itemCode)->get()->itemCount, 2);
    EXPECT_FALSE(again.ringBagEntity.bagDic->Contains(901));
    EXPECT_EQ(again.fu->ReadEquiping().armsItem->itemCode, piece->itemCode);
}

// The item manager only raises a signal, so a connected callback is enough to see which item was
// asked for.
TEST_F(BagRulesTest, TheDescriptionPopUpIsAskedForWithTheItem) {
    GameData& game = Game();
    std::string shown;
    game.itemManager.showItemPanel.Connect([&](const ItemEntity& item) { shown = item.itemName.Str(); });
    game.itemManager.ShowItemDescPanel(*Item(22));
    EXPECT_EQ(shown, Item(22)->itemName.Str());
}

// The result is -1 when refused, 1 when the stack was reduced and 2 when it was used up and
// removed. Asking for 3 of 2 takes nothing, which is why one is left after the next call.
TEST_F(BagRulesTest, TakingCountsReduceRemoveOrRefuse) {
    GameData& game = Game();
    auto stack = Item(22);
    stack->itemCount = 2;
    game.itemManager.AddItemToBag(stack);
    EXPECT_EQ(game.itemManager.SubItemByBag(*stack, 3), -1);
    EXPECT_EQ(game.itemManager.SubItemByBag(*stack, 1), 1);
    EXPECT_EQ(stack->itemCount, 1);
    EXPECT_EQ(game.itemManager.SubItemByBag(*stack, 1), 2);
    EXPECT_FALSE(game.propBagEntity.bagDic->Contains(22));
    auto companion = game.itemManager.AddItemByID(810, 1);
    game.itemManager.AddItemToBag(companion);
    // Companions are not taken by count, so the call is refused although this one is in its bag.
    EXPECT_EQ(game.itemManager.SubItemByBag(*companion, 1), -1);
}

}  // namespace
}  // namespace dt
