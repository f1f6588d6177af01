import QtQuick
import "../engine/ui"

// The start scene's first panel: the game's name, the agreement, start, privacy and exit, and the
// loading overlay with its progress.
Screen {
    id: startPanel

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 30
        spacing: Theme.spacingSmall

        Heading {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "踏梦录"
            font.pixelSize: Theme.textDisplay
            color: Theme.goldBright
        }
        Ornament {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 320
        }
        Paragraph {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "随小花入梦 · 踏遍一百七十处梦境"
            color: Theme.moonlightMuted
        }
    }

    DetailCard {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 12
        width: 520

        Toggle {
            objectName: "toggle"
            width: parent.width
            darkText: true
            text: "我已阅读并同意《用户协议》与《隐私政策》"
        }

        Paragraph {
            objectName: "errTxt"
            width: parent.width
            height: Theme.textBody + Theme.spacingSmall
            darkText: true
            color: Theme.cinnabarDeep
            font.pixelSize: Theme.textSmall + 1
            verticalAlignment: Text.AlignVCenter
        }

        GameButton {
            objectName: "startBtn"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 260
            primary: true
            text: "开始游戏"
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.spacing

            GameButton {
                objectName: "privacyBtn"
                text: "隐私政策"
            }
            GameButton {
                objectName: "exitBtn"
                text: "退出游戏"
            }
        }
    }

    // The loading overlay: it covers the panel, so nothing can be pressed twice.
    Rectangle {
        objectName: "image"
        visible: false
        anchors.fill: parent
        anchors.margins: -Theme.frameInset - Theme.spacing
        color: Theme.dim

        MouseArea {
            anchors.fill: parent
        }

        Column {
            anchors.centerIn: parent
            spacing: Theme.spacing

            Heading {
                anchors.horizontalCenter: parent.horizontalCenter
                text: "梦境展开中"
                color: Theme.goldBright
            }
            Bar {
                objectName: "objProcessBar"
                width: 480
                fill: Theme.cinnabar
            }
            Paragraph {
                objectName: "processTxt"
                anchors.horizontalCenter: parent.horizontalCenter
                text: "0%"
            }
        }
    }
}
