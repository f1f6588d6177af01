import QtQuick
import "../engine/ui"

// The 积分兑换 screen.
Screen {
    title: "积分兑换"
    showBack: true
    property Component slot: Component { ItemSlot { objectName: "ConvertSlot" } }

    OfferBody {
        x: 2
        y: 8
        width: parent.width - 4
        height: parent.height - 12
        buyText: "兑换"
        goldText: "金币购买"
    }
}
