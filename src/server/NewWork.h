#pragma once
// The game's one client of the game server and of the file server. Each request is a call that
// starts one routine and returns at once; the routine sends exactly one HTTP request, waits for
// it without blocking a frame, and applies the answer itself. No retry, no queue, no login:
// every body names the player. The client is made once per run (it also serves the start scene,
// before there is a game) and is given the game once the game scene has started.

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "base/Signal.h"
#include "engine/Http.h"
#include "engine/Routine.h"
#include "server/Envelope.h"
#include "state/Services.h"

namespace dt {

class GameData;
class Reply;

class NewWork : public RoutineOwner, public ServerRequests {
public:
    static constexpr const char* kWaitingNotice = dt::kWaitingNotice;
    static constexpr char kRequestFailed[] = "请求错误,请稍后再试...";
    static constexpr char kInfoFailed[] = "获取信息失败,请稍后再试...";
    // An answer or a download above this size is a transport failure.
    static constexpr std::size_t kMaxAnswerBytes = std::size_t{64} << 20;

    // The client in use; set by the first one made and cleared with it.
    static NewWork* Instance;

    // `key` is the 16-byte cipher key of the bodies. The base addresses are read from Content at
    // each request.
    explicit NewWork(std::string key);
    ~NewWork() override;

    // The game whose records the answers change; null until the game scene has started.
    void Attach(GameData* game) { game_ = game; }
    GameData* Game() const { return game_; }
    // Ends every routine and sends nothing more: a restore has ended the run, and no answer may
    // change the records of the save it replaces. A transfer under way then ends as a cancelled
    // one does, without calling back; one asked for afterwards fails at once.
    void Close();

    // ---- Game-server requests ----
    void Register(const RequestBody& body);
    void CheckUser(const RequestBody& summary) override;
    void UploadPlayerData(const RequestBody& record) override;
    void NewNotice(const RequestBody& summary) override;
    void GetReferee(const RequestBody& summary);
    void UploadMaxLevel(const RequestBody& summary);
    void GetMyRank(const RequestBody& body);
    void GetBuyItems(const RequestBody& summary);
    void ReName(const RequestBody& body);
    void UploadRedCount(const RequestBody& summary) override;
    // Sends nothing while a settlement is pending (`flag`). After a settlement that the server
    // took but whose write failed, it saves that one instead of sending another.
    void AutoCacl(const RequestBody& settlement) override;
    void UploadTitleExp(const RequestBody& progress);
    void GetCode(const RequestBody& body);

    // ---- File server ----
    // Uploads the archive at `pah` as `fileName`; `done(true)` when the server answered exactly "OK".
    void UploadSave(std::string pah, std::string fileName, std::function<void(bool)> done);
    // Downloads the archive of `phone` into the file `fileName`, within `timeout`, telling the
    // progress (0 to 1) every frame; `done(true)` once the file is written, `done(false)` when the
    // download failed or timed out.
    void DownLoadSave(std::string fileName, std::string phone, std::function<void(float)> progress,
                      std::function<void(bool)> done);
    // Stops every upload and download under way: none of them writes its file or calls back again.
    void CancelTransfers() { ++cancels_; }

    // ---- What the answers leave for the screens ----
    std::string notice = kWaitingNotice;
    std::string rank = "100";
    std::string rankList;
    // True while a VIP settlement is pending.
    bool flag = false;
    // The whole exchange of a game-server request, an upload or a download.
    HttpTimeout timeout = std::chrono::seconds(10);

    // A text for the toast.
    Signal<const std::string&> toast;

private:
    // What the toast says after a transport failure, if anything.
    enum class Failure { Quiet, Request, Info };
    using Handler = void (NewWork::*)(const std::string& text, const ServerBody& sent);

    void Send(std::string_view what, std::string_view path, const RequestBody& body, Failure failure,
              Handler handler);
    Routine Exchange(std::string what, std::string url, ServerBody body, Failure failure, Handler handler);
    Routine Settle(std::string url, ServerBody body);
    // Takes the threshold that the server settled off the VIP experience, as one operation. When
    // its write fails the records keep the experience as the file has it, and `unsaved_` holds
    // the settlement for the next try.
    void KeepSettlement();
    Routine Upload(std::string url, std::string pah, std::string fileName, std::function<void(bool)> done);
    Routine Download(std::string url, std::string fileName, std::function<void(float)> progress,
                     std::function<void(bool)> done);
    // The transport failure of an exchange, or empty when it was answered.
    static std::string TransportError(const HttpResult& result);
    // The game of a handler; throws when none is attached.
    GameData& Need() const;

    void OnLogged(const std::string& text, const ServerBody& sent);
    void OnPlayerUpload(const std::string& text, const ServerBody& sent);
    void OnCheckUser(const std::string& text, const ServerBody& sent);
    void OnNewNotice(const std::string& text, const ServerBody& sent);
    void OnReferee(const std::string& text, const ServerBody& sent);
    void OnMaxLevel(const std::string& text, const ServerBody& sent);
    void OnMyRank(const std::string& text, const ServerBody& sent);
    void OnBuyItems(const std::string& text, const ServerBody& sent);
    void OnReName(const std::string& text, const ServerBody& sent);
    void OnRedCount(const std::string& text, const ServerBody& sent);
    void OnTitleExp(const std::string& text, const ServerBody& sent);
    void OnCode(const std::string& text, const ServerBody& sent);
    void ApplyRank(const Reply& reply, bool myRank);
    // Whether the answer of a request whose answer is not needed takes it as done: a body that is
    // not one object, or one without a verdict, does. A refusal shows its message, and a verdict
    // that is neither true nor false is malformed; neither is done.
    bool TakenAsDone(std::string_view what, const std::string& text);

    std::string key_;
    GameData* game_ = nullptr;
    bool closed_ = false;
    // A settlement that the server took is not saved yet: sending another would have it booked
    // twice.
    bool unsaved_ = false;
    // How many times the transfers were cancelled; a transfer ends when this changes.
    std::uint64_t cancels_ = 0;
};

}  // namespace dt
