/*
 * Drives the game's server client against a scripted HTTP double and checks what was sent, what
 * the game holds afterwards, what was saved and which toasts appeared. A test scripts an answer
 * for a path, makes the call, waits in Settled() and only then looks at the results, since the
 * call itself does not wait for the answer. The game, the client, the toasts and the save folder
 * come from the fixture and carry over between the steps of one test, so many steps build on the
 * state left by the step before. The recurring rule is that an answer is applied whole or not at
 * all.
 */
#include "ServerFixture.h"

#include <limits>

namespace dt::testing {
namespace {

using nlohmann::json;
using namespace std::chrono_literals;

// Adds two shortcuts to the fixture: the request body the game builds from its present state, and
// the redeemed codes as the saved player holds them.
class NewWorkTest : public ServerFixture {
protected:
    RequestBody Summary() { return Game().GetPlayerEntity2Dic(); }
    std::string CodesOnFile() { return SavedPlayer().codes.Str(); }
};

TEST_F(NewWorkTest, PostsTheSealedSummaryAndTakesTheCloudRights) {
    // "user" held in a string, "isRead" as a string, "isSuccess" in another case.
    http.Reply("/Qmt/FindUser", {{"isSuccess", "True"}, {"user", R"({"isRead":"1","isWrite":0})"}});
    // Taken before the call and kept, so that the body sent and the body expected below come from
    // the same values.
    const RequestBody summary = Summary();
    Net().CheckUser(summary);
    ASSERT_TRUE(Settled());
    const auto heard = http.HeardAt("/Qmt/FindUser");
    ASSERT_EQ(heard.size(), 1U);
    EXPECT_EQ(heard[0].method, "POST");
    EXPECT_EQ(heard[0].contentType, "application/json;charset=utf-8");
    // Sealing the same body gives the same bytes, so the request can be compared without
    // decrypting it.
    EXPECT_EQ(heard[0].body, SealBody(ToServerBody(summary), Content::KEY));
    EXPECT_EQ(heard[0].Json().begin().key(), "Version");
    EXPECT_EQ(Game().isRead, 1);
    EXPECT_EQ(Game().isWrite, 0);
}

TEST_F(NewWorkTest, RegistersAnAccountTheServerDoesNotKnowWithTheSameSummary) {
    // This refusal is what leads to the second request; with isSuccess true the client would have
    // no account to register.
    http.Reply("/Qmt/FindUser", {{"isSuccess", false}});
    http.Reply("/Qmt/AddUser", {{"isSuccess", true}});
    const RequestBody summary = Summary();
    Net().CheckUser(summary);
    ASSERT_TRUE(Settled());
    const auto registered = http.HeardAt("/Qmt/AddUser");
    ASSERT_EQ(registered.size(), 1U);
    EXPECT_EQ(registered[0].body, http.HeardAt("/Qmt/FindUser")[0].body);
    EXPECT_EQ(registered[0].Json().size(), 15U);
    // The answer to AddUser carries no rights, so reading from the cloud stays off.
    EXPECT_EQ(Game().isRead, 0);
}

// Each way an exchange can fail, for a request whose failure is toasted and one whose is not.
TEST_F(NewWorkTest, TransportFailuresAndUnreadableAnswersChangeNothing) {
    // Item "0" pays gold, here 5. The same answer is sent with status 500 first and with 200 at
    // the end, which shows that the status alone made the difference.
    const std::string success =
        Sealed({{"isSuccess", true},
                {"items", json::array({{{"itemID", "0"}, {"itemCount", 5}, {"itemLevel", 1}}})}});
    // A null toast means that the failure must pass without one.
    struct Case {
        const char* what;
        Answer answer;
        const char* toast;
    };
    // Failures of the transport (bad status, time-out, oversized answer) are toasted; answers that
    // arrive but cannot be used are dropped silently.
    const std::vector<Case> cases = {
        {"error status with a good body", {500, success}, NewWork::kRequestFailed},
        {"garbage", {200, "no cipher here"}, nullptr},
        {"not an object", {200, Sealed(json::array())}, nullptr},
        {"isSuccess as 1", {200, Sealed({{"isSuccess", "1"}, {"items", json::array()}})}, nullptr},
        // Read only after the code is recorded: the code must go back with the rest.
        {"items that are no list", {200, Sealed({{"isSuccess", true}, {"items", 5}})}, nullptr},
        {"silence past the time-out", {200, "", true}, NewWork::kRequestFailed},
        {"an answer beyond the limit",
         {200, std::string(NewWork::kMaxAnswerBytes + 1, 'A')},
         NewWork::kRequestFailed},
    };
    // Read once before the loop, so gold wrongly paid in one case also fails the cases after it.
    const std::int64_t gold = Game().player.glod;
    for (const Case& c : cases) {
        // Only the silent case waits out its time-out; the others must not reach theirs, however
        // busy the machine.
        Net().timeout = c.answer.silent ? 300ms : 10s;
        http.On("/Qmt/RunCode", [&c](const Heard&) { return c.answer; });
        toasts.clear();
        // The code is "A" in each round. It can still be redeemed after the loop only because no
        // failed round left it recorded.
        Net().GetCode({{"userID", "1"}, {"code", "A"}});
        ASSERT_TRUE(Settled()) << c.what;
        // The whole list is compared, so a second or an unexpected toast fails as well.
        EXPECT_EQ(toasts, c.toast ? std::vector<std::string>{c.toast} : std::vector<std::string>{}) << c.what;
        EXPECT_EQ(Game().player.codes.Str(), "") << c.what;
        EXPECT_EQ(Game().player.glod, gold) << c.what;
    }
    // The same answer on time redeems the code.
    http.On("/Qmt/RunCode", [&](const Heard&) { return Answer{200, success}; });
    Net().GetCode({{"userID", "1"}, {"code", "A"}});
    ASSERT_TRUE(Settled());
    EXPECT_EQ(Game().player.glod, gold + 5);
    // Codes are stored one after another with a comma before each, so a single redeemed "A" reads
    // ",A".
    EXPECT_EQ(CodesOnFile(), ",A");

    Net().timeout = 300ms;
    http.On("/Qmt/HeightRank", [](const Heard&) { return Answer{503, ""}; });
    toasts.clear();
    Net().UploadMaxLevel(Summary());
    ASSERT_TRUE(Settled());
    // The ranking reports a failed transport with its own text, not with the one used for a code.
    EXPECT_EQ(toasts, std::vector<std::string>{NewWork::kInfoFailed});
    // A failed exchange must leave the caller's time-out alone, and the next line shows that a new
    // client starts from 10 seconds.
    EXPECT_EQ(Net().timeout, 300ms);
    EXPECT_EQ(NewWork(std::string(Content::KEY)).timeout, 10s);
}

// A value that no sound game may take makes the whole answer malformed: the day, the bonus, the
// VIP level and the items stay as they were, and the notice is not shown.
TEST_F(NewWorkTest, ValuesOutsideWhatTheRulesTakeAreMalformed) {
    // The 7 gold make a half-applied answer visible: if the items were paid before the bad value
    // was found, the gold would differ.
    const json items = json::array({{{"itemID", "0"}, {"itemCount", 7}, {"itemLevel", 1}}});
    // Builds a valid new-day answer and then overwrites one member, so a refusal can only be due
    // to that member.
    const auto day = [&](const char* key, const json& value) {
        json reward = {{"luckDrawCount", 1}, {"ringTaskCount", 1}, {"skyCount", 1},
                       {"clickCount", 1},    {"bossCount", 1},     {"enemyExpPrce", 0.5}};
        reward[key] = value;
        return json{{"isSuccess", true}, {"vipReward", reward}, {"items", items}, {"notice", "新的一天"}};
    };
    // Does the same for a purchase: level 3 and count 30 are valid, and one of them is replaced.
    const auto bought = [&](const char* key, const json& value) {
        json user = {{"vipLevel", 3}, {"buyCount", 30}};
        user[key] = value;
        return json{{"isSuccess", true}, {"user", user}, {"items", items}};
    };
    // Passing skyCount 1 changes nothing, which gives a valid answer to spoil in one other place.
    json noList = day("skyCount", 1);
    noList["items"] = 5;
    json noNotice = day("skyCount", 1);
    noNotice.erase("notice");
    // An empty third member marks an answer that must be refused; otherwise the answer must be
    // taken and saved.
    struct Case {
        const char* path;
        json answer;
        // Where the value is the edge of what is taken, the member it lands in, and its text there.
        std::string taken;
    };
    // The two accepted answers must stay last. They change the player for good, and the refused
    // cases are compared with a state recorded once before the loop.
    const std::vector<Case> cases = {
        {"/Qmt/NewNotice", day("enemyExpPrce", "nan"), ""},
        {"/Qmt/NewNotice", day("enemyExpPrce", "NaN"), ""},
        {"/Qmt/NewNotice", day("enemyExpPrce", "inf"), ""},
        {"/Qmt/NewNotice", day("enemyExpPrce", "-inf"), ""},
        {"/Qmt/NewNotice", day("enemyExpPrce", "1e999"), ""},
        {"/Qmt/NewNotice", day("enemyExpPrce", 1e300), ""},
        {"/Qmt/NewNotice", day("enemyExpPrce", "半"), ""},
        // Below the hero's own rate of 1: a won fight would take experience away.
        {"/Qmt/NewNotice", day("enemyExpPrce", -1.5), ""},
        {"/Qmt/NewNotice", day("skyCount", -1), ""},
        {"/Qmt/NewNotice", day("bossCount", "-3"), ""},
        // The items and the notice are read after the day is applied, which must go back.
        {"/Qmt/NewNotice", noList, ""},
        {"/Qmt/NewNotice", noNotice, ""},
        {"/Qmt/GetBuyItems", bought("vipLevel", 99), ""},
        {"/Qmt/GetBuyItems", bought("vipLevel", 16), ""},
        {"/Qmt/GetBuyItems", bought("vipLevel", -1), ""},
        {"/Qmt/GetBuyItems", bought("buyCount", -30), ""},
        {"/Qmt/NewNotice", day("enemyExpPrce", -1), "def4 -1"},
        {"/Qmt/GetBuyItems", bought("vipLevel", 15), "vipLevel 15"},
    };
    // Both values differ from what a new day would write (the count goes back to 0, the rate comes
    // from the answer), so an applied day cannot go unnoticed.
    Game().cmEntity.taskDoneCount = 4;
    Game().player.def4 = "0.2";
    // Memory and file have to start out equal, because one recorded text serves for comparing
    // both.
    Game().SaveCountManager();
    Game().SavePlayerData();
    // What the answers may change, in memory and on file.
    const auto held = [](const PlayerDataEntity& p, const CountManager& counts) {
        return fmt::format("def4 {} vipLevel {} buyCount {} gold {} days {} used {}", p.def4.Str(),
                           p.vipLevel.Get(), p.buyCount.Get(), p.glod.Get(), p.name10.Get(),
                           counts.taskDoneCount.Get());
    };
    const auto inMemory = [&] { return held(Game().player, Game().cmEntity); };
    // Reads the files again through a new FileUtils, so a change made in memory but not saved, or
    // the reverse, is caught.
    const auto onFile = [&] { return held(SavedPlayer(), FileUtils(folder.str()).ReadCountManager()); };
    const std::string before = inMemory();
    ASSERT_EQ(onFile(), before);
    for (const Case& c : cases) {
        http.Reply(c.path, c.answer);
        toasts.clear();
        // The path is a plain character pointer, so one side is made a std::string to compare the
        // text and not the addresses.
        if (c.path == std::string("/Qmt/NewNotice"))
            Net().NewNotice(Summary());
        else
            Net().GetBuyItems(Summary());
        ASSERT_TRUE(Settled());
        if (!c.taken.empty()) {
            // The added space ends the value: "vipLevel 15 " does not match a level of 150, nor
            // "def4 -1 " a rate of -1.5.
            EXPECT_NE(onFile().find(c.taken + " "), std::string::npos) << onFile();
            continue;
        }
        EXPECT_EQ(inMemory(), before) << c.answer.dump();
        EXPECT_EQ(onFile(), before) << c.answer.dump();
        EXPECT_EQ(toasts, std::vector<std::string>{}) << c.answer.dump();
        // No notice has been accepted up to this point, so the client still holds its waiting
        // text.
        EXPECT_EQ(Net().notice, NewWork::kWaitingNotice) << c.answer.dump();
    }
}

TEST_F(NewWorkTest, ANewDayReplacesTheCountersAndShowsTheNotice) {
    int panels = 0;
    Game().noticePanel.Connect([&] { ++panels; });
    // These three start away from their new-day values; otherwise the checks below would pass even
    // if the day were never applied.
    Game().cmEntity.taskDoneCount = 4;
    Game().cmEntity.attrCount = 1;
    Game().cmEntity.getSkyGlod = 1;
    const std::int64_t days = Game().player.name10, gold = Game().player.glod;
    // A count of 0 is accepted, unlike the negative ones, and "5" as text is read as a number.
    const json reward = {{"luckDrawCount", 0}, {"ringTaskCount", "5"}, {"skyCount", 8},
                         {"clickCount", 9},    {"bossCount", 3},       {"enemyExpPrce", 0.5}};
    // The reward is sent as text holding an object, which is unpacked like a nested object.
    http.Reply("/Qmt/NewNotice",
               {{"isSuccess", true},
                {"vipReward", reward.dump()},
                {"items", json::array({{{"itemID", "0"}, {"itemCount", 7}, {"itemLevel", 1}}})},
                {"notice", "<b>梦</b>开了"}});
    Net().NewNotice(Summary());
    ASSERT_TRUE(Settled());
    // The same checks run on the counters in memory and on those read back from the file.
    for (const CountManager& counts : {Game().cmEntity, FileUtils(folder.str()).ReadCountManager()}) {
        // The answer's names differ from the fields they fill: luckDrawCount lands in btaskCount,
        // ringTaskCount in ztaskCount and skyCount in adxCount.
        EXPECT_EQ(counts.btaskCount, 0);
        EXPECT_EQ(counts.ztaskCount, 5);
        EXPECT_EQ(counts.adxCount, 8);
        EXPECT_EQ(counts.clickCount, 9);
        EXPECT_EQ(counts.bossCount, 3);
        // The answer has no member for this value or for those below; the new day sets them
        // itself.
        EXPECT_EQ(counts.taskCount, 10);
        EXPECT_EQ(counts.buff1, 15);
        EXPECT_EQ(counts.attrCount, Content::ATTR_DROPDAY_COUNT);
        EXPECT_EQ(counts.boss2Count, 300);
        EXPECT_EQ(counts.clickDoubleCount, 20);
        EXPECT_EQ(counts.taskDoneCount, 0);
        EXPECT_EQ(counts.getSkyGlod, 0);
    }
    const PlayerDataEntity saved = SavedPlayer();
    EXPECT_EQ(saved.def4.Str(), "0.5");
    // Each accepted day adds one to name10.
    EXPECT_EQ(saved.name10, days + 1);
    EXPECT_EQ(Game().player.glod, gold + 7);
    EXPECT_EQ(Net().notice, "<b>梦</b>开了");
    EXPECT_EQ(panels, 1);
}

TEST_F(NewWorkTest, ANoticeWithoutANewDayKeepsTheCounters) {
    Game().cmEntity.taskDoneCount = 4;
    // An empty reward counts as absent, so there is no new day. The notice is still taken, and the
    // answer needs no items.
    http.Reply("/Qmt/NewNotice", {{"isSuccess", true}, {"vipReward", ""}, {"notice", "今日无事"}});
    Net().NewNotice(Summary());
    ASSERT_TRUE(Settled());
    EXPECT_EQ(Game().cmEntity.taskDoneCount, 4);
    EXPECT_EQ(Net().notice, "今日无事");

    // A day without its bonus rate is malformed: nothing changes, not even the rate's default.
    Game().player.def4 = std::nullopt;
    // The reward has its five counts but no enemyExpPrce. The player's rate was set to null just
    // before, so a default written in its place would show.
    http.Reply(
        "/Qmt/NewNotice",
        {{"isSuccess", true},
         {"vipReward",
          {{"luckDrawCount", 1}, {"ringTaskCount", 1}, {"skyCount", 1}, {"clickCount", 1}, {"bossCount", 1}}},
         {"notice", "新的一天"}});
    Net().NewNotice(Summary());
    ASSERT_TRUE(Settled());
    EXPECT_TRUE(Game().player.def4.IsNull());
    EXPECT_EQ(Game().cmEntity.taskDoneCount, 4);
    // The text of the earlier answer remains, because the malformed one is dropped together with
    // its notice.
    EXPECT_EQ(Net().notice, "今日无事");
}

TEST_F(NewWorkTest, TheRankingPaysOnceADayAndAppendsItsRows) {
    std::vector<std::string> rankTexts;
    Game().rankTexts.Connect(
        [&](const std::string& label, const std::string& list) { rankTexts.push_back(label + "|" + list); });
    // The second row leaves out maxSkyLevel to show that a row with a gap is still listed.
    http.Reply("/Qmt/HeightRank",
               {{"isSuccess", true},
                {"myRank", {{"rowID", "1"}}},
                {"rankList", json::array({{{"rowID", 1}, {"userName", "阿青"}, {"maxSkyLevel", 37}},
                                          {{"rowID", "2"}, {"userName", "<i>b</i>"}}})}});
    const std::int64_t gold = Game().player.glod;
    Net().UploadMaxLevel(Summary());
    ASSERT_TRUE(Settled());
    // Asks again on the same day with the same answer: the rows arrive again, the gold does not.
    Net().UploadMaxLevel(Summary());
    ASSERT_TRUE(Settled());
    // Rank 1 pays 200 on upload, so two paid calls would have left 400 more.
    EXPECT_EQ(Game().player.glod, gold + 200);
    EXPECT_EQ(SavedPlayer().glod, gold + 200);
    EXPECT_TRUE(Toasted("今日天梯排名:第1,获得奖励: 200 金币"));
    EXPECT_TRUE(Toasted("今日天梯排名:第1,已领取过奖励!"));
    // A row is the rank, the name and the level joined by "--". The missing level leaves nothing
    // after the last dashes, and markup in a name is passed on unchanged.
    const std::string rows = "1--阿青--37\r\n2--<i>b</i>--\r\n";
    // The client's list grows with each answer, while the text sent to the screen first holds just
    // the rows of the first one.
    EXPECT_EQ(Net().rankList, rows + rows);
    ASSERT_EQ(rankTexts.size(), 2U);
    EXPECT_EQ(rankTexts[0], "人榜排名: 1|" + rows);

    // Above 100 nothing is paid and nothing is said, but the screen is told.
    toasts.clear();
    // Clearing this lifts the once-a-day lock, so the silence that follows is due to rank 101 and
    // not to a reward already taken.
    Game().cmEntity.getSkyGlod = 0;
    http.Reply("/Qmt/HeightRank", {{"isSuccess", true}, {"myRank", R"({"rowID": 101})"}});
    Net().UploadMaxLevel(Summary());
    ASSERT_TRUE(Settled());
    EXPECT_TRUE(toasts.empty());
    EXPECT_EQ(Net().rank, "101");
    EXPECT_EQ(rankTexts.size(), 3U);
}

TEST_F(NewWorkTest, ARenameIsConfirmedUnlessTheServerRefusesIt) {
    struct Case {
        Answer answer;
        std::vector<std::string> toasts;
    };
    // An empty body or an answer without isSuccess counts as consent. Only a clear false shows the
    // server's message; a malformed verdict, an unreadable body or a bad status says nothing.
    const std::vector<Case> cases = {
        {{200, ""}, {"名称修改成功!"}},
        {{200, Sealed({{"isSuccess", true}})}, {"名称修改成功!"}},
        {{200, Sealed({{"other", 1}})}, {"名称修改成功!"}},
        {{200, Sealed({{"isSuccess", false}, {"message", "名字已有人用"}})}, {"名字已有人用"}},
        {{200, Sealed({{"isSuccess", "1"}})}, {}},
        {{200, "not a cipher"}, {}},
        {{500, ""}, {}},
    };
    for (const Case& c : cases) {
        http.On("/Qmt/ReName", [&c](const Heard&) { return c.answer; });
        toasts.clear();
        Net().ReName({{"UserID", "1"}, {"UserName", "新名"}});
        ASSERT_TRUE(Settled());
        EXPECT_EQ(toasts, c.toasts) << c.answer.body;
    }
    // The red count upload treats an empty body as success in the same way.
    http.On("/Qmt/UpLoadRedCount", [](const Heard&) { return Answer{200, ""}; });
    toasts.clear();
    Net().UploadRedCount(Summary());
    ASSERT_TRUE(Settled());
    EXPECT_EQ(toasts, std::vector<std::string>{"红魂数据上传成功!"});
}

TEST_F(NewWorkTest, VipExperienceIsKeptUntilASettlementSucceeds) {
    const std::string path = "/Qmt/AutoCountUpdate";
    // AddPlayVExp reaches the client through this pointer, so it has to be set before the first
    // point is earned.
    Game().server = &Net();
    // One point short of 300, so the first call in the loop already asks for a settlement.
    Game().player.vipexp = 299;
    // A settlement that fails, is refused or answers with a malformed verdict keeps what was
    // earned, and the next point tries again.
    for (const Answer& failed :
         {Answer{503, ""}, Answer{200, Sealed({{"isSuccess", false}, {"message", "结算未开放"}})},
          Answer{200, Sealed({{"isSuccess", 1}})}, Answer{200, Sealed({{"isSuccess", "yes"}})}}) {
        // Captured by value, since the handler stays installed after the loop's list is gone.
        http.On(path, [failed](const Heard&) { return failed; });
        Game().AddPlayVExp();
        ASSERT_TRUE(Settled());
        // The flag has to drop after a failure too, or the next point could not start another
        // attempt.
        EXPECT_FALSE(Net().flag);
    }
    EXPECT_EQ(http.HeardAt(path).size(), 4U);
    // Four points on top of 299, with nothing taken off by the failed attempts.
    EXPECT_EQ(SavedPlayer().vipexp, 303);
    EXPECT_TRUE(Toasted("结算未开放"));
    EXPECT_FALSE(Toasted("结算成功!"));

    // One settlement at a time; what is earned while it is pending outlasts it. An answer that
    // cannot be read settles all the same.
    http.On(path, [](const Heard&) { return Answer{200, "garbage"}; });
    // There is no Settled() between the two calls, so the second point is earned while the first
    // one's settlement is still pending.
    Game().AddPlayVExp();
    Game().AddPlayVExp();
    ASSERT_TRUE(Settled());
    // Two points but one new request: four from the loop and this one.
    EXPECT_EQ(http.HeardAt(path).size(), 5U);
    EXPECT_FALSE(Net().flag);
    EXPECT_TRUE(Toasted("结算成功!"));
    // 303 and two more points make 305; the settlement takes 300 and leaves 5.
    EXPECT_EQ(SavedPlayer().vipexp, 5);
    EXPECT_EQ(SavedPlayer().nextVexp, 300);
    EXPECT_EQ(http.HeardAt(path).back().Json()["buyCount"], "3");
}

// Once closed the client sends nothing; a transfer asked of it then fails at once, so that
// whoever waits for it is released.
TEST_F(NewWorkTest, AClosedClientSendsNothingAndFailsEveryTransfer) {
    Net().Close();
    // Collects the outcomes in a list, so a callback that ran twice or not at all would show in
    // its length.
    std::vector<bool> ended;
    Net().UploadSave(folder.str() + "/Player/Player.json", "1.zip", [&](bool ok) { ended.push_back(ok); });
    Net().DownLoadSave(
        folder.str() + "/1.zip", "1", [](float) {}, [&](bool ok) { ended.push_back(ok); });
    // This call takes no callback, so the request count below is what shows that it did nothing.
    Net().CheckUser(Summary());
    ASSERT_TRUE(Settled());
    EXPECT_EQ(ended, (std::vector<bool>{false, false}));
    EXPECT_EQ(http.Count(), 0U);
}

TEST_F(NewWorkTest, BoughtItemsSaveTheVipLevelOnlyWithAList) {
    // The answer names level 3 but brings no items, so the message is shown and the level is not
    // taken.
    http.Reply("/Qmt/GetBuyItems",
               {{"isSuccess", true}, {"user", {{"vipLevel", 3}}}, {"message", "暂无可领取"}});
    Net().GetBuyItems(Summary());
    ASSERT_TRUE(Settled());
    EXPECT_TRUE(Toasted("暂无可领取"));
    EXPECT_EQ(Game().player.vipLevel, 0);

    // An empty list is enough to save the level and the count, even when the list, the user and
    // the verdict all come as text.
    http.Reply("/Qmt/GetBuyItems",
               {{"isSuccess", "true"}, {"user", R"({"vipLevel": "3", "buyCount": 30})"}, {"items", "[]"}});
    Net().GetBuyItems(Summary());
    ASSERT_TRUE(Settled());
    EXPECT_EQ(SavedPlayer().vipLevel, 3);
    EXPECT_EQ(SavedPlayer().buyCount, 30);

    // The referral pays its list, or shows why not; a refusal shows nothing.
    http.Reply("/Qmt/RefereeReward", {{"isSuccess", true}, {"message", "没有新的推荐"}});
    Net().GetReferee(Summary());
    ASSERT_TRUE(Settled());
    // A refused referral keeps its message to itself, unlike a refused rename or settlement.
    http.Reply("/Qmt/RefereeReward", {{"isSuccess", false}, {"message", "不会显示"}});
    Net().GetReferee(Summary());
    ASSERT_TRUE(Settled());
    EXPECT_TRUE(Toasted("没有新的推荐"));
    EXPECT_FALSE(Toasted("不会显示"));
}

TEST_F(NewWorkTest, ACodeIsKeptOnlyWithAList) {
    // Success without a list means that nothing was redeemed, so the code stays free for another
    // try.
    http.Reply("/Qmt/RunCode", {{"isSuccess", true}, {"message", "兑换码无效"}});
    Net().GetCode({{"userID", "1"}, {"code", "B "}});
    ASSERT_TRUE(Settled());
    EXPECT_TRUE(Toasted("兑换码无效"));
    EXPECT_EQ(CodesOnFile(), "");
    // The trailing space reaches the server; the client sends the code as it was typed.
    EXPECT_EQ(http.HeardAt("/Qmt/RunCode")[0].Json()["code"], "B ");

    // A list that grants no gold keeps the code all the same.
    http.Reply("/Qmt/RunCode", {{"isSuccess", true}, {"items", json::array()}});
    Net().GetCode({{"userID", "1"}, {"code", "C"}});
    ASSERT_TRUE(Settled());
    EXPECT_EQ(CodesOnFile(), ",C");
}

TEST_F(NewWorkTest, ATitleUploadAnswerFinishesOrAdvancesTheTitle) {
    // A reference to the game's own title, so what an answer changes can be read through it
    // directly. Title 4 has to exist.
    TitlesEntity& title = *Game().GetTitleByID(4);
    title.isMain = 1;
    title.isUpload = 1;
    // With isDone 0 the title is not finished, and its count goes up by one.
    http.Reply("/Qmt/UploadTitleLevel", {{"titleID", "4"}, {"isSuccess", true}, {"isDone", 0}});
    Net().UploadTitleExp({{"userID", "1"}, {"titleID", "4"}});
    ASSERT_TRUE(Settled());
    EXPECT_EQ(title.upCount, 1);
    EXPECT_EQ(title.isDone, 0);
    // An edited count at the top of its range stays there rather than wrapping round.
    title.upCount = std::numeric_limits<std::int32_t>::max();
    // One more step from the largest 32-bit value would overflow, so the count has to be held
    // there.
    http.Reply("/Qmt/UploadTitleLevel", {{"titleID", "4"}, {"isSuccess", true}, {"isDone", 0}});
    Net().UploadTitleExp({{"userID", "1"}, {"titleID", "4"}});
    ASSERT_TRUE(Settled());
    EXPECT_EQ(title.upCount, std::numeric_limits<std::int32_t>::max());

    // This time the id is a number and isDone is text, the reverse of the answers above; both
    // forms are read.
    http.Reply("/Qmt/UploadTitleLevel", {{"titleID", 4}, {"isSuccess", true}, {"isDone", "1"}});
    Net().UploadTitleExp({{"userID", "1"}, {"titleID", "4"}});
    ASSERT_TRUE(Settled());
    EXPECT_EQ(title.isDone, 1);
    EXPECT_EQ(title.isAct, 1);
    EXPECT_TRUE(Toasted("已获得 称号4 称号! "));
    const TitlesEntitys saved = FileUtils(folder.str()).ReadTitleEntity();
    // Looks the title up by its id, so the check does not depend on the order in which titles are
    // saved.
    const auto found = std::find_if(saved.begin(), saved.end(), [](const auto& t) { return t.titleID == 4; });
    ASSERT_NE(found, saved.end());
    EXPECT_EQ(found->isDone, 1);
    // It was set to 1 at the start; finishing the title clears it, and the cleared value is saved.
    EXPECT_EQ(found->isUpload, 0);

    // An unknown title changes nothing.
    http.Reply("/Qmt/UploadTitleLevel", {{"titleID", 999}, {"isSuccess", true}, {"isDone", 1}});
    toasts.clear();
    Net().UploadTitleExp({{"userID", "1"}});
    ASSERT_TRUE(Settled());
    EXPECT_TRUE(toasts.empty());
}

}  // namespace
}  // namespace dt::testing
