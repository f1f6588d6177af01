import QtQuick
import QtQuick.Templates as T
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
                GameButton {
                    id: entry
                    required property int index
                    property string dtTag: ""
                    objectName: "skill" + index
                    width: 142
                    text: ""

                    // The skill the tools act on.
                    Rectangle {
                        anchors.fill: parent
                        anchors.margins: -3
                        visible: entry.dtTag === "chosen"
                        radius: Theme.radius + 2
                        color: "transparent"
                        border.width: 3
                        border.color: Theme.cinnabarLight
                    }
                }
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

    Column {
        anchors.left: left.right
        anchors.leftMargin: Theme.margin
        anchors.right: parent.right
        spacing: Theme.spacing

        Heading {
            text: "出战技能 (点选启用, 最多三个)"
            font.pixelSize: Theme.textLarge
        }

        Grid {
            columns: 4
            rowSpacing: Theme.spacing
            columnSpacing: Theme.spacingSmall

            Repeater {
                model: 8
                T.AbstractButton {
                    id: tile
                    required property int index
                    objectName: "skillImage" + (index + 1)
                    property string dtTag: ""
                    // As wide as the column allows, so that a name with its level keeps
                    // clear of the next one.
                    width: 106
                    height: 150

                    Rectangle {
                        id: frame
                        width: 84
                        height: 84
                        anchors.horizontalCenter: parent.horizontalCenter
                        radius: Theme.radius
                        color: tile.dtTag === "on" ? Theme.tealLight : Theme.night
                        border.width: tile.dtTag === "on" ? 3 : Theme.line
                        border.color: tile.dtTag === "on" ? Theme.goldBright : Theme.goldDeep
                        opacity: tile.down ? 0.8 : 1

                        IconImage {
                            anchors.centerIn: parent
                            width: 64
                            height: 64
                            source: "qrc:/assets/pictures/icons/skills/skill" + (tile.index + 1) + ".svg"
                            opacity: tile.dtTag === "on" ? 1 : 0.55
                        }

                        Rectangle {
                            visible: number.text.length > 0
                            anchors.right: parent.right
                            anchors.top: parent.top
                            anchors.margins: -6
                            width: 28
                            height: 28
                            radius: 14
                            color: Theme.cinnabar
                            border.width: Theme.lineThin
                            border.color: Theme.goldBright

                            Text {
                                id: number
                                objectName: "skillNo" + (tile.index + 1)
                                anchors.centerIn: parent
                                color: Theme.paperLight
                                font.pixelSize: Theme.textBody
                                font.bold: true
                            }
                        }
                    }

                    // A name too long for the tile takes a second line rather than run into
                    // its neighbour's.
                    Text {
                        id: name
                        objectName: "skLevel" + (tile.index + 1)
                        anchors.top: frame.bottom
                        anchors.topMargin: 4
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.WordWrap
                        maximumLineCount: 2
                        elide: Text.ElideRight
                        color: Theme.goldBright
                        font.pixelSize: Theme.textSmall
                    }

                    Text {
                        objectName: "skpLevel" + (tile.index + 1)
                        anchors.top: name.bottom
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        color: Theme.moonlightMuted
                        font.pixelSize: Theme.textSmall
                    }
                }
            }
        }
    }
}
