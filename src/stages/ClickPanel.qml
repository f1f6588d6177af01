import QtQuick
import QtQuick.Templates as T
import "../engine/ui"

// A stage: its painted place, the enemies standing about it (tap one to fight it), the stage's
// line for the tier and the way back to the map.
Screen {
    id: stage
    takesBack: true

    property Component enemy: Component {
        T.AbstractButton {
            // Wide enough for the longest label, so that enemies kept a width apart never overlap.
            width: 124
            height: 112
            // Those standing lower on the ground are nearer, and drawn over those behind them.
            z: 1 + (y + 1000) / 10000
            IconImage {
                objectName: "enemyImage"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 80
                height: 80
                y: parent.down ? Theme.pressShift : 0
            }
            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                width: Math.min(parent.width, label.implicitWidth + 2 * Theme.spacingSmall)
                height: label.implicitHeight + 4
                radius: Theme.radiusSmall
                color: Theme.dim
                border.width: Theme.lineThin
                border.color: parent.down ? Theme.goldBright : Theme.goldDeep
                Text {
                    id: label
                    objectName: "enemyTitle"
                    anchors.centerIn: parent
                    color: Theme.moonlight
                    font.pixelSize: Theme.textSmall
                    textFormat: Text.StyledText
                }
            }
        }
    }

    IconImage {
        objectName: "backdrop"
        x: -(Theme.frameInset + Theme.spacing)
        y: -(Theme.frameInset + Theme.spacing)
        width: Theme.canvasWidth
        height: Theme.canvasHeight
    }

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 0
        width: nameTxt.implicitWidth + 2 * Theme.margin
        height: nameTxt.implicitHeight + Theme.spacingSmall * 2
        radius: Theme.radius
        color: Theme.dim
        border.width: Theme.lineThin
        border.color: Theme.gold
        Heading {
            id: nameTxt
            objectName: "nameTxt"
            anchors.centerIn: parent
            color: Theme.goldBright
        }
    }

    // The enemies stand about the stage's centre, placed by the code.
    Item {
        objectName: "enemies"
        anchors.centerIn: parent
        width: 0
        height: 0
    }

    Rectangle {
        anchors.left: parent.left
        anchors.right: leaveBtn.left
        anchors.rightMargin: Theme.spacing
        anchors.bottom: parent.bottom
        height: Math.max(Theme.buttonHeight, mesText.implicitHeight + Theme.spacing)
        radius: Theme.radius
        color: Theme.dim
        border.width: Theme.lineThin
        border.color: Theme.goldDeep
        Paragraph {
            id: mesText
            objectName: "MesText"
            anchors.verticalCenter: parent.verticalCenter
            x: Theme.spacing
            width: parent.width - 2 * Theme.spacing
            font.pixelSize: Theme.textSmall
        }
    }

    GameButton {
        id: leaveBtn
        objectName: "leaveBtn"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        text: "离开"
    }
}
