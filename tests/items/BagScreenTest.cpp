/*
 * Drives the bag screen with taps and keys and checks both what it draws and what the game's bags,
 * player and worn pieces hold afterwards. A test usually stocks the game first, then calls Open(),
 * which builds the panel and leaves it in `bag`; the tabs, grids and selections are reached
 * through that pointer, so it must not be used earlier. Cells are found by item, because sales,
 * locks and rank-ups change the positions. Several tests finish on what Restart() returns, to see
 * that the change outlasts the running game.
 */
#include "ScreenFixture.h"

#include <gtest/gtest.h>

#include "items/BagPanel.h"

namespace dt::testing {
namespace {

class BagScreenTest : public ScreenFixture {
protected:
    // The panel is added while the scene is being built and shown from OnStart. The inner lambda
    // captures `this` and reads `bag` as a member when it runs, so it does not depend on the outer
    // callback's locals.
    void Open() {
        Start([this](Scene& scene) {
            bag = &scene.Add<BagPanel>(Game());
            scene.OnStart([this] { bag->Show(); });
        });
    }
    // The grid's cell of the piece.
    int CellOf(ItemGrid& grid, const ItemEntity& item) {
        // Both the code and the ID must match. The answer is good just until the grid is listed
        // again, so tests ask anew before a tap; -1 serves as the check that an item is no longer
        // listed and is no index to tap.
        for (int i = 0; i < grid.Count(); ++i)
            if (grid.ItemAt(i)->itemCode == item.itemCode && grid.ItemAt(i)->itemID == item.itemID) return i;
        return -1;
    }
    // Set by Open(), or by a test that builds its own scene; null until then.
    BagPanel* bag = nullptr;
};

TEST_F(BagScreenTest, AFullEquipmentBagRendersAndAWearComparesThenWears) {
    Game().player.level = 200;
    auto worn = AddPiece(201);
    ASSERT_TRUE(EquipRules(Game()).Equip(worn));
    auto sword = AddPiece(210, 3);
    // Filled after the first piece is worn and the sword is in the bag, so the sword has its cell
    // and the grid comes to exactly BAG_EQUIP_COUNT.
    FillEquipBag();
    Open();
    auto& grid = bag->Equipment().Cells();
    ASSERT_EQ(grid.Count(), Content::BAG_EQUIP_COUNT);
    Picture("bag-equipment");

    TapCell(grid, CellOf(grid, *sword));
    EXPECT_EQ(bag->Equipment().CurrSelectItem(), sword);
    EXPECT_TRUE(driver->IsShown("showEquipPanel"));
    EXPECT_EQ(TextOf("levelTxt"), "10");
    Picture("bag-equipment-compare");
    Tap("closeShowBtn");
    Tap("equipBtn");
    EXPECT_EQ(Game().equipEntity.armsItem, sword);
    EXPECT_TRUE(InBag(*worn));
    // A wear out of a full bag is a swap: the sword leaves and the worn piece comes back, so the
    // count ends where it began.
    EXPECT_EQ(grid.Count(), Content::BAG_EQUIP_COUNT);
    // The detail stays on the sword, marked as worn, and offers no second wear.
    EXPECT_EQ(TextOf("wornTxt"), "已穿戴在身上 , 换下的装备已放回背包");
    EXPECT_NE(TextOf("itemNameTxt").find(sword->itemName.Get().value_or("?")), std::string::npos);
    EXPECT_EQ(TextOf("equipBtn"), "已穿戴");
    EXPECT_NE(driver->WhyNotTappable("equipBtn"), "");
    Picture("bag-equipment-worn");
    TapCell(grid, CellOf(grid, *worn));
    EXPECT_EQ(TextOf("wornTxt"), "") << "another piece chosen is not worn";
    EXPECT_EQ(TextOf("equipBtn"), "穿戴");
    EXPECT_EQ(driver->WhyNotTappable("equipBtn"), "");
    EXPECT_EQ(Restart().equipEntity.armsItem->itemCode, sword->itemCode);
}

TEST_F(BagScreenTest, AnEmptyEquipmentBagHandsOutTheStarterSwordAgain) {
    auto& pieces = *Game().equipBagEntity.bagDic;
    // DelItem works from the entries of the dictionary it is given, so it runs before Clear(); the
    // other way round it would be handed an empty one.
    ASSERT_TRUE(Game().DelItem(pieces));
    pieces.Clear();
    Open();
    EXPECT_EQ(driver->WhyNotTappable("getItemBtn"), "");
    Picture("bag-equipment-empty");
    Tap("getItemBtn");
    EXPECT_EQ(LastToast(), "获得 新手木剑");
    auto& grid = bag->Equipment().Cells();
    ASSERT_EQ(grid.Count(), 1);
    EXPECT_EQ(grid.ItemAt(0)->itemID, 200);
    EXPECT_FALSE(driver->IsShown("getItemBtn")) << "only an empty bag offers it";
    // One piece after the restart means two things: the sword handed out was kept, and the deleted
    // pieces did not come back.
    EXPECT_EQ(Restart().equipBagEntity.bagDic->Size(), 1U);
}

TEST_F(BagScreenTest, TellsWhenItIsDrawnAndClosedAndNamesTheStepsOfWearingAFirstPiece) {
    // Clearing the bag in memory is enough here, since this test does not restart the game.
    Game().equipBagEntity.bagDic->Clear();
    Open();
    int shown = 0, closed = 0;
    bag->shown.Connect([&] { ++shown; });
    bag->closed.Connect([&] { ++closed; });
    // Without a piece there are no steps, and the chosen tab stays.
    bag->ShowTab(BagPanel::Tab::Props);
    EXPECT_TRUE(bag->FirstWearSteps().empty());
    EXPECT_TRUE(bag->Props().IsShown());

    AddPiece(201);
    // The call changes the screen as well as answering: Props was the open tab, and afterwards
    // Equipment is, with the new piece already in cell 0 although the test asks for no refresh.
    const std::vector<Button> steps = bag->FirstWearSteps();
    ASSERT_EQ(steps.size(), 2U);
    EXPECT_TRUE(bag->Equipment().IsShown());
    EXPECT_EQ(steps[0].Item(), bag->Equipment().Cells().CellAt(0).Item());
    EXPECT_EQ(steps[1].Name(), "equipBtn");

    // Shown again: told a frame later. Closed by the player: told; hidden by the game: not.
    bag->Hide();
    bag->Show();
    EXPECT_EQ(shown, 0);
    driver->Frames(1);
    EXPECT_EQ(shown, 1);
    driver->PressKey(Qt::Key_Escape);
    EXPECT_EQ(closed, 1);
    bag->Show();
    bag->Hide();
    // One frame was enough for the earlier show to be told, so two give a late signal time to
    // arrive and be counted.
    driver->Frames(2);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(shown, 1) << "a bag hidden before its frame tells nothing";
}

TEST_F(BagScreenTest, LockedPiecesListFirstAndTheGridKeepsItsPlace) {
    FillEquipBag();
    Open();
    auto& grid = bag->Equipment().Cells();
    // No name is given, so this takes the first direct child, which has to be the item that
    // scrolls: contentY is set and read on it.
    QQuickItem* view = grid.View().Item()->findChild<QQuickItem*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_TRUE(view);
    view->setProperty("contentY", 300);
    const auto last = grid.ItemAt(grid.Count() - 1);
    // Selected by a call instead of a tap on its cell, so the one tap between setting the scroll
    // position and checking it is the lock itself.
    bag->Equipment().Select(last);
    Tap("lockBtn");
    driver->Frames(2);
    EXPECT_EQ(grid.ItemAt(0), last);
    EXPECT_EQ(TextOf("itemNameTxt").empty(), false);
    EXPECT_DOUBLE_EQ(view->property("contentY").toDouble(), 300);
    auto label = grid.CellAt(0).Find("slotPower");
    EXPECT_EQ(Text(label.Item()).Get(), "锁 +0");
}

TEST_F(BagScreenTest, AFullBagShowsTheCellsInViewAtOnceAndBuildsTheRestInTheFramesAfter) {
    Game().equipBagEntity.bagDic->Clear();
    // Stops one short of the full count, leaving the last place for the piece added next. That
    // piece must end up in the last cell, which is checked below, because the test needs one that
    // starts out of view.
    while (Game().equipBagEntity.bagDic->Size() + 1 < static_cast<std::size_t>(Content::BAG_EQUIP_COUNT))
        AddPiece(101);
    auto last = AddPiece(210, 3);
    Open();
    auto& grid = bag->Equipment().Cells();
    ASSERT_EQ(grid.Count(), Content::BAG_EQUIP_COUNT);
    ASSERT_EQ(grid.ItemAt(grid.Count() - 1), last);
    QQuickItem* view = grid.View().Item()->findChild<QQuickItem*>(QString(), Qt::FindDirectChildrenOnly);
    // Counts the cells that exist so far, read afresh at each call; grid.Count() is the number of
    // items listed, built or not.
    const auto built = [&] { return grid.View().Item()->property("count").toInt(); };
    const int inView = grid.View().CellsInView();
    EXPECT_GT(inView, 0);
    EXPECT_GE(built(), inView);
    EXPECT_LT(built(), grid.Count()) << "two frames after opening, the lower cells are still to come";
    // Taken while cells are still missing and compared again once all are built: the height must
    // cover the whole list from the start, or the scroll range would grow under the player.
    const double range = view->property("contentHeight").toDouble();

    // Scrolled to the end at once: the next frame builds what came into view.
    view->setProperty("contentY", range - view->height());
    driver->Frames(1);
    EXPECT_EQ(built(), grid.Count());
    EXPECT_DOUBLE_EQ(view->property("contentHeight").toDouble(), range) << "it scrolled as far before";
    EXPECT_EQ(Image(grid.CellAt(grid.Count() - 1).Find("slotImage").Item()).Source(),
              "qrc:/assets/" + ItemIconPath(*last) + ".svg");
    TapCell(grid, grid.Count() - 1);
    EXPECT_EQ(bag->Equipment().CurrSelectItem(), last);
}

TEST_F(BagScreenTest, AGridFilledAgainKeepsItsCellsForTheItemsItNowShows) {
    Game().equipBagEntity.bagDic->Clear();
    auto sold = AddPiece(110, 3);
    auto kept = AddPiece(201);
    Open();
    auto& grid = bag->Equipment().Cells();
    ASSERT_EQ(grid.Count(), 2);
    // Remembered by address. When two items become one, this same cell must stay and draw the kept
    // piece, whichever of the two it showed before.
    QQuickItem* first = grid.CellAt(0).Item();
    TapCell(grid, CellOf(grid, *sold));
    Tap("saleBtn");

    ASSERT_EQ(grid.Count(), 1);
    EXPECT_EQ(grid.CellAt(0).Item(), first);
    EXPECT_EQ(grid.View().Item()->property("count").toInt(), 1) << "the surplus cell is gone";
    EXPECT_EQ(Image(grid.CellAt(0).Find("slotImage").Item()).Source(),
              "qrc:/assets/" + ItemIconPath(*kept) + ".svg");
    TapCell(grid, 0);
    EXPECT_EQ(bag->Equipment().CurrSelectItem(), kept) << "a kept cell's tap gives what it shows now";
}

TEST_F(BagScreenTest, SalesFromTheScreenTakeThePieceAndTheChoice) {
    auto piece = AddPiece(110, 3);
    // A price set by hand, so that the toast's 1500 does not depend on the item tables.
    piece->itemSale = 1500;
    Open();
    auto& grid = bag->Equipment().Cells();
    TapCell(grid, CellOf(grid, *piece));
    Tap("saleBtn");
    EXPECT_EQ(LastToast(), "售卖 紫电战甲 所得:1500银魂币");
    EXPECT_FALSE(bag->Equipment().CurrSelectItem());
    EXPECT_EQ(CellOf(grid, *piece), -1);
    Tap("saleBtn");
    EXPECT_EQ(LastToast(), "未选中物品");
    auto green = AddPiece(110, 2);
    green->itemSale = 700;
    // The piece was added after the bag opened, so the grid has to be listed again before CellOf
    // can find it.
    bag->Equipment().RefreshBagItem();
    // Chosen first, so that the sale by colour has a selection to clear.
    TapCell(grid, CellOf(grid, *green));
    Tap("gsaleBtn");
    // rfind from position 0 can match only at the very start, so this tests the prefix and leaves
    // the rest of the toast open.
    EXPECT_EQ(LastToast().rfind("售卖绿装 ", 0), 0U);
    EXPECT_FALSE(bag->Equipment().CurrSelectItem());
    EXPECT_EQ(CellOf(grid, *green), -1);

    Tap("autoBtn");
    Picture("bag-auto-sale");
    Tap("ytoggle");
    // The switch has two homes: yisauto in the running game and autoY in the player data, which is
    // what the restart is checked for.
    EXPECT_TRUE(Game().yisauto);
    EXPECT_TRUE(Restart().player.autoY);
}

TEST_F(BagScreenTest, TheUpgradePanelShowsCostsBesideWhatThePlayerHolds) {
    auto helmet = AddPiece(401);
    Game().player.glod = 7;
    Open();
    auto& grid = bag->Equipment().Cells();
    Tap("powerBtn");
    EXPECT_EQ(LastToast(), "只有装备且 头盔 , 武器 , 衣服 , 盾牌可以升级");
    TapCell(grid, CellOf(grid, *helmet));
    Tap("powerBtn");
    // The cost stands before the holding: 1 of 7. The upgrade takes it, 7 - 1 = 6, and the open
    // panel must show the new holding without being reopened.
    EXPECT_EQ(TextOf("glodCountTxt"), "1/7");
    EXPECT_EQ(TextOf("roseTxt"), "100%");
    Picture("bag-upgrade");
    Tap("glodBtn");
    EXPECT_EQ(LastToast(), "装备升级成功!");
    EXPECT_EQ(TextOf("glodCountTxt"), "1/6");
    // The back key closes it as its own close button does.
    driver->PressKey(Qt::Key_Escape);
    driver->Frames(1);
    EXPECT_FALSE(driver->IsShown("glodBtn"));
    EXPECT_EQ(Restart().equipBagEntity.bagDic->Find(helmet->itemCode)->get()->itemPowerLevel, 1);
}

TEST_F(BagScreenTest, PropsAreUsedAndSoldFromTheirTab) {
    // A single one, so that one use empties the stack and its cell and use button must go.
    AddProps(22, 1);
    AddProps(2, 3);
    Open();
    Tap("propTab");
    auto& grid = bag->Props().Cells();
    Picture("bag-props");
    // Held in a local because it is read once more, by CellOf, after the use has taken it off the
    // grid.
    const auto potion = GameData::FindItemByBag(Game().propBagEntity, 22);
    TapCell(grid, CellOf(grid, *potion));
    EXPECT_TRUE(driver->IsShown("useBtn"));
    const float ak = Game().player.ak;
    Tap("useBtn");
    EXPECT_FLOAT_EQ(Game().player.ak, ak + 60);
    EXPECT_EQ(CellOf(grid, *potion), -1);
    EXPECT_FALSE(driver->IsShown("useBtn"));
    // The used-up potion must not stay chosen: a sale now finds nothing selected.
    Tap("saleBtn");
    EXPECT_EQ(LastToast(), "未选中物品");
}

TEST_F(BagScreenTest, CompanionsAreCarriedRankedUpAndReleased) {
    auto target = AddCompanion(810);
    auto material = AddCompanion(811);
    auto other = AddCompanion(821);
    // Twice the price of the rank-up, so the panel's two amounts differ and the payment goes
    // through.
    Game().player.silver = 20000000;
    Open();
    Tap("attackTab");
    auto& grid = bag->Companions().Cells();
    TapCell(grid, CellOf(grid, *other));
    Tap("useBtn");
    EXPECT_EQ(LastToast(), "助战 赤隼 已携带!");
    EXPECT_EQ(Text(grid.CellAt(CellOf(grid, *other)).Find("slotPower").Item()).Get(), "战 1 +0");
    // A carried companion cannot be released, so the refusal is checked before it is unloaded.
    Tap("quitBtn");
    EXPECT_EQ(LastToast(), "该助战携带中 , 无法离去!");
    Tap("unUseBtn");
    EXPECT_EQ(LastToast(), "助战 赤隼 已卸下!");
    Tap("unUseBtn");
    EXPECT_EQ(LastToast(), "助战未携带!");

    TapCell(grid, CellOf(grid, *target));
    Tap("joinBtn");
    auto& materials = bag->Companions().JoinPanel().Cells();
    // Of the three companions just one is offered: neither the target itself nor 821 is listed.
    // Cell 0 is therefore 811, which the rank-up uses up.
    ASSERT_EQ(materials.Count(), 1);
    EXPECT_EQ(TextOf("priceTxt"), "花费: 10000000 银币\n拥有: 20000000 银币");
    Picture("bag-rank-up");
    TapCell(materials, 0);
    Tap("rankUpBtn");
    EXPECT_EQ(target->itemPowerLevel, 1);
    EXPECT_FALSE(Game().attackBagEntity.bagDic->Contains(material->itemCode));
    EXPECT_EQ(materials.Count(), 0);
    Tap("closeBtn");

    // Looked up again, since the material's removal may have moved the target's cell.
    TapCell(grid, CellOf(grid, *target));
    Tap("quitBtn");
    Tap("cancelBtn");
    EXPECT_FALSE(driver->IsShown("confirmBtn"));
    EXPECT_TRUE(Game().attackBagEntity.bagDic->Contains(target->itemCode));
    Tap("quitBtn");
    Tap("confirmBtn");
    EXPECT_FALSE(Game().attackBagEntity.bagDic->Contains(target->itemCode));
    EXPECT_FALSE(Restart().attackBagEntity.bagDic->Contains(target->itemCode));
}

TEST_F(BagScreenTest, AFullCompanionBagRendersAndAHiddenTabWaitsToBeListed) {
    // The size before each add picks the ID: 0, 1, 2, 3 give 810, 811, 812, 810. Looping on the
    // real size also allows for companions the bag already holds.
    while (Game().attackBagEntity.bagDic->Size() < static_cast<std::size_t>(Content::BAG_EQUIP_COUNT))
        AddCompanion(810 + static_cast<int>(Game().attackBagEntity.bagDic->Size() % 3));
    Open();
    Tap("attackTab");
    auto& companions = bag->Companions().Cells();
    ASSERT_EQ(companions.Count(), Content::BAG_EQUIP_COUNT);
    TapCell(companions, 0);
    Picture("bag-companions");

    // The equipment tab is hidden: a change to its bag lists nothing until it is shown.
    auto& pieces = bag->Equipment().Cells();
    const int listed = pieces.Count();
    AddPiece(201);
    bag->Equipment().RefreshBagItem();
    EXPECT_EQ(pieces.Count(), listed);
    Tap("equipTab");
    EXPECT_EQ(pieces.Count(), listed + 1);
}

TEST_F(BagScreenTest, AnAttachedFragmentScreenGetsTheFourthTab) {
    Screen* fragments = nullptr;
    // Builds the scene itself instead of calling Open(), so that the extra screen is attached
    // before OnStart shows the bag.
    Start([&](Scene& scene) {
        bag = &scene.Add<BagPanel>(Game());
        fragments = &scene.Add<Screen>("items/PropPanel", bag);  // any tab layout serves here
        bag->AttachFragments(*fragments);
        scene.OnStart([this] { bag->Show(); });
    });
    EXPECT_TRUE(driver->IsShown("ringTab"));
    Tap("ringTab");
    // The attached screen takes part in the tab switch like the built-in ones: showing it hides
    // Equipment, and going back hides it.
    EXPECT_TRUE(fragments->IsShown());
    EXPECT_FALSE(bag->Equipment().IsShown());
    Tap("equipTab");
    EXPECT_FALSE(fragments->IsShown());
}

TEST_F(BagScreenTest, OpeningTheBagDropsTheBagCopyOfAWornPiece) {
    auto piece = AddPiece(201);
    // Assigned directly, not through EquipRules::Equip, so the piece is worn while its copy from
    // AddPiece is still in the bag.
    Game().equipEntity.armsItem = piece;  // as a stop between the two writes of a wear leaves it
    Game().SaveEquipingData();
    Open();
    EXPECT_FALSE(InBag(*piece));
    EXPECT_EQ(CellOf(bag->Equipment().Cells(), *piece), -1);
}

}  // namespace
}  // namespace dt::testing
