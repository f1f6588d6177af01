import QtQuick
import "../../src/engine/ui"

// A stand-in for a screen that starts fights.
Screen {
    title: "试炼场"
    GameButton {
        objectName: "fightBtn"
        anchors.centerIn: parent
        primary: true
        text: "开战"
    }
}
