/*
 * Checks two item screens in a running scene: ShowEquipDesc is handed an entity, while
 * ShowEquipPanel1 takes a catalogue id and keeps it in the game's buyShowItem. The tests open a
 * screen, run one frame and then read the text and visibility of its named widgets.
 */
#include "ScreenFixture.h"

#include <gtest/gtest.h>

#include "items/ShowEquipDesc.h"

namespace dt::testing {
namespace {

class InfoScreenTest : public ScreenFixture {
protected:
    void SetUp() override {
        Start([this](Scene& scene) {
            // Both components are added inside Start's callback, where the scene is at hand; the
            // tests keep pointers to them.
            info = &scene.Add<ShowEquipDesc>(Game());
            preview = &scene.Add<ShowEquipPanel1>(Game());
        });
    }
    ShowEquipDesc* info = nullptr;
    ShowEquipPanel1* preview = nullptr;
};

TEST_F(InfoScreenTest, ADropShowsAsRolled) {
    auto drop = Game().GetItemByID(210, 4);
    info->ShowEquipInfo(*drop);
    driver->Frames(1);
    EXPECT_EQ(TextOf("infoNameTxt"), "紫电剑");
    EXPECT_EQ(TextOf("infoLevelTxt"), "55");
    EXPECT_TRUE(driver->IsShown("infoLevelTxt"));
    EXPECT_EQ(TextOf("infoTypesTxt"), GameData::ShowTypes(*drop));
    EXPECT_NE(TextOf("infoDescTxt").find("攻击: "), std::string::npos) << "its attributes as rolled";
}

TEST_F(InfoScreenTest, APreviewShowsTheTemplateOfTheLastIdAsked) {
    preview->Show();  // nothing asked yet: nothing to show
    driver->Frames(1);
    EXPECT_EQ(TextOf("infoNameTxt"), "");
    Tap("closeBtn");
    preview->ShowPreview(201);
    driver->Frames(1);
    EXPECT_EQ(TextOf("infoNameTxt"), "锈铁短剑+0 [普通]");
    EXPECT_NE(TextOf("infoDescTxt").find("1条红色属性"), std::string::npos);
    Picture("item-preview");
    Tap("closeBtn");
    // Show() takes no id: after closing, it brings back 201, the last one asked for.
    preview->Show();
    driver->Frames(1);
    EXPECT_EQ(TextOf("infoNameTxt"), "锈铁短剑+0 [普通]");
    EXPECT_EQ(Game().buyShowItem, 201);
}

TEST_F(InfoScreenTest, APropDropOrADescriptionSaysWhatTheItemIsWithoutALevel) {
    // For a prop, ShowEquipInfo shows the description in place of attributes and hides the level
    // widget.
    info->ShowEquipInfo(*Game().GetItemByID(1));
    driver->Frames(1);
    EXPECT_EQ(TextOf("infoNameTxt"), "强化石");
    EXPECT_EQ(TextOf("infoDescTxt"), Game().GetItemByID(1)->itemDesc.Str());
    EXPECT_FALSE(driver->IsShown("infoLevelTxt"));
    // The description of a piece is its text, not its attributes.
    info->ShowItemDesc(*Game().GetItemByID(201));
    driver->Frames(1);
    EXPECT_EQ(TextOf("infoDescTxt"), Game().GetItemByID(201)->itemDesc.Str());
}

}  // namespace
}  // namespace dt::testing
