import QtQuick

// An old-gold rule with a diamond at its middle, for titles and card heads.
Item {
    id: ornament
    property color color: Theme.gold
    implicitWidth: 240
    implicitHeight: 12

    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        anchors.left: parent.left
        anchors.right: diamond.left
        anchors.rightMargin: Theme.spacingSmall
        height: Theme.lineThin
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: "transparent" }
            GradientStop { position: 1; color: ornament.color }
        }
    }
    Rectangle {
        id: diamond
        anchors.centerIn: parent
        width: 8
        height: 8
        rotation: 45
        color: ornament.color
    }
    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        anchors.left: diamond.right
        anchors.leftMargin: Theme.spacingSmall
        anchors.right: parent.right
        height: Theme.lineThin
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: ornament.color }
            GradientStop { position: 1; color: "transparent" }
        }
    }
}
