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
    property Component cell: Component { ItemSlot {} }

    CellGrid {
        id: grid
        objectName: "content"
        width: 396
        height: parent.height
        emptyText: "还没有技能碎片, 打怪、抽奖都能得到"
    }

    DetailCard {
        anchors.left: grid.right
        anchors.leftMargin: Theme.margin
        anchors.right: parent.right
        height: parent.height

        Heading {
            objectName: "itemNameTxt"
            width: parent.width
            darkText: true
            text: ""
        }
        Paragraph {
            objectName: "itemDescTxt"
            width: parent.width
            height: 230
            darkText: true
            text: ""
        }
        GameButton {
            objectName: "resolveBtn"
            primary: true
            text: "分解一片"
        }
    }
}
