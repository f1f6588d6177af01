import QtQuick
import "../engine/ui"

// The five timed bonuses, each with its remaining time and the button that buys it.
Panel {
    title: "限时加成"
    cardWidth: 600
    cardHeight: 440

    Column {
        width: parent.width
        spacing: Theme.spacingSmall

        Repeater {
            model: [["exp", "经验加成 50%"], ["ak", "攻击加成 10%"], ["bk", "防御加成 10%"],
                    ["hp", "气血加成 15%"], ["sr", "银币加成 30%"]]
            Item {
                id: row
                required property var modelData
                width: parent.width
                height: 48

                Text {
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    text: row.modelData[1]
                    color: Theme.ink
                    font.pixelSize: Theme.textBody
                    font.bold: true
                }
                Text {
                    objectName: row.modelData[0] + "AddTxt"
                    x: 150
                    anchors.verticalCenter: parent.verticalCenter
                    color: Theme.inkMuted
                    font.pixelSize: Theme.textBody
                }
                GameButton {
                    objectName: row.modelData[0] + "Btn"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    text: "看视频领取"
                }
            }
        }
    }
}
