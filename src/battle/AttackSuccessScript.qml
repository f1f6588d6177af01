import QtQuick
import QtQuick.Templates as T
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
        T.AbstractButton {
            width: Theme.cell
            height: Theme.cell + 36
            Rectangle {
                width: Theme.cell
                height: Theme.cell
                radius: Theme.radius
                color: Theme.paperLight
                border.width: Theme.line
                border.color: parent.down ? Theme.goldBright : Theme.gold
                IconImage {
                    objectName: "slotImage"
                    anchors.fill: parent
                    anchors.margins: Theme.spacingSmall
                }
                // The count on a small dark tab, readable on the light cell.
                Rectangle {
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    anchors.margins: 3
                    width: Math.max(height, count.implicitWidth + 8)
                    height: count.implicitHeight + 2
                    radius: Theme.radiusSmall
                    color: Theme.dim
                    visible: count.text.length > 0
                    Text {
                        id: count
                        objectName: "slotNumber"
                        anchors.centerIn: parent
                        color: Theme.moonlight
                        font.pixelSize: Theme.textSmall
                    }
                }
            }
            // Long names take a second line rather than an ellipsis.
            Text {
                objectName: "slotName"
                x: -Theme.spacingSmall / 2
                y: Theme.cell + 2
                width: Theme.cell + Theme.spacingSmall
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: Theme.textLeast
                lineHeight: 0.9
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
                textFormat: Text.StyledText
                color: Theme.moonlight
            }
        }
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
