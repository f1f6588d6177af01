import QtQuick
import QtQuick.Templates as T

// A button. `primary` is the one main action of a screen, in cinnabar; the others are paper.
// It sinks while pressed and fades when it cannot be used.
T.Button {
    id: control
    property bool primary: false

    implicitWidth: Math.max(Theme.buttonMinWidth, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(Theme.buttonHeight, implicitContentHeight + topPadding + bottomPadding)
    padding: Theme.spacingSmall
    leftPadding: Theme.padding
    rightPadding: Theme.padding
    font.pixelSize: primary ? Theme.textLarge : Theme.textBody
    font.bold: primary
    opacity: enabled ? 1 : Theme.disabledOpacity

    contentItem: Text {
        text: control.text
        font: control.font
        color: control.primary ? Theme.paperLight : Theme.ink
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        transform: Translate { y: control.down ? Theme.pressShift : 0 }
    }

    background: Rectangle {
        radius: Theme.radius
        border.width: Theme.line
        border.color: control.down || control.visualFocus ? Theme.goldBright : Theme.gold
        gradient: Gradient {
            GradientStop {
                position: 0
                color: control.primary ? (control.down ? Theme.cinnabarDeep : Theme.cinnabarLight)
                                       : (control.down ? Theme.paperShade : Theme.paperLight)
            }
            GradientStop {
                position: 1
                color: control.primary ? (control.down ? Theme.cinnabarDeep : Theme.cinnabar)
                                       : (control.down ? Theme.paperEdge : Theme.paperShade)
            }
        }

        // A fine inner line, as on a lacquered tablet.
        Rectangle {
            anchors.fill: parent
            anchors.margins: Theme.line + 2
            radius: Theme.radiusSmall
            color: "transparent"
            border.width: Theme.lineThin
            border.color: control.primary ? Theme.goldBright : Theme.paperEdge
            opacity: control.down ? 0.4 : 0.8
        }
    }
}
