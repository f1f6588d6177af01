/*
 * Sends the game's requests to its server and applies the answers to the game state; a second
 * group of methods moves save archives to and from the file server. A public request method passes
 * its path, failure mode and handler to `Send`, which starts `Exchange` as a routine: seal, post,
 * wait, check, decrypt, call the handler. `AutoCacl` runs `Settle` instead, because its rules for
 * a poor answer differ. Handlers check the members they read and throw to stop. `closed_` keeps
 * new requests from starting, and `cancels_` ends transfers under way.
 */
#include "server/NewWork.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <limits>
#include <utility>

#include "base/AtomicFile.h"
#include "base/Log.h"
#include "base/Text.h"
#include "records/Content.h"
#include "records/SecurityHelper.h"
#include "state/DayRules.h"
#include "state/GameData.h"

namespace dt {

NewWork* NewWork::Instance = nullptr;

namespace {
const HttpHeaders kJsonHeader = {{"Content-Type", "application/json;charset=utf-8"}};

// The JSON text of the answer's item list, as the list reader takes it.
std::string ItemsText(const Reply& reply) {
    // The list may arrive nested or as a string holding JSON; dumping the parsed array gives the
    // reader one form for both.
    return reply.Array("items").dump();
}

// An integer member that the rules take only from `low` to `high`; outside that the answer is
// malformed, as it is when the member is missing.
std::int32_t Within(const Reply& reply, std::string_view key, std::int32_t low,
                    std::int32_t high = std::numeric_limits<std::int32_t>::max()) {
    const std::int32_t value = reply.Int32(key);
    if (value < low || value > high)
        throw ReplyError(fmt::format("\"{}\" is {}, outside {}..{}", key, value, low, high));
    return value;
}

// A path segment with everything but the unreserved characters percent-encoded.
std::string PathSegment(std::string_view text) {
    // Encoding goes byte by byte, so "+86 1.zip" becomes "%2B86%201.zip", and a slash would become
    // %2F and could not start another path part.
    std::string encoded;
    for (const unsigned char c : text) {
        if (std::isalnum(c) != 0 || c == '-' || c == '.' || c == '_' || c == '~')
            encoded += static_cast<char>(c);
        else
            encoded += fmt::format("%{:02X}", c);
    }
    return encoded;
}
}  // namespace

NewWork::NewWork(std::string key) : key_(std::move(key)) {
    // The first client made holds `Instance`; a later one leaves it alone, and the destructor
    // clears it only for its holder.
    if (Instance == nullptr) Instance = this;
}

NewWork::~NewWork() {
    if (Instance == this) Instance = nullptr;
}

void NewWork::Close() {
    // The flag comes first, so that a request made while the routines stop starts nothing.
    closed_ = true;
    StopRoutines();
}

// ---- The envelope ----

std::string NewWork::TransportError(const HttpResult& result) {
    // An empty text means that the body can be used. The size limit also holds for a downloaded
    // archive, which passes through here before it is written.
    if (!result.Ok())
        return result.error.empty() ? fmt::format("HTTP status {}", result.status) : result.error;
    if (result.body.size() > kMaxAnswerBytes)
        return fmt::format("the answer is larger than {} bytes", kMaxAnswerBytes);
    return {};
}

GameData& NewWork::Need() const {
    if (game_ == nullptr) throw std::logic_error("no game is attached to the server client");
    return *game_;
}

void NewWork::Send(std::string_view what, std::string_view path, const RequestBody& body, Failure failure,
                   Handler handler) {
    if (closed_) return;
    StartRoutine(Exchange(std::string(what), Content::SERVERS_URL() + std::string(path), ToServerBody(body),
                          failure, handler));
}

// The texts and the body are taken by value because the routine goes on after its caller has
// returned; references would point to values that are gone.
Routine NewWork::Exchange(std::string what, std::string url, ServerBody body, Failure failure,
                          Handler handler) {
    const HttpResult result = co_await HttpPost(url, SealBody(body, key_), kJsonHeader, timeout);
    // The failure mode speaks for the transport alone: an answer that arrives but cannot be read
    // is logged below without a toast.
    if (const std::string error = TransportError(result); !error.empty()) {
        LogError("{}: {}", what, error);
        if (failure == Failure::Request) toast(kRequestFailed);
        if (failure == Failure::Info) toast(kInfoFailed);
        co_return;
    }
    try {
        const std::string text = SecurityHelper::AESDecrypt(result.body, key_);
        LogInfo("{}: {}", what, text);
        (this->*handler)(text, body);
    } catch (const std::exception& error) {
        // An answer that cannot be read ends here; what was applied before stays.
        LogError("{}: {}", what, error.what());
    }
}

// ---- Requests ----

void NewWork::Register(const RequestBody& body) {
    Send("Register", Content::REGISTER_URL, body, Failure::Quiet, &NewWork::OnLogged);
}
void NewWork::CheckUser(const RequestBody& summary) {
    Send("CheckUser", Content::CHECK_USER, summary, Failure::Quiet, &NewWork::OnCheckUser);
}
void NewWork::UploadPlayerData(const RequestBody& record) {
    Send("UploadPlayerData", Content::UPLOAD_PLAYER_URL, record, Failure::Quiet, &NewWork::OnPlayerUpload);
}
void NewWork::NewNotice(const RequestBody& summary) {
    Send("NewNotice", Content::NEW_NOTICE, summary, Failure::Quiet, &NewWork::OnNewNotice);
}
void NewWork::GetReferee(const RequestBody& summary) {
    Send("GetReferee", Content::GET_REFEREE, summary, Failure::Request, &NewWork::OnReferee);
}
void NewWork::UploadMaxLevel(const RequestBody& summary) {
    Send("UploadMaxLevel", Content::UPLOAD_MAXSKYLEVEL, summary, Failure::Info, &NewWork::OnMaxLevel);
}
void NewWork::GetMyRank(const RequestBody& body) {
    // The address is the same as for `UploadMaxLevel`; the handler makes the difference, choosing
    // another gold rule and another column for the list.
    Send("GetMyRank", Content::UPLOAD_MAXSKYLEVEL, body, Failure::Info, &NewWork::OnMyRank);
}
void NewWork::GetBuyItems(const RequestBody& summary) {
    Send("GetBuyItems", Content::GET_BUYITEMS, summary, Failure::Request, &NewWork::OnBuyItems);
}
void NewWork::ReName(const RequestBody& body) {
    Send("ReName", Content::RE_NAME, body, Failure::Quiet, &NewWork::OnReName);
}
void NewWork::UploadRedCount(const RequestBody& summary) {
    Send("UploadRedCount", Content::UPLOAD_REDCOUNT, summary, Failure::Quiet, &NewWork::OnRedCount);
}
void NewWork::UploadTitleExp(const RequestBody& progress) {
    if (closed_) return;
    LogInfo("上传数据:{}", BodyJson(ToServerBody(progress)));
    Send("UploadTitleExp", Content::UPLOAD_TITLE_EXP, progress, Failure::Quiet, &NewWork::OnTitleExp);
}
void NewWork::GetCode(const RequestBody& body) {
    Send("GetCode", Content::GET_CODE, body, Failure::Request, &NewWork::OnCode);
}

void NewWork::AutoCacl(const RequestBody& settlement) {
    if (flag || closed_) return;
    // An earlier settlement was accepted but its write failed. Just the local part is repeated,
    // since another request would ask the server to settle again.
    if (unsaved_) return KeepSettlement();
    flag = true;
    StartRoutine(
        Settle(Content::SERVERS_URL() + std::string(Content::UPLOAD_AUTOCACL), ToServerBody(settlement)));
}

// ---- Answers ----

void NewWork::OnLogged(const std::string&, const ServerBody&) {}

void NewWork::OnPlayerUpload(const std::string& text, const ServerBody&) {
    // Nothing of it is used, but an answer that is not one object is logged as unreadable.
    Reply::Parse(text);
}

void NewWork::OnCheckUser(const std::string& text, const ServerBody& sent) {
    const Reply reply = Reply::Parse(text);
    if (!reply.Bool("isSuccess")) {
        // The server does not know the account: register it with the same summary.
        RequestBody again;
        // Registration takes plain strings, so a value sent as null goes out as "" this time.
        for (const auto& [key, value] : sent)
            again.emplace_back(key, value.value_or(""));
        Register(again);
        return;
    }
    GameData& game = Need();
    const Reply user = reply.Object("user");
    game.isRead = user.Int32("isRead");
    game.isWrite = user.Int32("isWrite");
}

void NewWork::OnNewNotice(const std::string& text, const ServerBody&) {
    const Reply reply = Reply::Parse(text);
    if (!reply.Bool("isSuccess")) return;
    GameData& game = Need();
    // The new day and the items it brings are saved together, or neither.
    GameData::Operation operation(game);
    // The reward is optional: without it the day's counts stay as they are, and items and notice
    // are still handled.
    if (reply.Has("vipReward")) {
        const Reply reward = reply.Object("vipReward");
        const CountManager day = NewDayCounts({
            .luckDraws = Within(reward, "luckDrawCount", 0),
            .ringTasks = Within(reward, "ringTaskCount", 0),
            .ladderFights = Within(reward, "skyCount", 0),
            .goldVideos = Within(reward, "clickCount", 0),
            .bossEntries = Within(reward, "bossCount", 0),
        });
        if (game.player.def4.IsNull()) game.player.def4 = "0";
        // The bonus is checked before it is stored and before the counts and `name10` change, so a
        // bad one stops the handling ahead of them.
        const auto bonus = reward.Text("enemyExpPrce");
        if (!bonus) throw ReplyError("\"enemyExpPrce\" is missing");
        if (!DayExpBonus(*bonus)) throw ReplyError(fmt::format("\"enemyExpPrce\" {} is not a bonus", *bonus));
        game.player.def4 = *bonus;
        game.cmEntity = day;
        game.player.name10 = AddSaturated(game.player.name10.Get(), std::int64_t{1});
        game.AddName10Count();
        game.SaveCountManager();
        game.SavePlayerData();
    }
    if (reply.Has("items")) game.GetPostItemList(ItemsText(reply));
    const auto text2 = reply.Text("notice");
    if (!text2) throw ReplyError("\"notice\" is missing");
    notice = *text2;
    game.ShowNotice(notice);
}

void NewWork::ApplyRank(const Reply& reply, bool myRank) {
    if (!reply.Bool("isSuccess")) return;
    GameData& game = Need();
    if (reply.Has("myRank")) {
        const Reply mine = reply.Object("myRank");
        // The row is read twice: as text for the screen and as a number for the gold, so 3 and "3"
        // both give rank "3" and place 3.
        const auto row = mine.Text("rowID");
        if (!row) throw ReplyError("\"rowID\" is missing");
        rank = *row;
        const std::int32_t place = mine.Int32("rowID");
        if (const std::int64_t gold = LadderGold(place, myRank); gold > 0) game.SkyGlodByDay(place, gold);
    }
    if (reply.Has("rankList")) {
        const char* level = myRank ? "redCount" : "maxSkyLevel";
        for (const nlohmann::json& entry : reply.Array("rankList")) {
            if (!entry.is_object()) throw ReplyError("a rank list entry is not an object");
            const Reply row(entry);
            // In the list, unlike in the player's own row, a missing value is left blank: row 2
            // with no name and level 40 becomes "2----40".
            rankList += fmt::format("{}--{}--{}\r\n", row.Text("rowID").value_or(""),
                                    row.Text("userName").value_or(""), row.Text(level).value_or(""));
        }
    }
    game.UpdateSkyRank(rank, rankList);
}

void NewWork::OnMaxLevel(const std::string& text, const ServerBody&) {
    ApplyRank(Reply::Parse(text), false);
}

void NewWork::OnMyRank(const std::string& text, const ServerBody&) {
    ApplyRank(Reply::Parse(text), true);
}

void NewWork::OnReferee(const std::string& text, const ServerBody&) {
    const Reply reply = Reply::Parse(text);
    // A refusal ends without a toast here; a message is shown for a success that brings no items.
    if (!reply.Bool("isSuccess")) return;
    if (reply.Has("items")) return Need().GetPostItemList(ItemsText(reply));
    if (const auto message = reply.Text("message")) toast(*message);
}

void NewWork::OnBuyItems(const std::string& text, const ServerBody&) {
    const Reply reply = Reply::Parse(text);
    if (reply.Bool("isSuccess") && reply.Has("items")) {
        GameData& game = Need();
        // Level and count are read and checked before the player changes, so a level of -1 stops
        // the handling with no items granted either.
        const Reply user = reply.Object("user");
        const std::int32_t vipLevel = Within(user, "vipLevel", 0, GameData::kTopVipLevel);
        const std::int32_t buyCount = Within(user, "buyCount", 0);
        {
            // The server hands the level and the items out once: the level is saved as an
            // operation of its own, which holds whatever the items' writes do, and the other way
            // round.
            GameData::Operation operation(game);
            game.player.vipLevel = vipLevel;
            game.player.buyCount = buyCount;
            game.SavePlayerData();
        }
        game.GetPostItemList(ItemsText(reply));
        return;
    }
    if (const auto message = reply.Text("message")) toast(*message);
}

void NewWork::OnCode(const std::string& text, const ServerBody& sent) {
    const Reply reply = Reply::Parse(text);
    if (reply.Bool("isSuccess") && reply.Has("items")) {
        GameData& game = Need();
        // The code is marked redeemed and its items granted together, or neither.
        GameData::Operation operation(game);
        std::string code;
        for (const auto& [key, value] : sent)
            if (key == "code") code = value.value_or("");
        // The comma goes in front: an empty list becomes ",AB" and then ",AB,CD". The empty first
        // part matches no code, since `CodePanel::OnCode` refuses an empty one.
        game.player.codes = game.player.codes.Str() + "," + code;
        game.SavePlayerData();
        game.GetPostItemList(ItemsText(reply));
        return;
    }
    if (const auto message = reply.Text("message")) toast(*message);
}

// Judges answers that may have no readable form: a text that is not an object, or an object
// without `isSuccess`, counts as done. A present `isSuccess` decides, and one that is not a
// boolean counts as not done. So "" and {} give true, while {"isSuccess":"no"} gives false.
bool NewWork::TakenAsDone(std::string_view what, const std::string& text) {
    std::optional<Reply> reply;
    try {
        reply = Reply::Parse(text);
    } catch (const ReplyError&) {
        return true;
    }
    if (!reply->Has("isSuccess")) return true;
    bool done = false;
    try {
        done = reply->Bool("isSuccess");
    } catch (const ReplyError& error) {
        LogError("{}: {}", what, error.what());
        return false;
    }
    if (!done) {
        LogError("{}: refused", what);
        if (const auto message = reply->Text("message")) toast(*message);
    }
    return done;
}

void NewWork::OnReName(const std::string& text, const ServerBody&) {
    if (TakenAsDone("ReName", text)) toast("名称修改成功!");
}

void NewWork::OnRedCount(const std::string& text, const ServerBody&) {
    if (TakenAsDone("UploadRedCount", text)) toast("红魂数据上传成功!");
}

void NewWork::OnTitleExp(const std::string& text, const ServerBody&) {
    const Reply reply = Reply::Parse(text);
    const std::int32_t titleID = reply.Int32("titleID");
    if (!reply.Bool("isSuccess")) return;
    GameData& game = Need();
    const std::int32_t done = reply.Int32("isDone");
    TitlesEntity* title = game.GetTitleByID(titleID);
    if (title == nullptr) throw ReplyError(fmt::format("no title has the id {}", titleID));
    // The title and the hero's stats that it raises are saved together, or neither.
    GameData::Operation operation(game);
    if (done <= 0) {
        // No title yet: the step is counted, and the counter stays at its maximum instead of
        // overflowing.
        title->upCount = AddSaturatedInt(title->upCount, 1);
    } else {
        title->isDone = 1;
        // A title with `isMain` 1 also becomes active and acts on the hero; for others the player
        // record is not saved.
        if (title->isMain == 1) {
            title->isAct = 1;
            game.LoadTitel(*title);
            game.SavePlayerData();
        }
    }
    title->isUpload = 0;
    game.SaveTitles();
    // The title is announced when its write held, so the player is not told of one that a restart
    // would lose.
    if (done > 0 && operation.Holds()) toast("已获得 " + title->titleName.Str() + " 称号! ");
}

Routine NewWork::Settle(std::string url, ServerBody body) {
    const HttpResult result = co_await HttpPost(url, SealBody(body, key_), kJsonHeader, timeout);
    // Answered or not, the settlement is no longer pending: the next VIP point may send another.
    flag = false;
    // Without a usable answer nothing is deducted: `vipexp` stays, and a later `AutoCacl` can send
    // again.
    if (const std::string error = TransportError(result); !error.empty()) {
        LogError("AutoCacl: {}", error);
        co_return;
    }
    std::string text;
    // If decrypting throws, `text` stays empty, and `TakenAsDone` takes an empty text as done.
    try {
        text = SecurityHelper::AESDecrypt(result.body, key_);
    } catch (const std::exception&) {
        // Unreadable: settled all the same.
    }
    if (TakenAsDone("AutoCacl", text)) KeepSettlement();
}

void NewWork::KeepSettlement() {
    // One threshold's worth is settled; what was earned beyond it, also while the answer was on
    // its way, is kept for the next settlement.
    GameData& game = Need();
    GameData::Operation operation(game);
    // With a threshold of 100 and a floor `initVipExp` of 10, 130 leaves 30, while 105 would leave
    // 5 and is raised to 10.
    game.player.vipexp = std::max(game.player.vipexp.Get() - game.vipExp.Get(), game.initVipExp.Get());
    game.player.nextVexp = game.vipExp.Get();
    game.SavePlayerData();
    unsaved_ = !operation.Holds();
    if (!unsaved_) toast("结算成功!");
}

// ---- File server ----

void NewWork::UploadSave(std::string pah, std::string fileName, std::function<void(bool)> done) {
    // The caller waits for `done`, so a closed client answers at once with false.
    if (closed_) return done(false);
    StartRoutine(Upload(Content::SERVERS_FILESURL() + std::string(Content::UPLOAD_USER_SAVE), std::move(pah),
                        std::move(fileName), std::move(done)));
}

Routine NewWork::Upload(std::string url, std::string pah, std::string fileName,
                        std::function<void(bool)> done) {
    // A transfer compares the counter with its value at the start. A change ends the transfers
    // under way, while one begun later takes the new value and runs on.
    const std::uint64_t cancels = cancels_;
    std::optional<std::string> bytes;
    try {
        bytes = ReadFileContent(pah);
    } catch (const std::exception& error) {
        LogError("UploadSave: {}", error.what());
    }
    if (!bytes) {
        done(false);
        co_return;
    }
    const HttpCall call = HttpUpload(url, fileName, fileName, std::move(*bytes), timeout);
    co_await Until([&] { return call.Done() || cancels_ != cancels; });
    // A cancelled transfer does not call `done`, even if the call finished in the same frame, so
    // whoever cancels must reset its own state.
    if (cancels_ != cancels) {
        call.Abort();
        LogInfo("UploadSave: cancelled");
        co_return;
    }
    const HttpResult& result = call.Result();
    if (const std::string error = TransportError(result); !error.empty()) {
        LogError("UploadSave: {}", error);
        done(false);
        co_return;
    }
    LogInfo("UploadSave: {}", result.body);
    // The file server's plain answer must be exactly OK; another body counts as a failure.
    done(result.body == "OK");
}

void NewWork::DownLoadSave(std::string fileName, std::string phone, std::function<void(float)> progress,
                           std::function<void(bool)> done) {
    if (closed_) return done(false);
    // `phone` names the archive on the server, as in 138.zip, and `fileName` is the local file it
    // is written to.
    const std::string url =
        Content::SERVERS_FILESURL() + std::string(Content::UPLOAD_USER_DOWN) + PathSegment(phone + ".zip");
    StartRoutine(Download(url, std::move(fileName), std::move(progress), std::move(done)));
}

Routine NewWork::Download(std::string url, std::string fileName, std::function<void(float)> progress,
                          std::function<void(bool)> done) {
    const std::uint64_t cancels = cancels_;
    const HttpCall call = HttpGet(url, timeout);
    while (!call.Done() && cancels_ == cancels) {
        progress(call.Progress());
        co_await NextFrame{};
    }
    if (cancels_ != cancels) {
        call.Abort();
        LogInfo("DownLoadSave: cancelled");
        co_return;
    }
    const HttpResult& result = call.Result();
    if (const std::string error = TransportError(result); !error.empty()) {
        LogError("DownLoadSave: {}", error);
        done(false);
        co_return;
    }
    // The loop stops as soon as the call is done, so the full bar is reported here.
    progress(1);
    std::string error;
    // The file is touched after the whole body has arrived and passed the checks; a broken or
    // cancelled download leaves an earlier file as it was.
    if (!ReplaceFileContent(fileName, result.body, &error)) {
        LogError("DownLoadSave: {}", error);
        done(false);
        co_return;
    }
    done(true);
}

}  // namespace dt
