import QtQuick
import "../engine/ui"
import "../items"

// The fragment tab of the bag: the fragments and skill stars held, the one tapped, and its
// decomposition.
Item {
    x: 146
    y: 74
    width: 800
    height: 452
    property Component cell: Component { ItemSlot { objectName: "Slot" } }

    CellGrid {
        id: grid
        objectName: "content"
        width: 396
        height: parent.height
        emptyText: "还没有技能碎片, 打怪、抽奖都能得到"
    }

    DetailCard {
        anchors.left: grid.right
        anchors.leftMargin: Theme.spacing
        anchors.right: parent.right
        height: parent.height

        Inlay {
            height: 300
            Heading {
                id: name
                objectName: "itemNameTxt"
                width: parent.width
                font.pixelSize: Theme.textLarge
                text: ""
            }
            Paragraph {
                objectName: "itemDescTxt"
                width: parent.width
                text: ""
            }
            Paragraph {
                visible: name.text.length === 0
                text: "点选左侧的碎片，查看说明或分解"
                color: Theme.moonlightMuted
                width: parent.width
            }
        }
        GameButton {
            objectName: "resolveBtn"
            primary: true
            text: "分解一片"
        }
    }
}
