#pragma once
// The assist companions: carrying up to three (one per effect), taking them off, releasing one
// for good, and ranking one up by consuming another of its band for silver. Also the texts that
// the companion screens show for one.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "records/Item.h"

namespace dt {

class GameData;

// The effect line of a companion: label and value with their colour tags; empty for an
// unknown effect key.
std::string CompanionEffectText(const ItemEntity& companion);
// Level, experience, effect, carrying state and flavour text.
std::string CompanionDescription(const ItemEntity& companion, bool carried);
// 1, 2 or 3 for the bands of ids below 820, 820..829, 830..839; 0 for none.
int CompanionBand(int itemID);
// The cell label: level and rank, with "战 " in front when carried.
std::string CompanionLabel(const ItemEntity& companion, bool carried);

class CompanionRules {
public:
    static constexpr std::int64_t kRankUpPrice = 10000000;

    explicit CompanionRules(GameData& game) : game_(game) {}

    bool IsCarried(const ItemEntity& companion) const;
    bool Carry(const std::shared_ptr<ItemEntity>& selected);
    bool TakeOff(const std::shared_ptr<ItemEntity>& selected);
    // Whether the rank-up panel and the release confirmation may open for the selection.
    bool CanRankUp(const std::shared_ptr<ItemEntity>& selected);
    bool CanRelease(const std::shared_ptr<ItemEntity>& selected);
    // Releases the companion, checking again that it is in the bag and not carried.
    bool Release(const std::shared_ptr<ItemEntity>& selected);

    // The companions that may be consumed to rank up `target`, in the bag's order.
    std::vector<std::shared_ptr<ItemEntity>> Materials(const ItemEntity& target) const;
    // One rank-up of `target` consuming `material`. False when refused.
    bool RankUp(const std::shared_ptr<ItemEntity>& target, const std::shared_ptr<ItemEntity>& material);

private:
    GameData& game_;
};

}  // namespace dt
