import QtQuick
import QtQuick.Templates as T
import "../engine/ui"

// One cell of an item grid: the item's picture on a ground of its quality's colour, its count
// in a corner and a short label above. The code sets `dtTag` to the quality, "1" to "4". Each
// screen names its cells: Slot in the bags, RingSlot in the skill builder, MakeSlot, ShopSlot,
// ConvertSlot and ConvertRedSlot.
T.AbstractButton {
    id: cell
    property string dtTag: "1"
    readonly property color tint: dtTag === "2" ? Theme.qualityGreen : dtTag === "3" ? Theme.qualityYellow
                                  : dtTag === "4" ? Theme.qualityRed : Theme.qualityWhite

    width: Theme.cell
    height: Theme.cell

    // The plain frame of a cell; the grid draws its chosen cell's frame over it.
    background: Rectangle {
        objectName: "DisSprite"
        radius: Theme.radius
        color: cell.tint
        border.width: Theme.line
        border.color: cell.down ? Theme.goldBright : Theme.goldDeep

        Rectangle {
            anchors.fill: parent
            anchors.margins: Theme.line + 2
            radius: Theme.radiusSmall
            color: "transparent"
            border.width: Theme.lineThin
            border.color: Qt.lighter(cell.tint, 1.6)
            opacity: 0.6
        }
    }

    // The picture stands below the label's line, empty or not, so that a long label never
    // lies over it and every cell asks for its picture at one size.
    IconImage {
        objectName: "slotImage"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: power.bottom
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 4
        width: height
    }

    Text {
        id: power
        objectName: "slotPower"
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.margins: 4
        width: parent.width - 8
        elide: Text.ElideRight
        font.pixelSize: Theme.textLeast
        font.bold: true
        color: Theme.goldBright
        style: Text.Outline
        styleColor: Theme.night
    }

    Text {
        objectName: "slotNumber"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 4
        font.pixelSize: Theme.textLeast
        color: Theme.moonlight
        style: Text.Outline
        styleColor: Theme.night
    }
}
