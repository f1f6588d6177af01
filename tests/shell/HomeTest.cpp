// The game scene's shell: the toast, the top bar, the home menu, the notice and the level hint.

#include <gtest/gtest.h>

#include <QFont>
#include <QQuickItem>
#include <QQuickWindow>
#include <functional>
#include <initializer_list>

#include "HomeFixture.h"
#include "engine/Video.h"
#include "shell/LocalizationManager.h"
#include "shell/MenuPanelScript.h"

namespace dt {
namespace {

using test::Home;

// Checks visibility first, so a toast whose time has run out reads as empty and can be compared
// with "" directly.
std::string Toast(Home& home) {
    return home.driver.IsShown("showTxt") ? home.driver.TextOf("showTxt") : "";
}

TEST(Toast, IsSeenForASecondAndANewerOneGetsItsOwnSecond) {
    Home home;
    home.CloseStartPanels();
    ItemUseManager& ium = home.shell->ium;
    ium.ShowTxt("第一条");
    // A newer toast replaces the one on display at once; the two don't queue up.
    ium.ShowTxt("第二条");
    EXPECT_EQ(Toast(home), "第二条");
    home.driver.Wait(0.6f);
    ium.ShowTxt("第三条");
    // This is 1.4 seconds after the first two toasts but 0.8 after the third, so a timer left over
    // from them would already have hidden it.
    home.driver.Wait(0.8f);
    // The first toast's second is over; the third still has its own.
    EXPECT_EQ(Toast(home), "第三条");
    // Brings the third toast to 1.1 seconds, just past its own second.
    home.driver.Wait(0.3f);
    EXPECT_EQ(Toast(home), "");
}

TEST(Toast, TakesNoTapAndNoKeyFromTheScreensBelow) {
    Home home({MenuEntry::HelpPanel});
    home.CloseStartPanels();
    home.shell->ium.ShowTxt("一条很长很长的提示文字，正好从帮助按钮的上面飘过去，也不要紧");
    // No time passes between showing the toast and this tap, so the toast is still up while the
    // button is pressed. The same holds for the Escape key below.
    home.driver.Tap("HelpBtn");
    // slotBtn belongs to the probe, so seeing it means that the tapped button opened its
    // registered screen. The menu tests below rely on the same sign.
    EXPECT_TRUE(home.driver.IsShown("slotBtn"));
    home.shell->ium.ShowTxt("返回时的提示");
    home.driver.PressKey(Qt::Key_Escape);
    EXPECT_FALSE(home.driver.IsShown("slotBtn"));
}

TEST(TopBar, ShowsThePlayerAndFollowsTheGamesChanges) {
    Home home;
    EXPECT_EQ(home.driver.TextOf("playerName"), "小明");
    EXPECT_EQ(home.driver.TextOf("glod"), std::to_string(home.Player().glod.Get()));
    // A new player has no experience yet, and the percentage keeps its two decimals even at zero.
    EXPECT_EQ(home.driver.TextOf("exp"), Tr("m.m.i.t2") + "0.00%");
    EXPECT_EQ(home.driver.TextOf("ver"), "V1.7R");
    // 150 of 400 is 37.5 percent, shown as "37.50%".
    home.Player().currexp = 150;
    home.Player().nextExp = 400;
    home.Player().level = 12;
    // Larger than 32 bits can hold (about 4.29 thousand million), so a narrower type or a
    // shortened number on the way to the bar would show.
    home.Player().silver = 123456789012;
    home.game->topBarChanged();
    EXPECT_EQ(home.driver.TextOf("exp"), Tr("m.m.i.t2") + "37.50%");
    EXPECT_EQ(home.driver.TextOf("level"), Tr("m.m.i.t1") + "12");
    EXPECT_EQ(home.driver.TextOf("silver"), "123456789012");
    EXPECT_EQ(home.driver.TextOf("vipTxt"), "0 / 300");

    // Without a loaded player the bar stays as it was and says why.
    home.shell->ium.SetGame(nullptr);
    // The refresh must cope with a null game: it puts up a toast and leaves the labels alone, so
    // level 12 from above is still there.
    home.shell->ium.UpdateTopData();
    EXPECT_EQ(Toast(home), Tr("m.m.i.t3"));
    EXPECT_EQ(home.driver.TextOf("level"), Tr("m.m.i.t1") + "12");
}

TEST(Home, TheVillagersAndTheirPlatesStandClearOfTheRoadsButtons) {
    Home home;
    home.CloseStartPanels();
    const QRectF road = home.driver.Bounds("roadBar");
    // y grows downwards, so a villager whose bottom is smaller than the bar's top stands wholly
    // above it.
    for (const char* villager : {"npc1Btn", "npc2Btn"})
        EXPECT_LT(home.driver.Bounds(villager).bottom(), road.top()) << villager;
}

// The canvas shrinks with the window; the type may shrink with it only so far.
TEST(Home, EveryTextDrawsAtLeastTwelvePixelsHighInASmallWindow) {
    Home home;
    home.CloseStartPanels();
    for (const QSize size : {QSize(800, 450), QSize(1280, 720)}) {
        home.driver.Game().Window().resize(size);
        // Draws the window once at the new size before the canvas scale is read.
        home.driver.Grab();
        QQuickItem& canvas = home.driver.Game().Canvas();
        int texts = 0;
        // The walk calls itself for the children, which needs a named std::function; a lambda held
        // in auto could not refer to itself here.
        std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
            // In Qt Quick an item under a hidden parent counts as invisible too, so the whole
            // branch can be left out.
            if (!item->isVisible()) return;
            // Compared by class name because Qt keeps the QQuickText class in its private headers.
            if (item->inherits("QQuickText")) {
                ++texts;
                // The font size is in canvas units and the scale turns it into window pixels: 24
                // units at scale 0.5 give 12 and just pass. A font set in points reports -1 here
                // and fails.
                const double pixels = item->property("font").value<QFont>().pixelSize() * canvas.scale();
                EXPECT_GE(pixels, 12) << size.width() << "x" << size.height() << " "
                                      << item->property("text").toString().toStdString();
            }
            for (QQuickItem* child : item->childItems())
                walk(child);
        };
        walk(&canvas);
        // Without this a walk that found no text would pass, having checked nothing.
        EXPECT_GT(texts, 20);
    }
}

TEST(Menu, ButtonsOpenTheirRegisteredScreensAndTheirBackButtonsHideThem) {
    // The bag alone has a screen at first. Since it is registered, closing the welcome opens it,
    // and CloseStartPanels leaves it again.
    Home home({MenuEntry::BagPanel});
    home.CloseStartPanels();
    // Not there yet: the button cannot be pressed.
    EXPECT_NE(home.driver.WhyNotTappable("TaskBtn"), "");
    home.driver.Tap("BagBtn");
    EXPECT_TRUE(home.driver.IsShown("slotBtn"));
    home.driver.Tap("backBtn");
    EXPECT_FALSE(home.driver.IsShown("slotBtn"));
    // A screen registered later makes its button work at once.
    home.shell->menu.Register(MenuEntry::TaskPanel, *home.probe);
    // The same probe now stands for two entries. It was seen hidden just before, so its return
    // comes from this button.
    home.driver.Tap("TaskBtn");
    EXPECT_TRUE(home.driver.IsShown("slotBtn"));
    home.driver.PressKey(Qt::Key_Escape);
    EXPECT_FALSE(home.driver.IsShown("slotBtn"));
}

TEST(Menu, DungeonsAndLadderWaitForTheirLevelsAndClearTheirDots) {
    struct Case {
        const char* button;
        int level;
        const char* refusalKey;  // null: opens
    };
    // Each button is tried on both sides of its limit: the dungeons open at level 10, the ladder
    // at 20.
    const Case cases[] = {
        {"AdEnemyBtn", 9, "m.m.t8"},
        {"AdEnemyBtn", 10, nullptr},
        {"AdxEnemyBtn", 19, "m.m.t7"},
        {"AdxEnemyBtn", 20, nullptr},
    };
    for (const Case& c : cases) {
        // A fresh home for each case keeps toasts, dots and levels apart. Both screens are
        // registered, so a refusal can come only from the level.
        Home home({MenuEntry::AdEnemyPanel, MenuEntry::AdxEnemyPanel});
        home.CloseStartPanels();
        home.Player().level = c.level;
        RedPointSystem& dots = home.shell->menu.redPoints;
        // Both dots are lit beforehand, so the checks below can tell a cleared dot from one that
        // was never on.
        dots.SetRedByAD();
        dots.SetRedByADX();
        home.driver.Tap(c.button);
        const Widget button(home.driver.Find(c.button));
        if (c.refusalKey) {
            EXPECT_EQ(Toast(home), Tr(c.refusalKey)) << c.button << c.level;
            EXPECT_FALSE(home.driver.IsShown("slotBtn"));
            // A refused tap must leave the dot lit, as the player has not seen the screen yet.
            EXPECT_TRUE(RedPointSystem::IsRed(button));
        } else {
            EXPECT_TRUE(home.driver.IsShown("slotBtn")) << c.button << c.level;
            EXPECT_FALSE(RedPointSystem::IsRed(button));
        }
    }
}

TEST(Menu, GoldButtonWaitsAMinuteForTheVideoOfferOrGrantsTheRewardFromVip3) {
    {
        // Below VIP 3 without the video offer there is nothing it could do.
        Home bare;
        bare.CloseStartPanels();
        EXPECT_NE(bare.driver.WhyNotTappable("lookBtn"), "");
    }
    // HelpPanel1 is the entry behind which the gold button finds its video offer; the probe stands
    // in for it.
    Home home({MenuEntry::HelpPanel1});
    home.CloseStartPanels();
    GameData& game = *home.game;
    game.inClick = home.clock.StampMs();
    // 500 ms of the minute remain, and the text rounds them up to one second rather than showing
    // zero.
    home.clock.Advance(59'500);
    home.driver.Tap("lookBtn");
    EXPECT_EQ(Toast(home), "1秒后 , 可以再次观看广告");
    EXPECT_FALSE(home.driver.IsShown("slotBtn"));
    // Exactly 60,000 ms have now passed, and that already counts as a full minute.
    home.clock.Advance(500);
    home.driver.Tap("lookBtn");
    EXPECT_TRUE(home.driver.IsShown("slotBtn"));
    home.driver.Tap("backBtn");

    home.Player().vipLevel = 3;
    game.topBarChanged();
    // One reward allowed and none used, so the first tap below uses up the day's allowance and the
    // second must be refused.
    game.cmEntity.clickCount = 1;
    game.cmEntity.clickDoneCount = 0;
    const auto gold = home.Player().glod.Get();
    home.driver.Tap("lookBtn");
    EXPECT_EQ(home.Player().glod.Get(), gold + 6);
    EXPECT_EQ(Toast(home), Tr("m.m.t5") + "1/1");
    // Read back through the store, not from memory: the used reward has to be saved at once, or a
    // restart would give it again.
    EXPECT_EQ(game.fu->ReadCountManager().clickDoneCount.Get(), 1);
    // Lets the reward's toast run out, so the next text can come only from the second tap.
    home.driver.Wait(1.1f);
    home.driver.Tap("lookBtn");
    EXPECT_EQ(Toast(home), Tr("m.m.t4"));
    EXPECT_EQ(home.Player().glod.Get(), gold + 6);
}

TEST(Menu, TheTaskCharacterWaitsForTheTaskSystem) {
    // The dialog's screen is registered, so what holds the character back is the task system
    // alone. The button stays tappable and answers with a toast, unlike a menu button without a
    // screen.
    Home home({MenuEntry::NpcDialog});
    home.CloseStartPanels();
    home.driver.Tap("npc1Btn");
    EXPECT_EQ(Toast(home), MenuBtnControl::kNoTasksYet);
    EXPECT_FALSE(home.driver.IsShown("slotBtn"));
    // The check can be set while the game runs; the very next tap follows it.
    home.shell->menu.SetTaskManagerReady([] { return true; });
    home.driver.Tap("npc1Btn");
    EXPECT_TRUE(home.driver.IsShown("slotBtn"));
}

TEST(Notice, ClosesAfterFourSecondsOrATapAndCountsTheDaysBonusOnceAtItsLatestValue) {
    Home home;
    // Set after the game has started, with the first notice still up, so the bonus has to be read
    // later than the start. That is also why CloseStartPanels is not called here.
    home.Player().def4 = "0.5";
    home.Player().vipLevel = 3;
    const float before = home.game->tmpExp;
    EXPECT_EQ(home.driver.TextOf("noticeTxt"), InitNotice::kWaitingNotice);
    // 3.9 and then 0.2 seconds put the two checks on either side of the four-second limit.
    home.driver.Wait(3.9f);
    EXPECT_TRUE(home.driver.IsShown("noticeTxt"));
    home.driver.Wait(0.2f);
    EXPECT_FALSE(home.driver.IsShown("noticeTxt"));
    EXPECT_FLOAT_EQ(home.game->tmpExp, before + 0.5f);
    // The test raised no topBarChanged after setting the VIP level; the bar was refreshed along
    // with the notice.
    EXPECT_EQ(home.driver.TextOf("v"), "V3");

    // The server's answer: the notice opens again with the new text and its own four seconds.
    home.noticeText = "今日公告：梦境开放";
    home.Player().def4 = "0.8";
    // Opening the notice again asks the fixture's callback for its text, which now returns the new
    // noticeText.
    home.game->noticePanel();
    EXPECT_EQ(home.driver.TextOf("noticeTxt"), "今日公告：梦境开放");
    home.driver.Wait(2);
    EXPECT_TRUE(home.driver.IsShown("noticeTxt"));
    home.driver.Tap("noticeTap");
    EXPECT_FALSE(home.driver.IsShown("noticeTxt"));
    // The later bonus replaces the earlier one: the total is 0.8 above the start, not 0.5 + 0.8 =
    // 1.3.
    EXPECT_FLOAT_EQ(home.game->tmpExp, before + 0.8f);
}

TEST(Notice, ANewTextWhileItIsUpTakesItsPlaceAndAMissingBonusCountsAsNothing) {
    Home home;
    home.Player().def4 = std::nullopt;
    const float before = home.game->tmpExp;
    home.driver.Wait(3);
    home.noticeText = "新公告";
    home.game->noticePanel();
    EXPECT_EQ(home.driver.TextOf("noticeTxt"), "新公告");
    // Six seconds after the first notice opened but three after the new text, so the notice stays
    // up only if the new text restarted the four seconds.
    home.driver.Wait(3);
    EXPECT_TRUE(home.driver.IsShown("noticeTxt"));
    home.driver.Wait(1.1f);
    EXPECT_FALSE(home.driver.IsShown("noticeTxt"));
    EXPECT_FLOAT_EQ(home.game->tmpExp, before);
    // The absent value is turned into "0" both in memory and in the saved player data.
    EXPECT_EQ(home.Player().def4.Get(), "0");
    EXPECT_EQ(home.game->fu->ReadPlayerData().def4.Get(), "0");
}

TEST(LevelHint, SaysWhatTheLevelOpenedAndLightsItsDot) {
    Home home({MenuEntry::WorldPanel});
    home.CloseStartPanels();
    home.shell->hint.Show();
    EXPECT_NE(home.driver.TextOf("showText").find("闯关"), std::string::npos);
    const Widget world(home.driver.Find("WorldBtn"));
    EXPECT_TRUE(RedPointSystem::IsRed(world));
    home.driver.Tap("closeBtn");
    home.driver.Tap("WorldBtn");
    // Opening the screen is what clears the dot; closing the hint alone is not what is tested
    // here.
    EXPECT_FALSE(RedPointSystem::IsRed(world));
    home.driver.Tap("backBtn");

    // A level without a hint keeps the last text and lights nothing.
    const std::string last = home.driver.TextOf("showText");
    home.Player().level = 12;
    home.game->helpPanel();
    EXPECT_EQ(home.driver.TextOf("showText"), last);
    EXPECT_FALSE(RedPointSystem::IsRed(world));
    home.driver.Tap("closeBtn");
    home.Player().level = 20;
    home.game->helpPanel();
    EXPECT_NE(home.driver.TextOf("showText").find("天梯"), std::string::npos);
    // The dot lights although this home registers no screen for the ladder.
    EXPECT_TRUE(RedPointSystem::IsRed(Widget(home.driver.Find("AdxEnemyBtn"))));
}

TEST(FirstRun, TheWelcomeIsOnlyForANewPlayerAndTheBagHintOpensOnce) {
    Home home({MenuEntry::BagPanel});
    EXPECT_TRUE(home.game->isFirst);
    home.driver.Tap("noticeTap");
    EXPECT_TRUE(home.driver.IsShown("welcomeText"));
    // Closing the welcome leads into the bag.
    home.driver.Tap("closeBtn");
    // The probe is registered as the bag here, so this is the bag opening.
    EXPECT_TRUE(home.probe->IsShown());
    home.driver.PressKey(Qt::Key_Escape);
    // The probe is a plain Screen, so the test itself reports that the bag was closed. The first
    // report brings up the hint, the second must not.
    home.shell->ium.OnCloseBagPanel();
    EXPECT_TRUE(home.driver.IsShown("showText"));
    home.driver.Tap("closeBtn");
    home.shell->ium.OnCloseBagPanel();
    EXPECT_FALSE(home.driver.IsShown("showText"));
}

// Stands in for the video service: a test chooses whether a video is ready and counts the starts.
// It plays nothing and reports no finished video.
struct Video : RewardVideo {
    bool ready = true;
    int shown = 0;
    bool isReady() const override { return ready; }
    void showVideo() override { ++shown; }
};

// Home with its own panel, the probe standing in for the character screen.
struct HomeWithPanel {
    // Declared before home on purpose: home's constructor already hands video to the panel, and
    // members are destroyed in reverse order, so video also outlives home.
    Video video;
    Home home{{MenuEntry::PlayerPanel}, [this](Scene& scene, Home& at) {
                  // Runs while home is still being constructed, after the shell was made. It
                  // therefore works through the Home it is given, not through the member.
                  at.shell->menu.Register(MenuEntry::HomePanel,
                                          scene.Add<MenuPanelScript>(*at.game, at.shell->menu, video));
              }};
};

TEST(HomePanel, TellsWhatTheDayHasLeftAndItsBarOpensTheScreensThatAreThere) {
    HomeWithPanel with;
    Home& home = with.home;
    home.CloseStartPanels();
    CountManager& day = home.game->cmEntity;
    day.taskCount = 10;
    day.taskDoneCount = 4;
    day.adxCount = 5;
    // 5 - 7 would be -2; the panel must show 0.
    day.adxDoneCount = 7;  // more than allowed counts as none left
    home.driver.Tap("HomeBtn");
    EXPECT_EQ(home.driver.TextOf("taskTxt"), "6 / 10");
    EXPECT_EQ(home.driver.TextOf("adxTxt"), "0 / 5");
    EXPECT_EQ(home.driver.TextOf("bonusTxt"), "未生效");
    // Without their screens the bag, the shop and the bonuses cannot be pressed.
    for (const char* button : {"BagBtn", "ShopBtn", "bonusBtn"})
        EXPECT_NE(home.driver.WhyNotTappable(button), "") << button;
    home.driver.Tap("RoleBtn");
    EXPECT_TRUE(home.driver.IsShown("slotBtn"));
    home.driver.Tap("backBtn");
    // The panel follows what the screens opened from it changed.
    day.taskDoneCount = 5;
    // Nothing announces the changed count; one frame is enough for the panel to show 10 - 5 = 5.
    home.driver.Frames(1);
    EXPECT_EQ(home.driver.TextOf("taskTxt"), "5 / 10");
}

TEST(HomePanel, VideoButtonRefusesWithItsOwnTextsAndStartsTheGoldVideoQuietly) {
    struct Case {
        int allowance, used;
        bool ready;
        const char* toast;  // empty: the video starts
    };
    const Case cases[] = {
        {3, 3, true, MenuPanelScript::kNoVideosLeft},
        {0, 0, true, MenuPanelScript::kNoVideosLeft},
        {3, 1, false, RewardVideo::kNotReady},
        {3, 1, true, ""},
    };
    for (const Case& c : cases) {
        HomeWithPanel with;
        Home& home = with.home;
        home.CloseStartPanels();
        home.game->cmEntity.clickCount = c.allowance;
        home.game->cmEntity.clickDoneCount = c.used;
        // Starts from a value other than 2, so the last check can see whether the tap chose a
        // kind.
        home.game->clickType = 0;
        with.video.ready = c.ready;
        home.driver.Tap("HomeBtn");
        // Lets more than a toast's second pass, so no earlier toast can be taken for the button's
        // answer.
        home.driver.Wait(1.1f);
        home.driver.Tap("videoBtn");
        EXPECT_EQ(Toast(home), c.toast) << c.allowance << c.used << c.ready;
        // A toast text whose first character is the terminating zero is empty, which marks the
        // case where one video must start.
        EXPECT_EQ(with.video.shown, *c.toast ? 0 : 1);
        // The kind is chosen only once the day has videos left.
        EXPECT_EQ(home.game->clickType, c.used < c.allowance ? 2 : 0);
    }
}

TEST(MessagePanel, LiesAboveEveryScreenAndItsOneButtonQuits) {
    Home home({MenuEntry::BagPanel});
    home.CloseStartPanels();
    home.driver.Tap("BagBtn");
    home.game->ShowMessagePanel("存档已被清理");
    EXPECT_EQ(home.driver.TextOf("messageTxt"), "存档已被清理");
    // The button stands below the message, not over it.
    home.driver.Grab();
    QQuickItem* text = home.driver.Find("messageTxt");
    QQuickItem* button = home.driver.Find("confirmBtn");
    // Both points are taken in scene coordinates, since the two items may have different parents:
    // the button's top must not lie above the text's bottom edge.
    EXPECT_GE(button->mapToScene({0, 0}).y(), text->mapToScene({0, text->height()}).y());
    // The bag's own back button is still there underneath, but the message takes its taps.
    EXPECT_NE(home.driver.WhyNotTappable("backBtn").find("covered"), std::string::npos);
    home.driver.Tap("confirmBtn");
    EXPECT_TRUE(home.driver.Game().QuitRequested());
}

TEST(Tutorial, TheHoleClosesOntoEachTargetAndOnlyItLetsTapsThrough) {
    Home home;
    home.CloseStartPanels();
    home.probe->Show();
    int slotTaps = 0, equipTaps = 0;
    Button slot = home.probe->Find<Button>("slotBtn");
    Button equip = home.probe->Find<Button>("equipBtn");
    // Counting clicks on the real buttons proves that a tap through the hole reaches the target as
    // well as moving the tutorial on.
    slot.OnClick([&] { ++slotTaps; });
    equip.OnClick([&] { ++equipTaps; });
    RectGuidance& mask = home.shell->tutorial;
    mask.guide.StartAfter({slot, equip});
    // It opens as large as the canvas, then closes onto the slot in about half a second; only the
    // slot lets taps through, also while the hole is still wide.
    EXPECT_GE(mask.CurrentOffsetX(), 480);
    // Checks that one button can be tapped and that the others are refused because something
    // covers them, not for another reason such as being hidden.
    const auto onlyThrough = [&home](const char* open, std::initializer_list<const char*> covered) {
        EXPECT_EQ(home.driver.WhyNotTappable(open), "") << open;
        for (const char* other : covered)
            EXPECT_NE(home.driver.WhyNotTappable(other).find("covered"), std::string::npos) << other;
    };
    onlyThrough("slotBtn", {"otherBtn", "equipBtn"});
    home.driver.Wait(3);
    // The offset is half the hole's width, measured from its centre, so a closed hole matches half
    // the slot's width.
    EXPECT_NEAR(mask.CurrentOffsetX(), slot.Width() / 2, 1);
    EXPECT_NEAR(mask.CenterX(), 100 + slot.Width() / 2 + 22, 1);
    onlyThrough("slotBtn", {"otherBtn", "equipBtn"});

    home.driver.Tap("slotBtn");
    EXPECT_EQ(slotTaps, 1);
    // Checked without waiting: the next target opens and the slot is covered as soon as the slot
    // is tapped, before the hole has had time to move.
    onlyThrough("equipBtn", {"otherBtn", "slotBtn"});
    home.driver.Wait(2);
    onlyThrough("equipBtn", {"otherBtn", "slotBtn"});
    home.driver.Tap("equipBtn");
    EXPECT_EQ(equipTaps, 1);
    EXPECT_TRUE(mask.guide.IsFinish());
    EXPECT_FALSE(mask.IsActive());
    EXPECT_EQ(home.driver.WhyNotTappable("otherBtn"), "");
    // Finished: the slot's taps move nothing any more.
    home.driver.Tap("slotBtn");
    EXPECT_FALSE(mask.IsActive());
}

TEST(Tutorial, ATargetThatIsNotThereEndsItInsteadOfHoldingThePlayer) {
    Home home;
    home.CloseStartPanels();
    home.probe->Show();
    RectGuidance& mask = home.shell->tutorial;
    Button equip = home.probe->Find<Button>("equipBtn");
    // Hidden before the start, so the tutorial finds no usable second target once the slot has
    // been tapped.
    equip.Hide();
    mask.guide.StartAfter({home.probe->Find<Button>("slotBtn"), equip});
    home.driver.Wait(1);
    home.driver.Tap("slotBtn");
    EXPECT_FALSE(mask.IsActive());
    EXPECT_EQ(home.driver.WhyNotTappable("otherBtn"), "");
    // It does not start again.
    equip.Show();
    // Both targets are there now, so only the tutorial's finished state can keep it from starting.
    mask.guide.StartAfter({home.probe->Find<Button>("slotBtn"), equip});
    EXPECT_FALSE(mask.IsActive());
}

TEST(Tutorial, EscapeEndsItEarly) {
    Home home;
    home.CloseStartPanels();
    home.probe->Show();
    RectGuidance& mask = home.shell->tutorial;
    mask.guide.StartAfter({home.probe->Find<Button>("slotBtn"), home.probe->Find<Button>("equipBtn")});
    home.driver.Wait(3);
    // The mask takes this key for itself. Were it passed on, the probe would close as well and the
    // last check would fail.
    home.driver.PressKey(Qt::Key_Escape);
    EXPECT_FALSE(mask.IsActive());
    EXPECT_TRUE(mask.guide.IsFinish());
    // The screen below is usable again, and keeps its own back.
    EXPECT_EQ(home.driver.WhyNotTappable("otherBtn"), "");
    EXPECT_TRUE(home.driver.IsShown("slotBtn"));
}

}  // namespace
}  // namespace dt
