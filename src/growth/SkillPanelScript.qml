import QtQuick
import "../engine/ui"

// An entry of the skill list: the skill's name, framed while it is the one the tools act on.
GameButton {
    id: entry
    required property int index
    property string dtTag: ""
    objectName: "skill" + index
    width: 142
    text: ""

    // The skill the tools act on.
    Rectangle {
        anchors.fill: parent
        anchors.margins: -3
        visible: entry.dtTag === "chosen"
        radius: Theme.radius + 2
        color: "transparent"
        border.width: 3
        border.color: Theme.cinnabarLight
    }
}
