import QtQuick

// The root of a dialog: it dims what lies below and takes every tap, and holds a paper card with
// a title and a close button (Escape and the back key press it too).
FocusScope {
    id: panel
    property string title: ""
    property bool showClose: true
    // The close button's word, where closing leads somewhere.
    property string closeText: "关闭"
    // The close button's name, where a screen names it its own way.
    property string closeName: "closeBtn"
    // Whether Escape and the back key reach the screen's Back(): by default only where there is
    // a close button to press; a dialog without one may still go on by the back key.
    property bool takesBack: showClose
    property real cardWidth: 520
    property real cardHeight: 320
    readonly property bool full: false
    default property alias content: body.data
    signal back()

    width: Theme.canvasWidth
    height: Theme.canvasHeight

    Keys.onEscapePressed: if (panel.takesBack) panel.back()
    Keys.onBackPressed: if (panel.takesBack) panel.back()

    Rectangle {
        anchors.fill: parent
        color: Theme.dim
    }

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        onWheel: (wheel) => wheel.accepted = true
    }

    DetailCard {
        id: card
        anchors.centerIn: parent
        width: panel.cardWidth
        height: panel.cardHeight
        title: panel.title

        Item {
            id: body
            width: parent.width
            height: card.height - card.headHeight - closeRow.height - 3 * Theme.padding
        }

        Item {
            id: closeRow
            width: parent.width
            height: panel.showClose ? Theme.buttonHeight : 0
            visible: panel.showClose

            GameButton {
                objectName: panel.closeName
                anchors.horizontalCenter: parent.horizontalCenter
                text: panel.closeText
                onClicked: panel.back()
            }
        }
    }
}
