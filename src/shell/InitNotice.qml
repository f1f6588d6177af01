import QtQuick
import "../engine/ui"

// The start-up notice: the server's word of the day and the player's VIP level. A tap anywhere
// closes it; it closes by itself after four seconds. The server's word can come at any time,
// also while the first-run tutorial is on: the notice then lies above the tutorial's mask.
Panel {
    z: 820
    title: "公告"
    cardWidth: 640
    cardHeight: 400

    MouseArea {
        objectName: "noticeTap"
        width: parent.width
        height: parent.height

        Flickable {
            anchors.fill: parent
            anchors.bottomMargin: vip.height + Theme.spacingSmall
            contentHeight: notice.implicitHeight
            clip: true
            interactive: contentHeight > height

            Paragraph {
                id: notice
                objectName: "noticeTxt"
                width: parent.width
                darkText: true
            }
        }

        Text {
            id: vip
            objectName: "v"
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            color: Theme.cinnabarDeep
            font.pixelSize: Theme.textLarge
            font.bold: true
        }
    }
}
