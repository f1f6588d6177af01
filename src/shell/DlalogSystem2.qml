import QtQuick
import "../engine/ui"

// A hint of what the player's level has just opened. Its text is set on a night slate, where
// the hints' yellow and red words read clearly.
Panel {
    title: "提示"
    cardWidth: 600
    cardHeight: 300

    Rectangle {
        width: parent.width
        height: hint.implicitHeight + 2 * Theme.padding
        radius: Theme.radius
        color: Theme.night
        border.width: Theme.lineThin
        border.color: Theme.goldDeep

        Paragraph {
            id: hint
            objectName: "showText"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: Theme.padding
            text: "继续追寻小花的线索吧！"
        }
    }
}
