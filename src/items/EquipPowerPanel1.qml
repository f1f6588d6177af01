import QtQuick

// The upgrade of the piece chosen in the equipment bag: the worn piece's panel without the box of
// attributes.
EquipPowerPanel {
    showAttributes: false
}
