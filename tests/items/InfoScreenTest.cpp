#include "ScreenFixture.h"

#include <gtest/gtest.h>

#include "items/ItemInfoPanel.h"

namespace dt::testing {
namespace {

class InfoScreenTest : public ScreenFixture {
protected:
    void SetUp() override {
        Start([this](Scene& scene) { info = &scene.Add<ItemInfoPanel>(Game()); });
    }
    ItemInfoPanel* info = nullptr;
};

TEST_F(InfoScreenTest, ADropShowsAsRolledAndAPreviewShowsTheTemplate) {
    auto drop = Game().GetItemByID(210, 4);
    info->ShowEquipInfo(*drop);
    driver->Frames(1);
    EXPECT_EQ(TextOf("infoNameTxt"), "紫电剑");
    EXPECT_EQ(TextOf("infoLevelTxt"), "55");
    EXPECT_TRUE(driver->IsShown("infoLevelTxt"));
    EXPECT_EQ(TextOf("infoTypesTxt"), GameData::ShowTypes(*drop));
    Tap("closeBtn");

    info->Show();  // nothing to preview yet: the last drop stays
    driver->Frames(1);
    EXPECT_EQ(TextOf("infoNameTxt"), "紫电剑");
    Tap("closeBtn");
    info->ShowPreview(201);
    driver->Frames(1);
    EXPECT_EQ(TextOf("infoNameTxt"), "锈铁短剑+0 [普通]");
    EXPECT_NE(TextOf("infoDescTxt").find("1条红色属性"), std::string::npos);
    Picture("item-preview");
    Tap("closeBtn");
    info->Show();
    driver->Frames(1);
    EXPECT_EQ(TextOf("infoNameTxt"), "锈铁短剑+0 [普通]");
    EXPECT_EQ(Game().buyShowItem, 201);
}

TEST_F(InfoScreenTest, APropDropSaysWhatItIsWithoutALevel) {
    info->ShowEquipInfo(*Game().GetItemByID(1));
    driver->Frames(1);
    EXPECT_EQ(TextOf("infoNameTxt"), "强化石");
    EXPECT_EQ(TextOf("infoDescTxt"), Game().GetItemByID(1)->itemDesc.Str());
    EXPECT_FALSE(driver->IsShown("infoLevelTxt"));
}

}  // namespace
}  // namespace dt::testing
