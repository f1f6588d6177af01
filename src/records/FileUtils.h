#pragma once
// The save-file store: where every record lives under one data folder, each written as
// encrypted JSON and read back, the item files from which the four bags are rebuilt, and the
// first-run set-up of a new player's folder. GameData builds one for its data folder and keeps
// it; every read and write of a save file goes through it.
//
// Writes replace a file whole through a temporary file beside it, so a cut-short write leaves
// the old content readable. A write that fails returns false, leaves the old file as it was,
// and raises `writeFailed`. A journal makes the writes of one operation hold all together or not
// at all.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "base/Clock.h"
#include "base/Random.h"
#include "base/Signal.h"
#include "records/Bag.h"
#include "records/Content.h"
#include "records/CountManager.h"
#include "records/Enemy.h"
#include "records/FirstGameData.h"
#include "records/Ladder.h"
#include "records/Map.h"
#include "records/Player.h"
#include "records/Skill.h"
#include "records/Titles.h"

namespace dt {

// A save file that is missing, cannot be decrypted or does not hold the expected JSON. The
// message names the file; nothing has been written.
class RecordFileError : public std::runtime_error {
public:
    RecordFileError(std::string file, const std::string& reason);
    const std::string& file() const { return file_; }

private:
    std::string file_;
};

// What the first run needs from outside the save folder.
struct NewGameSources {
    const FirstGameData& identity;
    // The packaged templates "Items/Item" + id and "Title/Title" + number.
    ResourceReader resources;
    Random& random;
    const Clock& clock;
    // The player's first VIP-experience values, as GameData holds them at that moment.
    std::int32_t vipexp = 0;
    std::int32_t nextVexp = 300;
};

class FileUtils {
public:
    static constexpr const char* kCleanedMessage =
        "你的装备数据已被其他清理软件清理 , 请关闭自动清理类软件或加入白名单!";
    static constexpr const char* kWriteFailedMessage = "存档写入失败 , 请检查存储空间!";

    // Sets the paths below the data folder and makes sure the companion item folder exists.
    explicit FileUtils(std::string dataFolder, std::string key = std::string(Content::KEY));

    // A new game is a data folder without "Player.json". A player file that cannot even be
    // looked at does not make one.
    bool IsNewGame() const;
    static bool IsNewGameAt(const std::string& dataFolder);
    // When this is a new game, writes every folder and file of a new player and returns true
    // (GameData's `isFirst`). "Player.json" is written last, so a set-up that stops half-way
    // is run again at the next start. Throws when a template is missing or a file cannot be
    // written.
    bool InitIfNewGame(const NewGameSources& sources);

    // Raised with a message for GameData's message panel without a close button: item files or
    // folders had vanished and were made again.
    Signal<const std::string&> showMessagePanel;
    // Raised with the path of a save file whose write failed.
    Signal<const std::string&> writeFailed;

    // False when the file does not exist (nothing is written) or the write fails; else the
    // file holds the encrypted JSON.
    bool WriteAll(const std::string& path, std::string_view json);
    // The decrypted content; nullopt when the file does not exist. Throws RecordFileError when
    // it cannot be read or decrypted.
    std::optional<std::string> ReadAll(const std::string& path) const;

    // While a journal is open, the first change of each file, a write or a removal, keeps what
    // the file held before it. Once a write has failed the journal is broken: every later write
    // and removal answers false untried, so nothing more of the operation reaches the disk.
    // Opening first tries again to put back the files that an earlier undo could not.
    void OpenJournal();
    bool JournalBroken() const { return journalBroken_; }
    // Closes the journal; with `undo`, first puts every file that it changed back as it was, the
    // latest change first. A file that cannot be put back now is tried again at the next opening,
    // unless a write of the file's record has replaced it by then. False when one could not.
    bool CloseJournal(bool undo);

    // Record files. Each reader throws RecordFileError when its file is missing or damaged.
    bool WritePlayerData(const PlayerDataEntity& player);
    PlayerDataEntity ReadPlayerData() const;
    bool WriteCountManager(const CountManager& counts);
    CountManager ReadCountManager() const;
    bool WriteTitles(const TitlesEntitys& titles);
    TitlesEntitys ReadTitleEntity() const;
    bool WriteMaps(const MapsEntity& maps);
    MapsEntity ReadMapsEntity() const;
    bool WriteADXData(const ADXEntity& ladder);
    ADXEntity ReadADXEntity() const;
    bool WriteEquipingData(const EquipingEntity& loadout);
    EquipingEntity ReadEquiping() const;
    bool WriteEquipingData1(const EquipingEntity& loadout);
    EquipingEntity ReadEquiping1() const;
    bool WriteSkillUseCount(const SkillUseCountEntity& star);
    SkillUseCountEntity ReadSUCByNO(const std::string& no) const;
    bool WriteSkillDiyAttr(const SkillDescriptionEntity& effect);
    // The number of a star effect's file, and the key that memory holds it by (11, 12, 13, 21,
    // ... 33), by the effect's id 90..98; none for another id.
    static std::optional<int> StarEffectNumber(std::int32_t id);
    SkillDescriptionEntity ReadDIYSDByNO(const std::string& no) const;
    // System skills 1..5 and 101, custom skills 6..8; false for any other id.
    bool WriteSkill(const SkillEntity& skill);
    bool WriteSYSSkillByNO(const std::string& no, const SkillEntity& skill);
    SkillEntity ReadSYSSkillByNO(const std::string& no) const;
    // no = "1", "2", "3".
    SkillEntity ReadDIYSkillByNO(const std::string& no) const;
    // System effects 1..10; false for any other id.
    bool WriteSkillDescript(const SkillDescriptionEntity& effect);
    bool WriteSYSSDByNO(const std::string& no, const SkillDescriptionEntity& effect);
    // Writes the bag file name + "Bag.json"; the bag files are never read.
    bool WriteBag(const std::string& name, const BagEntity& bag);

    // Item files. An item whose kind is outside 0..3 is refused (false).
    // Equipment goes into `equips`, which is written whole; a prop, fragment or companion into
    // its own file. A vanished folder or equipment file is made again, with the message panel.
    bool WriteItem(const std::shared_ptr<ItemEntity>& item);
    bool WriteEquipsItem();
    // "Prop", "Equip", "Ring", "Attack"; nullopt for any other name. The first call rebuilds the
    // bags from the item files (throwing RecordFileError for a damaged one); the equipment
    // bag's dictionary is `equips` itself.
    std::optional<BagEntity> ReadBag(std::string_view name);
    bool DelFileByItem(const ItemEntity& item);
    // Removes every key from `equips` and writes the equipment file once.
    bool DelFileByItem(const ItemEntitys& items);
    // The rows of the decrypted drop table; throws RecordError.
    static EnemyDropList ConvertToDropList(std::string_view json);

    // The 170 stage records of a new game, by stage id.
    static MapsEntityCom InitMaps();

    // A new 64-bit code for an equipment piece or companion: the first eight bytes of a random
    // identifier, always positive. Drawn from the system's entropy, apart from the game's own
    // random source, so that a game started again with the same seed never deals a code that a
    // piece already holds (a second piece of one code would replace the first).
    static std::int64_t CreateEquipCode();

    // Paths, with "/" separators and no trailing "/".
    const std::string persistDataPath;
    const std::string playerPath, titlePath, mapsPath, adenemyPath, equipingPath, bagPath, itemPath;
    const std::string itemPropPath, itemEquipPath, itemRingPath, itemAttackPath;
    const std::string skillUseCountPath, skillDescriptionPath, skillPath, skillDiyAttrPath;

    // Every item of the last scan; the bags in the order prop, equipment, fragment, assist.
    std::vector<std::shared_ptr<ItemEntity>> itemList;
    std::vector<BagEntity> bagList;
    // Every equipment piece by code, the content of "Equips.json".
    std::shared_ptr<ItemEntitys> equips = std::make_shared<ItemEntitys>();

private:
    template <typename Com>
    bool WriteRecord(const std::string& path, const Com& record);
    template <typename Com>
    Com ReadRecord(const std::string& path) const;
    // Replaces the file's content, creating it when missing.
    bool Store(const std::string& path, std::string_view json);
    std::string ItemFilePath(const ItemEntity& item) const;
    // Makes a vanished item folder again; true when one had to be made.
    bool RemakeFolder(const std::string& folder);
    void ReadAllItem();
    // Makes sure the companion item folder, the deepest of the paths, exists; the first run
    // makes the others.
    void InitDir();

    void InitJsonFiles();
    // The default content, file by file; InitJsonData runs the steps in order.
    void InitJsonData(const NewGameSources& sources);
    void InitSkillUseCount();
    void InitSkillDescription();
    void InitSkillDiyAttr();
    void InitSkill();
    void InitPlayer(const NewGameSources& sources);
    void InitTitle(const NewGameSources& sources);
    void InitCountManager(const NewGameSources& sources);
    void InitBag();
    void InitEquiping();
    void InitADEnemy();
    void WriteInitMaps();
    void InitRingItem(const NewGameSources& sources);
    void InitEquipItems(const NewGameSources& sources);

    // A file's bytes before a change: nullopt when it did not exist.
    struct KeptFile {
        std::string path;
        std::optional<std::string> bytes;
    };
    // Keeps the file's bytes in the open journal at its first change; false when the journal is
    // broken, or the file cannot be read and so could not be put back.
    bool Journal(const std::string& path);
    // Replaces the file with the kept bytes, or removes it when it did not exist.
    static bool PutBack(const KeptFile& kept);
    // Drops what an earlier undo left to put back into the file.
    void ForgetPutBack(const std::string& path);
    // A change that failed breaks the open journal; the bytes kept for it, when that change was
    // the file's first, are dropped, since the file still holds them.
    void JournalFailed(std::size_t keptBefore);

    std::optional<std::vector<KeptFile>> journal_;
    bool journalBroken_ = false;
    std::vector<KeptFile> notPutBack_;

    std::string key_;
    bool scanned_ = false;
    // Set while the first run writes: files are created, and nothing has vanished.
    bool creating_ = false;
};

}  // namespace dt
