// Save files of each kind damaged in each way, and absurd numbers in sound ones. A damaged file
// stops the start with its name and nothing written; absurd numbers load and play on without a
// crash, a currency below zero or a bag entry of less than one. (Each way of damage on the player
// file alone, and writes that fail, are tried by the store's own tests.)

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

#include <nlohmann/json.hpp>

#include "base/AtomicFile.h"
#include "battle/Victory.h"
#include "growth/DlalogSystem.h"
#include "growth/Skills.h"
#include "growth/TaskManager.h"
#include "hardening/Purse.h"
#include "items/CompanionRules.h"
#include "items/EquipRules.h"
#include "items/ItemsFixture.h"
#include "items/PropRules.h"
#include "items/ShopRules.h"
#include "records/Catalogue.h"
#include "server/AccountRules.h"
#include "stages/Challenges.h"
#include "stages/ChapterQuest.h"
#include "state/ExpControlScript.h"

namespace dt::testing {
namespace {

namespace fs = std::filesystem;
using nlohmann::ordered_json;

// Every file below the folder with its bytes.
std::map<std::string, std::string> Files(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file()) files[entry.path().string()] = *ReadFileContent(entry.path());
    return files;
}

using Codes = std::set<std::int64_t>;

class DamagedSaves : public ItemsFixture {
protected:
    // The pieces that a new start finds, worn or in the bag, by code.
    Codes PiecesOnFile() {
        GameData game(GameSources{folder.str(), resources.Reader(), random, clock, &identity});
        EXPECT_FALSE(game.Start());
        EquipRules(game).DropWornFromBag();
        Codes codes;
        for (const auto& [code, piece] : *game.equipBagEntity.bagDic)
            codes.insert(code);
        for (const auto slot : kEquipSlots)
            if (const auto& worn = game.equipEntity.*slot) codes.insert(worn->itemCode);
        return codes;
    }
    // A started and saved game with a piece in the bag, one worn and a companion.
    void Stock() {
        Game().player.level = 100;
        EquipRules(Game()).Equip(AddPiece(401));
        AddPiece(201);
        AddCompanion(810);
        AddProps(1, 5);
        Game().SavePlayerData();
    }
    std::int64_t StonesHeld() {
        const auto stones = Game().FindItemByBag(Game().propBagEntity, 1);
        return stones ? static_cast<std::int64_t>(stones->itemCount) : 0;
    }
    std::string Companion() {
        for (const auto& entry : fs::directory_iterator(folder.path() / "Item/AttackItem"))
            return fs::relative(entry.path(), folder.path()).string();
        return {};
    }
    std::optional<StartFailure> StartAgain() {
        GameData game(GameSources{folder.str(), resources.Reader(), random, clock, &identity});
        return game.Start();
    }
    // The record's JSON changed by `change`, sealed again.
    void Edit(const std::string& file, const std::function<void(ordered_json&)>& change) {
        FileUtils store(folder.str());
        const std::string path = (folder.path() / file).string();
        ordered_json record = ordered_json::parse(*store.ReadAll(path));
        change(record);
        ASSERT_TRUE(store.WriteAll(path, record.dump()));
    }
};

TEST_F(DamagedSaves, EachKindOfFileDamagedEachWayIsNamedAndNothingIsWritten) {
    Stock();
    const std::vector<std::string> files = {"Player/Player.json",       "Player/CountManager.json",
                                            "Maps/Maps.json",           "Title/Title.json",
                                            "ADEnemy/ADEnemy.json",     "Equiping/MyEquips.json",
                                            "Equiping/MyEquips1.json",  "Item/EquipItem/Equips.json",
                                            "Item/PropItem/Item1.json", Companion()};
    const std::pair<const char*, std::function<std::string(const std::string&)>> damages[] = {
        {"empty", [](const std::string&) { return std::string(); }},
        {"cut", [](const std::string& bytes) { return bytes.substr(0, bytes.size() / 2); }},
        {"another key",
         [](const std::string&) { return SecurityHelper::AESEncrypt(R"({"id":1})", "AnotherKey-16byt"); }},
        {"wrong shape",
         [](const std::string&) { return SecurityHelper::AESEncrypt("[1,2,3]", Content::KEY); }},
        {"a member of the wrong type",
         [](const std::string& bytes) {
             // The record's first number becomes an object; without one, its first member a number.
             ordered_json record = ordered_json::parse(SecurityHelper::AESDecrypt(bytes, Content::KEY));
             const std::function<bool(ordered_json&)> spoil = [&](ordered_json& node) {
                 if (node.is_number()) return node = {{"a", 1}}, true;
                 if (node.is_structured())
                     for (auto& child : node)
                         if (spoil(child)) return true;
                 return false;
             };
             if (!spoil(record) && record.is_object() && !record.empty()) record.begin().value() = 5;
             return SecurityHelper::AESEncrypt(record.dump(), Content::KEY);
         }},
    };
    for (const std::string& file : files) {
        const fs::path path = folder.path() / file;
        ASSERT_TRUE(fs::exists(path)) << file;
        const std::string sound = *ReadFileContent(path);
        for (const auto& [what, damage] : damages) {
            ASSERT_TRUE(ReplaceFileContent(path, damage(sound)));
            const auto before = Files(folder.path());
            const auto failure = StartAgain();
            ASSERT_TRUE(failure.has_value()) << file << " " << what << " was read";
            EXPECT_NE(failure->file.find(fs::path(file).filename().string()), std::string::npos)
                << file << " " << what << ": named " << failure->file;
            EXPECT_EQ(Files(folder.path()), before) << file << " " << what;
        }
        ASSERT_TRUE(ReplaceFileContent(path, sound));
    }
    EXPECT_FALSE(StartAgain());
}

// Data that comes with the game, damaged, met by a start over a sound save: like a damaged save
// file, the start stops with the file's name and nothing written, also for the files that only
// the forge and the shops read.
TEST_F(DamagedSaves, DamagedPackagedDataIsNamedAndNothingIsWritten) {
    Stock();
    const std::string drops =
        SecurityHelper::AESEncrypt(*ReadFileContent(DT_ASSETS_DIR "/drops.json"), Content::KEY);
    const std::pair<std::string, std::string> damages[] = {
        {"", ""},  // none: the package as it is built
        {"drop", "not a sealed table"},
        {"drop", SecurityHelper::AESEncrypt(R"([{"EnemyID":1,)", Content::KEY)},
        {"drop", SecurityHelper::AESEncrypt(R"([{"EnemyID":"one"}])", Content::KEY)},
        {"enemies.json", R"({"Enemy001":)"},
        {"enemies.json", "7"},
        {"items.json", "[1]"},
        {"recipes.json", R"([{"makeId":1,)"},
        {"recipes.json", R"([{"makeId":"one"}])"},
        {"offers.json", R"({"Shop1":)"},
        {"offers.json", "7"},
    };
    for (const auto& damage : damages) {
        const std::string& file = damage.first;
        const Catalogue package([&](std::string_view name) -> std::optional<std::string> {
            if (name == file) return damage.second;
            if (name == "drop") return drops;
            return Catalogue::FolderReader(DT_ASSETS_DIR)(name);
        });
        const auto before = Files(folder.path());
        GameData game(GameSources{folder.str(), package.Reader(), random, clock, &identity});
        const auto failure = game.Start();
        if (file.empty()) {
            EXPECT_FALSE(failure) << failure->reason;
            continue;
        }
        ASSERT_TRUE(failure) << file << " " << damage.second;
        EXPECT_EQ(failure->file, file);
        EXPECT_TRUE(failure->packaged) << file;
        EXPECT_EQ(Files(folder.path()), before) << file;
    }
}

TEST_F(DamagedSaves, AbsurdNumbersLoadAndPlayOn) {
    Stock();
    const std::int64_t huge = std::numeric_limits<std::int64_t>::max();
    const std::string companion = Companion();
    const std::pair<std::string, std::function<void(ordered_json&)>> cases[] = {
        {"Player/Player.json",
         [&](ordered_json& p) {
             p["glod"] = huge;
             p["silver"] = -5;
             p["level"] = std::numeric_limits<std::int32_t>::max();
             p["equipingNum"] = 7;
             p["enemyLevel"] = 99;
             p["vipLevel"] = -3;
             p["resolve"] = huge;
             p["taskMark"] = -7;
             p["enemyCount"] = -1;
             p["buyCount"] = std::numeric_limits<std::int64_t>::min();
         }},
        {"Player/Player.json",
         [](ordered_json& p) {
             p["level"] = -1;
             p["currexp"] = -1;
             p["nextExp"] = 0;
             p["hp"] = 1e38;
             p["a1"] = "not a code";
         }},
        {"Item/PropItem/Item1.json",
         [&](ordered_json& item) {
             item["itemCount"] = huge;
             item["itemLevel"] = 99;
         }},
        {"Item/PropItem/Item1.json", [](ordered_json& item) { item["itemCount"] = -3; }},
        {companion,
         [](ordered_json& item) {
             item["itemLevel"] = -7;
             item["itemCount"] = -1;
         }},
        {"Item/EquipItem/Equips.json",
         [](ordered_json& pieces) {
             for (auto& piece : pieces) {
                 piece["itemEquipType"] = 42;
                 piece["itemEquipLevel"] = -1;
                 piece["itemLevel"] = 1000;
             }
         }},
        {"Equiping/MyEquips.json",
         [](ordered_json& loadout) {
             for (auto& [slot, piece] : loadout.items())
                 if (piece.is_object()) piece["itemEquipType"] = -4;
         }},
        {"Player/CountManager.json",
         [](ordered_json& counts) {
             for (auto& [name, value] : counts.items())
                 if (value.is_number()) value = -2147483648LL;
         }},
    };
    const auto sound = Files(folder.path());
    for (const auto& [file, change] : cases) {
        Edit(file, change);
        GameData game(GameSources{folder.str(), resources.Reader(), random, clock, &identity});
        if (const auto failure = game.Start()) {
            // Refused is fine, when it says which file and writes nothing.
            EXPECT_NE(failure->file.find(fs::path(file).filename().string()), std::string::npos) << file;
        } else {
            EquipRules rules(game);
            rules.DropWornFromBag();
            for (int slot = 0; slot < kEquipSlotCount; ++slot)
                rules.UnloadEquip(slot);
            for (const auto& [code, piece] : *game.equipBagEntity.bagDic) {
                rules.Equip(piece);
                break;
            }
            auto enemy = std::make_shared<EnemyData>();
            enemy->id = 7;
            enemy->level = 7;
            enemy->addExp = 10;
            enemy->addSilver = 4;
            game.currEnemyType = 0;
            game.currEnemyData = enemy;
            BattleServices services;
            PayVictory(game, services);
            game.GetPlayerEntity2Dic();
            EXPECT_EQ(NegativeCurrencies(game.player), "") << file;
            EXPECT_EQ(NegativeCurrencies(game.fu->ReadPlayerData()), "") << file << " as saved";
            // What a bag holds can be used or sold, so it is at least one of each.
            for (const BagEntity* bag : {&game.propBagEntity, &game.ringBagEntity})
                for (const auto& [id, item] : *bag->bagDic)
                    EXPECT_GT(item->itemCount, 0) << file << ": item " << id;
        }
        for (const auto& [path, bytes] : sound)
            ASSERT_TRUE(ReplaceFileContent(path, bytes));
    }
}

// A number outside the range that the rules index, compare or count by, in an otherwise sound
// save: the start reads the nearest sound value and logs a warning that names the number.
TEST_F(DamagedSaves, NumbersOutOfRangeAreReadAsTheNearestSoundOnes) {
    Stock();
    using Change = std::function<void(ordered_json&)>;
    const auto at = [](const char* member, ordered_json value) -> Change {
        return [=](ordered_json& record) { record[member] = value; };
    };
    const auto eachPiece = [](const char* member, ordered_json value) -> Change {
        return [=](ordered_json& pieces) {
            for (auto& piece : pieces)
                if (piece.is_object()) piece[member] = value;
        };
    };
    const auto stage = [](int id, const char* member, ordered_json value) -> Change {
        return [=](ordered_json& stages) {
            for (auto& entry : stages)
                if (entry["id"] == id) entry[member] = value;
        };
    };
    using Read = std::function<std::int64_t(GameData&)>;
    const Read worn = [](GameData& game) {
        std::int64_t pieces = 0;
        for (const auto slot : kEquipSlots)
            pieces += game.equipEntity.*slot ? 1 : 0;
        return pieces;
    };
    const auto ofBagPiece = [](auto member) -> Read {
        return [=](GameData& game) { return (*game.equipBagEntity.bagDic->begin()->second.*member).Get(); };
    };
    const Read offTheirSlots = [](GameData& game) {
        std::int64_t off = 0;
        for (const auto& [code, piece] : *game.equipBagEntity.bagDic)
            off += piece->itemEquipType != game.GetItemByID(piece->itemID)->itemEquipType ? 1 : 0;
        return off;
    };
    const auto eachStar = [](ordered_json members) -> Change {
        return [=](ordered_json& skill) {
            for (auto& star : skill["skillUseCount"])
                star.update(members);
        };
    };
    const auto ofFirstStar = [](std::function<std::int64_t(const SkillUseCountEntity&)> member) -> Read {
        return [=](GameData& game) { return member(game.skillDIYDic.Find("6")->skillUseCount->front()); };
    };
    const std::string companion = Companion();
    const Read companionLevel = [](GameData& game) {
        return game.attackBagEntity.bagDic->begin()->second->itemLevel.Get();
    };
    const std::int64_t levelStep = ExpControlScript::Tables().GetNextLevelExp(100);
    const std::tuple<std::string, const char*, Change, Read, std::int64_t> cases[] = {
        {"Player/Player.json", "level", at("level", -1), [](GameData& g) { return g.player.level.Get(); }, 1},
        {"Player/Player.json", "vipLevel", at("vipLevel", -3),
         [](GameData& g) { return g.player.vipLevel.Get(); }, 0},
        {"Player/Player.json", "vipLevel", at("vipLevel", 99),
         [](GameData& g) { return g.player.vipLevel.Get(); }, 15},
        {"Player/Player.json", "equipingNum", at("equipingNum", 7),
         [](GameData& g) { return g.player.equipingNum.Get(); }, 1},
        // The first loadout, which holds the worn piece, is the nearest to a number below zero.
        {"Player/Player.json", "equipingNum", at("equipingNum", -2), worn, 1},
        {"Player/Player.json", "enemyLevel", at("enemyLevel", 99),
         [](GameData& g) { return g.enemyLevel.Get(); }, 5},
        {"Player/Player.json", "enemyLevel", at("enemyLevel", 0),
         [](GameData& g) { return g.enemyLevel.Get(); }, 1},
        // Once reborn, the rebirth level divides every kill's pay.
        {"Player/Player.json", "restLevel",
         [](ordered_json& p) {
             p["isRest"] = 1;
             p["restLevel"] = 0;
         },
         [](GameData& g) { return g.player.restLevel.Get(); }, 1},
        // Renames are free while fewer than two were made.
        {"Player/Player.json", "currSkillsNo", at("currSkillsNo", -5),
         [](GameData& g) { return g.player.currSkillsNo.Get(); }, 0},
        {"Player/Player.json", "currexp", at("currexp", -1),
         [](GameData& g) { return g.player.currexp.Get(); }, 0},
        {"Player/Player.json", "nextExp", at("nextExp", 0),
         [](GameData& g) { return g.player.nextExp.Get(); }, levelStep},
        {"Player/Player.json", "silver", at("silver", -5), [](GameData& g) { return g.player.silver.Get(); },
         0},
        {"Player/CountManager.json", "clickDoneCount", at("clickDoneCount", -5),
         [](GameData& g) { return static_cast<std::int64_t>(g.cmEntity.clickDoneCount); }, 0},
        {"ADEnemy/ADEnemy.json", "currLevel", at("currLevel", -3),
         [](GameData& g) { return static_cast<std::int64_t>(g.adxEntity.currLevel); }, 0},
        {"Maps/Maps.json", "MapLevel", stage(5, "MapLevel", 9),
         [](GameData& g) { return static_cast<std::int64_t>(g.maps.Find(5)->MapLevel); }, 1},
        {"Maps/Maps.json", "Mapid", stage(40, "Mapid", 0),
         [](GameData& g) { return static_cast<std::int64_t>(g.maps.Find(40)->Mapid); }, 6},
        {companion, "itemLevel", at("itemLevel", -7), companionLevel, 1},
        {companion, "itemLevel", at("itemLevel", 500), companionLevel, ExpControlScript::kMaxLevel},
        {"Item/EquipItem/Equips.json", "itemLevel", eachPiece("itemLevel", 9),
         ofBagPiece(&ItemEntity::itemLevel), 4},
        {"Item/EquipItem/Equips.json", "itemPowerLevel", eachPiece("itemPowerLevel", -3),
         ofBagPiece(&ItemEntity::itemPowerLevel), 0},
        {"Item/EquipItem/Equips.json", "itemEquipLevel", eachPiece("itemEquipLevel", -50),
         ofBagPiece(&ItemEntity::itemEquipLevel), 0},
        // The growths and refinings made, which a piece has a limited number of.
        {"Item/EquipItem/Equips.json", "itemUseTime", eachPiece("itemUseTime", -5),
         ofBagPiece(&ItemEntity::itemUseTime), 0},
        {"Item/EquipItem/Equips.json", "itemEquipTypesCount", eachPiece("itemEquipTypesCount", -5),
         ofBagPiece(&ItemEntity::itemEquipTypesCount), 0},
        {"Item/EquipItem/Equips.json", "itemEquipTypes", eachPiece("itemEquipTypes", 12),
         ofBagPiece(&ItemEntity::itemEquipTypes), 7},
        {"Item/EquipItem/Equips.json", "itemEquipType", eachPiece("itemEquipType", 42), offTheirSlots, 0},
        {"Equiping/MyEquips.json", "itemEquipType", eachPiece("itemEquipType", -4),
         [](GameData& g) {
             for (const auto slot : kEquipSlots)
                 if (const auto& piece = g.equipEntity.*slot)
                     return static_cast<std::int64_t>(piece->itemEquipType);
             return std::int64_t{-1};
         },
         static_cast<std::int64_t>(Game().GetItemByID(401)->itemEquipType)},
        // A custom skill's stars: the pieces spent on each, and on each by fragment, which a reset
        // gives back. Below zero a star would take more than its twenty pieces.
        {"Skill/Skill/EmptySkill01.json", "skillCount", eachStar({{"skillCount", -1000}}),
         ofFirstStar([](const SkillUseCountEntity& star) { return star.skillCount.Get(); }), 0},
        // No fragment can have had more pieces spent on a star than the star took in all; a reset
        // gives back the pieces of the others.
        {"Skill/Skill/EmptySkill01.json", "useMgr",
         [](ordered_json& skill) {
             for (auto& effect : skill["skillactions"])
                 effect["isAct"] = true;
             for (auto& star : skill["skillUseCount"])
                 star.update(
                     {{"skillAttrType", 1}, {"skillCount", 3}, {"useMgr", {{"901", -5}, {"902", 9}}}});
         },
         [](GameData& g) -> std::int64_t {
             const auto held = [&] {
                 const auto fragment = GameData::FindItemByBag(g.ringBagEntity, 902);
                 return fragment ? fragment->itemCount.Get() : 0;
             };
             const std::int64_t before = held();
             g.player.glod = skills::kResetPrice;
             if (!skills::Reset(g, skills::Find(g, "6", true))) return -1;
             for (const auto& [id, fragment] : *g.ringBagEntity.bagDic)
                 if (fragment->itemCount < 1) return -1;
             return held() - before;
         },
         3 * 3},
    };
    // The first start after the stock mends the hero's stats for the level that it set.
    ASSERT_FALSE(StartAgain());
    const auto sound = Files(folder.path());
    {
        // A save that the game wrote itself is read and saved back as it is.
        LogCapture log;
        EXPECT_FALSE(StartAgain());
        const auto after = Files(folder.path());
        for (const auto& [path, bytes] : sound)
            EXPECT_TRUE(after.at(path) == bytes) << path;
        for (const std::string& line : log.lines)
            EXPECT_EQ(line.find("超出"), std::string::npos) << line;
    }
    for (const auto& [file, name, change, read, expected] : cases) {
        Edit(file, change);
        LogCapture log;
        GameData game(GameSources{folder.str(), resources.Reader(), random, clock, &identity});
        ASSERT_FALSE(game.Start()) << file << " " << name;
        EXPECT_EQ(read(game), expected) << file << " " << name;
        const std::string warning = std::string(name) + " 为";
        EXPECT_TRUE(
            std::any_of(log.lines.begin(), log.lines.end(),
                        [&](const std::string& line) { return line.find(warning) != std::string::npos; }))
            << file << " " << name << ": no warning";
        for (const auto& [path, bytes] : sound)
            ASSERT_TRUE(ReplaceFileContent(path, bytes));
    }
}

// A number at the top of its range in an otherwise sound save: what the rules add to it or
// multiply it by stays in range instead of wrapping round below zero.
TEST_F(DamagedSaves, NumbersAtTheTopOfTheirRangeDoNotWrapRound) {
    Stock();
    constexpr std::int32_t top = std::numeric_limits<std::int32_t>::max();
    constexpr std::int64_t huge = std::numeric_limits<std::int64_t>::max();
    using Change = std::function<void(ordered_json&)>;
    const auto with = [](ordered_json members) -> Change {
        return [=](ordered_json& record) { record.update(members); };
    };
    const Change firstStageDone = [=](ordered_json& stages) {
        for (auto& stage : stages)
            if (stage["id"] == 1) stage.update({{"clearMapDone", top}, {"bossDone", top}});
    };
    const auto firstStageRewards = [](std::string list) -> Change {
        return [=](ordered_json& stages) {
            for (auto& stage : stages)
                if (stage["id"] == 1) stage["actiRew"] = list;
        };
    };
    BattleServices services;
    // A won fight against a hidden enemy of the first stage, or a won push of the ladder.
    const auto winHidden = [&](GameData& game) {
        auto enemy = std::make_shared<EnemyData>();
        enemy->id = 901;
        enemy->level = 7;
        game.currEnemyType = static_cast<int>(BattleKind::MapEnemy);
        game.currEnemyData = enemy;
        PayVictory(game, services);
    };
    const auto winPush = [&](GameData& game) {
        game.adxEntity.isMaxAttack = true;
        game.currEnemyType = static_cast<int>(BattleKind::Ladder);
        game.currADEnemyDatas = {std::make_shared<EnemyData>()};
        PayVictory(game, services);
    };
    // More attempts used than the day allows, as after a new day's smaller allowance.
    const auto attempts = [](GameData& game) {
        game.cmEntity.adxCount = 5;
        game.cmEntity.adxDoneCount = 10;
    };
    const auto firstStageTask = [](bool done) {
        Task task;
        task.taskID = 1;
        task.exeEnemyID = 1;
        task.exeCount = 1;
        task.resCount = done ? 1 : 0;
        task.isDone = done;
        return task;
    };
    const std::string companion = Companion();
    using Play = std::function<std::int64_t(GameData&)>;
    const std::tuple<const char*, std::string, Change, Play, std::int64_t> cases[] = {
        {"level and rebirth level as gains", "Player/Player.json",
         with({{"level", top}, {"isRest", 1}, {"restLevel", top}}),
         [](GameData& g) { return std::int64_t{g.player.ak > 0}; }, 1},
        {"a level-up", "Player/Player.json", with({{"level", top}, {"currexp", 5}, {"nextExp", 5}}),
         [](GameData& g) {
             g.AddPlayerExp(g.player, 0);
             return g.player.level.Get();
         },
         top},
        {"a rebirth level-up", "Player/Player.json",
         with({{"isRest", 1}, {"restLevel", top}, {"currexp", 5}, {"nextExp", 5}}),
         [](GameData& g) {
             g.AddPlayerExp(g.player, 0);
             return g.player.restLevel.Get();
         },
         top},
        {"the sweep's level gate", "Player/Player.json", with({{"level", top}}),
         [](GameData& g) { return std::int64_t{EnterSweep(g, g.maps.Find(1), SweepRangeOf(1), 1)}; }, 1},
        {"the ladder floor's enemy", "ADEnemy/ADEnemy.json", with({{"currLevel", top}}),
         [](GameData& g) {
             EnemyData enemy;
             g.ScaleEnemy(BattleKind::Ladder, enemy);
             return enemy.level;
         },
         top},
        {"the ladder wave's level", "ADEnemy/ADEnemy.json", with({{"currLevel", top}}),
         [](GameData& g) {
             g.CreateADXEntity();
             return std::int64_t{g.adxEntity.enemysDes->front().ends_with(" " + std::to_string(top))};
         },
         1},
        {"a won push", "ADEnemy/ADEnemy.json",
         with({{"currLevel", top}, {"maxLevel", top}, {"maxLevelFinal", top}}),
         [&](GameData& g) {
             winPush(g);
             return std::min(
                 {g.adxEntity.currLevel.Get(), g.adxEntity.maxLevel.Get(), g.adxEntity.maxLevelFinal.Get()});
         },
         top},
        {"the next milestone", "ADEnemy/ADEnemy.json", with({{"maxLevelFinal", top}}),
         [](GameData& g) {
             std::string title;
             g.ladderRewardTexts.Connect([&](const std::string& text, const std::string&) { title = text; });
             g.RefRew();
             return std::int64_t{title == "第2147483650关奖励"};
         },
         1},
        {"the attempt button's floor", "ADEnemy/ADEnemy.json", with({{"maxLevelFinal", top}}),
         [&](GameData& g) {
             attempts(g);
             return std::int64_t{LadderLabelNumber(g.adxEntity, g.cmEntity)};
         },
         top},
        {"the daily attempt's floor", "ADEnemy/ADEnemy.json", with({{"maxLevel", top}}),
         [&](GameData& g) {
             attempts(g);
             return std::int64_t{DailyAttemptFloor(g.adxEntity, g.cmEntity)};
         },
         top},
        {"the stage's kills", "Maps/Maps.json", firstStageDone,
         [&](GameData& g) {
             winHidden(g);
             return std::min(g.maps.Find(1)->clearMapDone.Get(), g.maps.Find(1)->bossDone.Get());
         },
         top},
        {"the day's hidden enemies", "Player/CountManager.json", with({{"boss2DoneCount", top}}),
         [&](GameData& g) {
             winHidden(g);
             return g.cmEntity.boss2DoneCount.Get();
         },
         top},
        {"a video's reward", "Player/Player.json",
         with({{"resolve", huge}, {"name9", huge}, {"name11", huge}, {"vipexp", top}}),
         [&](GameData& g) {
             g.clickType = static_cast<int>(RewardKind::Gold);
             random.Push(0);  // the lucky roll: a red soul as well
             g.AddReward();
             return std::int64_t{g.player.resolve == huge && g.player.name9 == huge &&
                                 g.player.name11 == huge && g.player.vipexp == top};
         },
         1},
        // The first stage's reward list, as the stage record holds it: gold, and hundredths of
        // the experience that the level needs.
        {"a chapter quest's gold and experience", "Maps/Maps.json",
         firstStageRewards("0_2147483647,5_2147483647"),
         [](GameData& g) {
             g.player.glod = huge - 1;
             g.player.nextExp = huge / 2;
             ClaimQuest(g);
             return g.player.glod == huge ? g.player.level.Get() : -1;
         },
         101},
        {"a chapter quest's potions", "Maps/Maps.json", firstStageRewards("2_-5"),
         [](GameData& g) {
             ClaimQuest(g);
             std::int64_t below = 0;
             for (const auto& [id, item] : *g.propBagEntity.bagDic)
                 below += item->itemCount < 1 ? 1 : 0;
             return below;
         },
         0},
        // Double drops: from VIP 14 four times the day's allowance.
        {"the double-drop videos", "Player/CountManager.json",
         with({{"clickDoubleCount", 1'000'000'000}, {"clickDoubleDoneCount", top}}),
         [&](GameData& g) {
             g.player.vipLevel = 14;
             return OnClickShowVidoe(g, services) == DoubleReward::Granted
                        ? g.cmEntity.clickDoubleDoneCount.Get()
                        : -1;
         },
         top},
        // A task of the first stage's enemy, done or needing one more kill of it; the day's
        // counts that the save holds may have reached their top while the task stood.
        {"the day's tasks handed in", "Player/CountManager.json", with({{"taskDoneCount", top}}),
         [&](GameData& g) {
             TaskManager tasks(g);
             tasks.dayTask = {firstStageTask(true)};
             return tasks.OnClickDoneTask(0) ? std::int64_t{g.cmEntity.taskDoneCount} : -1;
         },
         top},
        {"the day's hidden tasks done", "Player/CountManager.json", with({{"staskDoneCount", top}}),
         [&](GameData& g) {
             TaskManager tasks(g);
             tasks.sTask = firstStageTask(false);
             tasks.CheckSTask(*g.EnemyTemplate("Enemy001"));
             return tasks.sTask->isDone ? std::int64_t{g.cmEntity.staskDoneCount} : -1;
         },
         top},
        {"the day's chained tasks paid", "Player/CountManager.json", with({{"ztaskDoneCount", top}}),
         [&](GameData& g) {
             TaskManager tasks(g);
             tasks.PayChainReward(firstStageTask(true), 1);
             return g.cmEntity.ztaskDoneCount.Get();
         },
         top},
        // Every chained task of the day is paid: Z姐 offers no further one.
        {"Z姐's next chained task", "Player/CountManager.json",
         with({{"ztaskCount", top}, {"ztaskDoneCount", top}}),
         [&](GameData& g) {
             TaskManager tasks(g);
             DlalogSystem(g, tasks).OnShown();
             return std::int64_t{tasks.zTask.has_value()};
         },
         0},
        {"the renames", "Player/Player.json", with({{"currSkillsNo", top}, {"glod", 100}}),
         [](GameData& g) {
             return account::Rename(g, "新名") && g.player.glod == 0 ? g.player.currSkillsNo.Get() : -1;
         },
         top},
        // A piece grown as often as the count holds, then one more growth paid for in full.
        {"a piece's last growth", "Item/EquipItem/Equips.json",
         [=](ordered_json& pieces) {
             for (auto& piece : pieces)
                 if (piece.is_object()) piece["itemUseTime"] = top;
         },
         [=](GameData& g) {
             const auto piece = g.equipBagEntity.bagDic->begin()->second;
             g.player.glod = EquipRules::kRefineGold;
             g.player.silver = EquipRules::kRefineSilver;
             g.player.enemyCount = huge;
             test::Give(g, EquipRules::kStoneId, EquipRules::kRefineStones);
             return EquipRules(g).Grow(*piece) ? -1 : piece->itemUseTime.Get();
         },
         top},
        {"a companion's rank", companion, with({{"itemPowerLevel", top}}),
         [](GameData& g) {
             const auto target = g.attackBagEntity.bagDic->begin()->second;
             g.player.silver = CompanionRules::kRankUpPrice;
             return CompanionRules(g).RankUp(target, test::Give(g, 810)) ? target->itemPowerLevel.Get() : -1;
         },
         top},
        // Four times the day's potion cap from VIP 14.
        {"the potion cap", "Player/CountManager.json",
         with({{"attrCount", 1'000'000'000}, {"attrDoneCount", top - 1}}),
         [](GameData& g) {
             g.player.vipLevel = 14;
             EnemyDropEntity potion;
             potion.EnemyID = 7;
             potion.ItemID = 22;
             potion.Drop = 1000;
             potion.Count = 1;
             g.dropList = {potion, potion};
             DropResult drops;
             g.GetItemsByEID(7, drops, 1);
             return drops.Contains(22) ? g.cmEntity.attrDoneCount.Get() : -1;
         },
         top},
    };
    ASSERT_FALSE(StartAgain());
    const auto sound = Files(folder.path());
    for (const auto& [what, file, change, play, expected] : cases) {
        Edit(file, change);
        GameData game(GameSources{folder.str(), resources.Reader(), random, clock, &identity});
        ASSERT_FALSE(game.Start()) << what;
        EXPECT_EQ(play(game), expected) << what;
        for (const auto& [path, bytes] : sound)
            ASSERT_TRUE(ReplaceFileContent(path, bytes));
    }
}

// A save folder that refuses writes, as a full or read-only disk does, while a piece is worn,
// taken off, bought, sold, upgraded or crafted and the purse changes: the player is told, the old file
// stays, and once the disk takes writes again the next start still has every piece. A trade
// whose goods' file could not be written leaves the purse and the materials as they were.
TEST_F(DamagedSaves, WritesThatFailAreToldKeepTheOldFileAndLoseNoPiece) {
    Stock();
    auto ring = AddPiece(202);
    auto spare = AddPiece(203);
    const Codes pieces = PiecesOnFile();
    // Writable for the unprivileged user that the test becomes, all but the refusing folder.
    const fs::perms open = fs::perms::all;
    const fs::perms readOnly =
        fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read | fs::perms::others_exec;
    for (const auto& entry : fs::recursive_directory_iterator(folder.path()))
        fs::permissions(entry.path(), entry.is_directory()
                                          ? open
                                          : fs::perms::owner_read | fs::perms::owner_write |
                                                fs::perms::others_read | fs::perms::others_write);
    fs::permissions(folder.path(), open);
    Shop piece;
    piece.itemID = 203;
    piece.sliver = 1000;
    Shop stones;
    stones.itemID = 1;
    stones.sliver = 1000;
    stones.count = 3;
    Make recipe;
    recipe.itemId = 203;
    recipe.silver = 100;
    recipe.item1ID = 1;
    recipe.item1Count = 2;
    const auto stonesEntry = [&] { return Game().FindItemByBag(Game().propBagEntity, 1); };
    Game().player.silver = 5000;
    Game().SavePlayerData();
    const std::tuple<const char*, std::function<void()>, bool> cases[] = {
        {"Equiping", [&] { EquipRules(Game()).Equip(ring); }, false},
        // The refused wear left the ring in the bag; the stocked helmet is still worn.
        {"Item/EquipItem", [&] { EquipRules(Game()).UnloadEquip(Game().GetItemByID(401)->itemEquipType); },
         false},
        {"Player",
         [&] {
             Game().player.glod = 12345;
             Game().SavePlayerData();
         },
         false},
        {"Item/EquipItem", [&] { EXPECT_FALSE(ShopRules(Game()).Buy(&piece)); }, true},
        {"Item/PropItem", [&] { EXPECT_FALSE(ShopRules(Game()).Buy(&stones)); }, true},
        {"Item/PropItem", [&] { EXPECT_FALSE(PropRules(Game()).Sell(stonesEntry())); }, true},
        {"Item/EquipItem", [&] { EXPECT_FALSE(EquipRules(Game()).Sell(spare)); }, true},
        {"Item/EquipItem", [&] { EXPECT_EQ(EquipRules(Game()).SellAll(1), 0); }, true},
        // The stones' file refuses first, then the piece's once the stones are taken.
        {"Item/PropItem", [&] { EXPECT_FALSE(EquipRules(Game()).Upgrade(spare, false, false)); }, true},
        {"Item/EquipItem", [&] { EXPECT_FALSE(EquipRules(Game()).Upgrade(spare, false, false)); }, true},
        {"Item/EquipItem", [&] { EXPECT_FALSE(EquipRules(Game()).Upgrade(spare, true, false)); }, true},
        // The materials' file refuses first, then the product's once the materials are taken.
        {"Item/PropItem", [&] { EXPECT_FALSE(ShopRules(Game()).Craft(&recipe)); }, true},
        {"Item/EquipItem", [&] { EXPECT_FALSE(ShopRules(Game()).Craft(&recipe)); }, true},
    };
    for (const auto& [refusing, act, trade] : cases) {
        const auto purse = Files(folder.path() / "Player");
        const auto props = Files(folder.path() / "Item/PropItem");
        const std::size_t bagged = Game().equipBagEntity.bagDic->Size();
        const std::int64_t silver = Game().player.silver;
        const std::int64_t gold = Game().player.glod;
        const int power = spare->itemPowerLevel;
        const std::int64_t heldStones = StonesHeld();
        const fs::path shut = folder.path() / refusing;
        const auto before = Files(shut);
        toasts.clear();
        fs::permissions(shut, readOnly);
        {
            WithoutPrivileges user;
            ASSERT_TRUE(user.Works());
            act();
        }
        fs::permissions(shut, open);
        EXPECT_TRUE(Toasted(FileUtils::kWriteFailedMessage)) << refusing;
        EXPECT_EQ(Files(shut), before) << refusing;
        EXPECT_EQ(PiecesOnFile(), pieces) << "after a refused write to " << refusing;
        if (trade) {
            EXPECT_EQ(Files(folder.path() / "Player"), purse) << refusing;
            EXPECT_EQ(Files(folder.path() / "Item/PropItem"), props) << refusing;
            EXPECT_EQ(Game().player.silver, silver) << refusing;
            EXPECT_EQ(Game().player.glod, gold) << refusing;
            EXPECT_EQ(spare->itemPowerLevel, power) << refusing;
            EXPECT_EQ(StonesHeld(), heldStones) << refusing;
            EXPECT_EQ(Game().equipBagEntity.bagDic->Size(), bagged) << refusing;
            EXPECT_FALSE(Toasted("商品购买成功") || Toasted("物品打造成功")) << refusing;
        }
    }
}

}  // namespace
}  // namespace dt::testing
