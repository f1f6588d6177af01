#pragma once
// The live state of one game: every save record, the catalogues read from the packaged data,
// the values of the current run and the hand-off of a fight to the battle, together with the
// rules that many screens share. Screens reach it through `Instance`; the rules work on this
// object only, so one process can hold several games.
//
// Its operations are split by concern: start-up and saving (GameDataStart.cpp), request bodies
// (GameDataServer.cpp), stats, sets and companions (GameDataStats.cpp), items, bags and drops
// (GameDataItems.cpp), titles (GameDataTitles.cpp), rewards and experience
// (GameDataRewards.cpp), enemy scaling and the battle hand-off (GameDataEnemies.cpp).

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Clock.h"
#include "base/Masked.h"
#include "base/OrderedMap.h"
#include "base/Random.h"
#include "base/Signal.h"
#include "records/Bag.h"
#include "records/CountManager.h"
#include "records/Enemy.h"
#include "records/FirstGameData.h"
#include "records/Ladder.h"
#include "records/Map.h"
#include "records/Player.h"
#include "records/Skill.h"
#include "records/Titles.h"
#include "state/ItemManager.h"
#include "state/Services.h"

namespace dt {

class FileUtils;

// The pixel size of a packaged picture by its path; none when the path holds no picture.
struct PictureSize {
    int width = 0;
    int height = 0;
};
using PictureReader = std::function<std::optional<PictureSize>(std::string_view path)>;

// What a game needs from outside to start.
struct GameSources {
    std::string dataFolder;
    // The packaged resources by path: "Items/Item" + id, "Title/Title" + n,
    // "Prefabs/EnemyData/" + name and the encrypted drop table "drop".
    ResourceReader resources;
    Random& random;
    const Clock& clock;
    // The identity chosen in the start scene; a first run writes its player from it.
    const FirstGameData* identity = nullptr;
    // The packaged pictures, as the screens show them.
    PictureReader pictures;
};

// A save file, or a packaged data file, that could not be read at start: nothing has been written.
struct StartFailure {
    std::string file;
    std::string reason;
    // The file came with the game rather than from the save folder.
    bool packaged = false;
};

// Kinds of fight, the value of `currEnemyType`.
enum class BattleKind : std::int32_t {
    None = -1,
    MapEnemy = 0,
    Dungeon = 1,
    Ladder = 2,
    Sweep = 3,
    BossChallenge = 4,
    WorldBoss = 5,
    BonusBoss = 6,
};

// Reward kinds of a rewarded video, the value of `clickType`.
enum class RewardKind : std::int32_t {
    DoubleDrop = 1,
    Gold = 2,
    ExpBonus = 3,
    AttackBonus = 4,
    DefenceBonus = 5,
    HpBonus = 6,
    SilverBonus = 7,
};

// Item id -> count of a drop roll, in the order the items were added.
using DropResult = OrderedMap<std::int32_t, MInt>;
// Threshold 0..1000 -> the rows of one chest outcome, thresholds in ascending order.
using ChestTable = OrderedMap<std::int32_t, EnemyDropList>;

// The frame that the battle screen draws around a carried companion, by its bonus kind.
enum class CompanionFrame { None, Base, Active, Final };

struct Colour {
    float r, g, b, a;
    bool operator==(const Colour&) const = default;
};

// A packaged picture cut for showing: the rectangle of it shown, in pixels, and the point it is
// placed and turned by, as shares of that rectangle.
struct Sprite {
    std::string path;
    int x = 0, y = 0, width = 0, height = 0;
    float pivotX = 0.5F, pivotY = 0.5F;
    bool operator==(const Sprite&) const = default;
};

// An item's name in its quality's colour tag, for text on a paper card or the night. A quality
// other than 2..4 leaves the text plain: white reads poorly on paper and black on the night, so
// the widget keeps its own colour.
std::string QualityName(const std::string& text, int quality);

class GameData {
public:
    // The live game of the screens; set by the first game made and cleared with it.
    static GameData* Instance;

    explicit GameData(GameSources sources);
    ~GameData();
    GameData(const GameData&) = delete;
    GameData& operator=(const GameData&) = delete;

    // ---- Start-up and saving (GameDataStart.cpp) ----

    // Sets up a first run's save folder, reads every record and catalogue, then adjusts and
    // saves the player, applies the VIP bonus, sends the start-up requests, recomputes the
    // stats and builds the level-reward table. When a save file cannot be read, nothing is
    // written and the file is named in the result.
    std::optional<StartFailure> Start();

    // Rereads the player file, then adjusts and saves the player. Throws RecordFileError when
    // the file cannot be read. A cloud restore does not need it: the restored folders take the
    // save's place at the next start, which reads them as usual.
    void LoadPlayerData();
    // Reread after a loadout switch: the file of `equipingNum` 0 or 1.
    void LoadEquipingData();

    // One operation of the player, open while it lives: its writes hold all together or not at
    // all. Once a write of it fails nothing more is written for it; when the outermost operation
    // ends, the records in memory and on file go back to what they were when it began, the top
    // bar and the bag are redrawn, and the player is told once that it could not be saved. One
    // left by an exception goes back the same way, untold: the thrower tells. One opened while
    // another is open is part of that one.
    class Operation {
    public:
        explicit Operation(GameData& game);
        ~Operation();
        Operation(const Operation&) = delete;
        Operation& operator=(const Operation&) = delete;
        // No write of the operation has failed so far; a rule answers this as its success.
        bool Holds() const;

    private:
        friend class GameData;
        struct RecordsBefore;
        GameData& game_;
        std::unique_ptr<RecordsBefore> before_;
        std::vector<std::function<void()>> undos_;
        std::vector<std::function<void()>> onceHeld_;
        // The exceptions on their way when the operation began.
        int exceptions_;
    };
    // State that no record holds, such as task progress or a bonus timer, goes back with a refused
    // operation through `undo`, which its owner gives just before it changes that state; the undos
    // run after the records are back, the latest first. Outside an operation nothing is kept.
    void UndoIfRefused(std::function<void()> undo);
    // What may only follow a change that is kept, such as telling the server or showing that a
    // task is done: run once the outermost operation has ended with its writes held, dropped when
    // it is refused, and run at once outside an operation.
    void WhenHeld(std::function<void()> action);

    bool SaveItem(const std::shared_ptr<ItemEntity>& item);
    void SaveMaps();
    // What SaveMaps tells besides the write, for a change that left every stage record as it was
    // saved: whether the chapter quest's reward is now ready.
    void CheckMapReward();
    bool SaveCountManager();
    bool SavePlayerData();
    bool SaveSkillUseCount(const SkillUseCountEntity& star);
    bool SaveSkillDiyDescript(const SkillDescriptionEntity& effect);
    bool SaveSkillDescript(const SkillDescriptionEntity& effect);
    bool SaveSkill(const SkillEntity& skill);
    bool DelItem(const ItemEntitys& items);
    bool DelItem(const ItemEntity& item);
    bool SaveBag(const std::string& name, const BagEntity& bag);
    bool SaveADXEntityData();
    bool SaveEquipingData();
    bool SaveTitles();
    int GetVipExp() const { return vipExp; }

    // The stage of the chapter quest: the first whose quest is not done, else the last.
    MapEntity* ChapterQuestMap();

    // ---- Server request bodies (GameDataServer.cpp) ----

    RequestBody GetPlayerEntity2Dic() const;
    RequestBody GetPlayerData2Dic() const;
    void UpUserEntity();
    void GetEveryDayReward();
    void UpLoadPlayerData();
    void RedCountUpload();
    void UploadPlayerDate();

    // ---- Stats, sets and companions (GameDataStats.cpp) ----

    // Rebuilds the player's base stats from the base values (initCheckDic), the worn pieces
    // (CheckEquipingAttr, which counts each piece through AttrAdded), the level gains and the
    // props, and saves the player.
    void ExceptionCheck();
    void PlayerLoadEquip(const ItemEntity& item);
    void PlayerUnloadEquip(const ItemEntity& item);

    int GetShowTypesVal();
    static std::string GetTypesDes(int affix);
    static std::string ShowTypes(const ItemEntity& item) { return GetTypesDes(item.itemEquipTypes); }
    // Recounts the worn pieces of each affix (CaclTypes) and the bonuses of the affixes worn
    // three times or more (CaclTypesCounnt, through AddTypesAttr).
    void TypesCount();
    void CaclTypes(const ItemEntity& item);
    void CaclTypesCounnt();
    // Adds to `typesAttrs` the bonus of `count` worn pieces of `affix`; nothing below 3 pieces.
    void AddTypesAttr(int affix, int count);
    float GetAttrByTypes(const std::string& key) const;
    std::string GetCurrTypesCount() const;
    void ComCount();

    std::shared_ptr<ItemEntity> GetAttack1() { return GetAttack(player.a1); }
    std::shared_ptr<ItemEntity> GetAttack2() { return GetAttack(player.a2); }
    std::shared_ptr<ItemEntity> GetAttack3() { return GetAttack(player.a3); }
    bool IsAttack(const ItemEntity& item);
    // The bonus for `key` of the carried single-kind companions (GetAttrByAttack of each slot)
    // and of the combined-kind ones (GetAttacksVal).
    float AddAttackAttr(const std::string& key);
    // The bonus for `ar` of the companion whose code is `id`, when its kind is exactly `ar`.
    float GetAttrByAttack(const std::string& id, const std::string& ar) const;
    // The bonus for `ar` of the carried companions 813, 823 and 833, whose kinds hold three keys.
    float GetAttacksVal(const std::string& ar);
    static void AttackAttrAdd(ItemEntity& companion);
    static CompanionFrame GetSpriteByAttr(const std::string& kind);
    // Slot 1..3.
    CompanionFrame GetCurrAttackSprite(int slot);

    // ---- Items, bags and drops (GameDataItems.cpp) ----

    // A piece of equipment's quality (`itemLevel`) runs from 1 to this.
    static constexpr int kTopQuality = 4;

    // A fresh copy of the catalogue template; null when the id has none.
    std::shared_ptr<ItemEntity> GetItemByID(int id) const;
    std::int64_t CreateEquipCode();
    std::shared_ptr<ItemEntity> GetItemByID(int id, int level);
    std::shared_ptr<ItemEntity> GetItemByItemID(int id, std::int64_t count);
    void GetItem2Bag(int id, int level);
    void GetItemByLevel();

    static bool CheckItemCount(const BagEntity& bag, std::int32_t id, std::int64_t count);
    // Takes `count` of prop or fragment `id` out of the bag and writes its file. False when too
    // few are held (with a toast) or the write fails; the bag then holds what its file holds.
    bool SubItemByBag(BagEntity& bag, std::int32_t id, std::int64_t count);
    std::shared_ptr<ItemEntity> FindItemByBag(const ItemEntity& item);
    static std::shared_ptr<ItemEntity> FindItemByBag(const BagEntity& bag, std::int64_t key);
    // Puts a prop or a fragment into its bag under its id, in place of what is there; other
    // kinds are left out. Writes nothing.
    void SaveItemToBag(const std::shared_ptr<ItemEntity>& item);
    // The bag that holds items of `kind`; null for an unknown kind.
    BagEntity* BagOf(int kind);

    void ClearCurrEnemyDrop() { currEnemyDrop.clear(); }
    void SetCurrEnemyDrop(std::shared_ptr<ItemEntity> item) { currEnemyDrop.push_back(std::move(item)); }

    static std::string GetItemEntityDesc(const ItemEntity& item);
    static Colour SetItemEntityColorByLevel(int level);
    static Colour GetColorByLevel(int level, float alpha = 1.0F);
    float GetItemBaseAttr(const ItemEntity& item) const;
    std::string GetItemMainAttr(const ItemEntity& item, const std::string& key) const;
    std::string ShowItemAttr(const ItemEntity& item) const;
    // Whether a bag-grid cell holding `cell` stands for `item`: equipment and companions by id
    // and code, other kinds by id.
    static bool CellMatches(const ItemEntity& cell, const ItemEntity& item);
    void OpenEquipDescPanel() { openEquipDescPanel(); }
    // The whole of the packaged picture at `path`, pivoted at its centre; none when the path
    // holds no picture.
    std::optional<Sprite> CreateSpriteByPath(std::string_view path) const;

    DropResult& GetItemsByEID(std::int32_t id, DropResult& resList, float dr);
    void ResDrop(DropResult& resList);
    DropResult GetItemsByBox(const ChestTable& table);

    // ---- Titles and statistics (GameDataTitles.cpp) ----

    // The title check of counter n = 1..15, after the caller raised `name<n>`.
    void CheckCounter(int n);
    void AddName1Count() { CheckCounter(1); }
    void AddName2Count() { CheckCounter(2); }
    void AddName3Count() { CheckCounter(3); }
    void AddName4Count() { CheckCounter(4); }
    void AddName5Count() { CheckCounter(5); }
    void AddName6Count() { CheckCounter(6); }
    void AddName7Count() { CheckCounter(7); }
    void AddName8Count() { CheckCounter(8); }
    void AddName9Count() { CheckCounter(9); }
    void AddName10Count() { CheckCounter(10); }
    void AddName11Count() { CheckCounter(11); }
    void AddName12Count() { CheckCounter(12); }
    void AddName13Count() { CheckCounter(13); }
    void AddName14Count() { CheckCounter(14); }
    void AddName15Count() { CheckCounter(15); }
    void AddNameCounts(int type, std::int64_t value);
    void LoadTitel(const TitlesEntity& title);
    void UnLoadTitel(const TitlesEntity& title);
    TitlesEntity* GetTitleByID(int id);
    static std::string GetTitlesDesc(const TitlesEntity& title);
    std::string GetTitlesExp(const TitlesEntity& title) const;
    void UpdateSkyRank(const std::string& rank, const std::string& rankList);
    // The statistics counter n = 1..15; null for any other number.
    MLong* Counter(int n);
    const MLong* Counter(int n) const;

    // ---- Rewards and experience (GameDataRewards.cpp) ----

    void AddReward();
    // Whole seconds, rounded up, before another video may be offered: a minute after the last
    // video reward (`inClick`), at most 60; 0 once it has passed, or when the reward lies more
    // than a minute ahead of the clock.
    std::int64_t VideoWaitSeconds() const;
    // The VIP levels run from 0 to this; the experience bonus, the sweep size and the fight's
    // perks are given up to it.
    static constexpr int kTopVipLevel = 15;
    // From VIP 3 a video's reward is granted at once, without the video.
    static constexpr int kNoVideoVip = 3;
    bool SkipsVideos() const { return player.vipLevel >= kNoVideoVip; }
    void ClickDoubleReward();
    void AddPlayVExp();
    void SkyGlodByDay(std::int32_t rank, std::int64_t gold);
    void GetPostItemList(const std::string& list);
    void AddPlayerExp(PlayerDataEntity& myPlayer, std::int64_t cexp);
    // What one level, or one rebirth level, adds to the hero: hit points, attack and defence.
    static void AddLevelGains(PlayerDataEntity& player);
    // The daily notice's experience bonus kept in `def4`; 0, with a warning, when it is not one
    // that the rules can take.
    float ServerExpBonus() const;
    void SkillCheck(PlayerDataEntity& myPlayer);

    // ---- Enemies and the battle hand-off (GameDataEnemies.cpp) ----

    // The shared template "Prefabs/EnemyData/" + name, either letter case; null when missing.
    std::shared_ptr<EnemyData> EnemyTemplate(const std::string& name);
    void EditEnemyLevelData(EnemyData& ed);
    void EditADEnemyData(EnemyData& ed) const;
    void EditEnemyData(EnemyData& ed) const;
    void EditBossEnemyData(EnemyData& ed) const;
    void EditBoss1EnemyData(EnemyData& ed) const;
    void EditBoss3EnemyData(EnemyData& ed) const;
    // Scales `ed` by the rule of `kind`.
    void ScaleEnemy(BattleKind kind, EnemyData& ed);
    static void UPDateEnemyData(EnemyData& enemyData, const EnemyData& maxEnemy);
    void CreateADXEntity();
    std::string GetEnemyFileName();
    void RefRew();
    static float SetEnemyLocaY(float y, const std::string& id);
    static float SetEnemyLocaY1(float y, const std::string& id);
    std::string GetEnemyLevelText() const;
    std::string GetBossLevelText() const;
    int AutoEnemyCountByLevel() const;
    // A fight against the stage enemy `enemyId`.
    void BeginMapFight(const std::string& enemyId);
    // A wave of fights of `kind` 1..6 against the named templates, in order.
    void BeginWave(BattleKind kind, std::vector<std::string> enemies);
    // The battle's set-up: the scaled copy of the enemy to fight now (kept in `currEnemyData`
    // for a map enemy, appended to `currADEnemyDatas` in a wave); null when there is none.
    std::shared_ptr<EnemyData> PrepareFight();
    // The between-waves screen's step once it has moved `adEnemyIndex` on: the battle shows again
    // 0.2 s later (OpenAttacePanel, the battle screen's routine), with the next enemy.
    void YieldOpenPanel();
    void ClearAdEnemyDatas();
    MapEntity* GetCurrNoDoneMap();
    void ShowNotice(const std::string& notice);
    void LoadVideo() { loadVideo(); }
    // The message panel without a close button, which quits.
    void ShowMessagePanel(const std::string& text) { messagePanel(text); }

    // ---- Calls up to the screens, connected by app/ ----

    // What the player is told. What an operation tells waits for its end: it is told once the
    // operation held, and left out once it was undone, the player then reading only that it could
    // not be saved.
    class ToastSignal : public Signal<const std::string&> {
    public:
        explicit ToastSignal(GameData& game) : game_(game) {}
        // Told at once outside an operation, through WhenHeld inside one.
        void operator()(const std::string& text);

    private:
        GameData& game_;
    };
    ToastSignal toast{*this};
    Signal<> topBarChanged;
    Signal<const std::string&> messagePanel;
    Signal<> helpPanel;
    Signal<> mapRewardReady;
    Signal<> flashBagPanel;
    Signal<> noticePanel;
    Signal<> loadVideo;
    Signal<> openEquipDescPanel;
    // The next fight of a wave: the between-waves screen gives way to the battle screen.
    Signal<> reopenBattle;
    // The ladder's rank label and list.
    Signal<const std::string&, const std::string&> rankTexts;
    // The ladder reward panel's title and lines.
    Signal<const std::string&, const std::string&> ladderRewardTexts;
    ServerRequests* server = nullptr;
    BonusTimers* timers = nullptr;

    // ---- Save records ----

    std::unique_ptr<FileUtils> fu;
    MapsEntity maps;
    // The stage being worked on: points into `maps`.
    MapEntity* currMap = nullptr;
    PlayerDataEntity player;
    // The live player record, as the home menu takes it afresh before a level check.
    PlayerDataEntity& GetPlayerData() { return player; }
    ADXEntity adxEntity;
    CountManager cmEntity;
    EquipingEntity equipEntity;
    BagEntity propBagEntity;
    BagEntity attackBagEntity;
    BagEntity equipBagEntity;
    BagEntity ringBagEntity;
    OrderedMap<std::int32_t, SkillUseCountEntity> skillUseCountDic;
    OrderedMap<std::int32_t, SkillDescriptionEntity> skillDIYSDDic;
    TitlesEntitys titles;
    OrderedMap<std::string, SkillEntity> skillDIYDic;
    OrderedMap<std::string, SkillEntity> skillSYSDic;

    // ---- Catalogues ----

    std::vector<std::string> allEnemys;
    std::vector<std::string> allEnemysDes;
    EnemyDropList dropList;
    std::array<std::int32_t, 6> equips = {121, 221, 321, 421, 511, 611};
    std::map<std::int32_t, std::string> levelItems;
    std::map<std::int32_t, ItemEntity> allItems;

    // ---- Run values ----

    MLong inClick = 0;
    MLong inMap = 0;
    MInt buyShowItem = 0;
    MInt AutoEnemyCount = 5;
    MFloat tmpExp = 0;
    MFloat tmpak = 0;
    MFloat tmpbk = 0;
    MFloat tmphp = 0;
    MFloat tmpsr = 0;
    MInt enemyLevel = 1;
    MInt bossLevel = 1;
    MInt boss3Level = 1;
    bool isFirst = false;
    bool wisauto = false;
    bool gisauto = false;
    bool yisauto = false;
    MInt initVipExp = 0;
    MInt vipExp = 300;
    MInt c120 = 0;
    MInt c110 = 0;
    MInt maxLevel = 0;
    std::vector<std::shared_ptr<ItemEntity>> currEnemyDrop;
    MInt clickType = 0;
    MInt isRead = 0;
    MInt isWrite = 0;
    OrderedMap<std::int32_t, std::int32_t> types;
    OrderedMap<std::string, float> typesAttrs;
    OrderedMap<std::string, float> cdic;

    // ---- Battle hand-off ----

    MLong dam = 0;
    std::string currEnemy = "enemy001";
    std::shared_ptr<EnemyData> currEnemyData;
    MInt currEnemyType = 0;
    std::vector<std::string> currADEnemyData;
    MInt adEnemyIndex = 0;
    std::vector<std::shared_ptr<EnemyData>> currADEnemyDatas;
    MInt playerAddHPN = 0;
    MInt enemyAddHPN = 0;
    bool isAttacked = false;
    bool isAutoAttacked = false;
    MInt minID = 0;
    MInt maxID = 0;
    MInt enemyCount = 0;

    ItemManager itemManager{*this};
    Random& random;
    const Clock& clock;

private:
    // Runs the loaders of the start, each of which reads one record or catalogue.
    void ReadRecords();
    void LoadBagData();
    void LoadTitleData();
    void LoadMapsData();
    void LoadADXData();
    void ReadPlayer();
    void LoadCountManager();
    void ReadEquiping();
    void AdjustPlayer();
    // Bring the numbers of a hand-edited file into the ranges the rules rely on, with a warning:
    // the player's, the worn pieces', and those of the bags, counters, ladder and stages.
    void BoundPlayer();
    void BoundLoadout();
    void BoundRecords();
    void BoundPiece(ItemEntity& item, std::string_view file);
    void LoadAllEnemys();
    void LoadDropData();
    void LoadDIYSkillCount();
    void LoadDIYSkillDesc();
    void LoadDIYSkill();
    void LoadSYSSkill();
    void LoadAllItems();
    // The forge and the shops read their recipes and offers when they open; at start one of each
    // is read, so that the catalogue reads both files whole and a damaged one stops the start.
    void CheckRecipesAndOffers() const;
    void InitLevelItems();
    void initCheckDic();
    void CheckEquipingAttr();
    void AttrAdded(const ItemEntity& item);
    std::shared_ptr<ItemEntity> GetAttack(MaskedText& slot);
    float CompanionValue(const ItemEntity& companion, const std::string& key, bool combined) const;
    // Stores a new item in its bag and writes it when the bag takes it, as one operation: false
    // when the bag refuses it or its write failed.
    bool StoreNewItem(const std::shared_ptr<ItemEntity>& item);
    void SendRequest(const char* what, void (ServerRequests::*request)(const RequestBody&),
                     RequestBody (GameData::*build)() const);

    GameSources sources_;
    std::map<std::string, std::shared_ptr<EnemyData>> enemyTemplates_;
    // The outermost operation while one is open.
    Operation* operation_ = nullptr;
};

}  // namespace dt
