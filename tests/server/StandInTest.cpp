#include <fstream>
#include <sstream>

#include "ServerFixture.h"
#include "standin/Server.h"

namespace dt::testing {
namespace {

// The client against the stand-in that the game runs when no server address is set.
class StandInTest : public ServerFixture {
protected:
    StandInTest() {
        std::ifstream in(DT_ASSETS_DIR "/standin.json");
        std::stringstream text;
        text << in.rdbuf();
        standIn = std::make_unique<standin::Server>(standInFolder.path(), std::string(Content::KEY),
                                                    text.str(), clock);
        Content::SetServers(standIn->GameServerUrl(), standIn->FileServerUrl());
    }

    // Declared before the server so that the folder is destroyed after it.
    TestFolder standInFolder;
    std::unique_ptr<standin::Server> standIn;
};

TEST_F(StandInTest, RegistersStartsTheDayRedeemsAndSettles) {
    const RequestBody summary = Game().GetPlayerEntity2Dic();
    // Unknown at first: the check registers the account, and the next check grants the rights.
    Net().CheckUser(summary);
    ASSERT_TRUE(Settled());
    EXPECT_EQ(Game().isRead, 0);
    Net().CheckUser(summary);
    ASSERT_TRUE(Settled());
    EXPECT_EQ(Game().isRead, 1);
    EXPECT_EQ(Game().isWrite, 1);

    Net().NewNotice(summary);
    ASSERT_TRUE(Settled());
    EXPECT_EQ(Game().cmEntity.btaskCount, 3);
    EXPECT_EQ(Game().cmEntity.adxCount, 5);
    EXPECT_EQ(Game().player.def4.Str(), "0");
    EXPECT_EQ(Net().notice.rfind("欢迎来到踏梦录", 0), 0U);
    // Once a day: the second start of the day keeps the counters.
    Game().cmEntity.adxDoneCount = 2;
    Net().NewNotice(summary);
    ASSERT_TRUE(Settled());
    EXPECT_EQ(Game().cmEntity.adxDoneCount, 2);

    const std::int64_t gold = Game().player.glod;
    const RequestBody code = {{"userID", std::to_string(Game().player.id.Get())}, {"code", "TAMENG2026"}};
    Net().GetCode(code);
    ASSERT_TRUE(Settled());
    EXPECT_EQ(Game().player.glod, gold + 200);
    // A code is appended behind a comma even when the list was empty, the form that
    // CodePanel::Redeemed searches.
    EXPECT_EQ(SavedPlayer().codes.Str(), ",TAMENG2026");

    Game().player.vipexp = 300;
    Net().AutoCacl({{"userID", std::to_string(Game().player.id.Get())},
                    {"userName", Game().player.objName.Str()},
                    {"buyCount", "3"},
                    {"buyType", "0"},
                    {"sysTem", "auto"}});
    ASSERT_TRUE(Settled());
    // The flag is down after a failed settlement too; the experience tells the two apart, 0 here
    // but still 300 when no server answered.
    EXPECT_FALSE(Net().flag);
    EXPECT_EQ(SavedPlayer().vipexp, 0);
    // Has to follow the settlement, whose buyCount of 3 comes back here.
    Net().GetBuyItems(summary);
    ASSERT_TRUE(Settled());
    EXPECT_EQ(SavedPlayer().vipLevel, 1);
    EXPECT_EQ(SavedPlayer().buyCount, 3);

    Net().UploadMaxLevel(summary);
    ASSERT_TRUE(Settled());
    EXPECT_EQ(Net().rank, "1");
    EXPECT_TRUE(Toasted("今日天梯排名:第1,获得奖励: 200 金币"));
}

}  // namespace
}  // namespace dt::testing
