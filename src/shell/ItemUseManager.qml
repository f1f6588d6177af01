import QtQuick
import "../engine/ui"

// The shell object's own layout draws nothing: it lies under every screen. It lays the toast's
// layer on the canvas itself, above all screens, where it takes no tap and no key, so that
// whatever it lies over goes on working.
Item {
    z: -1000

    property Component toastLayer: Component {
        Item {
            width: Theme.canvasWidth
            height: Theme.canvasHeight
            z: 900
            enabled: false

            Rectangle {
                objectName: "showTxt"
                property string dtSource: ""
                property alias text: label.text
                property alias textFormat: label.textFormat
                anchors.horizontalCenter: parent.horizontalCenter
                // It comes to rest over the screens' titles, which a player has read
                // already, rather than over the middle of a screen, where the lists are.
                y: Theme.titleBarHeight + Theme.spacing
                width: Math.min(label.implicitWidth + 2 * Theme.padding, Theme.canvasWidth - 2 * Theme.margin)
                height: label.implicitHeight + Theme.spacing
                radius: height / 2
                color: Theme.night
                border.width: Theme.lineThin
                border.color: Theme.gold
                visible: false
                opacity: 0

                Text {
                    id: label
                    anchors.centerIn: parent
                    width: Math.min(implicitWidth, Theme.canvasWidth - 2 * Theme.margin - 2 * Theme.padding)
                    color: Theme.goldBright
                    font.pixelSize: Theme.textBody
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                }
            }
        }
    }
}
