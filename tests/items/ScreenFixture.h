#pragma once
// A started game with the item screens in the real window off screen: taps by widget name, and
// on grid cells by their place.

#include "state/GameData.h"

#include <QCoreApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <algorithm>
#include <functional>

#include "engine/Engine.h"
#include "items/ItemCells.h"
#include "items/ItemsFixture.h"
#include "support/GameDriver.h"

namespace dt::testing {

class ScreenFixture : public ItemsFixture {
protected:
    // Makes the game, then runs `add` to put the screens into the one scene.
    void Start(const std::function<void(Scene&)>& add) {
        Game().player.level = 200;
        driver = std::make_unique<test::GameDriver>([&](Engine& engine) {
            engine.AddScene(0, add);
            engine.StartScene(0);
        });
        driver->Frames(2);
    }
    void Tap(const char* name) {
        driver->Tap(name);
        driver->Frames(1);
    }
    // Scrolls the grid to the cell at `index` and taps it, as a finger would.
    void TapCell(ItemGrid& grid, int index) {
        QQuickItem* cell = grid.CellAt(index).Item();
        for (QQuickItem* up = cell->parentItem(); up; up = up->parentItem())
            if (up->inherits("QQuickFlickable")) {
                const double most = std::max(0.0, up->property("contentHeight").toDouble() - up->height());
                up->setProperty("contentY", std::min(most, cell->y()));
                break;
            }
        driver->Frames(1);
        const QPoint point = cell->mapToScene(QPointF(cell->width() / 2, cell->height() / 2)).toPoint();
        QTest::mouseClick(&driver->Game().Window(), Qt::LeftButton, Qt::NoModifier, point);
        QCoreApplication::processEvents();
        driver->Frames(1);
    }
    std::string TextOf(const char* name) { return driver->TextOf(name); }
    Widget Find(const char* name) { return Widget(driver->Find(name)); }
    void Picture(const std::string& name) {
        driver->Frames(1);
        driver->SavePicture(std::string(DT_PICTURES_DIR) + "/" + name + ".png");
    }

    std::unique_ptr<test::GameDriver> driver;
};

}  // namespace dt::testing
