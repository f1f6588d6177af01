import QtQuick
import "../engine/ui"

// The defeat: back to where the fight began, or on to where the hero can grow stronger.
Panel {
    title: "战斗失败"
    showClose: false
    takesBack: true
    cardWidth: 560
    // Room for the world boss's damage line only where it shows.
    cardHeight: damage.visible ? 290 : 290 - damage.height - Theme.spacing

    Column {
        anchors.fill: parent
        spacing: Theme.spacing
        Paragraph {
            width: parent.width
            darkText: true
            horizontalAlignment: Text.AlignHCenter
            text: "胜败乃兵家常事。强化装备、打造新装或提升等级后再来挑战吧。"
        }
        Heading {
            id: damage
            objectName: "damTxt"
            anchors.horizontalCenter: parent.horizontalCenter
            darkText: true
            font.pixelSize: Theme.textLarge
            visible: false
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.spacing
            GameButton {
                objectName: "equipUpBtn"
                text: "角色装备"
            }
            GameButton {
                objectName: "createEquipBtn"
                text: "打造装备"
            }
            GameButton {
                objectName: "equipLvBtn"
                text: "商店"
            }
        }
        GameButton {
            objectName: "closeBtn"
            anchors.horizontalCenter: parent.horizontalCenter
            primary: true
            text: "返回"
        }
    }
}
