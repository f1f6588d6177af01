import QtQuick
import QtQuick.Templates as T
import "../engine/ui"

// One cell of the victory's drop list: the item's icon, its count on a dark tab and its name in
// its quality's colour. A tap shows the item's description.
T.AbstractButton {
    width: Theme.cell
    height: Theme.cell + 36
    Rectangle {
        width: Theme.cell
        height: Theme.cell
        radius: Theme.radius
        color: Theme.paperLight
        border.width: Theme.line
        border.color: parent.down ? Theme.goldBright : Theme.gold
        IconImage {
            objectName: "slotImage"
            anchors.fill: parent
            anchors.margins: Theme.spacingSmall
        }
        // The count on a small dark tab, readable on the light cell.
        Rectangle {
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: 3
            width: Math.max(height, count.implicitWidth + 8)
            height: count.implicitHeight + 2
            radius: Theme.radiusSmall
            color: Theme.dim
            visible: count.text.length > 0
            Text {
                id: count
                objectName: "slotNumber"
                anchors.centerIn: parent
                color: Theme.moonlight
                font.pixelSize: Theme.textSmall
            }
        }
    }
    // Long names take a second line rather than an ellipsis.
    Text {
        objectName: "slotName"
        x: -Theme.spacingSmall / 2
        y: Theme.cell + 2
        width: Theme.cell + Theme.spacingSmall
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: Theme.textLeast
        lineHeight: 0.9
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideRight
        textFormat: Text.StyledText
        color: Theme.moonlight
    }
}
