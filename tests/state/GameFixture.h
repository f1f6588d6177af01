/*
 * Runs a real GameData against sources that a test controls. The game is built and started on the
 * first call of Game(), so a test can still add templates or script draws before that. Restart()
 * destroys it and starts another on the same folder: saved records survive, while references into
 * the old game do not. The lists of toasts and requests belong to the fixture and therefore keep
 * growing across restarts.
 */
#pragma once
// A game started in a fresh data folder, with the item catalogue of assets/data, small made-up
// titles and enemies, a clock that stands still and a scripted random source. Toasts and
// server requests are recorded.

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>
#include <sstream>

#include <nlohmann/json.hpp>

#include "base/Log.h"
#include "records/Content.h"
#include "records/FileUtils.h"
#include "records/Json.h"
#include "records/SecurityHelper.h"
#include "records/TestFolder.h"
#include "state/GameData.h"

namespace dt::testing {

// Stands in for the packed resources with a map from path to text. Tests may change it, and the
// game sees it through Reader().
class Resources {
public:
    Resources() {
        std::ifstream in(DT_ASSETS_DIR "/items.json");
        for (const auto& item : nlohmann::json::parse(in))
            texts["Items/Item" + std::to_string(item["itemID"].get<int>())] = item.dump();
        for (int i = 1; i <= 45; ++i) {
            Titles title;
            title.titleID = i;
            // Three levels per type, counted from 1: title 5 gets type 4 / 3 + 1 = 2 and level 4 %
            // 3 + 1 = 2.
            title.titleType = (i - 1) / 3 + 1;
            title.titleLevel = (i - 1) % 3 + 1;
            title.titleName = "称号" + std::to_string(i);
            // The LL matters, since from title 3 on the product no longer fits a 32-bit int.
            title.titleExp = 1000000000LL * i;
            texts[TitleUtils::TemplatePath(i)] = ToJson(title);
        }
        AddEnemy("Enemy001", 1, 100, 50, 20, 7);
        AddEnemy("Enemy002", 2, 200, 60, 30, 12);
        AddEnemy("Enemy101", 101, 1000, 500, 200, 900);
        // Stores an empty but present drop table, so a test that wants no drops need not set one.
        SetDrops({});
    }
    // Adding a name that exists replaces its template. Silver is always twice the experience, and
    // the level equals the id.
    void AddEnemy(const std::string& name, int id, float hp, float ak, float bk, std::int64_t exp) {
        EnemyData enemy;
        enemy.id = id;
        enemy.objName = "怪" + std::to_string(id);
        enemy.level = id;
        enemy.hp = hp;
        enemy.ak = ak;
        enemy.bk = bk;
        enemy.addExp = exp;
        enemy.addSilver = 2 * exp;
        texts["Prefabs/EnemyData/" + name] = ToJson(enemy);
    }
    void SetDrops(const EnemyDropList& rows) {
        // Unlike the other entries, which are plain JSON, the drop table is stored encrypted with
        // the content key.
        texts["drop"] = SecurityHelper::AESEncrypt(ToJson(rows), Content::KEY);
    }
    ResourceReader Reader() const {
        // The reader captures this object and looks in the live map, so entries added later are
        // found too. The Resources must outlive any game that holds the reader. An unknown path
        // gives nullopt, not an error.
        return [this](std::string_view path) -> std::optional<std::string> {
            const auto found = texts.find(std::string(path));
            if (found == texts.end()) return std::nullopt;
            return found->second;
        };
    }
    std::map<std::string, std::string> texts;
};

// Collects the log lines written while it lives.
class LogCapture {
public:
    // SetLogSink hands back the sink it replaces, and the destructor restores it, so nested
    // captures must end in reverse order. lines is declared before previous_ and thus already
    // exists when the first log line can arrive.
    LogCapture()
        : previous_(SetLogSink([this](LogLevel, std::string_view text) { lines.emplace_back(text); })) {}
    ~LogCapture() { SetLogSink(previous_); }
    std::vector<std::string> lines;

private:
    LogSink previous_;
};

// Notes the name and body of each request in the order of the calls and answers nothing.
class RecordingServer : public ServerRequests {
public:
    void CheckUser(const RequestBody& body) override { Record("CheckUser", body); }
    void NewNotice(const RequestBody& body) override { Record("NewNotice", body); }
    void UploadPlayerData(const RequestBody& body) override { Record("UploadPlayerData", body); }
    void UploadRedCount(const RequestBody& body) override { Record("UploadRedCount", body); }
    void AutoCacl(const RequestBody& body) override { Record("AutoCacl", body); }
    void Record(const std::string& name, const RequestBody& body) { requests.emplace_back(name, body); }
    std::vector<std::pair<std::string, RequestBody>> requests;
};

class GameFixture : public ::testing::Test {
protected:
    // 2024-03-02 21:05:09 UTC.
    static constexpr std::int64_t kNow = 1709413509000;

    GameFixture() {
        // The identity is complete before any game starts, because GameSources passes on a pointer
        // to it.
        identity.SetPlayerName("阿青");
        identity.InitMyID(clock, "device-7");
    }

    std::unique_ptr<GameData> NewGame() {
        auto game = std::make_unique<GameData>(
            GameSources{folder.str(), resources.Reader(), random, clock, &identity});
        // Server and toast are attached before Start(), so whatever the start itself sends or
        // announces is recorded as well.
        game->server = &server;
        game->toast.Connect([this](const std::string& text) { toasts.push_back(text); });
        const auto failure = game->Start();
        EXPECT_FALSE(failure.has_value()) << (failure ? failure->file + ": " + failure->reason : "");
        return game;
    }
    GameData& Game() {
        if (!game_) game_ = NewGame();
        return *game_;
    }
    // Starts the same folder again, as after quitting.
    GameData& Restart() {
        // The old game must be gone before the new one opens the folder. Assigning directly would
        // build the second while the first still lived.
        game_.reset();
        game_ = NewGame();
        return *game_;
    }
    // An unknown id is reported as a failure, but the empty pointer is still returned.
    std::shared_ptr<ItemEntity> Item(int id) {
        auto item = Game().GetItemByID(id);
        EXPECT_TRUE(item) << id;
        return item;
    }
    // Fills the equipment bag with new pieces up to `count` entries.
    void FillEquipBag(std::size_t count) {
        auto& bag = *Game().equipBagEntity.bagDic;
        while (bag.Size() < count) {
            auto piece = Game().itemManager.AddItemByID(101, 1);
            // The bag is keyed by item code, so it grows only when a piece has a new one; the loop
            // therefore watches the size and not the number of pieces made.
            bag.Set(piece->itemCode, piece);
        }
    }
    // Looks for the whole text anywhere in the history, for cases where other toasts may follow
    // it.
    bool Toasted(const std::string& text) const {
        return std::find(toasts.begin(), toasts.end(), text) != toasts.end();
    }

    TestFolder folder;
    Resources resources;
    ManualClock clock{kNow};
    ScriptedRandom random{7};
    FirstGameData identity;
    RecordingServer server;
    std::vector<std::string> toasts;

private:
    // Declared last and so destroyed first, while the folder, resources, clock and other sources
    // it uses still exist.
    std::unique_ptr<GameData> game_;
};

}  // namespace dt::testing
