import QtQuick
import "../engine/ui"

// Crafting: every product in a grid; the chosen recipe's product, prices and materials, each
// beside what the player holds, and the craft button.
Screen {
    title: "打造"
    showBack: true
    property Component slot: Component { ItemSlot { objectName: "MakeSlot" } }

    component Material: Row {
        id: material
        property string key
        spacing: Theme.spacingSmall
        height: 38
        IconImage { objectName: material.key + "Image"; width: 36; height: 36; framed: true }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            Paragraph { objectName: material.key + "Name"; darkText: true; font.pixelSize: Theme.textSmall }
            Paragraph { objectName: material.key + "Count"; darkText: true; font.pixelSize: Theme.textSmall }
        }
    }

    CellGrid {
        objectName: "content"
        x: 2
        y: 8
        width: 492
        height: parent.height - 12
        emptyText: "暂无配方"
    }

    DetailCard {
        x: 506
        y: 8
        width: parent.width - x - 2
        height: parent.height - 12

        Inlay {
            height: 122
            Heading { id: hintName; objectName: "nameTxt"; width: parent.width; font.pixelSize: Theme.textLarge }
            Paragraph { objectName: "levelTxt"; font.pixelSize: Theme.textSmall }
            Paragraph { objectName: "descTxt"; width: parent.width; font.pixelSize: Theme.textSmall; lineHeight: 1.05 }
            Paragraph {
                visible: hintName.text.length === 0
                text: "点选左侧的物品，查看所需材料"
                color: Theme.moonlightMuted
                width: parent.width
            }
        }
        Column {
            Paragraph { objectName: "goldTxt"; darkText: true; font.pixelSize: Theme.textSmall }
            Paragraph { objectName: "slitxt"; darkText: true; font.pixelSize: Theme.textSmall }
        }
        Material { objectName: "p1"; key: "p1" }
        Material { objectName: "p2"; key: "p2" }
        Material { objectName: "p3"; key: "p3" }
        GameButton { objectName: "makeBtn"; text: "打造"; primary: true }
    }
}
