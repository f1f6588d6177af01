/*
 * Checks crafting, the shop and the two exchanges directly on the rules, using the packaged
 * recipes and offers. Tests set the player's currencies from the offer's own price, often one
 * short and then exact, so a changed price in the data does not break them. A refusal must return
 * false, give its toast and charge nothing; a success is read back after Restart.
 */
#include <gtest/gtest.h>

#include <set>

#include "items/ItemsFixture.h"
#include "items/ShopRules.h"
#include "records/Catalogue.h"

namespace dt::testing {
namespace {

class ShopRulesTest : public ItemsFixture {
protected:
    ShopRulesTest() : catalogue(Catalogue::FolderReader(DT_ASSETS_DIR)) {}
    ShopRules Rules() { return ShopRules(Game()); }
    // Gives a pointer into `makes`, good as long as the fixture lives, or null when no recipe
    // makes the product.
    const Make* Recipe(int product) {
        for (const Make& make : makes)
            if (make.itemId == product) return &make;
        return nullptr;
    }
    // The result points into the caller's list, so that list must outlive it. Null means the item
    // is not on offer.
    const Shop* Offer(const std::vector<Shop>& shops, int item) {
        for (const Shop& shop : shops)
            if (shop.itemID == item) return &shop;
        return nullptr;
    }
    // Must stay declared above `makes`: members are initialised in declaration order, and the
    // recipes are loaded through this catalogue's reader.
    Catalogue catalogue;
    std::vector<Make> makes = LoadMakes(catalogue.Reader());
};

TEST_F(ShopRulesTest, EveryRecipeAndOfferIsPackaged) {
    EXPECT_EQ(makes.size(), 70U);
    EXPECT_EQ(LoadShops(catalogue.Reader(), ShopKind::Shop).size(), 33U);
    EXPECT_EQ(LoadShops(catalogue.Reader(), ShopKind::TaskPoints).size(), 10U);
    EXPECT_EQ(LoadShops(catalogue.Reader(), ShopKind::RedSouls).size(), 36U);
    // Each recipe's product must be a known item; the message names the recipe that fails.
    for (const Make& make : makes)
        EXPECT_TRUE(Game().GetItemByID(make.itemId)) << make.makeId;
}

TEST_F(ShopRulesTest, CraftingAFragmentTakesItsFirstMaterialFromTheFragmentBag) {
    const Make* recipe = Recipe(902);
    ASSERT_TRUE(recipe);
    Game().player.silver = 50000;
    EXPECT_FALSE(Rules().Craft(nullptr));
    EXPECT_EQ(LastToast(), "请选择要打造的物品");
    // Counts in the fragment bag of the game it is given, because the count is needed both before
    // and after Restart. A missing entry counts as 0, so a used-up fragment reads the same whether
    // or not its entry is removed.
    const auto held = [&](GameData& game, int id) {
        const auto entry = GameData::FindItemByBag(game.ringBagEntity, id);
        return entry ? entry->itemCount.Get() : 0;
    };
    // Clears any fragments the game starts with, so that exactly the recipe's five are held.
    Game().ringBagEntity.bagDic->Remove(901);
    AddProps(901, 5);  // a fragment: it joins the fragment bag
    ASSERT_EQ(held(Game(), 901), 5);
    // Product 902 may already be held, so the result is compared with this count.
    const std::int64_t made = held(Game(), 902);
    ASSERT_TRUE(Rules().Craft(recipe));
    EXPECT_EQ(LastToast(), "物品打造成功");
    EXPECT_EQ(Game().player.silver, 0);
    auto& again = Restart();
    EXPECT_EQ(held(again, 901), 0);
    EXPECT_EQ(held(again, 902), made + 1);
    // name8 adds up the gold spent, as the tests below show; this recipe costs silver, so it stays
    // 0.
    EXPECT_EQ(again.player.name8, 0);
}

// Each step supplies just what the last toast asked for, so the next toast reveals the next check:
// silver, gold, then materials one to three. Holding exactly the price is enough. A new check
// placed between these would change the toasts expected here.
TEST_F(ShopRulesTest, CraftingRefusalsComeInOrder) {
    const Make* recipe = Recipe(420);
    ASSERT_TRUE(recipe);
    auto& player = Game().player;
    player.silver = 0;
    player.glod = 0;
    EXPECT_FALSE(Rules().Craft(recipe));
    EXPECT_EQ(LastToast(), "打造所需银币不足");
    player.silver = recipe->silver;
    EXPECT_FALSE(Rules().Craft(recipe));
    EXPECT_EQ(LastToast(), "打造所需金币不足");
    player.glod = recipe->glod;
    EXPECT_FALSE(Rules().Craft(recipe));
    EXPECT_EQ(LastToast(), "打造所需材料1不足");
    AddProps(17, 10);
    EXPECT_FALSE(Rules().Craft(recipe));
    EXPECT_EQ(LastToast(), "打造所需材料2不足");
    AddProps(18, 10);
    EXPECT_FALSE(Rules().Craft(recipe));
    EXPECT_EQ(LastToast(), "打造所需材料3不足");
    AddProps(14, 10);
    ASSERT_TRUE(Rules().Craft(recipe));
    // A successful craft raises name13 by one and name8 by the gold paid.
    EXPECT_EQ(player.name13, 1);
    EXPECT_EQ(player.name8, recipe->glod);
    EXPECT_EQ(player.glod, 0);
}

TEST_F(ShopRulesTest, AFullBagRefusesEveryPurchaseBeforeAnythingIsCharged) {
    // Plenty of every currency and material is handed out first, so that lack of means cannot be
    // the reason for a refusal.
    auto& player = Game().player;
    player.silver = 100000000;
    player.glod = 1000;
    player.taskMark = 100;
    player.resolve = 100;
    AddProps(17, 10);
    AddProps(18, 10);
    AddProps(14, 10);
    FillEquipBag();
    const auto shops = LoadShops(catalogue.Reader(), ShopKind::Shop);
    const auto points = LoadShops(catalogue.Reader(), ShopKind::TaskPoints);
    const auto reds = LoadShops(catalogue.Reader(), ShopKind::RedSouls);
    // The shop and the task-point exchange offer companions, the red-soul exchange equipment.
    while (Game().attackBagEntity.bagDic->Size() < static_cast<std::size_t>(Content::BAG_EQUIP_COUNT))
        AddCompanion(810);
    // Filling the bags may leave toasts behind; without this an old one could answer for the
    // checks below.
    toasts.clear();

    EXPECT_FALSE(Rules().Craft(Recipe(420)));
    EXPECT_FALSE(Rules().Buy(Offer(shops, 810)));
    EXPECT_EQ(LastToast(), "背包已满 , 获取失败!");
    EXPECT_FALSE(Rules().ExchangeTaskPoints(Offer(points, 820)));
    // The flag picks the currency: false pays in red souls, true in gold. Both ways must meet the
    // same bag check.
    EXPECT_FALSE(Rules().ExchangeRedSouls(&reds[0], false));
    EXPECT_FALSE(Rules().ExchangeRedSouls(&reds[0], true));
    EXPECT_EQ(LastToast(), "背包已满 , 装备获取失败!");
    EXPECT_EQ(player.silver, 100000000);
    EXPECT_EQ(player.glod, 1000);
    EXPECT_EQ(player.taskMark, 100);
    EXPECT_EQ(player.resolve, 100);
    // The running counters must stay at 0 too: name6 for exchanges, name8 for gold spent, name13
    // for crafts.
    EXPECT_EQ(player.name6, 0);
    EXPECT_EQ(player.name8, 0);
    EXPECT_EQ(player.name13, 0);
    EXPECT_EQ(Held(17), 10);
}

TEST_F(ShopRulesTest, TheShopChecksVipBeforeMoneyAndStacksProps) {
    const auto shops = LoadShops(catalogue.Reader(), ShopKind::Shop);
    const Shop* scale = Offer(shops, 17);
    ASSERT_TRUE(scale);
    ASSERT_EQ(scale->buyLevel, 3);
    auto& player = Game().player;
    EXPECT_FALSE(Rules().Buy(nullptr));
    EXPECT_EQ(LastToast(), "请先选择需要购买的商品");
    // One level below the required 3 is refused for VIP. Level 3 itself passes, and the refusal
    // moves on to the gold, which is one short.
    player.vipLevel = 2;
    EXPECT_FALSE(Rules().Buy(scale));
    EXPECT_EQ(LastToast(), "VIP等级不足 , 不能购买");
    player.vipLevel = 3;
    player.glod = scale->glod - 1;
    EXPECT_FALSE(Rules().Buy(scale));
    EXPECT_EQ(LastToast(), "金币不足");

    const Shop* stones = Offer(shops, 1);
    ASSERT_EQ(stones->count, 10);
    // The offer spells its silver price `sliver`. Exactly the price is given, so the balance must
    // end at 0.
    player.silver = stones->sliver;
    AddProps(1, 5);
    ASSERT_TRUE(Rules().Buy(stones));
    EXPECT_EQ(LastToast(), "商品购买成功");
    EXPECT_EQ(Restart().player.silver, 0);
    // The pack of 10 joins the 5 already held instead of taking an entry of its own.
    EXPECT_EQ(Held(1), 15);
}

TEST_F(ShopRulesTest, TheRedSoulExchangeDeliversRedPiecesAndCountsThem) {
    const auto reds = LoadShops(catalogue.Reader(), ShopKind::RedSouls);
    const Shop& offer = reds[0];
    auto& player = Game().player;
    // Remembers the codes of the pieces owned beforehand, so that after the restart the new ones
    // can be told apart by their key.
    std::set<std::int64_t> old;
    for (const auto& [code, piece] : *Game().equipBagEntity.bagDic)
        old.insert(code);
    player.resolve = offer.red - 1;
    EXPECT_FALSE(Rules().ExchangeRedSouls(&offer, false));
    EXPECT_EQ(LastToast(), "红魂数量不足 , 不能兑换");
    player.resolve = offer.red;
    const std::size_t before = BagSize();
    ASSERT_TRUE(Rules().ExchangeRedSouls(&offer, false));
    EXPECT_EQ(LastToast(), "商品兑换成功");
    EXPECT_EQ(BagSize(), before + 1);
    // The red souls are spent by now, so this purchase can succeed only if the gold price alone is
    // asked for.
    player.glod = offer.glod;
    ASSERT_TRUE(Rules().ExchangeRedSouls(&offer, true));
    EXPECT_EQ(LastToast(), "商品购买成功");
    auto& again = Restart();
    // Both ways of paying count towards name6, while name8 takes only the gold one.
    EXPECT_EQ(again.player.name6, 2);
    EXPECT_EQ(again.player.name8, offer.glod);
    EXPECT_EQ(again.player.resolve, 0);
    for (const auto& [code, piece] : *again.equipBagEntity.bagDic) {
        if (old.contains(code)) continue;
        EXPECT_EQ(piece->itemLevel, 4);
        EXPECT_GE(piece->itemEquipTypes, 1);
    }
}

TEST_F(ShopRulesTest, TaskPointsPayTheExchange) {
    const auto points = LoadShops(catalogue.Reader(), ShopKind::TaskPoints);
    auto& player = Game().player;
    player.taskMark = points[0].mark - 1;
    EXPECT_FALSE(Rules().ExchangeTaskPoints(&points[0]));
    EXPECT_EQ(LastToast(), "任务积分不足 , 不能兑换");
    player.taskMark = points[0].mark;
    ASSERT_TRUE(Rules().ExchangeTaskPoints(&points[0]));
    EXPECT_EQ(Restart().player.taskMark, 0);
    EXPECT_EQ(Held(points[0].itemID), 1);
}

}  // namespace
}  // namespace dt::testing
