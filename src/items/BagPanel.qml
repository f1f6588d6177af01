import QtQuick
import "../engine/ui"

// The bag: a column of tabs on the left and the chosen tab beside it.
Screen {
    title: "背包"
    showBack: true

    component Tab: GameButton {
        property string dtTag: ""
        width: 110
        primary: dtTag === "on"
    }

    Column {
        x: 4
        y: 8
        spacing: Theme.spacing
        Tab { objectName: "equipTab"; text: "装备" }
        Tab { objectName: "propTab"; text: "道具" }
        Tab { objectName: "attackTab"; text: "助战" }
        Tab { objectName: "ringTab"; text: "碎片"; visible: false }
    }
}
