#pragma once
// The rules of the account screen that need no screen: what a rename may be and what it costs.

#include <cstdint>
#include <string>

namespace dt {

class GameData;

namespace account {

// Renames before this many are free; each later one costs `kRenamePrice` gold.
inline constexpr int kFreeRenames = 2;
inline constexpr std::int64_t kRenamePrice = 100;
inline constexpr int kMaxNameLength = 5;

// The account screen's line on what a rename costs.
std::string RenameNote();

// Renames the hero to `name`, charging the gold when the free renames are used up, and saves the
// player as one operation. Answers whether the name was taken; a refusal is toasted.
bool Rename(GameData& game, const std::string& name);

}  // namespace account
}  // namespace dt
