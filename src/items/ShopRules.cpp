/*
 * Loads the numbered recipes and offers from packaged JSON and carries out crafting, buying and
 * the two exchanges on the shared GameData. Each purchase makes its refusals first, then opens a
 * GameData::Operation, passes the goods through File, changes the balances in memory and ends in
 * Settle. That order matters: a failed File returns before any price is deducted, and Settle must
 * come last because it saves the player with the new balances and counters. The rules hold no
 * state of their own beyond the GameData reference.
 */
#include "items/ShopRules.h"

#include <nlohmann/json.hpp>

#include "base/Text.h"
#include "records/Content.h"
#include "records/Json.h"
#include "state/GameData.h"

namespace dt {
namespace {

// A missing key and an explicit null both give the fallback, so a record may leave out what does
// not apply to it. A string where a number is wanted still throws from get.
template <typename T>
T Field(const nlohmann::json& json, const char* name, T fallback = T{}) {
    const auto found = json.find(name);
    return found == json.end() || found->is_null() ? fallback : found->get<T>();
}

// An absent resource and text that does not parse both end as RecordError with the path in the
// message, which tells which record is at fault.
nlohmann::json Resource(const ResourceReader& resources, const std::string& path) {
    const auto text = resources(path);
    if (!text) throw RecordError("the package has no " + path);
    try {
        return nlohmann::json::parse(*text);
    } catch (const nlohmann::json::exception& error) {
        throw RecordError(path + ": " + error.what());
    }
}

// Only these two kinds take part in the full-bag test; goods of another kind pass RefuseFullBag
// without a bag being looked up.
bool IsCountedKind(int kind) {
    return kind == static_cast<int>(ItemKind::Equipment) || kind == static_cast<int>(ItemKind::Companion);
}

}  // namespace

std::vector<Make> LoadMakes(const ResourceReader& resources) {
    std::vector<Make> makes;
    // Numbering starts at 1 and includes MAKE_COUNT. A gap throws out of Resource, so a caller
    // gets the whole list or nothing.
    for (int n = 1; n <= Content::MAKE_COUNT; ++n) {
        const auto json = Resource(resources, "Make/Make" + std::to_string(n));
        Make make;
        make.makeId = Field<std::int32_t>(json, "makeId");
        make.itemId = Field<std::int32_t>(json, "itemId");
        make.makeName = Field<std::string>(json, "makeName");
        make.glod = Field<std::int64_t>(json, "glod");
        make.silver = Field<std::int64_t>(json, "silver");
        make.resolve = Field<std::int64_t>(json, "resolve");
        make.item1ID = Field<std::int32_t>(json, "item1ID");
        make.item1Count = Field<std::int64_t>(json, "item1Count");
        make.item1Image = Field<std::string>(json, "item1Image");
        make.item2ID = Field<std::int32_t>(json, "item2ID");
        make.item2Count = Field<std::int64_t>(json, "item2Count");
        make.item2Image = Field<std::string>(json, "item2Image");
        make.item3ID = Field<std::int32_t>(json, "item3ID");
        make.item3Count = Field<std::int64_t>(json, "item3Count");
        make.item3Image = Field<std::string>(json, "item3Image");
        makes.push_back(std::move(make));
    }
    return makes;
}

std::vector<Shop> LoadShops(const ResourceReader& resources, ShopKind kind) {
    struct Range {
        const char* path;
        int first;
        int count;
    };
    // Each kind has its own path prefix and first number. For RedSouls the first offer read is
    // "Shop/ConvertRed200" and the last is 200 + CONVERT_RED_COUNT - 1.
    const Range range = kind == ShopKind::Shop ? Range{"Shop/Shop", 1, Content::SHOP_COUNT}
                        : kind == ShopKind::TaskPoints
                            ? Range{"Shop/Convert", 100, Content::CONVERT_COUNT}
                            : Range{"Shop/ConvertRed", 200, Content::CONVERT_RED_COUNT};
    std::vector<Shop> shops;
    for (int n = range.first; n < range.first + range.count; ++n) {
        const auto json = Resource(resources, range.path + std::to_string(n));
        Shop shop;
        shop.shopId = Field<std::int32_t>(json, "shopId");
        shop.itemID = Field<std::int32_t>(json, "itemID");
        shop.itemDesc = Field<std::string>(json, "itemDesc");
        shop.glod = Field<std::int64_t>(json, "glod");
        shop.sliver = Field<std::int64_t>(json, "sliver");
        shop.mark = Field<std::int64_t>(json, "mark");
        shop.red = Field<std::int64_t>(json, "red");
        // An offer that names no count sells one piece; the other numbers fall back to zero, which
        // for a price means nothing is charged.
        shop.count = Field<std::int64_t>(json, "count", 1);
        shop.buyLevel = Field<std::int32_t>(json, "buyLevel");
        shop.itemImage = Field<std::string>(json, "itemImage");
        shops.push_back(std::move(shop));
    }
    return shops;
}

bool RefuseFullBag(GameData& game, int kind) {
    if (!IsCountedKind(kind)) return false;
    const BagEntity* bag = game.BagOf(kind);
    // Full means BAG_EQUIP_COUNT entries or more, for both counted kinds; one entry fewer still
    // passes.
    if (bag->bagDic->Size() < static_cast<std::size_t>(Content::BAG_EQUIP_COUNT)) return false;
    game.toast(kind == static_cast<int>(ItemKind::Equipment) ? "背包已满 , 装备获取失败!"
                                                             : "背包已满 , 获取失败!");
    return true;
}

// Gold spent is also added to name8, so a gold price has to be paid through here: a plain
// subtraction would leave that total behind. Paying 30 out of 100 leaves glod at 70 and adds 30 to
// name8. The balance is not checked here; callers compare it with the price beforehand.
void ShopRules::PayGold(std::int64_t gold) {
    auto& player = game_.player;
    player.glod = player.glod - gold;
    player.name8 = AddSaturated(player.name8, gold);
    game_.AddName8Count();
}

bool ShopRules::File(const std::shared_ptr<ItemEntity>& goods) {
    // The short circuit fixes the order: null goods never reach the bag, and goods the bag refused
    // are never written.
    return goods && game_.itemManager.AddItemToBag(goods) && game_.SaveItem(goods);
}

bool ShopRules::Settle(const GameData::Operation& operation, const char* done) {
    // The player is saved before Holds is asked, and the success toast needs both to be true. The
    // balances in memory have already changed by this point.
    if (!game_.SavePlayerData() || !operation.Holds()) return false;
    game_.toast(done);
    return true;
}

bool ShopRules::Craft(const Make* recipe) {
    // The comma operator drops the toast's result and returns false, which keeps each refusal to a
    // single statement.
    if (recipe == nullptr) return game_.toast("请选择要打造的物品"), false;
    auto& player = game_.player;
    if (player.silver < recipe->silver) return game_.toast("打造所需银币不足"), false;
    if (player.glod < recipe->glod) return game_.toast("打造所需金币不足"), false;
    // This item serves only to learn the product's kind; the piece that enters the bag is made
    // separately by AddItemByID further down.
    const auto product = game_.itemManager.GetItemByID(recipe->itemId);
    if (!product) return game_.toast("请选择要打造的物品"), false;
    // A skill fragment takes its first material from the ring bag. Materials 2 and 3 come from the
    // prop bag for every product.
    BagEntity& firstBag = product->itemType == static_cast<int>(ItemKind::SkillFragment)
                              ? game_.ringBagEntity
                              : game_.propBagEntity;
    // The first material is mandatory, so an id of zero or less is refused. For materials 2 and 3
    // such an id means the recipe does not use them, and their check is skipped.
    if (recipe->item1ID <= 0 || !GameData::CheckItemCount(firstBag, recipe->item1ID, recipe->item1Count))
        return game_.toast("打造所需材料1不足"), false;
    if (recipe->item2ID > 0 &&
        !GameData::CheckItemCount(game_.propBagEntity, recipe->item2ID, recipe->item2Count))
        return game_.toast("打造所需材料2不足"), false;
    if (recipe->item3ID > 0 &&
        !GameData::CheckItemCount(game_.propBagEntity, recipe->item3ID, recipe->item3Count))
        return game_.toast("打造所需材料3不足"), false;
    if (RefuseFullBag(game_, product->itemType)) return false;

    // The materials leave their files before the product is filed.
    GameData::Operation operation(game_);
    struct Material {
        BagEntity* bag;
        std::int32_t id;
        std::int64_t count;
    };
    const Material needed[] = {{&firstBag, recipe->item1ID, recipe->item1Count},
                               {&game_.propBagEntity, recipe->item2ID, recipe->item2Count},
                               {&game_.propBagEntity, recipe->item3ID, recipe->item3Count}};
    // Skips the same unused ids as the checks above: with ids 5, 8 and 0, two materials are
    // subtracted and the third row is passed over.
    for (const Material& material : needed)
        if (material.id > 0 && !game_.SubItemByBag(*material.bag, material.id, material.count)) return false;
    auto made = game_.itemManager.AddItemByID(recipe->itemId, 1);
    if (!File(made)) return false;
    if (recipe->silver > 0) player.silver = player.silver - recipe->silver;
    if (recipe->glod > 0) PayGold(recipe->glod);
    // These counters belong to the player record, so they must rise before Settle saves it. A
    // crafted piece of equipment with itemLevel 4 raises both name13 and name6; one with itemLevel
    // 3 raises name13 alone.
    if (made->itemType == static_cast<int>(ItemKind::Equipment)) {
        player.name13 = AddSaturated(player.name13, 1);
        game_.AddName13Count();
        if (made->itemLevel == 4) {
            player.name6 = AddSaturated(player.name6, 1);
            game_.AddName6Count();
        }
    }
    if (!Settle(operation, "物品打造成功")) return false;
    game_.topBarChanged();
    return true;
}

// An offer may cost gold, silver or both, and each price is checked and charged separately. With
// glod 0 and sliver 500, only silver is deducted and PayGold is not called, so name8 stays as it
// was.
bool ShopRules::Buy(const Shop* offer) {
    if (offer == nullptr) return game_.toast("请先选择需要购买的商品"), false;
    auto& player = game_.player;
    if (player.vipLevel < offer->buyLevel) return game_.toast("VIP等级不足 , 不能购买"), false;
    if (player.glod < offer->glod) return game_.toast("金币不足"), false;
    if (player.silver < offer->sliver) return game_.toast("银币不足"), false;
    const auto goods = game_.itemManager.GetItemByID(offer->itemID);
    if (!goods) return game_.toast("请先选择需要购买的商品"), false;
    if (RefuseFullBag(game_, goods->itemType)) return false;
    GameData::Operation operation(game_);
    if (!File(game_.itemManager.AddItemByID(offer->itemID, offer->count))) return false;
    if (offer->glod > 0) PayGold(offer->glod);
    if (offer->sliver > 0) player.silver = player.silver - offer->sliver;
    if (!Settle(operation, "商品购买成功")) return false;
    game_.topBarChanged();
    return true;
}

// Follows the steps of Buy, but pays from taskMark and makes a single piece per exchange.
bool ShopRules::ExchangeTaskPoints(const Shop* offer) {
    if (offer == nullptr) return game_.toast("请先选择需要兑换的商品"), false;
    auto& player = game_.player;
    if (player.vipLevel < offer->buyLevel) return game_.toast("VIP等级不足 , 不能兑换"), false;
    if (player.taskMark < offer->mark) return game_.toast("任务积分不足 , 不能兑换"), false;
    const auto goods = game_.itemManager.GetItemByID(offer->itemID);
    if (!goods) return game_.toast("请先选择需要兑换的商品"), false;
    if (RefuseFullBag(game_, goods->itemType)) return false;
    GameData::Operation operation(game_);
    if (!File(game_.itemManager.AddItemByID(offer->itemID, 1))) return false;
    if (offer->mark > 0) player.taskMark = player.taskMark - offer->mark;
    return Settle(operation, "商品兑换成功");
}

// One offer carries two alternative prices, and payWithGold selects which is both checked and
// charged. With glod 100 and red 20, paying without gold lowers resolve by 20 and leaves glod
// alone.
bool ShopRules::ExchangeRedSouls(const Shop* offer, bool payWithGold) {
    if (offer == nullptr)
        return game_.toast(payWithGold ? "请先选择需要购买的商品" : "请先选择需要兑换的商品"), false;
    auto& player = game_.player;
    if (player.vipLevel < offer->buyLevel) return game_.toast("VIP等级不足 , 不能兑换"), false;
    if (payWithGold && player.glod < offer->glod) return game_.toast("金币数量不足 , 不能兑换"), false;
    if (!payWithGold && player.resolve < offer->red) return game_.toast("红魂数量不足 , 不能兑换"), false;
    const auto template_ = game_.GetItemByID(offer->itemID);
    if (!template_) return game_.toast("请先选择需要兑换的商品"), false;
    if (RefuseFullBag(game_, template_->itemType)) return false;
    GameData::Operation operation(game_);
    if (!File(game_.GetItemByID(offer->itemID, 4))) return false;
    if (payWithGold && offer->glod > 0) PayGold(offer->glod);
    if (!payWithGold && offer->red > 0) player.resolve = player.resolve - offer->red;
    // Every exchange here raises name6 without looking at itemLevel, whereas Craft does so only
    // for level 4 equipment.
    player.name6 = AddSaturated(player.name6, 1);
    game_.AddName6Count();
    if (!Settle(operation, payWithGold ? "商品购买成功" : "商品兑换成功")) return false;
    // Paying with red souls changes neither gold nor silver, so the top bar is notified only after
    // a gold payment.
    if (payWithGold) game_.topBarChanged();
    return true;
}

}  // namespace dt
