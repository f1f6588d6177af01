import QtQuick
import "../engine/ui"

// Asks before a custom skill is reset.
Panel {
    title: "重置自创技能"
    cardWidth: 480
    cardHeight: 260

    Column {
        width: parent.width
        spacing: Theme.spacing

        Paragraph {
            width: parent.width
            darkText: true
            objectName: "resetNoteTxt"
            horizontalAlignment: Text.AlignHCenter
        }
        GameButton {
            objectName: "resetOkBtn"
            anchors.horizontalCenter: parent.horizontalCenter
            primary: true
            text: "确定重置"
        }
    }
}
