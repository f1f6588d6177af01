/*
 * Grows one set of game records into an advanced player's, mostly through the game's own rules, so
 * that the parts of the save agree with each other. WriteLivedIn opens the records and passes the
 * same GameData through the helpers in turn. The order matters: FillBags puts back the gold that
 * GrowHero set, and BuildSkills looks for fragments that FillBags gave.
 */
#include "LivedIn.h"

#include <fmt/format.h>

#include <array>
#include <cstdio>
#include <stdexcept>

#include "base/Random.h"
#include "engine/Platform.h"
#include "growth/Skills.h"
#include "items/CompanionRules.h"
#include "items/EquipRules.h"
#include "records/Catalogue.h"
#include "records/Content.h"
#include "state/GameData.h"
#include "support/Stock.h"

namespace dt::gallery {

namespace {

constexpr int kLevel = 80;
constexpr int kTier = 2;
constexpr int kStage = 26;  // stage 60 of the 170: the 26th of the second tier
constexpr int kUpgrades = Content::POWER_MAX_LEVEL;
constexpr int kBestQuality = 4;
constexpr int kLadderFloor = 43;

// The catalogue's prop and fragment ids, and the companions and the worn pieces drawn from.
constexpr std::array kProps = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16,
                               17, 18, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 34};
constexpr std::array kCompanions = {810, 811, 812, 813, 820, 821, 822, 823, 830, 831, 832, 833};
constexpr std::array kWorn = {115, 215, 315, 415, 508, 608, 701, 704, 707};

// Each step pays just the experience missing to the next level; the cap of 1000 steps ends the
// loop should the level stop rising.
void GrowHero(GameData& game) {
    // As fights pay it, so that each level's skill unlocks and stat gains happen on the way.
    for (int step = 0; step < 1000 && game.player.level < kLevel; ++step)
        game.AddPlayerExp(game.player, game.player.nextExp - game.player.currexp);
    // Multiplied before the division, which drops any remainder: a nextExp of 1000 gives 600.
    game.player.currexp = game.player.nextExp * 3 / 5;
    game.player.glod = 2'864'000;
    game.player.silver = 18'560'000;
    game.player.resolve = 4'270;
    game.player.taskMark = 1'380;
    game.player.vipLevel = 2;
    // The tier is held by the player and by the game, and both must agree.
    game.player.enemyLevel = kTier;
    game.enemyLevel = kTier;
    game.SavePlayerData();
}

void ReachStage(GameData& game) {
    // With 34 stages to a tier this is 1 * 34 + 26 = 60: stages 1 to 59 are open and done, 60 is
    // open only, and later ones are shut.
    const int current = (kTier - 1) * 34 + kStage;
    for (auto& [id, stage] : game.maps) {
        stage.isActi = id <= current ? 1 : 0;
        stage.isDone = id < current ? 1 : 0;
    }
    game.SaveMaps();
}

void FillBags(GameData& game) {
    // Uneven counts from 3 to 242, the same in each run: n = 7 gives 3 + 259 % 240 = 22.
    for (std::size_t n = 0; n < kProps.size(); ++n)
        test::Give(game, kProps[n], static_cast<std::int64_t>(3 + 37 * n % 240));
    for (int id = 901; id <= 916; ++id)
        test::Give(game, id, 4 + (id * 7) % 30);
    test::Give(game, 999, 12);  // skill stars

    // The worn pieces, each upgraded as far as a careful player pays for.
    EquipRules rules(game);
    // Gold is raised so that the upgrades cannot run short, then set back, so the save keeps
    // GrowHero's figure.
    const std::int64_t gold = game.player.glod;
    game.player.glod = 1'000'000'000;
    for (std::size_t n = 0; n < kWorn.size(); ++n) {
        auto piece = game.GetItemByID(kWorn[n], kBestQuality);
        if (!piece || !game.itemManager.AddItemToBag(piece)) continue;
        game.SaveItem(piece);
        if (!rules.Equip(piece)) continue;
        // Watches the level reached rather than the calls made, and gives up after 200 calls.
        for (int step = 0; step < 200 && piece->itemPowerLevel < kUpgrades; ++step)
            rules.Upgrade(piece, true, true);
    }
    game.player.glod = gold;
    game.SavePlayerData();
    // Every equipment id in turn, of every quality, until the bag is full.
    std::vector<int> ids;
    for (const auto& [id, item] : game.allItems)
        if (item.itemType == static_cast<int>(ItemKind::Equipment)) ids.push_back(id);
    auto& equipment = *game.equipBagEntity.bagDic;
    // A stride of 7 mixes the ids while the quality cycles from 1 to 4: n = 5 takes entry 35,
    // wrapped to the list, at quality 2. The size is read afresh on each pass, so pieces already
    // in the bag count towards the limit.
    for (std::size_t n = 0; equipment.Size() < static_cast<std::size_t>(Content::BAG_EQUIP_COUNT); ++n) {
        auto piece = game.GetItemByID(ids[(n * 7) % ids.size()], 1 + static_cast<int>(n % kBestQuality));
        if (!piece || !game.itemManager.AddItemToBag(piece)) break;
        game.SaveItem(piece);
    }
    auto& companions = *game.attackBagEntity.bagDic;
    CompanionRules carried(game);
    // The twelve ids repeat, n = 12 being 810 again, until the bag is full. The first three are
    // carried into fights; the tour needs others left at home.
    for (std::size_t n = 0; companions.Size() < static_cast<std::size_t>(Content::BAG_EQUIP_COUNT); ++n) {
        const auto companion = test::Give(game, kCompanions[n % kCompanions.size()]);
        if (!companion) break;
        if (n < 3) carried.Carry(companion);
    }
}

void BuildSkills(GameData& game) {
    SkillEntity* custom = game.skillDIYDic.Find("6");
    if (custom == nullptr) return;
    // Each star is activated before its four fragments go in. FillBags gave 11 of fragment 901 and
    // 9 of 905, enough for both.
    for (const auto& [star, fragment] : {std::pair{1, 901}, std::pair{2, 905}}) {
        skills::Builder builder;
        builder.star = star;
        builder.fragment = GameData::FindItemByBag(game.ringBagEntity, fragment);
        builder.ActivateStar(game, custom);
        for (int piece = 0; piece < 4; ++piece)
            builder.UseFragment(game, custom);
    }
    skills::Rename(game, custom, "霜月斩");
}

void EarnTitles(GameData& game) {
    // Each counter at its second grade's mark, and the first counter past its third.
    for (int n = 1; n <= 15; ++n) {
        // Stays 0 when no title matches, and the counter is then set to 0.
        std::int64_t mark = 0;
        for (const TitlesEntity& title : game.titles)
            if (title.titleType == n && title.titleLevel == (n == 1 ? 3 : 2)) mark = title.titleExp;
        if (MLong* counter = game.Counter(n)) *counter = mark;
        // Comes after the write, so that the check sees the new count.
        game.CheckCounter(n);
    }
}

void ClimbLadder(GameData& game) {
    game.adxEntity.currLevel = kLadderFloor;
    game.adxEntity.maxLevel = kLadderFloor;
    game.adxEntity.maxLevelFinal = kLadderFloor;
    game.CreateADXEntity();
}

void SpendDays(GameData& game) {
    CountManager& counts = game.cmEntity;
    counts.taskDoneCount = 2;
    counts.ztaskDoneCount = 1;
    counts.btaskDoneCount = 1;
    counts.adxDoneCount = 3;
    counts.bossDoneCount = 1;
    game.SaveCountManager();
}

}  // namespace

void WriteLivedIn(const std::string& folder, const Clock& clock, std::uint64_t seed) {
    const Catalogue catalogue{
        [](std::string_view name) { return LoadResourceText(fmt::format("data/{}", name)); }};
    Random random(seed);
    GameData game(GameSources{
        .dataFolder = folder,
        .resources = catalogue.Reader(),
        .random = random,
        .clock = clock,
    });
    // Thrown before any growing, so records that failed to load are not built upon.
    if (const auto failure = game.Start()) throw std::runtime_error(failure->file + ": " + failure->reason);
    GrowHero(game);
    ReachStage(game);
    FillBags(game);
    BuildSkills(game);
    EarnTitles(game);
    ClimbLadder(game);
    SpendDays(game);
}

}  // namespace dt::gallery
