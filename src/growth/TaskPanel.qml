import QtQuick
import "../engine/ui"

// The day's kill tasks, ten rows at most, each with its hand-in button once done.
Screen {
    title: "每日任务"
    showBack: true

    Paragraph {
        objectName: "emptyTxt"
        anchors.centerIn: parent
        visible: false
        color: Theme.moonlightMuted
        text: "今天的任务都交过了, 明天再来"
    }

    Column {
        width: parent.width
        spacing: 4

        Repeater {
            model: 10
            Rectangle {
                id: row
                required property int index
                width: parent.width
                height: 40
                radius: Theme.radiusSmall
                // A row without a task takes no room: no bare stripe below the list.
                visible: info.text !== ""
                color: index % 2 === 0 ? Theme.nightLight : "transparent"

                // Columns from the right: the hand-in slot, the progress, the reward; the task's own
                // text takes what is left and elides, so no two of them ever touch.
                Text {
                    id: info
                    objectName: "taskInfo" + row.index
                    anchors.left: parent.left
                    anchors.leftMargin: Theme.spacing
                    anchors.right: reward.left
                    anchors.rightMargin: Theme.spacing
                    anchors.verticalCenter: parent.verticalCenter
                    elide: Text.ElideRight
                    color: Theme.moonlight
                    font.pixelSize: Theme.textBody
                }
                Text {
                    id: reward
                    objectName: "taskRes" + row.index
                    anchors.right: progress.left
                    anchors.rightMargin: Theme.margin
                    anchors.verticalCenter: parent.verticalCenter
                    width: 220
                    elide: Text.ElideRight
                    color: Theme.goldBright
                    font.pixelSize: Theme.textSmall
                }
                Text {
                    id: progress
                    objectName: "taskProgress" + row.index
                    anchors.right: endSlot.left
                    anchors.rightMargin: Theme.spacing
                    anchors.verticalCenter: parent.verticalCenter
                    width: 56
                    horizontalAlignment: Text.AlignRight
                    color: Theme.moonlight
                    font.pixelSize: Theme.textBody
                }
                Item {
                    id: endSlot
                    anchors.right: parent.right
                    anchors.rightMargin: Theme.spacingSmall
                    width: Theme.buttonMinWidth
                    height: parent.height
                }
                TaskDone {
                    objectName: "btn" + row.index
                    anchors.right: parent.right
                    anchors.rightMargin: Theme.spacingSmall
                    anchors.verticalCenter: parent.verticalCenter
                }
                Text {
                    objectName: "done" + row.index
                    anchors.right: parent.right
                    anchors.rightMargin: Theme.margin
                    anchors.verticalCenter: parent.verticalCenter
                    visible: false
                    color: Theme.moonlightMuted
                    font.pixelSize: Theme.textBody
                    text: "已领取"
                }
            }
        }
    }
}
