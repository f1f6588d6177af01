/*
 * Plays the bag and title screens as a player would, by taps, and checks the toasts, the texts on
 * screen and the game's own records behind them. The fixture opens one scene with both screens
 * over the same game. A test first puts items or titles into that game and then shows the screen,
 * which draws from them. A frame is run where cells or rows have to be rebuilt before they are
 * read or tapped.
 */
#include <QQuickItem>

#include "growth/RingPanelManager.h"
#include "growth/ScreenFixture.h"
#include "growth/TitlePanelMgr.h"

namespace dt::testing {
namespace {

class BagAndTitleScreenTest : public ScreenFixture {
protected:
    void SetUp() override {
        // The base comes first, as it sets up the game the two screens are built on.
        ScreenFixture::SetUp();
        Open([this](Scene& scene) {
            ring = &scene.Add<RingPanelManager>(Game());
            titles = &scene.Add<TitlePanelMgr>(Game());
        });
    }
    RingPanelManager* ring = nullptr;
    TitlePanelMgr* titles = nullptr;
};

TEST_F(BagAndTitleScreenTest, DecomposingByTapsKeepsTheSelectionUntilTheLastPiece) {
    Give(905, 2);
    ring->Show();
    driver->Tap("resolveBtn");
    // With nothing selected, decomposing is refused with a toast and both pieces stay.
    EXPECT_EQ(LastToast(), "未选中物品");
    driver->Tap("Slot(Clone)");
    EXPECT_EQ(driver->TextOf("itemNameTxt"), "噬血碎片（中）");
    Picture("fragment-bag");
    driver->Tap("resolveBtn");
    EXPECT_EQ(toasts[toasts.size() - 1], "分解得到:30技魂");
    ring->Hide();
    ring->Show();
    driver->Frames(1);
    // The two pieces went one per tap: from 2 to 1 before the screen was hidden, and to 0 here
    // without selecting again.
    driver->Tap("resolveBtn");  // the selection outlived the showing
    EXPECT_EQ(Held(905), 0);
    EXPECT_FALSE(ring->Selected());
    // The emptied cell is still there until the frame ends, so a frame passes before it is looked
    // for.
    driver->Frames(1);
    EXPECT_EQ(driver->Find("Slot(Clone)"), nullptr);
}

TEST_F(BagAndTitleScreenTest, TheSizesOfAFragmentReadApartInTheirCells) {
    for (const int id : {901, 902, 903, 910})
        Give(id, 1);
    ring->Show();
    driver->Frames(1);
    std::vector<std::string> labels;
    for (QQuickItem* cell : driver->Find("content")->property("cells").value<QQuickItem*>()->childItems())
        for (QQuickItem* part : cell->childItems())
            if (part->objectName() == QLatin1String("slotPower")) {
                labels.push_back(part->property("text").toString().toStdString());
                // A cut-off label would hide the size at its end, the only part in which the first
                // three differ.
                EXPECT_FALSE(part->property("truncated").toBool()) << labels.back();
            }
    EXPECT_EQ(labels, (std::vector<std::string>{"破击（小）", "破击（中）", "破击（大）", "震魂"}));
}

TEST_F(BagAndTitleScreenTest, ATapOnAnEarnedRowSwitchesItOn) {
    TitlesEntity& title = Game().titles[0];
    // The title is earned but not switched on, the state in which a tap on its row turns it on.
    title.isDone = 1;
    title.isMain = 0;
    title.titleAttr1 = "ak";
    title.titleVal1 = 40;
    int redraws = 0;
    titles->heroChanged.Connect([&] { ++redraws; });
    titles->Show();
    driver->Tap("row(Clone)");
    EXPECT_EQ(LastToast(), "已切换为 启用");
    EXPECT_EQ(redraws, 1);
    driver->Frames(1);
    EXPECT_EQ(driver->TextOf("statTxt"), "生效");
    Picture("titles");
}

}  // namespace
}  // namespace dt::testing
