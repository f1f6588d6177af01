import QtQuick
import "../engine/ui"

// A fighter on the battle panel. The code writes its animation state into the text of the hidden
// `motion` as "state elapsed length"; the picture takes the pose of that moment: it breathes while
// idle, lunges to strike, rises in a ring of light to cast and flinches when hit.
Item {
    id: fighter
    property string pictureName
    property string motionName
    // +1 when the fighter faces right, towards an enemy on the right.
    property real facing: 1

    readonly property var parts: motion.text.split(" ")
    readonly property string pose: parts.length > 0 ? parts[0] : ""
    readonly property real elapsed: parts.length > 1 ? Number(parts[1]) : 0
    readonly property real length: parts.length > 2 ? Math.max(0.01, Number(parts[2])) : 1
    readonly property real t: elapsed / length
    readonly property real once: Math.min(1, t)
    readonly property bool striking: pose === "pattack" || pose === "eattack"
    readonly property bool casting: pose === "pmattack" || pose === "emattack"
    readonly property bool hit: pose === "phit" || pose === "ehit"
    readonly property real breath: Math.sin(t * 2 * Math.PI)
    readonly property real swing: striking ? Math.sin(once * Math.PI) : 0
    readonly property real rise: casting ? Math.sin(once * Math.PI) : 0
    readonly property real flinch: hit ? 1 - once : 0

    width: 170
    height: 170

    // Never drawn, so no text item: one would lay out each frame's new value for nothing.
    Item {
        id: motion
        objectName: fighter.motionName
        visible: false
        property string text
        // Set with the text, as the code sets it on every text.
        property int textFormat
    }

    // The shadow on the ground shrinks as the fighter rises.
    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height - height / 2 - 4
        width: parent.width * (0.62 - 0.12 * fighter.rise)
        height: 18
        radius: height / 2
        color: Theme.letterbox
        opacity: 0.45
    }

    // The ring of a cast: it widens and fades.
    Rectangle {
        visible: fighter.casting
        anchors.centerIn: body
        width: 60 + 150 * fighter.once
        height: width
        radius: width / 2
        color: "transparent"
        border.width: 5
        border.color: Theme.goldBright
        opacity: 1 - fighter.once
    }
    Rectangle {
        visible: fighter.casting
        anchors.centerIn: body
        width: 120 + 40 * fighter.rise
        height: width
        radius: width / 2
        color: Theme.goldBright
        opacity: 0.22 * fighter.rise
    }

    Item {
        id: body
        width: parent.width
        height: parent.height
        x: fighter.facing * (22 * fighter.swing - 16 * fighter.flinch * Math.cos(fighter.t * 40))
        y: -4 * fighter.breath * (fighter.striking || fighter.casting || fighter.hit ? 0 : 1)
           - 22 * fighter.rise
        rotation: fighter.facing * (14 * fighter.swing - 8 * fighter.flinch)
        transformOrigin: Item.Bottom
        opacity: fighter.hit ? 0.55 + 0.45 * Math.abs(Math.cos(fighter.t * 12)) : 1
        transform: Scale {
            origin.x: body.width / 2
            origin.y: body.height
            xScale: 1 + 0.08 * fighter.swing - 0.012 * fighter.breath
            yScale: 1 + 0.03 * fighter.breath * (fighter.striking || fighter.hit ? 0 : 1) + 0.05 * fighter.rise
        }

        IconImage {
            objectName: fighter.pictureName
            anchors.fill: parent
        }
    }

    // The flash of a blow landing.
    Rectangle {
        visible: fighter.hit && fighter.t < 0.5
        anchors.centerIn: body
        width: 40 + 120 * fighter.t
        height: width
        radius: width / 2
        color: "transparent"
        border.width: 6
        border.color: Theme.cinnabarLight
        opacity: 1 - 2 * fighter.t
    }
}
