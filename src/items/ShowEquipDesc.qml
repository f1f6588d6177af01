import QtQuick
import "../engine/ui"

// What an item is: opened from a drop of the victory screen or for an item's description; the
// preview of a catalogue item (ShowEquipPanel1) looks the same.
Panel {
    title: "物品信息"
    cardWidth: 480
    cardHeight: 420

    Row {
        width: parent.width
        spacing: Theme.spacing
        IconImage { objectName: "infoImage"; framed: true }
        Inlay {
            width: parent.width - Theme.icon - Theme.spacing
            height: 280
            Heading { objectName: "infoNameTxt"; width: parent.width; font.pixelSize: Theme.textLarge }
            Row {
                spacing: Theme.spacing
                Row {
                    objectName: "infoLevelRow"
                    spacing: Theme.spacing
                    Paragraph { text: "装备等级:" }
                    Paragraph { objectName: "infoLevelTxt" }
                }
                Paragraph { objectName: "infoTypesTxt"; color: Theme.goldBright }
            }
            Paragraph { objectName: "infoDescTxt"; width: parent.width; font.pixelSize: Theme.textSmall; lineHeight: 1.05 }
        }
    }
}
