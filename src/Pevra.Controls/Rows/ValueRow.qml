import QtQuick
import QtQuick.Layouts
import Pevra.Controls

// A fact: its name and its value.
RowLayout {
    id: row

    property string label
    property string value

    spacing: Theme.spaceL

    LineText {
        Layout.fillWidth: false
        topPadding: Theme.spaceS
        bottomPadding: Theme.spaceS
        text: row.label
        color: Theme.textMuted
    }

    LineText {
        horizontalAlignment: Text.AlignRight
        text: row.value
        font.weight: Font.Medium
    }
}
