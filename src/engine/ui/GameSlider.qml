import QtQuick
import QtQuick.Templates as T

// A value picked by dragging a gold knob along a paper track.
T.Slider {
    id: control

    implicitWidth: 240
    implicitHeight: Theme.tapMin
    padding: Theme.spacingSmall
    opacity: enabled ? 1 : Theme.disabledOpacity

    background: Rectangle {
        x: control.leftPadding
        y: control.topPadding + (control.availableHeight - height) / 2
        width: control.availableWidth
        height: 8
        radius: height / 2
        color: Theme.paperShade
        border.width: Theme.lineThin
        border.color: Theme.goldDeep

        Rectangle {
            width: control.visualPosition * parent.width
            height: parent.height
            radius: parent.radius
            color: Theme.tealLight
        }
    }

    handle: Rectangle {
        x: control.leftPadding + control.visualPosition * (control.availableWidth - width)
        y: control.topPadding + (control.availableHeight - height) / 2
        implicitWidth: Theme.indicator
        implicitHeight: Theme.indicator
        radius: width / 2
        color: control.pressed ? Theme.goldBright : Theme.gold
        border.width: Theme.line
        border.color: Theme.goldDeep
    }
}
