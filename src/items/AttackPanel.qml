import QtQuick
import "../engine/ui"

// The companion tab of the bag: every companion in a grid, the chosen one's level, experience,
// effect and carrying, with carry, take off, rank up and release.
Item {
    x: 146
    y: 74
    width: 800
    height: 452
    property Component slot: Component { ItemSlot {} }

    CellGrid {
        objectName: "content"
        width: 396
        height: parent.height
        emptyText: "还没有助战伙伴"
    }

    DetailCard {
        id: card
        x: 408
        width: parent.width - x
        height: parent.height

        Inlay {
            height: 280
            Heading {
                objectName: "itemNameTxt"
                width: parent.width
                font.pixelSize: Theme.textLarge
            }
            Paragraph {
                objectName: "itemDescTxt"
                width: parent.width
                font.pixelSize: Theme.textSmall + 1
            }
        }
        Grid {
            columns: 2
            spacing: Theme.spacingSmall
            property real cellWidth: (card.width - 2 * (Theme.padding + Theme.spacingSmall) - spacing) / 2
            GameButton { objectName: "useBtn"; text: "携带"; primary: true; width: parent.cellWidth }
            GameButton { objectName: "unUseBtn"; text: "卸下"; width: parent.cellWidth }
            GameButton { objectName: "joinBtn"; text: "升阶"; width: parent.cellWidth }
            GameButton { objectName: "quitBtn"; text: "离去"; width: parent.cellWidth }
        }
    }
}
