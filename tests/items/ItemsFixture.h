#pragma once
// A started game for the item rules, with helpers that put pieces into the bags as drops do.

#include <memory>

#include "state/GameData.h"

#include "state/GameFixture.h"
#include "support/Stock.h"

namespace dt::testing {

class ItemsFixture : public GameFixture {
protected:
    // A new equipment piece of catalogue `id` in the equipment bag, saved.
    std::shared_ptr<ItemEntity> AddPiece(int id, int quality = 1) {
        auto piece = Game().GetItemByID(id);
        EXPECT_TRUE(piece) << id;
        piece->itemCode = Game().CreateEquipCode();
        piece->itemLevel = quality;
        piece->itemCount = 1;
        EXPECT_TRUE(Game().itemManager.AddItemToBag(piece));
        Game().SaveItem(piece);
        return piece;
    }
    // `count` more of prop or fragment `id`, saved.
    void AddProps(int id, std::int64_t count) { EXPECT_TRUE(test::Give(Game(), id, count)) << id; }
    std::int64_t Held(int id) {
        const auto item = GameData::FindItemByBag(Game().propBagEntity, id);
        return item ? item->itemCount.Get() : 0;
    }
    // Fills the equipment bag up to its limit with cheap pieces.
    void FillEquipBag() {
        while (Game().equipBagEntity.bagDic->Size() < static_cast<std::size_t>(Content::BAG_EQUIP_COUNT))
            AddPiece(101);
    }
    // A new companion of catalogue `id` in the companion bag, saved.
    std::shared_ptr<ItemEntity> AddCompanion(int id) {
        auto companion = test::Give(Game(), id);
        EXPECT_TRUE(companion) << id;
        return companion;
    }
    std::size_t BagSize() { return Game().equipBagEntity.bagDic->Size(); }
    bool InBag(const ItemEntity& piece) { return Game().equipBagEntity.bagDic->Contains(piece.itemCode); }
    std::string LastToast() const { return toasts.empty() ? "" : toasts.back(); }
};

}  // namespace dt::testing
