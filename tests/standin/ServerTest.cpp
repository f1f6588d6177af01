/*
 * These tests drive a real Server over loopback HTTP, with a temporary folder, a manual clock and
 * a small archive limit. Requests go through Post, which encrypts a JSON object, and Call, which
 * also requires status 200 and decrypts the answer. Refusals by the game's rules arrive as status
 * 200 with isSuccess false, while bad paths, bodies, archives and failed writes show as HTTP
 * errors. Accounts must be registered before the other methods accept them, and the later tests
 * restart the server on the same folder to check what was stored.
 */
#include "standin/Server.h"

#include <httplib.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <thread>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "records/SecurityHelper.h"
#include "records/TestFolder.h"

namespace dt::standin {
namespace {

using nlohmann::json;
using Fields = std::vector<std::pair<std::string, std::string>>;

// Sixteen characters, the size of an AES-128 key. The server and the test helpers must use the
// same one.
constexpr char kKey[] = "StandInTestKey16";
constexpr std::int64_t kNoon = 1781524800000;  // 2026-06-15 12:00 UTC
constexpr std::int64_t kDay = 24 * 3600 * 1000;
// Largest archive in bytes, kept small so that the tests can reach it exactly.
constexpr std::size_t kLimit = 1024;

// The numbers are chosen to be told apart in the answers: a settlement of 3 reaches the first VIP
// step and three of them, 9, the second. Items without an itemLevel are handed out with level 1.
const char* const kData = R"({
  "notice": "今日公告",
  "daily": {"luckDrawCount": 3, "ringTaskCount": 4, "skyCount": 5, "clickCount": 10, "bossCount": 2,
            "enemyExpPrce": 0.5},
  "refereeItems": [{"itemID": 0, "itemCount": 10}, {"itemID": 29, "itemCount": 1}],
  "codes": {"A1": [{"itemID": 0, "itemCount": 50}]},
  "vipSteps": [{"recharge": 3, "vipLevel": 1, "items": [{"itemID": 0, "itemCount": 5}]},
               {"recharge": 9, "vipLevel": 2, "items": [{"itemID": 28, "itemCount": 1, "itemLevel": 2}]}]
})";

// The player summary's identifying members, as the game sends them.
Fields Summary(const std::string& id, const std::string& name = "玩家", const std::string& ladder = "0") {
    // Numbers travel as text here, the ladder level included.
    return {{"Version", "V1.1_Released1_8"},
            {"UserID", id},
            {"UserName", name},
            {"UserPhone", ""},
            {"UserCpuNo", "cpu"},
            {"Acti", "1"},
            {"maxSkyLevel", ladder},
            {"Referee", ""},
            {"plevel", "1"}};
}

Fields Registration(const std::string& id, const std::string& referee) {
    Fields body = Summary(id);
    // Changing the entry in place keeps the field order and avoids a second Referee entry.
    for (auto& [key, value] : body) {
        if (key == "Referee") value = referee;
    }
    return body;
}

class StandInServerTest : public ::testing::Test {
protected:
    StandInServerTest() { Start(); }

    // Also serves as a restart: the folder and the clock stay, so a new server finds what the last
    // one stored.
    void Start() {
        // The old server must be gone before the new one opens the folder. Without this line
        // make_unique would build the new server first, and two would share the same files for a
        // moment.
        server_.reset();
        server_ = std::make_unique<Server>(folder_.path(), kKey, kData, clock_, kLimit);
        const std::string& url = server_->GameServerUrl();
        // The search starts behind the scheme, so the first slash found is the one after the port.
        // What remains, such as /s- and 32 hex digits, changes with each start and must be read
        // again.
        prefix_ = url.substr(url.find('/', std::string("http://").size()));
    }

    std::filesystem::path Folder() const { return folder_.path() / "StandIn"; }
    // A new client for each request, so that threads can post at once without sharing a
    // connection.
    httplib::Client Client() const { return httplib::Client("127.0.0.1", server_->Port()); }

    httplib::Result Post(const std::string& path, const Fields& fields) {
        // An ordered object sends the fields in the order given, where plain json would sort them
        // by key. A repeated key keeps its last value.
        nlohmann::ordered_json body = nlohmann::ordered_json::object();
        for (const auto& [key, value] : fields)
            body[key] = value;
        return Client().Post(prefix_ + path, SecurityHelper::AESEncrypt(body.dump(), kKey),
                             "application/json;charset=utf-8");
    }

    // For answers with status 200 only; a test that expects another status uses Post and looks at
    // the result itself.
    json Call(const std::string& path, const Fields& fields) {
        const httplib::Result result = Post(path, fields);
        EXPECT_TRUE(result) << path;
        // Without a response there is nothing to decrypt. The empty object lets the calling test
        // go on to fail its own checks instead of dereferencing an empty result.
        if (!result) return json::object();
        EXPECT_EQ(result->status, 200) << path;
        return json::parse(SecurityHelper::AESDecrypt(result->body, kKey));
    }

    // ASSERT leaves only this helper, so after a failed registration the test itself still runs
    // on.
    void Register(const std::string& id, const std::string& referee = "") {
        ASSERT_EQ(Call("/Qmt/AddUser", Registration(id, referee))["isSuccess"], true) << id;
    }

    httplib::Result Upload(const std::string& name, const std::string& bytes) {
        // The name is sent both as the form field's name and as the file name.
        return Client().Post(
            prefix_ + "/Home/FileUpload",
            httplib::MultipartFormDataItems{{name, bytes, name, "application/octet-stream"}});
    }

    // Order matters: members are destroyed in reverse, so the server stops before the clock it
    // reads and the folder it writes to go away.
    dt::testing::TestFolder folder_;
    ManualClock clock_{kNoon};
    std::unique_ptr<Server> server_;
    std::string prefix_;
};

TEST_F(StandInServerTest, ServesOnlyUnderItsRandomPrefix) {
    EXPECT_TRUE(
        std::regex_match(server_->GameServerUrl(), std::regex(R"(http://127\.0\.0\.1:\d+/s-[0-9a-f]{32})")));
    EXPECT_EQ(server_->FileServerUrl(), server_->GameServerUrl());
    // The constructor rejects a key of the wrong length and data that lacks its required members.
    EXPECT_THROW(Server(folder_.path(), "short", kData, clock_), std::invalid_argument);
    EXPECT_THROW(Server(folder_.path(), kKey, "{}", clock_), std::invalid_argument);
    Register("1");

    const std::string body = SecurityHelper::AESEncrypt(R"({"UserID":"1"})", kKey);
    // In turn: no prefix, a well-formed prefix that is not this server's, an unknown method under
    // the right prefix, and the right prefix with a character added. The body is a valid request,
    // so only the path can cause the 404.
    const std::vector<std::string> outside = {"/Qmt/FindUser",
                                              "/s-00000000000000000000000000000000/Qmt/FindUser",
                                              prefix_ + "/Qmt/Unknown", prefix_ + "x/Qmt/FindUser"};
    for (const std::string& path : outside) {
        const httplib::Result result = Client().Post(path, body, "application/json;charset=utf-8");
        ASSERT_TRUE(result);
        EXPECT_EQ(result->status, 404) << path;
    }
    // Archives need the prefix as well, and a method meant for POST is not found by GET.
    EXPECT_EQ(Client().Get("/src/1.zip")->status, 404);
    EXPECT_EQ(Client().Get(prefix_ + "/Qmt/FindUser")->status, 404);

    // Unreadable bodies are refused, not answered.
    EXPECT_EQ(Client().Post(prefix_ + "/Qmt/FindUser", "not base64!", "text/plain")->status, 400);
    // This body decrypts and parses, but it holds an array where an object is required.
    EXPECT_EQ(Client()
                  .Post(prefix_ + "/Qmt/FindUser", SecurityHelper::AESEncrypt("[1]", kKey), "text/plain")
                  ->status,
              400);
}

TEST_F(StandInServerTest, KnowsItsAccountsAndGrantsBothCloudRights) {
    EXPECT_EQ(Call("/Qmt/FindUser", Summary("42")), (json{{"isSuccess", false}, {"message", "账号不存在"}}));
    Register("42");
    // Neither a second registration of the same id nor an id that is not made of digits is
    // accepted.
    EXPECT_EQ(Call("/Qmt/AddUser", Registration("42", ""))["isSuccess"], false);
    EXPECT_EQ(Call("/Qmt/AddUser", Registration("四十二", ""))["isSuccess"], false);

    const json found = Call("/Qmt/FindUser", Summary("42"));
    EXPECT_EQ(found["isSuccess"], true);
    EXPECT_EQ(found["user"], (json{{"isRead", 1}, {"isWrite", 1}, {"vipLevel", 0}, {"buyCount", 0}}));

    // Each method is called twice: for the registered account, then for the unknown id 7, which it
    // must refuse.
    for (const auto& [path, fields] : std::vector<std::pair<std::string, Fields>>{
             {"/Qmt/UploadPlayerEntity", {{"userID", "42"}, {"glod", "10"}}},
             {"/Qmt/UpLoadRedCount", Summary("42")},
             {"/Qmt/ReName", {{"UserID", "42"}, {"UserName", "新名"}}}}) {
        EXPECT_EQ(Call(path, fields)["isSuccess"], true) << path;
        // The id goes out under both spellings because the methods differ in the one they read.
        EXPECT_EQ(Call(path, {{"UserID", "7"}, {"userID", "7"}})["isSuccess"], false) << path;
    }
    // The last round of the loop renamed the account; the ranking shows the stored name, not the
    // one in this summary.
    EXPECT_EQ(Call("/Qmt/HeightRank", Summary("42"))["myRank"]["userName"], "新名");

    // Experience of 100 against a needed 100 counts as done, so reaching the threshold is enough.
    // The id arrives as text and returns as a number.
    const json title = Call("/Qmt/UploadTitleLevel", {{"userID", "42"},
                                                      {"titleID", "12"},
                                                      {"titleCurrLevel", "0"},
                                                      {"titleExp", "100"},
                                                      {"titleUpExp", "100"},
                                                      {"cpuser", "cpu"}});
    EXPECT_EQ(title["titleID"], 12);
    EXPECT_EQ(title["isDone"], 1);
}

TEST_F(StandInServerTest, HandsOutTheDayOnceACalendarDay) {
    Register("1");
    Register("2");
    const json first = Call("/Qmt/NewNotice", Summary("1"));
    EXPECT_EQ(first["isSuccess"], true);
    EXPECT_EQ(first["notice"], "今日公告");
    // The allowances travel as a text that holds their JSON object.
    ASSERT_TRUE(first["vipReward"].is_string());
    // Parsed a second time because the member is itself JSON text inside the JSON answer.
    EXPECT_EQ(json::parse(first["vipReward"].get<std::string>()), (json{{"luckDrawCount", 3},
                                                                        {"ringTaskCount", 4},
                                                                        {"skyCount", 5},
                                                                        {"clickCount", 10},
                                                                        {"bossCount", 2},
                                                                        {"enemyExpPrce", 0.5}}));

    // The second call of the day still succeeds and carries the notice, but leaves the allowances
    // out. The next account gets its own, so the day is tracked per account.
    const json again = Call("/Qmt/NewNotice", Summary("1"));
    EXPECT_FALSE(again.contains("vipReward"));
    EXPECT_EQ(again["notice"], "今日公告");
    EXPECT_TRUE(Call("/Qmt/NewNotice", Summary("2")).contains("vipReward"));

    // From noon to noon the next day, which starts a new calendar day; again only the first call
    // carries the allowances.
    clock_.Advance(kDay);
    EXPECT_TRUE(Call("/Qmt/NewNotice", Summary("1")).contains("vipReward"));
    EXPECT_FALSE(Call("/Qmt/NewNotice", Summary("1")).contains("vipReward"));
    EXPECT_EQ(Call("/Qmt/NewNotice", Summary("3"))["isSuccess"], false);
}

TEST_F(StandInServerTest, RanksTheAccountsItHas) {
    for (const char* id : {"1", "2", "3"})
        Register(id);
    // Each call first stores the ladder level it sends and then ranks, so the answers are needed
    // only from the last one.
    Call("/Qmt/HeightRank", Summary("1", "甲", "10"));
    Call("/Qmt/HeightRank", Summary("2", "乙", "30"));
    // The levels are now 10, 30 and 10: account 2 leads, then 1 before 3. The names sent here
    // differ from the registered one and are not taken over.
    const json answer = Call("/Qmt/HeightRank", Summary("3", "丙", "10"));
    // Equal levels keep the order of registration.
    EXPECT_EQ(answer["myRank"], (json{{"rowID", 3}, {"userName", "玩家"}, {"maxSkyLevel", 10}}));
    ASSERT_EQ(answer["rankList"].size(), 3u);
    EXPECT_EQ(answer["rankList"][0], (json{{"rowID", 1}, {"userName", "玩家"}, {"maxSkyLevel", 30}}));
    EXPECT_EQ(answer["rankList"][1]["rowID"], 2);
    EXPECT_EQ(answer["rankList"][1]["maxSkyLevel"], 10);
    // Raising account 1 to 31 puts it above 30 in the same answer.
    EXPECT_EQ(Call("/Qmt/HeightRank", Summary("1", "甲", "31"))["myRank"]["rowID"], 1);
    EXPECT_EQ(Call("/Qmt/HeightRank", Summary("9"))["isSuccess"], false);
}

TEST_F(StandInServerTest, RedeemsEachCodeOnceAnAccount) {
    Register("1");
    Register("2");
    const json redeemed = Call("/Qmt/RunCode", {{"userID", "1"}, {"code", "A1"}});
    EXPECT_EQ(redeemed["isSuccess"], true);
    // The data holds itemID as a number and no itemLevel; the answer has the id as text and level
    // 1.
    EXPECT_EQ(redeemed["items"], json::parse(R"([{"itemID":"0","itemCount":50,"itemLevel":1}])"));

    const json twice = Call("/Qmt/RunCode", {{"userID", "1"}, {"code", "A1"}});
    EXPECT_EQ(twice["isSuccess"], false);
    EXPECT_FALSE(twice.contains("items"));
    EXPECT_EQ(twice["message"], "该兑换码已使用");
    EXPECT_EQ(Call("/Qmt/RunCode", {{"userID", "2"}, {"code", "A1"}})["isSuccess"], true);
    // Codes match exactly. Account 1 has already used A1, yet these variants are reported as
    // unknown, not as used.
    for (const char* code : {"a1", "A1 ", ""}) {
        EXPECT_EQ(Call("/Qmt/RunCode", {{"userID", "1"}, {"code", code}})["message"], "兑换码不存在") << code;
    }
}

TEST_F(StandInServerTest, ACodeSentManyTimesAtOnceIsRedeemedOnce) {
    Register("1");
    // Atomic because all the sender threads add to it.
    std::atomic<int> redeemed = 0;
    std::vector<std::thread> senders;
    for (int i = 0; i < 8; ++i) {
        // The lambda borrows locals by reference, so the threads must be joined before the test
        // leaves this scope.
        senders.emplace_back([&] {
            const httplib::Result result = Post("/Qmt/RunCode", {{"userID", "1"}, {"code", "A1"}});
            if (result && result->status == 200 &&
                json::parse(SecurityHelper::AESDecrypt(result->body, kKey))["isSuccess"] == true) {
                ++redeemed;
            }
        });
    }
    for (std::thread& sender : senders)
        sender.join();
    // Looking up the code and marking it as used must be one step in the server. If the two could
    // interleave, several of the eight senders would see it as unused.
    EXPECT_EQ(redeemed, 1);
}

TEST_F(StandInServerTest, PaysAReferrerOnceForEachReferredAccount) {
    Register("100");
    Register("1", "100");
    // The leading space is ignored, so this one counts for account 100 too.
    Register("2", " 100");
    Register("3", "3");    // itself, not yet registered
    Register("4", "999");  // nobody
    // A refused repeat must not credit the referrer again; the payment below would show 30 instead
    // of 20.
    EXPECT_EQ(Call("/Qmt/AddUser", Registration("1", "100"))["isSuccess"], false);

    const json paid = Call("/Qmt/RefereeReward", Summary("100"));
    EXPECT_EQ(paid["isSuccess"], true);
    // Two referred accounts are paid in one sum per item: 2 x 10 of item 0 and 2 x 1 of item 29.
    EXPECT_EQ(paid["items"], json::parse(R"([{"itemID":"0","itemCount":20,"itemLevel":1},
                                              {"itemID":"29","itemCount":2,"itemLevel":1}])"));
    // With nothing left to pay the call still succeeds, but has a message in place of items.
    const json none = Call("/Qmt/RefereeReward", Summary("100"));
    EXPECT_EQ(none["isSuccess"], true);
    EXPECT_FALSE(none.contains("items"));
    EXPECT_FALSE(none["message"].get<std::string>().empty());

    // A new referral after a payment is paid by itself: 10, not 30.
    Register("5", "100");
    EXPECT_EQ(Call("/Qmt/RefereeReward", Summary("100"))["items"][0]["itemCount"], 10);
    EXPECT_FALSE(Call("/Qmt/RefereeReward", Summary("1")).contains("items"));
}

TEST_F(StandInServerTest, SettlementHandsOverTheVipLevelAtTheNextBoughtItems) {
    Register("1");
    const Fields settlement = {
        {"userID", "1"}, {"userName", "玩家"}, {"buyCount", "3"}, {"buyType", "0"}, {"sysTem", "auto"}};
    // Without a settlement there is nothing to hand over, so items is absent. That differs from
    // the empty array further down, which goes with a new total.
    EXPECT_FALSE(Call("/Qmt/GetBuyItems", Summary("1")).contains("items"));

    // The total of 3 equals the first step's recharge, and reaching it exactly is enough. The
    // step's items are given out once; the call after that has none.
    EXPECT_EQ(Call("/Qmt/AutoCountUpdate", settlement)["isSuccess"], true);
    const json first = Call("/Qmt/GetBuyItems", Summary("1"));
    EXPECT_EQ(first["isSuccess"], true);
    EXPECT_EQ(first["user"]["vipLevel"], 1);
    EXPECT_EQ(first["user"]["buyCount"], 3);
    EXPECT_EQ(first["items"], json::parse(R"([{"itemID":"0","itemCount":5,"itemLevel":1}])"));
    EXPECT_FALSE(Call("/Qmt/GetBuyItems", Summary("1")).contains("items"));

    // A total that reaches no new step still hands over the new total, with no items.
    Call("/Qmt/AutoCountUpdate", settlement);
    // buyCount adds to the total: 3 + 3 = 6, between the steps at 3 and 9.
    const json between = Call("/Qmt/GetBuyItems", Summary("1"));
    EXPECT_EQ(between["user"]["buyCount"], 6);
    EXPECT_EQ(between["user"]["vipLevel"], 1);
    EXPECT_EQ(between["items"], json::array());

    // The third settlement brings the total to 9. Only the newly reached step's items come now,
    // since the first step's were already handed over.
    Call("/Qmt/AutoCountUpdate", settlement);
    const json second = Call("/Qmt/GetBuyItems", Summary("1"));
    EXPECT_EQ(second["user"]["vipLevel"], 2);
    EXPECT_EQ(second["items"], json::parse(R"([{"itemID":"28","itemCount":1,"itemLevel":2}])"));
    EXPECT_EQ(Call("/Qmt/FindUser", Summary("1"))["user"]["buyCount"], 9);
}

TEST_F(StandInServerTest, KeepsArchivesByCheckedNameWithinTheLimit) {
    // The explicit length 7 keeps the zero byte, which would otherwise end the string early. With
    // 1017 more bytes the archive has exactly 1024, so the limit itself is still allowed.
    const std::string bytes = std::string("PK\0\3zip", 7) + std::string(kLimit - 7, 'x');
    const httplib::Result stored = Upload("13800138000.zip", bytes);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->status, 200);
    EXPECT_EQ(stored->body, "OK");
    const httplib::Result fetched = Client().Get(prefix_ + "/src/13800138000.zip");
    ASSERT_TRUE(fetched);
    EXPECT_EQ(fetched->status, 200);
    EXPECT_EQ(fetched->body, bytes);

    // One byte over the limit gets 413, and so does a body of 67584 bytes, far beyond it. The
    // stored archive must stay as it was after both.
    EXPECT_EQ(Upload("13800138000.zip", bytes + "y")->status, 413);
    EXPECT_EQ(Upload("1.zip", std::string(2 * kLimit + (64 << 10), 'z'))->status, 413);
    EXPECT_EQ(Client().Get(prefix_ + "/src/13800138000.zip")->body, bytes);

    // A name must be ASCII digits followed by .zip. The list covers path parts, letters, another
    // extension, no digits, a trailing suffix and full-width digits.
    for (const char* name :
         {"../1.zip", "abc.zip", "1.txt", ".zip", "1.zip.partial", "１２.zip", "1/2.zip"}) {
        const httplib::Result refused = Upload(name, "data");
        ASSERT_TRUE(refused);
        EXPECT_EQ(refused->status, 400) << name;
    }
    // Reading follows the same rule: the ledger and partial files are not reachable, not even by
    // an encoded slash. A valid name without an archive is 404 too.
    for (const char* path :
         {"/src/2.zip", "/src/..%2Fledger.json", "/src/ledger.json", "/src/1.zip.partial"}) {
        EXPECT_EQ(Client().Get(prefix_ + path)->status, 404) << path;
    }
    // Lists the whole temporary folder, so a refused upload that left a file anywhere in it would
    // show.
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder_.path())) {
        if (entry.is_regular_file())
            files.push_back(entry.path().lexically_relative(folder_.path()).string());
    }
    EXPECT_EQ(files, std::vector<std::string>{"StandIn/archives/13800138000.zip"});
}

TEST_F(StandInServerTest, StateSurvivesARestartOnTheSameFolder) {
    Register("100");
    Register("1", "100");
    // From here each call leaves one kind of state behind: the day's allowances, a used code, a
    // settlement not yet collected and a ladder level. The referral above is unpaid as well.
    Call("/Qmt/NewNotice", Summary("1"));
    Call("/Qmt/RunCode", {{"userID", "1"}, {"code", "A1"}});
    Call("/Qmt/AutoCountUpdate", {{"userID", "1"}, {"buyCount", "3"}});
    Call("/Qmt/HeightRank", Summary("1", "玩家", "7"));
    ASSERT_EQ(Upload("5.zip", "archive")->status, 200);
    const std::string oldPrefix = prefix_;

    // The clock has not moved, so the same day is still in force and the allowances must not be
    // given again.
    Start();
    EXPECT_NE(prefix_, oldPrefix);
    EXPECT_EQ(Call("/Qmt/FindUser", Summary("1"))["isSuccess"], true);
    EXPECT_FALSE(Call("/Qmt/NewNotice", Summary("1")).contains("vipReward"));
    EXPECT_EQ(Call("/Qmt/RunCode", {{"userID", "1"}, {"code", "A1"}})["isSuccess"], false);
    // The settlement made before the restart is still waiting and is handed over now, as is the
    // referral payment below.
    EXPECT_EQ(Call("/Qmt/GetBuyItems", Summary("1"))["user"]["vipLevel"], 1);
    EXPECT_EQ(Call("/Qmt/RefereeReward", Summary("100"))["items"][0]["itemCount"], 10);
    EXPECT_EQ(Call("/Qmt/HeightRank", Summary("100"))["rankList"][0]["maxSkyLevel"], 7);
    EXPECT_EQ(Client().Get(prefix_ + "/src/5.zip")->body, "archive");
    // No half-written ledger may remain beside the finished one.
    EXPECT_FALSE(std::filesystem::exists(Folder() / "ledger.json.partial"));
}

TEST_F(StandInServerTest, AChangeThatCannotBeWrittenIsRefusedAndNotApplied) {
    Register("1");
    // Read and search permission without write: files can still be found and read, but no new one
    // can be created in these folders.
    const auto readOnly = std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec |
                          std::filesystem::perms::group_read | std::filesystem::perms::group_exec |
                          std::filesystem::perms::others_read | std::filesystem::perms::others_exec;
    for (const auto& folder : {Folder(), Folder() / "archives"})
        std::filesystem::permissions(folder, readOnly);
    {
        // Dropped for the whole process, the server's threads included.
        dt::testing::WithoutPrivileges unprivileged;
        // Permission bits do not hold back a privileged user such as root, so the refusals are
        // checked only when the privileges were really given up.
        if (unprivileged.Works()) {
            EXPECT_EQ(Post("/Qmt/AddUser", Registration("2", ""))->status, 500);
            EXPECT_EQ(Post("/Qmt/AutoCountUpdate", {{"userID", "1"}, {"buyCount", "3"}})->status, 500);
            EXPECT_EQ(Upload("1.zip", "data")->status, 500);
            // The failed changes must not linger in memory either: account 2 is unknown and
            // account 1 has no settlement to collect.
            EXPECT_EQ(Call("/Qmt/FindUser", Summary("2"))["isSuccess"], false);
            EXPECT_FALSE(Call("/Qmt/GetBuyItems", Summary("1")).contains("items"));
        }
    }
    // Runs after the privileges are back and before the fixture removes the folder. Write
    // permission is added to the bits already set.
    for (const auto& folder : {Folder(), Folder() / "archives"}) {
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add);
    }
    // The registration refused with 500 now succeeds, so the failed attempt did not leave the id
    // taken.
    EXPECT_EQ(Call("/Qmt/AddUser", Registration("2", ""))["isSuccess"], true);
}

TEST_F(StandInServerTest, DamagedLedgerIsKeptAsideAndTheServerStillStarts) {
    Register("1");
    // The server must be stopped first, so that it neither holds the ledger nor writes to it while
    // the file is replaced by cut-off JSON.
    server_.reset();
    { std::ofstream(Folder() / "ledger.json", std::ios::trunc) << "{\"accounts\": ["; }
    Start();
    // The unreadable file is kept under another name, and the server starts with no accounts.
    // Registering id 1 again therefore works.
    EXPECT_TRUE(std::filesystem::exists(Folder() / "ledger.json.damaged"));
    EXPECT_EQ(Call("/Qmt/FindUser", Summary("1"))["isSuccess"], false);
    Register("1");
    EXPECT_EQ(Call("/Qmt/FindUser", Summary("1"))["isSuccess"], true);
}

}  // namespace
}  // namespace dt::standin
