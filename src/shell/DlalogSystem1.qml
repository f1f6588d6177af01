import QtQuick
import "../engine/ui"

// The opening story: a painted picture behind, the two speakers' portraits and the line being
// typed on a paper scroll. A tap anywhere goes on; the skip button (and Escape) ends the story.
Screen {
    id: story

    // Escape and the back key skip, as the skip button does.
    Keys.onEscapePressed: story.back()
    Keys.onBackPressed: story.back()

    Item {
        id: pictures
        anchors.fill: parent
        anchors.margins: -Theme.frameInset - Theme.spacing

        IconImage {
            objectName: "s1"
            anchors.fill: parent
            source: "qrc:/assets/pictures/scenes/story1.svg"
        }
        // The later pictures are drawn only once the story reaches them, and a returning player's
        // loading screen needs none of them.
        IconImage {
            objectName: "s2"
            visible: false
            anchors.fill: parent
            source: visible ? "qrc:/assets/pictures/scenes/story2.svg" : ""
        }
        IconImage {
            objectName: "s3"
            visible: false
            anchors.fill: parent
            source: visible ? "qrc:/assets/pictures/scenes/story3.svg" : ""
        }
        IconImage {
            objectName: "s4"
            visible: false
            anchors.fill: parent
            source: visible ? "qrc:/assets/pictures/scenes/story4.svg" : ""
        }
    }

    // What a new player reads; hidden for a returning one.
    Item {
        objectName: "dpanel"
        anchors.fill: parent

        MouseArea {
            objectName: "dlalogPanel"
            anchors.fill: parent

            IconImage {
                objectName: "leftImage"
                anchors.left: parent.left
                anchors.bottom: scroll.top
                width: 200
                height: 200
            }
            IconImage {
                objectName: "rightImage"
                visible: false
                anchors.right: parent.right
                anchors.bottom: scroll.top
                width: 200
                height: 200
            }

            Rectangle {
                id: scroll
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                height: 140
                radius: Theme.radius
                border.width: Theme.line
                border.color: Theme.gold
                gradient: Gradient {
                    GradientStop { position: 0; color: Theme.paperLight }
                    GradientStop { position: 1; color: Theme.paper }
                }

                Rectangle {
                    anchors.fill: parent
                    anchors.margins: Theme.line + 3
                    radius: Theme.radiusSmall
                    color: "transparent"
                    border.width: Theme.lineThin
                    border.color: Theme.paperEdge
                }

                Paragraph {
                    objectName: "showText"
                    anchors.fill: parent
                    anchors.margins: Theme.padding + Theme.spacingSmall
                    darkText: true
                    font.pixelSize: Theme.textLarge
                }

                Paragraph {
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    anchors.margins: Theme.spacingSmall + 2
                    text: "点击继续 ▾"
                    darkText: true
                    color: Theme.inkMuted
                    font.pixelSize: Theme.textSmall
                }
            }
        }

        GameButton {
            objectName: "skipBtn"
            anchors.right: parent.right
            anchors.top: parent.top
            text: "跳过"
        }
    }

    // A returning player's portrait while the game loads.
    IconImage {
        objectName: "player"
        visible: false
        z: 1
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -60
        width: 240
        height: 240
    }

    LoadingOverlay {
        objectName: "imageObj"
        low: true
    }
}
