import QtQuick
import QtQuick.Templates as T
import "../engine/ui"

// The twenty dungeons: each a short wave of one elite, open from a hero level, one ticket a run.
Screen {
    title: "梦境副本"
    showBack: true

    property Component dungeon: Component {
        T.AbstractButton {
            id: cell
            width: 166
            height: 118
            Rectangle {
                anchors.fill: parent
                radius: Theme.radius
                color: cell.down ? Theme.paperShade : Theme.paperLight
                border.width: Theme.line
                border.color: cell.down ? Theme.goldBright : Theme.gold
            }
            IconImage {
                objectName: "enemyImage"
                x: Theme.spacingSmall
                anchors.verticalCenter: parent.verticalCenter
                width: 60
                height: 60
            }
            // Wide enough for an elite's name of five characters on one line.
            Column {
                x: 70
                width: parent.width - 74
                anchors.verticalCenter: parent.verticalCenter
                spacing: 4
                Text {
                    objectName: "nameTxt"
                    width: parent.width
                    color: Theme.ink
                    font.pixelSize: Theme.textBody
                    font.bold: true
                    wrapMode: Text.Wrap
                }
                Text {
                    objectName: "gateTxt"
                    width: parent.width
                    color: Theme.inkMuted
                    font.pixelSize: Theme.textSmall
                    wrapMode: Text.Wrap
                }
            }
        }
    }

    Paragraph {
        id: hint
        width: parent.width
        text: "每次进入消耗一张副本券，连续击败梦境精英即可通关。"
        color: Theme.moonlightMuted
        font.pixelSize: Theme.textSmall
    }

    CellGrid {
        objectName: "dungeons"
        anchors.top: hint.bottom
        anchors.topMargin: Theme.spacingSmall
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        columns: 5
    }
}
