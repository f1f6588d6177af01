/*
 * Drives the player panel in the real window. A test puts pieces on the game record, opens the
 * panel, taps widgets by name, then checks labels, icon tags and toasts against the record. What
 * has to last is read again from the game that Restart returns. Supplies that a test needs are set
 * before the tap that spends them, since the labels show them as well.
 */
#include "ScreenFixture.h"

#include <gtest/gtest.h>

#include "items/PlayerPanel.h"

namespace dt::testing {
namespace {

class PlayerScreenTest : public ScreenFixture {
protected:
    // The panel is added while the scene is being built, but shown only from the scene's start
    // callback. `panel` is a plain pointer to what the scene handed back, so nothing here deletes
    // it.
    void Open() {
        Start([this](Scene& scene) {
            panel = &scene.Add<PlayerPanelScript>(Game());
            scene.OnStart([this] { panel->Show(); });
        });
    }
    // A refused Equip is a non-fatal failure: the piece is still returned and the test runs on
    // with it unworn.
    std::shared_ptr<ItemEntity> Wear(int id, int quality = 1) {
        Game().player.level = 200;
        auto piece = AddPiece(id, quality);
        EXPECT_TRUE(EquipRules(Game()).Equip(piece));
        return piece;
    }
    PlayerPanelScript* panel = nullptr;
};

TEST_F(PlayerScreenTest, TheWornDetailTakesOffAndTheIconsFollowTheRecord) {
    auto sword = Wear(201);
    Open();
    Picture("character");
    EXPECT_EQ(Find("armsImage").Tag(), "");
    Tap("shoesImage");  // empty: opens nothing
    EXPECT_FALSE(driver->IsShown("unloadBtn"));
    Tap("armsImage");
    EXPECT_EQ(TextOf("TitleTxt"), "锈铁短剑+0 [普通]");
    Picture("character-detail");
    Tap("unloadBtn");
    EXPECT_FALSE(driver->IsShown("unloadBtn"));
    // The tag turns to "empty" once the slot is vacated, so the icon is seen to follow the record.
    EXPECT_EQ(Find("armsImage").Tag(), "empty");
    EXPECT_TRUE(InBag(*sword));
    EXPECT_FALSE(Restart().equipEntity.armsItem);
}

TEST_F(PlayerScreenTest, EachWornSlotOpensThePieceOfItsTagUntilThePieceLeaves) {
    auto helmet = Wear(401);
    auto feather = Wear(703);  // extra slot 2, the member spelled filed2Item
    Open();
    EXPECT_EQ(panel->GetItemByTag("head"), helmet);
    EXPECT_EQ(panel->GetItemByTag("field2"), feather);
    EXPECT_EQ(panel->GetItemByTag("shoes"), nullptr);
    // The tag is spelled field2 although the member is filed2Item; the member's spelling finds
    // nothing.
    EXPECT_EQ(panel->GetItemByTag("filed2"), nullptr);
    Tap("field2Image");
    EXPECT_EQ(TextOf("TitleTxt"), "白鹤灵羽+0 [普通]");
    EXPECT_EQ(panel->CurrShowItem(), feather);
    // Another feather worn from the bag takes the opened one's place: the detail has no piece.
    Wear(704);
    // No tap or frame comes between, so the answer cannot wait for a redraw.
    EXPECT_EQ(panel->CurrShowItem(), nullptr);
}

TEST_F(PlayerScreenTest, EachNamedSetPreviewsOneOfItsPieces) {
    Open();
    Tap("showEquip120");
    EXPECT_EQ(TextOf("infoNameTxt"), "踏雾者之刃+0 [神装]");
    EXPECT_EQ(TextOf("infoLevelTxt"), "120");
    Picture("character-set-preview");
    Tap("closeBtn");
    Tap("showEquip110");
    EXPECT_EQ(TextOf("infoNameTxt"), "光明圣剑+0 [神装]");
    EXPECT_EQ(Game().buyShowItem, 220);
}

TEST_F(PlayerScreenTest, ANecklaceCannotBeUpgradedFromTheDetail) {
    auto necklace = Wear(601);
    Open();
    Tap("neckImage");
    Tap("upBtn");
    EXPECT_EQ(LastToast(), "该装备无法升级");
    // glodBtn sits on the upgrade dialog, so its absence shows that the dialog never opened.
    EXPECT_FALSE(driver->IsShown("glodBtn"));
    EXPECT_EQ(necklace->itemPowerLevel, 0);
}

TEST_F(PlayerScreenTest, SwitchingLoadoutsClosesTheDetailAndShowsTheOtherPage) {
    Wear(201);
    Open();
    const std::string attack = TextOf("ak");
    Tap("armsImage");
    Tap("closeBtn");
    Tap("switchBtn");
    EXPECT_FALSE(driver->IsShown("unloadBtn"));
    EXPECT_TRUE(driver->IsShown("armsImage1"));
    EXPECT_EQ(Find("armsImage1").Tag(), "empty");
    // Only the difference between the two pages is fixed, 350, so the player's own starting attack
    // does not matter.
    EXPECT_EQ(std::stoi(TextOf("ak")), std::stoi(attack) - 350);
    EXPECT_EQ(Restart().player.equipingNum, 1);
}

TEST_F(PlayerScreenTest, UpgradeRefineGrowAndForgeFromTheDetail) {
    auto shield = Wear(320, 4);
    // One shield goes through four improvements, so their costs are laid in first. The 3 resolve
    // are just what the red button spends, shown as 3/3 and then 0/3.
    auto& player = Game().player;
    player.glod = 100;
    player.silver = 3000000;
    player.resolve = 3;
    player.enemyCount = 100;
    AddProps(1, 2000);
    AddProps(17, 2);
    AddProps(18, 1);
    Open();
    Tap("ringImage");
    EXPECT_TRUE(driver->IsShown("czBtn"));
    EXPECT_EQ(TextOf("RedTxt"), "红魂: 3/3");

    Tap("upBtn");
    EXPECT_EQ(TextOf("glodCountTxt"), "1/100");
    Picture("character-upgrade");
    Tap("glodBtn");
    EXPECT_EQ(shield->itemPowerLevel, 1);
    Tap("closeUpgradeBtn");

    Tap("typesBtn");
    EXPECT_NE(TextOf("costTxt").find("龙晶: 1 (拥有 1)"), std::string::npos);
    Picture("character-refine");
    Tap("actBtn");
    EXPECT_EQ(LastToast(), "装备洗练成功");
    EXPECT_EQ(TextOf("typesCount"), "1 / 3");
    // The refine and growth dialogs both use the names actBtn and typesCount, so one is closed
    // before the other opens.
    Tap("closeRefineBtn");

    Tap("czBtn");
    EXPECT_EQ(TextOf("typesCount"), "100 / 100");
    Picture("character-growth");
    Tap("actBtn");
    EXPECT_EQ(LastToast(), "装备成长成功");
    EXPECT_EQ(TextOf("currTypes"), "成长:1");
    Tap("closeGrowthBtn");

    Tap("redBtn");
    EXPECT_EQ(TextOf("RedTxt"), "红魂: 0/3");
    EXPECT_EQ(shield->itemRedPower, 1);
    auto& again = Restart();
    // Growth, red power and refining are kept in separate members, and each must survive the
    // restart with its single step.
    EXPECT_EQ(again.equipEntity.ringItem->itemUseTime, 1);
    EXPECT_EQ(again.equipEntity.ringItem->itemRedPower, 1);
    EXPECT_EQ(again.equipEntity.ringItem->itemEquipTypesCount, 1);
}

TEST_F(PlayerScreenTest, TheRebirthShowsWhatIsMissing) {
    Open();
    Tap("resBtn");
    EXPECT_NE(TextOf("needTxt").find("转生丹: 1 (拥有 0)"), std::string::npos);
    Picture("character-rebirth");
    Tap("resetBtn");
    // The pill is missing too, yet the toast names the silver, so silver is checked first. The
    // amount is beyond the range of a 32-bit integer.
    EXPECT_EQ(LastToast(), "银币未达到 10000000000 , 无法转生");
    Tap("closeBtn");
    EXPECT_FALSE(driver->IsShown("needTxt"));
    EXPECT_TRUE(driver->IsShown("resBtn"));
}

}  // namespace
}  // namespace dt::testing
