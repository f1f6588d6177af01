// Item creation paths, bag queries, item texts, drop rolls and chests.

#include <gtest/gtest.h>

#include <filesystem>

#include "GameFixture.h"

namespace dt {
namespace {

class ItemsTest : public testing::GameFixture {};

// The wing gets a code and its quality but no affixes, so its text equals that of a plain wing.
// The helmet must gain at least one, which also shows in its text.
TEST_F(ItemsTest, CreationWithAQualityGivesCodesAffixesOnlyBelowTheWings) {
    GameData& game = Game();
    auto wing = game.GetItemByID(700, 3);
    EXPECT_EQ(wing->itemCount, 1);
    EXPECT_EQ(wing->itemLevel, 3);
    EXPECT_NE(wing->itemCode, 0);
    EXPECT_EQ(wing->itemEquipTypes, 0);
    EXPECT_EQ(game.ShowItemAttr(*wing), game.ShowItemAttr(*Item(700)));
    auto helmet = game.GetItemByID(405, 4);
    EXPECT_GE(helmet->itemEquipTypes, 1);
    EXPECT_NE(game.ShowItemAttr(*helmet), game.ShowItemAttr(*Item(405)));
    // Nothing is stored by this path.
    EXPECT_FALSE(game.equipBagEntity.bagDic->Contains(helmet->itemCode));
}

TEST_F(ItemsTest, GrantedItemsAreStoredWrittenAndAnnounced) {
    GameData& game = Game();
    game.GetItem2Bag(700, 2);
    ASSERT_EQ(toasts.back(), "获得 " + Item(700)->itemName.Str());
    game.GetItemByItemID(29, 1);
    // Props are keyed by item id, so 29 can be looked up directly.
    EXPECT_EQ(game.propBagEntity.bagDic->Find(29)->get()->itemCount, 1);
    // A restart finds both on disk.
    GameData& again = Restart();
    EXPECT_TRUE(again.propBagEntity.bagDic->Contains(29));
    bool wing = false;
    // Equipment is keyed by a generated code that the test does not know, so the bag is searched
    // for the id and quality instead.
    for (const auto& [code, piece] : *again.equipBagEntity.bagDic)
        wing = wing || (piece->itemID == 700 && piece->itemLevel == 2);
    EXPECT_TRUE(wing);
}

TEST_F(ItemsTest, ACompanionFromAQualityPathGetsACodeOfItsOwn) {
    GameData& game = Game();
    const std::size_t before = game.attackBagEntity.bagDic->Size();
    // Both grants are alike on purpose. The bag is keyed by code, so with a shared code the second
    // companion would overwrite the first and the bag would grow by one only.
    game.GetItem2Bag(810, 1);
    game.GetItem2Bag(810, 1);
    EXPECT_EQ(game.attackBagEntity.bagDic->Size(), before + 2);
    EXPECT_NE(game.GetItemByID(810, 1)->itemCode, 0);
}

TEST_F(ItemsTest, TakingFromABagRewritesOrDeletesTheItemFile) {
    GameData& game = Game();
    game.GetItemByItemID(22, 3);
    // The check means at least this many: 3 of 3 passes, 4 fails, and an item that is not in the
    // bag counts as none.
    EXPECT_TRUE(GameData::CheckItemCount(game.propBagEntity, 22, 3));
    EXPECT_FALSE(GameData::CheckItemCount(game.propBagEntity, 22, 4));
    EXPECT_FALSE(GameData::CheckItemCount(game.propBagEntity, 23, 1));
    game.SubItemByBag(game.propBagEntity, 22, 1);
    EXPECT_EQ(Restart().propBagEntity.bagDic->Find(22)->get()->itemCount, 2);
    // Asking for 3 of 2 takes nothing and only shows a toast; the next call can still remove
    // exactly 2. Game() is fetched anew because the restart above ended the earlier reference.
    Game().SubItemByBag(Game().propBagEntity, 22, 3);
    EXPECT_EQ(toasts.back(), "物品数量不足");
    // Reaching zero removes the entry and its file. A file left behind would bring the item back
    // at the next start.
    Game().SubItemByBag(Game().propBagEntity, 22, 2);
    EXPECT_FALSE(Game().propBagEntity.bagDic->Contains(22));
    EXPECT_FALSE(Restart().propBagEntity.bagDic->Contains(22));
}

TEST_F(ItemsTest, SavingToABagReplacesAPropOrFragmentByIdAndLeavesTheRestOut) {
    GameData& game = Game();
    game.GetItemByItemID(22, 3);
    game.GetItemByItemID(901, 1);
    for (const int id : {22, 901, 105, 810}) {
        auto item = Item(id);
        item->itemCount = 7;
        // The order matters: itemType is used below as the index into this array, so position 0
        // holds props, 1 equipment, 2 fragments and 3 companions.
        const BagEntity* bags[] = {&game.propBagEntity, &game.equipBagEntity, &game.ringBagEntity,
                                   &game.attackBagEntity};
        std::size_t sizes[4];
        for (int kind = 0; kind < 4; ++kind)
            sizes[kind] = bags[kind]->bagDic->Size();
        game.SaveItemToBag(item);
        const int kind = item->itemType;
        const bool kept = kind == 0 || kind == 2;
        // Compares pointers, not contents: a prop or fragment bag must now hold this very object,
        // while equipment and companions must not be found as it.
        EXPECT_EQ(GameData::FindItemByBag(*bags[kind], id) == item, kept) << id;
        // No bag may change size, since a stored item replaces the entry with its id instead of
        // adding one.
        for (int other = 0; other < 4; ++other)
            EXPECT_EQ(bags[other]->bagDic->Size(), sizes[other]) << id << " " << other;
    }
    // The bag in memory held 7 after the save, so a 3 after the restart proves that the file was
    // left untouched.
    EXPECT_EQ(Restart().propBagEntity.bagDic->Find(22)->get()->itemCount, 3) << "nothing is written";
}

// Level 3 is rounded up to the row of 5 and 11 to that of 15, while 90 is a multiple already and
// stays.
TEST_F(ItemsTest, LevelRewardDrawsFromTheRowOfTheNextMultipleOfFive) {
    const struct {
        int level;
        std::vector<int> ids;
    } rows[] = {{3, {101, 201, 301, 401}}, {11, {102, 202, 302, 402}}, {90, {117, 217, 317, 417}}};
    for (const auto& row : rows) {
        GameData& game = Game();
        game.player.level = row.level;
        const std::size_t before = game.equipBagEntity.bagDic->Size();
        // 0.99 x 4 is cut to index 3, the last id of the row.
        random.Push(0.99);
        game.GetItemByLevel();
        ASSERT_EQ(game.equipBagEntity.bagDic->Size(), before + 1) << row.level;
        // The piece just granted is expected as the last entry of the bag.
        const auto& piece = std::prev(game.equipBagEntity.bagDic->end())->second;
        EXPECT_EQ(piece->itemID, row.ids.back()) << row.level;
        EXPECT_EQ(piece->itemLevel, 4);
        EXPECT_GE(piece->itemEquipTypes, 1);
    }
    // 91 would round up to 95, for which there is no row, so nothing is granted.
    Game().player.level = 91;
    const std::size_t before = Game().equipBagEntity.bagDic->Size();
    Game().GetItemByLevel();
    EXPECT_EQ(Game().equipBagEntity.bagDic->Size(), before);
}

TEST_F(ItemsTest, CaptionsAndColoursByQuality) {
    ItemEntity item;
    item.itemName = "青锋";
    item.itemLevel = 2;
    item.itemPowerLevel = 5;
    EXPECT_EQ(GameData::GetItemEntityDesc(item), "青锋+5 [稀有]");
    // Quality 0 has no name; the brackets stay and are empty.
    item.itemLevel = 0;
    EXPECT_EQ(GameData::GetItemEntityDesc(item), "青锋+5 []");
    EXPECT_EQ(GameData::SetItemEntityColorByLevel(1), (Colour{1, 1, 1, 1}));
    // The two colour functions differ for quality 1: black here, white above. Both fall back to
    // white for a quality they do not know, and the second argument of GetColorByLevel is the
    // alpha.
    EXPECT_EQ(GameData::GetColorByLevel(1), (Colour{0, 0, 0, 1}));
    EXPECT_EQ(GameData::GetColorByLevel(4, 0.5F), (Colour{1, 0, 0, 0.5F}));
    EXPECT_EQ(GameData::GetColorByLevel(9), (Colour{1, 1, 1, 1}));
    EXPECT_EQ(GameData::SetItemEntityColorByLevel(3), (Colour{1, 1, 0, 1}));
    EXPECT_EQ(GameData::SetItemEntityColorByLevel(0), (Colour{1, 1, 1, 1}));

    // Names: qualities 2..4 tagged, any other left for the widget's own colour.
    EXPECT_EQ(QualityName("青锋", 2), "<color=green>青锋</color>");
    EXPECT_EQ(QualityName("青锋", 4), "<color=red>青锋</color>");
    for (int plain : {0, 1, 5})
        EXPECT_EQ(QualityName("青锋", plain), "青锋") << plain;
}

TEST_F(ItemsTest, ASpriteIsTheWholePictureTurnedAboutItsCentre) {
    // Knows a single picture, so any other path has no size and must give no sprite.
    const PictureReader pictures = [](std::string_view path) -> std::optional<PictureSize> {
        if (path == "pictures/icons/items/item101") return PictureSize{64, 48};
        return std::nullopt;
    };
    // A game of its own, never started: making a sprite needs only the picture reader, which the
    // fixture's game is not given.
    GameData game(GameSources{folder.str(), resources.Reader(), random, clock, &identity, pictures});
    const auto sprite = game.CreateSpriteByPath("pictures/icons/items/item101");
    ASSERT_TRUE(sprite);
    // The rectangle begins at 0, 0 and spans the full 64 x 48; the two halves put the pivot in the
    // centre.
    EXPECT_EQ(*sprite, (Sprite{"pictures/icons/items/item101", 0, 0, 64, 48, 0.5F, 0.5F}));
    EXPECT_FALSE(game.CreateSpriteByPath("data/items.json")) << "not a picture";
}

// Uses no fixture, because CellMatches is static and needs no running game. Stacks with different
// counts are the same prop, whereas two pieces with one id are told apart by their codes.
TEST(CellTest, PropsMatchByIdAndPiecesByCodeToo) {
    ItemEntity prop, otherStack;
    prop.itemID = otherStack.itemID = 22;
    otherStack.itemCount = 9;
    EXPECT_TRUE(GameData::CellMatches(otherStack, prop));
    ItemEntity piece, twin;
    piece.itemType = twin.itemType = 1;
    piece.itemID = twin.itemID = 105;
    piece.itemCode = 1;
    twin.itemCode = 2;
    EXPECT_FALSE(GameData::CellMatches(twin, piece));
    EXPECT_TRUE(GameData::CellMatches(piece, piece));
}

// Puts drop rows straight into the game and scripts the rolls, so that a test decides for each row
// whether it passes.
class DropTest : public testing::GameFixture {
protected:
    // Replaces the table in memory after the start, so the encrypted resource is not involved.
    GameData& WithRows(const EnemyDropList& rows) {
        GameData& game = Game();
        game.dropList = rows;
        return game;
    }
    // A roll of 0..999 for the next row.
    void Roll(int value) { random.Push((value + 0.5) / 1000.0); }
    static EnemyDropEntity Row(int enemy, int item, int drop, int count = 1) {
        EnemyDropEntity row;
        row.EnemyID = enemy;
        row.ItemID = item;
        row.Drop = drop;
        row.Count = count;
        return row;
    }
};

TEST_F(DropTest, ChanceIsTheRateFactorThenVipDoublingThenRoundedDown) {
    // Rates of 0, 5 and 1000 cover both ends. A row passes when its roll is not above its chance,
    // so a rate of 0 still drops on a roll of 0.
    GameData& game = WithRows({Row(1, 5, 0), Row(1, 6, 5), Row(1, 7, 1000)});
    const struct {
        int vip;
        float rate;
        int roll0, roll1, roll2;
        std::vector<int> items;
    } rows[] = {
        {0, 1, 0, 5, 999, {5, 6, 7}},
        {0, 0.2F, 1, 1, 999, {6}},  // 5 x 0.2 = 1
        {0, 0.2F, 0, 2, 0, {5, 7}},
        {14, 0.2F, 0, 2, 0, {5, 6, 7}},  // doubled before rounding: 2
    };
    for (const auto& row : rows) {
        game.player.vipLevel = row.vip;
        // One roll per row, in the order of the rows. Roll pushes the middle of a thousandth,
        // 0.0055 for 5, so that floating-point error cannot tip it into the neighbouring value.
        Roll(row.roll0);
        Roll(row.roll1);
        Roll(row.roll2);
        DropResult result;
        game.GetItemsByEID(1, result, row.rate);
        std::vector<int> items;
        for (const auto& [id, count] : result)
            items.push_back(id);
        EXPECT_EQ(items, row.items) << row.vip << " " << row.rate;
    }
}

TEST_F(DropTest, RollOffsetMakesEvenSureDropsFail) {
    GameData& game = WithRows({Row(1, 5, 1000)});
    // The offset is added to the roll: 998 + 1.01 is 999.01 and still within 1000, while 999 +
    // 1.01 is 1000.01 and fails.
    game.player.name24 = 1.01F;
    DropResult result;
    Roll(998);
    game.GetItemsByEID(1, result, 1);
    EXPECT_TRUE(result.Contains(5));
    Roll(999);
    DropResult none;
    game.GetItemsByEID(1, none, 1);
    EXPECT_TRUE(none.Empty());
}

TEST_F(DropTest, BossDifficultyMovesTheChance) {
    // For enemy 905 a rate of 30 becomes 10 at bossLevel 1 and 40 at level 3, and stays 30 at
    // level 2. The rolls test each bound and the value just past it.
    GameData& game = WithRows({Row(905, 5, 30)});
    for (const auto& [level, roll, drops] :
         {std::tuple{1, 10, true}, {1, 11, false}, {3, 40, true}, {3, 41, false}, {2, 30, true}}) {
        game.bossLevel = level;
        Roll(roll);
        DropResult result;
        game.GetItemsByEID(905, result, 1);
        EXPECT_EQ(result.Contains(5), drops) << level << " " << roll;
    }
}

TEST_F(DropTest, GatesAndDailyCaps) {
    GameData& game =
        WithRows({Row(1000, 221, 1000), Row(1000, 821, 1000), Row(1000, 22, 1000, 3), Row(1000, 901, 1000)});
    game.cmEntity.attrCount = 1;
    game.cmEntity.attrDoneCount = 0;
    game.cmEntity.spianCount = 1;
    game.cmEntity.spianDoneCount = 0;
    // 390 is the last floor at which 221 and 821 are held back; 391 below lets them through
    // together with the higher VIP level.
    game.adxEntity.currLevel = 390;
    game.player.vipLevel = 2;
    DropResult first;
    game.GetItemsByEID(1000, first, 1);
    EXPECT_FALSE(first.Contains(221));
    EXPECT_FALSE(first.Contains(821));
    EXPECT_EQ(*first.Find(22), 3);
    EXPECT_TRUE(first.Contains(901));
    // The caps are counted by passing rows and saved at once.
    EXPECT_EQ(game.fu->ReadCountManager().attrDoneCount, 1);
    EXPECT_EQ(game.fu->ReadCountManager().spianDoneCount, 1);

    game.adxEntity.currLevel = 391;
    game.player.vipLevel = 8;  // the potion cap doubles
    DropResult second;
    game.GetItemsByEID(1000, second, 1);
    EXPECT_TRUE(second.Contains(221));
    EXPECT_TRUE(second.Contains(821));
    EXPECT_TRUE(second.Contains(22));
    // The fragment cap of 1 was used up by the first call, and VIP 8 does not raise it. The potion
    // cap grew to 2, which leaves room for one more.
    EXPECT_FALSE(second.Contains(901));
}

TEST_F(DropTest, RowsOfOneItemAddUpAndTheRareSetPieceJoinsThem) {
    GameData& game = WithRows({Row(1, 221, 1000, 1), Row(1, 221, 1000, 2)});
    DropResult result;
    game.GetItemsByEID(1, result, 1);
    EXPECT_EQ(*result.Find(221), 3);
    // A draw out of 10000 decides on the rare piece: 3 still grants it and 4 does not. The half
    // keeps the value clear of the border, as in Roll.
    random.Push(4.5 / 10000);  // 4: no rare drop
    game.ResDrop(result);
    EXPECT_EQ(result.Size(), 1U);
    random.Push(3.5 / 10000);
    // A second draw picks one of six pieces, and 1.5 / 6 gives index 1. That piece is 221, already
    // in the result, so its count rises from 3 to 4.
    random.Push(1.5 / 6);  // equips[1] = 221
    game.ResDrop(result);
    EXPECT_EQ(*result.Find(221), 4);
}

TEST_F(DropTest, ChestTakesTheFirstThresholdNotBelowTheRoll) {
    GameData& game = Game();
    ChestTable table;
    // The keys are upper bounds: rolls up to 500 open the first set, 501 to 900 the second, and
    // anything higher nothing. The zero rates of the rows play no part in a chest.
    table.Set(500, {Row(0, 20, 0, 2)});
    table.Set(900, {Row(0, 21, 0, 1), Row(0, 22, 0, 5)});
    Roll(500);
    EXPECT_EQ(*game.GetItemsByBox(table).Find(20), 2);
    Roll(501);
    // Inside the chosen set one row is drawn evenly: 0.9 x 2 is cut to index 1, the row with five
    // of item 22.
    random.Push(0.9);
    EXPECT_EQ(*game.GetItemsByBox(table).Find(22), 5);
    Roll(901);
    EXPECT_TRUE(game.GetItemsByBox(table).Empty());
}

}  // namespace
}  // namespace dt
