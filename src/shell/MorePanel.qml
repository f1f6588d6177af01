import QtQuick
import "../engine/ui"

// The screens without a button of their own on home.
Screen {
    title: "更多"
    showBack: true

    Column {
        anchors.centerIn: parent
        spacing: Theme.spacing

        GameButton { objectName: "link0"; width: 260 }
        GameButton { objectName: "link1"; width: 260 }
        GameButton { objectName: "link2"; width: 260 }
        GameButton { objectName: "link3"; width: 260 }
    }
}
