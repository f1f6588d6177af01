import QtQuick
import "../engine/ui"

// A message that ends the game, with its one button.
Panel {
    id: message
    title: "提示"
    showClose: false
    cardWidth: 560
    cardHeight: 280
    z: 850

    Keys.onEscapePressed: message.back()
    Keys.onBackPressed: message.back()

    Paragraph {
        objectName: "messageTxt"
        width: parent.width
        darkText: true
    }

    GameButton {
        objectName: "confirmBtn"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        primary: true
        text: "退出游戏"
    }
}
