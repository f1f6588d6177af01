/*
 * Exercises the encrypted record store on a real folder: the first run, reading back, failed and
 * interrupted writes, the journal with its undo, damaged files, and the bags rebuilt from item
 * files. The fixture supplies fixed sources (identity, templates, random numbers, clock), and
 * NewGame runs the first start and hands back the store. Tests then change files behind the
 * store's back through Raw and PutRaw or through permissions. Where the state on disk matters,
 * they open a second FileUtils on the same folder, since the first one still holds its items in
 * memory.
 */
#include "records/FileUtils.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <map>
#include <sstream>

#include "TestFolder.h"
#include "records/ConvertEntity.h"
#include "records/Json.h"
#include "records/PlayerUtils.h"
#include "records/RecordCopy.h"
#include "records/SecurityHelper.h"
#include "records/SkillUtils.h"

namespace dt {
namespace {

namespace fs = std::filesystem;

// Sixteen characters, which is the key length of AES-128.
constexpr std::string_view kKey = "TestKey-16-bytes";

// The packaged templates that the first run loads, kept small: a kind and a name each.
class Templates {
public:
    Templates() {
        // The type decides the folder on disk: in the first run type 1 goes to the equipment file,
        // 2 to the ring folder and 0 to the prop folder.
        for (const auto& [id, type] :
             {std::pair{100, 1}, {200, 1}, {300, 1}, {400, 1}, {901, 2}, {902, 2}, {903, 2}, {999, 0}}) {
            Item item;
            item.itemID = id;
            item.itemType = type;
            item.itemName = "物品" + std::to_string(id);
            item.itemCount = 1;
            texts_["Items/Item" + std::to_string(id)] = ToJson(item);
        }
        for (int i = 1; i <= 45; ++i) {
            Titles title;
            title.titleID = i;
            title.titleName = "称号" + std::to_string(i);
            // The values exceed 32 bits, so a title whose experience is narrowed on the way to the
            // file and back shows up; title 45 must read back as 5000000045.
            title.titleExp = 5'000'000'000LL + i;
            texts_[TitleUtils::TemplatePath(i)] = ToJson(title);
        }
    }
    // After this the reader answers nullopt for the path, which is how a test makes the first run
    // fail partway.
    void Remove(const std::string& path) { texts_.erase(path); }
    ResourceReader Reader() const {
        // The lambda holds a pointer to this object, so the reader must not outlive it. Assigning
        // a new Templates to the same object keeps existing readers valid.
        return [this](std::string_view path) -> std::optional<std::string> {
            const auto found = texts_.find(std::string(path));
            if (found == texts_.end()) return std::nullopt;
            return found->second;
        };
    }

private:
    std::map<std::string, std::string> texts_;
};

// Gives each test its own data folder, whose path has non-ASCII characters and a space, so the
// file handling is tested on such a path throughout.
class FileUtilsTest : public ::testing::Test {
protected:
    FileUtilsTest() {
        identity.SetPlayerName("阿青");
        identity.InitMyID(clock, "device-7");
    }
    NewGameSources Sources() { return {identity, templates.Reader(), random, clock}; }
    // Expects the first run to take place, so it must be called on a folder without a game.
    std::unique_ptr<FileUtils> NewGame() {
        auto store = std::make_unique<FileUtils>(data, std::string(kKey));
        EXPECT_TRUE(store->InitIfNewGame(Sources()));
        return store;
    }
    // Returns the stored bytes without decrypting them. A file that cannot be opened gives an
    // empty string.
    std::string Raw(const std::string& path) const {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream out;
        out << in.rdbuf();
        return out.str();
    }
    // Writes past the store, with no encryption and no temporary file, and replaces what was
    // there. The stream is a temporary, so the bytes are flushed and the file closed before the
    // function returns.
    void PutRaw(const std::string& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    }

    // Must be declared before data, which is built from its path; members are initialised in the
    // order of their declaration.
    testing::TestFolder folder;
    std::string data = folder.str() + "/数据 目录";
    ManualClock clock{1'767'000'000'000};
    Random random{11};
    FirstGameData identity;
    Templates templates;
};

// The JSON of an in-memory record's plain form, to compare records member by member.
template <typename Memory>
std::string Plain(const Memory& record) {
    // The record type names its own plain form, so one helper serves the in-memory records that
    // have one.
    return ToJson(copy::Record<typename Memory::Forms::Plain>(record));
}

// Lists regular files only, as paths relative to the root. They are sorted because directory
// iteration has no fixed order; an empty folder leaves no trace in the result.
std::vector<std::string> FilesBelow(const fs::path& root) {
    std::vector<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(root))
        if (entry.is_regular_file()) files.push_back(entry.path().lexically_relative(root).string());
    std::sort(files.begin(), files.end());
    return files;
}

TEST_F(FileUtilsTest, FirstRunWritesTheWholeFolderAndReadsBackWhatWasBuilt) {
    auto store = NewGame();

    std::vector<std::string> expected = {"ADEnemy/ADEnemy.json",
                                         "Bga/AttackBag.json",
                                         "Bga/EquipBag.json",
                                         "Bga/PropBag.json",
                                         "Bga/RingBag.json",
                                         "Equiping/MyEquips.json",
                                         "Equiping/MyEquips1.json",
                                         "Item/EquipItem/Equips.json",
                                         "Item/PropItem/Item999.json",
                                         "Item/RingItem/Item901.json",
                                         "Item/RingItem/Item902.json",
                                         "Item/RingItem/Item903.json",
                                         "Maps/Maps.json",
                                         "Player/CountManager.json",
                                         "Player/Player.json",
                                         "Title/Title.json"};
    for (int n = 0; n <= 5; ++n)
        expected.push_back("Skill/Skill/DoubleAttack" + std::to_string(n) + ".json");
    for (int n = 1; n <= 3; ++n)
        expected.push_back("Skill/Skill/EmptySkill0" + std::to_string(n) + ".json");
    for (const char* no : {"01", "11", "21", "31", "41", "51", "22", "32", "42", "52"})
        expected.push_back(std::string("Skill/SkillDescription/ToTargetAttack") + no + ".json");
    for (const char* no : {"11", "12", "13", "21", "22", "23", "31", "32", "33"}) {
        expected.push_back(std::string("Skill/SkillDiyAttr/DIYSkill") + no + ".json");
        expected.push_back(std::string("Skill/SkillUseCount/SkillUseCount") + no + ".json");
    }
    std::sort(expected.begin(), expected.end());
    // The full list has 53 names, so an extra file, such as a leftover temporary one, fails the
    // test as surely as a missing one.
    EXPECT_EQ(FilesBelow(data), expected);
    // No companion exists yet, so this folder is empty and has to be checked apart from the file
    // list.
    EXPECT_TRUE(fs::is_directory(store->itemAttackPath));

    // Every file is one line of Base64 of the record's JSON under the key.
    const std::string raw = Raw(store->playerPath + "/Player.json");
    EXPECT_EQ(raw.find_first_of("\r\n"), std::string::npos);
    // Built again from the same identity and numbers, the record must match the stored text
    // exactly, member order included.
    const PlayerDataEntity built = PlayerUtils::InitPlayerData(identity, 0, 300);
    EXPECT_EQ(SecurityHelper::AESDecrypt(raw, kKey), Plain(built));

    EXPECT_EQ(Plain(store->ReadPlayerData()), Plain(built));
    EXPECT_EQ(Plain(store->ReadCountManager()), Plain(CountManagerUtils::InitADEnemy(clock)));
    EXPECT_EQ(Plain(store->ReadADXEntity()), Plain(ADEnemyUtils::InitADEnemy()));
    EXPECT_EQ(ConvertEntity::Convert2MapsEntityCom(store->ReadMapsEntity()), FileUtils::InitMaps());
    const TitlesEntitys titles = store->ReadTitleEntity();
    ASSERT_EQ(titles.size(), 45U);
    EXPECT_EQ(static_cast<std::int64_t>(titles[44].titleExp), 5'000'000'045LL);
    for (const EquipingEntity& loadout : {store->ReadEquiping(), store->ReadEquiping1()})
        for (auto slot : kEquipSlots)
            EXPECT_EQ(loadout.*slot, nullptr);
    // Number 0 is built by InitSystemSkill and number 5 by InitDoubleAttack, yet both come back
    // through the same reader.
    EXPECT_EQ(Plain(store->ReadSYSSkillByNO("0")), Plain(SkillUtils::InitSystemSkill(0)));
    EXPECT_EQ(Plain(store->ReadSYSSkillByNO("5")), Plain(SkillUtils::InitDoubleAttack(5)));
    EXPECT_EQ(Plain(store->ReadDIYSkillByNO("2")), Plain(SkillUtils::InitEmptySkill(2)));
    EXPECT_EQ(Plain(store->ReadDIYSDByNO("23")), Plain(SkillUtils::InitSDDIYSkill(2, 3)));
    EXPECT_EQ(Plain(store->ReadSUCByNO("31")), Plain(SkillUtils::InitSkillUseCount(3, 1)));

    // The bags come back from the item files: four starter pieces with distinct positive codes.
    const auto equipment = store->ReadBag("Equip");
    ASSERT_TRUE(equipment);
    ASSERT_EQ(equipment->bagDic->Size(), 4U);
    std::set<std::int64_t> codes;
    // The dictionary key must be the piece's own itemCode. The set then shows that the four codes
    // differ.
    for (const auto& [code, piece] : *equipment->bagDic) {
        EXPECT_GT(code, 0);
        EXPECT_EQ(static_cast<std::int64_t>(piece->itemCode), code);
        EXPECT_EQ(static_cast<std::int32_t>(piece->itemPowerLevel), 12);
        codes.insert(code);
    }
    EXPECT_EQ(codes.size(), 4U);
    // The bag shares the store's equipment dictionary and is no copy, so taking a piece out of the
    // bag changes what the store writes next.
    EXPECT_EQ(equipment->bagDic, store->equips);
    // The template has a count of 1, so the 16 comes from the first run and has been through the
    // file.
    EXPECT_EQ(static_cast<std::int64_t>((*store->ReadBag("Ring")->bagDic->Find(901))->itemCount), 16);
    EXPECT_EQ(store->ReadBag("Prop")->bagDic->Size(), 1U);
    // Bag names are case-sensitive, and an unknown one gives nullopt with no exception.
    EXPECT_EQ(store->ReadBag("prop"), std::nullopt);

    // A second start finds the game.
    FileUtils again(data, std::string(kKey));
    EXPECT_FALSE(again.InitIfNewGame(Sources()));
}

TEST(ItemCodes, AreFreshIdentifiersWhateverTheGamesSeed) {
    // A game started again with the seed of an earlier run draws its chances anew from the same
    // sequence; its new pieces must still get codes no piece holds.
    std::set<std::int64_t> codes;
    for (int i = 0; i < 20000; ++i) {
        const std::int64_t code = FileUtils::CreateEquipCode();
        // The top four bits must be 0100, so the sign bit is clear and the code is positive as a
        // signed number. The cast to unsigned comes first so that the shift brings in zeros and
        // not copies of the sign bit.
        EXPECT_EQ(static_cast<std::uint64_t>(code) >> 60, 0x4U) << code;
        codes.insert(code);
    }
    EXPECT_EQ(codes.size(), 20000U);
}

TEST_F(FileUtilsTest, FirstRunThatStopsHalfWayRunsAgainAtTheNextStart) {
    // One equipment template is missing, so the run throws after it has begun.
    templates.Remove("Items/Item400");
    {
        FileUtils store(data, std::string(kKey));
        EXPECT_THROW(store.InitIfNewGame(Sources()), std::runtime_error);
        // The unfinished run must still count as no game, or the next start would try to load a
        // partial folder.
        EXPECT_TRUE(store.IsNewGame());
    }
    templates = Templates();
    auto store = NewGame();
    // Four pieces and no more: what the first attempt may have left behind does not add to the
    // second.
    EXPECT_EQ(store->ReadBag("Equip")->bagDic->Size(), 4U);
}

TEST_F(FileUtilsTest, FailedWriteReturnsFalseAndKeepsTheOldFile) {
    auto store = NewGame();
    const std::string path = store->playerPath + "/Player.json";
    const std::string before = Raw(path);
    std::vector<std::string> failed;
    store->writeFailed.Connect([&](const std::string& file) { failed.push_back(file); });

    PlayerDataEntity player = store->ReadPlayerData();
    player.glod = 999;
    // Takes away the write permission of the folder but leaves reading and entering it, so the
    // store can still see the old file while it cannot create or replace one.
    fs::permissions(store->playerPath, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                           fs::perms::group_exec | fs::perms::others_read |
                                           fs::perms::others_exec);
    {
        testing::WithoutPrivileges user;
        // The root user ignores permission bits, so the write fails only if the privileges were
        // really dropped. The assertion stops the test when they were not.
        ASSERT_TRUE(user.Works());
        EXPECT_FALSE(store->WritePlayerData(player));
    }
    fs::permissions(store->playerPath, fs::perms::owner_write, fs::perm_options::add);
    EXPECT_EQ(Raw(path), before);
    // The failure is reported once and names the record itself, not a temporary file.
    EXPECT_EQ(failed, std::vector<std::string>{path});
    // The failed write must leave no temporary file in the folder either.
    EXPECT_EQ(FilesBelow(store->playerPath), (std::vector<std::string>{"CountManager.json", "Player.json"}));

    // A record file is never made by its writer: a vanished one stays vanished.
    fs::remove(store->adenemyPath + "/ADEnemy.json");
    EXPECT_FALSE(store->WriteADXData(ADEnemyUtils::InitADEnemy()));
    EXPECT_FALSE(fs::exists(store->adenemyPath + "/ADEnemy.json"));
}

// The folder is the root user's, so every write of the unprivileged user fails.
TEST_F(FileUtilsTest, AJournalStopsAtAFailedWriteAndPutsBackWhatItChangedEvenLater) {
    auto store = NewGame();
    const std::string player = store->playerPath + "/Player.json";
    const std::string counts = store->playerPath + "/CountManager.json";
    const std::string before = Raw(player);
    PlayerDataEntity rich = store->ReadPlayerData();
    rich.glod = 999;
    CountManager used = store->ReadCountManager();
    used.taskDoneCount = 7;
    std::vector<std::string> failed;
    store->writeFailed.Connect([&](const std::string& file) { failed.push_back(file); });

    store->OpenJournal();
    // This write succeeds inside the journal, so there is something to put back once a later write
    // fails.
    ASSERT_TRUE(store->WritePlayerData(rich));
    {
        testing::WithoutPrivileges user;
        ASSERT_TRUE(user.Works());
        EXPECT_FALSE(store->WriteTitles(store->ReadTitleEntity()));
        EXPECT_TRUE(store->JournalBroken());
    }
    // Nothing more of the operation is written, and only the failed write is told.
    const std::string countsBefore = Raw(counts);
    // Privileges are back and the write could succeed, but a broken journal refuses it. The
    // refusal does not raise writeFailed again, as the list below shows.
    EXPECT_FALSE(store->WriteCountManager(used));
    EXPECT_EQ(Raw(counts), countsBefore);
    EXPECT_EQ(failed, std::vector<std::string>{store->titlePath + "/Title.json"});
    {
        testing::WithoutPrivileges user;
        // Passing true asks for the undo. It has to write Player.json, which this user cannot, so
        // the call returns false and the undo stays pending.
        EXPECT_FALSE(store->CloseJournal(true)) << "the undo could not write";
    }
    // The file keeps the new value until the undo is finished, although the journal itself no
    // longer counts as broken.
    EXPECT_EQ(store->ReadPlayerData().glod, 999);
    EXPECT_FALSE(store->JournalBroken());

    // The next operation first finishes the undo.
    store->OpenJournal();
    // Opening the next journal performs the pending undo before anything else, and the file has
    // its earlier bytes again.
    EXPECT_EQ(Raw(player), before);
    EXPECT_TRUE(store->CloseJournal(false));

    // Unless the record was written again in between: the file then holds what memory holds.
    store->OpenJournal();
    ASSERT_TRUE(store->WritePlayerData(rich));
    {
        testing::WithoutPrivileges user;
        EXPECT_FALSE(store->WriteCountManager(used));
        EXPECT_FALSE(store->CloseJournal(true));
    }
    rich.glod = 5;
    // This write outside a journal replaces the pending undo of the file. Without that rule the
    // next OpenJournal would bring back the old value over the 5.
    ASSERT_TRUE(store->WritePlayerData(rich));
    store->OpenJournal();
    EXPECT_EQ(store->ReadPlayerData().glod, 5);
    store->CloseJournal(false);
}

TEST_F(FileUtilsTest, CutShortWriteLeavesTheOldFileReadableAndIsNotScanned) {
    auto store = NewGame();
    const std::string ring = store->itemRingPath + "/Item901.json";
    // What a write cut short by a crash leaves: the temporary file beside the whole old one.
    PutRaw(ring + ".partial", "eyJpdGVtSUQiOjkwMSwi");
    // This item has no finished file at all, so a scan that accepted the temporary name would meet
    // an empty record or count a fourth fragment.
    PutRaw(store->itemRingPath + "/Item905.json.partial", "");

    // A new store has nothing in memory, so the bag it returns must come from the files.
    FileUtils restarted(data, std::string(kKey));
    const auto fragments = restarted.ReadBag("Ring");
    ASSERT_TRUE(fragments);
    EXPECT_EQ(fragments->bagDic->Size(), 3U);
    EXPECT_EQ(static_cast<std::int64_t>((*fragments->bagDic->Find(901))->itemCount), 16);
    EXPECT_EQ(restarted.itemList.size(), 4U);

    // The next write of that item replaces both.
    auto item = *fragments->bagDic->Find(901);
    item->itemCount = 20;
    EXPECT_TRUE(restarted.WriteItem(item));
    EXPECT_FALSE(fs::exists(ring + ".partial"));
}

TEST_F(FileUtilsTest, PlayerFileThatIsThereButNoFileMakesNoNewGame) {
    const std::string player = data + "/Player/Player.json";
    const std::string titles = data + "/Title/Title.json";
    // Just the files are wanted; the returned store is dropped at once.
    NewGame();
    const std::string before = Raw(titles);
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"a folder", [&] { fs::create_directory(player); }},
        {"a link to nowhere", [&] { fs::create_symlink(data + "/nowhere.json", player); }},
    };
    for (const auto& [what, put] : cases) {
        // Works for each state the loop meets: the ordinary file, the empty folder and the link,
        // of which it removes the link and not its target.
        fs::remove(player);
        put();
        FileUtils store(data, std::string(kKey));
        EXPECT_FALSE(store.IsNewGame()) << what;
        EXPECT_FALSE(store.InitIfNewGame(Sources())) << what;
        // The record is present but unreadable, so the caller gets an error naming a file and not
        // a default player.
        EXPECT_THROW(store.ReadPlayerData(), RecordFileError) << what;
        EXPECT_EQ(Raw(titles), before) << what << ": the first run overwrote the game";
    }
}

TEST_F(FileUtilsTest, ItemFolderThatCannotBeListedStopsTheScan) {
    // The path is copied because the store it belongs to is destroyed at the end of this
    // statement.
    const std::string items = NewGame()->itemPath;
    FileUtils store(data, std::string(kKey));
    // Only the ring folder is closed, yet the test asks for the equipment bag: one scan serves all
    // the bags, and a part of the files is not enough.
    fs::permissions(store.itemRingPath, fs::perms::none);
    {
        testing::WithoutPrivileges user;
        ASSERT_TRUE(user.Works());
        try {
            store.ReadBag("Equip");
            ADD_FAILURE() << "a bag was rebuilt from part of the item files";
        } catch (const RecordFileError& e) {
            // The error names the root of the item folders, not the subfolder that could not be
            // entered.
            EXPECT_EQ(e.file(), items);
        }
    }
    // Gives access back so that the folder can be listed and removed again.
    fs::permissions(store.itemRingPath, fs::perms::owner_all);
}

TEST_F(FileUtilsTest, DamagedOrMissingFileNamesTheFile) {
    auto store = NewGame();
    const std::string path = store->playerPath + "/Player.json";
    const std::string cipher = Raw(path);
    // Each case breaks a different stage of reading: decoding, decrypting, parsing, filling the
    // members, or finding the file at all. A missing file is given as nullopt.
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"not Base64", "这不是密文"},
        {"cut short", cipher.substr(0, cipher.size() - 8)},
        {"another key", SecurityHelper::AESEncrypt(R"({"id":1})", "AnotherKey-16byt")},
        {"not JSON", SecurityHelper::AESEncrypt("{\"id\":", kKey)},
        {"wrong shape", SecurityHelper::AESEncrypt(R"({"glod":"lots"})", kKey)},
        {"empty", ""},
        {"missing", std::nullopt},
    };
    for (const auto& [what, content] : cases) {
        // Starts each case without the file; the missing case then simply puts nothing back.
        fs::remove(path);
        if (content) PutRaw(path, *content);
        try {
            store->ReadPlayerData();
            ADD_FAILURE() << what << " was read";
        } catch (const RecordFileError& e) {
            EXPECT_EQ(e.file(), path) << what;
            EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << what;
        }
        EXPECT_EQ(content ? std::optional(Raw(path)) : std::nullopt, content)
            << what << ": the file was changed";
    }

    // A damaged item file stops the scan with its name; so does an item of no known kind.
    const std::string prop = store->itemPropPath + "/Item999.json";
    for (const std::string& content :
         {std::string("garbage"), SecurityHelper::AESEncrypt(R"({"itemID":999,"itemType":7})", kKey)}) {
        PutRaw(prop, content);
        // A new store for each content, since the scan happens on the first ReadBag. The
        // constructor stays outside the try block because the error is expected from the read
        // alone.
        FileUtils restarted(data, std::string(kKey));
        try {
            restarted.ReadBag("Prop");
            ADD_FAILURE() << content << " was scanned";
        } catch (const RecordFileError& e) {
            EXPECT_EQ(e.file(), prop);
        }
    }
}

// Sets just the members that decide where an item is stored, plus its count. The code defaults to
// nothing and must be passed, with 0 for kinds that are told apart by their ID.
std::shared_ptr<ItemEntity> NewItem(int id, ItemKind kind, std::int64_t code, std::int64_t count = 1) {
    auto item = std::make_shared<ItemEntity>();
    item->itemID = id;
    item->itemType = static_cast<std::int32_t>(kind);
    item->itemCode = code;
    item->itemCount = count;
    return item;
}

TEST_F(FileUtilsTest, ItemFilesMakeTheBags) {
    auto store = NewGame();
    ASSERT_TRUE(store->ReadBag("Equip"));
    EXPECT_TRUE(store->WriteItem(NewItem(810, ItemKind::Companion, 0)));
    // The same companion with a real code replaces the one saved with code 0; after the restart
    // there is one companion, and its file with the suffix _0 is gone.
    EXPECT_TRUE(store->WriteItem(NewItem(810, ItemKind::Companion, 10)));
    EXPECT_TRUE(store->WriteItem(NewItem(21, ItemKind::Prop, 0, 2)));
    // A second write of prop 21 replaces the first, so the count read back is 5 and not 7.
    EXPECT_TRUE(store->WriteItem(NewItem(21, ItemKind::Prop, 0, 5)));
    // A kind outside the known ones has no folder, so writing and deleting both return false.
    EXPECT_FALSE(store->WriteItem(NewItem(21, static_cast<ItemKind>(5), 0)));
    EXPECT_FALSE(store->DelFileByItem(*NewItem(21, static_cast<ItemKind>(-1), 0)));
    EXPECT_TRUE(store->DelFileByItem(*NewItem(22, ItemKind::Prop, 0)));  // never saved

    // An equipment piece saved under a code it already has replaces its entry.
    auto piece = store->equips->begin()->second;
    piece->itemPowerLevel = 13;
    EXPECT_TRUE(store->WriteItem(piece));
    EXPECT_EQ(store->equips->Size(), 4U);
    // Taking a piece out of the bag takes it out of the equipment file.
    auto bag = store->ReadBag("Equip");
    // Takes the second entry because the first is the piece whose level is checked after the
    // restart. The code is copied before Remove takes the entry away.
    const std::int64_t gone = (bag->bagDic->begin() + 1)->first;
    bag->bagDic->Remove(gone);
    // Writes the equipment dictionary as it now stands, which is what makes the removal last: four
    // pieces become three.
    EXPECT_TRUE(store->WriteEquipsItem());

    FileUtils restarted(data, std::string(kKey));
    const auto companions = restarted.ReadBag("Attack");
    EXPECT_EQ(companions->bagDic->Size(), 1U);
    EXPECT_TRUE(companions->bagDic->Contains(10));
    EXPECT_FALSE(fs::exists(restarted.itemAttackPath + "/Item810_0.json"));
    EXPECT_EQ(static_cast<std::int64_t>((*restarted.ReadBag("Prop")->bagDic->Find(21))->itemCount), 5);
    const auto equipment = restarted.ReadBag("Equip");
    EXPECT_EQ(equipment->bagDic->Size(), 3U);
    EXPECT_FALSE(equipment->bagDic->Contains(gone));
    EXPECT_EQ(static_cast<std::int32_t>((*equipment->bagDic->Find(piece->itemCode))->itemPowerLevel), 13);
}

TEST_F(FileUtilsTest, VanishedItemFoldersAndEquipmentFileAreMadeAgain) {
    auto store = NewGame();
    // Loads the equipment into memory before its file disappears; the last check relies on those
    // four pieces.
    ASSERT_TRUE(store->ReadBag("Equip"));
    std::vector<std::string> messages;
    store->showMessagePanel.Connect([&](const std::string& text) { messages.push_back(text); });

    // A cleaning app removed the equipment folder and the fragment folder.
    fs::remove_all(store->itemEquipPath);
    fs::remove_all(store->itemRingPath);
    EXPECT_TRUE(store->WriteItem(NewItem(904, ItemKind::SkillFragment, 0, 2)));
    // Making a folder again is announced once. The second fragment finds the folder in place and
    // adds no message, while the equipment folder below brings a message of its own.
    EXPECT_EQ(messages, std::vector<std::string>{FileUtils::kCleanedMessage});
    EXPECT_TRUE(store->WriteItem(NewItem(905, ItemKind::SkillFragment, 0, 1)));
    EXPECT_EQ(messages.size(), 1U);

    auto piece = NewItem(150, ItemKind::Equipment, 123456789);
    EXPECT_TRUE(store->WriteItem(piece));
    EXPECT_EQ(messages.size(), 2U);

    FileUtils restarted(data, std::string(kKey));
    // Only 904 and 905 remain, because the fragments 901 to 903 were deleted with their folder and
    // are not written again.
    EXPECT_EQ(restarted.ReadBag("Ring")->bagDic->Size(), 2U);
    // All the equipment shares one file, so saving the new piece wrote the four from memory along
    // with it.
    EXPECT_EQ(restarted.ReadBag("Equip")->bagDic->Size(), 5U);
}

TEST(DropTable, PackedByTheBuildUnderItsKeyAndParsedRowByRow) {
    std::ifstream in(DT_DROP_SAMPLE, std::ios::binary);
    std::ostringstream packed;
    packed << in.rdbuf();
    // A file that could not be opened also yields an empty string, so this stops the test before
    // decryption.
    ASSERT_FALSE(packed.str().empty());
    // A brace is not in the Base64 alphabet, so finding one would mean that the table was packed
    // as readable JSON.
    EXPECT_EQ(packed.str().find('{'), std::string::npos);
    const EnemyDropList rows =
        FileUtils::ConvertToDropList(SecurityHelper::AESDecrypt(packed.str(), Content::KEY));
    ASSERT_EQ(rows.size(), 2U);
    EXPECT_EQ(rows[1], (EnemyDropEntity{2, 1000, 121, 5, 2}));
    // ConvertToDropList takes text that is already decrypted. A word where a number belongs is an
    // error and does not become a row with 0.
    EXPECT_THROW(FileUtils::ConvertToDropList(R"([{"ID":"one"}])"), RecordError);
}

}  // namespace
}  // namespace dt
