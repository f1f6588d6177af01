import QtQuick
import "../engine/ui"

// One upgrade step of the worn piece, paid in gold or in stones; the costs stand beside what the
// player holds, the rate of the next step above the buttons, and the piece's attributes below its
// name. The bag piece's panel (EquipPowerPanel1) is the same without the attributes.
Panel {
    title: "装备升级"
    id: panel
    property bool showAttributes: true
    cardWidth: 560
    cardHeight: showAttributes ? 470 : 330
    showClose: false
    takesBack: true

    Row {
        width: parent.width
        spacing: Theme.spacing

        IconImage {
            objectName: "currImage"
            framed: true
        }
        Column {
            width: parent.width - Theme.icon - Theme.spacing
            spacing: Theme.spacingSmall

            Heading {
                objectName: "titleTxt"
                width: parent.width
                darkText: true
                font.pixelSize: Theme.textLarge
            }
            Row {
                spacing: Theme.spacing
                Paragraph { darkText: true; text: "装备等级:" }
                Paragraph { objectName: "itemLevelTxt"; darkText: true }
                Paragraph { objectName: "attrNameTxt"; darkText: true }
                Paragraph { objectName: "attrValTxt"; darkText: true }
            }
            Row {
                spacing: Theme.spacing
                Paragraph { darkText: true; text: "成功率:" }
                Paragraph { objectName: "roseTxt"; darkText: true; color: Theme.cinnabarDeep }
            }
            // A worn piece's attributes, in their quality colours: on a night ground.
            Inlay {
                height: 146
                visible: panel.showAttributes
                Paragraph {
                    objectName: "showAttrTxt"
                    width: parent.width
                    font.pixelSize: Theme.textSmall
                }
            }
        }
    }

    Row {
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Theme.margin

        Column {
            spacing: Theme.spacingSmall
            Paragraph { darkText: true; text: "金币 (所需/拥有)"; font.pixelSize: Theme.textSmall }
            Paragraph { objectName: "glodCountTxt"; darkText: true }
            GameButton { objectName: "glodBtn"; text: "金币升级"; primary: true }
        }
        Column {
            spacing: Theme.spacingSmall
            Paragraph { darkText: true; text: "强化石 (所需/拥有)"; font.pixelSize: Theme.textSmall }
            Paragraph { objectName: "itemCountTxt"; darkText: true }
            GameButton { objectName: "stoneBtn"; text: "强化石升级"; primary: true }
        }
        GameButton {
            objectName: "closeUpgradeBtn"
            anchors.bottom: parent.bottom
            text: "关闭"
            onClicked: panel.back()
        }
    }
}
