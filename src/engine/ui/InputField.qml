import QtQuick
import QtQuick.Templates as T

// A line of text to type, on paper. While an input method is still composing (Chinese pinyin),
// Enter and Escape belong to it and never reach the screen.
T.TextField {
    id: control

    implicitWidth: 280
    implicitHeight: Math.max(Theme.buttonHeight, contentHeight + topPadding + bottomPadding)
    leftPadding: Theme.spacing
    rightPadding: Theme.spacing
    verticalAlignment: TextInput.AlignVCenter
    font.pixelSize: Theme.textBody
    color: Theme.ink
    placeholderTextColor: Theme.inkMuted
    selectionColor: Theme.gold
    selectedTextColor: Theme.ink
    selectByMouse: true
    opacity: enabled ? 1 : Theme.disabledOpacity

    Keys.onPressed: (event) => {
        if (control.inputMethodComposing
                && (event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Escape))
            event.accepted = true
    }

    background: Rectangle {
        radius: Theme.radiusSmall
        color: Theme.paperLight
        border.width: control.activeFocus ? Theme.line + 1 : Theme.line
        border.color: control.activeFocus ? Theme.goldBright : Theme.gold
    }

    Text {
        x: control.leftPadding
        width: control.width - control.leftPadding - control.rightPadding
        height: control.height
        verticalAlignment: Text.AlignVCenter
        text: control.placeholderText
        font: control.font
        color: control.placeholderTextColor
        elide: Text.ElideRight
        visible: control.length === 0 && control.preeditText.length === 0
    }
}
