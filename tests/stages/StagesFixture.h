#pragma once
// A started game for the stage rules, with the enemy templates the tests meet: the stage enemies
// of stages 1, 10, 17 and 34 (level = id), the hidden kinds and a few wave enemies.

#include "state/GameFixture.h"
#include "support/Stock.h"

namespace dt::testing {

class StagesFixture : public GameFixture {
protected:
    StagesFixture() {
        for (const int id : {3, 28, 29, 30, 49, 50, 99, 100})
            resources.AddEnemy(fmt::format("Enemy{:03d}", id), id, 10.0F * id, 5.0F * id, 2.0F * id, id);
        for (const int id : {901, 902, 903})
            resources.AddEnemy(fmt::format("Enemy{}", id), id, 1, 1, 1, 1);
    }
    // The scripted draw that Range(min, max) turns into `value`.
    void PushInt(int value, int min, int maxExclusive) {
        random.Push((value - min + 0.5) / (maxExclusive - min));
    }
    void Give(int item, std::int64_t count) { ASSERT_TRUE(test::Give(Game(), item, count)) << item; }
    std::int64_t Held(int item) {
        const auto entry = Game().propBagEntity.bagDic->Find(item);
        return entry && *entry ? (*entry)->itemCount.Get() : 0;
    }
    const std::string& LastToast() const {
        static const std::string none;
        return toasts.empty() ? none : toasts.back();
    }
};

}  // namespace dt::testing
