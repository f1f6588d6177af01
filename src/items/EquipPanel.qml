import QtQuick
import "../engine/ui"

// The equipment tab of the bag: every piece in a grid, the chosen one's details beside it with
// wearing, upgrading, locking and selling, and the piece worn in the same slot to compare.
Item {
    x: 146
    y: 74
    width: 800
    height: 452
    property Component slot: Component { ItemSlot { objectName: "Slot" } }

    CellGrid {
        id: grid
        objectName: "content"
        width: 396
        height: parent.height
        emptyText: "装备背包空空如也，去梦境中打败怪物吧"

        // While the bag is empty, the old sword the dreamer came with can be taken out again.
        GameButton {
            objectName: "getItemBtn"
            visible: grid.count === 0
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: Theme.margin * 2
            text: "取出随身的新手木剑"
        }
    }

    DetailCard {
        id: card
        x: 408
        width: parent.width - x
        height: parent.height

        Inlay {
            height: 250
            Heading {
                id: hintName
                objectName: "itemNameTxt"
                width: parent.width
                font.pixelSize: Theme.textLarge
                elide: Text.ElideRight
                wrapMode: Text.NoWrap
            }
            // Set once the shown piece has just been put on.
            Paragraph {
                objectName: "wornTxt"
                visible: text.length > 0
                width: parent.width
                color: Theme.qualityGreenText
                font.bold: true
            }
            Row {
                spacing: Theme.spacingSmall
                Paragraph { objectName: "equipTxt" }
                Paragraph { objectName: "equipLevelTxt" }
                Paragraph { objectName: "equipTypes"; color: Theme.goldBright }
            }
            Paragraph {
                objectName: "itemDescTxt"
                width: parent.width
                font.pixelSize: Theme.textSmall
                lineHeight: 1.05
            }
            Paragraph {
                visible: hintName.text.length === 0
                text: "点选左侧的装备，查看属性并与身上的装备对比"
                color: Theme.moonlightMuted
                width: parent.width
            }
        }
        Grid {
            columns: 3
            spacing: Theme.spacingSmall
            property real cellWidth: (card.width - 2 * (Theme.padding + Theme.spacingSmall) - 2 * spacing) / 3
            GameButton { objectName: "equipBtn"; text: "穿戴"; primary: true; width: parent.cellWidth }
            GameButton { objectName: "powerBtn"; text: "升级"; width: parent.cellWidth }
            GameButton { objectName: "saleBtn"; text: "出售"; width: parent.cellWidth }
            GameButton { objectName: "lockBtn"; text: "锁定"; width: parent.cellWidth }
            GameButton { objectName: "unlockBtn"; text: "解锁"; width: parent.cellWidth }
            GameButton { objectName: "autoBtn"; text: "自动"; width: parent.cellWidth }
            GameButton { objectName: "wsaleBtn"; text: "卖白装"; width: parent.cellWidth }
            GameButton { objectName: "gsaleBtn"; text: "卖绿装"; width: parent.cellWidth }
            GameButton { objectName: "ysaleBtn"; text: "卖黄装"; width: parent.cellWidth }
        }
    }

    // The piece worn in the chosen piece's slot.
    DetailCard {
        objectName: "showEquipPanel"
        visible: false
        x: 110
        y: 8
        width: 282
        height: 384
        title: "已穿戴"

        Row {
            spacing: Theme.spacingSmall
            IconImage { objectName: "image"; framed: true; width: 56; height: 56 }
            Row {
                spacing: Theme.spacingSmall
                anchors.verticalCenter: parent.verticalCenter
                Paragraph { darkText: true; text: "等级:" }
                Paragraph { objectName: "levelTxt"; darkText: true }
            }
        }
        Inlay {
            height: 150
            Paragraph { objectName: "nameTxt"; width: parent.width; font.bold: true }
            Paragraph { objectName: "showTypes"; color: Theme.goldBright }
            Paragraph {
                objectName: "showAttrTxt"
                width: parent.width
                font.pixelSize: Theme.textSmall
                lineHeight: 1.05
            }
        }
        GameButton {
            objectName: "closeShowBtn"
            anchors.horizontalCenter: parent.horizontalCenter
            text: "关闭"
        }
    }
}
