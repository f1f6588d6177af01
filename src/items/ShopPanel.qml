import QtQuick
import "../engine/ui"

// The 商店 screen.
Screen {
    title: "商店"
    showBack: true
    property Component slot: Component { ItemSlot { objectName: "ShopSlot" } }

    OfferBody {
        x: 2
        y: 8
        width: parent.width - 4
        height: parent.height - 12
        buyText: "购买"
        goldText: "金币购买"
    }
}
