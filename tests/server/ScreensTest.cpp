/*
 * Drives the account, code and bought-items panels by widget name, with taps and typed text, and
 * checks what they show, what they send to the scripted server and what reaches the save file. The
 * panels and the client share one Game(), so a test sets its fields first and the panels read them
 * from there. Screens() has to run before Show(), which uses the panel pointers that it fills. A
 * tap may start a request, so Settled() comes before a look at the answer. The last test calls the
 * client directly, with no panel in the scene.
 */
#include "ServerFixture.h"
#include "server/AccPanel.h"
#include "server/BuyPanel.h"
#include "server/CodePanel.h"

#include <cstdlib>

#include "engine/Platform.h"

namespace dt::testing {
namespace {

class ScreensTest : public ServerFixture {
protected:
    // Has to be the first call in a test that reaches Driver(): the driver is built once, and a
    // later call returns it without running this lambda, which would leave the three pointers
    // null. Net() and Settled() reach Driver() as well.
    test::GameDriver& Screens() {
        return Driver([this](Scene& scene) {
            acc = &scene.Add<AccPanel>(Game(), Client(), "test-archive-pass");
            code = &scene.Add<CodePanel>(Game(), Client());
            buy = &scene.Add<BuyPanel>(Game(), Client());
        });
    }
    void Show(Screen& screen) {
        // The target is hidden along with the others, so a panel that is already up goes through a
        // new showing and takes in changed values; the bought-items test relies on that.
        for (Screen* each :
             {static_cast<Screen*>(acc), static_cast<Screen*>(code), static_cast<Screen*>(buy)})
            each->Hide();
        screen.Show();
        driver->Frames(1);
    }
    // Pictures for a person to look at, when DT_PICTURES names a folder.
    void Picture(const std::string& name) {
        if (const char* folder = std::getenv("DT_PICTURES"))
            driver->SavePicture(std::string(folder) + "/" + name);
    }

    // Null until Screens() has run; the panels are made by the scene, and the fixture does not
    // delete them.
    AccPanel* acc = nullptr;
    CodePanel* code = nullptr;
    BuyPanel* buy = nullptr;
};

TEST_F(ScreensTest, TheAccountScreenShowsTheIdentityAndTheGrantedButtons) {
    Game().isRead = 1;
    Game().player.vipexp = 120;
    Game().player.phone = "13800001111";
    Screens();
    Show(*acc);
    EXPECT_EQ(driver->TextOf("accTxt"), std::to_string(Game().player.id.Get()));
    EXPECT_EQ(driver->TextOf("deviceTxt"), "device-7");
    EXPECT_EQ(driver->TextOf("nameTxt"), "阿青");
    EXPECT_EQ(driver->TextOf("vipTxt"), "120 / 300");
    EXPECT_EQ(driver->TextOf("loadTxt"), "13800001111");
    EXPECT_TRUE(driver->IsShown("readBtn"));
    EXPECT_FALSE(driver->IsShown("writeBtn"));
    EXPECT_FALSE(driver->IsShown("cloudClosedTxt"));
    Picture("account-restore-only.png");

    driver->Tap("copyBtn");
    EXPECT_EQ(ClipboardText(), std::to_string(Game().player.id.Get()));
    EXPECT_TRUE(Toasted("复制账号成功!"));

    // Rights granted later show on the next showing and stay.
    Game().isWrite = 1;
    acc->Hide();
    acc->Show();
    driver->Frames(1);
    EXPECT_TRUE(driver->IsShown("writeBtn"));
    Picture("account.png");
    driver->Tap("readBtn");
    Picture("account-restore-confirm.png");
    driver->Tap("loadCancelBtn");
    driver->Tap("writeBtn");
    Picture("account-save-confirm.png");
}

TEST_F(ScreensTest, ARenameIsFreeTwiceThenCostsGold) {
    http.Reply("/Qmt/ReName", {{"isSuccess", true}});
    Screens();
    Show(*acc);
    EXPECT_TRUE(driver->IsShown("cloudClosedTxt")) << "neither save nor restore granted";
    struct Case {
        const char* name;
        int renames;
        std::int64_t gold;
        const char* toast;
    };
    // A null toast marks a rename that must succeed. The length limit counts characters, not
    // bytes: 五个字名字 passes with 5 characters in 15 UTF-8 bytes. The earlier renames decide the
    // price: with 0 or 1 it is free, with 2 it costs 100 gold, so 99 is refused and 100 leaves 0.
    const Case cases[] = {
        {"梦里六个字啊", 0, 0, "昵称长度不能超过5个字"},
        {"小花", 0, 0, "昵称不可用,请更换"},
        {"神秘组织", 0, 0, "昵称不可用,请更换"},
        {"五个字名字", 1, 0, nullptr},
        {"", 0, 0, nullptr},
        {"第三次", 2, 99, "金币不足 , 修改失败!"},
        {"第三次", 2, 100, nullptr},
    };
    for (const Case& c : cases) {
        PlayerDataEntity& player = Game().player;
        player.objName = "阿青";
        player.currSkillsNo = c.renames;
        player.glod = c.gold;
        // Not reset between the cases, and a paid rename adds 100 to it, so it is compared with
        // its value before the tap.
        const std::int64_t spent = player.name8;
        toasts.clear();
        InputField(driver->Find("nameTxt")).Set(c.name);
        driver->Tap("renameBtn");
        ASSERT_TRUE(Settled());
        if (c.toast) {
            // Comparing the whole list also fails the case when a second toast appears.
            EXPECT_EQ(toasts, std::vector<std::string>{c.toast}) << c.name;
            EXPECT_EQ(player.objName.Str(), "阿青") << c.name;
            EXPECT_EQ(player.currSkillsNo, c.renames) << c.name;
            continue;
        }
        const bool paid = c.renames >= 2;
        EXPECT_EQ(toasts, std::vector<std::string>{"名称修改成功!"}) << c.name;
        // Read back from the file, so a rename that changed only the player in memory would fail
        // here.
        const PlayerDataEntity saved = SavedPlayer();
        EXPECT_EQ(saved.objName.Str(), c.name);
        EXPECT_EQ(saved.currSkillsNo, c.renames + 1);
        EXPECT_EQ(saved.glod, paid ? c.gold - 100 : c.gold);
        EXPECT_EQ(saved.name8, paid ? spent + 100 : spent);
        // Requests of earlier cases stay recorded; the last one belongs to this case.
        const auto sent = http.HeardAt("/Qmt/ReName").back().Json();
        EXPECT_EQ(sent["UserID"], std::to_string(player.id.Get()));
        EXPECT_EQ(sent["UserName"], c.name);
    }
}

TEST_F(ScreensTest, ACodeIsRefusedOnlyWhenThatWholeCodeWasRedeemed) {
    // A match must cover a whole entry between commas: AB is just the start of ABCD, and "ABCD,XY"
    // occurs in the list but spans two entries. Spaces count as well, so "ABCD " is another code.
    EXPECT_TRUE(CodePanel::Redeemed(",ABCD,XY", "ABCD"));
    EXPECT_TRUE(CodePanel::Redeemed(",ABCD,XY", "XY"));
    EXPECT_FALSE(CodePanel::Redeemed(",ABCD,XY", "AB"));
    EXPECT_FALSE(CodePanel::Redeemed(",ABCD,XY", "ABCD,XY"));
    EXPECT_FALSE(CodePanel::Redeemed(",ABCD", "ABCD "));
    EXPECT_FALSE(CodePanel::Redeemed("", "A"));

    http.Reply("/Qmt/RunCode", {{"isSuccess", true}, {"message", "兑换码无效"}});
    Game().player.codes = ",ABCD";
    Screens();
    Show(*code);
    Picture("code.png");
    driver->Tap("codeBtn");
    EXPECT_TRUE(Toasted("请输入兑换码"));
    InputField(driver->Find("codeTxt")).Set("ABCD");
    driver->Tap("codeBtn");
    EXPECT_TRUE(Toasted("已领取"));
    // The count covers all paths: an empty or already redeemed code is turned down before anything
    // is sent.
    EXPECT_EQ(http.Count(), 0U);
    // Redeemed codes are kept joined by commas: one with a comma would redeem its parts as well.
    InputField(driver->Find("codeTxt")).Set("EF,XY");
    driver->Tap("codeBtn");
    EXPECT_TRUE(Toasted("兑换码不能包含逗号"));
    EXPECT_EQ(http.Count(), 0U);
    InputField(driver->Find("codeTxt")).Set("AB");
    driver->Tap("codeBtn");
    ASSERT_TRUE(Settled());
    const auto sent = http.HeardAt("/Qmt/RunCode");
    ASSERT_EQ(sent.size(), 1U);
    // Compared as text, so the order of the fields counts; Json() keeps the order in which they
    // were sent.
    EXPECT_EQ(sent[0].Json().dump(),
              R"({"userID":")" + std::to_string(Game().player.id.Get()) + R"(","code":"AB"})");
}

TEST_F(ScreensTest, TheBoughtItemsScreenShowsItsTotalsAndCollects) {
    http.Reply("/Qmt/GetBuyItems",
               {{"isSuccess", true}, {"user", {{"vipLevel", 2}, {"buyCount", 6}}}, {"items", "[]"}});
    Screens();
    Show(*buy);
    EXPECT_EQ(driver->TextOf("buyCountTxt"), "已累计充值:0");
    EXPECT_EQ(driver->TextOf("vipLevelTxt"), "VIP0");
    Picture("buy.png");
    driver->Tap("buyBtn");
    ASSERT_TRUE(Settled());
    EXPECT_EQ(http.HeardAt("/Qmt/GetBuyItems").at(0).Json().size(), 15U);
    // The texts wait for the next showing.
    EXPECT_EQ(driver->TextOf("vipLevelTxt"), "VIP0");
    Show(*buy);
    EXPECT_EQ(driver->TextOf("vipLevelTxt"), "VIP2");
    EXPECT_EQ(driver->TextOf("buyCountTxt"), "已累计充值:6");
}

TEST_F(ScreensTest, AnUnreachableServerChangesOnlyWhatItsFailuresSay) {
    // Replaces the scripted server's address with a loopback port where normally nothing listens,
    // so that requests fail on connecting instead of waiting for an answer.
    Content::SetServers("http://127.0.0.1:1", "http://127.0.0.1:1");
    Game().cmEntity.taskDoneCount = 3;
    Game().player.vipexp = 300;
    const RequestBody summary = Game().GetPlayerEntity2Dic();
    Net().CheckUser(summary);
    Net().NewNotice(summary);
    Net().UploadPlayerData(Game().GetPlayerData2Dic());
    Net().AutoCacl(summary);
    Net().GetBuyItems(summary);
    Net().UploadMaxLevel(summary);
    ASSERT_TRUE(Settled());
    EXPECT_EQ(Game().isRead, 0);
    EXPECT_EQ(Game().cmEntity.taskDoneCount, 3);
    EXPECT_EQ(Net().notice, NewWork::kWaitingNotice);
    // The VIP experience waits for a settlement that is heard.
    EXPECT_FALSE(Net().flag);
    EXPECT_EQ(Game().player.vipexp, 300);
    // The failures may arrive in any order, so the toasts are sorted, and the expected pair has to
    // be listed in sorted order too. Six calls must leave exactly these two toasts.
    std::sort(toasts.begin(), toasts.end());
    EXPECT_EQ(toasts, (std::vector<std::string>{NewWork::kInfoFailed, NewWork::kRequestFailed}));
}

}  // namespace
}  // namespace dt::testing
