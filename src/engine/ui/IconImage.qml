import QtQuick
import QtQuick.Window

// A picture from the packed resources, drawn sharp at the window's real size; `framed` sets it
// on a paper tile with a gold edge.
Item {
    id: icon
    // A layout gives its own pictures as Qt.resolvedUrl("name.svg"); the code gives resource paths.
    property url source
    readonly property alias status: picture.status
    property bool framed: false
    readonly property real pixelScale: (Window.window ? Math.min(Window.window.width / Theme.canvasWidth,
                                                                  Window.window.height / Theme.canvasHeight) : 1)
                                       * Screen.devicePixelRatio

    implicitWidth: Theme.icon
    implicitHeight: Theme.icon

    Rectangle {
        anchors.fill: parent
        visible: icon.framed
        radius: Theme.radius
        color: Theme.paperLight
        border.width: Theme.line
        border.color: Theme.gold
    }

    Image {
        id: picture
        source: icon.source
        anchors.fill: parent
        anchors.margins: icon.framed ? Theme.spacingSmall : 0
        fillMode: Image.PreserveAspectFit
        sourceSize.width: Math.ceil(width * icon.pixelScale)
        sourceSize.height: Math.ceil(height * icon.pixelScale)
        smooth: true
        asynchronous: false
    }
}
