import QtQuick
import "../engine/ui"

// The skills: every skill with its description, the tools of a custom skill, and the eight
// usable skills, of which up to three go into battle.
Screen {
    title: "技能"
    showBack: true

    Column {
        id: left
        width: 440
        spacing: Theme.spacing

        Heading {
            text: "技能一览"
            font.pixelSize: Theme.textLarge
        }

        Grid {
            columns: 3
            spacing: Theme.spacingSmall

            Repeater {
                model: 9
                SkillPanelScript {}
            }
        }

        DetailCard {
            width: parent.width
            height: 200

            Paragraph {
                objectName: "showTxt"
                width: parent.width
                height: 110
                darkText: true
                text: "点选一个技能, 查看它的效果"
            }

            Row {
                objectName: "diyPanel"
                spacing: Theme.spacingSmall
                visible: false

                GameButton {
                    objectName: "buildBtn"
                    primary: true
                    text: "构建"
                }
                GameButton {
                    objectName: "renameBtn"
                    text: "改名"
                }
                GameButton {
                    objectName: "resetBtn"
                    text: "重置"
                }
            }
        }
    }

    SkillActInit {
        anchors.left: left.right
        anchors.leftMargin: Theme.margin
        anchors.right: parent.right
    }
}
