import QtQuick
import "../engine/ui"

// The 红魂兑换 screen.
Screen {
    title: "红魂兑换"
    showBack: true
    property Component slot: Component { ItemSlot { objectName: "ConvertRedSlot" } }

    OfferBody {
        x: 2
        y: 8
        width: parent.width - 4
        height: parent.height - 12
        buyText: "红魂兑换"
        goldText: "金币购买"
    }
}
