import QtQuick
import QtQuick.Window

// The window's content: the 960 x 540 canvas, scaled to fit the window and centred on the
// letterbox ground. Screens are laid on the canvas.
Rectangle {
    id: stage
    color: Theme.letterbox
    // The theme, for the text widgets that turn colour names into its tones.
    readonly property QtObject theme: Theme

    Item {
        id: canvas
        objectName: "MainCanvas"
        width: Theme.canvasWidth
        height: Theme.canvasHeight
        anchors.centerIn: parent
        scale: Math.min(stage.width / width, stage.height / height)
        clip: true
    }
    Binding {
        target: Theme
        property: "canvasScale"
        value: canvas.scale
    }
    // Read once here rather than in each picture: every window or screen that an item asks
    // after keeps connections of its own, made and undone as the item comes and goes.
    Binding {
        target: Theme
        property: "pixelScale"
        value: canvas.scale * Screen.devicePixelRatio
    }
    Binding {
        target: Theme
        property: "drawing"
        value: stage.Window.window ? stage.Window.window.visible : true
    }
}
