import QtQuick
import "../../src/engine/ui"

// A second full screen, for the engine's tests.
Screen {
    GameButton {
        objectName: "plainBtn"
        text: "另一屏"
    }
}
