// The bodies of the game-server requests that describe the player, and the operations that
// hand them to the server client.

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "base/Log.h"
#include "records/Content.h"
#include "state/GameData.h"
#include "state/NumberText.h"

namespace dt {

// Turns the player's records into lists of text fields and hands them to the server client. One
// builder gives a short identity, the other the full stats; each request method names a server
// call and a builder, and SendRequest runs the builder, checks for a server and logs a standard
// exception instead of passing it on. RequestBodyJson writes such a list as a JSON object in list
// order, where each value becomes a string and a repeated key keeps its last value.
std::string RequestBodyJson(const RequestBody& body) {
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    for (const auto& [key, value] : body)
        object[key] = value;
    return object.dump();
}

// Shared by the user check, the notice and the red count. Some entries are constants that keep
// their key in the body: VIPLevel is "0" here whatever the record holds, while GetPlayerData2Dic
// sends the real one.
RequestBody GameData::GetPlayerEntity2Dic() const {
    return {
        {"Version", std::string(Content::VERSION)},
        {"UserID", std::to_string(player.id.Get())},
        {"UserName", player.objName.Str()},
        {"UserPhone", ""},
        {"UserCpuNo", player.cpuSerial.Str()},
        {"Acti", "1"},
        {"ClickCount", "0"},
        {"BuyCount", "0"},
        {"VIPLevel", "0"},
        {"maxSkyLevel", std::to_string(adxEntity.maxLevel.Get())},
        {"Referee", ""},
        {"CreateTime", ""},
        {"LastLoginTime", ""},
        {"plevel", std::to_string(player.level.Get())},
        {"isRes", std::to_string(player.isRest.Get())},
    };
}

RequestBody GameData::GetPlayerData2Dic() const {
    const auto whole = [](auto value) { return std::to_string(value.Get()); };
    // std::to_string would print a float with six decimals, so MFloat values go through
    // GeneralText instead.
    const auto real = [](const MFloat& value) { return GeneralText(value); };
    // An empty slot gives empty text and not "0", which could be read as an item ID.
    const auto slotId = [](const std::shared_ptr<ItemEntity>& item) {
        return item ? std::to_string(item->itemID.Get()) : std::string();
    };
    // Read once, so that date and time in the body belong to the same moment.
    const LocalTime now = clock.Local();
    // Hour 0 becomes 12, 12 stays 12 and 15 becomes 3.
    const int hour12 = now.hour % 12 == 0 ? 12 : now.hour % 12;
    const PlayerDataEntity& p = player;
    return {
        {"userID", whole(p.id)},
        {"glod", whole(p.glod)},
        {"silver", whole(p.silver)},
        {"vipLevel", whole(p.vipLevel)},
        {"buyCount", whole(p.buyCount)},
        {"taskMark", whole(p.taskMark)},
        {"cpuSerial", p.cpuSerial.Str()},
        {"objName", p.objName.Str()},
        {"title", ""},
        {"level", whole(p.level)},
        {"currexp", whole(p.currexp)},
        {"nextExp", whole(p.nextExp)},
        {"addExp", whole(p.addExp)},
        {"resolve", whole(p.resolve)},
        {"hp", real(p.hp)},
        {"addLevelHP", real(p.addLevelHP)},
        {"hpN", real(p.hpN)},
        {"initHPN", real(p.initHPN)},
        {"hpNAdd", real(p.hpNAdd)},
        {"hpNRcp", real(p.hpNRcp)},
        {"ak", real(p.ak)},
        {"addLevelAK", real(p.addLevelAK)},
        {"bk", real(p.bk)},
        {"addLevelBK", real(p.addLevelBK)},
        {"retHp", real(p.retHp)},
        {"bob", real(p.bob)},
        {"zoz", real(p.zoz)},
        {"miss", real(p.miss)},
        {"exp", real(p.exp)},
        {"hide", real(p.hide)},
        {"glodprc", real(p.glodprc)},
        {"nobk", real(p.nobk)},
        {"akrun", real(p.akrun)},
        {"retHps", real(p.retHps)},
        {"diffKills", real(p.diffKills)},
        {"fullHPN", real(p.fullHPN)},
        {"currSkillsNo", whole(p.currSkillsNo)},
        {"verion", p.verion.Str()},
        {"def1", p.def1.Str()},
        {"def2", p.def2.Str()},
        {"def3", p.def3.Str()},
        {"def4", p.def4.Str()},
        {"def5", p.def5.Str()},
        {"def6", p.def6.Str()},
        {"vipexp", whole(p.vipexp)},
        {"nextVexp", whole(p.nextVexp)},
        {"f1", slotId(equipEntity.filed1Item)},
        {"f2", slotId(equipEntity.filed2Item)},
        {"f3", slotId(equipEntity.filed3Item)},
        {"dateTime", fmt::format("{:04}/{:02}/{:02} {:02}:{:02}:{:02}", now.year, now.month, now.day, hour12,
                                 now.minute, now.second)},
    };
}

// The builder runs inside the try, so an exception while reading the records is caught like one
// from the request. Without a server the body is dropped with a warning and not queued for later.
void GameData::SendRequest(const char* what, void (ServerRequests::*request)(const RequestBody&),
                           RequestBody (GameData::*build)() const) {
    try {
        RequestBody body = (this->*build)();
        if (server == nullptr) {
            LogWarning("{}: 未连接服务器", what);
            return;
        }
        (server->*request)(body);
    } catch (const std::exception& error) {
        LogError("{}: {}", what, error.what());
    }
}

void GameData::UpUserEntity() {
    SendRequest("UpUserEntity", &ServerRequests::CheckUser, &GameData::GetPlayerEntity2Dic);
}
void GameData::GetEveryDayReward() {
    SendRequest("GetEveryDayReward", &ServerRequests::NewNotice, &GameData::GetPlayerEntity2Dic);
}
void GameData::UpLoadPlayerData() {
    SendRequest("UpLoadPlayerData", &ServerRequests::UploadPlayerData, &GameData::GetPlayerData2Dic);
}
void GameData::RedCountUpload() {
    SendRequest("RedCountUpload", &ServerRequests::UploadRedCount, &GameData::GetPlayerEntity2Dic);
}

// Start calls this. SendRequest catches exceptions for each request on its own, so one that fails
// neither keeps the next from going out nor stops the start.
void GameData::UploadPlayerDate() {
    UpUserEntity();
    GetEveryDayReward();
    UpLoadPlayerData();
}

}  // namespace dt
