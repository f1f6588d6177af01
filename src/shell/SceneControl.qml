import QtQuick
import "../engine/ui"

// The start scene's first panel: the game's name over the moonlit road, the agreement, start,
// privacy and exit; the name panel of a new player; and the loading overlay with its progress.
Screen {
    id: startPanel

    // The painting fills the whole screen, to its edges.
    IconImage {
        objectName: "titlePicture"
        anchors.fill: parent
        anchors.margins: -Theme.frameInset - Theme.spacing
        source: "qrc:/assets/pictures/scenes/title.svg"
    }

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 24
        spacing: Theme.spacingSmall

        Heading {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "踏梦录"
            font.pixelSize: Theme.textDisplay
            color: Theme.goldBright
            style: Text.Outline
            styleColor: Theme.night
        }
        Ornament {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 320
        }
        Paragraph {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "随小花入梦 · 踏遍一百七十处梦境"
            color: Theme.moonlight
            style: Text.Outline
            styleColor: Theme.night
        }
    }

    DetailCard {
        objectName: "uiPanel"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 4
        width: 540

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
            horizontalAlignment: Text.AlignHCenter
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
                objectName: "StartReadPanel"
                text: "隐私政策"
            }
            GameButton {
                objectName: "exitBtn"
                text: "退出游戏"
            }
        }
    }

    // A new player's name, and the referrer's account id if someone brought them.
    DetailCard {
        objectName: "namePanel"
        visible: false
        // The fields hold the keys here: Escape and the back key leave the panel from them too.
        Keys.onEscapePressed: startPanel.back()
        Keys.onBackPressed: startPanel.back()
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 4
        width: 540
        title: "为你的角色取个名字"

        InputField {
            objectName: "nameTxt"
            width: parent.width
            placeholderText: "角色名，最多5个字"
            focus: true
        }
        InputField {
            objectName: "idTxt"
            width: parent.width
            placeholderText: "推荐人编号（可以不填）"
        }
        Paragraph {
            objectName: "errorTxt"
            width: parent.width
            height: Theme.textBody + Theme.spacingSmall
            darkText: true
            color: Theme.cinnabarDeep
            font.pixelSize: Theme.textSmall + 1
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.spacing

            GameButton {
                objectName: "nameBackBtn"
                text: "返回"
            }
            GameButton {
                objectName: "nextBtn"
                width: 220
                primary: true
                text: "踏入梦境"
            }
        }
    }

    // The loading overlay: it covers the panel, so nothing can be pressed twice.
    LoadingOverlay {
        objectName: "image"
    }
}
