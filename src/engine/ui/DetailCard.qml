import QtQuick

// A warm paper card with a double gold edge, an optional title over an ornament, and its content
// in a column.
Rectangle {
    id: card
    property string title: ""
    readonly property real headHeight: head.visible ? head.height + Theme.spacing : 0
    default property alias content: column.data

    implicitWidth: 360
    implicitHeight: column.implicitHeight + headHeight + 2 * Theme.padding
    radius: Theme.radius
    border.width: Theme.line
    border.color: Theme.gold
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.paperLight }
        GradientStop { position: 1; color: Theme.paper }
    }

    // Absorbs taps on the card's own ground, so that they never reach what is below.
    MouseArea {
        anchors.fill: parent
    }

    Rectangle {
        anchors.fill: parent
        anchors.margins: Theme.line + 3
        radius: Theme.radiusSmall
        color: "transparent"
        border.width: Theme.lineThin
        border.color: Theme.paperEdge
    }

    Column {
        id: head
        visible: card.title.length > 0
        anchors.top: parent.top
        anchors.topMargin: Theme.padding
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Theme.spacingSmall

        Heading {
            anchors.horizontalCenter: parent.horizontalCenter
            text: card.title
            darkText: true
        }
        Ornament {
            anchors.horizontalCenter: parent.horizontalCenter
            color: Theme.goldDeep
        }
    }

    Column {
        id: column
        anchors.top: head.visible ? head.bottom : parent.top
        anchors.topMargin: head.visible ? Theme.spacing : Theme.padding
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: Theme.padding + Theme.spacingSmall
        anchors.rightMargin: Theme.padding + Theme.spacingSmall
        spacing: Theme.spacing
    }
}
