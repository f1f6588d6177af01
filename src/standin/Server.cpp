/*
 * Runs a loopback HTTP server whose listener thread feeds a small worker pool. A game request goes
 * through Serve, which decrypts and parses the body, gives the route's handler a copy of the
 * accounts, commits that copy if it changed, and only then encrypts the answer. Handlers therefore
 * just edit the accounts they are given and leave locking and saving to Serve. Recharge moves in
 * two stages: AutoCountUpdate books it and GetBuyItems hands it over. Archive uploads and
 * downloads bypass Serve, with neither cipher nor ledger involved.
 */
#include "standin/Server.h"

#include <openssl/rand.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <limits>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include "base/AtomicFile.h"
#include "base/Log.h"
#include "base/Text.h"
#include "records/SecurityHelper.h"
#include "standin/Ledger.h"
#include "standin/StandInData.h"

namespace dt::standin {

namespace {

using Answer = nlohmann::ordered_json;
using Body = nlohmann::json;

// Room for the multipart framing around an archive of the largest size.
constexpr std::size_t kFormAllowance = std::size_t{64} << 10;
// A settlement is booked as a recharge of this much.
constexpr std::int64_t kSettlementRecharge = 3;
// Rows of the ranking list sent with each ranking answer.
constexpr std::size_t kRankRows = 20;
constexpr std::size_t kMaxPhoneDigits = 32;
// Enough for the game's requests in flight at once.
constexpr std::size_t kWorkers = 6;

// Writes two digits a byte, high half first: 0xa7 gives "a7", and 16 bytes give 32 digits.
// Anything but 1 from RAND_bytes means failure and throws, so the zeroed buffer is never used as a
// prefix.
std::string RandomHex(std::size_t bytes) {
    std::vector<unsigned char> random(bytes);
    if (RAND_bytes(random.data(), static_cast<int>(random.size())) != 1) {
        throw std::runtime_error("stand-in server: no random bytes for its path");
    }
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    for (unsigned char b : random) {
        hex += kDigits[b >> 4];
        hex += kDigits[b & 15];
    }
    return hex;
}

std::filesystem::path Prepared(std::filesystem::path folder) {
    std::filesystem::create_directories(folder / "archives");
    return folder;
}

// A body member as text: strings as they are, numbers in their JSON form, null or missing as "".
std::string Field(const Body& body, const char* key) {
    const auto found = body.find(key);
    if (found == body.end() || found->is_null()) return {};
    return found->is_string() ? found->get<std::string>() : found->dump();
}

// Narrows without wrapping: 3000000000 becomes 2147483647, where a bare cast would turn negative.
std::int32_t ClampInt(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

Answer Reply(bool success, std::string_view message) {
    Answer answer = Answer::object();
    answer["isSuccess"] = success;
    answer["message"] = message;
    return answer;
}

Answer UnknownAccount() {
    return Reply(false, "账号不存在");
}

// Reports the totals handed over, not those booked, so a recharge stays out of the game's sight
// until GetBuyItems has run. The ledger's 64-bit total is clamped for the answer.
Answer UserJson(const Account& account) {
    return {{"isRead", 1},
            {"isWrite", 1},
            {"vipLevel", account.handedVipLevel},
            {"buyCount", ClampInt(account.handedRecharge)}};
}

Answer RankRow(std::size_t rank, const Account& account) {
    return {{"rowID", rank}, {"userName", account.name}, {"maxSkyLevel", account.ladder}};
}

// Accepts 1 to 32 ASCII digits and a lowercase ".zip": "12345.zip" passes, ".zip" and "1/2.zip" do
// not. Upload and Download append the name to the archives path, so this check is what keeps
// separators and dot segments out of it.
bool ArchiveNameValid(std::string_view name) {
    if (!name.ends_with(".zip")) return false;
    const std::string_view digits = name.substr(0, name.size() - 4);
    return !digits.empty() && digits.size() <= kMaxPhoneDigits &&
           std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
}

void Plain(httplib::Response& res, int status, std::string_view text) {
    res.status = status;
    res.set_content(std::string(text), "text/plain; charset=utf-8");
}

}  // namespace

struct Server::Impl {
    Impl(std::filesystem::path folder, std::string key, std::string_view dataText, const Clock& clock,
         std::size_t archiveLimit);
    ~Impl();

    using Handler = Answer (Impl::*)(const Body&, std::vector<Account>&);
    void Serve(Handler handler, const httplib::Request& req, httplib::Response& res);
    Account* Known(const Body& body, const char* key, std::vector<Account>& accounts) const;

    Answer AddUser(const Body& body, std::vector<Account>& accounts);
    Answer FindUser(const Body& body, std::vector<Account>& accounts);
    Answer Acknowledge(const Body& body, std::vector<Account>& accounts);
    Answer AcknowledgeRecord(const Body& body, std::vector<Account>& accounts);
    Answer NewNotice(const Body& body, std::vector<Account>& accounts);
    Answer HeightRank(const Body& body, std::vector<Account>& accounts);
    Answer RefereeReward(const Body& body, std::vector<Account>& accounts);
    Answer GetBuyItems(const Body& body, std::vector<Account>& accounts);
    Answer ReName(const Body& body, std::vector<Account>& accounts);
    Answer AutoCountUpdate(const Body& body, std::vector<Account>& accounts);
    Answer UploadTitleLevel(const Body& body, std::vector<Account>& accounts);
    Answer RunCode(const Body& body, std::vector<Account>& accounts);

    void Upload(const httplib::Request& req, httplib::Response& res);
    void Download(const httplib::Request& req, httplib::Response& res) const;

    const std::string key;
    const StandInData data;
    // Held by reference: the caller's clock must outlive the server, since NewNotice asks it on a
    // worker thread.
    const Clock& clock;
    const std::size_t archiveLimit;
    // Must stay declared before archives and ledger: members are initialised in declaration order,
    // and both of those build their paths from this one.
    const std::filesystem::path folder;
    const std::filesystem::path archives;

    std::mutex ledgerMutex;
    Ledger ledger;
    std::mutex archiveMutex;

    httplib::Server http;
    std::thread listener;
    std::atomic<bool> listenerEnded = false;
    int port = 0;
    std::string url;
};

// Bad data throws from Parse before any folder is created, because data is initialised ahead of
// folder. The listener starts only once the ledger, routes and limits are in place, so no request
// meets a half-configured server.
Server::Impl::Impl(std::filesystem::path folderPath, std::string keyText, std::string_view dataText,
                   const Clock& clockRef, std::size_t limit)
    : key(std::move(keyText)),
      data(StandInData::Parse(dataText)),
      clock(clockRef),
      archiveLimit(limit),
      folder(Prepared(std::move(folderPath))),
      archives(folder / "archives"),
      ledger(folder / "ledger.json") {
    if (key.size() != 16) throw std::invalid_argument("stand-in server: the key must be 16 bytes");
    const std::string prefix = "/s-" + RandomHex(16);
    static constexpr struct {
        const char* path;
        Handler handler;
    } kRoutes[] = {
        {"/Qmt/AddUser", &Impl::AddUser},
        {"/Qmt/FindUser", &Impl::FindUser},
        {"/Qmt/UploadPlayerEntity", &Impl::AcknowledgeRecord},
        {"/Qmt/NewNotice", &Impl::NewNotice},
        {"/Qmt/HeightRank", &Impl::HeightRank},
        {"/Qmt/RefereeReward", &Impl::RefereeReward},
        {"/Qmt/GetBuyItems", &Impl::GetBuyItems},
        {"/Qmt/ReName", &Impl::ReName},
        {"/Qmt/UpLoadRedCount", &Impl::Acknowledge},
        {"/Qmt/AutoCountUpdate", &Impl::AutoCountUpdate},
        {"/Qmt/UploadTitleLevel", &Impl::UploadTitleLevel},
        {"/Qmt/RunCode", &Impl::RunCode},
    };
    for (const auto& route : kRoutes) {
        http.Post(prefix + route.path,
                  [this, handler = route.handler](const httplib::Request& req, httplib::Response& res) {
                      Serve(handler, req, res);
                  });
    }
    http.Post(prefix + "/Home/FileUpload",
              [this](const httplib::Request& req, httplib::Response& res) { Upload(req, res); });
    http.Get(prefix + "/src/([^/]+)",
             [this](const httplib::Request& req, httplib::Response& res) { Download(req, res); });
    // A ledger handler that throws does so before Serve commits, so its edits vanish with its copy
    // of the accounts and the client sees a bare 500.
    http.set_exception_handler(
        [](const httplib::Request&, httplib::Response& res, std::exception_ptr) { res.status = 500; });
    // Bounds the whole form, not the archive: one slightly above the limit can still arrive, and
    // Upload's own size check turns it down.
    http.set_payload_max_length(archiveLimit + kFormAllowance);
    // One request a connection: stopping then never waits on an idle kept-alive connection,
    // and a client never sends into one that the server is closing.
    http.set_keep_alive_max_count(1);
    http.new_task_queue = [] { return new httplib::ThreadPool(kWorkers); };

    // Binding here rather than on the listener thread makes the port known, and a failure
    // throwable, before that thread starts.
    port = http.bind_to_any_port("127.0.0.1");
    if (port <= 0) throw std::runtime_error("stand-in server: cannot listen on 127.0.0.1");
    listener = std::thread([this] {
        if (!http.listen_after_bind()) LogError("stand-in server: stopped accepting connections");
        listenerEnded = true;
    });
    // stop() only reaches a listener that has begun.
    while (!http.is_running() && !listenerEnded)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    url = "http://127.0.0.1:" + std::to_string(port) + prefix;
    LogInfo("stand-in server listening on 127.0.0.1:{}", port);
}

// The listening call lets the pool finish its work before it returns, so after the join no request
// uses the members about to be destroyed.
Server::Impl::~Impl() {
    http.stop();
    listener.join();
}

// Holds ledgerMutex from the copy to the answer, so handlers run one at a time and no edit is lost
// to another request's older copy. A failed commit answers 500 and leaves the old accounts in the
// ledger, so a day's allowances or a code still count as not handed out and can be asked for
// again.
void Server::Impl::Serve(Handler handler, const httplib::Request& req, httplib::Response& res) {
    Body body;
    try {
        body = Body::parse(SecurityHelper::AESDecrypt(req.body, key));
    } catch (const std::exception& e) {
        // Logs only the last path segment, which keeps the random prefix out of the log.
        LogWarning("stand-in server: unreadable body for {}: {}", req.path.substr(req.path.rfind('/')),
                   e.what());
        return Plain(res, 400, "bad body");
    }
    if (!body.is_object()) return Plain(res, 400, "bad body");

    std::lock_guard lock(ledgerMutex);
    std::vector<Account> accounts = ledger.Accounts();
    const Answer answer = (this->*handler)(body, accounts);
    // Comparing whole accounts spares the handlers a changed flag, and a request that alters
    // nothing causes no file write.
    if (accounts != ledger.Accounts()) {
        std::string error;
        if (!ledger.Commit(std::move(accounts), &error)) {
            LogError("stand-in server: cannot keep its ledger: {}", error);
            return Plain(res, 500, "cannot keep the change");
        }
    }
    // Replacement mode turns invalid UTF-8 into U+FFFD; the default mode would throw, after the
    // change has already been committed.
    res.set_content(
        SecurityHelper::AESEncrypt(answer.dump(-1, ' ', false, Answer::error_handler_t::replace), key),
        "application/json;charset=utf-8");
}

// Rebuilds the id from its parsed number, the form AddUser stores, so 42 and "42" find the same
// account. The key is a parameter because requests spell it "UserID" or "userID" and JSON keys are
// case-sensitive. Null means an unreadable id or an unknown account. The pointer goes into
// `accounts` and must not be used after the vector grows.
Account* Server::Impl::Known(const Body& body, const char* key, std::vector<Account>& accounts) const {
    const std::optional<std::int64_t> id = ParseInt(Field(body, key));
    return id ? FindAccount(accounts, std::to_string(*id)) : nullptr;
}

Answer Server::Impl::AddUser(const Body& body, std::vector<Account>& accounts) {
    const std::optional<std::int64_t> id = ParseInt(Field(body, "UserID"));
    if (!id) return Reply(false, "账号无效");
    Account account;
    account.id = std::to_string(*id);
    if (FindAccount(accounts, account.id)) return Reply(false, "账号已存在");
    account.name = Field(body, "UserName");
    account.ladder = std::max(0, ClampInt(ParseInt(Field(body, "maxSkyLevel")).value_or(0)));
    const std::optional<std::int64_t> referrer = ParseInt(Field(body, "Referee"));
    // Runs before the new account is added, so an account cannot name itself. An unknown referrer
    // is dropped and the registration still succeeds.
    if (referrer && FindAccount(accounts, std::to_string(*referrer))) {
        account.referrer = std::to_string(*referrer);
    }
    accounts.push_back(std::move(account));
    return Reply(true, "注册成功");
}

Answer Server::Impl::FindUser(const Body& body, std::vector<Account>& accounts) {
    const Account* account = Known(body, "UserID", accounts);
    if (!account) return UnknownAccount();
    Answer answer = Reply(true, "");
    answer["user"] = UserJson(*account);
    return answer;
}

Answer Server::Impl::Acknowledge(const Body& body, std::vector<Account>& accounts) {
    return Known(body, "UserID", accounts) ? Reply(true, "") : UnknownAccount();
}

Answer Server::Impl::AcknowledgeRecord(const Body& body, std::vector<Account>& accounts) {
    return Known(body, "userID", accounts) ? Reply(true, "") : UnknownAccount();
}

Answer Server::Impl::NewNotice(const Body& body, std::vector<Account>& accounts) {
    Account* account = Known(body, "UserID", accounts);
    if (!account) return UnknownAccount();
    Answer answer = Reply(true, "");
    const std::string today = clock.Today();
    // Tests for a different day, not a later one, so a clock set back also starts a new day. Serve
    // saves the mark before the answer leaves, and further calls on that day get the notice
    // without vipReward.
    if (account->rewardDay != today) {
        account->rewardDay = today;
        const DailyAllowance& daily = data.daily;
        Answer reward = {{"luckDrawCount", daily.luckDrawCount},
                         {"ringTaskCount", daily.ringTaskCount},
                         {"skyCount", daily.skyCount},
                         {"clickCount", daily.clickCount},
                         {"bossCount", daily.bossCount}};
        // A whole rate goes out as "0", not "0.0": the game keeps the text as it comes.
        const double rate = daily.enemyExpPrce;
        // The bound keeps the cast within 64 bits and exact. A rate of 2.0 goes out as 2, while
        // 0.5 differs from its floor 0 and stays a fraction.
        if (std::floor(rate) == rate && std::fabs(rate) < 1e15) {
            reward["enemyExpPrce"] = static_cast<std::int64_t>(rate);
        } else {
            reward["enemyExpPrce"] = rate;
        }
        answer["vipReward"] = reward.dump();
    }
    answer["notice"] = data.notice;
    return answer;
}

Answer Server::Impl::HeightRank(const Body& body, std::vector<Account>& accounts) {
    Account* me = Known(body, "UserID", accounts);
    if (!me) return UnknownAccount();
    if (const std::optional<std::int64_t> level = ParseInt(Field(body, "maxSkyLevel"))) {
        me->ladder = std::max(0, ClampInt(*level));
    }
    // Pointers are sorted because reordering `accounts` itself would count as a change and
    // overwrite the registration order in the ledger.
    std::vector<const Account*> order;
    for (const Account& account : accounts)
        order.push_back(&account);
    // Stability settles ties by registration: ladders 5, 9, 9 rank third, first and second, and no
    // two accounts share a rank.
    std::stable_sort(order.begin(), order.end(),
                     [](const Account* a, const Account* b) { return a->ladder > b->ladder; });
    Answer answer = Reply(true, "");
    Answer list = Answer::array();
    for (std::size_t i = 0; i < order.size(); ++i) {
        // The loop runs past the listed rows so that myRank is present even when the caller stands
        // below them.
        if (order[i] == me) answer["myRank"] = RankRow(i + 1, *me);
        if (i < kRankRows) list.push_back(RankRow(i + 1, *order[i]));
    }
    answer["rankList"] = std::move(list);
    return answer;
}

Answer Server::Impl::RefereeReward(const Body& body, std::vector<Account>& accounts) {
    const Account* me = Known(body, "UserID", accounts);
    if (!me) return UnknownAccount();
    std::int64_t referred = 0;
    for (Account& account : accounts) {
        // Marks and counts in one pass, so a referred account is counted once. Accounts without a
        // referrer hold an empty text, which no decimal id equals.
        if (account.referrer == me->id && !account.referralPaid) {
            account.referralPaid = true;
            ++referred;
        }
    }
    if (referred == 0) return Reply(true, "暂无可领取的推荐奖励");
    ItemList items = data.refereeItems;
    for (GrantedItem& item : items) {
        // Dividing first detects an overflow without causing one, and the count then stops at the
        // maximum. With 3 referred accounts a count of 100 becomes 300. The early return above
        // keeps `referred` from being 0 here.
        item.itemCount = item.itemCount > std::numeric_limits<std::int64_t>::max() / referred
                             ? std::numeric_limits<std::int64_t>::max()
                             : item.itemCount * referred;
    }
    Answer answer = Reply(true, "领取成功");
    answer["items"] = ItemsJson(items);
    return answer;
}

Answer Server::Impl::GetBuyItems(const Body& body, std::vector<Account>& accounts) {
    Account* account = Known(body, "UserID", accounts);
    if (!account) return UnknownAccount();
    if (account->recharge == account->handedRecharge) return Reply(true, "暂无可领取的物品");
    // The maximum keeps a level once handed over from dropping if the data file's steps have been
    // raised since.
    const std::int32_t level = std::max(account->handedVipLevel, data.VipLevelFor(account->recharge));
    ItemList items;
    for (const VipStep& step : data.vipSteps) {
        // Collects each step passed since the last handover: with a step for every level, going
        // from 1 to 3 grants the items of 2 and 3. The list stays empty when the total grew
        // without reaching a new step.
        if (step.vipLevel > account->handedVipLevel && step.vipLevel <= level) {
            items.insert(items.end(), step.items.begin(), step.items.end());
        }
    }
    // Updated only after the loop, which compares against the old level, and before UserJson,
    // which must show the new values.
    account->handedVipLevel = level;
    account->handedRecharge = account->recharge;
    Answer answer = Reply(true, "领取成功");
    answer["user"] = UserJson(*account);
    answer["items"] = ItemsJson(items);
    return answer;
}

Answer Server::Impl::ReName(const Body& body, std::vector<Account>& accounts) {
    Account* account = Known(body, "UserID", accounts);
    if (!account) return UnknownAccount();
    account->name = Field(body, "UserName");
    return Reply(true, "名称修改成功");
}

Answer Server::Impl::AutoCountUpdate(const Body& body, std::vector<Account>& accounts) {
    Account* account = Known(body, "userID", accounts);
    if (!account) return UnknownAccount();
    // Only the booked total moves. Its difference from handedRecharge is what tells GetBuyItems
    // that something is waiting; two settlements since the last handover leave a difference of 6.
    account->recharge = AddSaturated(account->recharge, kSettlementRecharge);
    return Reply(true, "结算成功");
}

// Judges by the numbers in the request alone and stores nothing; the account only has to exist.
// Progress 10 of 10 counts as done.
Answer Server::Impl::UploadTitleLevel(const Body& body, std::vector<Account>& accounts) {
    if (!Known(body, "userID", accounts)) return UnknownAccount();
    const std::optional<std::int64_t> title = ParseInt(Field(body, "titleID"));
    const std::optional<std::int64_t> progress = ParseInt(Field(body, "titleExp"));
    const std::optional<std::int64_t> target = ParseInt(Field(body, "titleUpExp"));
    if (!title || !progress || !target) return Reply(false, "数据无效");
    Answer answer = Reply(true, "");
    answer["titleID"] = ClampInt(*title);
    answer["isDone"] = *progress >= *target ? 1 : 0;
    return answer;
}

Answer Server::Impl::RunCode(const Body& body, std::vector<Account>& accounts) {
    Account* account = Known(body, "userID", accounts);
    if (!account) return UnknownAccount();
    const std::string code = Field(body, "code");
    // Looked up before the account's own history, so a code taken out of the data file is answered
    // as nonexistent even to an account that used it.
    const auto found = data.codes.find(code);
    if (found == data.codes.end()) return Reply(false, "兑换码不存在");
    if (std::find(account->codes.begin(), account->codes.end(), code) != account->codes.end()) {
        return Reply(false, "该兑换码已使用");
    }
    account->codes.push_back(code);
    Answer answer = Reply(true, "兑换成功");
    answer["items"] = ItemsJson(found->second);
    return answer;
}

void Server::Impl::Upload(const httplib::Request& req, httplib::Response& res) {
    if (!req.is_multipart_form_data() || req.files.size() != 1)
        return Plain(res, 400, "one archive expected");
    const httplib::MultipartFormData& part = req.files.begin()->second;
    const std::string& name = part.filename.empty() ? part.name : part.filename;
    if (!ArchiveNameValid(name)) return Plain(res, 400, "bad archive name");
    if (part.content.size() > archiveLimit) return Plain(res, 413, "archive too large");
    // Taken after the checks, so a refused upload never waits; the lock lets one archive be
    // written at a time.
    std::lock_guard lock(archiveMutex);
    std::string error;
    if (!ReplaceFileContent(archives / name, part.content, &error)) {
        LogError("stand-in server: cannot store an archive: {}", error);
        return Plain(res, 500, "cannot store the archive");
    }
    Plain(res, 200, "OK");
}

void Server::Impl::Download(const httplib::Request& req, httplib::Response& res) const {
    const std::string name = req.matches[1];
    if (!ArchiveNameValid(name)) return Plain(res, 404, "no such archive");
    std::optional<std::string> bytes;
    try {
        // A read failure is logged and then answered like a missing archive, since `bytes` stays
        // empty in both cases.
        bytes = ReadFileContent(archives / name);
    } catch (const std::exception& e) {
        LogError("stand-in server: cannot read an archive: {}", e.what());
    }
    if (!bytes) return Plain(res, 404, "no such archive");
    res.set_content(*bytes, "application/octet-stream");
}

Server::Server(const std::filesystem::path& dataFolder, std::string key, std::string_view dataText,
               const Clock& clock, std::size_t archiveLimit)
    : impl_(
          std::make_unique<Impl>(dataFolder / kStateFolder, std::move(key), dataText, clock, archiveLimit)) {}

// Defined here, where Impl is complete, because unique_ptr needs the full type to delete it.
Server::~Server() = default;

const std::string& Server::GameServerUrl() const {
    return impl_->url;
}
const std::string& Server::FileServerUrl() const {
    return impl_->url;
}
int Server::Port() const {
    return impl_->port;
}

}  // namespace dt::standin
