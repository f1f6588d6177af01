// The bodies of the player summary and the player-record upload, byte for byte.

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "GameFixture.h"

namespace dt {
namespace {

// Checks the text of the bodies sent to the server and the order in which they go out. Known()
// overwrites the started game with fixed values, the tests turn its dictionaries into JSON, and
// the whole string is compared, so key order and number format count as much as the values. The
// last test uses the recording server of the fixture instead.
class RequestTest : public testing::GameFixture {
protected:
    // Pins the process to UTC, so that a clock reading turned into local time gives the same text
    // on every machine. tzset makes the C library take up the changed variable.
    RequestTest() {
        ::setenv("TZ", "UTC", 1);
        ::tzset();
    }
    GameData& Known() {
        GameData& game = Game();
        PlayerDataEntity& p = game.player;
        p.id = 240302210509000;
        p.objName = "阿青";
        p.cpuSerial = "device-7";
        p.level = 57;
        p.isRest = 1;
        p.vipLevel = 7;
        p.title = "梦境猎手";
        p.glod = 12;
        // Larger than a 32-bit integer can hold, so a narrowing conversion on the way to the body
        // would show.
        p.silver = 9876543210;
        p.buyCount = 3;
        p.taskMark = 4;
        p.currexp = 5;
        p.nextExp = 6;
        p.addExp = -7;
        p.resolve = 8;
        // Gives every listed float the same value; hp and ak are in the list too, so their own
        // values must be assigned after the loop.
        for (MFloat* stat :
             {&p.hp,      &p.addLevelHP, &p.hpN,   &p.initHPN, &p.hpNAdd,    &p.hpNRcp, &p.ak,  &p.addLevelAK,
              &p.bk,      &p.addLevelBK, &p.retHp, &p.bob,     &p.zoz,       &p.miss,   &p.exp, &p.hide,
              &p.glodprc, &p.nobk,       &p.akrun, &p.retHps,  &p.diffKills, &p.fullHPN})
            *stat = 0.05F;
        // Eight digits, one more than the number text keeps, so the body must show 1.234568E+07.
        p.hp = 12345678;
        p.ak = 100;
        p.currSkillsNo = 2;
        p.verion = "V1.1_Released1_8";
        // Mixes text, empty text and null: the upload writes both "" and null as an empty string.
        p.def1 = "25";
        p.def2 = "";
        p.def3 = std::nullopt;
        p.def4 = "0.5";
        p.def5 = std::nullopt;
        p.def6 = std::nullopt;
        p.vipexp = 12;
        p.nextVexp = 300;
        game.adxEntity.maxLevel = 41;
        // The slots are emptied first so that only the two pieces below reach the body: f1 and f3
        // carry their ids and f2 stays empty.
        for (const auto slot : kEquipSlots)
            game.equipEntity.*slot = nullptr;
        game.equipEntity.filed1Item = Item(700);
        game.equipEntity.filed3Item = Item(708);
        return game;
    }
};

// Several keys do not follow the record: VIPLevel and BuyCount stay "0" although Known() sets 7
// and 3. The level, the rest flag and the ladder's maxLevel of 41 do come from the game.
TEST_F(RequestTest, SummaryKeepsItsFixedValues) {
    EXPECT_EQ(
        RequestBodyJson(Known().GetPlayerEntity2Dic()),
        R"({"Version":"V1.1_Released1_8","UserID":"240302210509000","UserName":"阿青","UserPhone":"",)"
        R"("UserCpuNo":"device-7","Acti":"1","ClickCount":"0","BuyCount":"0","VIPLevel":"0",)"
        R"("maxSkyLevel":"41","Referee":"","CreateTime":"","LastLoginTime":"","plevel":"57","isRes":"1"})");
}

// The title is sent empty although Known() sets one.
TEST_F(RequestTest, RecordUploadListsFiftyKeysInOrder) {
    const RequestBody body = Known().GetPlayerData2Dic();
    EXPECT_EQ(body.size(), 50U);
    EXPECT_EQ(
        RequestBodyJson(body),
        R"({"userID":"240302210509000","glod":"12","silver":"9876543210","vipLevel":"7","buyCount":"3",)"
        R"("taskMark":"4","cpuSerial":"device-7","objName":"阿青","title":"","level":"57","currexp":"5",)"
        R"("nextExp":"6","addExp":"-7","resolve":"8","hp":"1.234568E+07","addLevelHP":"0.05","hpN":"0.05",)"
        R"("initHPN":"0.05","hpNAdd":"0.05","hpNRcp":"0.05","ak":"100","addLevelAK":"0.05","bk":"0.05",)"
        R"("addLevelBK":"0.05","retHp":"0.05","bob":"0.05","zoz":"0.05","miss":"0.05","exp":"0.05",)"
        R"("hide":"0.05","glodprc":"0.05","nobk":"0.05","akrun":"0.05","retHps":"0.05","diffKills":"0.05",)"
        R"("fullHPN":"0.05","currSkillsNo":"2","verion":"V1.1_Released1_8","def1":"25","def2":"",)"
        R"("def3":"","def4":"0.5","def5":"","def6":"","vipexp":"12","nextVexp":"300","f1":"700","f2":"",)"
        R"("f3":"708","dateTime":"2024/03/02 09:05:09"})");
}

TEST_F(RequestTest, StartSendsThreeRequestsInOrderAndAFailingClientIsLogged) {
    Game();
    ASSERT_EQ(server.requests.size(), 3U);
    EXPECT_EQ(server.requests[0].first, "CheckUser");
    EXPECT_EQ(server.requests[1].first, "NewNotice");
    EXPECT_EQ(server.requests[2].first, "UploadPlayerData");

    // Only CheckUser throws; the other calls still go to the recording base class.
    class Failing : public testing::RecordingServer {
    public:
        void CheckUser(const RequestBody&) override { throw std::runtime_error("down"); }
    } failing;
    Game().server = &failing;
    testing::LogCapture log;
    Game().UploadPlayerDate();
    // The exception does not end the upload: of three requests the two after CheckUser are still
    // recorded, and the failure leaves one log line with its text.
    EXPECT_EQ(failing.requests.size(), 2U);
    ASSERT_EQ(log.lines.size(), 1U);
    EXPECT_NE(log.lines[0].find("down"), std::string::npos);
}

}  // namespace
}  // namespace dt
