import QtQuick
import "../engine/ui"

// The worn piece's detail: its name, affix and attributes, the red souls held for a god-forge,
// and what can be done with it.
Panel {
    title: "装备详情"
    cardWidth: 600
    cardHeight: 440

    Row {
        width: parent.width
        spacing: Theme.spacing
        Column {
            width: 84
            spacing: Theme.spacing
            IconImage { objectName: "image"; framed: true; anchors.horizontalCenter: parent.horizontalCenter }
            Paragraph { objectName: "RedTxt"; darkText: true; width: parent.width; font.pixelSize: Theme.textSmall }
        }
        Inlay {
            width: parent.width - 84 - Theme.spacing
            height: 230
            Heading { objectName: "TitleTxt"; width: parent.width; font.pixelSize: Theme.textLarge }
            Row {
                spacing: Theme.spacing
                Paragraph { objectName: "levelTxt" }
                Paragraph { objectName: "TypesTxt"; color: Theme.goldBright }
            }
            Paragraph { objectName: "showAttrTxt"; width: parent.width; font.pixelSize: Theme.textSmall; lineHeight: 1.05 }
        }
    }
    Row {
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Theme.spacingSmall
        GameButton { objectName: "unloadBtn"; text: "卸下"; width: 96 }
        GameButton { objectName: "upBtn"; text: "升级"; width: 96; primary: true }
        GameButton { objectName: "typesBtn"; text: "洗练"; width: 96 }
        GameButton { objectName: "czBtn"; text: "成长"; width: 96 }
        GameButton { objectName: "redBtn"; text: "神锻"; width: 96 }
    }
}
