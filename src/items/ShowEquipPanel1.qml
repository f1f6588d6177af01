import QtQuick

// The preview of a catalogue item: the information pop-up under its own title.
ShowEquipDesc {
    title: "装备预览"
}
