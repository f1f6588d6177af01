import QtQuick
import "../engine/ui"

// The account screen: who the player is on the left, the cloud copy of the save on the right,
// with the two confirmations, the busy cover of a save and the download's progress.
Screen {
    id: accPanel
    title: "账号"
    showBack: true

    component Label: Paragraph {
        darkText: true
        width: 86
        height: Theme.buttonHeight
        verticalAlignment: Text.AlignVCenter
        color: Theme.inkMuted
    }
    component Value: Paragraph {
        darkText: true
        height: Theme.buttonHeight
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        wrapMode: Text.NoWrap
    }

    Row {
        anchors.centerIn: parent
        spacing: Theme.margin

        DetailCard {
            width: 440
            height: 400
            title: "梦中身份"

            Row {
                spacing: Theme.spacingSmall
                Label { text: "账号" }
                Value {
                    objectName: "accTxt"
                    width: 190
                    font.bold: true
                }
                GameButton {
                    objectName: "copyBtn"
                    text: "复制"
                }
            }
            Row {
                spacing: Theme.spacingSmall
                Label { text: "设备" }
                Value {
                    objectName: "deviceTxt"
                    width: 300
                    font.pixelSize: Theme.textSmall
                }
            }
            Row {
                spacing: Theme.spacingSmall
                Label { text: "昵称" }
                InputField {
                    objectName: "nameTxt"
                    width: 190
                    placeholderText: "至多五个字"
                }
                GameButton {
                    objectName: "renameBtn"
                    text: "改名"
                }
            }
            Row {
                spacing: Theme.spacingSmall
                Label { text: "VIP经验" }
                Value {
                    objectName: "vipTxt"
                    width: 300
                }
            }
            Paragraph {
                darkText: true
                width: parent.width
                font.pixelSize: Theme.textSmall
                color: Theme.inkMuted
                objectName: "renameNoteTxt"
            }
            GameButton {
                objectName: "refereeBtn"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 220
                text: "领取推荐奖励"
            }
        }

        DetailCard {
            width: 420
            height: 400
            title: "云端存档"

            Paragraph {
                darkText: true
                width: parent.width
                font.pixelSize: Theme.textSmall
                color: Theme.inkMuted
                objectName: "cloudNoteTxt"
            }
            Row {
                spacing: Theme.spacingSmall
                Label { text: "存档号码" }
                InputField {
                    objectName: "saveTxt"
                    width: 286
                    placeholderText: "手机号码"
                    inputMethodHints: Qt.ImhDigitsOnly
                }
            }
            Row {
                spacing: Theme.spacingSmall
                Label { text: "读档号码" }
                InputField {
                    objectName: "loadTxt"
                    width: 286
                    placeholderText: "手机号码"
                    inputMethodHints: Qt.ImhDigitsOnly
                }
            }
            Item {
                width: parent.width
                height: Theme.buttonHeight + Theme.spacing

                Paragraph {
                    anchors.centerIn: parent
                    darkText: true
                    color: Theme.inkMuted
                    font.pixelSize: Theme.textSmall
                    objectName: "cloudClosedTxt"
                    text: "云端存档尚未开放"
                }
                Row {
                    anchors.centerIn: parent
                    spacing: Theme.spacing

                    GameButton {
                        objectName: "writeBtn"
                        visible: false
                        primary: true
                        text: "存档"
                    }
                    GameButton {
                        objectName: "readBtn"
                        visible: false
                        text: "读档"
                    }
                }
            }
        }
    }

    // A cover over the whole screen, holding one dialog card.
    component Cover: Rectangle {
        default property alias card: holder.data
        visible: false
        anchors.fill: parent
        anchors.margins: -Theme.frameInset - Theme.spacing
        color: Theme.dim

        MouseArea {
            anchors.fill: parent
        }
        Item {
            id: holder
            anchors.centerIn: parent
            width: childrenRect.width
            height: childrenRect.height
        }
    }

    Cover {
        objectName: "confirmPanel"

        DetailCard {
            width: 460
            title: "确认读档"

            Paragraph {
                darkText: true
                width: parent.width
                text: "读档会用云端的存档替换本机的全部存档 , 完成后需要重新打开游戏。"
            }
            Column {
                width: parent.width
                spacing: Theme.spacingSmall

                Bar {
                    objectName: "slider"
                    width: parent.width
                    fill: Theme.teal
                }
                Paragraph {
                    objectName: "sliderTxt"
                    anchors.horizontalCenter: parent.horizontalCenter
                    darkText: true
                    font.pixelSize: Theme.textSmall
                    text: "0.00%"
                }
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Theme.spacing
                GameButton {
                    objectName: "loadOkBtn"
                    primary: true
                    text: "确认读档"
                }
                GameButton {
                    objectName: "loadCancelBtn"
                    text: "取消"
                }
            }
        }
    }

    Cover {
        objectName: "confirmPanel1"

        DetailCard {
            width: 460
            title: "确认存档"

            Paragraph {
                darkText: true
                width: parent.width
                text: "存档会把本机的全部存档上传到云端 , 替换这个号码原有的云端存档。"
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Theme.spacing
                GameButton {
                    objectName: "saveOkBtn"
                    primary: true
                    text: "确认存档"
                }
                GameButton {
                    objectName: "saveCancelBtn"
                    text: "取消"
                }
            }
        }
    }

    Cover {
        objectName: "loadPanel"

        Heading {
            text: "正在存档 , 请稍候..."
            color: Theme.goldBright
        }
    }
}
