import QtQuick
import "../engine/ui"

// A floating gift that lands somewhere new each time the panel shows; the player must find and
// tap it.
Item {
    width: Theme.canvasWidth
    height: Theme.canvasHeight
    signal back()

    Rectangle {
        anchors.fill: parent
        color: Theme.dim
    }
    MouseArea {
        anchors.fill: parent
    }

    GameButton {
        objectName: "btn"
        width: 96
        height: 96
        primary: true
        text: "领取"

        IconImage {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.top
            width: 48
            height: 48
            source: "qrc:/assets/pictures/icons/menu/look.svg"
        }
    }
}
