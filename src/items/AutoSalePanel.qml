import QtQuick
import "../engine/ui"

// Which qualities are sold by themselves after each won fight.
Panel {
    title: "自动出售"
    cardWidth: 420
    cardHeight: 340

    Column {
        spacing: Theme.spacing
        Paragraph { darkText: true; text: "战斗胜利后自动出售未锁定、未升级的装备"; width: 360; font.pixelSize: Theme.textSmall }
        Toggle { objectName: "wtoggle"; darkText: true; text: "白色装备" }
        Toggle { objectName: "gtoggle"; darkText: true; text: "绿色装备" }
        Toggle { objectName: "ytoggle"; darkText: true; text: "黄色装备" }
    }
}
