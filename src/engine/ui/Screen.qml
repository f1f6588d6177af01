import QtQuick

// The root of a full screen: the night ground with its gold frame, an optional title bar with a
// back button (Escape and the back key press it too), and the content below. It takes every tap,
// also where it has no control, and the engine does not draw what it covers.
FocusScope {
    id: screen
    property string title: ""
    property bool showBack: false
    // Whether Escape and the back key reach the screen's Back(): by default only where the title
    // bar shows its back button; a screen with a leaving button of its own takes them too.
    property bool takesBack: showBack
    readonly property bool full: true
    default property alias content: body.data
    signal back()

    width: Theme.canvasWidth
    height: Theme.canvasHeight

    Keys.onEscapePressed: if (screen.takesBack) screen.back()
    Keys.onBackPressed: if (screen.takesBack) screen.back()

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.night }
            GradientStop { position: 0.55; color: Theme.nightLight }
            GradientStop { position: 1; color: Theme.teal }
        }
    }

    // Taps that meet no control end here.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        onWheel: (wheel) => wheel.accepted = true
    }

    Rectangle {
        anchors.fill: parent
        anchors.margins: Theme.frameInset
        color: "transparent"
        radius: Theme.radius
        border.width: Theme.lineThin
        border.color: Theme.goldDeep
    }

    Item {
        id: titleBar
        visible: screen.title.length > 0 || screen.showBack
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: Theme.frameInset
        height: visible ? Theme.titleBarHeight : 0

        GameButton {
            objectName: "backBtn"
            visible: screen.showBack
            anchors.left: parent.left
            anchors.leftMargin: Theme.spacing
            anchors.verticalCenter: parent.verticalCenter
            text: "返回"
            onClicked: screen.back()
        }

        Heading {
            anchors.centerIn: parent
            text: screen.title
            font.pixelSize: Theme.textTitle - 6
            color: Theme.goldBright
        }

        Ornament {
            anchors.bottom: parent.bottom
            anchors.horizontalCenter: parent.horizontalCenter
            width: parent.width * 0.6
        }
    }

    Item {
        id: body
        anchors.top: titleBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Theme.frameInset + Theme.spacing
    }
}
