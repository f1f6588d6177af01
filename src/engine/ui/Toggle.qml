import QtQuick
import QtQuick.Templates as T

// A box that is ticked or not, with its label beside it; the whole line takes the tap.
T.CheckBox {
    id: control
    property bool darkText: false

    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: Math.max(Theme.tapMin, implicitContentHeight, implicitIndicatorHeight)
    spacing: Theme.spacing
    font.pixelSize: Theme.textBody
    opacity: enabled ? 1 : Theme.disabledOpacity

    indicator: Rectangle {
        x: control.leftPadding
        anchors.verticalCenter: parent.verticalCenter
        implicitWidth: Theme.indicator
        implicitHeight: Theme.indicator
        radius: Theme.radiusSmall
        color: control.checked ? Theme.cinnabar : (control.down ? Theme.paperShade : Theme.paperLight)
        border.width: Theme.line
        border.color: control.down || control.visualFocus ? Theme.goldBright : Theme.gold

        Image {
            anchors.fill: parent
            anchors.margins: 3
            source: "check.svg"
            sourceSize.width: width * 2
            sourceSize.height: height * 2
            visible: control.checked
        }
    }

    contentItem: Text {
        leftPadding: control.indicator.width + control.spacing
        text: control.text
        font: control.font
        color: control.darkText ? Theme.ink : Theme.moonlight
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.Wrap
    }
}
