#pragma once
// The three growth curves of the game as lookup tables: experience to pass a hero level (also
// used for companion levels), experience to pass a rebirth level, and kills for each growth step
// of an equipment piece. Filled once; a level outside 1..100 needs 999999999.

#include <array>
#include <cstdint>

namespace dt {

class ExpControlScript {
public:
    static constexpr std::int64_t kMissing = 999999999;
    static constexpr int kMaxLevel = 100;

    ExpControlScript();

    std::int64_t GetNextLevelExp(int level) const { return Lookup(expDict_, level); }
    std::int64_t GetRestNextLevelExp(int level) const { return Lookup(restExpDict_, level); }
    std::int64_t GetNextEquipLevelExp(int level) const { return Lookup(equipDict_, level); }

    // The shared tables; they never change after they are built.
    static const ExpControlScript& Tables();

private:
    using Table = std::array<std::int64_t, kMaxLevel>;
    static std::int64_t Lookup(const Table& table, int level) {
        return level >= 1 && level <= kMaxLevel ? table[static_cast<std::size_t>(level - 1)] : kMissing;
    }
    Table expDict_{};
    Table restExpDict_{};
    Table equipDict_{};
};

}  // namespace dt
