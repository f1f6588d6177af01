// Start-up of a game and the operations that write its records back.

#include <fmt/format.h>

#include <array>
#include <exception>
#include <stdexcept>
#include <tuple>
#include <utility>

#include "base/Log.h"
#include "records/Catalogue.h"
#include "records/ConvertEntity.h"
#include "records/FileUtils.h"
#include "records/Json.h"
#include "records/SecurityHelper.h"
#include "state/GameData.h"

namespace dt {

GameData* GameData::Instance = nullptr;

namespace {

constexpr int kStageCount = 170;
constexpr int kStarNumbers[] = {11, 12, 13, 21, 22, 23, 31, 32, 33};

// The experience rate that a VIP level adds at start.
float VipExpBonus(int vipLevel) {
    switch (vipLevel) {
        case 1:
            return 0.1F;
        case 2:
            return 0.15F;
        case 3:
            return 0.2F;
        case 4:
            return 0.3F;
        case 5:
            return 0.5F;
        case 6:
            return 0.7F;
        case 7:
            return 0.9F;
        case 8:
        case 9:
            return 1.0F;
        case 10:
        case 11:
        case 12:
            return 2.0F;
        case 13:
            return 3.0F;
        case 14:
            return 4.66F;
        case 15:
            return 6.66F;
        default:
            return 0.0F;
    }
}

}  // namespace

GameData::GameData(GameSources sources)
    : random(sources.random), clock(sources.clock), sources_(std::move(sources)) {
    if (Instance == nullptr) Instance = this;
}

GameData::~GameData() {
    if (Instance == this) Instance = nullptr;
}

std::optional<StartFailure> GameData::Start() {
    try {
        fu = std::make_unique<FileUtils>(sources_.dataFolder);
        fu->showMessagePanel.Connect([this](const std::string& text) { ShowMessagePanel(text); });
        // An open operation tells the player once, when it has put its records back.
        fu->writeFailed.Connect([this](const std::string&) {
            if (operation_ == nullptr) toast(FileUtils::kWriteFailedMessage);
        });
        if (fu->IsNewGame()) {
            if (sources_.identity == nullptr)
                throw std::logic_error("a first run needs the player's identity");
            isFirst = fu->InitIfNewGame(
                NewGameSources{*sources_.identity, sources_.resources, random, clock, initVipExp, vipExp});
        }
        ReadRecords();
    } catch (const RecordFileError& error) {
        LogError("存档读取失败: {}", error.what());
        return StartFailure{error.file(), error.what()};
    } catch (const DataFileError& error) {
        LogError("游戏数据损坏: {}", error.what());
        return StartFailure{error.file(), error.what(), true};
    }

    // Everything is read; from here on the start writes.
    AdjustPlayer();
    // The set bonuses live only in memory; count them for the worn pieces before anything reads them.
    TypesCount();
    ComCount();
    SavePlayerData();
    tmpExp += VipExpBonus(player.vipLevel);
    if (player.vipLevel == 15) isAutoAttacked = true;
    if (player.level < 80) tmpExp += 1.0F;
    UploadPlayerDate();
    ExceptionCheck();
    InitLevelItems();
    return std::nullopt;
}

void GameData::ReadRecords() {
    LoadBagData();
    LoadTitleData();
    LoadMapsData();
    LoadADXData();
    LoadAllEnemys();
    ReadPlayer();
    LoadCountManager();
    ReadEquiping();
    // The other loadout is worn only after a switch, but a damaged one is named now rather than
    // stopping the game at the switch (or at the start's check of both loadouts).
    if (player.equipingNum == 0) fu->ReadEquiping1();
    if (player.equipingNum == 1) fu->ReadEquiping();
    LoadDropData();
    LoadDIYSkillCount();
    LoadDIYSkillDesc();
    LoadDIYSkill();
    LoadSYSSkill();
    LoadAllItems();
    CheckRecipesAndOffers();
    BoundRecords();
}

void GameData::LoadBagData() {
    ringBagEntity = fu->ReadBag("Ring").value();
    propBagEntity = fu->ReadBag("Prop").value();
    equipBagEntity = fu->ReadBag("Equip").value();
    attackBagEntity = fu->ReadBag("Attack").value();
}

void GameData::LoadTitleData() {
    titles = fu->ReadTitleEntity();
    for (TitlesEntity& title : titles)
        title.isUpload = 0;
}

void GameData::LoadMapsData() {
    maps = fu->ReadMapsEntity();
    // Kills count toward the chapter quest's stage from the first fight on.
    currMap = ChapterQuestMap();
}

void GameData::LoadADXData() {
    adxEntity = fu->ReadADXEntity();
}

void GameData::LoadCountManager() {
    cmEntity = fu->ReadCountManager();
}

void GameData::LoadDIYSkillCount() {
    for (const int n : kStarNumbers)
        skillUseCountDic.Set(n, fu->ReadSUCByNO(std::to_string(n)));
}

void GameData::LoadDIYSkillDesc() {
    for (const int n : kStarNumbers)
        skillDIYSDDic.Set(n, fu->ReadDIYSDByNO(std::to_string(n)));
}

void GameData::LoadDIYSkill() {
    for (int n = 1; n <= 3; ++n)
        skillDIYDic.Set(std::to_string(5 + n), fu->ReadDIYSkillByNO(std::to_string(n)));
}

void GameData::LoadSYSSkill() {
    for (int key = 0; key <= 5; ++key)
        skillSYSDic.Set(std::to_string(key), fu->ReadSYSSkillByNO(std::to_string(key)));
}

MapEntity* GameData::ChapterQuestMap() {
    for (int id = 1; id <= kStageCount; ++id) {
        MapEntity* stage = maps.Find(id);
        if (stage != nullptr && stage->isDone == 0) return stage;
    }
    return maps.Find(kStageCount);
}

void GameData::ReadPlayer() {
    player = fu->ReadPlayerData();
    // Before the loadout is chosen by its number.
    BoundPlayer();
}

void GameData::AdjustPlayer() {
    gisauto = player.autoG;
    wisauto = player.autoW;
    yisauto = player.autoY;
    enemyLevel = player.enemyLevel.Get();
    if (player.title.Str().empty()) player.title = "新的勇士";
    if (player.saveDate.IsNull()) {
        player.saveDate = "";
        player.loadDate = "";
        player.phone = "";
    }
}

void GameData::LoadPlayerData() {
    ReadPlayer();
    AdjustPlayer();
    SavePlayerData();
}

void GameData::ReadEquiping() {
    if (player.equipingNum == 0) equipEntity = fu->ReadEquiping();
    if (player.equipingNum == 1) equipEntity = fu->ReadEquiping1();
    BoundLoadout();
}

void GameData::LoadEquipingData() {
    ReadEquiping();
}

void GameData::LoadAllEnemys() {
    allEnemys.clear();
    allEnemysDes.clear();
    for (int n = 1;; ++n) {
        const std::string name = fmt::format("Enemy{:03}", n);
        const auto enemy = EnemyTemplate(name);
        if (!enemy) break;
        allEnemys.push_back(name);
        allEnemysDes.push_back("梦化" + enemy->objName.value_or(""));
    }
}

void GameData::LoadDropData() {
    dropList.clear();
    const auto packed = sources_.resources ? sources_.resources("drop") : std::nullopt;
    if (!packed) {
        LogWarning("掉落表缺失");
        return;
    }
    try {
        dropList = FileUtils::ConvertToDropList(SecurityHelper::AESDecrypt(*packed, Content::KEY));
    } catch (const CryptoError& error) {
        throw DataFileError("drop", error.what());
    } catch (const RecordError& error) {
        throw DataFileError("drop", error.what());
    }
}

void GameData::LoadAllItems() {
    allItems.clear();
    for (int id = 0; id <= 999; ++id)
        if (auto item = GetItemByID(id)) allItems.emplace(id, *item);
}

void GameData::CheckRecipesAndOffers() const {
    if (!sources_.resources) return;
    (void)sources_.resources("Make/Make1");
    (void)sources_.resources("Shop/Shop1");
}

// ---- Saving ----

namespace {

std::array<BagEntity*, 4> Bags(GameData& game) {
    return {&game.propBagEntity, &game.equipBagEntity, &game.ringBagEntity, &game.attackBagEntity};
}

}  // namespace

// Every record in memory as an operation found it. Items are kept by their object as well as by
// value, since bags, loadouts and screens share them: putting the values back into the same
// objects leaves every holder pointing at the item as it was.
struct GameData::Operation::RecordsBefore {
    explicit RecordsBefore(GameData& game)
        : player(game.player),
          ladder(game.adxEntity),
          counts(game.cmEntity),
          maps(game.maps),
          currMap(game.currMap),
          titles(game.titles),
          loadout(game.equipEntity),
          skillUseCounts(game.skillUseCountDic),
          skillEffects(game.skillDIYSDDic),
          customSkills(game.skillDIYDic),
          systemSkills(game.skillSYSDic),
          types(game.types),
          typesAttrs(game.typesAttrs),
          companionAttrs(game.cdic),
          bonuses{game.tmpExp, game.tmpak, game.tmpbk, game.tmphp, game.tmpsr},
          autoSales{game.wisauto, game.gisauto, game.yisauto} {
        const auto keep = [&](const std::shared_ptr<ItemEntity>& item) {
            if (item) items.emplace_back(item, *item);
        };
        const auto bags = Bags(game);
        for (std::size_t i = 0; i < bags.size(); ++i) {
            if (!bags[i]->bagDic) continue;
            bagDics[i] = *bags[i]->bagDic;
            for (const auto& [code, item] : bagDics[i])
                keep(item);
        }
        for (const auto slot : kEquipSlots)
            keep(loadout.*slot);
    }

    void PutBack(GameData& game) const {
        for (const auto& [item, value] : items)
            *item = value;
        const auto bags = Bags(game);
        for (std::size_t i = 0; i < bags.size(); ++i)
            if (bags[i]->bagDic) *bags[i]->bagDic = bagDics[i];
        game.player = player;
        game.adxEntity = ladder;
        game.cmEntity = counts;
        // Same keys in the same order: assigned in place, so pointers into the stages still hold.
        game.maps = maps;
        game.currMap = currMap;
        game.titles = titles;
        game.equipEntity = loadout;
        game.skillUseCountDic = skillUseCounts;
        game.skillDIYSDDic = skillEffects;
        game.skillDIYDic = customSkills;
        game.skillSYSDic = systemSkills;
        game.types = types;
        game.typesAttrs = typesAttrs;
        game.cdic = companionAttrs;
        std::tie(game.tmpExp, game.tmpak, game.tmpbk, game.tmphp, game.tmpsr) = bonuses;
        std::tie(game.wisauto, game.gisauto, game.yisauto) = autoSales;
    }

    PlayerDataEntity player;
    ADXEntity ladder;
    CountManager counts;
    MapsEntity maps;
    MapEntity* currMap;
    TitlesEntitys titles;
    EquipingEntity loadout;
    std::array<ItemEntitys, 4> bagDics;
    std::vector<std::pair<std::shared_ptr<ItemEntity>, ItemEntity>> items;
    OrderedMap<std::int32_t, SkillUseCountEntity> skillUseCounts;
    OrderedMap<std::int32_t, SkillDescriptionEntity> skillEffects;
    OrderedMap<std::string, SkillEntity> customSkills;
    OrderedMap<std::string, SkillEntity> systemSkills;
    // What memory derives from the records: the affix and companion stats, the bonus rates.
    OrderedMap<std::int32_t, std::int32_t> types;
    OrderedMap<std::string, float> typesAttrs;
    OrderedMap<std::string, float> companionAttrs;
    std::tuple<MFloat, MFloat, MFloat, MFloat, MFloat> bonuses;
    std::tuple<bool, bool, bool> autoSales;
};

GameData::Operation::Operation(GameData& game) : game_(game), exceptions_(std::uncaught_exceptions()) {
    if (game.operation_ != nullptr || !game.fu) return;
    before_ = std::make_unique<RecordsBefore>(game);
    game.operation_ = this;
    game.fu->OpenJournal();
}

GameData::Operation::~Operation() {
    if (game_.operation_ != this) return;
    game_.operation_ = nullptr;
    // Left by an exception, as when a server answer proves malformed after some of it was
    // applied, the operation is undone as after a failed write; whoever threw tells the player.
    const bool thrown = std::uncaught_exceptions() > exceptions_;
    if (!game_.fu->JournalBroken() && !thrown) {
        game_.fu->CloseJournal(false);
        for (const auto& action : onceHeld_)
            action();
        return;
    }
    // Memory goes back first and whole; the files follow. A file that cannot be put back yet is
    // put back before the next operation writes, or replaced by the next write of its record.
    before_->PutBack(game_);
    for (auto undo = undos_.rbegin(); undo != undos_.rend(); ++undo)
        (*undo)();
    if (!game_.fu->CloseJournal(true)) LogError("an undone operation left files to put back later");
    // The screens are not called while an exception unwinds: what they show is what they showed
    // before it.
    if (thrown) return;
    game_.toast(FileUtils::kWriteFailedMessage);
    game_.topBarChanged();
    game_.flashBagPanel();
}

bool GameData::Operation::Holds() const {
    return !game_.fu || !game_.fu->JournalBroken();
}

void GameData::ToastSignal::operator()(const std::string& text) {
    game_.WhenHeld([this, text] { Signal::operator()(text); });
}

void GameData::UndoIfRefused(std::function<void()> undo) {
    if (operation_ != nullptr) operation_->undos_.push_back(std::move(undo));
}

void GameData::WhenHeld(std::function<void()> action) {
    if (operation_ == nullptr) return action();
    operation_->onceHeld_.push_back(std::move(action));
}

bool GameData::SaveItem(const std::shared_ptr<ItemEntity>& item) {
    return fu->WriteItem(item);
}

void GameData::SaveMaps() {
    CheckMapReward();
    fu->WriteMaps(maps);
}

void GameData::CheckMapReward() {
    if (currMap != nullptr && player.level >= currMap->playerLevel &&
        currMap->bossDone >= currMap->bossCount && currMap->clearMapDone >= currMap->clearMapCount)
        mapRewardReady();
}

bool GameData::SaveCountManager() {
    return fu->WriteCountManager(cmEntity);
}

bool GameData::SavePlayerData() {
    player.verion = std::optional<std::string>(std::string(Content::VERSION));
    return fu->WritePlayerData(player);
}

bool GameData::SaveSkillUseCount(const SkillUseCountEntity& star) {
    return fu->WriteSkillUseCount(star);
}
bool GameData::SaveSkillDiyDescript(const SkillDescriptionEntity& effect) {
    return fu->WriteSkillDiyAttr(effect);
}
bool GameData::SaveSkillDescript(const SkillDescriptionEntity& effect) {
    return fu->WriteSkillDescript(effect);
}
bool GameData::SaveSkill(const SkillEntity& skill) {
    return fu->WriteSkill(skill);
}
bool GameData::DelItem(const ItemEntitys& items) {
    return fu->DelFileByItem(items);
}
bool GameData::DelItem(const ItemEntity& item) {
    return fu->DelFileByItem(item);
}
bool GameData::SaveBag(const std::string& name, const BagEntity& bag) {
    return fu->WriteBag(name, bag);
}
bool GameData::SaveADXEntityData() {
    return fu->WriteADXData(adxEntity);
}
bool GameData::SaveTitles() {
    return fu->WriteTitles(titles);
}

bool GameData::SaveEquipingData() {
    if (player.equipingNum == 0) return fu->WriteEquipingData(equipEntity);
    if (player.equipingNum == 1) return fu->WriteEquipingData1(equipEntity);
    return false;
}

}  // namespace dt
