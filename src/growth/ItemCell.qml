import QtQuick
import QtQuick.Templates as T
import "../engine/ui"

// A cell of an item list: the icon on a tile tinted by quality, the count on it and the name
// below. The code tags the cell with its quality and item id, "q2:901".
T.AbstractButton {
    id: cell
    property string dtTag: ""
    readonly property string quality: dtTag.split(":")[0]
    readonly property color tint: quality === "q2" ? "#2f7d4a" : quality === "q3" ? "#b3862a"
                                : quality === "q4" ? "#a8362a" : "#3b3d52"

    width: Theme.cell + 24
    height: Theme.cell + 22

    Rectangle {
        id: tile
        anchors.horizontalCenter: parent.horizontalCenter
        width: Theme.cell
        height: Theme.cell
        radius: Theme.radius
        border.width: Theme.line
        border.color: cell.down ? Theme.goldBright : Theme.gold
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.lighter(cell.tint, 1.35) }
            GradientStop { position: 1; color: cell.tint }
        }

        IconImage {
            objectName: "slotImage"
            anchors.centerIn: parent
            width: 60
            height: 60
        }

        Text {
            objectName: "slotNumber"
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: Theme.spacingSmall
            color: Theme.moonlight
            font.pixelSize: Theme.textSmall
            font.bold: true
            style: Text.Outline
            styleColor: Theme.night
        }
    }

    Text {
        objectName: "slotTop"
        anchors.top: tile.bottom
        anchors.topMargin: 2
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        color: Theme.moonlight
        font.pixelSize: Theme.textSmall - 1
    }
}
