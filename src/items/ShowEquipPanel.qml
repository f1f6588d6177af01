import QtQuick
import QtQuick.Templates as T
import "../engine/ui"

// One worn-equipment slot of the character screen: the piece's picture, or the slot's name on
// an empty tile. A tap opens the worn piece's detail. The code sets `dtTag` to "empty" for a slot
// that holds nothing.
T.AbstractButton {
    id: slot
    property url source
    property string label: ""
    property string dtTag: "empty"
    readonly property bool filled: dtTag !== "empty"

    width: 76
    height: 76

    background: Rectangle {
        radius: Theme.radius
        color: slot.filled ? Theme.nightLight : Qt.rgba(1, 1, 1, 0.086)
        border.width: Theme.line
        border.color: slot.down ? Theme.goldBright : Theme.goldDeep
    }

    IconImage {
        anchors.centerIn: parent
        width: slot.width - 14
        height: slot.height - 14
        visible: slot.filled
        source: slot.source
    }

    Text {
        anchors.centerIn: parent
        visible: !slot.filled
        text: slot.label
        font.pixelSize: Theme.textSmall
        color: Theme.moonlightMuted
    }
}
