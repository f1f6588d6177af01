import QtQuick
import "../engine/ui"
import "../items"

// The skill-fragment bag: the fragments and skill stars held, the one tapped, and its
// decomposition.
Screen {
    title: "技能碎片"
    showBack: true
    property Component cell: Component { ItemSlot {} }

    CellGrid {
        id: grid
        objectName: "content"
        width: 560
        height: parent.height
        columns: 5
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
