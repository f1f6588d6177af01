#pragma once
// What the player does with equipment: wearing and taking off, locking, selling and the
// automatic sale, both kinds of upgrade, refining, growth and god-forging, switching loadouts
// and the rebirth. Each operation refuses with one toast and no change, or changes the records
// of the game and saves every one it changed. A piece that moves is written to its new place
// before it leaves its old one, so a stop in between leaves it in both, which the start repairs.

#include <cstdint>
#include <memory>
#include <string>

#include "records/Bag.h"
#include "records/Item.h"
#include "records/Player.h"

namespace dt {

class GameData;

// Slots that can be upgraded and grown: helmet, clothes, weapon, shield.
bool IsUpgradeSlot(int equipType);

// The piece's main stat by slot (0 regeneration, 1 HP, 2 attack, 4 defence) and the player's
// stat it feeds; null outside those slots.
MFloat* MainStat(ItemEntity& item, int equipType);
MFloat* PlayerMainStat(PlayerDataEntity& player, int equipType);

// A piece of a named set: one worn at level 110 or above.
inline constexpr int kSetLevel = 110;
inline bool IsSetPiece(const ItemEntity& item) {
    return item.itemEquipLevel >= kSetLevel;
}

// The cost of one upgrade step of a piece.
struct UpgradeCost {
    std::int64_t gold;
    std::int64_t stones;
};
UpgradeCost UpgradeCostOf(const ItemEntity& item);
// The success rate text of the next step: "100%", "90%" .. "20%", or "已满级".
std::string UpgradeRateText(const ItemEntity& item);

class EquipRules {
public:
    static constexpr std::int64_t kRefineGold = 15;
    static constexpr std::int64_t kRefineSilver = 1000000;
    static constexpr std::int64_t kStoneId = 1;
    static constexpr std::int64_t kRefineStones = 1000;
    static constexpr int kScaleId = 17;
    static constexpr int kCrystalId = 18;
    static constexpr int kRebirthPillId = 32;
    static constexpr int kMaxGrowth = 100;

    explicit EquipRules(GameData& game) : game_(game) {}

    // At start: a piece that is in the equipment bag and worn in either loadout was being moved
    // when the game stopped; the worn copy wins and the bag's copy goes.
    void DropWornFromBag();

    // Wears the bag piece; the piece it displaces goes back into the bag. False when refused.
    bool Equip(const std::shared_ptr<ItemEntity>& selected);
    // Takes the worn piece of slot `equipType` off into the bag; refused when the bag is full.
    bool UnloadEquip(int equipType);

    bool Lock(const std::shared_ptr<ItemEntity>& selected);
    bool Unlock(const std::shared_ptr<ItemEntity>& selected);
    bool Sell(const std::shared_ptr<ItemEntity>& selected);
    // Sells every unlocked, never upgraded piece of `quality` up to level 100; the count sold,
    // none when the equipment file cannot be written.
    int SellAll(int quality);
    // Runs the bulk sales whose automatic flag is on, white first.
    void AutoSell();
    // Stores one automatic-sale choice (quality 1..3).
    void SetAutoSale(int quality, bool on);

    // One upgrade step of `piece`, paid in gold or in stones; `worn` pieces also raise the
    // player's stat. True when the step was paid (it may still have failed).
    bool Upgrade(const std::shared_ptr<ItemEntity>& piece, bool payWithGold, bool worn);
    // The whole-number gain of a successful step, from the catalogue's base stat.
    std::int32_t PowerLevelRes(const ItemEntity& item, float min, float max);

    // Refining, growth and god-forging of a worn piece.
    bool Refine(ItemEntity& piece);
    bool Grow(ItemEntity& piece);
    // The kills that the next growth of a piece grown `grown` times needs; from the last growth
    // on, what the table gives for a step that it lacks.
    static std::int64_t GrowthKills(int grown);
    bool GodForge(ItemEntity& piece);

    // Switches to the other loadout, moving the worn stats with it.
    void SwitchLoadout();
    bool ResetPlayer();

private:
    void Toast(const std::string& text);
    void PayGold(std::int64_t gold);
    // The wear's steps once the displaced piece is back in the bag: the piece leaves the bag for
    // its slot (EquipSwitch) and its stats join the player's.
    void LoadEquip(const std::shared_ptr<ItemEntity>& piece);
    void EquipSwitch(const std::shared_ptr<ItemEntity>& piece);
    // The switch's steps: a copy of the loadout being left, taken before the other is read, and
    // the move of the worn stats from its pieces to the other's, slot by slot.
    EquipingEntity EquipingDataTmp() const;
    void SwitchEquiping(const EquipingEntity& left);

    GameData& game_;
};

}  // namespace dt
