import QtQuick
import "../engine/ui"

// The one-time rebirth: what it needs, each beside what the hero has.
Panel {
    title: "人物转生"
    cardWidth: 520
    cardHeight: 380

    Paragraph { objectName: "needTxt"; width: parent.width; darkText: true; font.pixelSize: Theme.textSmall + 1 }
    GameButton {
        objectName: "resetBtn"
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        text: "确认转生"
        primary: true
    }
}
