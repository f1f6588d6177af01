#pragma once
// What the game state asks of the services above it, which app/ connects: the game-server
// client and the timers of the video bonuses. Either may be left unconnected; a request is then
// not sent and a bonus counts as not running.

#include <string>
#include <utility>
#include <vector>

namespace dt {

// The notice text until the server's notice arrives.
inline constexpr char kWaitingNotice[] = "正在获取最新通知...";

// A flat request body: text keys with text values, in insertion order.
using RequestBody = std::vector<std::pair<std::string, std::string>>;

// The body as one flat JSON object, keys in order and every value a string.
std::string RequestBodyJson(const RequestBody& body);

class ServerRequests {
public:
    virtual ~ServerRequests() = default;
    virtual void CheckUser(const RequestBody& summary) = 0;
    virtual void NewNotice(const RequestBody& summary) = 0;
    virtual void UploadPlayerData(const RequestBody& record) = 0;
    virtual void UploadRedCount(const RequestBody& summary) = 0;
    // The VIP-experience settlement; the client sends nothing while one is pending.
    virtual void AutoCacl(const RequestBody& settlement) = 0;
};

// The five timed bonuses of the rewarded videos.
enum class BonusKind { Exp, Attack, Defence, Hp, Silver };

class BonusTimers {
public:
    virtual ~BonusTimers() = default;
    // Seconds left; 0 or below when the bonus is not running.
    virtual float TimeLeft(BonusKind kind) const = 0;
    // Each adds seconds to its bonus (the timer caps its total) and lets it count down.
    void AddExpTime(int seconds) { AddTime(BonusKind::Exp, seconds); }
    void AddAKTime(int seconds) { AddTime(BonusKind::Attack, seconds); }
    void AddBKTime(int seconds) { AddTime(BonusKind::Defence, seconds); }
    void AddHPTime(int seconds) { AddTime(BonusKind::Hp, seconds); }
    void AddSRTime(int seconds) { AddTime(BonusKind::Silver, seconds); }

protected:
    // The one rule behind the five.
    virtual void AddTime(BonusKind kind, int seconds) = 0;
};

}  // namespace dt
