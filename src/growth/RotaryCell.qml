import QtQuick
import "../engine/ui"

// A prize cell of the wheel, in its place on the ring: lit while the halo passes over it (`turn`)
// and marked once drawn (`select`).
Rectangle {
    id: cell
    required property int index
    // Clockwise from the top left: the top row, the right side, the bottom row, the left side.
    readonly property var place: [[0, 0], [1, 0], [2, 0], [3, 0], [3, 1], [3, 2],
                                  [3, 3], [2, 3], [1, 3], [0, 3], [0, 2], [0, 1]][index]
    property string dtTag: ""
    objectName: "cell" + index
    x: place[0] * (104 + 8)
    y: place[1] * (90 + 6)
    width: 104
    height: 90
    radius: Theme.radius
    color: dtTag === "select" ? Theme.cinnabar : dtTag === "turn" ? Theme.tealLight : Theme.night
    border.width: dtTag === "" ? Theme.line : 4
    border.color: dtTag === "" ? Theme.goldDeep : Theme.goldBright

    IconImage {
        objectName: "icon" + cell.index
        anchors.horizontalCenter: parent.horizontalCenter
        y: 4
        width: 56
        height: 56
    }
    Text {
        objectName: "name" + cell.index
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 4
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        color: Theme.moonlight
        font.pixelSize: Theme.textLeast
    }
}
