import QtQuick
import "../engine/ui"

// The battle: the stage's painted backdrop, the hero on the left and the enemy on the right, each
// with a plate of name, HP and gauge above; the round in the middle, the wave count below it,
// the companions at the hero's feet and a layer for the flying numbers on top.
Screen {
    id: battle

    property Component hitNumber: Component { FlyNumber { font.pixelSize: 28 } }
    property Component doubleNumber: Component { FlyNumber { tint: Theme.goldBright; font.pixelSize: 36 } }
    property Component tripleNumber: Component { FlyNumber { tint: Theme.cinnabarLight; font.pixelSize: 46 } }
    property Component healNumber: Component { FlyNumber { tint: Theme.heal; font.pixelSize: 24 } }
    property Component regenNumber: Component { FlyNumber { tint: Theme.heal; font.pixelSize: Theme.textLarge } }
    property Component missText: Component { FlyNumber { tint: Theme.miss; font.pixelSize: 26; font.italic: true } }
    property Component skillName: Component {
        Rectangle {
            width: label.implicitWidth + 2 * Theme.padding
            height: 44
            radius: Theme.radius
            color: Theme.cinnabarDeep
            border.width: Theme.line
            border.color: Theme.goldBright
            Text {
                id: label
                objectName: "label"
                anchors.centerIn: parent
                color: Theme.goldBright
                font.pixelSize: Theme.textHeading
                font.bold: true
                textFormat: Text.StyledText
            }
        }
    }

    Item {
        id: arena
        objectName: "arena"
        anchors.fill: parent

        IconImage {
            objectName: "backdrop"
            anchors.fill: parent
        }
        // Dusk over the lower ground, so the plates and numbers read on any backdrop.
        Rectangle {
            anchors.fill: parent
            gradient: Gradient {
                GradientStop { position: 0; color: Theme.nightHaze }
                GradientStop { position: 0.35; color: Theme.nightClear }
                GradientStop { position: 1; color: Theme.nightVeil }
            }
        }

        component Plate: Rectangle {
            width: 300
            height: 104
            radius: Theme.radius
            color: Theme.nightGlass
            border.width: Theme.lineThin
            border.color: Theme.gold
        }

        Plate {
            id: heroPlate
            objectName: "heroPlate"
            x: Theme.spacing
            y: Theme.spacing
            // Tall enough for its four lines at any type size; the enemy's plate matches it.
            height: heroLines.implicitHeight + 2 * heroLines.anchors.margins
            Column {
                id: heroLines
                anchors.fill: parent
                anchors.margins: Theme.spacingSmall + 2
                spacing: 5
                Row {
                    spacing: Theme.spacing
                    Text {
                        objectName: "playInfoTxt"
                        color: Theme.moonlight
                        font.pixelSize: Theme.textLarge
                        font.bold: true
                        textFormat: Text.StyledText
                        width: 190
                        elide: Text.ElideRight
                    }
                    Text {
                        objectName: "expTxt"
                        color: Theme.moonlightMuted
                        font.pixelSize: Theme.textSmall
                        anchors.baseline: parent.children[0].baseline
                    }
                }
                Bar {
                    objectName: "playerSlider"
                    width: 284
                    fill: Theme.heroHp
                    Text {
                        objectName: "playerHP"
                        anchors.centerIn: parent
                        color: Theme.moonlight
                        font.pixelSize: Theme.textSmall
                        style: Text.Outline
                        styleColor: Theme.night
                    }
                }
                Row {
                    spacing: Theme.spacingSmall
                    Bar {
                        objectName: "playerSliderN"
                        width: 230
                        height: 14
                        fill: Theme.goldBright
                    }
                    Text {
                        objectName: "playerHPN"
                        color: Theme.goldBright
                        font.pixelSize: Theme.textSmall
                        anchors.verticalCenter: parent.children[0].verticalCenter
                    }
                }
                Text {
                    objectName: "title"
                    color: Theme.gold
                    font.pixelSize: Theme.textSmall
                    textFormat: Text.StyledText
                }
            }
        }

        Plate {
            x: arena.width - width - Theme.spacing
            y: Theme.spacing
            height: heroPlate.height
            Column {
                anchors.fill: parent
                anchors.margins: Theme.spacingSmall + 2
                spacing: 5
                Text {
                    objectName: "enemyInfoTxt"
                    width: 284
                    horizontalAlignment: Text.AlignRight
                    color: Theme.moonlight
                    font.pixelSize: Theme.textLarge
                    font.bold: true
                    textFormat: Text.StyledText
                    elide: Text.ElideLeft
                }
                Bar {
                    objectName: "enemySlider"
                    width: 284
                    fill: Theme.cinnabar
                    Text {
                        objectName: "et"
                        anchors.centerIn: parent
                        color: Theme.moonlight
                        font.pixelSize: Theme.textSmall
                        style: Text.Outline
                        styleColor: Theme.night
                    }
                }
                // The enemy's rage, mirrored from the hero's: its number on the inner side.
                Row {
                    anchors.right: parent.right
                    layoutDirection: Qt.RightToLeft
                    spacing: Theme.spacingSmall
                    Bar {
                        id: enemyRage
                        objectName: "enemySliderN"
                        width: 230
                        height: 14
                        fill: Theme.goldBright
                    }
                    Text {
                        text: Math.floor(enemyRage.barValue)
                        color: Theme.goldBright
                        font.pixelSize: Theme.textSmall
                        anchors.verticalCenter: enemyRage.verticalCenter
                    }
                }
            }
        }

        Column {
            anchors.horizontalCenter: parent.horizontalCenter
            y: Theme.spacing
            spacing: 2
            Text {
                objectName: "time"
                anchors.horizontalCenter: parent.horizontalCenter
                color: Theme.goldBright
                font.pixelSize: Theme.textHeading + 2
                font.bold: true
                style: Text.Outline
                styleColor: Theme.night
            }
            Text {
                objectName: "CurrTxt"
                anchors.horizontalCenter: parent.horizontalCenter
                color: Theme.moonlight
                font.pixelSize: Theme.textBody
                style: Text.Outline
                styleColor: Theme.night
            }
        }

        Fighter {
            objectName: "hero"
            pictureName: "heroPic"
            motionName: "heroMotion"
            x: 160
            y: 250
        }
        Fighter {
            objectName: "enemy"
            pictureName: "enemyPic"
            motionName: "enemyMotion"
            facing: -1
            x: arena.width - 160 - width
            y: 250
        }

        StunMark {
            objectName: "playerPauseImage"
            visible: false
            x: 160 + 65
            y: 212
        }
        StunMark {
            objectName: "enemyPauseImage"
            visible: false
            x: arena.width - 160 - 105
            y: 212
        }

        // The three companions carried into the fight; an empty slot shows its frame and says
        // what it is for.
        Row {
            x: Theme.spacing
            y: arena.height - height - Theme.spacing
            spacing: Theme.spacingSmall
            Repeater {
                model: 3
                Rectangle {
                    required property int index
                    width: 52
                    height: 52
                    radius: Theme.radius
                    color: Theme.nightPane
                    border.width: Theme.line
                    border.color: Theme.goldDeep
                    IconImage {
                        id: companion
                        objectName: "imga" + (parent.index + 1)
                        anchors.fill: parent
                        anchors.margins: 4
                    }
                    Text {
                        anchors.centerIn: parent
                        visible: !companion.visible
                        text: "助战"
                        color: Theme.moonlightMuted
                        font.pixelSize: Theme.textLeast
                    }
                }
            }
        }

        GameButton {
            objectName: "helloBtn"
            x: arena.width - width - Theme.spacing
            y: arena.height - height - Theme.spacing
            implicitWidth: Theme.tapMin + 8
            text: "?"
        }

        Item {
            objectName: "effects"
            anchors.fill: parent
        }
    }
}
