// Every operation of the player that writes, run once with each of its writes failing in turn (a
// folder that refuses the write, as a full or read-only disk does) while the game goes on: the
// operation is refused as a whole. Memory and the files that a new start reads hold the records
// of before the operation, field by field, and the player is told that it could not be saved and
// nothing else.

#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "base/AtomicFile.h"
#include "battle/Victory.h"
#include "growth/DlalogSystem.h"
#include "growth/FragmentBag.h"
#include "growth/Lottery.h"
#include "growth/Skills.h"
#include "growth/TaskManager.h"
#include "growth/TitleRules.h"
#include "growth/VoidManager.h"
#include "items/CompanionRules.h"
#include "items/EquipRules.h"
#include "items/PropRules.h"
#include "items/ShopRules.h"
#include "records/Catalogue.h"
#include "records/ConvertEntity.h"
#include "server/AccountRules.h"
#include "server/ServerFixture.h"
#include "stages/Challenges.h"
#include "stages/ChapterQuest.h"
#include "stages/StageRules.h"
#include "support/Stock.h"
#include "support/TaskKills.h"

namespace dt::testing {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// The test writes each save folder many times over, each write synced: on a memory-backed folder
// where there is one, unless the caller chose another.
[[maybe_unused]] const bool kOnMemory = [] {
    if (::access("/dev/shm", W_OK) == 0) ::setenv("TMPDIR", "/dev/shm", 0);
    return true;
}();

constexpr fs::perms kOpen = fs::perms::all;
constexpr fs::perms kShut = fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                            fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec;

// Changes a folder's permissions as root, also while the test runs as an unprivileged user.
void SetPermissions(const fs::path& folder, fs::perms perms) {
    const uid_t user = ::geteuid();
    if (user != 0) (void)::seteuid(0);
    fs::permissions(folder, perms);
    if (user != 0) (void)::seteuid(user);
}

// The writes of one run of an operation: counted with the folder of each, or the chosen one made
// to fail by shutting its folder just before it.
struct Writes {
    bool counting = false;
    std::vector<fs::path> folders;
    int failing = 0;  // 1-based; 0 fails none
    int ended = 0;
    fs::path shut;
    int failed = 0;

    void ShutBefore(int write) {
        if (write != failing) return;
        shut = folders.at(static_cast<std::size_t>(write - 1));
        SetPermissions(shut, kShut);
    }
    void Reopen() {
        ++failed;
        if (shut.empty()) return;
        SetPermissions(shut, kOpen);
        shut.clear();
    }
};
Writes* writes = nullptr;

void OnWriteStep(WriteStep step, const fs::path& path) {
    // A replacement ends with its folder synced; a removal is one step.
    if (step != WriteStep::FolderSynced && step != WriteStep::Removed) return;
    ++writes->ended;
    if (writes->counting) writes->folders.push_back(path.parent_path());
    writes->ShutBefore(writes->ended + 1);
}

// Every record that a game holds, in the form its file has: the player, the counters, the stages,
// the titles, the ladder, both loadouts, the four bags and the skills.
json RecordsAsHeld(GameData& game) {
    const auto parse = [](const std::string& text) { return json::parse(text); };
    json records;
    records["player"] = parse(ToJson(ConvertEntity::Convert2PlayerDataEntityCom(game.player)));
    records["counters"] = parse(ToJson(ConvertEntity::Convert2CountManagerCom(game.cmEntity)));
    records["maps"] = parse(ToJson(ConvertEntity::Convert2MapsEntityCom(game.maps)));
    records["titles"] = parse(ToJson(ConvertEntity::Convert2TitlesEntityComList(game.titles)));
    records["ladder"] = parse(ToJson(ConvertEntity::Convert2ADXEntityCom(game.adxEntity)));
    const bool first = game.player.equipingNum == 0;
    const EquipingEntity other = first ? game.fu->ReadEquiping1() : game.fu->ReadEquiping();
    records[first ? "loadout 0" : "loadout 1"] =
        parse(ToJson(ConvertEntity::Convert2EquipingCom(game.equipEntity)));
    records[first ? "loadout 1" : "loadout 0"] = parse(ToJson(ConvertEntity::Convert2EquipingCom(other)));
    const std::pair<const char*, const BagEntity*> bags[] = {{"props", &game.propBagEntity},
                                                             {"equipment", &game.equipBagEntity},
                                                             {"fragments", &game.ringBagEntity},
                                                             {"companions", &game.attackBagEntity}};
    for (const auto& [name, bag] : bags)
        records["bags"][name] = parse(ToJson(ConvertEntity::Convert2BagCom(*bag)));
    for (const auto& [id, star] : game.skillUseCountDic)
        records["skills"]["stars"][std::to_string(id)] =
            parse(ToJson(ConvertEntity::Convert2SkillUseCountEntityCom(star)));
    for (const auto& [id, effect] : game.skillDIYSDDic)
        records["skills"]["star effects"][std::to_string(id)] =
            parse(ToJson(ConvertEntity::Convert2SkillDescriptionEntityCom(effect)));
    for (const auto* dictionary : {&game.skillSYSDic, &game.skillDIYDic})
        for (const auto& [key, skill] : *dictionary)
            records["skills"]["skills"][key] = parse(ToJson(ConvertEntity::Convert2SkillEntityCom(skill)));
    return records;
}

// The codes that a piece or a companion drew; props and fragments go by their small ids.
std::vector<std::int64_t> CodesIn(const json& node) {
    static constexpr std::int64_t kDrawn = 1000000000;
    std::vector<std::int64_t> codes;
    if (node.is_object())
        if (const auto code = node.find("itemCode"); code != node.end() && code->is_number_integer())
            if (code->get<std::int64_t>() >= kDrawn) codes.push_back(code->get<std::int64_t>());
    if (node.is_structured())
        for (const auto& child : node) {
            const auto below = CodesIn(child);
            codes.insert(codes.end(), below.begin(), below.end());
        }
    return codes;
}

// The records with the codes that `known` lacks named "new 1", "new 2", ... in the order they
// appear, since each run draws new codes.
json Records(GameData& game, const std::set<std::int64_t>& known) {
    const json records = RecordsAsHeld(game);
    std::map<std::string, std::string> names;
    for (const std::int64_t code : CodesIn(records))
        if (!known.contains(code) && !names.contains(std::to_string(code)))
            names[std::to_string(code)] = "new " + std::to_string(names.size() + 1);
    const std::function<json(const json&)> rename = [&](const json& node) -> json {
        const auto named = [&](const std::string& text) {
            const auto found = names.find(text);
            return found == names.end() ? text : found->second;
        };
        if (node.is_object()) {
            json renamed = json::object();
            for (const auto& [key, value] : node.items())
                renamed[named(key)] = rename(value);
            return renamed;
        }
        if (node.is_array()) {
            json renamed = json::array();
            for (const auto& value : node)
                renamed.push_back(rename(value));
            return renamed;
        }
        if (node.is_number_integer() && names.contains(node.dump())) return names.at(node.dump());
        if (node.is_string()) return named(node.get<std::string>());
        return node;
    };
    return rename(records);
}

// The fields in which two sets of records differ, the first few.
std::string Differences(const json& a, const json& b) {
    std::vector<std::string> found;
    const std::function<void(const json&, const json&, const std::string&)> walk =
        [&](const json& x, const json& y, const std::string& at) {
            if (found.size() >= 6 || x == y) return;
            if (x.is_object() && y.is_object()) {
                for (const auto& [key, value] : x.items())
                    walk(value, y.contains(key) ? y[key] : json(), at + "/" + key);
                for (const auto& [key, value] : y.items())
                    if (!x.contains(key)) walk(json(), value, at + "/" + key);
                return;
            }
            if (x.is_array() && y.is_array() && x.size() == y.size()) {
                for (std::size_t i = 0; i < x.size(); ++i)
                    walk(x[i], y[i], at + "/" + std::to_string(i));
                return;
            }
            found.push_back(at + ": " + x.dump().substr(0, 80) + " against " + y.dump().substr(0, 80));
        };
    walk(a, b, "");
    std::string text;
    for (const auto& line : found)
        text += "\n    " + line;
    return text;
}

// A video that is never ready: the bonus timers are reached from VIP 3 or by the reward itself.
struct NoVideo : RewardVideo {
    bool isReady() const override { return false; }
    void showVideo() override {}
};

// The automatic sale of the bag's screen, which sells every unlocked piece of the quality.
struct BagSale : EquipSale {
    GameData* game = nullptr;
    void WSaleItem() override { EquipRules(*game).SellAll(1); }
    void GSaleItem() override { EquipRules(*game).SellAll(2); }
    void YSaleItem() override { EquipRules(*game).SellAll(3); }
};

// What the screens hold besides the game: the catalogue, the skill builder's selection, the
// battle's services, the task list and lottery wheel once their screens are shown, the bonus
// timers, and the server client with the scripted server that answers it.
struct Panels {
    Catalogue catalogue{Catalogue::FolderReader(DT_ASSETS_DIR)};
    skills::Builder builder;
    BattleServices services;
    BagSale sale;
    std::unique_ptr<TaskManager> tasks;
    std::unique_ptr<LotteryWheel> wheel;
    NoVideo video;
    std::unique_ptr<VoidManager> bonuses;
    ScriptedServer* http = nullptr;
    // Where the client's toasts go, beside the game's.
    std::vector<std::string>* toasts = nullptr;
    std::unique_ptr<NewWork> client;
    // Starts the engine that runs the client, and runs frames until its requests are answered
    // and applied.
    std::function<bool()> settle;
    // What the hidden task's panel was told is done.
    std::vector<std::string> hiddenDone;

    // The task system, reached by the victory as in the game.
    TaskManager& Tasks(GameData& game) {
        tasks = std::make_unique<TaskManager>(game);
        tasks->hiddenDone.Connect([this](const std::string& text) { hiddenDone.push_back(text); });
        services.tasks = &kills;
        return *tasks;
    }
    // The bonus timers, connected to the game.
    void Bonuses(GameData& game) {
        bonuses = std::make_unique<VoidManager>(game, video);
        game.timers = bonuses.get();
    }
    // The client, connected to the game as its server, with the engine running it.
    void Client(GameData& game) {
        client = std::make_unique<NewWork>(std::string(Content::KEY));
        client->Attach(&game);
        client->toast.Connect([this](const std::string& text) { toasts->push_back(text); });
        game.server = client.get();
        settle();
    }
    void Close() {
        // Lets a request still on its way be answered: the network's thread would otherwise go on
        // connecting while the process ends.
        if (client) settle();
        services.tasks = nullptr;
        tasks.reset();
        wheel.reset();
        bonuses.reset();
        client.reset();
        hiddenDone.clear();
    }

private:
    test::TaskKills kills;
};

json TaskAsHeld(const std::optional<Task>& task) {
    if (!task) return nullptr;
    return {{"id", task->taskID},
            {"enemy", task->exeEnemyID},
            {"kills", task->resCount},
            {"of", task->exeCount},
            {"done", task->isDone},
            {"handed in", task->isGet},
            {"text", task->taskInfo.value_or("")}};
}

// Beside the records, what the game holds in memory only and an operation changes: the task
// progress, the bonus rates and timers, a pending VIP settlement, and what the hidden task's
// panel was told.
json Beside(GameData& game, const Panels& s) {
    json held;
    if (s.tasks) {
        for (const Task& task : s.tasks->dayTask)
            held["tasks"]["day"].push_back(TaskAsHeld(task));
        held["tasks"]["chained"] = TaskAsHeld(s.tasks->zTask);
        held["tasks"]["offered"] = TaskAsHeld(s.tasks->tmpTask);
        held["tasks"]["hidden"] = TaskAsHeld(s.tasks->sTask);
    }
    held["hidden task panel"] = s.hiddenDone;
    held["bonus rates"] = {game.tmpExp.Get(), game.tmpak.Get(), game.tmpbk.Get(), game.tmphp.Get(),
                           game.tmpsr.Get()};
    if (s.bonuses)
        for (const BonusKind kind :
             {BonusKind::Exp, BonusKind::Attack, BonusKind::Defence, BonusKind::Hp, BonusKind::Silver})
            held["bonus timers"].push_back(s.bonuses->TimeLeft(kind));
    held["settlement pending"] = s.client && s.client->flag;
    return held;
}

// The records, and beside them what memory alone holds.
json InMemory(GameData& game, const Panels& s, const std::set<std::int64_t>& known) {
    json held = Records(game, known);
    held["beside the records"] = Beside(game, s);
    return held;
}

using Act = std::function<void()>;
// One operation: `ready` brings a started game to the moment of the player's action (in memory,
// or writing what the state needs) and answers the action.
struct Operation {
    const char* name;
    std::function<Act(GameData&, Panels&)> ready;
};
void PrintTo(const Operation& operation, std::ostream* out) {
    *out << operation.name;
}

class FailedWrite : public ServerFixture, public ::testing::WithParamInterface<Operation> {
protected:
    FailedWrite() {
        screens.http = &http;
        screens.toasts = &toasts;
        screens.settle = [this] {
            Driver();
            return Until([this] { return screens.client->RunningRoutines() == 0; });
        };
        for (int n = 1; n <= 100; ++n) {
            char name[16];
            std::snprintf(name, sizeof name, "Enemy%03d", n);
            resources.AddEnemy(name, n, 100.0F * n, 10.0F * n, 5.0F * n, 100 + n);
        }
        resources.SetDrops({EnemyDropEntity{1, 7, 101, 1000, 2}, EnemyDropEntity{2, 7, 901, 1000, 3},
                            EnemyDropEntity{3, 2, 1, 1000, 4}, EnemyDropEntity{4, 3, 202, 1000, 1},
                            EnemyDropEntity{5, 1000, 202, 1000, 1}, EnemyDropEntity{6, 901, 30, 1000, 1}});
    }

    // A new piece of catalogue `id` and `quality` in the bag, saved.
    std::shared_ptr<ItemEntity> AddPiece(int id, int quality = 1) {
        auto piece = test::Give(Game(), id);
        piece->itemLevel = quality;
        Game().SaveItem(piece);
        return piece;
    }

    // The state that every operation starts from: a hero of level 100 with money, pieces worn and
    // in the bag, props, fragments, a skill star and companions, written by the game itself.
    void Stock() {
        GameData& game = Game();
        auto& player = game.player;
        player.level = 100;
        player.glod = 100000;
        player.silver = 20000000000LL;
        player.resolve = 100;
        player.taskMark = 100000;
        player.enemyCount = 1000000;
        game.SavePlayerData();
        EquipRules(game).Equip(AddPiece(401));
        EquipRules(game).Equip(AddPiece(201, 4));
        AddPiece(202);
        AddPiece(403, 2);
        AddPiece(101);
        for (const auto& [id, count] :
             {std::pair{1, 5000}, {17, 10}, {18, 10}, {21, 2}, {22, 3}, {28, 2}, {32, 1}})
            test::Give(Game(), id, count);
        for (const auto& [id, count] : {std::pair{901, 5}, {905, 3}, {999, 3}})
            test::Give(Game(), id, count);
        for (const int id : {810, 811, 812})
            test::Give(Game(), id);
        game.cmEntity.btaskCount = 5;
        game.cmEntity.btaskDoneCount = 0;
        game.cmEntity.taskCount = 10;
        game.cmEntity.taskDoneCount = 0;
        game.SaveCountManager();
        game.adxEntity.maxLevel = Content::RESET_PLAYER_SKY;
        game.SaveADXEntityData();
        for (int id = 1; id <= 68; ++id) {
            game.maps.Find(id)->isActi = 1;
            game.maps.Find(id)->isDone = 1;
        }
        game.maps.Find(69)->isActi = 1;
        game.SaveMaps();
    }

    // A game started on the folder, as the program starts one, with its own random source.
    std::unique_ptr<GameData> Start(const fs::path& data, ScriptedRandom& random) {
        auto game = std::make_unique<GameData>(
            GameSources{data.string(), resources.Reader(), random, clock, &identity});
        game->toast.Connect([this](const std::string& text) { toasts.push_back(text); });
        const auto failure = game->Start();
        EXPECT_FALSE(failure) << data << ": " << (failure ? failure->file + " " + failure->reason : "");
        if (failure) return nullptr;
        EquipRules(*game).DropWornFromBag();
        return game;
    }

    // The folder copied, every folder in it open to the unprivileged user.
    fs::path Copy(const fs::path& source, const std::string& name) {
        fs::path copy = copies.path() / name;
        fs::copy(source, copy, fs::copy_options::recursive);
        fs::permissions(copy, kOpen);
        for (const auto& entry : fs::recursive_directory_iterator(copy))
            if (entry.is_directory()) fs::permissions(entry.path(), kOpen);
        return copy;
    }

    // The records of a new start on the folder.
    json RecordsOnFile(const fs::path& data, const std::set<std::int64_t>& known) {
        ScriptedRandom random{7};
        const auto game = Start(data, random);
        return game ? Records(*game, known) : json();
    }

    // Runs `act` with its writes watched by `run`: counted, or the chosen one failing.
    static void Watched(Writes& run, const Act& act) {
        writes = &run;
        const WriteWatcher previous = WatchWrites(OnWriteStep);
        act();
        WatchWrites(previous);
        writes = nullptr;
    }

    // The run in which write `failing` of those counted on the folder `stocked` fails: a new copy
    // of the folder of before, and the writes as the run on it makes them.
    std::pair<fs::path, Writes> Failing(const Writes& counted, int failing, const fs::path& stocked) {
        fs::path data = Copy(folder.path(), "run " + std::to_string(failing));
        Writes run{.folders = counted.folders, .failing = failing};
        for (fs::path& folderOfWrite : run.folders)
            folderOfWrite = data / fs::relative(folderOfWrite, stocked);
        return {data, run};
    }
    static std::string FailingText(const Writes& counted, int failing, const fs::path& stocked) {
        const fs::path& shut = counted.folders[static_cast<std::size_t>(failing - 1)];
        return "write " + std::to_string(failing) + " of " + std::to_string(counted.ended) + " failing, in " +
               fs::relative(shut, stocked).string();
    }

    // Runs `act` on the game as the unprivileged user with the chosen write of `run` failing; what
    // was told before is forgotten.
    void RunFailing(GameData& game, Writes& run, const Act& act) {
        game.fu->writeFailed.Connect([&run](const std::string&) { run.Reopen(); });
        toasts.clear();
        Watched(run, [&] {
            run.ShutBefore(1);
            WithoutPrivileges user;
            ASSERT_TRUE(user.Works());
            act();
        });
    }

    TestFolder copies;
    Panels screens;
};

std::shared_ptr<ItemEntity> InBag(const BagEntity& bag, int id) {
    for (const auto& [code, item] : *bag.bagDic)
        if (item->itemID == id) return item;
    return nullptr;
}

// A fight against the stage enemy of `id` and `level` that is won, as the battle screen leaves it.
// Below level 21 it drops nothing for the hero of level 100.
void WonFight(GameData& game, int id = 7, int level = 7) {
    game.currEnemyType = static_cast<int>(BattleKind::MapEnemy);
    auto enemy = std::make_shared<EnemyData>();
    enemy->id = id;
    enemy->level = level;
    enemy->addExp = 10;
    enemy->addSilver = 4;
    game.currEnemyData = enemy;
    game.isAttacked = true;
}

// A task on the stage enemy of id 7 that the next kill finishes, and one that is finished.
Task OneKillShort(Task task) {
    task.exeEnemyID = 7;
    task.exeCount = task.resCount + 1;
    return task;
}
Task Finished(Task task) {
    task.resCount = task.exeCount;
    task.isDone = true;
    return task;
}

// Runs the wheel's frames until its draw has stopped, for at most `frames` of them.
void TurnUntilStopped(LotteryWheel& wheel, int frames) {
    for (int frame = 0; frame < frames && wheel.IsOnClickPlaying(); ++frame)
        wheel.Tick(0.02F);
}

// A wave of `kind` whose enemies were fought in turn, the last of them just won.
void WonWave(GameData& game, BattleKind kind, std::vector<std::string> names) {
    const auto count = static_cast<int>(names.size());
    game.BeginWave(kind, std::move(names));
    for (int i = 0; i < count; ++i) {
        game.adEnemyIndex = i;
        game.PrepareFight();
    }
}

TEST_P(FailedWrite, IsRefusedAsAWholeWhicheverWriteFails) {
    const Operation& operation = GetParam();
    Stock();
    const fs::path stocked = Copy(folder.path(), "stocked");

    // A run that fails no write, counting them: the records before and after, in memory and as
    // a new start reads them.
    Writes counted{.counting = true};
    std::set<std::int64_t> known;
    json before, beforeOnFile, after;
    {
        ScriptedRandom random{7};
        auto game = Start(stocked, random);
        ASSERT_TRUE(game);
        const Act act = operation.ready(*game, screens);
        const auto codes = CodesIn(RecordsAsHeld(*game));
        known = {codes.begin(), codes.end()};
        before = InMemory(*game, screens, known);
        beforeOnFile = RecordsOnFile(Copy(stocked, "ready"), known);
        Watched(counted, act);
        after = InMemory(*game, screens, known);
        ASSERT_NE(after, before) << "the operation changed nothing";
        screens.Close();
    }
    const int count = counted.ended;
    ASSERT_GT(count, 0) << "the operation wrote nothing";

    for (int failing = 1; failing <= count; ++failing) {
        SCOPED_TRACE(FailingText(counted, failing, stocked));
        auto [data, run] = Failing(counted, failing, stocked);
        ScriptedRandom random{7};
        auto game = Start(data, random);
        ASSERT_TRUE(game);
        RunFailing(*game, run, operation.ready(*game, screens));
        ASSERT_EQ(run.failed, 1) << "the chosen write did not fail";
        // The player reads that it could not be saved, and nothing the operation would have told.
        EXPECT_EQ(toasts, std::vector<std::string>{FileUtils::kWriteFailedMessage});
        const json held = InMemory(*game, screens, known);
        EXPECT_TRUE(held == before) << "in memory, against before:" << Differences(before, held);
        // The game goes on and writes again.
        game->SavePlayerData();
        screens.Close();
        game.reset();
        const json onFile = RecordsOnFile(data, known);
        EXPECT_TRUE(onFile == beforeOnFile)
            << "on file, against before:" << Differences(beforeOnFile, onFile);
    }
}

std::shared_ptr<ItemEntity> Piece(GameData& game, int id) {
    return InBag(game.equipBagEntity, id);
}
std::shared_ptr<ItemEntity> Worn(GameData& game, int slot) {
    return EquipSlot(game.equipEntity, slot);
}
SkillEntity& FirstCustomSkill(GameData& game) {
    return *skills::Find(game, "6", true);
}
// The first custom skill with its first star activated and the small attack fragment chosen.
void ChooseFragment(GameData& game, Panels& s) {
    SkillDescriptionEntity& effect = *skills::StarEffect(FirstCustomSkill(game), 1);
    effect.isAct = true;
    game.SaveSkillDiyDescript(effect);
    s.builder.star = 1;
    s.builder.fragment = InBag(game.ringBagEntity, 901);
}

const std::vector<Operation> kOperations = {
    {"Wear", [](GameData& g, Panels&) -> Act { return [&g, p = Piece(g, 403)] { EquipRules(g).Equip(p); }; }},
    {"WearIntoAnEmptySlot",
     [](GameData& g, Panels&) -> Act { return [&g, p = Piece(g, 202)] { EquipRules(g).Equip(p); }; }},
    {"TakeOff", [](GameData& g, Panels&) -> Act { return [&g] { EquipRules(g).UnloadEquip(0); }; }},
    {"Lock", [](GameData& g, Panels&) -> Act { return [&g, p = Piece(g, 202)] { EquipRules(g).Lock(p); }; }},
    {"SellAPiece",
     [](GameData& g, Panels&) -> Act { return [&g, p = Piece(g, 202)] { EquipRules(g).Sell(p); }; }},
    {"SellAllWhitePieces", [](GameData& g, Panels&) -> Act { return [&g] { EquipRules(g).SellAll(1); }; }},
    {"SellAProp",
     [](GameData& g, Panels&) -> Act {
         return [&g, p = InBag(g.propBagEntity, 22)] { PropRules(g).Sell(p); };
     }},
    {"UpgradeWithStones",
     [](GameData& g, Panels&) -> Act {
         return [&g, p = Piece(g, 202)] { EquipRules(g).Upgrade(p, false, false); };
     }},
    {"UpgradeAWornPieceWithGold",
     [](GameData& g, Panels&) -> Act {
         return [&g, p = Worn(g, 0)] { EquipRules(g).Upgrade(p, true, true); };
     }},
    {"Grow", [](GameData& g, Panels&) -> Act { return [&g, p = Worn(g, 0)] { EquipRules(g).Grow(*p); }; }},
    {"Refine",
     [](GameData& g, Panels&) -> Act { return [&g, p = Worn(g, 2)] { EquipRules(g).Refine(*p); }; }},
    {"GodForge",
     [](GameData& g, Panels&) -> Act { return [&g, p = Worn(g, 2)] { EquipRules(g).GodForge(*p); }; }},
    {"SwitchLoadouts", [](GameData& g, Panels&) -> Act { return [&g] { EquipRules(g).SwitchLoadout(); }; }},
    {"Rebirth", [](GameData& g, Panels&) -> Act { return [&g] { EquipRules(g).ResetPlayer(); }; }},
    {"CarryACompanion",
     [](GameData& g, Panels&) -> Act {
         return [&g, c = InBag(g.attackBagEntity, 810)] { CompanionRules(g).Carry(c); };
     }},
    {"RankUpACompanion",
     [](GameData& g, Panels&) -> Act {
         return [&g, c = InBag(g.attackBagEntity, 810), m = InBag(g.attackBagEntity, 811)] {
             CompanionRules(g).RankUp(c, m);
         };
     }},
    {"ReleaseACompanion",
     [](GameData& g, Panels&) -> Act {
         return [&g, c = InBag(g.attackBagEntity, 812)] { CompanionRules(g).Release(c); };
     }},
    {"UseAPotion",
     [](GameData& g, Panels&) -> Act {
         return [&g, p = InBag(g.propBagEntity, 22)] { PropRules(g).Use(p); };
     }},
    {"OpenAChest",
     [](GameData& g, Panels&) -> Act {
         return [&g, p = InBag(g.propBagEntity, 28)] { PropRules(g).Use(p); };
     }},
    {"Make",
     [](GameData& g, Panels& s) -> Act {
         return [&g, recipe = LoadMakes(s.catalogue.Reader()).at(0)] { ShopRules(g).Craft(&recipe); };
     }},
    {"Buy",
     [](GameData& g, Panels& s) -> Act {
         return [&g, offer = LoadShops(s.catalogue.Reader(), ShopKind::Shop).at(0)] {
             ShopRules(g).Buy(&offer);
         };
     }},
    {"ExchangeTaskPoints",
     [](GameData& g, Panels& s) -> Act {
         return [&g, offer = LoadShops(s.catalogue.Reader(), ShopKind::TaskPoints).at(0)] {
             ShopRules(g).ExchangeTaskPoints(&offer);
         };
     }},
    {"ExchangeRedSouls",
     [](GameData& g, Panels& s) -> Act {
         return [&g, offer = LoadShops(s.catalogue.Reader(), ShopKind::RedSouls).at(0)] {
             ShopRules(g).ExchangeRedSouls(&offer, false);
         };
     }},
    {"ActivateASkillStar",
     [](GameData& g, Panels& s) -> Act {
         s.builder.star = 1;
         return [&g, &s] { s.builder.ActivateStar(g, &FirstCustomSkill(g)); };
     }},
    {"BuildASkillWithAFragment",
     [](GameData& g, Panels& s) -> Act {
         ChooseFragment(g, s);
         return [&g, &s] { s.builder.UseFragment(g, &FirstCustomSkill(g)); };
     }},
    {"ResetASkill",
     [](GameData& g, Panels& s) -> Act {
         ChooseFragment(g, s);
         s.builder.UseFragment(g, &FirstCustomSkill(g));
         s.builder.UseFragment(g, &FirstCustomSkill(g));
         skills::ToggleInUse(g, FirstCustomSkill(g));
         return [&g] { skills::Reset(g, &FirstCustomSkill(g)); };
     }},
    {"ResolveAFragment",
     [](GameData& g, Panels&) -> Act {
         return [&g, f = InBag(g.ringBagEntity, 905)]() mutable { ResolveItem(g, f); };
     }},
    {"ChooseASkill",
     [](GameData& g, Panels&) -> Act {
         return [&g] { skills::ToggleInUse(g, *skills::Find(g, "2", false)); };
     }},
    {"SwitchATitleOn",
     [](GameData& g, Panels&) -> Act {
         TitlesEntity& title = *std::find_if(g.titles.begin(), g.titles.end(),
                                             [](const TitlesEntity& t) { return t.isMain != 1; });
         title.isDone = 1;
         g.SaveTitles();
         return [&g, &title] { SwitchTitle(g, &title); };
     }},
    {"DrawTheLottery",
     [](GameData& g, Panels& s) -> Act {
         s.wheel = std::make_unique<LotteryWheel>(g);
         return [&s] { s.wheel->OnClickDrawFun(true); };
     }},
    {"DrawTheLotteryAndWatchItTurn",
     [](GameData& g, Panels& s) -> Act {
         s.wheel = std::make_unique<LotteryWheel>(g);
         return [&s] {
             s.wheel->OnClickDrawFun(false);
             TurnUntilStopped(*s.wheel, 3000);
         };
     }},
    {"HandInATask",
     [](GameData& g, Panels& s) -> Act {
         s.tasks = std::make_unique<TaskManager>(g);
         Task& task = s.tasks->GetDayTaskList().front();
         task.resCount = task.exeCount;
         task.isDone = true;
         return [&s] { s.tasks->OnClickDoneTask(0); };
     }},
    {"ClaimAChapterReward",
     [](GameData& g, Panels&) -> Act {
         MapEntity* stage = g.maps.Find(69);
         stage->actiRew = "0_25,5_3,1_4,2_2";
         g.SaveMaps();
         g.currMap = stage;
         return [&g] { ClaimQuest(g); };
     }},
    {"GrantAServerList",
     [](GameData& g, Panels&) -> Act {
         return [&g] {
             g.GetPostItemList(
                 R"([{"itemID":"0","itemCount":5},{"itemID":"22","itemCount":2},)"
                 R"({"itemID":"202","itemCount":1,"itemLevel":3},{"itemID":"830","itemCount":1}])");
         };
     }},
    {"TakeAGoldVideoReward",
     [](GameData& g, Panels&) -> Act {
         g.clickType = static_cast<int>(RewardKind::Gold);
         return [&g] { g.AddReward(); };
     }},
    {"EnterADungeon",
     [](GameData& g, Panels&) -> Act { return [&g] { EnterDungeon(g, kDungeons.front()); }; }},
    {"StartADailyLadderAttempt",
     [](GameData& g, Panels&) -> Act {
         g.cmEntity.adxCount = 5;
         g.SaveCountManager();
         return [&g] { EnterDailyAttempt(g); };
     }},
    {"SwitchTheAutomaticSaleOn",
     [](GameData& g, Panels&) -> Act { return [&g] { EquipRules(g).SetAutoSale(1, true); }; }},
    {"RenameASkill",
     [](GameData& g, Panels&) -> Act { return [&g] { skills::Rename(g, &FirstCustomSkill(g), "梦中剑"); }; }},
    {"RedeemACode",
     [](GameData& g, Panels& s) -> Act {
         s.http->Reply("/Qmt/RunCode", {{"isSuccess", true},
                                        {"items", json::array({{{"itemID", "0"}, {"itemCount", 5}},
                                                               {{"itemID", "22"}, {"itemCount", 2}}})}});
         s.Client(g);
         return [&s] {
             s.client->GetCode({{"userID", "1"}, {"code", "梦回"}});
             EXPECT_TRUE(s.settle());
         };
     }},
    {"WinAFight",
     [](GameData& g, Panels& s) -> Act {
         WonFight(g);
         return [&g, &s] { PayVictory(g, s.services); };
     }},
    {"WinASweep",
     [](GameData& g, Panels& s) -> Act {
         EnterSweep(g, g.maps.Find(1), SweepRangeOf(1), 3);
         for (int i = 0; i < 3; ++i) {
             g.adEnemyIndex = i;
             g.PrepareFight();
         }
         return [&g, &s] { PayVictory(g, s.services); };
     }},
    {"DrawTheLotteryThreeTimes",
     [](GameData& g, Panels& s) -> Act {
         s.wheel = std::make_unique<LotteryWheel>(g);
         return [&s] {
             s.wheel->OnClickDrawFunThree(false);
             TurnUntilStopped(*s.wheel, 6000);
         };
     }},
    {"Unlock",
     [](GameData& g, Panels&) -> Act {
         EquipRules(g).Lock(Piece(g, 202));
         return [&g, p = Piece(g, 202)] { EquipRules(g).Unlock(p); };
     }},
    {"TakeACompanionOff",
     [](GameData& g, Panels&) -> Act {
         const auto companion = InBag(g.attackBagEntity, 810);
         CompanionRules(g).Carry(companion);
         return [&g, companion] { CompanionRules(g).TakeOff(companion); };
     }},
    {"PushTheLadder", [](GameData& g, Panels&) -> Act { return [&g] { EnterPush(g); }; }},
    {"TakeADailyNotice",
     [](GameData& g, Panels& s) -> Act {
         const json reward = {{"luckDrawCount", 2}, {"ringTaskCount", 5}, {"skyCount", 8},
                              {"clickCount", 9},    {"bossCount", 3},     {"enemyExpPrce", 0.5}};
         s.http->Reply("/Qmt/NewNotice", {{"isSuccess", true},
                                          {"vipReward", reward.dump()},
                                          {"items", json::array({{{"itemID", "0"}, {"itemCount", 7}},
                                                                 {{"itemID", "22"}, {"itemCount", 1}}})},
                                          {"notice", "新的一天"}});
         s.Client(g);
         return [&s] {
             s.client->NewNotice({{"userID", "1"}});
             EXPECT_TRUE(s.settle());
         };
     }},
    {"FinishATitleByItsUpload",
     [](GameData& g, Panels& s) -> Act {
         TitlesEntity& title = *std::find_if(g.titles.begin(), g.titles.end(),
                                             [](const TitlesEntity& t) { return t.isDone != 1; });
         title.isMain = 1;
         title.isUpload = 1;
         g.SaveTitles();
         s.http->Reply(
             "/Qmt/UploadTitleLevel",
             {{"titleID", std::to_string(title.titleID.Get())}, {"isSuccess", true}, {"isDone", 1}});
         s.Client(g);
         return [&s, id = title.titleID.Get()] {
             s.client->UploadTitleExp({{"userID", "1"}, {"titleID", std::to_string(id)}});
             EXPECT_TRUE(s.settle());
         };
     }},
    {"WinAFightThatCountsForEveryTask",
     [](GameData& g, Panels& s) -> Act {
         TaskManager& tasks = s.Tasks(g);
         g.enemyLevel = g.GetCurrNoDoneMap()->MapLevel.Get();
         Task& day = tasks.GetDayTaskList().front();
         day = OneKillShort(day);
         tasks.zTask = OneKillShort(tasks.CreateOneTask(1));
         tasks.sTask = OneKillShort(tasks.CreateOneTask(TaskManager::kHiddenTaskId));
         WonFight(g);
         return [&g, &s] { PayVictory(g, s.services); };
     }},
    {"WinAFightThatOffersAHiddenTask",
     [](GameData& g, Panels& s) -> Act {
         s.Tasks(g);
         g.cmEntity.staskCount = 5;
         g.SaveCountManager();
         // A kill that counts for the first stage's quest, and the draw that brings the offer.
         g.currMap = g.maps.Find(1);
         g.enemyLevel = 1;
         dynamic_cast<ScriptedRandom&>(g.random).Push(0);
         WonFight(g);
         return [&g, &s] { PayVictory(g, s.services); };
     }},
    {"HandInTheHiddenTask",
     [](GameData& g, Panels& s) -> Act {
         TaskManager& tasks = s.Tasks(g);
         tasks.tmpTask = tasks.sTask = Finished(tasks.CreateOneTask(TaskManager::kHiddenTaskId));
         return [&tasks] { tasks.OnSTaskDone(); };
     }},
    {"HandInTheChainedTask",
     [](GameData& g, Panels& s) -> Act {
         TaskManager& tasks = s.Tasks(g);
         g.cmEntity.ztaskCount = 5;
         g.SaveCountManager();
         tasks.zTask = Finished(tasks.CreateOneTask(1));
         return [&g, &tasks] { DlalogSystem(g, tasks).OnShown(); };
     }},
    {"TakeAnExperienceBonusVideoReward",
     [](GameData& g, Panels& s) -> Act {
         s.Bonuses(g);
         g.clickType = static_cast<int>(RewardKind::ExpBonus);
         return [&g] { g.AddReward(); };
     }},
    {"TakeAnAttackBonusWithoutAVideo",
     [](GameData& g, Panels& s) -> Act {
         s.Bonuses(g);
         g.player.vipLevel = GameData::kNoVideoVip;
         g.SavePlayerData();
         g.cmEntity.buff2 = 2;
         g.SaveCountManager();
         return [&s] { s.bonuses->OnClickBonus(BonusKind::Attack); };
     }},
    {"TakeAGoldVideoRewardThatSettlesVipExperience",
     [](GameData& g, Panels& s) -> Act {
         s.Client(g);
         g.player.vipexp = g.GetVipExp() - 1;
         g.SavePlayerData();
         g.clickType = static_cast<int>(RewardKind::Gold);
         return [&g] { g.AddReward(); };
     }},
    {"WinAFightWithDrops",
     [](GameData& g, Panels& s) -> Act {
         g.cmEntity.spianCount = 10;  // fragments drop while the day's count allows
         g.SaveCountManager();
         WonFight(g, 7, 30);
         return [&g, &s] { PayVictory(g, s.services); };
     }},
    {"WinAFightWithALevelUpThatUpgradesASkill",
     [](GameData& g, Panels& s) -> Act {
         // Level 48 upgrades the second system skill; the carried companion levels up too.
         g.player.level = 47;
         g.player.nextExp = 1000;
         g.player.currexp = 999;
         g.SavePlayerData();
         CompanionRules(g).Carry(InBag(g.attackBagEntity, 810));
         WonFight(g, 7, 30);
         g.currEnemyData->addExp = 5000;
         return [&g, &s] { PayVictory(g, s.services); };
     }},
    {"WinAFightAndSellTheDrops",
     [](GameData& g, Panels& s) -> Act {
         EquipRules(g).SetAutoSale(1, true);
         s.sale.game = &g;
         s.services.sale = &s.sale;
         WonFight(g, 7, 30);
         return [&g, &s] { PayVictory(g, s.services); };
     }},
    {"WinAHiddenEnemy",
     [](GameData& g, Panels& s) -> Act {
         g.cmEntity.boss2Count = 5;
         g.SaveCountManager();
         WonFight(g, 901, 30);
         return [&g, &s] { PayVictory(g, s.services); };
     }},
    {"WinADungeon",
     [](GameData& g, Panels& s) -> Act {
         WonWave(g, BattleKind::Dungeon, {"Enemy007", "Enemy030", "Enemy031"});
         return [&g, &s] { PayVictory(g, s.services); };
     }},
    {"WinALadderFloorWithItsMilestone",
     [](GameData& g, Panels& s) -> Act {
         g.adxEntity.isMaxAttack = true;
         g.adxEntity.currLevel = 9;
         g.adxEntity.maxLevel = 9;
         g.adxEntity.maxLevelFinal = 9;
         g.SaveADXEntityData();
         g.maxLevel = 2;
         WonWave(g, BattleKind::Ladder, {"Enemy030", "Enemy031"});
         return [&g, &s] { PayVictory(g, s.services); };
     }},
    {"WinABossChallenge",
     [](GameData& g, Panels& s) -> Act {
         WonWave(g, BattleKind::BossChallenge, {"Enemy007", "Enemy040"});
         return [&g, &s] { PayVictory(g, s.services); };
     }},
    {"WinTheBonusBoss",
     [](GameData& g, Panels& s) -> Act {
         g.boss3Level = 2;
         WonWave(g, BattleKind::BonusBoss, {"Enemy084"});
         return [&g, &s] { PayVictory(g, s.services); };
     }},
    {"TakeTheDoubleDrops",
     [](GameData& g, Panels& s) -> Act {
         g.cmEntity.clickDoubleCount = 5;
         g.SaveCountManager();
         g.player.vipLevel = 8;
         g.SavePlayerData();
         // The drops of the fight just won, as its payout records them.
         for (const auto& dropped : {Piece(g, 202), InBag(g.ringBagEntity, 901), InBag(g.propBagEntity, 1)})
             g.SetCurrEnemyDrop(std::make_shared<ItemEntity>(*dropped));
         return [&g, &s] { OnClickShowVidoe(g, s.services); };
     }},
    {"WinAgainstTheWorldBoss",
     [](GameData& g, Panels& s) -> Act {
         g.dam = 100000000;
         WonWave(g, BattleKind::WorldBoss, {"Enemy090"});
         return [&g, &s] { PayVictory(g, s.services); };
     }},
    {"RenameTheHeroForGold",
     [](GameData& g, Panels&) -> Act {
         g.player.currSkillsNo = account::kFreeRenames;
         g.SavePlayerData();
         return [&g] { account::Rename(g, "新名"); };
     }},
    {"ChooseATier",
     [](GameData& g, Panels&) -> Act {
         return [&g] {
             ChooseTier(g, 3);
             EXPECT_EQ(g.enemyLevel.Get(), g.player.enemyLevel.Get()) << "the tier in play is the one held";
         };
     }},
    {"ShowTheLadderOnASunday",
     [](GameData& g, Panels&) -> Act {
         g.adxEntity.maxLevelFinal = 500;
         g.adxEntity.isResMax = 0;
         g.adxEntity.currLevel = 0;
         g.SaveADXEntityData();
         return [&g] { PrepareLadder(g, true); };
     }},
    {"SettleVipExperience",
     [](GameData& g, Panels& s) -> Act {
         g.player.vipexp = g.GetVipExp() + 4;
         g.SavePlayerData();
         s.http->Reply("/Qmt/AutoCountUpdate", {{"isSuccess", true}});
         s.Client(g);
         return [&s] {
             s.client->AutoCacl({{"userID", "1"}});
             EXPECT_TRUE(s.settle());
         };
     }},
    {"TakeTheStarterSword", [](GameData& g, Panels&) -> Act { return [&g] { g.GetItem2Bag(200, 1); }; }},
    {"EnterABossChallenge",
     [](GameData& g, Panels&) -> Act {
         test::Give(g, 30, 2);
         g.cmEntity.bossCount = 3;
         g.SaveCountManager();
         return [&g] { EnterBoss(g, kBosses.front()); };
     }},
    {"TakeTheLadderRankGold", [](GameData& g, Panels&) -> Act { return [&g] { g.SkyGlodByDay(3, 500); }; }},
};

INSTANTIATE_TEST_SUITE_P(EachOperation, FailedWrite, ::testing::ValuesIn(kOperations),
                         [](const ::testing::TestParamInfo<Operation>& info) { return info.param.name; });

// The purchases answer sets the VIP level that the server reached and grants the items of its
// steps, each handed out once: the level and the items are saved each as one operation, so that
// a failed write of the one leaves the other held. Whichever write fails, memory holds what a new
// start reads.
TEST_F(FailedWrite, APurchasesAnswerHoldsItsLevelAndItsItemsEachAsAWhole) {
    Stock();
    const fs::path stocked = Copy(folder.path(), "stocked");
    http.Reply("/Qmt/GetBuyItems", {{"isSuccess", true},
                                    {"user", {{"vipLevel", 5}, {"buyCount", 3}}},
                                    {"items", json::array({{{"itemID", "22"}, {"itemCount", 2}}})}});
    const auto buy = [this](GameData& game) {
        screens.client = std::make_unique<NewWork>(std::string(Content::KEY));
        screens.client->Attach(&game);
        screens.settle();
        screens.client->GetBuyItems({{"UserID", "1"}});
        EXPECT_TRUE(screens.settle());
        screens.Close();
    };
    Writes counted{.counting = true};
    std::set<std::int64_t> known;
    std::int64_t potions = 0;
    {
        ScriptedRandom random{7};
        auto game = Start(stocked, random);
        ASSERT_TRUE(game);
        const auto codes = CodesIn(RecordsAsHeld(*game));
        known = {codes.begin(), codes.end()};
        potions = InBag(game->propBagEntity, 22)->itemCount;
        ASSERT_NE(game->player.vipLevel, 5);
        Watched(counted, [&] { buy(*game); });
    }
    ASSERT_GE(counted.ended, 2) << "the level and the items";

    for (int failing = 1; failing <= counted.ended; ++failing) {
        SCOPED_TRACE(FailingText(counted, failing, stocked));
        auto [data, run] = Failing(counted, failing, stocked);
        ScriptedRandom random{7};
        auto game = Start(data, random);
        ASSERT_TRUE(game);
        const std::int32_t level = game->player.vipLevel;
        RunFailing(*game, run, [&] { buy(*game); });
        ASSERT_EQ(run.failed, 1) << "the chosen write did not fail";
        EXPECT_EQ(std::count(toasts.begin(), toasts.end(), FileUtils::kWriteFailedMessage), 1);
        const bool levelFailed = failing == 1;  // the level is written first
        EXPECT_EQ(game->player.vipLevel, levelFailed ? level : 5);
        EXPECT_EQ(InBag(game->propBagEntity, 22)->itemCount, levelFailed ? potions + 2 : potions);
        const json held = Records(*game, known);
        game.reset();
        const json onFile = RecordsOnFile(data, known);
        EXPECT_TRUE(onFile == held) << "on file, against memory:" << Differences(held, onFile);
    }
}

// A settlement that the server took is booked there once, whatever its write does: when the
// write fails the experience stays as the file has it, and the next VIP point saves that
// settlement in place of sending another.
TEST_F(FailedWrite, ASettlementWhoseWriteFailedIsSavedAtTheNextPointNotSentAgain) {
    Stock();
    Game().player.vipexp = Game().GetVipExp() + 4;
    Game().SavePlayerData();
    const fs::path data = Copy(folder.path(), "run");
    http.Reply("/Qmt/AutoCountUpdate", {{"isSuccess", true}});
    ScriptedRandom random{7};
    auto game = Start(data, random);
    ASSERT_TRUE(game);
    screens.Client(*game);
    const std::int32_t earned = game->player.vipexp;
    Writes run{.folders = {data / "Player"}, .failing = 1};
    RunFailing(*game, run, [&] {
        screens.client->AutoCacl({{"userID", "1"}});
        EXPECT_TRUE(screens.settle());
    });
    ASSERT_EQ(run.failed, 1) << "the settlement's write did not fail";
    EXPECT_EQ(game->player.vipexp, earned);

    toasts.clear();
    game->clickType = static_cast<int>(RewardKind::Gold);
    game->AddReward();
    EXPECT_TRUE(screens.settle());
    EXPECT_EQ(http.HeardAt("/Qmt/AutoCountUpdate").size(), 1U) << "booked twice";
    EXPECT_EQ(std::count(toasts.begin(), toasts.end(), "结算成功!"), 1);
    const std::int32_t settled = earned + 1 - game->GetVipExp();
    EXPECT_EQ(game->player.vipexp, settled);
    screens.Close();
    game.reset();
    EXPECT_EQ(FileUtils(data.string()).ReadPlayerData().vipexp, settled);
}

}  // namespace
}  // namespace dt::testing
