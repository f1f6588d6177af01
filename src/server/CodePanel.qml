import QtQuick
import "../engine/ui"

// The redeem-code screen: one field and one button on a card.
Screen {
    title: "兑换码"
    showBack: true

    DetailCard {
        anchors.centerIn: parent
        width: 520
        title: "兑换礼包"

        Paragraph {
            darkText: true
            width: parent.width
            color: Theme.inkMuted
            text: "输入兑换码 , 领取梦境的馈赠 ; 每个兑换码只能领取一次。"
        }
        InputField {
            objectName: "codeTxt"
            width: parent.width
            placeholderText: "兑换码"
        }
        GameButton {
            objectName: "codeBtn"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 220
            primary: true
            text: "兑换"
        }
    }
}
