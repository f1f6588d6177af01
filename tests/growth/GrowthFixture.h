#pragma once
// A started game (see state/GameFixture.h) with helpers to fill the fragment bag.

#include <cstdio>

#include "state/GameFixture.h"
#include "support/Stock.h"

namespace dt::testing {

class GrowthFixture : public GameFixture {
protected:
    // The first run gives some fragments and a skill star; the tests count from an empty bag.
    void SetUp() override {
        auto& entries = *Game().ringBagEntity.bagDic;
        while (!entries.Empty()) {
            const auto item = entries.begin()->second;
            Game().DelItem(*item);
            entries.Remove(entries.begin()->first);
        }
    }
    // Puts `count` pieces of the item into its bag and writes it, as a drop would.
    std::shared_ptr<ItemEntity> Give(int id, std::int64_t count) {
        auto entry = test::Give(Game(), id, count);
        EXPECT_TRUE(entry) << id;
        return entry;
    }
    // The stage enemies "Enemy001".."Enemy100" that the tasks pick from; before the game starts.
    void AddStageEnemies() {
        for (int n = 1; n <= 100; ++n) {
            char name[16];
            std::snprintf(name, sizeof name, "Enemy%03d", n);
            resources.AddEnemy(name, n, 100.0F * n, 10.0F * n, 5.0F * n, 100 + n);
        }
    }
    std::int64_t Held(int id) {
        const auto entry = GameData::FindItemByBag(Game().ringBagEntity, id);
        return entry ? entry->itemCount.Get() : 0;
    }
    SkillEntity& Custom(int n) { return *Game().skillDIYDic.Find(std::to_string(5 + n)); }
    SkillEntity& System(int n) { return *Game().skillSYSDic.Find(std::to_string(n)); }
    std::string LastToast() const { return toasts.empty() ? "" : toasts.back(); }
};

}  // namespace dt::testing
