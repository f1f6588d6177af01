import QtQuick

// A filled bar between a minimum and a maximum, with an optional text on it (loading, health,
// experience). The code keeps `barValue` within the range.
Rectangle {
    id: bar
    property real minimum: 0
    property real maximum: 1
    property real barValue: 0
    property color fill: Theme.cinnabar
    property string label: ""
    readonly property real fraction: maximum > minimum ? (barValue - minimum) / (maximum - minimum) : 0

    implicitWidth: 240
    implicitHeight: Theme.barHeight
    radius: height / 2
    color: Theme.night
    border.width: Theme.lineThin
    border.color: Theme.gold

    Rectangle {
        x: Theme.lineThin + 1
        y: Theme.lineThin + 1
        height: parent.height - 2 * y
        width: Math.max(0, Math.min(1, bar.fraction)) * (parent.width - 2 * x)
        radius: height / 2
        visible: bar.fraction > 0
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.lighter(bar.fill, 1.25) }
            GradientStop { position: 1; color: bar.fill }
        }
    }

    Text {
        anchors.centerIn: parent
        text: bar.label
        visible: text.length > 0
        color: Theme.moonlight
        font.pixelSize: Theme.textSmall
        style: Text.Outline
        styleColor: Theme.night
    }
}
