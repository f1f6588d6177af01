import QtQuick
import "../engine/ui"

// What the shop and the two exchanges share: the offers in a grid, the chosen one's goods and
// price beside what the player holds, and the buttons that pay.
Item {
    id: body
    property alias buyText: buyBtn.text
    property alias goldText: glodBtn.text
    property string holdLabel: ""

    CellGrid {
        objectName: "content"
        width: 492
        height: parent.height
        emptyText: "暂无商品"
    }

    DetailCard {
        id: card
        x: 504
        width: parent.width - x
        height: parent.height

        Inlay {
            height: 260
            Heading { id: hintName; objectName: "nameTxt"; width: parent.width; font.pixelSize: Theme.textLarge }
            // What the goods are for, where the shop's price alone would not say.
            Paragraph { objectName: "useTxt"; visible: text.length > 0; width: parent.width; font.pixelSize: Theme.textSmall; color: Theme.goldBright }
            Paragraph { objectName: "descTxt"; width: parent.width; font.pixelSize: Theme.textSmall; lineHeight: 1.05 }
            Paragraph {
                visible: hintName.text.length === 0
                text: "点选左侧的商品，查看价格与属性"
                color: Theme.moonlightMuted
                width: parent.width
            }
        }
        Paragraph { objectName: "markTxt"; width: parent.width; darkText: true; font.pixelSize: Theme.textSmall + 1 }
        Row {
            spacing: Theme.spacing
            GameButton { id: buyBtn; objectName: "buyBtn"; primary: true; width: (card.width - 2 * Theme.padding - 2 * Theme.spacingSmall - Theme.spacing) / 2 }
            GameButton { id: glodBtn; objectName: "glodBtn"; visible: false; width: buyBtn.width }
        }
    }
}
