// Seeded mutations of real server answers and of a real cloud-save archive: bit flips, cuts,
// members of the wrong type, huge numbers and sizes, names that climb out of the folder. The
// client and the restore may refuse them, but never crash, never leave a currency below zero or
// keep another value that the rules cannot take, and never write outside the save folders.
//
// DREAMTRAIL_MUTATIONS sets the number of mutations of each kind (default 200); the sanitized
// run in CI tries 2000.

#include <zip.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <random>
#include <set>
#include <type_traits>

#include "base/AtomicFile.h"
#include "hardening/Purse.h"
#include "records/ZipHelper.h"
#include "server/CloudSave.h"
#include "server/ServerFixture.h"
#include "state/DayRules.h"

namespace dt::testing {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

int Mutations() {
    const char* given = std::getenv("DREAMTRAIL_MUTATIONS");
    return given ? std::atoi(given) : 200;
}

// Every file below the folder with its size and time, leaving out one sub-folder.
std::map<std::string, std::string> Listing(const fs::path& folder, const fs::path& without) {
    std::map<std::string, std::string> files;
    for (auto entry = fs::recursive_directory_iterator(folder); entry != fs::recursive_directory_iterator();
         ++entry) {
        if (entry->path() == without) {
            entry.disable_recursion_pending();
            continue;
        }
        const auto stamp = fs::last_write_time(entry->path()).time_since_epoch().count();
        files[entry->path().string()] =
            std::to_string(entry->is_regular_file() ? entry->file_size() : 0) + "@" + std::to_string(stamp);
    }
    return files;
}

// The private temporary root of the test program: what the game writes "outside" lands here.
fs::path PrivateTemp() {
    static const fs::path root = [] {
        std::string pattern = (fs::temp_directory_path() / "dt-mutations-XXXXXX").string();
        fs::path made = ::mkdtemp(pattern.data());
        ::setenv("TMPDIR", made.c_str(), 1);
        return made;
    }();
    return root;
}

// Makes the mutations of one kind, from one seed.
class Mutator {
public:
    explicit Mutator(std::uint64_t seed) : dice_(seed) {}

    int Below(int n) { return static_cast<int>(dice_() % static_cast<std::uint64_t>(n)); }

    // Bit flips, a cut, or bytes appended.
    std::string Bytes(std::string bytes) {
        switch (Below(4)) {
            case 0:
                for (int flips = 1 + Below(4); flips > 0 && !bytes.empty(); --flips) {
                    char& byte = bytes[static_cast<std::size_t>(Below(static_cast<int>(bytes.size())))];
                    byte = static_cast<char>(byte ^ (1 << Below(8)));
                }
                return bytes;
            case 1:
                return bytes.substr(0, static_cast<std::size_t>(Below(static_cast<int>(bytes.size()) + 1)));
            case 2:
                return bytes +
                       std::string(static_cast<std::size_t>(1 + Below(64)), static_cast<char>(Below(256)));
            default:
                if (!bytes.empty())
                    bytes.erase(static_cast<std::size_t>(Below(static_cast<int>(bytes.size()))), 1);
                return bytes;
        }
    }

    // One value somewhere in the JSON replaced by one of another type or an absurd size.
    json Value(json value) {
        std::vector<json*> nodes;
        const std::function<void(json&)> walk = [&](json& node) {
            nodes.push_back(&node);
            if (node.is_structured())
                for (auto& child : node)
                    walk(child);
            // A member that holds JSON as a string is mutated inside too.
            if (node.is_string()) {
                const json nested = json::parse(node.get<std::string>(), nullptr, false);
                if (nested.is_structured()) {
                    node = nested;
                    walk(node);
                }
            }
        };
        walk(value);
        json& target = *nodes[static_cast<std::size_t>(Below(static_cast<int>(nodes.size())))];
        static const std::vector<json> kOdd = {nullptr,
                                               "",
                                               " ",
                                               true,
                                               false,
                                               "true",
                                               0,
                                               -1,
                                               "-1",
                                               2147483648LL,
                                               -2147483649LL,
                                               std::numeric_limits<std::int64_t>::max(),
                                               std::numeric_limits<std::int64_t>::min(),
                                               "9223372036854775808",
                                               "99999999999999999999999",
                                               1e300,
                                               -1e300,
                                               0.5,
                                               "NaN",
                                               "1e999",
                                               json::array(),
                                               json::object(),
                                               json::array({1, 2, 3}),
                                               "{\"a\":",
                                               "[[[[[[[[[[]]]]]]]]]]",
                                               std::string(100000, '9'),
                                               "\xe5\x9c",
                                               "<color=red>红</color>"};
        if (target.is_object() && !target.empty() && Below(3) == 0) {
            auto member = target.begin();
            std::advance(member, Below(static_cast<int>(target.size())));
            target.erase(member);
        } else {
            target = kOdd[static_cast<std::size_t>(Below(static_cast<int>(kOdd.size())))];
        }
        return value;
    }

private:
    std::mt19937_64 dice_;
};

// The answer sealed as the server would; text that is not UTF-8 goes as it is.
std::string Seal(const json& answer) {
    return SecurityHelper::AESEncrypt(answer.dump(-1, ' ', false, json::error_handler_t::ignore),
                                      Content::KEY);
}

// One request of the client and a real answer to it.
struct Exchange {
    const char* path;
    std::function<void(NewWork&, GameData&)> send;
    json answer;
};

class Mutation : public ServerFixture {
protected:
    static void SetUpTestSuite() { PrivateTemp(); }

    // What must not change: the temporary root and the data folder's parent, apart from the
    // data folder itself.
    std::map<std::string, std::string> Outside() {
        std::map<std::string, std::string> all = Listing(PrivateTemp(), folder.path());
        for (const auto& [path, stamp] : Listing(folder.path().parent_path(), folder.path()))
            all.emplace(path, stamp);
        return all;
    }

    void ExpectSoundValues(const std::string& what) {
        const PlayerDataEntity& player = Game().player;
        EXPECT_EQ(NegativeCurrencies(player), "") << "after " << what;
        EXPECT_TRUE(DayExpBonus(player.def4.Str())) << player.def4.Str() << " after " << what;
        EXPECT_GE(player.vipLevel, 0) << "after " << what;
        EXPECT_LE(player.vipLevel, GameData::kTopVipLevel) << "after " << what;
        CountManager::Fields(Game().cmEntity, [&](const char* name, const auto& member) {
            if constexpr (std::is_same_v<std::decay_t<decltype(member)>, MInt>) {
                EXPECT_GE(member, 0) << name << " after " << what;
            }
        });
        for (const auto& [code, piece] : *Game().equipBagEntity.bagDic) {
            EXPECT_GE(piece->itemLevel, 1) << code << " after " << what;
            EXPECT_LE(piece->itemLevel, GameData::kTopQuality) << code << " after " << what;
        }
    }

    std::vector<Exchange> Exchanges() {
        const json items = json::array({{{"itemID", "0"}, {"itemCount", 7}, {"itemLevel", 1}},
                                        {{"itemID", 1}, {"itemCount", "3"}, {"itemLevel", 1}},
                                        {{"itemID", 201}, {"itemCount", 1}, {"itemLevel", 4}},
                                        {{"itemID", 810}, {"itemCount", 1}, {"itemLevel", 1}}});
        const json reward = {{"luckDrawCount", 0}, {"ringTaskCount", "5"}, {"skyCount", 8},
                             {"clickCount", 9},    {"bossCount", 3},       {"enemyExpPrce", 0.5}};
        const auto summary = [](GameData& game) { return game.GetPlayerEntity2Dic(); };
        return {
            {"/Qmt/FindUser",
             [summary](NewWork& n, GameData& g) { n.CheckUser(summary(g)); },
             {{"isSuccess", "True"}, {"user", R"({"isRead":"1","isWrite":0})"}}},
            {"/Qmt/NewNotice",
             [summary](NewWork& n, GameData& g) { n.NewNotice(summary(g)); },
             {{"isSuccess", true},
              {"vipReward", reward.dump()},
              {"items", items},
              {"notice", "<b>梦</b>开了"}}},
            {"/Qmt/HeightRank",
             [summary](NewWork& n, GameData& g) { n.UploadMaxLevel(summary(g)); },
             {{"isSuccess", true},
              {"myRank", {{"rowID", "1"}}},
              {"rankList", json::array({{{"rowID", 1}, {"userName", "阿青"}, {"maxSkyLevel", 37}}})}}},
            {"/Qmt/HeightRank",
             [summary](NewWork& n, GameData& g) { n.GetMyRank(summary(g)); },
             {{"isSuccess", true},
              {"myRank", R"({"rowID": 3})"},
              {"rankList", json::array({{{"rowID", 1}, {"userName", "阿青"}, {"redCount", 9}}})}}},
            {"/Qmt/RefereeReward",
             [summary](NewWork& n, GameData& g) { n.GetReferee(summary(g)); },
             {{"isSuccess", true}, {"items", items}}},
            {"/Qmt/GetBuyItems",
             [summary](NewWork& n, GameData& g) { n.GetBuyItems(summary(g)); },
             {{"isSuccess", "true"}, {"user", R"({"vipLevel": "3", "buyCount": 30})"}, {"items", items}}},
            {"/Qmt/RunCode",
             [](NewWork& n, GameData&) {
                 n.GetCode({{"userID", "1"}, {"code", "A"}});
             },
             {{"isSuccess", true}, {"items", items}}},
            {"/Qmt/ReName",
             [](NewWork& n, GameData&) {
                 n.ReName({{"UserID", "1"}, {"UserName", "新名"}});
             },
             {{"isSuccess", false}, {"message", "名字已被使用"}}},
            {"/Qmt/UpLoadRedCount",
             [summary](NewWork& n, GameData& g) { n.UploadRedCount(summary(g)); },
             {{"isSuccess", true}}},
            {"/Qmt/UploadTitleLevel",
             [summary](NewWork& n, GameData& g) { n.UploadTitleExp(summary(g)); },
             {{"isSuccess", true}, {"titleID", 1}, {"isDone", 1}}},
            {"/Qmt/AutoCountUpdate",
             [summary](NewWork& n, GameData& g) {
                 n.flag = false;
                 n.AutoCacl(summary(g));
             },
             {{"isSuccess", true}}},
        };
    }
};

TEST_F(Mutation, ServerAnswers) {
    Game();
    Net().timeout = std::chrono::seconds(5);
    const auto outside = Outside();
    const std::vector<Exchange> exchanges = Exchanges();
    Mutator mutate(17);
    for (int n = 0; n < Mutations(); ++n) {
        const Exchange& exchange =
            exchanges[static_cast<std::size_t>(mutate.Below(static_cast<int>(exchanges.size())))];
        std::string body;
        switch (mutate.Below(3)) {
            case 0:  // a readable answer with one odd value
                body = Seal(mutate.Value(exchange.answer));
                break;
            case 1:  // the text damaged before it was sealed
                body = SecurityHelper::AESEncrypt(mutate.Bytes(exchange.answer.dump()), Content::KEY);
                break;
            default:  // the sealed text damaged
                body = mutate.Bytes(Seal(exchange.answer));
                break;
        }
        http.On(exchange.path, [body](const Heard&) { return Answer{200, body}; });
        exchange.send(Client(), Game());
        ASSERT_TRUE(Settled()) << exchange.path << " with " << body;
        ExpectSoundValues(std::string(exchange.path) + " answered " + body);
        if (HasFailure()) break;
    }
    // A download that claims more than the limit is refused without being written.
    const std::string archive = folder.str() + "/Player/cloud.zip";
    http.On("/src/big.zip", [](const Heard&) {
        return Answer{200, std::string(NewWork::kMaxAnswerBytes + 1, 'P')};
    });
    std::optional<bool> done;
    Client().DownLoadSave(
        archive, "big", [](float) {}, [&](bool ok) { done = ok; });
    ASSERT_TRUE(Until([&] { return done.has_value(); }, 60000));
    EXPECT_FALSE(*done);
    EXPECT_FALSE(fs::exists(archive));
    EXPECT_EQ(Outside(), outside);
    // The save still loads.
    EXPECT_FALSE(GameData(GameSources{folder.str(), resources.Reader(), random, clock, &identity}).Start());
}

// The digest of every save file, by path.
std::map<std::string, std::string> SaveFiles(const fs::path& data) {
    std::map<std::string, std::string> files;
    for (const std::string& saveFolder : ZipHelper::SaveFolders())
        for (const auto& entry : fs::recursive_directory_iterator(data.string() + saveFolder))
            if (entry.is_regular_file()) files[entry.path().string()] = *ReadFileContent(entry.path());
    return files;
}

// The names in the data folder beside the save folders and the restore's own two folders.
std::set<std::string> BesideSaveFolders(const fs::path& data) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(data))
        names.insert(entry.path().filename().string());
    for (const std::string& saveFolder : ZipHelper::SaveFolders())
        names.erase(saveFolder.substr(1));
    names.erase(CloudSave::kStagingFolder);
    names.erase(CloudSave::kRetiredFolder);
    return names;
}

// An archive of the save folders with one more entry, written by the library as it is given.
std::string WithEntry(const std::string& archive, const std::string& name, const std::string& content,
                      const std::string& password) {
    const std::string copy = archive + ".extra.zip";
    fs::copy_file(archive, copy, fs::copy_options::overwrite_existing);
    int error = 0;
    zip_t* za = zip_open(copy.c_str(), 0, &error);
    EXPECT_NE(za, nullptr);
    auto* buffer = static_cast<char*>(std::malloc(content.size() + 1));
    std::memcpy(buffer, content.data(), content.size());
    zip_source_t* source = zip_source_buffer(za, buffer, content.size(), 1);
    const zip_int64_t index = zip_file_add(za, name.c_str(), source, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
    EXPECT_GE(index, 0) << name;
    zip_file_set_encryption(za, static_cast<zip_uint64_t>(index), ZIP_EM_TRAD_PKWARE, password.c_str());
    EXPECT_EQ(zip_close(za), 0);
    std::string bytes = *ReadFileContent(copy);
    fs::remove(copy);
    return bytes;
}

TEST_F(Mutation, CloudArchives) {
    const std::string password = "mutation-pass";
    TestFolder other;
    {
        GameData game(GameSources{other.str(), resources.Reader(), random, clock, &identity});
        ASSERT_FALSE(game.Start());
    }
    const std::string real = (other.path() / "real.zip").string();
    ASSERT_TRUE(CloudSave::Pack(other.str(), real, password, clock));
    const std::string bytes = *ReadFileContent(real);

    Game();
    const std::string data = folder.str();
    const std::string downloaded = data + "/Player/cloud.zip";
    Mutator mutate(23);
    // Entries that must not reach outside the folder, and one that unpacks beyond the limit.
    const std::vector<std::pair<std::string, std::string>> crafted = {
        {"../escaped.json", "x"},
        {"../../escaped.json", "x"},
        {"/tmp/escaped.json", "x"},
        {"Player/../../escaped.json", "x"},
        {"..\\escaped.json", "x"},
        {"Player/Player.json", "not a save"},
        {"Player/huge.json", std::string(ZipHelper::kMaxExtractBytes + 1, '0')},
    };
    std::vector<std::string> archives;
    for (const auto& [name, content] : crafted)
        archives.push_back(WithEntry(real, name, content, password));
    for (int n = 0; n < Mutations(); ++n) {
        std::string mutated = mutate.Bytes(bytes);
        // Now and then a size field of the central directory claims a huge entry.
        if (mutate.Below(4) == 0)
            for (std::size_t at = mutated.find("PK\x01\x02");
                 at != std::string::npos && at + 28 <= mutated.size();
                 at = mutated.find("PK\x01\x02", at + 4))
                if (mutate.Below(3) == 0) std::memset(&mutated[at + 20 + 4 * mutate.Below(2)], 0xFF, 4);
        archives.push_back(std::move(mutated));
    }

    for (std::size_t n = 0; n < archives.size(); ++n) {
        const auto saved = SaveFiles(folder.path());
        const auto outside = Outside();
        const auto beside = BesideSaveFolders(folder.path());
        ASSERT_TRUE(ReplaceFileContent(downloaded, archives[n]));
        const bool staged = CloudSave::Stage(data, downloaded, password, "2026-12-29");
        fs::remove(downloaded);
        EXPECT_EQ(Outside(), outside) << "archive " << n;
        EXPECT_EQ(BesideSaveFolders(folder.path()), beside) << "archive " << n;
        if (!staged) {
            EXPECT_EQ(SaveFiles(folder.path()), saved) << "archive " << n;
            EXPECT_FALSE(fs::exists(folder.path() / CloudSave::kStagingFolder)) << "archive " << n;
        } else {
            // What was staged was read whole: the next start puts it in place and loads it.
            ASSERT_TRUE(CloudSave::Recover(data)) << "archive " << n;
            GameData restored(GameSources{data, resources.Reader(), random, clock, &identity});
            EXPECT_FALSE(restored.Start()) << "archive " << n;
        }
        if (HasFailure()) break;
    }
}

}  // namespace
}  // namespace dt::testing
