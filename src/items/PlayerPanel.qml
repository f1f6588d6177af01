import QtQuick
import "../engine/ui"

// The character screen: the hero's name, level and experience, the stats that battle uses, the
// set and affix counts, and the worn pieces of the active loadout, one page per loadout.
Screen {
    title: "角色"
    showBack: true

    component Stat: Row {
        id: stat
        property string label
        property string key
        width: 200
        Paragraph { width: 84; text: stat.label; color: Theme.moonlightMuted; font.pixelSize: Theme.textSmall + 1 }
        Paragraph { objectName: stat.key; font.pixelSize: Theme.textSmall + 1 }
    }

    component Page: Grid {
        id: page
        property string suffix: ""
        columns: 3
        spacing: Theme.spacing
        ShowEquipPanel { objectName: "handImage" + page.suffix; label: "头盔" }
        ShowEquipPanel { objectName: "armsImage" + page.suffix; label: "武器" }
        ShowEquipPanel { objectName: "neckImage" + page.suffix; label: "项链" }
        ShowEquipPanel { objectName: "clotImage" + page.suffix; label: "衣服" }
        ShowEquipPanel { objectName: "ringImage" + page.suffix; label: "盾牌" }
        ShowEquipPanel { objectName: "shoesImage" + page.suffix; label: "鞋子" }
        ShowEquipPanel { objectName: "field1Image" + page.suffix; label: "饰品一" }
        ShowEquipPanel { objectName: "field2Image" + page.suffix; label: "饰品二" }
        ShowEquipPanel { objectName: "field3Image" + page.suffix; label: "饰品三" }
    }

    Column {
        x: 8
        y: 8
        width: 440
        spacing: Theme.spacingSmall

        Row {
            spacing: Theme.spacing
            Heading { objectName: "nameTxt"; color: Theme.goldBright }
            Paragraph { objectName: "title"; anchors.bottom: parent.bottom; color: Theme.cinnabarLight }
        }
        Row {
            spacing: Theme.spacing
            Paragraph { text: "等级"; color: Theme.moonlightMuted }
            Paragraph { objectName: "level" }
            Paragraph { text: "经验"; color: Theme.moonlightMuted }
            Paragraph { objectName: "currExp" }
        }
        Ornament { width: 420 }
        Grid {
            columns: 2
            rowSpacing: 2
            Stat { label: "气血"; key: "hp" }
            Stat { label: "攻击"; key: "ak" }
            Stat { label: "防御"; key: "bk" }
            Stat { label: "初始怒气"; key: "hpn" }
            Stat { label: "每回合回血"; key: "reshp" }
            Stat { label: "经验加成"; key: "exp" }
            Stat { label: "闪避"; key: "miss" }
            Stat { label: "银币加成"; key: "glod" }
            Stat { label: "暴击"; key: "bob" }
            Stat { label: "吸血"; key: "akrun" }
            Stat { label: "致命"; key: "zoz" }
            Stat { label: "无视防御"; key: "nobk" }
        }
        Ornament { width: 420 }
        // Each named set's count, and the showcase of one of its pieces.
        Row {
            spacing: Theme.margin
            Repeater {
                model: ["110", "120"]
                Row {
                    id: set
                    required property string modelData
                    spacing: Theme.spacingSmall
                    Paragraph {
                        objectName: "txt" + set.modelData
                        anchors.verticalCenter: parent.verticalCenter
                        color: Theme.goldBright
                    }
                    GameButton { objectName: "showEquip" + set.modelData; text: "预览"; width: 84 }
                }
            }
        }
        Paragraph { objectName: "typesTxt"; width: 420; font.pixelSize: Theme.textSmall + 1 }
    }

    DetailCard {
        x: 470
        y: 8
        width: parent.width - x - 4
        height: parent.height - 12

        Item {
            width: parent.width
            height: 3 * 76 + 2 * Theme.spacing
            Page { objectName: "equip0"; anchors.horizontalCenter: parent.horizontalCenter }
            Page { objectName: "equip1"; suffix: "1"; visible: false; anchors.horizontalCenter: parent.horizontalCenter }
        }
        Paragraph { objectName: "loadoutTxt"; darkText: true; anchors.horizontalCenter: parent.horizontalCenter }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.spacing
            GameButton { objectName: "switchBtn"; text: "切换装备"; primary: true }
            GameButton { objectName: "resBtn"; text: "转生" }
        }
    }
}
