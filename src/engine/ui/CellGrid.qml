import QtQuick

// A scrolling grid of cells (drag or wheel) on a dark inlay. The code fills `cells` from a
// template and marks the chosen cell with a cinnabar frame; an empty grid says why it is empty.
Rectangle {
    id: grid
    property alias cells: content
    property Item selected: null
    property string emptyText: "这里还空着"
    property int columns: Math.max(1, Math.floor((width - 2 * Theme.spacing + spacing) / (Theme.cell + spacing)))
    property real spacing: Theme.spacing
    // How far the chosen cell's frame stands out of the cell; the cells sit that far inside the
    // scrolling area, so that the frame of a cell on the first row or column is not clipped.
    readonly property int frameReach: 4
    readonly property int count: content.children.length
    // Room kept for this many cells, some perhaps not built yet.
    property int reserved: 0
    readonly property real pitch: Theme.cell + spacing
    function scrollToTop() { flick.contentY = 0 }
    function cellsInView() {
        return flick.height > 0 ? columns * Math.ceil((flick.contentY + flick.height) / pitch) : 0
    }

    implicitWidth: 5 * (Theme.cell + Theme.spacing) + Theme.spacing
    implicitHeight: 3 * (Theme.cell + Theme.spacing) + Theme.spacing
    radius: Theme.radius
    color: Theme.night
    border.width: Theme.line
    border.color: Theme.goldDeep

    Flickable {
        id: flick
        anchors.fill: parent
        anchors.margins: Theme.spacing - grid.frameReach
        clip: true
        contentWidth: width
        contentHeight: Math.max(height, Math.max(content.height, Math.ceil(grid.reserved / grid.columns) * grid.pitch - grid.spacing) + 2 * grid.frameReach)
        boundsBehavior: Flickable.StopAtBounds

        Grid {
            id: content
            x: grid.frameReach
            y: grid.frameReach
            columns: grid.columns
            spacing: grid.spacing
        }

        // The chosen cell's frame.
        Rectangle {
            objectName: "SelSprite"
            visible: grid.selected !== null && grid.selected.parent === content
            x: grid.selected ? content.x + grid.selected.x - grid.frameReach : 0
            y: grid.selected ? content.y + grid.selected.y - grid.frameReach : 0
            width: grid.selected ? grid.selected.width + 2 * grid.frameReach : 0
            height: grid.selected ? grid.selected.height + 2 * grid.frameReach : 0
            radius: Theme.radius + 2
            color: "transparent"
            border.width: 3
            border.color: Theme.cinnabarLight
        }
    }

    // Where the view stands in a list longer than the grid.
    Rectangle {
        visible: flick.contentHeight > flick.height
        anchors.right: parent.right
        anchors.rightMargin: 3
        y: flick.y + flick.visibleArea.yPosition * flick.height
        width: 4
        height: flick.visibleArea.heightRatio * flick.height
        radius: 2
        color: Theme.gold
    }

    Paragraph {
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.margin
        visible: grid.count === 0
        horizontalAlignment: Text.AlignHCenter
        text: grid.emptyText
        color: Theme.moonlightMuted
    }
}
