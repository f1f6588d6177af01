import QtQuick
import QtQuick.Templates as T
import "../engine/ui"

// The screens without a button of their own on home: a card each, its icon, its name and what
// it holds, the whole card a button.
Screen {
    title: "更多"
    showBack: true

    component Entry: T.AbstractButton {
        id: entry
        width: 420
        height: 104
        opacity: enabled ? 1 : Theme.disabledOpacity

        // Only its look: the card's own tap catcher is off, so the tap reaches the entry.
        DetailCard {
            enabled: false
            width: parent.width
            height: parent.height
            y: entry.down ? Theme.pressShift : 0
            border.color: entry.down || entry.visualFocus ? Theme.goldBright : Theme.gold
        }
        Rectangle {
            id: tile
            x: Theme.padding
            anchors.verticalCenter: parent.verticalCenter
            width: 64
            height: 64
            radius: Theme.radius
            color: Theme.nightLight
            border.width: Theme.line
            border.color: Theme.gold
            IconImage {
                objectName: entry.objectName + "Icon"
                anchors.fill: parent
                anchors.margins: Theme.spacingSmall
            }
        }
        Column {
            anchors.left: tile.right
            anchors.leftMargin: Theme.padding
            anchors.right: arrow.left
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2
            Heading { text: entry.text; darkText: true; width: parent.width }
            Paragraph { objectName: entry.objectName + "Blurb"; darkText: true; width: parent.width; font.pixelSize: Theme.textSmall }
        }
        Text {
            id: arrow
            anchors.right: parent.right
            anchors.rightMargin: Theme.padding
            anchors.verticalCenter: parent.verticalCenter
            text: "前往 ›"
            color: Theme.cinnabar
            font.pixelSize: Theme.textBody
            font.bold: true
        }
    }

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 96
        spacing: Theme.spacing

        Paragraph {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "梦境里还有这些去处"
            color: Theme.moonlightMuted
        }
        Grid {
            anchors.horizontalCenter: parent.horizontalCenter
            columns: 2
            spacing: Theme.spacing
            Entry { objectName: "link0" }
            Entry { objectName: "link1" }
            Entry { objectName: "link2" }
            Entry { objectName: "link3" }
        }
    }
}
