import QtQuick
import "../../src/engine/ui"

// A screen with one widget of every kind, for the engine's tests.
Screen {
    title: "试验"
    showBack: true
    property Component cellTemplate: Component {
        GameButton {
            width: Theme.cell
            text: "格"
        }
    }
    property Component namedCell: Component { GameButton { objectName: "ProbeSlot" } }

    Column {
        spacing: Theme.spacingSmall

        Paragraph {
            objectName: "label"
            text: "原文"
        }
        Row {
            spacing: Theme.spacing

            GameButton {
                objectName: "okBtn"
                text: "确定"
            }
            Item {
                width: 140
                height: Theme.buttonHeight

                GameButton {
                    objectName: "coveredBtn"
                    text: "被挡住"
                }
                DetailCard {
                    objectName: "cover"
                    anchors.fill: parent
                }
            }
            GameButton {
                objectName: "hiddenBtn"
                visible: false
                text: "藏起"
            }
        }
        Toggle {
            objectName: "toggle"
            text: "开关"
        }
        GameSlider {
            objectName: "slider"
        }
        Bar {
            objectName: "bar"
            width: 200
        }
        InputField {
            objectName: "field"
            placeholderText: "输入"
        }
        IconImage {
            objectName: "icon"
            width: 40
            height: 40
        }
        CellGrid {
            objectName: "grid"
            width: 400
            height: 120
        }
    }

    GameButton {
        objectName: "farBtn"
        x: 1200
        text: "远"
    }
}
