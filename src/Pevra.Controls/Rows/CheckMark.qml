import QtQuick
import Pevra.Controls

// The box of a check row, also for a list's own rows while they are being selected.
Rectangle {
    property bool checked

    implicitWidth: 22
    implicitHeight: 22
    radius: Theme.radiusS
    color: checked ? Theme.accent : Theme.surface
    border.width: checked ? 0 : 2
    border.color: Theme.borderStrong

    Icon {
        anchors.centerIn: parent
        visible: parent.checked
        size: 18
        glyph: Icons.check
        color: Theme.textOnAccent
    }
}
