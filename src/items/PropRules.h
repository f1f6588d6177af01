#pragma once
// Using and selling props: a timed experience bonus, a lasting gain of attack, defence or HP,
// and the two chests that draw one prize from a fixed table. Each use or sale takes one unit.

#include <memory>
#include <string>

#include "records/Item.h"
#include "state/GameData.h"

namespace dt {

class PropRules {
public:
    explicit PropRules(GameData& game) : game_(game) {}

    // The prize table of chest "box0" or "box1"; empty for any other word.
    static ChestTable ChestTableOf(const std::string& chest);

    // Uses one unit of the selected prop. False when refused.
    bool Use(const std::shared_ptr<ItemEntity>& selected);
    bool Sell(const std::shared_ptr<ItemEntity>& selected);

private:
    void ApplyEffect(const ItemEntity& prop);
    void OpenChest(const std::string& chest);

    GameData& game_;
};

}  // namespace dt
