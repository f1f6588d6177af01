// A stop (a crash, a kill, a power cut) at each step of the writes of a first run, a won fight, a
// wear, a purchase and a cloud restore: the folder is copied as the stop would leave it, and a game
// started on each copy must load with every equipment piece and companion in exactly one place
// and none of them gone.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "base/AtomicFile.h"
#include "battle/Victory.h"
#include "items/EquipRules.h"
#include "items/ItemsFixture.h"
#include "items/ShopRules.h"
#include "records/Catalogue.h"
#include "records/ZipHelper.h"
#include "server/CloudSave.h"

namespace dt::testing {
namespace {

namespace fs = std::filesystem;
using Codes = std::set<std::int64_t>;

// Where the watcher copies the folder to, one copy a step.
struct Stops {
    fs::path source;
    fs::path target;
    std::vector<fs::path> copies;
};
Stops* stops = nullptr;

void CopyAtStep(WriteStep, const fs::path&) {
    const fs::path copy = stops->target / std::to_string(stops->copies.size());
    fs::copy(stops->source, copy, fs::copy_options::recursive | fs::copy_options::copy_symlinks);
    stops->copies.push_back(copy);
}

// What a started game holds: where each piece and companion is, by code.
struct Holdings {
    std::map<std::int64_t, std::vector<std::string>> places;
    Codes Pieces() const {
        Codes codes;
        for (const auto& [code, where] : places)
            if (where.front() != "companions") codes.insert(code);
        return codes;
    }
    Codes Companions() const {
        Codes codes;
        for (const auto& [code, where] : places)
            if (where.front() == "companions") codes.insert(code);
        return codes;
    }
};

class StopAtWrite : public ItemsFixture {
protected:
    StopAtWrite() : catalogue(Catalogue::FolderReader(DT_ASSETS_DIR)) {}

    // Runs the action with the watcher set and answers the copies, in the order of the steps.
    std::vector<fs::path> StopsDuring(const fs::path& folderToCopy, const std::function<void()>& action) {
        Stops seen{folderToCopy, copies.path() / std::to_string(++round), {}};
        fs::create_directories(seen.target);
        stops = &seen;
        const WriteWatcher before = WatchWrites(CopyAtStep);
        action();
        WatchWrites(before);
        stops = nullptr;
        return seen.copies;
    }

    // Starts a game on the folder as the program does; fails the test when it does not load.
    Holdings StartOn(const fs::path& data) {
        Holdings held;
        EXPECT_TRUE(CloudSave::Recover(data.string())) << data;
        GameData game(GameSources{data.string(), resources.Reader(), random, clock, &identity});
        if (const auto failure = game.Start()) {
            ADD_FAILURE() << data << " does not load: " << failure->file << ": " << failure->reason;
            return held;
        }
        EquipRules(game).DropWornFromBag();
        for (const auto& [code, piece] : *game.equipBagEntity.bagDic)
            held.places[code].push_back("bag");
        const EquipingEntity loadouts[] = {game.fu->ReadEquiping(), game.fu->ReadEquiping1()};
        for (int number = 0; number < 2; ++number) {
            const EquipingEntity& loadout =
                game.player.equipingNum == number ? game.equipEntity : loadouts[number];
            for (const auto slot : kEquipSlots)
                if (const auto& worn = loadout.*slot)
                    held.places[worn->itemCode].push_back("loadout " + std::to_string(number));
        }
        for (const auto& [code, companion] : *game.attackBagEntity.bagDic)
            held.places[code].push_back("companions");
        for (const auto& [code, where] : held.places)
            EXPECT_EQ(where.size(), 1U)
                << data << ": " << code << " is in " << where.front() << " and " << where.back();
        return held;
    }

    // Each copy loads, and holds all that `before` held and nothing that `after` lacks.
    void ExpectEachStopKeepsEverything(const std::vector<fs::path>& stopped, const Holdings& before,
                                       const Holdings& after) {
        ASSERT_FALSE(stopped.empty());
        for (const fs::path& copy : stopped) {
            const Holdings held = StartOn(copy);
            for (const std::int64_t code : before.Pieces())
                EXPECT_TRUE(held.Pieces().contains(code)) << copy << ": piece " << code << " is gone";
            for (const std::int64_t code : before.Companions())
                EXPECT_TRUE(held.Companions().contains(code)) << copy << ": companion " << code << " is gone";
            for (const auto& [code, where] : held.places)
                EXPECT_TRUE(after.places.contains(code)) << copy << ": " << code << " came from nowhere";
        }
    }

    // A started game with pieces in the bag and worn, and companions.
    Holdings Stocked() {
        Game().player.level = 100;
        auto helmet = AddPiece(401);
        AddPiece(201);
        AddPiece(402, 3);
        EquipRules(Game()).Equip(helmet);
        AddCompanion(810);
        AddCompanion(821);
        return StartOn(folder.path());
    }

    Catalogue catalogue;
    TestFolder copies;
    int round = 0;
};

TEST_F(StopAtWrite, TheFirstRunLoadsWhereverItStops) {
    const auto stopped = StopsDuring(folder.path(), [&] { Game(); });
    const Holdings complete = StartOn(folder.path());
    ASSERT_FALSE(complete.places.empty());
    EXPECT_GT(stopped.size(), 20U);
    for (const fs::path& copy : stopped) {
        // A first run cut short runs again, with new codes: the same number of each.
        const Holdings held = StartOn(copy);
        EXPECT_EQ(held.Pieces().size(), complete.Pieces().size()) << copy;
        EXPECT_EQ(held.Companions().size(), complete.Companions().size()) << copy;
    }
}

TEST_F(StopAtWrite, AWearKeepsEveryPieceInOnePlace) {
    const Holdings before = Stocked();
    auto weapon = AddPiece(202);
    auto helmet = AddPiece(403, 2);  // takes the worn helmet's place
    const Holdings stocked = StartOn(folder.path());
    const auto stopped = StopsDuring(folder.path(), [&] {
        ASSERT_TRUE(EquipRules(Game()).Equip(weapon));
        ASSERT_TRUE(EquipRules(Game()).Equip(helmet));
        ASSERT_TRUE(EquipRules(Game()).UnloadEquip(helmet->itemEquipType));
    });
    ExpectEachStopKeepsEverything(stopped, stocked, stocked);
    EXPECT_EQ(StartOn(folder.path()).places.size(), before.places.size() + 2);
}

TEST_F(StopAtWrite, AWonFightKeepsEveryPieceAndItsDrops) {
    resources.SetDrops({EnemyDropEntity{1, 7, 101, 1000, 2}, EnemyDropEntity{2, 7, 901, 1000, 3}});
    const Holdings before = Stocked();
    BattleServices services;
    Game().player.level = 10;
    Game().cmEntity.spianCount = 10;
    Game().currEnemyType = 0;
    auto enemy = std::make_shared<EnemyData>();
    enemy->id = 7;
    enemy->level = 7;
    enemy->addExp = 10;
    enemy->addSilver = 4;
    Game().currEnemyData = enemy;
    Game().isAttacked = true;
    const auto stopped = StopsDuring(folder.path(), [&] { PayVictory(Game(), services); });
    const Holdings after = StartOn(folder.path());
    EXPECT_GT(after.Pieces().size(), before.Pieces().size());
    ExpectEachStopKeepsEverything(stopped, before, after);
}

TEST_F(StopAtWrite, APurchaseKeepsEveryPieceAndDeliversWhatIsPaidFor) {
    const Holdings before = Stocked();
    const auto reds = LoadShops(catalogue.Reader(), ShopKind::RedSouls);
    const auto shops = LoadShops(catalogue.Reader(), ShopKind::Shop);
    auto& player = Game().player;
    player.resolve = reds[0].red;
    player.glod = reds[0].glod;
    player.silver = 1000000;
    const std::int64_t resolve = player.resolve;
    const std::int64_t silver = player.silver;
    Game().SavePlayerData();
    // The first offer is a stack of a prop, paid in silver.
    const auto propsOnFile = [&](const fs::path& data) {
        const auto props = FileUtils(data.string()).ReadBag("Prop");
        const auto* held = props->bagDic->Find(shops[0].itemID);
        return held ? static_cast<std::int64_t>((*held)->itemCount) : 0;
    };
    const std::int64_t propsBefore = propsOnFile(folder.path());
    const auto stopped = StopsDuring(folder.path(), [&] {
        ASSERT_TRUE(ShopRules(Game()).ExchangeRedSouls(&reds[0], false));
        ASSERT_TRUE(ShopRules(Game()).Buy(&shops[0]));
    });
    const Holdings after = StartOn(folder.path());
    EXPECT_EQ(after.Pieces().size(), before.Pieces().size() + 1);
    const std::int64_t propsAfter = propsOnFile(folder.path());
    EXPECT_EQ(propsAfter, propsBefore + shops[0].count);
    ExpectEachStopKeepsEverything(stopped, before, after);
    // Neither the red souls nor the silver are ever gone without what they bought.
    for (const fs::path& copy : stopped) {
        const Holdings held = StartOn(copy);
        const PlayerDataEntity paid = FileUtils(copy.string()).ReadPlayerData();
        if (paid.resolve < resolve) {
            EXPECT_EQ(held.Pieces(), after.Pieces()) << copy;
        }
        if (paid.silver < silver) {
            EXPECT_EQ(propsOnFile(copy), propsAfter) << copy;
        }
    }
}

TEST_F(StopAtWrite, ARestoreLeavesTheWholeOldSaveOrTheWholeNewOne) {
    // The archive of another game, with pieces and companions of its own.
    const Holdings old = Stocked();
    TestFolder other;
    {
        GameData game(GameSources{other.str(), resources.Reader(), random, clock, &identity});
        ASSERT_FALSE(game.Start());
        game.player.level = 100;
        for (const int id : {403, 203}) {
            auto piece = game.GetItemByID(id);
            piece->itemCode = game.CreateEquipCode();
            piece->itemCount = 1;
            game.itemManager.AddItemToBag(piece);
            game.SaveItem(piece);
        }
        auto companion = game.itemManager.AddItemByID(811, 1);
        game.itemManager.AddItemToBag(companion);
        game.SaveItem(companion);
    }
    const Holdings restored = StartOn(other.path());
    const std::string archive = (copies.path() / "save.zip").string();
    ASSERT_TRUE(CloudSave::Pack(other.str(), archive, "pass", clock));

    // Stops while the archive is staged and while the next start swaps the folders.
    const std::string data = folder.str();
    auto stopped = StopsDuring(folder.path(),
                               [&] { ASSERT_TRUE(CloudSave::Stage(data, archive, "pass", "2024-03-02")); });
    const auto swapping = StopsDuring(folder.path(), [&] { ASSERT_TRUE(CloudSave::Recover(data)); });
    ASSERT_FALSE(swapping.empty());
    stopped.insert(stopped.end(), swapping.begin(), swapping.end());
    for (const fs::path& copy : stopped) {
        const Holdings held = StartOn(copy);
        EXPECT_TRUE(held.places.size() == old.places.size() || held.places.size() == restored.places.size())
            << copy;
        if (held.Pieces() != old.Pieces()) {
            EXPECT_EQ(held.Pieces(), restored.Pieces()) << copy << ": a mix of the two saves";
            EXPECT_EQ(held.Companions(), restored.Companions()) << copy;
        } else {
            EXPECT_EQ(held.Companions(), old.Companions()) << copy << ": a mix of the two saves";
        }
    }
    EXPECT_EQ(StartOn(folder.path()).Pieces(), restored.Pieces());
}

}  // namespace
}  // namespace dt::testing
