/*
 * Buys, exchanges and crafts through the screens: a grid cell is tapped to select an offer, the
 * button is pressed, and the toast, the labels and the record are compared. The three offer kinds
 * share one panel class and differ in the kind passed to it, while crafting has its own panel.
 * Supplies are given to the player before the tap that has to show them.
 */
#include "ScreenFixture.h"

#include <gtest/gtest.h>

#include "items/MakePanel.h"
#include "items/ShopPanel.h"
#include "records/Catalogue.h"

namespace dt::testing {
namespace {

class ShopScreenTest : public ScreenFixture {
protected:
    ShopScreenTest() : catalogue(Catalogue::FolderReader(DT_ASSETS_DIR)) {}
    // The panel's address is kept in the fixture because the start callback, which runs after this
    // lambda has filled it in, needs it to call Show. The kind must match what the test expects of
    // the cells and buttons.
    ShopPanel& OpenShop(ShopKind kind) {
        Start([this, kind](Scene& scene) {
            shop = &scene.Add<ShopPanel>(Game(), catalogue.Reader(), kind);
            scene.OnStart([this] { shop->Show(); });
        });
        return *shop;
    }
    // Gives -1 when no cell holds the item. The callers hand the result straight to TapCell, so
    // the item has to be in the grid.
    int CellOf(ItemGrid& grid, int itemID) {
        for (int i = 0; i < grid.Count(); ++i)
            if (grid.ItemAt(i)->itemID == itemID) return i;
        return -1;
    }
    Catalogue catalogue;
    ShopPanel* shop = nullptr;
};

TEST_F(ShopScreenTest, TheShopShowsPriceAndHoldingsThenBuys) {
    Game().player.silver = 12000;
    auto& panel = OpenShop(ShopKind::Shop);
    ASSERT_EQ(panel.Cells().Count(), Content::SHOP_COUNT);
    EXPECT_EQ(panel.Cells().CellAt(0).Name(), "ShopSlot(Clone)");
    // Nothing is selected yet, so the press must be refused with a hint.
    Tap("buyBtn");
    EXPECT_EQ(LastToast(), "请先选择需要购买的商品");
    TapCell(panel.Cells(), CellOf(panel.Cells(), 1));
    EXPECT_NE(TextOf("descTxt").find("银币: 5000"), std::string::npos);
    EXPECT_NE(TextOf("useTxt").find("强化"), std::string::npos) << "the stone says what it is for";
    EXPECT_NE(TextOf("markTxt").find("银币 12000"), std::string::npos);
    Picture("shop");
    const std::int64_t stones = Held(1);
    Tap("buyBtn");
    EXPECT_EQ(LastToast(), "商品购买成功");
    // The label is refreshed by the purchase itself, without a new tap on the cell: 12000 less
    // 5000 leaves 7000.
    EXPECT_NE(TextOf("markTxt").find("银币 7000"), std::string::npos);
    EXPECT_EQ(Restart().player.silver, 7000);
    EXPECT_EQ(Held(1), stones + 10);
}

TEST_F(ShopScreenTest, TheRedSoulExchangePaysInEitherCurrency) {
    Game().player.resolve = 5;
    Game().player.glod = 150;
    auto& panel = OpenShop(ShopKind::RedSouls);
    ASSERT_EQ(panel.Cells().Count(), Content::CONVERT_RED_COUNT);
    EXPECT_EQ(panel.Cells().CellAt(0).Name(), "ConvertRedSlot(Clone)");
    EXPECT_TRUE(driver->IsShown("glodBtn"));
    TapCell(panel.Cells(), 0);
    Picture("exchange-red");
    // The same selected offer is taken twice, once for red souls and once for gold, so the bag
    // must grow by two.
    const std::size_t before = BagSize();
    Tap("buyBtn");
    EXPECT_EQ(LastToast(), "商品兑换成功");
    Tap("glodBtn");
    EXPECT_EQ(LastToast(), "商品购买成功");
    EXPECT_EQ(BagSize(), before + 2);
    EXPECT_EQ(Game().player.name6, 2);
}

TEST_F(ShopScreenTest, TheTaskPointExchangeRefusesWhatThePlayerCannotPay) {
    auto& panel = OpenShop(ShopKind::TaskPoints);
    ASSERT_EQ(panel.Cells().Count(), Content::CONVERT_COUNT);
    EXPECT_EQ(panel.Cells().CellAt(0).Name(), "ConvertSlot(Clone)");
    // The panel class is the one used for red souls, but here the gold button must stay hidden.
    EXPECT_FALSE(driver->IsShown("glodBtn"));
    TapCell(panel.Cells(), 0);
    Tap("buyBtn");
    EXPECT_EQ(LastToast(), "任务积分不足 , 不能兑换");
    Picture("exchange-points");
}

TEST_F(ShopScreenTest, CraftingShowsEachMaterialBesideWhatIsHeld) {
    MakePanelInit* make = nullptr;
    Start([&](Scene& scene) {
        // `make` is captured by reference because it is filled in here and read later by the start
        // callback.
        make = &scene.Add<MakePanelInit>(Game(), catalogue.Reader());
        scene.OnStart([&] { make->Show(); });
    });
    ASSERT_EQ(make->Cells().Count(), Content::MAKE_COUNT);
    EXPECT_EQ(make->Cells().CellAt(0).Name(), "MakeSlot(Clone)");
    Tap("makeBtn");
    EXPECT_EQ(LastToast(), "请选择要打造的物品");
    // Means are added after the panel was opened, so it has to read the record when a cell is
    // tapped, not remember what it saw at first.
    Game().player.silver = 50000000;
    Game().player.glod = 30;
    AddProps(17, 10);
    AddProps(18, 10);
    AddProps(14, 10);
    TapCell(make->Cells(), CellOf(make->Cells(), 420));
    EXPECT_TRUE(driver->IsShown("p3"));
    EXPECT_NE(TextOf("p1Count").find("所需:10"), std::string::npos);
    Picture("make");
    Tap("makeBtn");
    EXPECT_EQ(LastToast(), "物品打造成功");
    // The count falls to 0 right after the craft: the ten units were used and the open recipe was
    // redrawn.
    EXPECT_NE(TextOf("p1Count").find("拥有 0"), std::string::npos);
    TapCell(make->Cells(), CellOf(make->Cells(), 902));
    // Recipe 902 has a single material, so the row that the three-material recipe used before must
    // be hidden again.
    EXPECT_FALSE(driver->IsShown("p2"));
}

}  // namespace
}  // namespace dt::testing
