import QtQuick
import "../engine/ui"

// The prop tab of the bag: every prop stack in a grid, the chosen one's description, use and sell.
Item {
    x: 146
    y: 74
    width: 800
    height: 452
    property Component slot: Component { ItemSlot { objectName: "Slot" } }

    CellGrid {
        objectName: "content"
        width: 396
        height: parent.height
        emptyText: "道具背包空空如也"
    }

    DetailCard {
        x: 408
        width: parent.width - x
        height: parent.height

        Inlay {
            height: 300
            Heading {
                id: name
                objectName: "itemNameTxt"
                width: parent.width
                font.pixelSize: Theme.textLarge
            }
            Paragraph {
                objectName: "itemDescTxt"
                width: parent.width
            }
            Paragraph {
                visible: name.text.length === 0
                text: "点选左侧的道具，查看说明、使用或出售"
                color: Theme.moonlightMuted
                width: parent.width
            }
        }
        Row {
            spacing: Theme.spacing
            GameButton { objectName: "useBtn"; text: "使用"; primary: true; visible: false }
            GameButton { objectName: "saleBtn"; text: "出售" }
        }
    }
}
