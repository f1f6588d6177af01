import QtQuick

// A picture from the packed resources, drawn sharp at the window's real size; `framed` sets it
// on a paper tile with a gold edge.
Item {
    id: icon
    // A layout gives its own pictures as Qt.resolvedUrl("name.svg"); the code gives resource paths.
    property url source
    readonly property alias status: picture.status
    // The size, in pixels, that its pictures are drawn at.
    readonly property alias drawnSize: picture.sourceSize
    property bool framed: false
    readonly property real pixelScale: Theme.pixelScale

    implicitWidth: Theme.icon
    implicitHeight: Theme.icon

    // Every size asked for is a drawing of its own, so the picture is asked for only once the
    // layout around it is complete: while a layout is built its anchors settle one level at a
    // time. The size is set before the picture, and the picture let go before anything else
    // changes. A hidden window draws nothing: what changes while it is hidden lets its picture
    // go, and asks for the new one once the window shows again.
    property bool complete: false
    readonly property bool drawing: Theme.drawing
    function request() {
        const inset = icon.framed ? 2 * Theme.spacingSmall : 0
        if (!complete || width <= inset || height <= inset) {
            picture.source = ""
            return
        }
        if (!drawing) picture.source = ""
        picture.sourceSize = Qt.size(Math.ceil((width - inset) * pixelScale), Math.ceil((height - inset) * pixelScale))
        if (!drawing) return
        const address = source.toString()
        // Packed pictures come from the engine's picture store, which hands over those drawn
        // ahead of need.
        picture.source = address.startsWith("qrc:/") ? "image://pictures/" + address.substring(5) : source
    }
    Component.onCompleted: {
        complete = true
        request()
    }
    onSourceChanged: request()
    onWidthChanged: request()
    onHeightChanged: request()
    onFramedChanged: request()
    onPixelScaleChanged: request()
    onDrawingChanged: if (drawing) request()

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
        anchors.fill: parent
        anchors.margins: icon.framed ? Theme.spacingSmall : 0
        fillMode: Image.PreserveAspectFit
        smooth: true
        asynchronous: false
    }
}
