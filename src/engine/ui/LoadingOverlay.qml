import QtQuick

// A scene's loading overlay: it dims what lies below and takes every tap, so that nothing can be
// pressed twice, and shows the progress on a plate of its own, clear of the texts beneath.
Rectangle {
    id: overlay
    // Where the plate stands: the middle, or low on the screen, below a picture.
    property bool low: false

    visible: false
    anchors.fill: parent
    anchors.margins: -Theme.frameInset - Theme.spacing
    color: Theme.dim

    MouseArea {
        anchors.fill: parent
    }

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        y: overlay.low ? parent.height - height - 90 + Theme.padding : (parent.height - height) / 2
        width: progress.width + 2 * Theme.padding
        height: progress.height + 2 * Theme.padding
        radius: Theme.radius
        color: Theme.night
        border.color: Theme.goldDeep
        border.width: 2

        Column {
            id: progress
            anchors.centerIn: parent
            spacing: Theme.spacing

            Heading {
                anchors.horizontalCenter: parent.horizontalCenter
                text: "梦境展开中"
                color: Theme.goldBright
            }
            Bar {
                objectName: "objProcessBar"
                width: 480
                fill: Theme.cinnabar
            }
            Paragraph {
                objectName: "processTxt"
                anchors.horizontalCenter: parent.horizontalCenter
                text: "0%"
            }
        }
    }
}
