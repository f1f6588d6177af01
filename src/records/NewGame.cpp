// The first-run set-up of the save-file store: every folder and file of a new player.

#include <filesystem>

#include <fmt/format.h>

#include "records/ConvertEntity.h"
#include "records/FileUtils.h"
#include "records/Json.h"
#include "records/PlayerUtils.h"
#include "records/SkillUtils.h"

namespace dt {

namespace {

// Turns a writer's false into an exception, so set-up stops at the first failed write. The path
// serves only the message, and some callers give the folder instead of a file.
void Must(bool written, const std::string& path) {
    if (!written) throw RecordFileError(path, "cannot be written");
}

Item LoadItemTemplate(const ResourceReader& resources, int id) {
    const std::string path = "Items/Item" + std::to_string(id);
    // An unset reader is treated like one that finds nothing: both end in the error below, which
    // names the template.
    const std::optional<std::string> text = resources ? resources(path) : std::nullopt;
    if (!text) throw std::runtime_error("missing packaged template " + path);
    return FromJson<Item>(*text);
}

// The chapter quest's rewards of stage s in tier t.
std::string StageReward(int t, int s) {
    // Each pair is type_amount. Tier 2, stage 17 gives "0_25,3_1,4_2,5_6"; tier 1, stage 3 gives
    // "0_15,3_1,4_1,5_3,6_1"; tier 1, stage 1 gives "0_10,1_2,2_2,5_2". Neither 17 nor 34 is
    // divisible by 3, so the first two cases never compete.
    if (s == 17 || s == 34) return fmt::format("0_{},3_1,4_2,5_{}", 5 * t + 15, t + 4);
    if (s % 3 == 0) return fmt::format("0_{},3_1,4_1,5_{},6_1", 5 * t + 10, t + 2);
    return fmt::format("0_{},1_{},2_{},5_{}", 5 * t + 5, 2 * t, 2 * t, t + 1);
}

}  // namespace

// Builds the 170 stages in id order, all locked with zero progress, then unlocks the first.
MapsEntityCom FileUtils::InitMaps() {
    MapsEntityCom maps;
    for (int t = 1; t <= 5; ++t) {
        for (int s = 1; s <= 34; ++s) {
            MapEntityCom map;
            // Ids run on across tiers: tier 2 starts at 35 and tier 5 ends at 34 * 4 + 34 = 170.
            map.id = 34 * (t - 1) + s;
            map.Mapid = s;
            map.MapLevel = t;
            map.isActi = 0;
            map.isDone = 0;
            map.actiRew = StageReward(t, s);
            map.clearMapCount = 5 * s;
            map.clearMapDone = 0;
            // The level target climbs from 3 to 102 through tier 1 and is a flat 100 in the later
            // tiers.
            map.playerLevel = t == 1 ? 3 * s : 100;
            // In tier 1 the integer division s / 3 would give stages 1 and 2 a target of 0, so
            // they are set to 1; stage 34 gets 11. In later tiers the target grows with both
            // numbers: tier 2, stage 10 needs 2 * 10 * 2 + 34 = 74.
            map.bossCount = t == 1 ? (s <= 2 ? 1 : s / 3) : 2 * s * t + 34;
            map.bossDone = 0;
            maps.Set(map.id, map);
        }
    }
    // Find cannot come back empty here, because the loop has just stored id 1.
    maps.Find(1)->isActi = 1;
    return maps;
}

// Returns false without touching anything when a game already exists, and true only once the whole
// set-up has succeeded. A failure reaches the caller as the original exception.
bool FileUtils::InitIfNewGame(const NewGameSources& sources) {
    if (!IsNewGame()) return false;
    // Raised for the duration of the set-up and lowered on both ways out, so an exception cannot
    // leave the store marked as creating.
    creating_ = true;
    try {
        // The folders come first, since the data step writes its files into them.
        InitJsonFiles();
        InitJsonData(sources);
    } catch (...) {
        creating_ = false;
        throw;
    }
    creating_ = false;
    return true;
}

void FileUtils::InitJsonFiles() {
    for (const std::string* folder :
         {&skillUseCountPath, &skillDescriptionPath, &skillPath, &skillDiyAttrPath, &playerPath, &itemPath,
          &itemPropPath, &itemEquipPath, &itemRingPath, &itemAttackPath, &bagPath, &equipingPath,
          &adenemyPath, &titlePath, &mapsPath}) {
        std::error_code ec;
        // Missing parents are created too, and a folder that already exists is no error, so
        // repeating the step does no harm. The error_code form keeps failures from surfacing as
        // filesystem_error, letting them be reported as RecordFileError with the folder's name.
        std::filesystem::create_directories(*folder, ec);
        if (ec) throw RecordFileError(*folder, "cannot be created: " + ec.message());
    }
}

void FileUtils::InitJsonData(const NewGameSources& sources) {
    InitSkillUseCount();
    InitSkillDescription();
    InitSkillDiyAttr();
    InitSkill();
    InitTitle(sources);
    InitCountManager(sources);
    InitBag();
    InitEquiping();
    InitADEnemy();
    WriteInitMaps();
    InitRingItem(sources);
    InitEquipItems(sources);
    // Last: its presence is what marks the folder as a game that has been set up.
    InitPlayer(sources);
}

void FileUtils::InitSkillUseCount() {
    // Covers each pairing of custom skill and star, both counted from 1; InitSkillDiyAttr walks
    // the same pairs, so the two sets match.
    for (int n = 1; n <= SkillUtils::kCustomSkillCount; ++n)
        for (int m = 1; m <= SkillUtils::kStarCount; ++m)
            Must(WriteSkillUseCount(SkillUtils::InitSkillUseCount(n, m)), skillUseCountPath);
}

void FileUtils::InitSkillDescription() {
    for (int id = 1; id <= 10; ++id)
        Must(WriteSkillDescript(SkillUtils::InitSystemEffect(id)), skillDescriptionPath);
}

void FileUtils::InitSkillDiyAttr() {
    for (int n = 1; n <= SkillUtils::kCustomSkillCount; ++n)
        for (int m = 1; m <= SkillUtils::kStarCount; ++m)
            Must(WriteSkillDiyAttr(SkillUtils::InitSDDIYSkill(n, m)), skillDiyAttrPath);
}

void FileUtils::InitSkill() {
    // System skills are keyed from 0, hence the strict comparison, while the custom ones below
    // count from 1 and include their upper limit.
    for (int key = 0; key < SkillUtils::kSystemSkillCount; ++key)
        Must(WriteSkill(SkillUtils::InitSystemSkill(key)), skillPath);
    for (int n = 1; n <= SkillUtils::kCustomSkillCount; ++n)
        Must(WriteSkill(SkillUtils::InitEmptySkill(n)), skillPath);
}

void FileUtils::InitPlayer(const NewGameSources& sources) {
    Must(WritePlayerData(PlayerUtils::InitPlayerData(sources.identity, sources.vipexp, sources.nextVexp)),
         playerPath + "/Player.json");
}

void FileUtils::InitTitle(const NewGameSources& sources) {
    TitlesEntitys titles;
    for (int i = 1; i <= Content::Title_COUNT; ++i) {
        std::optional<TitlesEntity> title = TitleUtils::InitTitle(i, sources.resources);
        // An empty result means the title's template was not found. The list is written only after
        // the loop, so a missing template means no title file is written at all.
        if (!title) throw std::runtime_error("missing packaged template " + TitleUtils::TemplatePath(i));
        titles.push_back(std::move(*title));
    }
    Must(WriteTitles(titles), titlePath + "/Title.json");
}

void FileUtils::InitCountManager(const NewGameSources& sources) {
    Must(WriteCountManager(CountManagerUtils::InitADEnemy(sources.clock)), playerPath + "/CountManager.json");
}

void FileUtils::InitBag() {
    const std::pair<const char*, Bag> bags[] = {{"Equip", BagUtils::InitEquipBag()},
                                                {"Ring", BagUtils::InitRingBag()},
                                                {"Prop", BagUtils::InitPropBag()},
                                                {"Attack", BagUtils::InitAttackBag()}};
    for (const auto& [name, bag] : bags) {
        // Gives EquipBag.json, RingBag.json, PropBag.json and AttackBag.json.
        const std::string path = bagPath + "/" + name + "Bag.json";
        Must(WriteAll(path, ToJson(ConvertEntity::Convert2BagCom(bag))), path);
    }
}

void FileUtils::InitEquiping() {
    // Both loadout files start from this one empty loadout, converted to the in-memory form that
    // the two writers are given.
    const EquipingEntity empty = ConvertEntity::Convert2EquipingEntity(EquipingUtils::InitEquiping());
    Must(WriteEquipingData(empty), equipingPath + "/MyEquips.json");
    Must(WriteEquipingData1(empty), equipingPath + "/MyEquips1.json");
}

void FileUtils::InitADEnemy() {
    Must(WriteADXData(ADEnemyUtils::InitADEnemy()), adenemyPath + "/ADEnemy.json");
}

void FileUtils::WriteInitMaps() {
    Must(WriteAll(mapsPath + "/Maps.json", ToJson(InitMaps())), mapsPath + "/Maps.json");
}

void FileUtils::InitRingItem(const NewGameSources& sources) {
    // Pairs of catalogue id and starting count. The count replaces the template's own, and each
    // item is saved to a file named after its id, such as Item901.json.
    for (const auto& [id, count] : {std::pair{901, 16}, {902, 3}, {903, 1}, {999, 1}}) {
        auto item = std::make_shared<ItemEntity>(
            ConvertEntity::Convert2ItemEntity(LoadItemTemplate(sources.resources, id)));
        item->itemCount = count;
        Must(WriteItem(item), itemPath + "/Item" + std::to_string(id) + ".json");
    }
}

void FileUtils::InitEquipItems(const NewGameSources& sources) {
    // The four starter pieces, each with one stat of its own.
    struct Starter {
        int id;
        // A pointer to member lets the single loop below set a different stat on each piece: hit
        // points on 100, attack on 200, and so on.
        MFloat ItemEntity::*stat;
        float value;
    };
    const Starter starters[] = {{100, &ItemEntity::itemEquipHP, 600.0F},
                                {200, &ItemEntity::itemEquipAk, 240.0F},
                                {300, &ItemEntity::itemEquipBk, 100.0F},
                                {400, &ItemEntity::itemEquipRetHp, 15.0F}};
    // Emptied first, so that pieces left in memory by an earlier attempt do not end up in the file
    // beside the new four.
    equips->Clear();
    for (const Starter& starter : starters) {
        auto piece = std::make_shared<ItemEntity>(
            ConvertEntity::Convert2ItemEntity(LoadItemTemplate(sources.resources, starter.id)));
        piece->itemCount = 1;
        piece->itemPowerLevel = 12;
        (*piece).*(starter.stat) = starter.value;
        // The code is the piece's key in the map, so it has to be assigned before Set. Each piece
        // gets its own, because a shared code would make two pieces compete for one entry.
        piece->itemCode = CreateEquipCode();
        equips->Set(piece->itemCode, piece);
    }
    // The writer takes no pieces as argument and works from the store's own map, so it must follow
    // the loop.
    Must(WriteEquipsItem(), itemEquipPath + "/Equips.json");
}

}  // namespace dt
