/*
 * Plays 1000 pseudo-random drops, equips, removals, loadout switches, upgrades and sales on one
 * game and checks two invariants after each step. The codes found in the bag and both loadouts
 * must match the pieces not yet sold, and the player's stats less what is worn must stay at their
 * starting values. Placed() and Bare() compute these from the present state, while alive and bare
 * hold the expectation. A restart at the end applies the first check to the saved game.
 */
#include <gtest/gtest.h>

#include <random>
#include <set>

#include "items/EquipRules.h"
#include "items/ItemsFixture.h"
#include "records/EquipStats.h"
#include "records/FileUtils.h"

namespace dt::testing {
namespace {

class EquipSoakTest : public ItemsFixture {
protected:
    // Each stat of the player less what the active loadout adds to it.
    std::vector<double> Bare() {
        // Worn pieces add to the stats, so taking their attributes off again must give the same
        // base whatever is worn.
        std::vector<double> bare;
        for (const EquipStat& stat : kEquipStats) {
            double value = Game().player.*stat.player;
            for (const auto slot : kEquipSlots)
                if (const auto& piece = Game().equipEntity.*slot; piece && (*piece).*stat.item > 0)
                    value -= (*piece).*stat.item;
            bare.push_back(value);
        }
        return bare;
    }
    // Where each code is now: the bag, the active loadout and the saved other one.
    std::multiset<std::int64_t> Placed(GameData& game) {
        // A multiset, so a code present in two places counts twice and the comparison fails.
        std::multiset<std::int64_t> codes;
        for (const auto& [code, piece] : *game.equipBagEntity.bagDic)
            codes.insert(code);
        // The active loadout is in memory, but the other one is read from its file, so a switch
        // must have saved it.
        const EquipingEntity other =
            game.player.equipingNum == 0 ? game.fu->ReadEquiping1() : game.fu->ReadEquiping();
        for (const EquipingEntity* loadout : {static_cast<const EquipingEntity*>(&game.equipEntity), &other})
            for (const auto slot : kEquipSlots)
                if (const auto& piece = loadout->*slot) codes.insert(piece->itemCode);
        return codes;
    }
    std::set<std::int64_t> Codes(GameData& game) {
        std::set<std::int64_t> codes;
        for (const auto& [code, piece] : *game.equipBagEntity.bagDic)
            codes.insert(code);
        return codes;
    }
};

TEST_F(EquipSoakTest, EveryUnsoldPieceStaysInOnePlaceAndTheStatsFollowWhatIsWorn) {
    constexpr int kSteps = 1000;
    static constexpr int kIds[] = {101, 201, 301, 401, 501, 601, 110, 120, 700};
    // The fixed seed replays the same picks, so the step and action in a failure message can be
    // reached again.
    std::mt19937 pick(20241229);
    auto& game = Game();
    game.player.level = 200;
    // Starts from whatever the new game already holds, not from an empty set.
    std::multiset<std::int64_t> alive = Placed(game);
    const std::vector<double> bare = Bare();
    EquipRules rules(game);

    for (int step = 0; step < kSteps; ++step) {
        auto& bag = *game.equipBagEntity.bagDic;
        const auto anyBagPiece = [&]() -> std::shared_ptr<ItemEntity> {
            // The modulo below needs a size above 0. Equip refuses the null returned here.
            if (bag.Empty()) return nullptr;
            auto it = bag.begin();
            std::advance(it, static_cast<long>(pick() % bag.Size()));
            return it->second;
        };
        const unsigned action = pick() % 8;
        switch (action) {
            case 0:
            case 1: {  // a drop
                if (bag.Size() >= static_cast<std::size_t>(Content::BAG_EQUIP_COUNT)) break;
                auto piece = AddPiece(kIds[pick() % std::size(kIds)], static_cast<int>(pick() % 4) + 1);
                alive.insert(piece->itemCode);
                break;
            }
            case 2:
                rules.Equip(anyBagPiece());
                break;
            case 3:
                rules.UnloadEquip(static_cast<int>(pick() % kEquipSlotCount));
                break;
            case 4:
                rules.SwitchLoadout();
                break;
            case 5: {
                // Refilled each time so that gold does not run out: a step from level 17 asks for
                // 17.
                game.player.glod = 100;
                const bool worn = pick() % 2 == 0;
                auto piece = worn ? EquipSlot(game.equipEntity, static_cast<int>(pick() % 9)) : anyBagPiece();
                if (piece) rules.Upgrade(piece, true, worn);
                break;
            }
            case 6: {
                auto piece = anyBagPiece();
                // A refused sale, such as that of a null piece, leaves alive as it is.
                if (piece && rules.Sell(piece)) alive.erase(alive.find(piece->itemCode));
                break;
            }
            case 7: {
                // SellAll returns just a count, so the codes missing afterwards tell which pieces
                // were sold.
                const auto before = Codes(game);
                rules.SellAll(static_cast<int>(pick() % 3) + 1);
                for (std::int64_t code : before)
                    if (!bag.Contains(code)) alive.erase(alive.find(code));
                break;
            }
        }
        ASSERT_EQ(Placed(game), alive) << "step " << step << " action " << action;
        const std::vector<double> now = Bare();
        // Repeated float additions and subtractions drift, so 1 % of the base value is tolerated,
        // and at least 0.01.
        for (std::size_t i = 0; i < now.size(); ++i)
            ASSERT_NEAR(now[i], bare[i], 0.01 * std::max(1.0, std::abs(bare[i])))
                << "stat " << i << " step " << step;
    }
    EXPECT_EQ(Placed(Restart()), alive);
}

}  // namespace
}  // namespace dt::testing
