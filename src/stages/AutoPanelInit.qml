import QtQuick
import QtQuick.Templates as T
import "../engine/ui"

// The sweep: one wave of random enemies of a stage, as long as the slider says, fought in a row;
// locked stages are dimmed. The automatic sale of white, green and yellow pieces is set here too.
Screen {
    title: "扫荡"
    showBack: true

    property Component stageCell: Component {
        T.AbstractButton {
            id: cell
            width: 132
            height: 64
            Rectangle {
                anchors.fill: parent
                radius: Theme.radius
                color: cell.down ? Theme.paperShade : Theme.paperLight
                border.width: Theme.line
                border.color: cell.down ? Theme.goldBright : Theme.gold
            }
            Column {
                anchors.centerIn: parent
                width: parent.width - Theme.spacing
                spacing: 2
                Text {
                    objectName: "nameTxt"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    color: Theme.ink
                    font.pixelSize: Theme.textSmall
                    font.bold: true
                    elide: Text.ElideRight
                }
                Text {
                    objectName: "gateTxt"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    color: Theme.inkMuted
                    font.pixelSize: Theme.textLeast
                }
            }
        }
    }

    Row {
        id: controls
        width: parent.width
        spacing: Theme.spacing
        Paragraph {
            anchors.verticalCenter: parent.verticalCenter
            text: "怪物数量"
            color: Theme.goldBright
        }
        GameSlider {
            objectName: "enemyCountSlider"
            // The code sets the range through these, as on a bar.
            property real minimum: 1
            property real maximum: 10
            property real barValue: 0
            from: minimum
            to: maximum
            anchors.verticalCenter: parent.verticalCenter
            width: 300
            stepSize: 1
            snapMode: T.Slider.SnapAlways
        }
        Paragraph {
            objectName: "countTxt"
            anchors.verticalCenter: parent.verticalCenter
            width: 50
            font.bold: true
        }
        GameButton {
            objectName: "autoSaleBtn"
            anchors.verticalCenter: parent.verticalCenter
            text: "自动出售"
        }
    }

    CellGrid {
        objectName: "stages"
        anchors.top: controls.bottom
        anchors.topMargin: Theme.spacing
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        columns: 6
        spacing: Theme.spacingSmall
    }
}
