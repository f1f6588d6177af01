import QtQuick
import "../engine/ui"

// Ranks a companion up by consuming another of its band: the target, the price beside the
// silver held, and the companions that may be consumed.
Panel {
    title: "助战升阶"
    cardWidth: 720
    cardHeight: 470
    property Component slot: Component { ItemSlot { objectName: "Slot" } }

    Row {
        width: parent.width
        height: parent.height
        spacing: Theme.spacing

        Column {
            width: 250
            spacing: Theme.spacingSmall
            IconImage { objectName: "currImage"; framed: true }
            Heading { objectName: "nameTxt"; darkText: true; width: parent.width; font.pixelSize: Theme.textLarge }
            Paragraph { objectName: "levelTxt"; darkText: true; width: parent.width }
            Inlay {
                Paragraph { objectName: "attrTxt"; width: parent.width }
            }
            Paragraph { objectName: "materialTxt"; darkText: true; width: parent.width; font.pixelSize: Theme.textSmall }
            Paragraph { objectName: "priceTxt"; darkText: true; width: parent.width; font.pixelSize: Theme.textSmall }
            GameButton { objectName: "rankUpBtn"; text: "升阶"; primary: true }
        }
        CellGrid {
            objectName: "content"
            width: parent.width - 250 - Theme.spacing
            height: parent.height
            emptyText: "没有同阶的助战可以消耗"
        }
    }
}
