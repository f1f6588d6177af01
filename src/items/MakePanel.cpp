/*
 * Lists the products of the recipes in a grid and shows, for the one tapped, its description, its
 * price and up to three materials beside what the player holds. Creation loads the recipes once,
 * and a tap looks its recipe up by product id and keeps a pointer to it in currMake_. Showing the
 * screen again and pressing the make button both redraw the costs from that pointer, so makeList_
 * must not change while it is set.
 */
#include "items/MakePanel.h"

namespace dt {

MakePanelInit::MakePanelInit(GameData& game, ResourceReader resources)
    : Screen("items/MakePanel"), game_(game), resources_(std::move(resources)) {}

void MakePanelInit::Created() {
    cells_ = ItemGrid(Find<Grid>("content"), FindTemplate("slot"),
                      [this](const std::shared_ptr<ItemEntity>& product) { ShowMakeDesc(product); });
    goldTxt_ = Find<Text>("goldTxt");
    slitxt_ = Find<Text>("slitxt");
    nameTxt_ = Find<Text>("nameTxt");
    levelTxt_ = Find<Text>("levelTxt");
    descTxt_ = Find<Text>("descTxt");
    Find<Button>("makeBtn").OnClick([this] { OnMakeItem(); });
    // Comes last: the grid must be in its final place before it is filled, as its cells refer to
    // it.
    InitMakes();
}

void MakePanelInit::InitMakes() {
    makeList_ = LoadMakes(resources_);
    std::vector<std::shared_ptr<ItemEntity>> products;
    for (const Make& make : makeList_) {
        auto product = game_.GetItemByID(make.itemId);
        // The grid dereferences each entry, so an id the catalogue lacks gets a blank item instead
        // of null.
        products.push_back(product ? product : std::make_shared<ItemEntity>());
    }
    cells_.Fill(std::move(products), nullptr, 0, false);
    for (const char* panel : {"p1", "p2", "p3"})
        Find(panel).Hide();
}

void MakePanelInit::Shown() {
    // The choice and the texts survive hiding; only the holdings may have changed.
    if (currMake_ != nullptr) ShowMakeSrcs();
}

void MakePanelInit::ShowMakeDesc(const std::shared_ptr<ItemEntity>& product) {
    nameTxt_.Set(QualityName(product->itemName.Str(), product->itemLevel));
    descTxt_.Set(game_.ShowItemAttr(*product));
    levelTxt_.Set("物品等级: " + std::to_string(product->itemEquipLevel.Get()));
    cells_.DisSelItem(product.get());
    // Cleared first, so a product without a recipe can't leave the previous one selected for
    // crafting.
    currMake_ = nullptr;
    for (const Make& make : makeList_)
        if (make.itemId == product->itemID) {
            currMake_ = &make;
            break;
        }
    ShowMakeSrcs();
}

void MakePanelInit::ShowMakeSrcs() {
    if (currMake_ == nullptr) return;
    const Make& make = *currMake_;
    const auto& player = game_.player;
    slitxt_.Set("银币:" + std::to_string(make.silver) + " (拥有 " + std::to_string(player.silver.Get()) +
                ")");
    goldTxt_.Set("金币:" + std::to_string(make.glod) + " (拥有 " + std::to_string(player.glod.Get()) + ")");
    const auto product = game_.GetItemByID(make.itemId);
    // A skill fragment's first material is counted in ringBagEntity, the other materials in
    // propBagEntity.
    const bool fragment = product && product->itemType == static_cast<int>(ItemKind::SkillFragment);
    struct Row {
        const char* key;
        std::int32_t id;
        std::int64_t count;
        const BagEntity& bag;
    };
    const Row rows[] = {
        {"p1", make.item1ID, make.item1Count, fragment ? game_.ringBagEntity : game_.propBagEntity},
        {"p2", make.item2ID, make.item2Count, game_.propBagEntity},
        {"p3", make.item3ID, make.item3Count, game_.propBagEntity}};
    for (const Row& row : rows) {
        Widget panel = Find(row.key);
        // An id of 0 or less, or one the catalogue lacks, hides the row.
        const auto material = row.id > 0 ? game_.GetItemByID(row.id) : nullptr;
        if (!material) {
            panel.Hide();
            continue;
        }
        panel.Show();
        const auto held = GameData::FindItemByBag(row.bag, row.id);
        Find<Image>(std::string(row.key) + "Image").SetSource(ItemIconPath(*material));
        Find<Text>(std::string(row.key) + "Name").Set(material->itemName.Str());
        // A material not held counts as 0: needing 5 gives "所需:5 (拥有 0)".
        Find<Text>(std::string(row.key) + "Count")
            .Set("所需:" + std::to_string(row.count) + " (拥有 " +
                 std::to_string(held ? held->itemCount.Get() : 0) + ")");
    }
}

void MakePanelInit::OnMakeItem() {
    ShopRules(game_).Craft(currMake_);
    // Reads the holdings again, since crafting may have changed them.
    ShowMakeSrcs();
}

}  // namespace dt
