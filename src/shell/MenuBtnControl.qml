import QtQuick
import QtQuick.Templates as T
import "../engine/ui"

// Home: the village at dusk. Its two characters stand in the square; the top bar tells the
// player's purse and progress, the road's buttons run along the bottom and the village's own
// along both sides.
Screen {
    id: home

    component Villager: T.AbstractButton {
        id: villager
        property string picture: ""
        property string plate: ""
        width: 160
        height: 276

        IconImage {
            anchors.fill: parent
            anchors.bottomMargin: 26
            scale: villager.down ? 0.97 : 1
            source: "qrc:/assets/pictures/characters/" + villager.picture + ".svg"
        }
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            width: label.implicitWidth + 2 * Theme.spacing
            height: 24
            radius: height / 2
            color: Theme.dim
            border.width: Theme.lineThin
            border.color: Theme.gold

            Text {
                id: label
                anchors.centerIn: parent
                text: villager.plate
                color: Theme.goldBright
                font.pixelSize: Theme.textSmall
            }
        }
    }

    component Purse: Row {
        property string label: ""
        property alias valueName: value.objectName
        spacing: Theme.spacingSmall

        Text {
            text: parent.label
            color: Theme.gold
            font.pixelSize: Theme.textSmall
            anchors.verticalCenter: parent.verticalCenter
        }
        Text {
            id: value
            color: Theme.moonlight
            font.pixelSize: Theme.textBody - 1
            font.bold: true
            anchors.verticalCenter: parent.verticalCenter
        }
    }

    IconImage {
        anchors.fill: parent
        anchors.margins: -Theme.frameInset - Theme.spacing
        source: "qrc:/assets/pictures/scenes/home.svg"
    }

    // The top bar: who the player is and how far they have come on the left, the purse on the
    // right; two lines each, so that the longest values never meet.
    Rectangle {
        id: topBar
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: -Theme.spacing
        height: 64
        radius: Theme.radius
        color: Theme.dim
        border.width: Theme.lineThin
        border.color: Theme.goldDeep

        Column {
            anchors.left: parent.left
            anchors.leftMargin: Theme.padding
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2

            Text {
                objectName: "playerName"
                color: Theme.goldBright
                font.pixelSize: Theme.textLarge
                font.bold: true
            }
            Row {
                spacing: Theme.padding

                Text {
                    objectName: "level"
                    color: Theme.moonlight
                    font.pixelSize: Theme.textSmall
                }
                Text {
                    objectName: "exp"
                    color: Theme.moonlight
                    font.pixelSize: Theme.textSmall
                }
            }
        }

        Column {
            anchors.right: parent.right
            anchors.rightMargin: Theme.padding
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2

            Row {
                anchors.right: parent.right
                spacing: Theme.padding

                Purse { label: "金币"; valueName: "glod" }
                Purse { label: "银两"; valueName: "silver" }
            }
            Row {
                anchors.right: parent.right
                spacing: Theme.padding

                Purse { label: "VIP经验"; valueName: "vipTxt" }
                Text {
                    objectName: "ver"
                    anchors.verticalCenter: parent.verticalCenter
                    color: Theme.moonlightMuted
                    font.pixelSize: Theme.textSmall
                }
            }
        }
    }

    // The two characters in the square, their name plates clear of the road's buttons.
    Villager {
        objectName: "npc1Btn"
        x: 150
        anchors.bottom: roadBar.top
        anchors.bottomMargin: Theme.spacing + 4
        picture: "zjie"
        plate: "Z姐 · 连环任务"
    }
    Villager {
        objectName: "npc2Btn"
        x: 616
        anchors.bottom: roadBar.top
        anchors.bottomMargin: Theme.spacing
        height: 270
        picture: "xiaohua"
        plate: "小花 · 幸运转盘"
    }

    // The village's own buttons, down both sides.
    Column {
        anchors.left: parent.left
        anchors.top: topBar.bottom
        anchors.topMargin: Theme.spacing
        spacing: 4

        MenuButton { objectName: "shopBtn"; iconName: "shop"; text: "商店"; tile: 40 }
        MenuButton { objectName: "ConvertBtn"; iconName: "convert"; text: "兑换"; tile: 40 }
        MenuButton { objectName: "RedBtn"; iconName: "red"; text: "红魂"; tile: 40 }
        MenuButton { objectName: "BuyBtn"; iconName: "buy"; text: "到账"; tile: 40 }
        MenuButton { objectName: "codeBtn"; iconName: "code"; text: "礼包码"; tile: 40 }
        MenuButton { objectName: "lookBtn"; iconName: "look"; text: "金币"; tile: 40 }
    }
    Column {
        anchors.right: parent.right
        anchors.top: topBar.bottom
        anchors.topMargin: Theme.spacing
        spacing: 4

        MenuButton { objectName: "HomeBtn"; iconName: "home"; text: "家园"; tile: 40 }
        MenuButton { objectName: "AccBtn"; iconName: "acc"; text: "账号"; tile: 40 }
        MenuButton { objectName: "HelpBtn"; iconName: "help"; text: "帮助"; tile: 40 }
        MenuButton { objectName: "AboutBtn"; iconName: "about"; text: "关于"; tile: 40 }
        MenuButton { objectName: "TKSBtn"; iconName: "tks"; text: "致谢"; tile: 40 }
        MenuButton { objectName: "MoreBtn"; iconName: "more"; text: "更多"; tile: 40 }
    }

    // The road's buttons along the bottom.
    Rectangle {
        id: roadBar
        objectName: "roadBar"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: -Theme.spacing
        width: road.width + 2 * Theme.padding
        height: road.height + Theme.spacing
        radius: Theme.radius
        color: Theme.dim
        border.width: Theme.lineThin
        border.color: Theme.goldDeep

        Row {
            id: road
            anchors.centerIn: parent
            spacing: Theme.spacing

            MenuButton { objectName: "WorldBtn"; iconName: "world"; text: "闯关" }
            MenuButton { objectName: "PlayerBtn"; iconName: "player"; text: "角色" }
            MenuButton { objectName: "BagBtn"; iconName: "bag"; text: "背包" }
            MenuButton { objectName: "SkillBtn"; iconName: "skill"; text: "技能" }
            MenuButton { objectName: "TaskBtn"; iconName: "task"; text: "任务" }
            MenuButton { objectName: "MakeBtn"; iconName: "make"; text: "打造" }
            MenuButton { objectName: "AdEnemyBtn"; iconName: "adenemy"; text: "副本" }
            MenuButton { objectName: "AdxEnemyBtn"; iconName: "adxenemy"; text: "天梯" }
            MenuButton { objectName: "bossBtn"; iconName: "boss"; text: "挑战" }
        }
    }
}
