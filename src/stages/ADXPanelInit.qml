import QtQuick
import "../engine/ui"

// The ladder: the best floor of the week, the current floor's five enemies, the day's attempts,
// the milestone reward and the server ranking.
Screen {
    title: "梦境天梯"
    showBack: true

    Row {
        anchors.fill: parent
        spacing: Theme.spacing

        DetailCard {
            width: (parent.width - Theme.spacing) * 0.58
            height: parent.height
            Heading { objectName: "titleTxt"; darkText: true; width: parent.width }
            Paragraph {
                objectName: "desTxt"
                darkText: true
                width: parent.width
                height: 230
                font.pixelSize: Theme.textSmall
                lineHeight: 1.0
                elide: Text.ElideRight
            }
            Row {
                spacing: Theme.spacing
                GameButton { objectName: "adxBtn"; width: 150 }
                GameButton { objectName: "pushBtn"; primary: true; width: 150; text: "冲击最高关" }
            }
            Row {
                spacing: Theme.spacingSmall
                Paragraph { darkText: true; text: "今日次数:" }
                Paragraph { objectName: "adxCountTxt"; darkText: true; font.bold: true }
            }
        }

        DetailCard {
            width: (parent.width - Theme.spacing) * 0.42
            height: parent.height
            Heading { objectName: "rewTitleTxt"; darkText: true; width: parent.width; font.pixelSize: Theme.textLarge }
            Paragraph { objectName: "rewTxt"; darkText: true; width: parent.width }
            Ornament { width: parent.width }
            Heading { objectName: "currSortTxt"; darkText: true; width: parent.width; font.pixelSize: Theme.textLarge }
            Paragraph { objectName: "rankTxt"; darkText: true; width: parent.width; text: "排名获取中..." }
            Paragraph {
                objectName: "rankListTxt"
                darkText: true
                width: parent.width
                height: 130
                font.pixelSize: Theme.textSmall
                lineHeight: 1.0
                elide: Text.ElideRight
            }
        }
    }
}
