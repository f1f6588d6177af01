import QtQuick
import "../../src/engine/ui"

// A stand-in for a screen that the home menu opens, with two buttons for the tutorial's targets.
Screen {
    title: "测试"
    showBack: true

    GameButton {
        objectName: "slotBtn"
        x: 100
        y: 100
        text: "装备格"
    }
    GameButton {
        objectName: "equipBtn"
        x: 600
        y: 300
        text: "穿戴"
    }
    GameButton {
        objectName: "otherBtn"
        x: 300
        y: 400
        text: "别处"
    }
}
