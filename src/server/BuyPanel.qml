import QtQuick
import "../engine/ui"

// The bought-items screen: the recharge total and VIP level, and the collect button.
Screen {
    title: "充值领取"
    showBack: true

    DetailCard {
        anchors.centerIn: parent
        width: 520
        title: "梦境商会"

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.margin * 2

            Heading {
                objectName: "vipLevelTxt"
                darkText: true
                color: Theme.cinnabarDeep
            }
            Heading {
                objectName: "buyCountTxt"
                darkText: true
            }
        }
        Paragraph {
            darkText: true
            width: parent.width
            color: Theme.inkMuted
            text: "在游戏外购买的物品与VIP等级 , 在这里领取到背包。"
        }
        GameButton {
            objectName: "buyBtn"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 220
            primary: true
            text: "领取"
        }
    }
}
