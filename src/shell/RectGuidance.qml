import QtQuick
import "../engine/ui"

// The tutorial's mask: the screen dimmed but for one hole with a gold edge. The code moves the
// hole's two corners ("hole" top left, "holeEnd" bottom right) as it closes, and sets the
// target's two in the tap filter once, so that only the target takes taps, also while the hole
// is still wide.
Item {
    id: mask
    width: Theme.canvasWidth
    height: Theme.canvasHeight
    z: 800
    signal back()

    Keys.onEscapePressed: mask.back()
    Keys.onBackPressed: mask.back()

    component Block: MouseArea {
        acceptedButtons: Qt.AllButtons
        onWheel: (wheel) => wheel.accepted = true
    }

    Item {
        id: hole
        objectName: "hole"
        width: Math.max(0, holeEnd.x - x)
        height: Math.max(0, holeEnd.y - y)
    }
    Item {
        id: holeEnd
        objectName: "holeEnd"
        x: mask.width
        y: mask.height
    }

    // The dim is one frame around the hole, its border as wide as the screen: four rectangles
    // side by side would show their seams as lines across the screen.
    Item {
        anchors.fill: parent
        clip: true

        Rectangle {
            readonly property real reach: mask.width + mask.height
            x: hole.x - reach
            y: hole.y - reach
            width: hole.width + 2 * reach
            height: hole.height + 2 * reach
            color: "transparent"
            border.width: reach
            border.color: Theme.dim
        }
    }

    // The tap filter: everything around the target ("goal" top left, "goalEnd" bottom right)
    // takes every tap, and a tap on the target reaches it beneath.
    component GuidanceEventPenetrate: Item {
        id: penetrate

        Item {
            id: goal
            objectName: "goal"
            width: Math.max(0, goalEnd.x - x)
            height: Math.max(0, goalEnd.y - y)
        }
        // Until a target is set, the mask takes every tap.
        Item {
            id: goalEnd
            objectName: "goalEnd"
        }

        Block {
            x: 0
            y: 0
            width: penetrate.width
            height: Math.max(0, goal.y)
        }
        Block {
            x: 0
            y: goal.y + goal.height
            width: penetrate.width
            height: Math.max(0, penetrate.height - y)
        }
        Block {
            x: 0
            y: Math.max(0, goal.y)
            width: Math.max(0, goal.x)
            height: goal.height
        }
        Block {
            x: goal.x + goal.width
            y: Math.max(0, goal.y)
            width: Math.max(0, penetrate.width - x)
            height: goal.height
        }
    }

    GuidanceEventPenetrate {
        anchors.fill: parent
    }

    // A word beside the hole once it has closed in, below it where there is room, else above.
    Rectangle {
        readonly property bool below: hole.y + hole.height + Theme.spacingSmall + height <= mask.height
        visible: hole.width > 0 && hole.width < mask.width / 2
        x: Math.max(0, Math.min(mask.width - width, hole.x + (hole.width - width) / 2))
        y: below ? hole.y + hole.height + Theme.spacingSmall : hole.y - height - Theme.spacingSmall
        width: hint.implicitWidth + 2 * Theme.padding
        height: hint.implicitHeight + Theme.spacingSmall
        radius: height / 2
        color: Theme.night
        border.width: Theme.lineThin
        border.color: Theme.goldBright
        Text {
            id: hint
            anchors.centerIn: parent
            text: "点这里"
            color: Theme.goldBright
            font.pixelSize: Theme.textBody
        }
    }

    Rectangle {
        x: hole.x - Theme.line
        y: hole.y - Theme.line
        width: hole.width + 2 * Theme.line
        height: hole.height + 2 * Theme.line
        color: "transparent"
        radius: Theme.radiusSmall
        border.width: Theme.line
        border.color: Theme.goldBright
    }
}
