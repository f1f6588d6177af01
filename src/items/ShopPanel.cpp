/*
 * One screen serves the shop and the two exchanges; kind_ picks the layout, the offers, the texts
 * and the rule that carries out a purchase. The offers are loaded into shopList_ and shown as item
 * cells. A tap finds the offer behind a cell, and the buy buttons pass that offer to ShopRules,
 * after which the holdings line is rewritten.
 */
#include "items/ShopPanel.h"

namespace dt {
namespace {

// Created looks up the same control names in each of the three layouts, so a control added there
// is needed in all of them.
const char* LayoutOf(ShopKind kind) {
    switch (kind) {
        case ShopKind::Shop:
            return "items/ShopPanel";
        case ShopKind::TaskPoints:
            return "items/ConvertPanel";
        case ShopKind::RedSouls:
            return "items/ConvertRedPanel";
    }
    // Reached only by a value outside the enumerators; it falls back to the shop's layout.
    return "items/ShopPanel";
}

}  // namespace

ShopPanel::ShopPanel(GameData& game, ResourceReader resources, ShopKind kind)
    : Screen(LayoutOf(kind)), game_(game), resources_(std::move(resources)), kind_(kind) {}

void ShopPanel::Created() {
    // The grid must exist before InitShop runs at the end of this method, because InitShop fills
    // it.
    cells_ = ItemGrid(Find<Grid>("content"), FindTemplate("slot"),
                      [this](const std::shared_ptr<ItemEntity>& goods) { ShowShopDesc(goods); });
    nameTxt_ = Find<Text>("nameTxt");
    useTxt_ = Find<Text>("useTxt");
    descTxt_ = Find<Text>("descTxt");
    markTxt_ = Find<Text>("markTxt");
    Find<Button>("buyBtn").OnClick([this] { OnBuyShop(); });
    Button glodBtn = Find<Button>("glodBtn");
    glodBtn.OnClick([this] { OnBuyGlod(); });
    glodBtn.SetActive(kind_ == ShopKind::RedSouls);
    // The shop's offers never change; the exchanges read theirs at every showing.
    if (kind_ == ShopKind::Shop) InitShop();
}

void ShopPanel::Shown() {
    // Reloading also replaces the cells, so it comes before the selection and the texts are
    // cleared.
    if (kind_ != ShopKind::Shop) InitShop();
    nameTxt_.Set("");
    useTxt_.Set("");
    descTxt_.Set("");
    currShop_ = nullptr;
    cells_.DisSelItem(nullptr);
    ShowHoldings();
}

void ShopPanel::InitShop() {
    // currShop_ points into this vector, and the assignment leaves it dangling; it is set to null
    // below before anyone reads it.
    shopList_ = LoadShops(resources_, kind_);
    std::vector<std::shared_ptr<ItemEntity>> goods;
    for (const Shop& shop : shopList_) {
        auto item = game_.GetItemByID(shop.itemID);
        // An offer whose item is unknown gets a blank item, so the grid still has one cell per
        // offer.
        if (!item) item = std::make_shared<ItemEntity>();
        item->itemCount = shop.count;
        goods.push_back(std::move(item));
    }
    currShop_ = nullptr;
    cells_.Fill(std::move(goods), nullptr, 0, kind_ == ShopKind::Shop);
}

// Shows the currencies this kind trades in; called at each showing and after each purchase
// attempt.
void ShopPanel::ShowHoldings() {
    const auto& player = game_.player;
    switch (kind_) {
        case ShopKind::Shop:
            markTxt_.Set("拥有: 金币 " + std::to_string(player.glod.Get()) + " / 银币 " +
                         std::to_string(player.silver.Get()) + " / VIP " +
                         std::to_string(player.vipLevel.Get()));
            break;
        case ShopKind::TaskPoints:
            markTxt_.Set("拥有任务积分: " + std::to_string(player.taskMark.Get()));
            break;
        case ShopKind::RedSouls:
            markTxt_.Set("拥有: 红魂 " + std::to_string(player.resolve.Get()) + " / 金币 " +
                         std::to_string(player.glod.Get()));
            break;
    }
}

void ShopPanel::ShowShopDesc(const std::shared_ptr<ItemEntity>& goods) {
    // The tapped cell carries an item, not an offer, so the offer is found by item ID. If two
    // offers share an ID the first one in the list is taken. Without a match nothing stays chosen
    // and the old texts remain.
    currShop_ = nullptr;
    for (const Shop& shop : shopList_)
        if (shop.itemID == goods->itemID) {
            currShop_ = &shop;
            break;
        }
    if (currShop_ == nullptr) return;
    const Shop& shop = *currShop_;
    nameTxt_.Set(QualityName(goods->itemName.Str(), goods->itemLevel));
    // The exchanges' offers carry their own line on the goods; the shop's take the item's.
    useTxt_.Set(kind_ == ShopKind::Shop ? goods->itemDesc.Str() : "");
    switch (kind_) {
        case ShopKind::Shop:
            descTxt_.Set(game_.ShowItemAttr(*goods) + "商品售价: \r\n 金币: " + std::to_string(shop.glod) +
                         " \r\n 银币: " + std::to_string(shop.sliver) +
                         " \r\nVIP限制:" + std::to_string(shop.buyLevel));
            break;
        case ShopKind::TaskPoints:
            descTxt_.Set(shop.itemDesc + "\r\n\r\n商品兑换: " + std::to_string(shop.mark) + " 任务积分");
            break;
        case ShopKind::RedSouls:
            // The red soul exchange lists two prices for one offer, gold and red souls, matching
            // its two buttons.
            descTxt_.Set("装备等级:" + std::to_string(goods->itemEquipLevel.Get()) + "\r\n" +
                         game_.ShowItemAttr(*goods) + "\r\n商品售卖:" + std::to_string(shop.glod) +
                         "金币\r\n商品兑换: " + std::to_string(shop.red) + " 红魂");
            break;
    }
    cells_.DisSelItem(goods.get());
}

// currShop_ is null until a cell is tapped and is passed on as it is. The holdings are rewritten
// whether or not the purchase went through.
void ShopPanel::OnBuyShop() {
    ShopRules rules(game_);
    switch (kind_) {
        case ShopKind::Shop:
            rules.Buy(currShop_);
            break;
        case ShopKind::TaskPoints:
            rules.ExchangeTaskPoints(currShop_);
            break;
        case ShopKind::RedSouls:
            // The flag tells the two buttons apart: false from the ordinary buy button, true from
            // the gold button.
            rules.ExchangeRedSouls(currShop_, false);
            break;
    }
    ShowHoldings();
}

void ShopPanel::OnBuyGlod() {
    // The other two kinds have this button switched off, and the test keeps a direct call from
    // reaching the red soul rule with one of their offers.
    if (kind_ != ShopKind::RedSouls) return;
    ShopRules(game_).ExchangeRedSouls(currShop_, true);
    ShowHoldings();
}

}  // namespace dt
