import QtQuick

// Between two enemies of a wave: nothing is drawn, the battle comes back after a moment.
Item {
    width: 1
    height: 1
}
