#include "ServerFixture.h"
#include "server/AccPanel.h"
#include "server/CloudSave.h"

#include <filesystem>
#include <future>

#include "base/AtomicFile.h"
#include "records/ZipHelper.h"

namespace dt::testing {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr char kPhone[] = "13800001111";
const std::string kPassword = "test-archive-pass";

// The digest of every save file below a data folder, by relative path; the player file is left
// out when asked, since a restore attempt stores the phone number in it.
std::map<std::string, std::string> SaveFiles(const fs::path& data, bool withPlayer = true) {
    std::map<std::string, std::string> files;
    for (const std::string& folder : ZipHelper::SaveFolders())
        for (const auto& entry : fs::recursive_directory_iterator(data.string() + folder))
            if (entry.is_regular_file())
                files[fs::relative(entry.path(), data).string()] =
                    SecurityHelper::ToMD5(*ReadFileContent(entry.path()));
    if (!withPlayer) files.erase("Player/Player.json");
    return files;
}

// A second game in its own data folder, with its own client and account screen.
struct OtherGame {
    TestFolder folder;
    FirstGameData identity;
    std::unique_ptr<GameData> game;
    NewWork net{std::string(Content::KEY)};
};

class CloudSaveTest : public ServerFixture {
public:
    // The screens go before the other game and its client.
    ~CloudSaveTest() override { driver.reset(); }

protected:
    CloudSaveTest() {
        other.identity.SetPlayerName("小月");
        other.identity.InitMyID(clock, "device-9");
        // The file server keeps the last archive under its name.
        http.On("/Home/FileUpload", [this](const Heard& heard) {
            if (!heard.parts.empty()) stored["/src/" + heard.parts[0].fileName] = heard.parts[0].content;
            return Answer{200, uploadAnswer};
        });
        http.On("/src/" + std::string(kPhone) + ".zip", [this](const Heard& heard) {
            const auto found = stored.find(heard.path);
            return found == stored.end() ? Answer{404, ""} : Answer{200, found->second};
        });
    }
    // Both account screens in the scene; only the one shown can be tapped.
    test::GameDriver& Screens() {
        return Driver([this](Scene& scene) {
            mine = &scene.Add<AccPanel>(Game(), Client(), kPassword);
            other.game = std::make_unique<GameData>(
                GameSources{other.folder.str(), resources.Reader(), random, clock, &other.identity});
            EXPECT_FALSE(other.game->Start().has_value());
            other.game->toast.Connect([this](const std::string& text) { toasts.push_back(text); });
            other.net.Attach(other.game.get());
            theirs = &scene.Add<AccPanel>(*other.game, other.net, kPassword);
        });
    }
    void Show(AccPanel& panel, GameData& game) {
        game.isRead = 1;
        game.isWrite = 1;
        mine->Hide();
        theirs->Hide();
        panel.Show();
        driver->Frames(1);
    }
    // Saves this game's folder to the file server through its screen.
    void SaveMine() {
        Show(*mine, Game());
        InputField(driver->Find("saveTxt")).Set(kPhone);
        driver->Tap("writeBtn");
        driver->Tap("saveOkBtn");
        ASSERT_TRUE(Until([this] { return !mine->Busy(); }));
    }
    void RestoreTheirs(const char* phone = kPhone) {
        Show(*theirs, *other.game);
        if (driver->IsShown("loadCancelBtn")) driver->Tap("loadCancelBtn");
        InputField(driver->Find("loadTxt")).Set(phone);
        driver->Tap("readBtn");
        driver->Tap("loadOkBtn");
        Until([this] { return !theirs->Busy() || driver->Game().QuitRequested(); });
    }

    OtherGame other;
    AccPanel* mine = nullptr;
    AccPanel* theirs = nullptr;
    std::map<std::string, std::string> stored;
    std::string uploadAnswer = "OK";
};

TEST_F(CloudSaveTest, ASaveGoesUpIsRestoredElsewhereAndPlaysOn) {
    Game().player.glod = 4321;
    Game().SavePlayerData();
    Screens();
    SaveMine();
    EXPECT_TRUE(Toasted(AccPanel::kSaved));
    const auto uploads = http.HeardAt("/Home/FileUpload");
    ASSERT_EQ(uploads.size(), 1U);
    ASSERT_EQ(uploads[0].parts.size(), 1U);
    EXPECT_EQ(uploads[0].parts[0].name, "13800001111.zip");
    EXPECT_EQ(uploads[0].parts[0].fileName, "13800001111.zip");
    EXPECT_EQ(uploads[0].parts[0].contentType, "application/octet-stream");
    EXPECT_FALSE(fs::exists(mine->ArchivePath()));
    EXPECT_EQ(SavedPlayer().saveDate.Str(), clock.Today());
    EXPECT_EQ(SavedPlayer().phone.Str(), kPhone);
    const auto original = SaveFiles(folder.path());

    RestoreTheirs();
    EXPECT_TRUE(Toasted(AccPanel::kRestored));
    EXPECT_TRUE(driver->Game().QuitRequested());
    // What the old run still writes before it ends never reaches the restored save.
    other.game->player.objName = "旧档";
    ASSERT_TRUE(other.game->SavePlayerData());
    // The old run's client sends nothing more, and no other save or restore starts.
    other.net.UploadRedCount({});
    EXPECT_EQ(other.net.RunningRoutines(), 0);
    theirs->Save();
    EXPECT_EQ(http.HeardAt("/Home/FileUpload").size(), 1U);

    // The next start puts the restored save in place before it reads anything.
    ASSERT_TRUE(CloudSave::Recover(other.folder.str()));
    // Every save file came across; only the player carries the day of the restore.
    auto restored = SaveFiles(other.folder.path());
    EXPECT_EQ(restored.size(), original.size());
    for (const auto& [path, bytes] : original)
        if (path != "Player/Player.json") {
            EXPECT_EQ(restored[path], bytes) << path;
        }
    for (const char* leftover : {CloudSave::kStagingFolder, CloudSave::kRetiredFolder, "13800001111.zip"})
        EXPECT_FALSE(fs::exists(other.folder.path() / leftover)) << leftover;

    // And plays the restored game.
    GameData next(GameSources{other.folder.str(), resources.Reader(), random, clock, &other.identity});
    ASSERT_FALSE(next.Start().has_value());
    EXPECT_EQ(next.player.objName.Str(), "阿青");
    EXPECT_EQ(next.player.glod, 4321);
    EXPECT_EQ(next.player.loadDate.Str(), clock.Today());
    next.player.glod = next.player.glod + 1;
    ASSERT_TRUE(next.SavePlayerData());
    EXPECT_EQ(FileUtils(other.folder.str()).ReadPlayerData().glod, 4322);
}

TEST_F(CloudSaveTest, ABadArchiveChangesNothing) {
    Screens();
    const auto before = SaveFiles(other.folder.path(), false);
    stored["/src/13800001111.zip"] = "this is not an archive";
    RestoreTheirs();
    EXPECT_TRUE(Toasted(AccPanel::kUnpackFailed));
    EXPECT_FALSE(driver->Game().QuitRequested());
    EXPECT_EQ(SaveFiles(other.folder.path(), false), before);
    EXPECT_EQ(FileUtils(other.folder.str()).ReadPlayerData().objName.Str(), "小月");
    EXPECT_FALSE(fs::exists(other.folder.path() / CloudSave::kStagingFolder));

    // A good archive of a save whose player file is damaged is refused as well.
    TestFolder damaged;
    fs::copy(folder.path(), damaged.path(),
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    ASSERT_TRUE(ReplaceFileContent(damaged.path() / "Player/Player.json", "junk"));
    const std::string archive = damaged.str() + "/13800001111.zip";
    ASSERT_TRUE(CloudSave::Pack(damaged.str(), archive, kPassword, clock));
    stored["/src/13800001111.zip"] = *ReadFileContent(archive);
    toasts.clear();
    RestoreTheirs();
    EXPECT_TRUE(Toasted(AccPanel::kUnpackFailed));
    EXPECT_EQ(SaveFiles(other.folder.path(), false), before);
    EXPECT_EQ(FileUtils(other.folder.str()).ReadPlayerData().objName.Str(), "小月");

    // A missing archive is a failed download.
    stored.clear();
    toasts.clear();
    RestoreTheirs();
    EXPECT_EQ(toasts, std::vector<std::string>{AccPanel::kLoadFailed});
}

// A restore that is cancelled, or whose download never ends, replaces nothing, lets the game go
// on, and lets another restore start.
TEST_F(CloudSaveTest, ACancelledOrSilentDownloadEndsAndReplacesNothing) {
    Screens();
    SaveMine();
    toasts.clear();
    const std::string path = "/src/" + std::string(kPhone) + ".zip";
    const auto before = SaveFiles(other.folder.path(), false);
    const auto untouched = [&](const char* what) {
        EXPECT_FALSE(theirs->Busy()) << what;
        EXPECT_FALSE(driver->Game().QuitRequested()) << what;
        EXPECT_FALSE(Toasted(AccPanel::kRestored)) << what;
        EXPECT_EQ(SaveFiles(other.folder.path(), false), before) << what;
        EXPECT_FALSE(fs::exists(theirs->ArchivePath())) << what;
        EXPECT_FALSE(fs::exists(other.folder.path() / CloudSave::kStagingFolder)) << what;
    };

    // The archive is held back until the player has cancelled.
    std::promise<void> gate;
    const std::shared_future<void> opened = gate.get_future().share();
    http.On(path, [this, opened, path](const Heard&) {
        opened.wait_for(10s);
        return Answer{200, stored[path]};
    });
    Show(*theirs, *other.game);
    InputField(driver->Find("loadTxt")).Set(kPhone);
    driver->Tap("readBtn");
    driver->Tap("loadOkBtn");
    ASSERT_TRUE(Until([&] { return http.HeardAt(path).size() == 1; }));
    driver->Tap("loadCancelBtn");
    // The download stops at once, while the file server still holds the archive back.
    EXPECT_TRUE(Until([this] { return other.net.RunningRoutines() == 0; }));
    gate.set_value();
    ASSERT_TRUE(Until([this] { return other.net.RunningRoutines() == 0; }));
    EXPECT_FALSE(driver->IsShown("confirmPanel"));
    untouched("cancelled");
    EXPECT_TRUE(toasts.empty()) << toasts.front();

    // A file server that never answers: the download ends at the time-out of every request.
    other.net.timeout = 300ms;
    http.On(path, [](const Heard&) { return Answer{200, "", true}; });
    RestoreTheirs();
    untouched("silent");
    EXPECT_EQ(toasts, std::vector<std::string>{AccPanel::kLoadFailed});

    // Nothing was left locked: the next restore goes through.
    other.net.timeout = 10s;
    http.On(path, [this, path](const Heard&) { return Answer{200, stored[path]}; });
    RestoreTheirs();
    EXPECT_TRUE(Toasted(AccPanel::kRestored));
}

// An account screen that goes while its save or restore is under way stops the transfer: nothing
// calls back into the screen, and its archive does not stay behind.
TEST_F(CloudSaveTest, AScreenThatGoesStopsItsTransfer) {
    Driver();
    Game().isRead = 1;
    Game().isWrite = 1;
    Game().player.phone = kPhone;
    Net().timeout = 300ms;
    for (const char* path : {"/Home/FileUpload", "/src/13800001111.zip"}) {
        http.On(path, [](const Heard&) { return Answer{200, "", true}; });
        auto panel = std::make_unique<AccPanel>(Game(), Client(), kPassword);
        panel->Show();
        driver->Frames(1);
        const bool restore = path[1] == 's';
        restore ? panel->DownLoad() : panel->Save();
        ASSERT_TRUE(panel->Busy()) << path;
        const std::string archive = panel->ArchivePath();
        ASSERT_TRUE(Until([&] { return http.HeardAt(path).size() == 1; })) << path;
        toasts.clear();
        panel.reset();
        ASSERT_TRUE(Settled()) << path;
        EXPECT_TRUE(toasts.empty()) << path << ": " << toasts.front();
        EXPECT_FALSE(fs::exists(archive)) << path;
    }
}

TEST_F(CloudSaveTest, AFailedUploadKeepsNothingAndOneTransferRunsAtATime) {
    Screens();
    uploadAnswer = "OK\n";
    SaveMine();
    EXPECT_TRUE(Toasted(AccPanel::kSaveFailed));
    EXPECT_FALSE(fs::exists(mine->ArchivePath()));
    EXPECT_EQ(SavedPlayer().saveDate.Str(), "");

    http.On("/Home/FileUpload", [](const Heard&) { return Answer{200, "", true}; });
    Net().timeout = 300ms;
    mine->Save();
    mine->Save();
    mine->DownLoad();
    ASSERT_TRUE(Until([this] { return !mine->Busy(); }));
    EXPECT_EQ(http.HeardAt("/Home/FileUpload").size(), 2U);
    EXPECT_TRUE(http.HeardAt("/src/13800001111.zip").empty());
}

// The phone that a save or a restore stores first must be kept before anything is sent: the
// player then reads that it could not be saved, and not what the transfer would have told. The
// day of a save is kept with its write or not at all; the upload itself was done, and is told.
TEST_F(CloudSaveTest, NothingIsSentOrKeptPastAFailedWriteOfThePlayer) {
    Screens();
    Show(*mine, Game());
    const std::string phone = Game().player.phone.Str();
    ASSERT_NE(phone, kPhone);
    // Only the player's folder refuses writes: the archive, packed beside it, could be made.
    fs::permissions(folder.path(), fs::perms::others_write, fs::perm_options::add);
    const fs::path players = folder.path() / "Player";
    const std::vector<std::string> failed{FileUtils::kWriteFailedMessage};
    struct Case {
        const char* field;
        void (AccPanel::*start)();
    };
    for (const auto& [field, start] :
         {Case{"saveTxt", &AccPanel::Save}, Case{"loadTxt", &AccPanel::DownLoad}}) {
        toasts.clear();
        InputField(driver->Find(field)).Set(kPhone);
        {
            FullDisk full(players);
            ASSERT_TRUE(full.Works());
            (mine->*start)();
            Until([this] { return !mine->Busy(); }, 1000);
        }
        EXPECT_EQ(toasts, failed) << field;
        EXPECT_FALSE(mine->Busy()) << field;
        EXPECT_EQ(http.Count(), 0U) << field;
        EXPECT_EQ(Game().player.phone.Str(), phone) << field;
        EXPECT_EQ(SavedPlayer().phone.Str(), phone) << field;
    }

    toasts.clear();
    InputField(driver->Find("saveTxt")).Set(kPhone);
    mine->Save();
    {
        FullDisk full(players);
        ASSERT_TRUE(Until([this] { return !mine->Busy(); }));
    }
    EXPECT_EQ(toasts, (std::vector<std::string>{AccPanel::kSaved, FileUtils::kWriteFailedMessage}));
    EXPECT_EQ(http.HeardAt("/Home/FileUpload").size(), 1U);
    EXPECT_EQ(Game().player.saveDate.Str(), "");
    EXPECT_EQ(SavedPlayer().saveDate.Str(), "");
    EXPECT_EQ(SavedPlayer().phone.Str(), kPhone);
}

TEST_F(CloudSaveTest, APhoneMustNameOneFile) {
    Screens();
    Show(*mine, Game());
    for (const char* phone : {"", ".", "..", "1/2", "1\\2", "1\"2", "1'2", "1\t2"}) {
        toasts.clear();
        InputField(driver->Find("saveTxt")).Set(phone);
        mine->Save();
        InputField(driver->Find("loadTxt")).Set(phone);
        mine->DownLoad();
        EXPECT_EQ(toasts, std::vector<std::string>(2, AccPanel::kNoPhone)) << phone;
    }
    EXPECT_EQ(http.Count(), 0U);
    EXPECT_TRUE(CloudSave::ValidPhone("13800001111"));
    EXPECT_TRUE(CloudSave::ValidPhone("梦 1"));
}

TEST_F(CloudSaveTest, RestoresAreThirtyDaysApart) {
    Screens();
    struct Case {
        const char* loadDate;
        bool allowed;
    };
    // Today is 2024-03-02.
    for (const Case c : {Case{"20240202", false},
                         {"20240302", false},
                         {"20240201", true},
                         {"", true},
                         {"not a date", true}}) {
        toasts.clear();
        other.game->player.loadDate = c.loadDate;
        RestoreTheirs("00000");
        EXPECT_EQ(Toasted(AccPanel::kTooSoon), !c.allowed) << c.loadDate;
        EXPECT_EQ(Toasted(AccPanel::kLoadFailed), c.allowed) << c.loadDate;
    }
}

TEST_F(CloudSaveTest, ASwapCutShortIsFinishedOrDroppedAtTheNextStart) {
    Game();
    Screens();
    const std::string archive = folder.str() + "/x.zip";
    ASSERT_TRUE(CloudSave::Pack(folder.str(), archive, kPassword, clock));
    const fs::path data = other.folder.path();
    const auto old = SaveFiles(data);

    // Staged but never marked complete: the old save stays.
    ASSERT_TRUE(CloudSave::Stage(data.string(), archive, kPassword, "20240302"));
    fs::remove(data / CloudSave::kStagingFolder / ".ready");
    EXPECT_TRUE(CloudSave::Recover(data.string()));
    EXPECT_EQ(SaveFiles(data), old);
    EXPECT_FALSE(fs::exists(data / CloudSave::kStagingFolder));

    // Stopped half-way through the swap: the next start finishes it.
    ASSERT_TRUE(CloudSave::Stage(data.string(), archive, kPassword, "20240302"));
    fs::create_directories(data / CloudSave::kRetiredFolder);
    fs::rename(data / "Player", data / CloudSave::kRetiredFolder / "Player");
    fs::rename(data / CloudSave::kStagingFolder / "Player", data / "Player");
    fs::rename(data / "Bga", data / CloudSave::kRetiredFolder / "Bga");
    EXPECT_TRUE(CloudSave::Recover(data.string()));
    EXPECT_FALSE(fs::exists(data / CloudSave::kStagingFolder));
    EXPECT_FALSE(fs::exists(data / CloudSave::kRetiredFolder));
    const auto restored = SaveFiles(data);
    for (const auto& [path, bytes] : SaveFiles(folder.path()))
        if (path != "Player/Player.json") {
            EXPECT_EQ(restored.at(path), bytes) << path;
        }
    EXPECT_EQ(FileUtils(data.string()).ReadPlayerData().objName.Str(), "阿青");
}

}  // namespace
}  // namespace dt::testing
