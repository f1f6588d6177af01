import QtQuick
import "ui"

// The rewarded video's card: a short wait with a countdown instead of an advertisement.
Panel {
    title: "观看视频"
    cardWidth: 520
    cardHeight: 330

    Column {
        width: parent.width
        spacing: Theme.spacing

        Paragraph {
            width: parent.width
            darkText: true
            horizontalAlignment: Text.AlignHCenter
            text: "这里是一段示意视频, 不会播放真实广告。<br>等候片刻即可领取奖励, 提前关闭则没有奖励。"
        }

        Heading {
            objectName: "countdownTxt"
            width: parent.width
            darkText: true
            horizontalAlignment: Text.AlignHCenter
            color: Theme.cinnabarDeep
            text: ""
        }

        Bar {
            objectName: "progressBar"
            anchors.horizontalCenter: parent.horizontalCenter
            width: parent.width * 0.8
        }

        GameButton {
            objectName: "learnBtn"
            anchors.horizontalCenter: parent.horizontalCenter
            text: "了解详情"
        }
    }
}
