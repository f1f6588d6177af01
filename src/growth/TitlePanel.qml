import QtQuick
import QtQuick.Templates as T
import "../engine/ui"

// One row of the titles: the name in its quality's colour, the bonus, the progress and whether the
// title is on.
T.AbstractButton {
    id: line
    property string dtTag: ""
    width: 880
    height: 48

    Rectangle {
        anchors.fill: parent
        radius: Theme.radiusSmall
        color: line.down ? Theme.tealLight : Theme.nightLight
        border.width: line.dtTag === "q4" ? 2 : 0
        border.color: Theme.cinnabarLight
    }
    Text {
        objectName: "nameTxt"
        x: Theme.spacing
        width: 180
        anchors.verticalCenter: parent.verticalCenter
        elide: Text.ElideRight
        font.pixelSize: Theme.textBody
        font.bold: true
        color: line.dtTag === "q4" ? Theme.cinnabarLight : line.dtTag === "q2" ? Theme.qualityGreenText : Theme.moonlight
    }
    Text {
        objectName: "attrTxt"
        x: 200
        width: 330
        anchors.verticalCenter: parent.verticalCenter
        elide: Text.ElideRight
        font.pixelSize: Theme.textSmall
        color: Theme.goldBright
    }
    Text {
        objectName: "expTxt"
        x: 540
        width: 260
        anchors.verticalCenter: parent.verticalCenter
        elide: Text.ElideRight
        font.pixelSize: Theme.textSmall
        color: Theme.moonlightMuted
    }
    Text {
        objectName: "statTxt"
        anchors.right: parent.right
        anchors.rightMargin: Theme.spacing
        anchors.verticalCenter: parent.verticalCenter
        font.pixelSize: Theme.textBody
        color: Theme.cinnabarLight
    }
}
