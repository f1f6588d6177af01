import QtQuick
import "../engine/ui"

// The hand-in button of a task row, shown only while the row's task is done and its reward not yet
// collected.
GameButton {
    height: 38
    primary: true
    visible: false
    text: "领取"
}
