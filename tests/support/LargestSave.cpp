/*
 * Starts a new game in the data folder, raises the player's levels and saves them, then hands out
 * catalogue items. Each gift goes through Give(), which saves the item itself, so no saving step
 * follows the last one. The counts returned are the sizes of the two filled bags and the number of
 * prop and fragment gifts that went in.
 */
#include "support/LargestSave.h"

#include <fmt/format.h>

#include <stdexcept>
#include <vector>

#include "base/Clock.h"
#include "base/Random.h"
#include "engine/Platform.h"
#include "records/Catalogue.h"
#include "records/Content.h"
#include "records/FirstGameData.h"
#include "state/ExpControlScript.h"
#include "state/GameData.h"
#include "support/Stock.h"

namespace dt::test {

namespace {

// An exclusive bound: ids 0 to 999 are tried, so an item numbered 1000 or higher would be left
// out.
constexpr int kCatalogueIds = 1000;
constexpr int kVipTop = 15;
constexpr std::int64_t kPropStack = 9999;
constexpr std::int64_t kFragmentStack = 99;

// Catalogue ids by kind, in id order.
std::vector<int> IdsOf(const GameData& game, ItemKind kind) {
    std::vector<int> ids;
    for (int id = 0; id < kCatalogueIds; ++id)
        if (const auto item = game.GetItemByID(id); item && item->itemType == static_cast<int>(kind))
            ids.push_back(id);
    return ids;
}

// Gives the kind's ids in turn until its bag is full, beside what the first run put there; the
// entries the bag then holds.
int FillBag(GameData& game, ItemKind kind) {
    const std::vector<int> ids = IdsOf(game, kind);
    // The ids come from the catalogue, so a null from Give() is taken as a full bag. The index
    // wraps: with three ids, the fourth gift is the first id again. At least one id is needed, as
    // the modulo divides by their number.
    for (std::size_t next = 0; Give(game, ids[next % ids.size()]); ++next) {
    }
    return static_cast<int>(game.BagOf(static_cast<int>(kind))->bagDic->Size());
}

}  // namespace

LargestSaveContents WriteLargestSave(const std::string& dataFolder) {
    const Clock clock;
    Random random(7);
    const Catalogue catalogue(
        [](std::string_view name) { return LoadResourceText(fmt::format("data/{}", name)); });
    FirstGameData identity;
    identity.SetPlayerName("踏梦人");
    identity.InitMyID(clock, DeviceId(dataFolder));
    GameData game(GameSources{
        .dataFolder = dataFolder,
        .resources = catalogue.Reader(),
        .random = random,
        .clock = clock,
        .identity = &identity,
    });
    if (const auto failure = game.Start())
        throw std::runtime_error(
            fmt::format("the first run failed on {}: {}", failure->file, failure->reason));

    // Every screen open: the top level and the top VIP level, under which a sweep repeats.
    game.player.level = ExpControlScript::kMaxLevel;
    game.player.vipLevel = kVipTop;
    game.SavePlayerData();

    LargestSaveContents made;
    made.pieces = FillBag(game, ItemKind::Equipment);
    made.companions = FillBag(game, ItemKind::Companion);
    for (const int id : IdsOf(game, ItemKind::Prop))
        made.props += Give(game, id, kPropStack) ? 1 : 0;
    for (const int id : IdsOf(game, ItemKind::SkillFragment))
        made.fragments += Give(game, id, kFragmentStack) ? 1 : 0;
    // Both bags are held to the same capacity; a refused prop or fragment throws nothing and only
    // lowers its count.
    if (made.pieces != Content::BAG_EQUIP_COUNT || made.companions != Content::BAG_EQUIP_COUNT)
        throw std::runtime_error(
            fmt::format("the bags hold {} pieces and {} companions", made.pieces, made.companions));
    return made;
}

}  // namespace dt::test
