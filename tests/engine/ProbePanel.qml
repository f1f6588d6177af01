import QtQuick
import "../../src/engine/ui"

// A dialog over the probe screen, for the engine's tests.
Panel {
    title: "对话"

    GameButton {
        objectName: "panelBtn"
        text: "好"
    }
}
