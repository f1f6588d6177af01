import QtQuick
import "../engine/ui"

// A dark inlay on a paper card, for the item texts whose quality colours need a night ground.
Rectangle {
    default property alias content: column.data
    width: parent ? parent.width : 200
    implicitHeight: column.implicitHeight + 2 * Theme.spacingSmall
    radius: Theme.radiusSmall
    color: Theme.night
    border.width: Theme.lineThin
    border.color: Theme.goldDeep
    clip: true

    Column {
        id: column
        x: Theme.spacingSmall
        y: Theme.spacingSmall
        width: parent.width - 2 * Theme.spacingSmall
        spacing: Theme.spacingSmall / 2
    }
}
