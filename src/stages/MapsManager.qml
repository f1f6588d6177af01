import QtQuick
import QtQuick.Templates as T
import "../engine/ui"

// The map: a winding road through the dream with a landmark for each of the 34 stages, dimmed
// while locked in the chosen tier; the tier slider and the ways to the chapter quest and the sweep.
Screen {
    id: map
    takesBack: true

    property Component landmark: Component {
        T.AbstractButton {
            id: mark
            width: 86
            height: 66
            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                y: mark.down ? Theme.pressShift : 0
                width: 40
                height: 40
                radius: 20
                color: mark.down ? Theme.cinnabarLight : Theme.cinnabar
                border.width: Theme.line
                border.color: Theme.goldBright
                Text {
                    objectName: "orderTxt"
                    anchors.centerIn: parent
                    color: Theme.paperLight
                    font.pixelSize: Theme.textBody
                    font.bold: true
                }
            }
            // On a plate of its own, so that the name reads over the drawings beside the road.
            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                anchors.bottomMargin: -2
                width: stageName.implicitWidth + 2 * Theme.spacingSmall
                height: stageName.implicitHeight + 2
                radius: Theme.radiusSmall
                color: Theme.dim
                visible: stageName.text !== ""
                Text {
                    id: stageName
                    objectName: "stageName"
                    anchors.centerIn: parent
                    color: Theme.moonlight
                    font.pixelSize: Theme.textLeast
                }
            }
        }
    }

    Item {
        x: -(Theme.frameInset + Theme.spacing)
        y: -(Theme.frameInset + Theme.spacing)
        width: Theme.canvasWidth
        height: Theme.canvasHeight
        IconImage {
            anchors.fill: parent
            source: "qrc:/assets/pictures/scenes/map.svg"
        }
        // The landmarks, placed by the code where the map's road passes.
        Item {
            objectName: "road"
            anchors.fill: parent
        }
    }

    // The controls sit in a strip along the top, above the road's highest bend.
    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.topMargin: -Theme.spacing
        height: Theme.buttonHeight + Theme.spacingSmall * 2
        radius: Theme.radius
        color: Theme.dim
        border.width: Theme.lineThin
        border.color: Theme.goldDeep
        Row {
            anchors.verticalCenter: parent.verticalCenter
            x: Theme.spacingSmall
            spacing: Theme.spacing
            GameButton { objectName: "closeBtn"; text: "返回" }
            Paragraph {
                anchors.verticalCenter: parent.verticalCenter
                text: "难度"
                color: Theme.goldBright
            }
            GameSlider {
                objectName: "enemyLevelSlider"
                anchors.verticalCenter: parent.verticalCenter
                width: 220
                stepSize: 1
                snapMode: T.Slider.SnapAlways
            }
            Paragraph {
                objectName: "levelTxt"
                anchors.verticalCenter: parent.verticalCenter
                width: 60
                font.bold: true
            }
        }
        Row {
            anchors.verticalCenter: parent.verticalCenter
            anchors.right: parent.right
            anchors.rightMargin: Theme.spacingSmall
            spacing: Theme.spacing
            GameButton { objectName: "autoBtn"; text: "扫荡" }
            GameButton { objectName: "mainBtn"; primary: true; text: "主线任务" }
        }
    }
}
