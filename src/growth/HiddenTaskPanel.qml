import QtQuick
import "../engine/ui"

// A hidden task: offered after a won stage fight, and handed in once it is done.
Panel {
    title: "隐藏任务"
    cardWidth: 560
    cardHeight: 280

    Column {
        width: parent.width
        spacing: Theme.spacing

        Paragraph {
            objectName: "hiddenTxt"
            width: parent.width
            darkText: true
            horizontalAlignment: Text.AlignHCenter
        }
        GameButton {
            objectName: "acceptBtn"
            anchors.horizontalCenter: parent.horizontalCenter
            primary: true
            text: "接受任务"
        }
        GameButton {
            objectName: "handInBtn"
            anchors.horizontalCenter: parent.horizontalCenter
            primary: true
            text: "领取奖励"
        }
    }
}
