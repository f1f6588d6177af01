import QtQuick
import QtQuick.Templates as T
import "../engine/ui"

// A boss screen: a button for each of its bosses, the day's attempts and the difficulty slider.
Screen {
    showBack: true

    property Component boss: Component {
        T.AbstractButton {
            id: cell
            width: 200
            height: 210
            Rectangle {
                anchors.fill: parent
                radius: Theme.radius
                color: cell.down ? Theme.paperShade : Theme.paperLight
                border.width: Theme.line
                border.color: cell.down ? Theme.goldBright : Theme.gold
            }
            IconImage {
                objectName: "bossImage"
                anchors.horizontalCenter: parent.horizontalCenter
                y: Theme.spacing
                width: 120
                height: 120
            }
            Text {
                objectName: "nameTxt"
                y: 140
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                color: Theme.ink
                font.pixelSize: Theme.textBody
                font.bold: true
                elide: Text.ElideRight
            }
            Text {
                objectName: "gateTxt"
                y: 170
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                color: Theme.inkMuted
                font.pixelSize: Theme.textSmall
            }
        }
    }

    // The screen's name, in the title bar above the content.
    Heading {
        objectName: "screenTitle"
        anchors.horizontalCenter: parent.horizontalCenter
        y: -(Theme.spacing + Theme.frameInset + Theme.titleBarHeight / 2) - height / 2
        font.pixelSize: Theme.textTitle - 6
        color: Theme.goldBright
    }

    Row {
        id: controls
        width: parent.width
        spacing: Theme.spacing
        Paragraph { objectName: "countTxt"; anchors.verticalCenter: parent.verticalCenter; width: 170 }
        Paragraph { anchors.verticalCenter: parent.verticalCenter; text: "难度"; color: Theme.goldBright }
        GameSlider {
            objectName: "enemyLevelSlider"
            anchors.verticalCenter: parent.verticalCenter
            width: 200
            stepSize: 1
            snapMode: T.Slider.SnapAlways
        }
        Paragraph { objectName: "levelTxt"; anchors.verticalCenter: parent.verticalCenter; width: 60; font.bold: true }
        GameButton { objectName: "otherBtn"; anchors.verticalCenter: parent.verticalCenter }
    }

    CellGrid {
        objectName: "bosses"
        anchors.top: controls.bottom
        anchors.topMargin: Theme.spacing
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        columns: 4
        emptyText: ""
    }
}
