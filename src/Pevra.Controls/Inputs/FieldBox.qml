import QtQuick
import Pevra.Controls

// The ground of an input.
Rectangle {
    property bool active
    property bool invalid

    radius: Theme.radiusM
    color: enabled ? Theme.surface : Theme.surfaceMuted
    border.width: active ? 2 : 1
    border.color: invalid ? Theme.danger : active ? Theme.accent : enabled ? Theme.borderStrong : Theme.border
}
