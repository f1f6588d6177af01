import QtQuick
import "../engine/ui"

// The chapter quest: the chapter's story, its three targets with the progress so far, and the
// reward, claimed once every target is met.
Panel {
    title: "主线任务"
    cardWidth: 640
    cardHeight: 470

    Column {
        width: parent.width
        spacing: Theme.spacingSmall
        Paragraph {
            objectName: "mainTxt"
            darkText: true
            width: parent.width
            font.pixelSize: Theme.textSmall + 1
        }
        Ornament { anchors.horizontalCenter: parent.horizontalCenter; color: Theme.goldDeep }
        Paragraph {
            objectName: "taskTxt"
            darkText: true
            width: parent.width
            font.pixelSize: Theme.textSmall
        }
        Row {
            width: parent.width
            spacing: Theme.spacing
            Paragraph { darkText: true; text: "奖励:"; font.bold: true; font.pixelSize: Theme.textSmall }
            Paragraph {
                objectName: "rewTxt"
                darkText: true
                width: parent.width * 0.5
                font.pixelSize: Theme.textSmall
                lineHeight: 1.0
            }
            GameButton { objectName: "rewBtn"; primary: true; text: "领取奖励" }
        }
    }
}
