/*
 * Turns game records into encrypted JSON files below one data folder and back again. A write
 * passes from a game entity through its stored form and JSON text to Store, which encrypts it and
 * replaces the file; a read takes the same path backwards and names the file in its error. Store
 * and the single-item removal first hand the file's old bytes to the journal, so an operation
 * opens the journal before its first change and closes it after its last. Item files also feed an
 * in-memory picture, the four bags and the equipment dictionary, built on the first ReadBag and
 * shared with later equipment writes.
 */
#include "records/FileUtils.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <random>

#include "base/AtomicFile.h"
#include "base/Log.h"
#include "records/ConvertEntity.h"
#include "records/Json.h"
#include "records/SecurityHelper.h"

namespace dt {

namespace fs = std::filesystem;

namespace {

// "/data//" becomes "/data", so the paths built by appending "/Player" and the like hold no double
// slash. A lone "/" is kept, and an empty path stays empty.
std::string WithoutTrailingSlash(std::string path) {
    while (path.size() > 1 && path.ends_with('/'))
        path.pop_back();
    return path;
}

bool FileExists(const std::string& path) {
    // With an error code the query does not throw: a path that cannot be looked at counts as
    // absent, and so does a folder of that name.
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

// File numbers of the system effects 1..10 and of the star effects 90..98, by id.
constexpr std::array<const char*, 10> kSystemEffectNumbers = {"01", "11", "21", "31", "41",
                                                              "51", "22", "32", "42", "52"};
constexpr std::array<int, 9> kStarNumbers = {11, 12, 13, 21, 22, 23, 31, 32, 33};

// A skill file number is one or two digits; anything else names no file.
bool IsFileNumber(const std::string& no) {
    // The empty case needs its own test, because all_of is true for an empty string. A negative id
    // fails on its minus sign and 101 on its length; "1" and "01" both pass but name different
    // files.
    return !no.empty() && no.size() <= 2 &&
           std::all_of(no.begin(), no.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Every file below the folder, in name order. A folder that cannot be listed stops the scan
// with its name: a bag rebuilt from half the files would lose the rest at its next write.
std::vector<fs::path> FilesBelowFolder(const std::string& folder) {
    std::vector<fs::path> files;
    std::error_code ec;
    const fs::file_status status = fs::status(folder, ec);
    // An absent folder is an empty list, not an error. The type is tested before ec, because
    // looking up an absent path may set ec as well.
    if (status.type() == fs::file_type::not_found) return files;
    // A default iterator equals the end iterator. If the status query failed, the loop is skipped
    // and ec still holds the reason for the throw below.
    fs::recursive_directory_iterator it;
    if (!ec) it = fs::recursive_directory_iterator(folder, ec);
    for (; !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
        if (std::error_code entry; it->is_regular_file(entry)) files.push_back(it->path());
    if (ec) throw RecordFileError(folder, "cannot be listed: " + ec.message());
    // Directory order is unspecified. Sorting makes the scan repeatable, which decides the winner
    // when two item files claim the same bag key.
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace

// The base class is built before file_, so the message reads the name before it is moved away.
RecordFileError::RecordFileError(std::string file, const std::string& reason)
    : std::runtime_error("save file " + file + ": " + reason), file_(std::move(file)) {}

// Members are initialised in the order of their declaration, so persistDataPath and itemPath must
// stay declared ahead of the paths built from them. The folder names are the layout on disk:
// changing one hides the files already saved under it.
FileUtils::FileUtils(std::string dataFolder, std::string key)
    : persistDataPath(WithoutTrailingSlash(std::move(dataFolder))),
      playerPath(persistDataPath + "/Player"),
      titlePath(persistDataPath + "/Title"),
      mapsPath(persistDataPath + "/Maps"),
      adenemyPath(persistDataPath + "/ADEnemy"),
      equipingPath(persistDataPath + "/Equiping"),
      bagPath(persistDataPath + "/Bga"),
      itemPath(persistDataPath + "/Item"),
      itemPropPath(itemPath + "/PropItem"),
      itemEquipPath(itemPath + "/EquipItem"),
      itemRingPath(itemPath + "/RingItem"),
      itemAttackPath(itemPath + "/AttackItem"),
      skillUseCountPath(persistDataPath + "/Skill/SkillUseCount"),
      skillDescriptionPath(persistDataPath + "/Skill/SkillDescription"),
      skillPath(persistDataPath + "/Skill/Skill"),
      skillDiyAttrPath(persistDataPath + "/Skill/SkillDiyAttr"),
      key_(std::move(key)) {
    InitDir();
}

void FileUtils::InitDir() {
    std::error_code ec;
    // Creating this one path also creates the data folder and the item folder above it. A folder
    // that already exists is no error, and a failure is logged without stopping the construction.
    fs::create_directories(itemAttackPath, ec);
    if (ec) LogError("cannot create the save folder {}: {}", itemAttackPath, ec.message());
}

bool FileUtils::IsNewGame() const {
    return IsNewGameAt(persistDataPath);
}

bool FileUtils::IsNewGameAt(const std::string& dataFolder) {
    // Only a player file that is plainly absent makes a new game. One that is there but is no
    // file, or that cannot be looked at, belongs to a damaged game, whose files the first run
    // must not overwrite; reading it then names it.
    std::error_code ec;
    // symlink_status does not follow a link, so a link with a vanished target still counts as a
    // player file that is there. A missing data folder gives not_found too and makes a new game.
    return fs::symlink_status(dataFolder + "/Player/Player.json", ec).type() == fs::file_type::not_found;
}

// ---- Files ----

bool FileUtils::Store(const std::string& path, std::string_view json) {
    // The length before this call tells JournalFailed what to drop. With two files kept, a third
    // file's first write makes three and its failure cuts back to two; if the file was kept
    // earlier, the length has not grown and its old bytes stay.
    const std::size_t kept = journal_ ? journal_->size() : 0;
    if (!Journal(path)) return false;
    std::string error;
    if (ReplaceFileContent(path, SecurityHelper::AESEncrypt(json, key_), &error)) {
        // The record's own write has made the file match memory again.
        ForgetPutBack(path);
        return true;
    }
    LogError("save write failed: {}", error);
    // The journal is marked broken before the signal is raised, so a listener that runs at once
    // already finds JournalBroken() true.
    JournalFailed(kept);
    writeFailed(path);
    return false;
}

// Updates a file that must already exist, except during the first run. Item files may be new and
// therefore go to Store directly.
bool FileUtils::WriteAll(const std::string& path, std::string_view json) {
    if (!creating_ && !FileExists(path)) {
        // The failure that broke the journal has already been reported, so the later writes of the
        // operation fail silently.
        if (journalBroken_) return false;
        LogError("save write failed: {} does not exist", path);
        // Nothing has been kept for this call yet, so the current length is passed: the journal
        // breaks but loses no entry.
        JournalFailed(journal_ ? journal_->size() : 0);
        writeFailed(path);
        return false;
    }
    return Store(path, json);
}

// ---- Journal ----

bool FileUtils::Journal(const std::string& path) {
    if (!journal_) return true;
    if (journalBroken_) return false;
    const auto same = [&](const KeptFile& file) { return file.path == path; };
    // Only the first change counts. Keeping the bytes again at a second write would make an undo
    // stop at the operation's own intermediate state.
    if (std::any_of(journal_->begin(), journal_->end(), same)) return true;
    // A file that an undo could not put back still holds a change that memory no longer has:
    // the bytes to go back to are those that the undo meant to write.
    if (const auto pending = std::find_if(notPutBack_.begin(), notPutBack_.end(), same);
        pending != notPutBack_.end()) {
        // Copied, not moved: the pending entry is forgotten only after a successful change, so a
        // failed one leaves it to be retried at the next opening.
        journal_->push_back(*pending);
        return true;
    }
    try {
        // The bytes are kept as they lie on disk, still encrypted, so putting them back needs
        // neither the key nor readable JSON.
        journal_->push_back({path, ReadFileContent(path)});
    } catch (const std::exception& e) {
        LogError("save write refused: {}", e.what());
        JournalFailed(journal_->size());
        writeFailed(path);
        return false;
    }
    return true;
}

void FileUtils::JournalFailed(std::size_t keptBefore) {
    if (!journal_) return;
    journalBroken_ = true;
    // The minimum makes this a cut and never a growth. Entries of earlier successful changes stay,
    // since CloseJournal still needs them for the undo.
    journal_->resize(std::min(journal_->size(), keptBefore));
}

bool FileUtils::PutBack(const KeptFile& kept) {
    if (kept.bytes) {
        std::string error;
        if (ReplaceFileContent(kept.path, *kept.bytes, &error)) return true;
        LogError("save undo failed: {}", error);
        return false;
    }
    std::error_code ec;
    // Removing a file that is already gone sets no error, so that counts as put back.
    fs::remove(kept.path, ec);
    if (ec) {
        LogError("save undo failed: cannot delete {}: {}", kept.path, ec.message());
        return false;
    }
    TellWriteStep(WriteStep::Removed, kept.path);
    return true;
}

void FileUtils::ForgetPutBack(const std::string& path) {
    std::erase_if(notPutBack_, [&](const KeptFile& file) { return file.path == path; });
}

void FileUtils::OpenJournal() {
    // PutBack serves as the predicate: an entry whose file was restored is erased, one that failed
    // again stays for another try. This runs before the new journal exists, so the restored bytes
    // are what the new operation starts from.
    std::erase_if(notPutBack_, PutBack);
    // There is one journal at a time; opening again discards whatever an open one had kept.
    journal_.emplace();
    journalBroken_ = false;
}

// Closing clears the broken flag, so a caller that chooses `undo` by JournalBroken() must ask
// before this call. Without `undo` the kept bytes are simply dropped.
bool FileUtils::CloseJournal(bool undo) {
    if (!journal_) return true;
    std::vector<KeptFile> kept = std::move(*journal_);
    journal_.reset();
    journalBroken_ = false;
    if (!undo) return true;
    bool whole = true;
    for (auto file = kept.rbegin(); file != kept.rend(); ++file) {
        if (PutBack(*file)) continue;
        whole = false;
        // Keeps at most one pending entry per path. The path is read here before the entry is
        // moved into the list below.
        ForgetPutBack(file->path);
        notPutBack_.push_back(std::move(*file));
    }
    return whole;
}

std::optional<std::string> FileUtils::ReadAll(const std::string& path) const {
    std::optional<std::string> content;
    try {
        content = ReadFileContent(path);
    } catch (const std::exception& e) {
        throw RecordFileError(path, e.what());
    }
    // A missing file is told apart from a file with empty content; ReadRecord reports the two with
    // different reasons.
    if (!content) return std::nullopt;
    try {
        return SecurityHelper::AESDecrypt(*content, key_);
    } catch (const CryptoError& e) {
        throw RecordFileError(path, std::string("cannot be decrypted: ") + e.what());
    }
}

// `Com` is the stored form of a record, not the game entity. Going through WriteAll means that a
// record file which has vanished is reported, not quietly made again.
template <typename Com>
bool FileUtils::WriteRecord(const std::string& path, const Com& record) {
    return WriteAll(path, ToJson(record));
}

template <typename Com>
Com FileUtils::ReadRecord(const std::string& path) const {
    const std::optional<std::string> text = ReadAll(path);
    if (!text) throw RecordFileError(path, "missing");
    if (text->empty()) throw RecordFileError(path, "empty");
    try {
        // A parser error does not know the file, so it is rethrown with the path.
        return FromJson<Com>(*text);
    } catch (const std::exception& e) {
        throw RecordFileError(path, e.what());
    }
}

// ---- Records ----

bool FileUtils::WritePlayerData(const PlayerDataEntity& player) {
    // In each write and read pair below, the path and the stored type must match, or the reader
    // looks elsewhere or fails on the JSON.
    return WriteRecord(playerPath + "/Player.json", ConvertEntity::Convert2PlayerDataEntityCom(player));
}
PlayerDataEntity FileUtils::ReadPlayerData() const {
    return ConvertEntity::Convert2PlayerDataEntity(
        ReadRecord<PlayerDataEntityCom>(playerPath + "/Player.json"));
}

bool FileUtils::WriteCountManager(const CountManager& counts) {
    return WriteRecord(playerPath + "/CountManager.json", ConvertEntity::Convert2CountManagerCom(counts));
}
CountManager FileUtils::ReadCountManager() const {
    return ConvertEntity::Convert2CountManager(
        ReadRecord<CountManagerCom>(playerPath + "/CountManager.json"));
}

bool FileUtils::WriteTitles(const TitlesEntitys& titles) {
    return WriteRecord(titlePath + "/Title.json", ConvertEntity::Convert2TitlesEntityComList(titles));
}
TitlesEntitys FileUtils::ReadTitleEntity() const {
    return ConvertEntity::Convert2TitlesEntityList(ReadRecord<TitlesEntityComs>(titlePath + "/Title.json"));
}

bool FileUtils::WriteMaps(const MapsEntity& maps) {
    return WriteRecord(mapsPath + "/Maps.json", ConvertEntity::Convert2MapsEntityCom(maps));
}
MapsEntity FileUtils::ReadMapsEntity() const {
    return ConvertEntity::Convert2MapsEntity(ReadRecord<MapsEntityCom>(mapsPath + "/Maps.json"));
}

bool FileUtils::WriteADXData(const ADXEntity& ladder) {
    return WriteRecord(adenemyPath + "/ADEnemy.json", ConvertEntity::Convert2ADXEntityCom(ladder));
}
ADXEntity FileUtils::ReadADXEntity() const {
    return ConvertEntity::Convert2ADXEntity(ReadRecord<ADXEntityCom>(adenemyPath + "/ADEnemy.json"));
}

bool FileUtils::WriteEquipingData(const EquipingEntity& loadout) {
    return WriteRecord(equipingPath + "/MyEquips.json", ConvertEntity::Convert2EquipingCom(loadout));
}
EquipingEntity FileUtils::ReadEquiping() const {
    return ConvertEntity::Convert2EquipingEntity(ReadRecord<EquipingCom>(equipingPath + "/MyEquips.json"));
}
// The second loadout has the same format as the first and differs only in its file.
bool FileUtils::WriteEquipingData1(const EquipingEntity& loadout) {
    return WriteRecord(equipingPath + "/MyEquips1.json", ConvertEntity::Convert2EquipingCom(loadout));
}
EquipingEntity FileUtils::ReadEquiping1() const {
    return ConvertEntity::Convert2EquipingEntity(ReadRecord<EquipingCom>(equipingPath + "/MyEquips1.json"));
}

bool FileUtils::WriteSkillUseCount(const SkillUseCountEntity& star) {
    const std::string no = std::to_string(static_cast<std::int32_t>(star.id));
    // An id outside 0..99 is refused before the disk is touched: writeFailed is not raised and an
    // open journal stays unbroken. The other refusals by number or id below behave the same way.
    if (!IsFileNumber(no)) return false;
    return WriteRecord(skillUseCountPath + "/SkillUseCount" + no + ".json",
                       ConvertEntity::Convert2SkillUseCountEntityCom(star));
}
SkillUseCountEntity FileUtils::ReadSUCByNO(const std::string& no) const {
    // The path is built before the number is checked so that the error can name it; no file is
    // opened for a bad number.
    const std::string path = skillUseCountPath + "/SkillUseCount" + no + ".json";
    if (!IsFileNumber(no)) throw RecordFileError(path, "no such star");
    return ConvertEntity::Convert2SkillUseCountEntity(ReadRecord<SkillUseCountEntityCom>(path));
}

std::optional<int> FileUtils::StarEffectNumber(std::int32_t id) {
    if (id < 90 || id > 98) return std::nullopt;
    // Id 94 gives index 4 and so number 22, whose file is "DIYSkill22.json".
    return kStarNumbers[static_cast<std::size_t>(id - 90)];
}
bool FileUtils::WriteSkillDiyAttr(const SkillDescriptionEntity& effect) {
    const std::optional<int> number = StarEffectNumber(effect.ID);
    if (!number) return false;
    return WriteRecord(skillDiyAttrPath + "/DIYSkill" + std::to_string(*number) + ".json",
                       ConvertEntity::Convert2SkillDescriptionEntityCom(effect));
}
SkillDescriptionEntity FileUtils::ReadDIYSDByNO(const std::string& no) const {
    const std::string path = skillDiyAttrPath + "/DIYSkill" + no + ".json";
    if (!IsFileNumber(no)) throw RecordFileError(path, "no such star effect");
    return ConvertEntity::Convert2SkillDescriptionEntity(ReadRecord<SkillDescriptionEntityCom>(path));
}

bool FileUtils::WriteSkill(const SkillEntity& skill) {
    const std::int32_t id = skill.skillID;
    std::string name;
    // Id 3 goes to "DoubleAttack3", 101 to "DoubleAttack0" and 7 to "EmptySkill02".
    // ReadSYSSkillByNO finds the first two by "3" and "0", and ReadDIYSkillByNO finds the last by
    // "2".
    if (id >= 1 && id <= 5)
        name = "DoubleAttack" + std::to_string(id);
    else if (id == 101)
        name = "DoubleAttack0";
    else if (id >= 6 && id <= 8)
        name = "EmptySkill0" + std::to_string(id - 5);
    else
        return false;
    return WriteRecord(skillPath + "/" + name + ".json", ConvertEntity::Convert2SkillEntityCom(skill));
}
// The number alone picks the file; the skill's own id is not compared with it.
bool FileUtils::WriteSYSSkillByNO(const std::string& no, const SkillEntity& skill) {
    if (!IsFileNumber(no)) return false;
    return WriteRecord(skillPath + "/DoubleAttack" + no + ".json",
                       ConvertEntity::Convert2SkillEntityCom(skill));
}
SkillEntity FileUtils::ReadSYSSkillByNO(const std::string& no) const {
    const std::string path = skillPath + "/DoubleAttack" + no + ".json";
    if (!IsFileNumber(no)) throw RecordFileError(path, "no such skill");
    return ConvertEntity::Convert2SkillEntity(ReadRecord<SkillEntityCom>(path));
}
SkillEntity FileUtils::ReadDIYSkillByNO(const std::string& no) const {
    // The leading zero is part of the fixed name, so "2" finds "EmptySkill02" while "02" would
    // look for "EmptySkill002".
    const std::string path = skillPath + "/EmptySkill0" + no + ".json";
    if (!IsFileNumber(no)) throw RecordFileError(path, "no such skill");
    return ConvertEntity::Convert2SkillEntity(ReadRecord<SkillEntityCom>(path));
}

bool FileUtils::WriteSkillDescript(const SkillDescriptionEntity& effect) {
    const std::int32_t id = effect.ID;
    if (id < 1 || id > 10) return false;
    // Id 7 gives index 6 and so "22", the file "ToTargetAttack22.json". The range check above
    // keeps the index inside the ten entries.
    return WriteSYSSDByNO(kSystemEffectNumbers[static_cast<std::size_t>(id - 1)], effect);
}
bool FileUtils::WriteSYSSDByNO(const std::string& no, const SkillDescriptionEntity& effect) {
    if (!IsFileNumber(no)) return false;
    return WriteRecord(skillDescriptionPath + "/ToTargetAttack" + no + ".json",
                       ConvertEntity::Convert2SkillDescriptionEntityCom(effect));
}

bool FileUtils::WriteBag(const std::string& name, const BagEntity& bag) {
    // The name becomes part of a file name, so one with a separator or ".." is refused, which
    // keeps the file directly in the bag folder.
    if (name.find_first_of("/\\") != std::string::npos || name.find("..") != std::string::npos) return false;
    return WriteRecord(bagPath + "/" + name + "Bag.json", ConvertEntity::Convert2BagCom(bag));
}

// ---- Items ----

std::string FileUtils::ItemFilePath(const ItemEntity& item) const {
    const std::string id = std::to_string(static_cast<std::int32_t>(item.itemID));
    switch (static_cast<ItemKind>(static_cast<std::int32_t>(item.itemType))) {
        case ItemKind::Prop:
            return itemPropPath + "/Item" + id + ".json";
        case ItemKind::SkillFragment:
            return itemRingPath + "/Item" + id + ".json";
        // Companions of one id are separate pieces, so the code is part of the name: id 12 with
        // code 77 is "Item12_77.json". Props and fragments have one file per id.
        case ItemKind::Companion:
            return itemAttackPath + "/Item" + id + "_" +
                   std::to_string(static_cast<std::int64_t>(item.itemCode)) + ".json";
        // Equipment has no file of its own and yields an empty path; WriteItem and DelFileByItem
        // deal with it before they ask for one.
        case ItemKind::Equipment:
            break;
    }
    return {};
}

// True means that the folder was absent, whether or not making it succeeded; a failure is only
// logged.
bool FileUtils::RemakeFolder(const std::string& folder) {
    std::error_code ec;
    if (fs::is_directory(folder, ec)) return false;
    fs::create_directories(folder, ec);
    if (ec) LogError("cannot create the save folder {}: {}", folder, ec.message());
    return true;
}

bool FileUtils::WriteItem(const std::shared_ptr<ItemEntity>& item) {
    if (!item) return false;
    const std::int32_t type = item->itemType;
    // Checked on the plain number, before it is taken for an ItemKind in ItemFilePath.
    if (type < 0 || type > 3) {
        LogError("refused to save item {} of unknown kind {}", static_cast<std::int32_t>(item->itemID), type);
        return false;
    }
    if (type == static_cast<std::int32_t>(ItemKind::Equipment)) {
        // The code is the key, so a piece with a code already present replaces the earlier one.
        equips->Set(item->itemCode, item);
        return WriteEquipsItem();
    }
    const std::string path = ItemFilePath(*item);
    // A missing item file is normal, since the item may be new. Only a missing folder shows that
    // files have vanished and brings up the message.
    if (!creating_ && !FileExists(path)) {
        bool remade = RemakeFolder(itemEquipPath);
        // The call stands left of `||` so that it runs even when the equipment folder has just
        // been remade; the other way round it would be skipped.
        remade = RemakeFolder(fs::path(path).parent_path().string()) || remade;
        if (remade) showMessagePanel(kCleanedMessage);
    }
    return Store(path, ToJson(ConvertEntity::Convert2ItemCom(*item)));
}

bool FileUtils::WriteEquipsItem() {
    const std::string path = itemEquipPath + "/Equips.json";
    // Here the missing file is itself the sign of a loss, so the message is shown even if the
    // folder is still there. The file is then written from the dictionary in memory.
    if (!creating_ && !FileExists(path)) {
        RemakeFolder(itemEquipPath);
        showMessagePanel(kCleanedMessage);
    }
    return Store(path, ToJson(ConvertEntity::Convert2ItemComs(*equips)));
}

void FileUtils::ReadAllItem() {
    itemList.clear();
    // The order of the four bags must match kNames in ReadBag, which uses a name's position as the
    // index.
    bagList.assign(4, BagEntity{});
    for (BagEntity& bag : bagList)
        bag.bagDic = std::make_shared<ItemEntitys>();
    BagEntity& props = bagList[0];
    BagEntity& equipment = bagList[1];
    BagEntity& fragments = bagList[2];
    BagEntity& companions = bagList[3];

    // A companion saved with code 0 was never given one; such files are dropped.
    for (const fs::path& path : FilesBelowFolder(itemAttackPath)) {
        const std::string name = path.filename().string();
        const auto underscore = name.find('_');
        std::error_code ec;
        // "Item12_0.json" leaves "0.json" after the underscore and is removed, while
        // "Item12_10.json" leaves "10.json" and stays. The folder listing is complete before the
        // first removal, so nothing is deleted under a running iterator.
        if (underscore != std::string::npos && name.substr(underscore + 1) == "0.json") fs::remove(path, ec);
    }

    // Listed only after the removals above, so that the dropped files are not read.
    std::vector<std::string> files;
    for (const fs::path& path : FilesBelowFolder(itemPath))
        if (path.extension() == ".json") files.push_back(path.string());

    // The equipment bag is the store's own dictionary, so that a piece put into the bag is in
    // the next write of the equipment file, also when that file had vanished.
    equips = equipment.bagDic;
    for (const std::string& path : files) {
        // The loaded pieces are assigned into the existing dictionary. Pointing `equips` at a new
        // one would cut its tie to the equipment bag.
        if (fs::path(path).filename() == "Equips.json") {
            *equips = ConvertEntity::Convert2ItemEntitys(ReadRecord<ItemComs>(path));
            continue;
        }
        auto item =
            std::make_shared<ItemEntity>(ConvertEntity::Convert2ItemEntity(ReadRecord<ItemCom>(path)));
        // Holds items that no bag takes as well, such as those with a count below one.
        itemList.push_back(item);
        const std::int64_t code = item->itemCode;
        const std::int64_t id = static_cast<std::int32_t>(item->itemID);
        // The kind stored in the file picks the bag, not the folder in which the file was found.
        switch (static_cast<ItemKind>(static_cast<std::int32_t>(item->itemType))) {
            case ItemKind::Companion:
                // Companions are keyed by code and the first file in name order wins. Props and
                // fragments are keyed by id, where a later file replaces an earlier one.
                if (!companions.bagDic->Contains(code)) companions.bagDic->Set(code, item);
                break;
            // A count below one, which only a hand-edited file holds, is nothing to use or sell;
            // the next item of that id takes the file over.
            case ItemKind::SkillFragment:
                if (item->itemCount > 0) fragments.bagDic->Set(id, item);
                break;
            case ItemKind::Prop:
                if (item->itemCount > 0) props.bagDic->Set(id, item);
                break;
            case ItemKind::Equipment:
                break;
        }
    }
    // Set last: if a damaged file throws, the flag stays false and the next ReadBag scans again
    // from empty bags.
    scanned_ = true;
}

std::optional<BagEntity> FileUtils::ReadBag(std::string_view name) {
    static constexpr std::array<std::string_view, 4> kNames = {"Prop", "Equip", "Ring", "Attack"};
    const auto found = std::find(kNames.begin(), kNames.end(), name);
    if (found == kNames.end()) return std::nullopt;
    if (!scanned_) ReadAllItem();
    // "Ring" is at position 2 and gives the fragment bag. The entity is copied, but its dictionary
    // pointer is shared, so items put into the returned bag are seen by the store.
    return bagList[static_cast<std::size_t>(found - kNames.begin())];
}

bool FileUtils::DelFileByItem(const ItemEntity& item) {
    const std::int32_t type = item.itemType;
    if (type < 0 || type > 3) return false;
    if (type == static_cast<std::int32_t>(ItemKind::Equipment)) {
        equips->Remove(item.itemCode);
        return WriteEquipsItem();
    }
    const std::string path = ItemFilePath(item);
    const std::size_t kept = journal_ ? journal_->size() : 0;
    // The old bytes must be kept before the removal, or an undo could not bring the file back. A
    // broken journal refuses the removal.
    if (!Journal(path)) return false;
    std::error_code ec;
    // A file that is already gone sets no error, so deleting it again still answers true.
    fs::remove(path, ec);
    if (ec) {
        LogError("cannot delete the item file {}: {}", path, ec.message());
        JournalFailed(kept);
        writeFailed(path);
        return false;
    }
    // The file is now meant to be absent, so bytes still waiting from an earlier undo must not
    // bring it back.
    ForgetPutBack(path);
    TellWriteStep(WriteStep::Removed, path);
    return true;
}

bool FileUtils::DelFileByItem(const ItemEntitys& items) {
    // The codes are collected first because `items` may be the `equips` dictionary itself, as
    // ReadBag("Equip") hands it out; removing while looping over it would disturb the iteration.
    std::vector<std::int64_t> codes;
    for (const auto& [code, item] : items)
        codes.push_back(code);
    for (const std::int64_t code : codes)
        equips->Remove(code);
    return WriteEquipsItem();
}

EnemyDropList FileUtils::ConvertToDropList(std::string_view json) {
    return FromJson<EnemyDropList>(json);
}

std::int64_t FileUtils::CreateEquipCode() {
    // Each thread seeds its own generator once, so concurrent calls share no state and need no
    // lock.
    thread_local std::mt19937_64 source = [] {
        std::random_device entropy;
        std::seed_seq seed{entropy(), entropy(), entropy(), entropy()};
        return std::mt19937_64(seed);
    }();
    // The version nibble of a random identifier lands in the top four bits as 0100.
    const std::uint64_t bits = (source() & 0x0FFFFFFFFFFFFFFFULL) | 0x4000000000000000ULL;
    // The value lies between 0x4000000000000000 and 0x4FFFFFFFFFFFFFFF: the sign bit is clear and
    // 60 bits are random. It is never 0, so a companion given such a code is not dropped by the
    // scan.
    return static_cast<std::int64_t>(bits);
}

}  // namespace dt
