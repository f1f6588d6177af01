import QtQuick
import "../engine/ui"

// The companion tab of the bag: every companion in a grid, the chosen one's level, experience,
// effect and carrying, with carry, take off, rank up and release.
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
        emptyText: "还没有助战伙伴，可在商店或兑换中获得"
    }

    DetailCard {
        id: card
        x: 408
        width: parent.width - x
        height: parent.height

        Inlay {
            height: 280
            Heading {
                id: hintName
                objectName: "itemNameTxt"
                width: parent.width
                font.pixelSize: Theme.textLarge
            }
            Paragraph {
                objectName: "itemDescTxt"
                width: parent.width
                font.pixelSize: Theme.textSmall + 1
            }
            Paragraph {
                visible: hintName.text.length === 0
                text: "点选左侧的助战，查看等级、经验与效果"
                color: Theme.moonlightMuted
                width: parent.width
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
