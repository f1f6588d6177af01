import QtQuick
import QtQuick.Templates as T
import "../engine/ui"

// A usable skill's tile: its icon, lit while in use with its place in the battle's order, its name
// with its level and what opens it. A tap puts it into use or out of it.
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
