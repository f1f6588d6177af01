import QtQuick
import QtQuick.Templates as T
import "../engine/ui"

// A button of the home menu: its icon on a lacquered tile with the label under it, and the red
// dot ("Red") that a new opening lights. It fades while its screen is not there.
T.AbstractButton {
    id: control
    property string iconName: ""
    property real tile: 48

    implicitWidth: Math.max(Theme.tapMin, tile + 2 * Theme.spacingSmall, caption.implicitWidth)
    implicitHeight: tile + caption.implicitHeight + Theme.spacingSmall
    opacity: enabled ? 1 : Theme.disabledOpacity

    Rectangle {
        id: plate
        anchors.horizontalCenter: parent.horizontalCenter
        y: control.down ? Theme.pressShift : 0
        width: control.tile
        height: control.tile
        radius: Theme.radius
        color: control.down ? Theme.night : Theme.nightLight
        border.width: Theme.line
        border.color: control.down || control.visualFocus ? Theme.goldBright : Theme.gold

        IconImage {
            anchors.fill: parent
            anchors.margins: Theme.spacingSmall
            source: "qrc:/assets/pictures/icons/menu/" + control.iconName + ".svg"
        }
    }

    Text {
        id: caption
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: plate.bottom
        anchors.topMargin: 2
        text: control.text
        color: Theme.moonlight
        font.pixelSize: Theme.textSmall
        font.bold: true
        style: Text.Outline
        styleColor: Theme.night
    }

    Rectangle {
        objectName: "Red"
        visible: false
        x: plate.x + plate.width - width / 2 - 2
        y: plate.y - height / 2 + 2
        width: 14
        height: 14
        radius: 7
        color: Theme.cinnabarLight
        border.width: Theme.line
        border.color: Theme.paperLight
    }
}
