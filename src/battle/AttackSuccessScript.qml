import QtQuick
import "../engine/ui"

// The victory: what the fight paid and what it dropped, each drop named in its quality's colour;
// the double reward is the main action.
Panel {
    title: "战斗胜利"
    showClose: false
    takesBack: true
    cardWidth: 600
    cardHeight: 344

    property Component dropCell: Component {
        DropSlot {}
    }

    Column {
        anchors.fill: parent
        spacing: Theme.spacing
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.margin * 2
            Heading {
                objectName: "expTxt"
                darkText: true
                font.pixelSize: Theme.textLarge
            }
            Heading {
                objectName: "glodTxt"
                darkText: true
                font.pixelSize: Theme.textLarge
            }
        }
        Paragraph {
            objectName: "damTxt"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: false
        }
        CellGrid {
            objectName: "drops"
            width: parent.width
            height: Theme.cell + 36 + 2 * Theme.spacing + 4
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.spacing
            GameButton {
                objectName: "closeBtn"
                text: "关闭"
            }
            GameButton {
                objectName: "doubleBtn"
                primary: true
                text: "双倍掉落"
            }
            GameButton {
                objectName: "stopBtn"
                text: "停止自动"
                visible: false
            }
        }
    }
}
