import QtQuick
import QtQuick.Layouts
import Pevra.Controls

// One of a few filters or options in a row.
LabelledButton {
    property bool selected: checked
    // Checked while selected.
    readonly property int accessibleRole: Accessible.RadioButton

    Layout.fillWidth: false
    horizontalPadding: Theme.spaceM
    minimumHeight: 34
    radius: minimumHeight / 2
    color: selected ? Theme.accentStrong : Theme.textMuted
    fill: selected ? Theme.accentSoft : Theme.surface
    outline: selected ? Theme.accent : Theme.border
    font.pixelSize: Theme.fontCaption
    font.weight: Font.Medium
}
