import QtQuick
import QtQuick.Templates as T
import "../engine/ui"

// Z姐's dialog: her portrait on the left, the hero's on the right, and the typed line; a tap
// anywhere goes on.
Panel {
    showClose: false
    takesBack: true
    cardWidth: 760
    cardHeight: 300

    T.AbstractButton {
        objectName: "dialogBtn"
        width: parent.width
        height: parent.height

        IconImage {
            objectName: "leftImage"
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            width: 150
            height: 150
            framed: true
            source: "qrc:/assets/pictures/characters/portrait-zjie.svg"
        }
        IconImage {
            objectName: "rightImage"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: 150
            height: 150
            framed: true
            source: "qrc:/assets/pictures/characters/portrait-hero.svg"
        }
        Paragraph {
            objectName: "showText"
            anchors.centerIn: parent
            width: parent.width - 340
            darkText: true
            font.pixelSize: Theme.textLarge
        }
        Text {
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            text: "点击继续"
            color: Theme.inkMuted
            font.pixelSize: Theme.textSmall
        }
    }
}
