#pragma once
// Crafting, the shop and the two exchange shops: the packaged recipes and offers, and the
// purchases, which check money and materials, refuse before charging anything when the goods'
// bag is full, make the goods through the bag manager and write them, and only then charge.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "records/Item.h"
#include "records/Titles.h"
#include "state/GameData.h"

namespace dt {

class GameData;

// A crafting recipe, packaged as "Make/Make" + number.
struct Make {
    std::int32_t makeId = 0;
    std::int32_t itemId = 0;
    std::string makeName;
    std::int64_t glod = 0;
    std::int64_t silver = 0;
    std::int64_t resolve = 0;
    std::int32_t item1ID = 0;
    std::int64_t item1Count = 0;
    std::string item1Image;
    std::int32_t item2ID = 0;
    std::int64_t item2Count = 0;
    std::string item2Image;
    std::int32_t item3ID = 0;
    std::int64_t item3Count = 0;
    std::string item3Image;
};

// An offer of the shop or of an exchange, packaged as "Shop/Shop", "Shop/Convert" or
// "Shop/ConvertRed" + number. `sliver` is the silver price, spelled as the data has it.
struct Shop {
    std::int32_t shopId = 0;
    std::int32_t itemID = 0;
    std::string itemDesc;
    std::int64_t glod = 0;
    std::int64_t sliver = 0;
    std::int64_t mark = 0;
    std::int64_t red = 0;
    std::int64_t count = 1;
    std::int32_t buyLevel = 0;
    std::string itemImage;
};

// The recipes 1..70 and the offers of one shop, in number order; a missing one throws
// RecordError.
std::vector<Make> LoadMakes(const ResourceReader& resources);
enum class ShopKind { Shop, TaskPoints, RedSouls };
std::vector<Shop> LoadShops(const ResourceReader& resources, ShopKind kind);

// With the bag of `kind` full, says so with the bag's own toast and returns true.
bool RefuseFullBag(GameData& game, int kind);

class ShopRules {
public:
    explicit ShopRules(GameData& game) : game_(game) {}

    // Crafts one product of `recipe` (none: nothing chosen yet). False when refused.
    bool Craft(const Make* recipe);
    bool Buy(const Shop* offer);
    bool ExchangeTaskPoints(const Shop* offer);
    bool ExchangeRedSouls(const Shop* offer, bool payWithGold);

private:
    void PayGold(std::int64_t gold);
    // Puts the goods in the bag and writes their file, before anything is paid: false when the
    // bag refused them or the write failed.
    bool File(const std::shared_ptr<ItemEntity>& goods);
    // Saves the paid purse and, when every write of the operation held, tells the player `done`.
    bool Settle(const GameData::Operation& operation, const char* done);

    GameData& game_;
};

}  // namespace dt
