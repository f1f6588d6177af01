// The driver's looks by name follow the tree as it changes, and a hidden window, drawn small,
// takes taps and refuses them as a shown one does, and draws its pictures once it shows again.

#include <gtest/gtest.h>

#include <QQmlComponent>
#include <QQuickItem>
#include <memory>

#include "Probes.h"
#include "engine/PictureStore.h"

namespace dt::test {
namespace {

TEST(DriverLookup, FollowsWidgetsThatComeGoMoveAndAreRenamed) {
    ProbeGame game;
    Driver& driver = game.driver;
    Grid grid = game.probe->Find<Grid>("grid");
    const Template cell = game.probe->FindTemplate("cellTemplate");
    EXPECT_EQ(driver.WhyNotTappable("cellTemplate(Clone)"), "there is no widget cellTemplate(Clone)");

    // Made after the first look.
    QQuickItem* made = grid.Add(cell).Item();
    EXPECT_EQ(driver.Find("cellTemplate(Clone)"), made);

    made->setObjectName(QStringLiteral("renamed"));
    EXPECT_EQ(driver.Find("cellTemplate(Clone)"), nullptr);
    EXPECT_EQ(driver.Find("renamed"), made);

    // Taken out of the tree, and put back in another place.
    QQuickItem* cells = made->parentItem();
    made->setParentItem(nullptr);
    EXPECT_EQ(driver.WhyNotTappable("renamed"), "there is no widget renamed");
    made->setParentItem(game.probe->Find("label").Item()->parentItem());
    EXPECT_EQ(driver.Find("renamed"), made);
    made->setParentItem(cells);

    // A named widget within a new one, and one added later below that.
    QQmlComponent component(&driver.Game().Qml());
    component.setData("import QtQuick\nItem { Item { objectName: \"inner\" } }", QUrl());
    std::unique_ptr<QObject> outer(component.create());
    auto* outerItem = qobject_cast<QQuickItem*>(outer.get());
    ASSERT_NE(outerItem, nullptr);
    outerItem->setParentItem(cells);
    QQuickItem* inner = driver.Find("inner");
    ASSERT_NE(inner, nullptr);
    QQuickItem deeper;
    deeper.setObjectName(QStringLiteral("deeper"));
    deeper.setParentItem(inner);
    EXPECT_EQ(driver.Find("deeper"), &deeper);
    deeper.setParentItem(nullptr);
    outer.reset();
    EXPECT_EQ(driver.WhyNotTappable("inner"), "there is no widget inner");

    // Destroyed at the frame's end.
    grid.Clear();
    driver.Frames(1);
    EXPECT_EQ(driver.WhyNotTappable("renamed"), "there is no widget renamed");
}

TEST(DriverLookup, OfTwoOfOneNameTakesTheFirstInTheTreeAsItStandsNow) {
    ProbeGame game;
    Grid grid = game.probe->Find<Grid>("grid");
    const Template cell = game.probe->FindTemplate("cellTemplate");
    Widget a = grid.Add(cell);
    Widget b = grid.Add(cell);
    EXPECT_EQ(game.driver.Find("cellTemplate(Clone)"), a.Item());
    b.SetAsFirstSibling();
    EXPECT_EQ(game.driver.Find("cellTemplate(Clone)"), b.Item());
}

TEST(DriverDrawing, AHiddenWindowIsSmallButTapsAndRefusalsStayTheSame) {
    ProbeGame game;
    int presses = 0;
    game.probe->Find<Button>("okBtn").OnClick([&] { ++presses; });
    const QSize shown = game.driver.Grab().size();
    game.driver.SetDrawing(false);
    EXPECT_LT(game.driver.Grab().width(), shown.width());

    game.driver.Tap("okBtn");
    game.driver.Tap("toggle");
    EXPECT_EQ(presses, 1);
    EXPECT_TRUE(game.probe->Find<Toggle>("toggle").IsOn());
    EXPECT_EQ(game.driver.WhyNotTappable("coveredBtn"), "coveredBtn is covered by 'cover'");
    EXPECT_EQ(game.driver.WhyNotTappable("farBtn"), "farBtn is off the canvas");

    game.driver.SetDrawing(true);
    EXPECT_EQ(game.driver.Grab().size(), shown);
}

TEST(DriverDrawing, APictureChangedWhileTheWindowIsHiddenIsDrawnOnceItShows) {
    ProbeGame game;
    Image icon = game.probe->Find<Image>("icon");
    PictureStore& store = Engine::Current()->Pictures();
    const auto drawings = [&] { return store.DrawnOnRequest(QStringLiteral(":/assets/test/")); };
    game.driver.SetDrawing(false);
    icon.SetSource("test/star");
    game.driver.Grab();
    EXPECT_EQ(drawings(), 0);
    // Its size is known all the same, for drawing ahead.
    EXPECT_EQ(icon.Item()->property("drawnSize").toSize(), QSize(14, 14));

    game.driver.SetDrawing(true);
    EXPECT_GE(drawings(), 1);
    EXPECT_EQ(icon.Item()->property("status").toInt(), 1);  // ready
    EXPECT_EQ(icon.Item()->property("drawnSize").toSize(), QSize(54, 54));
}

}  // namespace
}  // namespace dt::test
