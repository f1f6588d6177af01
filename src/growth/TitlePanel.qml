import QtQuick
import QtQuick.Templates as T
import "../engine/ui"

// The titles: each with its bonus and progress; an earned title with an active effect is
// switched on or off by a tap on its row.
Screen {
    title: "称号"
    showBack: true
    property Component row: Component {
        T.AbstractButton {
            id: line
            property string dtTag: ""
            width: 880
            height: 48

            Rectangle {
                anchors.fill: parent
                radius: Theme.radiusSmall
                color: line.down ? Theme.tealLight : Theme.nightLight
                border.width: line.dtTag === "q4" ? 2 : 0
                border.color: Theme.cinnabarLight
            }
            Text {
                objectName: "nameTxt"
                x: Theme.spacing
                width: 180
                anchors.verticalCenter: parent.verticalCenter
                elide: Text.ElideRight
                font.pixelSize: Theme.textBody
                font.bold: true
                color: line.dtTag === "q4" ? Theme.cinnabarLight : line.dtTag === "q2" ? Theme.qualityGreenText : Theme.moonlight
            }
            Text {
                objectName: "attrTxt"
                x: 200
                width: 330
                anchors.verticalCenter: parent.verticalCenter
                elide: Text.ElideRight
                font.pixelSize: Theme.textSmall
                color: Theme.goldBright
            }
            Text {
                objectName: "expTxt"
                x: 540
                width: 260
                anchors.verticalCenter: parent.verticalCenter
                elide: Text.ElideRight
                font.pixelSize: Theme.textSmall
                color: Theme.moonlightMuted
            }
            Text {
                objectName: "statTxt"
                anchors.right: parent.right
                anchors.rightMargin: Theme.spacing
                anchors.verticalCenter: parent.verticalCenter
                font.pixelSize: Theme.textBody
                color: Theme.cinnabarLight
            }
        }
    }

    Paragraph {
        id: hint
        width: parent.width
        text: "(被) 称号达成即生效；(主) 称号达成后点选启用，同时只能启用一个。"
        color: Theme.moonlightMuted
        font.pixelSize: Theme.textSmall
    }
    CellGrid {
        objectName: "content"
        anchors.top: hint.bottom
        anchors.topMargin: Theme.spacingSmall
        width: parent.width
        height: parent.height - hint.height - Theme.spacingSmall
        columns: 1
        spacing: 4
        emptyText: "还没有称号"
    }
}
