import QtQuick
import "../engine/ui"

// Home's own panel: the day's allowances on the left, the ways out of it on the right.
Panel {
    title: "家园"
    cardWidth: 640
    cardHeight: 430

    component DayLine: Item {
        property string label: ""
        property alias valueName: value.objectName
        width: parent.width
        height: 30

        Text {
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            text: parent.label
            color: Theme.ink
            font.pixelSize: Theme.textBody
        }
        Text {
            id: value
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            color: Theme.inkMuted
            font.pixelSize: Theme.textBody
            font.bold: true
        }
    }

    Row {
        anchors.fill: parent
        spacing: Theme.margin

        Column {
            width: 300
            spacing: 2

            Heading {
                text: "今日还剩"
                darkText: true
            }
            DayLine { label: "每日任务"; valueName: "taskTxt" }
            DayLine { label: "连环任务"; valueName: "ztaskTxt" }
            DayLine { label: "幸运转盘"; valueName: "luckTxt" }
            DayLine { label: "天梯挑战"; valueName: "adxTxt" }
            DayLine { label: "首领挑战"; valueName: "bossTxt" }
            DayLine { label: "金币视频"; valueName: "clickTxt" }
            DayLine { label: "限时加成"; valueName: "bonusTxt" }
        }

        Column {
            spacing: Theme.spacingSmall

            GameButton { objectName: "RoleBtn"; text: "角色"; width: 220 }
            GameButton { objectName: "BagBtn"; text: "背包"; width: 220 }
            GameButton { objectName: "ShopBtn"; text: "商店"; width: 220 }
            GameButton { objectName: "bonusBtn"; text: "限时加成"; width: 220 }
            GameButton { objectName: "videoBtn"; text: "看视频领金币"; primary: true; width: 220 }
        }
    }
}
